#pragma once

#include <cstdint>
#include <string>

namespace evenmarch {

// A rectangle in device pixels, as the drawing calls take it: right and bottom are the edges
// after the last pixel.
struct DeviceRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const DeviceRect& other) const
    {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    }
};

struct SurfaceFont {
    std::string name;
    int pointSize = 10;
    bool bold = false;
    bool italic = false;
    std::uint32_t colour = 0; // red in the lowest byte
};

// What the print engine draws on: a printer page, a PDF, a window, or a recording in the tests.
// Fonts are sized in points by the surface's own resolution.
class Surface {
public:
    virtual ~Surface() = default;

    // Pixels per inch, as the surface sizes fonts.
    virtual int Resolution() const = 0;

    virtual void SetFont(const SurfaceFont& font) = 0;
    virtual void SetBrush(std::uint32_t colour) = 0;
    virtual void SetPen(std::uint32_t colour, int width) = 0;

    // A rectangle outlined with the pen and filled with the brush.
    virtual void Rectangle(const DeviceRect& rect) = 0;
    // An outline in the brush colour, width pixels wide, along the box's edge as Rectangle's.
    virtual void FrameRect(const DeviceRect& rect, int width) = 0;
    // Text from (x, y), its top-left corner, clipped to clip, whose background is filled with the brush.
    virtual void TextRect(const DeviceRect& clip, int x, int y, const std::string& text) = 0;

    virtual int TextWidth(const std::string& text) = 0;
    virtual int TextHeight(const std::string& text) = 0;

    // Ends the current page and starts the next one.
    virtual void NewPage() = 0;
};

} // namespace evenmarch
