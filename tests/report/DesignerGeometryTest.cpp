/*
 * Checks the arithmetic behind the template designer: moving, resizing and stretching labels,
 * finding the label or handle under the pointer, and placing text within its box. Labels hold
 * 32-bit coordinates, while rectangles and pointer positions are wider, so most tables add cases
 * at the ends of the 32-bit range, where results must saturate instead of wrapping. Most tests are
 * tables of an input box and the expected one, both written as Edges and turned into a label or a
 * rectangle by the two helpers.
 */
#include "report/DesignerGeometry.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace evenmarch {

// GoogleTest finds this by argument-dependent lookup, so it stands in the rectangle's own
// namespace and not in the unnamed one below. With it, a failed comparison prints the four edges.
void PrintTo(const PixelRect& rect, std::ostream* out)
{
    *out << "{" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << "}";
}

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// Edges in the order people read them: left, top, right, bottom.
struct Edges {
    std::int32_t left, top, right, bottom;
};

// Sets just the box and the frame width. Everything else keeps its default, including the centring
// of text both ways, which the resize test relies on until it switches it off.
TemplateLabel Label(Edges edges, std::int32_t border = 1)
{
    TemplateLabel label;
    label.left = edges.left;
    label.top = edges.top;
    label.right = edges.right;
    label.bottom = edges.bottom;
    label.borderWidth = border;
    return label;
}

// Widens the 32-bit edges to those of PixelRect, which can hold values such as 3221225472.
PixelRect Rect(Edges edges)
{
    return {edges.left, edges.top, edges.right, edges.bottom};
}

