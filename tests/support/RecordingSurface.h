#pragma once

#include "report/PrintEngine.h"

#include <sstream>
#include <string>
#include <vector>

namespace evenmarch::testing {

// A surface that draws nothing and writes down every call, with fixed font metrics: a character is
// 6 pixels wide and a line 13 high, whatever the font. It also listens to the engine, so a test
// sees each label's boxes as the engine placed them.
class RecordingSurface : public Surface, public LayoutObserver {
public:
    explicit RecordingSurface(int resolution = 96)
        : resolution_(resolution)
    {
    }

    struct Label {
        int page;
        Band band;
        std::string text;
        std::optional<DeviceRect> outer;
        DeviceRect inner;
        int x;
        int y;
    };

    int Resolution() const override { return resolution_; }
    void SetFont(const SurfaceFont& font) override { font_ = font; }
    void SetBrush(std::uint32_t colour) override { brush_ = colour; }
    void SetPen(std::uint32_t, int width) override { penWidth_ = width; }
    void Rectangle(const DeviceRect& r) override
    {
        calls.push_back("rectangle " + Text(r) + " pen " + std::to_string(penWidth_));
    }
    void FrameRect(const DeviceRect& r, int width) override
    {
        calls.push_back("frame " + Text(r) + " width " + std::to_string(width));
    }
    void TextRect(const DeviceRect&, int x, int y, const std::string& text) override
    {
        calls.push_back("text " + std::to_string(x) + ',' + std::to_string(y) + " '" + text + "' size "
            + std::to_string(font_.pointSize));
    }
    int TextWidth(const std::string& text) override { return 6 * static_cast<int>(text.size()); }
    int TextHeight(const std::string&) override { return 13; }
    void NewPage() override
    {
        ++page;
        calls.push_back("new page");
    }

    void LabelDrawn(Band band, const std::string& text, const std::optional<DeviceRect>& outer, const DeviceRect& inner,
        int x, int y) override
    {
        labels.push_back({page, band, text, outer, inner, x, y});
    }
    void PageFed(int) override { }

    // The labels drawn with this text, in drawing order.
    std::vector<Label> Drawn(const std::string& text) const
    {
        std::vector<Label> found;
        for (const Label& label : labels)
            if (label.text == text)
                found.push_back(label);
        return found;
    }

    static std::string Text(const DeviceRect& r)
    {
        std::ostringstream out;
        out << r.left << ',' << r.top << ',' << r.right << ',' << r.bottom;
        return out.str();
    }

    int page = 1;
    std::vector<std::string> calls;
    std::vector<Label> labels;

private:
    int resolution_;
    SurfaceFont font_;
    std::uint32_t brush_ = 0;
    int penWidth_ = 0;
};

} // namespace evenmarch::testing
