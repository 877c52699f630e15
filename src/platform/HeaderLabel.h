#pragma once

#include <QLabel>

namespace evenmarch {

// A caption bar over a list: raised bevel, a soft gradient and bold white text.
class HeaderLabel : public QLabel {
public:
    explicit HeaderLabel(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace evenmarch