TEST(DesignerGeometry, AMoveKeepsTheFrameInsideTheBandAndTheSizeUnchanged)
{
    struct Case {
        const char* what;
        Edges box;
        std::int32_t border;
        Band band;
        std::int32_t dx, dy;
        Edges expected;
    };
    // With h as half the frame width rounded down, a moved box keeps its left and top at 1 + h or
    // more, its right at 681 - h or less and its bottom at 224 - h in the body, 95 - h in the
    // header and footer. A box 50 wide with frame 1 thus stops at left 631, and with frame 3 at
    // 630. If a box is too large for both sides, the right and bottom limits win: 681 - 800 gives
    // -119. The widest box can't keep its size, as its left would fall below 32 bits and stays at
    // kMin.
    const Case cases[] = {
        {"inside", {10, 20, 60, 40}, 1, Band::Body, 5, -3, {15, 17, 65, 37}},
        {"to the top left", {10, 20, 60, 40}, 1, Band::Body, -500, -500, {1, 1, 51, 21}},
        {"to the bottom right of the body", {10, 20, 60, 40}, 1, Band::Body, 2000, 2000, {631, 204, 681, 224}},
        {"to the bottom right of the header", {10, 20, 60, 40}, 1, Band::Header, 2000, 2000, {631, 75, 681, 95}},
        {"to the bottom right of the footer", {10, 20, 60, 40}, 1, Band::Footer, 2000, 2000, {631, 75, 681, 95}},
        {"a wide frame to the top left", {10, 20, 60, 40}, 3, Band::Body, -500, -500, {2, 2, 52, 22}},
        {"a wide frame to the bottom right", {10, 20, 60, 40}, 3, Band::Body, 2000, 2000, {630, 203, 680, 223}},
        {"a wide frame in the header", {10, 20, 60, 40}, 3, Band::Header, 2000, 2000, {630, 74, 680, 94}},
        {"larger than the area: past the top and left", {0, 0, 800, 300}, 1, Band::Body, 0, 0, {-119, -76, 681, 224}},
        {"from the far bottom right", {kMax - 50, kMax - 20, kMax, kMax}, 1, Band::Body, 1, 1, {631, 204, 681, 224}},
        {"from the far top left", {kMin, kMin, kMin + 50, kMin + 20}, 1, Band::Body, -1, -1, {1, 1, 51, 21}},
        {"the widest box saturates", {kMin, kMin, kMax, kMax}, 1, Band::Body, 30, 10, {kMin, kMin, 681, 224}},
        {"the longest steps", {10, 20, 60, 40}, 1, Band::Body, kMax, kMin, {631, 1, 681, 21}},
        {"the lowest frame width", {10, 10, 60, 40}, kMin, Band::Body, 5, 5, {15, 15, 65, 45}},
        {"the highest frame width", {10, 10, 60, 40}, kMax, Band::Body, 0, 0,
            {-1073741192, -1073741629, -1073741142, -1073741599}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TemplateLabel label = Label(c.box, c.border);
        // Values other than the defaults, to show that a move leaves the text's offsets within the
        // box alone.
        label.textX = 7;
        label.textY = 4;
        MoveLabel(label, c.band, c.dx, c.dy);
        EXPECT_EQ(LabelBox(label), Rect(c.expected));
        EXPECT_EQ(label.textX, 7); // the text moves with its box
        EXPECT_EQ(label.textY, 4);
    }
}

TEST(DesignerGeometry, AResizeMovesOneCornerKeepsTwoPixelsAndRecentresTheText)
{
    const Edges box{200, 100, 260, 130};
    const TextExtent text{30, 12};
    struct Case {
        const char* what;
        Edges box;
        Band band;
        int handle;
        std::int64_t x, y;
        Edges expected;
        std::int32_t textX, textY;
    };
    // The dragged corner stops at the area's edge and two pixels short of the opposite one, so
    // pulling the bottom right to 5, 5 leaves 200 to 202. The text is then centred anew: (2 - 30)
    // / 2 is -14 across and (2 - 12) / 2 is -5 down, negative because the text is larger than its
    // box.
    const Case cases[] = {
        {"bottom right past the opposite corner", box, Band::Body, handle::kBottomRight, 5, 5, {200, 100, 202, 102},
            -14, -5},
        {"top left inward", box, Band::Body, handle::kTopLeft, 100, 50, {100, 50, 260, 130}, 65, 34},
        {"top left past the area", box, Band::Body, handle::kTopLeft, -20, -20, {1, 1, 260, 130}, 114, 58},
        {"top right past the area and the bottom", box, Band::Body, handle::kTopRight, 900, 500, {200, 128, 681, 130},
            225, -5},
        {"bottom left past the right and the area", box, Band::Body, handle::kBottomLeft, 300, 300,
            {258, 100, 260, 224}, -14, 56},
        {"bottom right in the header", {200, 10, 260, 40}, Band::Header, handle::kBottomRight, 700, 200,
            {200, 10, 681, 95}, 225, 36},
        {"an inverted box reaching the far top left", {10, 10, kMin, kMin}, Band::Body, handle::kTopLeft, 5, 5,
            {kMin, kMin, 12, 12}, 1073741815, 1073741824},
        {"the widest box by its bottom right", {kMin, kMin, kMax, kMax}, Band::Body, handle::kBottomRight, 100, 100,
            {1, 1, 100, 100}, 34, 43},
        {"a pointer beyond 32 bits", box, Band::Body, handle::kBottomRight, std::int64_t{kMax} + 1,
            std::int64_t{kMin} - 1, {200, 100, 681, 102}, 225, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TemplateLabel label = Label(c.box);
        ResizeLabel(label, c.band, c.handle, c.x, c.y, text);
        EXPECT_EQ(LabelBox(label), Rect(c.expected));
        EXPECT_EQ(label.textX, c.textX);
        EXPECT_EQ(label.textY, c.textY);
    }

    // Text placed by hand stays where it is.
    TemplateLabel placed = Label(box);
    // Without the centring flags a resize may change only the box, never the text offsets.
    placed.centerH = false;
    placed.centerV = false;
    placed.textX = 3;
    placed.textY = 2;
    ResizeLabel(placed, Band::Body, handle::kBottomRight, 300, 200, text);
    EXPECT_EQ(LabelBox(placed), Rect({200, 100, 300, 200}));
    EXPECT_EQ(std::make_pair(placed.textX, placed.textY), std::make_pair(3, 2));
}

TEST(DesignerGeometry, TheKeyboardStretchesByTheBottomRightCorner)
{
    const TextExtent text{30, 12};
    struct Case {
        const char* what;
        Edges box;
        std::int32_t dx, dy;
        Edges expected;
    };
    // The least size of two pixels outranks the area's limit: far to the bottom right, the right
    // edge is pulled in but stops at left + 2, which is kMax - 48. The left and top edges stay
    // where they are in each case, even outside the area.
    const Case cases[] = {
        {"wider", {200, 100, 260, 130}, 1, 0, {200, 100, 261, 130}},
        {"lower", {200, 100, 260, 130}, 0, -1, {200, 100, 260, 129}},
        {"not below two pixels", {200, 100, 202, 102}, -1, -1, {200, 100, 202, 102}},
        {"at the far bottom right", {kMax - 50, kMax - 20, kMax, kMax}, 1, 1,
            {kMax - 50, kMax - 20, kMax - 48, kMax - 18}},
        {"at the far top left", {kMin, kMin, kMin, kMin}, -1, -1, {kMin, kMin, kMin + 2, kMin + 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TemplateLabel label = Label(c.box);
        StretchLabel(label, Band::Body, c.dx, c.dy, text);
        EXPECT_EQ(LabelBox(label), Rect(c.expected));
    }
}

TEST(DesignerGeometry, HandleSquaresGrowWithTheFrame)
{
    const Edges box{10, 20, 60, 50};
    struct Case {
        std::int32_t border;
        int handle;
        Edges expected;
    };
    // A square reaches 2 pixels plus half the frame width, rounded down, to each side of its
    // corner: 2 for frame 1, 3 for frame 3. With frame 2 the right and bottom corners count one
    // pixel further in, so 59 in place of 60 gives 56 to 62.
    const Case cases[] = {
        {1, handle::kTopLeft, {8, 18, 12, 22}},
        {1, handle::kTopRight, {58, 18, 62, 22}},
        {1, handle::kBottomRight, {58, 48, 62, 52}},
        {1, handle::kBottomLeft, {8, 48, 12, 52}},
        {3, handle::kTopLeft, {7, 17, 13, 23}},
        {3, handle::kBottomRight, {57, 47, 63, 53}},
        {2, handle::kTopRight, {56, 17, 62, 23}},
        {2, handle::kBottomRight, {56, 46, 62, 52}},
        {0, handle::kTopRight, {57, 18, 62, 22}},
        {0, handle::kBottomLeft, {8, 47, 12, 51}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "border " << c.border << ", handle " << c.handle);
        EXPECT_EQ(HandleSquare(Label(box, c.border), c.handle), Rect(c.expected));
    }

    // Far corners and extreme frames reach past 32 bits without wrapping.
    EXPECT_EQ(HandleSquare(Label({kMax, kMax, kMax, kMax}, kMax), handle::kBottomRight),
        (PixelRect{1073741822, 1073741822, 3221225472, 3221225472}));
    // Half of kMax plus 2 is 1073741825, and kMin less that is -3221225473, which only the wider
    // type can hold.
    EXPECT_EQ(HandleSquare(Label({kMin, kMin, kMin, kMin}, kMax), handle::kTopLeft),
        (PixelRect{-3221225473, -3221225473, -1073741823, -1073741823}));
    // A frame of kMin makes the reach negative, 2 - 1073741824, so the square comes out inverted,
    // with its left beyond its right, and can hold no point.
    EXPECT_EQ(HandleSquare(Label({0, 0, 0, 0}, kMin), handle::kTopLeft),
        (PixelRect{1073741822, 1073741822, -1073741822, -1073741822}));
}

TEST(DesignerGeometry, TheHandleUnderThePointer)
{
    // A box so small that its squares overlap: top-left, bottom-right, top-right, bottom-left, the
    // last that holds the point wins.
    const TemplateLabel tiny = Label({10, 10, 12, 12});
    struct Case {
        TemplateLabel label;
        std::int64_t x, y;
        int expected;
    };
    // The small box's squares span 8 to 12 and 10 to 14 on each axis. The point 11, 11 lies in all
    // four and goes to the bottom left, tested last; 11, 9 lies in the two upper ones and goes to
    // the top right. The cases with extreme frames have squares that are inverted or far from the
    // point, so none is hit.
    const Case cases[] = {
        {tiny, 9, 9, handle::kTopLeft},
        {tiny, 13, 9, handle::kTopRight},
        {tiny, 13, 13, handle::kBottomRight},
        {tiny, 9, 13, handle::kBottomLeft},
        {tiny, 11, 11, handle::kBottomLeft},
        {tiny, 11, 9, handle::kTopRight},
        {tiny, 11, 13, handle::kBottomLeft},
        {tiny, 14, 14, handle::kBottomRight}, // both bounds included
        {tiny, 15, 14, handle::kNone},
        {Label({10, 20, 60, 50}), 35, 35, handle::kNone},
        {Label({kMin, kMin, kMax, kMax}), 5, 5, handle::kNone},
        {Label({kMax, kMax, kMin, kMin}, kMax), 0, 0, handle::kNone},
        {Label({10, 10, kMin, kMin}, kMin), 10, 10, handle::kNone},
        {Label({10, 10, kMin, kMin}), 10, 10, handle::kTopLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.x << ", " << c.y);
        EXPECT_EQ(HandleAt(c.label, c.x, c.y), c.expected);
    }
}

TEST(DesignerGeometry, APressPicksTheFrontmostLabelHoldingThePoint)
{
    // The order of the vector is the order of drawing: the last label lies in front, and the
    // result is an index into it.
    const std::vector<TemplateLabel> labels{
        Label({10, 10, 50, 40}), Label({30, 20, 80, 60}), Label({kMin, kMin, kMax, kMax}), Label({100, 100, 150, 120})};
    EXPECT_EQ(LabelAt(labels, 125, 110), 3u);
    EXPECT_EQ(LabelAt(labels, 40, 30), 2u); // the widest box lies in front of the first two
    // Without the widest box, points can fall outside all the labels.
    const std::vector<TemplateLabel> two(labels.begin(), labels.begin() + 2);
    EXPECT_EQ(LabelAt(two, 40, 30), 1u);
    EXPECT_EQ(LabelAt(two, 10, 40), 0u); // edges included
    // One pixel left of the first label's edge. No hit is an empty optional, as index 0 is a valid
    // label.
    EXPECT_EQ(LabelAt(two, 9, 40), std::nullopt);
    EXPECT_EQ(LabelAt({}, 0, 0), std::nullopt);
}

TEST(DesignerGeometry, CentringTruncatesTowardZeroAndSaturates)
{
    struct Case {
        std::int64_t box;
        std::int32_t text;
        std::int32_t expected;
    };
    // Box and text are halved separately, each toward zero, before subtracting: -7 and 3 give -3 -
    // 1 = -4, where halving the difference of -10 would give -5. Results outside 32 bits stop at
    // kMax or kMin.
    const Case cases[] = {
        {60, 30, 15},
        {61, 31, 15},
        {-7, 3, -4},
        {2, 30, -14},
        {4294967295, 0, kMax},
        {4294967295, kMin, kMax},
        {-4294967295, kMax, kMin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.box << " and " << c.text);
        EXPECT_EQ(CentredOffset(c.box, c.text), c.expected);
    }

    TemplateLabel label = Label({kMin, 0, kMax, 40});
    label.centerV = false;
    label.textY = 9;
    CentreText(label, {30, 12});
    // The box is 4294967295 wide, half of which is kMax, less half the text's 30. The vertical
    // offset stays, as only that axis has its centring off.
    EXPECT_EQ(label.textX, kMax - 15);
    EXPECT_EQ(label.textY, 9);
}

TEST(DesignerGeometry, NewLabelsAndTheirTextAreSizedAndPlaced)
{
    EXPECT_EQ(BoxSizeForText({30, 12}).width, 45);
    EXPECT_EQ(BoxSizeForText({30, 12}).height, 22);
    // Adding the padding to the largest text size must stop at kMax instead of turning negative.
    EXPECT_EQ(BoxSizeForText({kMax, kMax}).width, kMax);

    // The box is 15 pixels wider than its text and 10 higher, and lies where a move would leave it:
    // its frame inside the band area.
    struct Placing {
        const char* what;
        Band band;
        std::int32_t border;
        std::int32_t x, y;
        TextExtent text;
        Edges expected;
    };
    // A text of 35 by 13 makes a box of 50 by 23. Asked for at top 80 in the header, it would end
    // at 103, so it is moved up to 72 to end at 95. The box for a text 100 high is 110 high and
    // can't fit there, so it keeps its bottom at 95 and starts at -15.
    const Placing placings[] = {
        {"inside", Band::Body, 1, 10, 20, {35, 13}, {10, 20, 60, 43}},
        {"near the header's lower edge", Band::Header, 1, 78, 80, {35, 13}, {78, 72, 128, 95}},
        {"near the footer's lower right corner", Band::Footer, 1, 670, 90, {35, 13}, {631, 72, 681, 95}},
        {"near the body's lower right corner", Band::Body, 1, 670, 220, {35, 13}, {631, 201, 681, 224}},
        {"a wide frame near the body's lower edge", Band::Body, 3, 10, 220, {35, 13}, {10, 200, 60, 223}},
        {"at the top left corner", Band::Header, 1, 0, 0, {35, 13}, {1, 1, 51, 24}},
        {"taller than the header: past its top", Band::Header, 1, 8, 8, {35, 100}, {8, -15, 58, 95}},
        {"at the far bottom right", Band::Body, 1, kMax - 5, kMax, {35, 13}, {631, 201, 681, 224}},
        {"at the far top left", Band::Body, 1, kMin, kMin, {35, 13}, {1, 1, 51, 24}},
    };
    for (const Placing& p : placings) {
        SCOPED_TRACE(p.what);
        TemplateLabel label;
        label.borderWidth = p.border;
        PlaceNewLabel(label, p.band, p.x, p.y, p.text);
        EXPECT_EQ(LabelBox(label), Rect(p.expected));
    }

    // The text's bottom-right corner follows the pointer, and the pointer is put where it lies.
    struct Case {
        std::int32_t left, top, x, y;
        std::int32_t textX, textY;
        PixelPoint corner;
    };
    // The offset is the pointer less the box corner and the text size: 140 - 100 - 30 = 10. In the
    // last case both offsets saturate, so the corner can't reach the pointer and lies at kMin +
    // kMax + 30 = 29 across and kMax + kMin + 12 = 11 down.
    const Case cases[] = {
        {100, 100, 140, 125, 10, 13, {140, 125}},
        {kMin, kMin, 5, 5, 2147483623, 2147483641, {5, 5}},
        {kMin, kMax, 100, -100, kMax, kMin, {29, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << ", " << c.top);
        TemplateLabel moved = Label({c.left, c.top, 0, 0});
        PlaceTextCorner(moved, c.x, c.y, {30, 12});
        EXPECT_EQ(std::make_pair(moved.textX, moved.textY), std::make_pair(c.textX, c.textY));
        EXPECT_EQ(TextCorner(moved, {30, 12}), c.corner);
    }
}

TEST(DesignerGeometry, CentresInsidesAndWhatADrawingShows)
{
    // The sum of the two edges is halved toward zero, 71 / 2 = 35. It is formed in more than 32
    // bits, or two edges at kMax would overflow.
    EXPECT_EQ(BoxCentre(Label({10, 20, 61, 41})), (PixelPoint{35, 30}));
    EXPECT_EQ(BoxCentre(Label({kMin, kMin, kMax, kMax})), (PixelPoint{0, 0}));
    EXPECT_EQ(BoxCentre(Label({kMax, kMax, kMax, kMax})), (PixelPoint{kMax, kMax}));

    // The right and bottom edges lose one pixel more than the frame, as the inner box ends on its
    // last pixel: 60 - 1 - 1 = 58. With frame 2 a box from 10 to 14 leaves 12 to 11, which counts
    // as empty.
    EXPECT_EQ(InnerBox(Label({10, 20, 60, 50}, 1)), Rect({11, 21, 58, 48}));
    EXPECT_EQ(InnerBox(Label({10, 20, 60, 50}, 0)), Rect({10, 20, 59, 49}));
    EXPECT_TRUE(InnerBox(Label({10, 20, 14, 50}, 2)).IsEmpty());
    EXPECT_EQ(
        InnerBox(Label({kMax, kMax, kMin, kMin}, kMax)), (PixelRect{4294967294, 4294967294, -4294967296, -4294967296}));

    // Edges outside the area stay outside, within the margin; edges inside stay put.
    EXPECT_EQ(DrawableNear(Rect({kMin, 20, kMax, 50}), 682, 96, 1), Rect({-1, 20, 683, 50}));
    EXPECT_EQ(DrawableNear(Rect({10, kMax, 60, kMax}), 682, 96, 3), Rect({10, 99, 60, 99}));
    EXPECT_EQ(DrawableNear(Rect({10, 20, 60, 50}), 682, 96, 1), Rect({10, 20, 60, 50}));

    TemplateLabel label = Label({100, 100, 160, 130});
    label.textX = 10;
    label.textY = 5;
    const PixelRect area{0, 0, 681, 224};
    // What decides is the text's own position, left plus textX, and not the box. Here the text
    // starts at 110, 105, well inside the area.
    EXPECT_TRUE(TextMayShowIn(label, {30, 12}, area));
    label.left = kMax;
    EXPECT_FALSE(TextMayShowIn(label, {30, 12}, area));
    label.left = kMin;
    label.textX = kMax; // the text starts one pixel left of the area
    // The sum kMin + kMax is -1, and a text 30 wide starting there still reaches into the area.
    EXPECT_TRUE(TextMayShowIn(label, {30, 12}, area));
    label.textX = kMin;
    EXPECT_FALSE(TextMayShowIn(label, {30, 12}, area));
}

} // namespace
} // namespace evenmarch
