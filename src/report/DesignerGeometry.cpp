/*
 * Works out where label boxes, their corner handles and their text lie in a band area, and changes
 * a label to follow a drag, a key press or a new text size. The functions that change a box widen
 * its 32-bit edges to 64 bits, apply the limits that LimitsFor derives from the frame width, and
 * write the edges back saturated through StoreBox. A move or a new label shifts the whole box,
 * while a resize limits each edge by itself. Text offsets count from the box's top-left corner, so
 * a move carries the text along and a resize has to centre it again.
 */
#include "DesignerGeometry.h"

#include "model/Text.h"

#include <algorithm>
#include <tuple>

namespace evenmarch {

namespace {

// How far a box may go in a band: its frame stays inside the area, so the limits grow with the
// frame width.
struct BandLimits {
    std::int64_t leftAndTop;
    std::int64_t right;
    std::int64_t bottom;
};

// In the body a frame 1 wide gives the limits 1, 681 and 224, and a frame 4 wide gives 3, 680 and
// 223. An even width cannot be halved around the edge pixel, so its odd pixel is counted at the
// left and top.
BandLimits LimitsFor(const TemplateLabel& label, Band band)
{
    const std::int64_t width = label.borderWidth;
    const std::int64_t inside = (width - 1) / 2;
    return {width / 2 + 1, kBandAreaWidth - 1 - inside, BandAreaHeight(band) - 1 - inside};
}

void StoreBox(TemplateLabel& label, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom)
{
    label.left = ClampToInt32(left);
    label.top = ClampToInt32(top);
    label.right = ClampToInt32(right);
    label.bottom = ClampToInt32(bottom);
}

// Shifts the box as little as brings its frame inside the band area, the size unchanged, and
// stores it. The right and bottom limits come last, so a box larger than the area reaches past
// the top or left edge.
void StoreInsideBand(TemplateLabel& label, Band band, PixelRect box)
{
    const BandLimits limits = LimitsFor(label, band);
    const auto shift = [](std::int64_t& low, std::int64_t& high, std::int64_t by) {
        low += by;
        high += by;
    };
    if (box.top < limits.leftAndTop)
        shift(box.top, box.bottom, limits.leftAndTop - box.top);
    if (box.left < limits.leftAndTop)
        shift(box.left, box.right, limits.leftAndTop - box.left);
    // With a frame 1 wide, a box from 670 to 720 passes the limit 681 and shifts by -39 to
    // 631..681, keeping its width.
    if (box.right > limits.right)
        shift(box.left, box.right, limits.right - box.right);
    if (box.bottom > limits.bottom)
        shift(box.top, box.bottom, limits.bottom - box.bottom);
    StoreBox(label, box.left, box.top, box.right, box.bottom);
}

} // namespace

std::int32_t BandAreaHeight(Band band)
{
    return band == Band::Body ? 225 : 96;
}

bool PixelRect::Contains(std::int64_t x, std::int64_t y) const
{
    return left <= x && x <= right && top <= y && y <= bottom;
}

// Both bounds belong to the rectangle, so one with equal edges still holds a pixel and is not
// empty.
bool PixelRect::IsEmpty() const
{
    return right < left || bottom < top;
}

bool PixelRect::operator==(const PixelRect& other) const
{
    return std::tie(left, top, right, bottom) == std::tie(other.left, other.top, other.right, other.bottom);
}

bool PixelPoint::operator==(const PixelPoint& other) const
{
    return x == other.x && y == other.y;
}

// For frame widths from 1 up each square is 2 * (w / 2) + 5 pixels a side. A width of 1 reaches 2
// pixels to both sides of the edge. An even width has no middle pixel, so p shifts the right and
// bottom squares inwards: with a width of 2 the left square spans left - 3 to left + 3, the right
// one right - 4 to right + 2. An unknown handle number gets the bottom-left square.
PixelRect HandleSquare(const TemplateLabel& label, int handle)
{
    const std::int64_t w = label.borderWidth;
    const std::int64_t d = w / 2;
    const std::int64_t e = (w + 1) / 2;
    const std::int64_t p = (w + 1) % 2;
    const std::int64_t q = (w - 1) / 2;
    const std::int64_t left = label.left, top = label.top, right = label.right, bottom = label.bottom;
    const std::int64_t leftFrom = left - d - 2, leftTo = left + d + 2;
    const std::int64_t rightFrom = right - e - 2 * p - 1, rightTo = right + q + 2;
    const std::int64_t topFrom = top - d - 2, topTo = top + d + 2;
    const std::int64_t bottomFrom = bottom - e - 2 * p - 1, bottomTo = bottom + e + 1;
    switch (handle) {
    case handle::kTopLeft:
        return {leftFrom, topFrom, leftTo, topTo};
    case handle::kTopRight:
        return {rightFrom, topFrom, rightTo, topTo};
    case handle::kBottomRight:
        return {rightFrom, bottomFrom, rightTo, bottomTo};
    default:
        return {leftFrom, bottomFrom, leftTo, bottomTo};
    }
}

int HandleAt(const TemplateLabel& label, std::int64_t x, std::int64_t y)
{
    int found = handle::kNone;
    // The order is the precedence: the loop does not stop at a hit, so a later handle replaces an
    // earlier one. On a box small enough for all four squares to overlap, bottom-left wins.
    for (int candidate : {handle::kTopLeft, handle::kBottomRight, handle::kTopRight, handle::kBottomLeft}) {
        if (HandleSquare(label, candidate).Contains(x, y))
            found = candidate;
    }
    return found;
}

std::optional<std::size_t> LabelAt(const std::vector<TemplateLabel>& labels, std::int64_t x, std::int64_t y)
{
    // Counts down from the last label, which is drawn on top. The test comes before the decrement,
    // so the unsigned index does not wrap and an empty list gives no label.
    for (std::size_t i = labels.size(); i-- > 0;) {
        if (LabelBox(labels[i]).Contains(x, y))
            return i;
    }
    return std::nullopt;
}

TextExtent BoxSizeForText(TextExtent text)
{
    return {ClampToInt32(std::int64_t{text.width} + 15), ClampToInt32(std::int64_t{text.height} + 10)};
}

void PlaceNewLabel(TemplateLabel& label, Band band, std::int32_t x, std::int32_t y, TextExtent text)
{
    const TextExtent size = BoxSizeForText(text);
    // The point is widened before the size is added, so a point near the 32-bit limit cannot
    // overflow. The text's offsets in the box are left as they are.
    StoreInsideBand(label, band, {x, y, std::int64_t{x} + size.width, std::int64_t{y} + size.height});
}

void MoveLabel(TemplateLabel& label, Band band, std::int32_t dx, std::int32_t dy)
{
    const PixelRect before = LabelBox(label);
    StoreInsideBand(label, band, {before.left + dx, before.top + dy, before.right + dx, before.bottom + dy});
}

// All four edges pass through both rounds of limits, not just the dragged ones, so a box that lay
// outside the area is also pulled in at its other edges.
void ResizeLabel(TemplateLabel& label, Band band, int handle, std::int64_t x, std::int64_t y, TextExtent text)
{
    const BandLimits limits = LimitsFor(label, band);
    const PixelRect before = LabelBox(label);
    PixelRect box = before;
    if (handle == handle::kTopLeft || handle == handle::kBottomLeft)
        box.left = x;
    if (handle == handle::kTopRight || handle == handle::kBottomRight)
        box.right = x;
    if (handle == handle::kTopLeft || handle == handle::kTopRight)
        box.top = y;
    if (handle == handle::kBottomRight || handle == handle::kBottomLeft)
        box.bottom = y;
    // The area's limits first, then the two pixels against the edges as they were.
    box.top = std::max(box.top, limits.leftAndTop);
    box.left = std::max(box.left, limits.leftAndTop);
    box.right = std::min(box.right, limits.right);
    box.bottom = std::min(box.bottom, limits.bottom);
    // Measured from the edges before the drag, so a handle cannot cross to the other side: with a
    // box from 100 to 200, dragging the left edge to 250 leaves it at 198. Coming last, this
    // distance wins over the area's limits.
    box.left = std::min(box.left, before.right - 2);
    box.top = std::min(box.top, before.bottom - 2);
    box.right = std::max(box.right, before.left + 2);
    box.bottom = std::max(box.bottom, before.top + 2);
    StoreBox(label, box.left, box.top, box.right, box.bottom);
    CentreText(label, text);
}

void StretchLabel(TemplateLabel& label, Band band, std::int32_t dx, std::int32_t dy, TextExtent text)
{
    ResizeLabel(
        label, band, handle::kBottomRight, std::int64_t{label.right} + dx, std::int64_t{label.bottom} + dy, text);
}

std::int32_t CentredOffset(std::int64_t boxExtent, std::int32_t textExtent)
{
    // Each half is cut to a whole pixel by itself: a box of 10 and a text of 5 give 5 - 2 = 3,
    // where halving the difference would give 2. A text larger than its box gets a negative
    // offset.
    return ClampToInt32(boxExtent / 2 - textExtent / 2);
}

void CentreText(TemplateLabel& label, TextExtent text)
{
    const PixelRect box = LabelBox(label);
    if (label.centerH)
        label.textX = CentredOffset(box.right - box.left, text.width);
    if (label.centerV)
        label.textY = CentredOffset(box.bottom - box.top, text.height);
}

void PlaceTextCorner(TemplateLabel& label, std::int32_t x, std::int32_t y, TextExtent text)
{
    // The inverse of TextCorner, short of saturation: with the box at left 100 and a text 50 wide,
    // a corner at x 180 stores textX 30, and TextCorner adds up 100 + 30 + 50 again.
    label.textX = ClampToInt32(std::int64_t{x} - text.width - label.left);
    label.textY = ClampToInt32(std::int64_t{y} - text.height - label.top);
}

PixelPoint TextCorner(const TemplateLabel& label, TextExtent text)
{
    return {std::int64_t{label.left} + label.textX + text.width, std::int64_t{label.top} + label.textY + text.height};
}

PixelRect LabelBox(const TemplateLabel& label)
{
    return {label.left, label.top, label.right, label.bottom};
}

PixelPoint BoxCentre(const TemplateLabel& label)
{
    return {(std::int64_t{label.left} + label.right) / 2, (std::int64_t{label.top} + label.bottom) / 2};
}

PixelRect InnerBox(const TemplateLabel& label)
{
    const std::int64_t frame = label.borderWidth;
    const PixelRect box = LabelBox(label);
    // The extra 1 makes the right and bottom bounds inclusive: a box from 10 to 50 with a frame of
    // 2 shows text in 12..47. A frame too thick for its box yields a rectangle for which IsEmpty
    // holds, as 12..11 for a box from 10 to 14.
    return {box.left + frame, box.top + frame, box.right - frame - 1, box.bottom - frame - 1};
}

bool TextMayShowIn(const TemplateLabel& label, TextExtent text, const PixelRect& rect)
{
    const std::int64_t room = std::max(text.height, 0);
    const std::int64_t left = std::int64_t{label.left} + label.textX - room;
    const std::int64_t top = std::int64_t{label.top} + label.textY - room;
    // Twice the room, because left already lies one text height before the text. A text 40 wide
    // and 12 high is thus taken to reach from 12 before its start to 12 past its end. Negative
    // extents count as 0.
    const std::int64_t right = left + std::max(text.width, 0) + 2 * room;
    const std::int64_t bottom = top + 3 * room;
    return left <= rect.right && rect.left <= right && top <= rect.bottom && rect.top <= bottom;
}

PixelRect DrawableNear(const PixelRect& rect, std::int64_t width, std::int64_t height, std::int64_t margin)
{
    // The margin must not be negative beyond half the size, since std::clamp needs its lower bound
    // at or below its upper one. On an area 682 wide with a margin of 10, an edge at 5000 comes
    // back as 692.
    const auto across = [&](std::int64_t x) { return std::clamp(x, -margin, width + margin); };
    const auto down = [&](std::int64_t y) { return std::clamp(y, -margin, height + margin); };
    return {across(rect.left), down(rect.top), across(rect.right), down(rect.bottom)};
}

} // namespace evenmarch
