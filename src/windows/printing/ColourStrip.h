#pragma once

#include <QWidget>

#include <cstdint>

namespace evenmarch {

// A strip showing a chosen colour, outlined in black.
class ColourStrip : public QWidget {
public:
    ColourStrip(int width, QWidget* parent);

    void SetColour(std::uint32_t colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int width_;
    std::uint32_t colour_ = 0;
};

} // namespace evenmarch
