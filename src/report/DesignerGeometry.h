#pragma once

#include "model/Template.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace evenmarch {

// Where the report designer places, moves and sizes labels, in designer pixels of a band's drawing
// area. A template may hold any 32-bit coordinates, so every sum and difference of edges is taken in
// 64 bits, and what is stored back into a label saturates to the 32-bit range.

// The band areas: 682 pixels wide, the header and footer 96 high, the body 225.
inline constexpr std::int32_t kBandAreaWidth = 682;
std::int32_t BandAreaHeight(Band band);

// A rectangle of designer pixels from (left, top) to (right, bottom).
struct PixelRect {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t right = 0;
    std::int64_t bottom = 0;

    // Both bounds included.
    bool Contains(std::int64_t x, std::int64_t y) const;
    // No pixel at all: the right edge lies left of the left one, or the bottom above the top.
    bool IsEmpty() const;
    bool operator==(const PixelRect& other) const;
};

struct PixelPoint {
    std::int64_t x = 0;
    std::int64_t y = 0;

    bool operator==(const PixelPoint& other) const;
};

// Width and height of a label's text in its font, as the window measures it.
struct TextExtent {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// The handles at the corners of the selected label.
namespace handle {
inline constexpr int kNone = 0;
inline constexpr int kTopLeft = 1;
inline constexpr int kTopRight = 2;
inline constexpr int kBottomRight = 3;
inline constexpr int kBottomLeft = 4;
} // namespace handle

// The square of one handle, both bounds included; it grows with the label's frame width.
PixelRect HandleSquare(const TemplateLabel& label, int handle);
// The handle whose square holds the point; where squares overlap, the last of top-left,
// bottom-right, top-right and bottom-left wins. handle::kNone when no square holds it.
int HandleAt(const TemplateLabel& label, std::int64_t x, std::int64_t y);

// The label a press at the point picks: the frontmost (last drawn) whose box holds it, edges included.
std::optional<std::size_t> LabelAt(const std::vector<TemplateLabel>& labels, std::int64_t x, std::int64_t y);

// The size a box needs around a text: 15 pixels wider and 10 higher.
TextExtent BoxSizeForText(TextExtent text);
// A new label's box: its top-left corner at the point, sized for its text, then kept inside the band
// area as a move keeps it.
void PlaceNewLabel(TemplateLabel& label, Band band, std::int32_t x, std::int32_t y, TextExtent text);

// Moves a label by (dx, dy) and keeps its frame inside the band area, the size unchanged. The right
// and bottom limits come last, so a box larger than the area reaches past the top or left edge.
void MoveLabel(TemplateLabel& label, Band band, std::int32_t dx, std::int32_t dy);
// Drags one handle's corner to the point, inside the band area; each dragged edge stays 2 pixels
// from the opposite edge as it was, and centred text is centred again in the new box.
void ResizeLabel(TemplateLabel& label, Band band, int handle, std::int64_t x, std::int64_t y, TextExtent text);
// The keyboard's resize: the bottom-right corner moves by (dx, dy).
void StretchLabel(TemplateLabel& label, Band band, std::int32_t dx, std::int32_t dy, TextExtent text);

// The offset that centres a text of the given extent in a box of the given extent.
std::int32_t CentredOffset(std::int64_t boxExtent, std::int32_t textExtent);
// Centres the text in the box in the directions the label centres it.
void CentreText(TemplateLabel& label, TextExtent text);
// Places the text so that its bottom-right corner lies at the point, and where that corner lies now.
void PlaceTextCorner(TemplateLabel& label, std::int32_t x, std::int32_t y, TextExtent text);
PixelPoint TextCorner(const TemplateLabel& label, TextExtent text);

PixelRect LabelBox(const TemplateLabel& label);
PixelPoint BoxCentre(const TemplateLabel& label);
// The box less the frame width on every side, where the text shows; both bounds included.
PixelRect InnerBox(const TemplateLabel& label);
// Whether any of the label's text can fall inside the rectangle: its measured box, with room of one
// text height around it for glyphs that reach past their measured extent.
bool TextMayShowIn(const TemplateLabel& label, TextExtent text, const PixelRect& rect);

// A distance from a band area beyond any pixel a screen shows: an edge or a point held within it
// stays out of sight when it lies outside, while its numbers stay small enough for any drawing library.
inline constexpr std::int64_t kBeyondAnyScreen = 1 << 20;
// A rectangle to draw on an area of the given size, every edge held within `margin` pixels of the area.
PixelRect DrawableNear(const PixelRect& rect, std::int64_t width, std::int64_t height, std::int64_t margin);

} // namespace evenmarch
