/*
 * Works the report generator and its label properties dialog by mouse, keys and commands, and
 * checks the labels in the template document, the selection, the buttons and the preview. The
 * steps are handed to InDesigner, which runs them while the generator is open and then closes it.
 * A dialog that a step raises must be queued before that step. The document belongs to the fixture
 * and outlives the generator, so a later InDesigner in the same test finds the design again unless
 * New clears it. References to labels point into the document's vectors and are taken anew after a
 * label is added, since growth can move the elements.
 */
#include "RecordingSurface.h"
#include "ReportDesignerFixture.h"
#include "model/Messages.h"
#include "platform/DesignerText.h"
#include "platform/QtSurface.h"
#include "report/TemplateFile.h"

#include <QCheckBox>
#include <QMenu>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace evenmarch {
namespace {

// Also pins the measures that later tests count on: the body is 682 by 225 pixels and the footer
// 682 by 96, so the last pixel column is 681 and the last rows are 224 and 95.
TEST_F(ReportDesignerTest, OpensEmptyWithGridAndNoFile)
{
    InDesigner([&](ReportDesigner& designer) {
        EXPECT_EQ(designer.windowTitle(), Title("No File"));
        EXPECT_FALSE(designer.isWindowModified());
        EXPECT_TRUE(Labels(Band::Body).empty());
        EXPECT_FALSE(Document().Template().pageBreakOn);
        EXPECT_EQ(Find<QToolButton>(designer, "pageBreakButton")->toolTip(), QStringLiteral("Set PageBreak ON"));
        EXPECT_TRUE(designer.GridOn());
        EXPECT_FALSE(Find<QToolButton>(designer, "saveTemplateButton")->isEnabled());
        EXPECT_FALSE(Find<QToolButton>(designer, "previewButton")->isEnabled());
        EXPECT_EQ(designer.BandAreaFor(Band::Body)->size(), QSize(682, 225));
        EXPECT_EQ(designer.BandAreaFor(Band::Footer)->size(), QSize(682, 96));
    });
    EXPECT_EQ(BandArea::GridPositions(682).front(), 19);
    EXPECT_EQ(BandArea::GridPositions(682).back(), 680);
    // The lines are not a whole number of pixels apart. The 36th lies at 680, while steps of 19
    // would reach 684, and the fifth lies at 94 and not 95. Adding up a rounded step would drift
    // away from these values.
    EXPECT_EQ(BandArea::GridPositions(682).size(), 36u);
    EXPECT_EQ(BandArea::GridPositions(96), (std::vector<int>{19, 38, 57, 76, 94}));
    EXPECT_EQ(BandArea::GridPositions(225).back(), 208);
}

// Follows a label from tool to document: the release point becomes its top left corner, the text
// sets its size, and a chosen variable sets its text, index and level.
TEST_F(ReportDesignerTest, ReleasingTheButtonMakesAPlainOrAVariableLabel)
{
    InDesigner([&](ReportDesigner& designer) {
        UseTextbox(designer);
        MakeLabel(designer, Band::Body, {10, 20});
        ASSERT_EQ(Labels(Band::Body).size(), 1u);
        const TemplateLabel& plain = Labels(Band::Body)[0];
        EXPECT_EQ(plain.text, "Label");
        EXPECT_FALSE(plain.isVariable);
        // A plain label carries -1 in place of a variable's index.
        EXPECT_EQ(plain.variableIndex, -1);
        EXPECT_EQ(plain.level, 0);
        EXPECT_EQ(plain.left, 10);
        EXPECT_EQ(plain.top, 20);
        EXPECT_GT(plain.right, plain.left + 15);
        EXPECT_TRUE(Find<QToolButton>(designer, "selectToolButton")->isChecked()); // back to Select
        EXPECT_TRUE(Find<QToolButton>(designer, "saveTemplateButton")->isEnabled());
        EXPECT_TRUE(Find<QToolButton>(designer, "previewButton")->isEnabled());
        // Compares addresses: the selection is the document's own label and not a copy, so a
        // change to the document shows in it at once.
        EXPECT_EQ(designer.SelectedLabel(), &Labels(Band::Body)[0]);

        ChooseVariable(designer, "UN%");
        EXPECT_TRUE(designer.VariablePending());
        MakeLabel(designer, Band::Body, {100, 100});
        // Fetched again because adding the second label may have moved the first, which leaves the
        // earlier reference unusable.
        const TemplateLabel& unitName = Labels(Band::Body).back();
        EXPECT_EQ(unitName.text, "UN%");
        EXPECT_TRUE(unitName.isVariable);
        EXPECT_EQ(unitName.variableIndex, 11);
        EXPECT_EQ(unitName.level, 1);
        EXPECT_FALSE(designer.VariablePending());

        // The army's points limit is offered among the army's figures.
        ChooseVariable(designer, "AL%");
        MakeLabel(designer, Band::Footer, {10, 10});
        ASSERT_EQ(Labels(Band::Footer).size(), 1u);
        EXPECT_EQ(Labels(Band::Footer)[0].variableIndex, 54);
        EXPECT_EQ(Labels(Band::Footer)[0].level, 0);

        // Choosing a tool cancels a pending variable: the release then only selects.
        ChooseVariable(designer, "WN%");
        Find<QToolButton>(designer, "selectToolButton")->click();
        // Presses and releases directly, since MakeLabel would queue a properties dialog that does
        // not come here.
        Press(designer, Band::Header, {300, 50});
        Release(designer, Band::Header, {300, 50});
        EXPECT_TRUE(Labels(Band::Header).empty());
    });
}

// Drags a label far past the top left and then far past the bottom right, for two border widths. A
// wider border stops the box earlier, so that its frame stays within the band.
TEST_F(ReportDesignerTest, MovesStopAtTheBandsEdgesByBorderWidth)
{
    for (int border : {1, 3}) {
        SetDefaults([border](TemplateLabel& defaults) { defaults.borderWidth = border; });
        // The document keeps the labels of the round before, so New clears them before the next
        // border width is tried.
        Document().New();
        InDesigner([&](ReportDesigner& designer) {
            for (Band band : {Band::Body, Band::Header}) {
                UseTextbox(designer);
                MakeLabel(designer, band, {200, 40});
                const TemplateLabel& label = Labels(band).back();
                const int width = label.right - label.left;
                const int height = label.bottom - label.top;
                // Worked out afresh for each drag, because the label has moved since the last one.
                // A fixed point would miss it.
                const auto middle
                    = [&] { return QPoint((label.left + label.right) / 2, (label.top + label.bottom) / 2); };
                // The label starts near (200, 40), so 500 pixels up and left overshoot both edges,
                // and the position must be held at the limit.
                Drag(designer, band, middle(), middle() - QPoint(500, 500));
                // The inset fits 1 + width / 2 in whole numbers: 1 for a border of 1 and 2 for a
                // border of 3.
                EXPECT_EQ(label.left, border == 1 ? 1 : 2);
                EXPECT_EQ(label.top, border == 1 ? 1 : 2);
                Drag(designer, band, middle(), middle() + QPoint(2000, 2000));
                EXPECT_EQ(label.right, border == 1 ? 681 : 680);
                // The same inset seen from the far side. In the body a border of 1 ends at 224 and
                // one of 3 at 223; in the header they end at 95 and 94.
                EXPECT_EQ(label.bottom, (band == Band::Body ? 224 : 95) - (border == 1 ? 0 : 1));
                EXPECT_EQ(label.right - label.left, width); // a move keeps the size
                EXPECT_EQ(label.bottom - label.top, height);
            }
        });
    }
}

// Checks both ways of placing a label, by a click and by the Insert key, against the limits that
// hold for a move.
TEST_F(ReportDesignerTest, APlacedLabelStaysInsideItsBandAsAMovedOneDoes)
{
    const auto expectInside = [](const TemplateLabel& label, Band band) {
        // The expected size comes from the label's own text and font, so a label squeezed to fit,
        // and not shifted, would fail.
        const TextExtent box = BoxSizeForText(LabelTextExtent(label));
        EXPECT_GE(label.left, 1);
        EXPECT_GE(label.top, 1);
        EXPECT_EQ(label.right, 681);
        EXPECT_EQ(label.bottom, band == Band::Body ? 224 : 95);
        EXPECT_EQ(label.right - label.left, box.width); // placing keeps the size, as a move does
        EXPECT_EQ(label.bottom - label.top, box.height);
    };
    InDesigner([&](ReportDesigner& designer) {
        // A click near each band's lower right corner.
        for (Band band : {Band::Header, Band::Body, Band::Footer}) {
            SCOPED_TRACE(static_cast<int>(band));
            UseTextbox(designer);
            // In the body this leaves 11 pixels to the right limit of 681 and 9 to the lower limit
            // of 224, less than a label needs. It must therefore be shifted until it touches both
            // limits.
            MakeLabel(designer, band, {670, band == Band::Body ? 215 : 88});
            expectInside(Labels(band).back(), band);
        }
    });

    // Insert places a label at the top left corner: one too tall for the room below that corner
    // is lifted, in the header and footer alike.
    SetDefaults([](TemplateLabel& defaults) { defaults.fontSize = 50; });
    const int height = BoxSizeForText(LabelTextExtent(Document().LabelDefaults())).height;
    // Clears the labels of the first part, so that the count of one per band below holds.
    Document().New();
    // These two checks guard the test's premise: a label placed at 8 would end below 95, yet its
    // height still fits between 1 and 95. With other font metrics the test stops here and does not
    // pass for the wrong reason.
    ASSERT_GT(8 + height, 95);
    ASSERT_LE(height, 94);
    InDesigner([&](ReportDesigner& designer) {
        for (Band band : {Band::Header, Band::Footer}) {
            SCOPED_TRACE(static_cast<int>(band));
            UseTextbox(designer);
            modals.Expect<LabelPropertiesDialog>(
                "LabelPropertiesDialog", [](LabelPropertiesDialog& dialog) { Click(dialog, "okButton"); });
            // Insert raises the same dialog as a click does, but MakeLabel sends mouse events, so
            // the dialog is queued by hand above.
            QTest::keyClick(Area(designer, band), Qt::Key_Insert);
            ASSERT_EQ(Labels(band).size(), 1u);
            const TemplateLabel& label = Labels(band).back();
            // The left stays at 8 while the top becomes 95 less the height: the label moves just
            // as far as it must.
            EXPECT_EQ(std::make_pair(label.left, label.bottom), std::make_pair(8, 95));
            EXPECT_EQ(label.bottom - label.top, height);
        }
    });
}

// Resizes by two opposite corners: one pulled past its opposite to reach the least size, the other
// pulled outwards to see the text follow the box.
TEST_F(ReportDesignerTest, ResizingKeepsTwoPixelsAndRecentresTheText)
{
    InDesigner([&](ReportDesigner& designer) {
        UseTextbox(designer);
        MakeLabel(designer, Band::Body, {200, 100});
        const TemplateLabel& label = Labels(Band::Body).back();
        const QPoint bottomRight(label.right, label.bottom);
        // The pointer has to pass over the corner before the press, since it is the movement that
        // makes a handle active.
        MoveTo(designer, Band::Body, bottomRight);
        EXPECT_EQ(designer.ActiveHandle(), 3);
        EXPECT_EQ(Area(designer, Band::Body)->cursor().shape(), Qt::SizeFDiagCursor);
        Press(designer, Band::Body, bottomRight);
        MoveTo(designer, Band::Body, {5, 5}); // far past the opposite corner
        Release(designer, Band::Body, {5, 5});
        // The top left stays at (200, 100), and the pulled corner stops two pixels from it, at
        // (202, 102), although the pointer went on to (5, 5).
        EXPECT_EQ(label.right, 202);
        EXPECT_EQ(label.bottom, 102);

        // Another label pulled by its top-left corner: the text follows the centre of the box.
        UseTextbox(designer);
        MakeLabel(designer, Band::Body, {400, 150});
        const TemplateLabel& pulled = Labels(Band::Body).back();
        const QPoint topLeft(pulled.left, pulled.top);
        MoveTo(designer, Band::Body, topLeft);
        EXPECT_EQ(designer.ActiveHandle(), 1);
        Press(designer, Band::Body, topLeft);
        MoveTo(designer, Band::Body, {100, 50});
        Release(designer, Band::Body, {100, 50});
        EXPECT_EQ(std::make_pair(pulled.left, pulled.top), std::make_pair(100, 50));
        // The box and the text are halved separately, each rounding down. For a box of 4 and a
        // text of 3 this gives 2 - 1 = 1, where halving the difference would give 0.
        EXPECT_EQ(pulled.textX,
            (pulled.right - pulled.left) / 2
                - DesignerTextSize(DesignerFont(pulled), QString::fromStdString(pulled.text)).width() / 2);
    });
}

// Checks the squares by their numbers first, then that the pointer is caught within them and not
// one pixel outside.
TEST_F(ReportDesignerTest, HandleSquaresSitOnTheCornersAndCatchThePointer)
{
    TemplateLabel label;
    label.left = 10;
    label.top = 20;
    label.right = 60;
    label.bottom = 50;
    label.borderWidth = 1;
    // Handles are numbered clockwise from the top left. A QRect made from two points includes
    // both, so a border of 1 gives a square of 5 pixels, two to each side of the corner: 10
    // becomes 8 to 12.
    EXPECT_EQ(ReportDesigner::HandleSquare(label, 1), QRect(QPoint(8, 18), QPoint(12, 22)));
    EXPECT_EQ(ReportDesigner::HandleSquare(label, 2), QRect(QPoint(58, 18), QPoint(62, 22)));
    EXPECT_EQ(ReportDesigner::HandleSquare(label, 3), QRect(QPoint(58, 48), QPoint(62, 52)));
    EXPECT_EQ(ReportDesigner::HandleSquare(label, 4), QRect(QPoint(8, 48), QPoint(12, 52)));
    label.borderWidth = 3;
    // A border of 3 reaches three pixels to each side, so the corner at 10 gives 7 to 13.
    EXPECT_EQ(ReportDesigner::HandleSquare(label, 1), QRect(QPoint(7, 17), QPoint(13, 23)));
    EXPECT_EQ(ReportDesigner::HandleSquare(label, 3), QRect(QPoint(57, 47), QPoint(63, 53)));

    InDesigner([&](ReportDesigner& designer) {
        UseTextbox(designer);
        MakeLabel(designer, Band::Footer, {100, 30});
        const TemplateLabel& made = Labels(Band::Footer).back();
        // Two pixels right of the corner is the last column of the square for a border of 1. Three
        // pixels, tried next, lies outside and leaves no handle active.
        MoveTo(designer, Band::Footer, {made.right + 2, made.top - 2});
        EXPECT_EQ(designer.ActiveHandle(), 2);
        EXPECT_EQ(Area(designer, Band::Footer)->cursor().shape(), Qt::SizeBDiagCursor);
        MoveTo(designer, Band::Footer, {made.right + 3, made.top - 2});
        EXPECT_EQ(designer.ActiveHandle(), 0);
        MoveTo(designer, Band::Body, {made.right, made.top}); // not the band of the selection
        EXPECT_EQ(designer.ActiveHandle(), 0);
    });
}

// Loads labels whose edges lie at the limits of 32 bits and moves, sizes and paints them.
// Differences and sums of such edges do not fit in 32 bits, so the results show whether they are
// held at the limit or wrap round.
TEST_F(ReportDesignerTest, LabelsAtTheEndsOfTheCoordinateRangeMoveAndSizeWithoutWrapping)
{
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    const auto box = [](const TemplateLabel& label) {
        return std::vector<std::int32_t>{label.left, label.top, label.right, label.bottom};
    };
    // repaint draws at once, where update would put it off until events are processed. The drawing
    // is thus done with the coordinates of this very step.
    const auto paintAll = [](ReportDesigner& designer) {
        for (Band band : {Band::Header, Band::Body, Band::Footer})
            Area(designer, band)->repaint();
    };
    InDesigner([&](ReportDesigner& designer) {
        dialogs.ExpectOpenFile(std::string(EVENMARCH_WINDOWS_FIXTURES) + "/far_labels.evr");
        Find<QToolButton>(designer, "loadTemplateButton")->click();
        ASSERT_EQ(Labels(Band::Body).size(), 2u);
        paintAll(designer);

        // The widest box holds every point: dragged, it comes to rest against the right and bottom.
        const TemplateLabel& widest = Labels(Band::Body)[1];
        Drag(designer, Band::Body, {300, 100}, {330, 110});
        ASSERT_EQ(designer.SelectedLabel(), &widest);
        // A span from the lowest to the highest value is 4294967295 wide. With the right edge at
        // 681 the left would lie below the lowest value, so it is held at kMin and the box gives
        // up part of its width.
        EXPECT_EQ(box(widest), (std::vector<std::int32_t>{kMin, kMin, 681, 224}));
        // The box now has a corner within the band, so its handle can be reached by the pointer.
        MoveTo(designer, Band::Body, {681, 224});
        EXPECT_EQ(designer.ActiveHandle(), 3);
        paintAll(designer);

        // An inverted box whose right and bottom lie at the far top left, pulled by its top-left handle.
        const TemplateLabel& inverted = Labels(Band::Body)[0];
        // The selected label is the last of the two, so the next one wraps round to the first.
        QTest::keyClick(Area(designer, Band::Body), Qt::Key_PageDown);
        ASSERT_EQ(designer.SelectedLabel(), &inverted);
        paintAll(designer);
        MoveTo(designer, Band::Body, {10, 10});
        EXPECT_EQ(designer.ActiveHandle(), 1);
        Press(designer, Band::Body, {10, 10});
        MoveTo(designer, Band::Body, {5, 5});
        Release(designer, Band::Body, {5, 5});
        // The box comes out in order, left before right and top before bottom, with its far edges
        // held at kMin.
        EXPECT_EQ(box(inverted), (std::vector<std::int32_t>{kMin, kMin, 12, 12}));
        const QSize text = DesignerTextSize(DesignerFont(inverted), QStringLiteral("Inverted"));
        // The box is 12 + 2147483648 = 2147483660 wide, more than a 32-bit integer holds, and half
        // of that is 1073741830. Worked out in 32 bits the width would have wrapped to a negative
        // number.
        EXPECT_EQ(inverted.textX, 1073741830 - text.width() / 2);
        modals.Expect<LabelPropertiesDialog>(
            "LabelPropertiesDialog", [](LabelPropertiesDialog& dialog) { Click(dialog, "cancelButton"); });
        // Cancelling the dialog centres the text again, so this sends the same wide box through
        // that path and expects the same position.
        QTest::keyClick(Area(designer, Band::Body), Qt::Key_Return);
        EXPECT_EQ(inverted.textX, 1073741830 - text.width() / 2);

        // The keyboard on a box at the far bottom right: sized by its corner, then moved back inside.
        const TemplateLabel& far = Labels(Band::Header)[0];
        BandArea* header = Area(designer, Band::Header);
        QTest::keyClick(header, Qt::Key_PageDown);
        ASSERT_EQ(designer.SelectedLabel(), &far);
        // With Shift an arrow key sizes the box and does not move it. The corner ends two pixels
        // from the top left, the least size a box keeps.
        QTest::keyClick(header, Qt::Key_Right, Qt::ShiftModifier);
        EXPECT_EQ(box(far), (std::vector<std::int32_t>{kMax - 50, kMax - 20, kMax - 48, kMax - 18}));
        paintAll(designer);
        Command(designer, "moveTextAction");
        // This press ends the moving of the text and leaves the selection alone, so the next key
        // still acts on the same label.
        Press(designer, Band::Header, {5, 5});
        Release(designer, Band::Header, {5, 5});
        QTest::keyClick(header, Qt::Key_Right);
        // The box of 2 by 2 is brought back within the header against its far corner: 681 - 2 =
        // 679 and 95 - 2 = 93.
        EXPECT_EQ(box(far), (std::vector<std::int32_t>{679, 93, 681, 95}));

        // A box at the far top left with the lowest frame width a template can hold.
        const TemplateLabel& thin = Labels(Band::Footer)[0];
        BandArea* footer = Area(designer, Band::Footer);
        QTest::keyClick(footer, Qt::Key_PageDown);
        ASSERT_EQ(designer.SelectedLabel(), &thin);
        paintAll(designer);
        MoveTo(designer, Band::Footer, {0, 0});
        EXPECT_EQ(designer.ActiveHandle(), 0);
        QTest::keyClick(footer, Qt::Key_Left);
        // The size of 50 by 20 is kept. The inset of 1 + width / 2 from the move test fits here
        // too: a width of kMin halves to -1073741824, and one more gives -1073741823 for the left
        // and the top.
        EXPECT_EQ(box(thin), (std::vector<std::int32_t>{-1073741823, -1073741823, -1073741773, -1073741803}));
        paintAll(designer);
    });
}

// The position in the vector is the stacking order, with index 0 at the back and the last index in
// front. A click takes the foremost label under the pointer.
TEST_F(ReportDesignerTest, OverlapSelectionAndTheOrderCommands)
{
    InDesigner([&](ReportDesigner& designer) {
        for (QPoint at : {QPoint(10, 10), QPoint(20, 15), QPoint(400, 100)}) {
            // Chosen again in each round, because the tool goes back to Select once a label is
            // made.
            UseTextbox(designer);
            MakeLabel(designer, Band::Body, at);
        }
        const std::vector<TemplateLabel>& labels = Labels(Band::Body);
        Relabel(Band::Body, 0, [](TemplateLabel& label) { label.text = "back"; });
        Relabel(Band::Body, 1, [](TemplateLabel& label) { label.text = "front"; });
        Relabel(Band::Body, 2, [](TemplateLabel& label) { label.text = "apart"; });
        // Lies inside the labels placed at (10, 10) and (20, 15), and far from the third at (400,
        // 100).
        const QPoint overlap(25, 20);
        Press(designer, Band::Body, overlap);
        Release(designer, Band::Body, overlap);
        ASSERT_NE(designer.SelectedLabel(), nullptr);
        EXPECT_EQ(designer.SelectedLabel()->text, "front");

        // The order goes from back, front, apart to front, back, apart, so the same click now
        // finds "back" on top.
        Command(designer, "toBackAction");
        EXPECT_EQ(labels[0].text, "front");
        Press(designer, Band::Body, overlap);
        Release(designer, Band::Body, overlap);
        EXPECT_EQ(designer.SelectedLabel()->text, "back");

        // Gives front, apart, back. The two commands after it find the label in front already and
        // must leave this order as it is.
        Command(designer, "toFrontAction");
        EXPECT_EQ(labels[2].text, "back");
        Command(designer, "oneStepUpAction"); // already in front: nothing
        Command(designer, "toFrontAction");
        EXPECT_EQ(labels[2].text, "back");
        // Changes places with the one neighbour below, which gives front, back, apart. The
        // selection stays with the label and not with its old index.
        Command(designer, "oneStepDownAction");
        EXPECT_EQ(labels[1].text, "back");
        EXPECT_EQ(designer.SelectedLabel()->text, "back");
        // Gives back, front, apart. The step down that follows must not run past index 0.
        Command(designer, "toBackAction");
        Command(designer, "oneStepDownAction"); // already at the back: nothing
        Command(designer, "toBackAction");
        EXPECT_EQ(labels[0].text, "back");
        // One step up from index 0 exchanges "back" with "front" and leaves "apart" on top.
        Command(designer, "oneStepUpAction");
        EXPECT_EQ(labels[1].text, "back");
    });
}

// There is one selection for the three bands together: pressing an empty spot in the body makes it
// the current band and drops the label selected in the header.
TEST_F(ReportDesignerTest, APressInAnotherBandTakesTheHandlesAlong)
{
    InDesigner([&](ReportDesigner& designer) {
        UseTextbox(designer);
        MakeLabel(designer, Band::Header, {10, 10});
        EXPECT_EQ(designer.CurrentBand(), Band::Header);
        ASSERT_NE(designer.SelectedLabel(), nullptr);
        Press(designer, Band::Body, {300, 150});
        Release(designer, Band::Body, {300, 150});
        EXPECT_EQ(designer.CurrentBand(), Band::Body);
        EXPECT_EQ(designer.SelectedLabel(), nullptr);
    });
}

// The right button moves a label as the left one does, and its release then opens the menu.
TEST_F(ReportDesignerTest, TheRightButtonDragsAndOpensTheLabelMenu)
{
    InDesigner([&](ReportDesigner& designer) {
        UseTextbox(designer);
        MakeLabel(designer, Band::Body, {100, 100});
        const TemplateLabel& label = Labels(Band::Body).back();
        // Four pixels inside the corner is beyond the two that a handle square covers at a border
        // of 1, so the press takes the label and not a handle.
        const QPoint inside(label.left + 4, label.top + 4);
        MoveTo(designer, Band::Body, inside);
        Press(designer, Band::Body, inside, Qt::RightButton);
        MoveTo(designer, Band::Body, inside + QPoint(30, 10));
        Release(designer, Band::Body, inside + QPoint(30, 10), Qt::RightButton);
        // The pointer went 30 right and 10 down from the press, and the label at (100, 100)
        // follows by the same amount. Where inside the label the press fell makes no difference.
        EXPECT_EQ(std::make_pair(label.left, label.top), std::make_pair(130, 110));
        EXPECT_TRUE(designer.LabelMenu()->isVisible());
        EXPECT_TRUE(Find<QAction>(designer, "horizontallyCenteredAction")->isChecked());
        // The menu is open without holding up the test, so it has to be closed before the
        // generator itself is.
        designer.LabelMenu()->close();
    });
}

// Goes through the life of a label with keys sent to the band: placed, selected, moved, sized, its
// dialog and menu opened, and deleted.
TEST_F(ReportDesignerTest, TheKeyboardPlacesSelectsMovesSizesAndDeletesLabels)
{
    InDesigner([&](ReportDesigner& designer) {
        BandArea* body = Area(designer, Band::Body);
        const auto key = [&](int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::keyClick(body, static_cast<Qt::Key>(code), modifiers);
        };
        UseTextbox(designer);
        // The dialog is queued before the key, since Insert opens it while the key is being
        // handled.
        modals.Expect<LabelPropertiesDialog>(
            "LabelPropertiesDialog", [](LabelPropertiesDialog& dialog) { Click(dialog, "okButton"); });
        key(Qt::Key_Insert);
        ASSERT_EQ(Labels(Band::Body).size(), 1u);
        UseTextbox(designer);
        modals.Expect<LabelPropertiesDialog>(
            "LabelPropertiesDialog", [](LabelPropertiesDialog& dialog) { Click(dialog, "okButton"); });
        key(Qt::Key_Insert);
        ASSERT_EQ(Labels(Band::Body).size(), 2u);
        const TemplateLabel& first = Labels(Band::Body)[0];
        // Insert places a label at (8, 8), whatever is there already, so the second lies over the
        // first.
        EXPECT_EQ(std::make_pair(first.left, first.top), std::make_pair(8, 8));

        key(Qt::Key_PageDown); // wraps from the new label to the first
        ASSERT_EQ(designer.SelectedLabel(), &Labels(Band::Body)[0]);
        const int width = first.right - first.left;
        key(Qt::Key_Right);
        key(Qt::Key_Right);
        key(Qt::Key_Down);
        // Each arrow key moves the label by one pixel: two to the right make 8 into 10, and one
        // down makes 8 into 9.
        EXPECT_EQ(std::make_pair(first.left, first.top), std::make_pair(10, 9));
        key(Qt::Key_Right, Qt::ShiftModifier);
        // With Shift the right edge moves alone, so the width grows by one and the left stays.
        EXPECT_EQ(first.right - first.left, width + 1);
        EXPECT_EQ(first.left, 10);

        modals.Expect<LabelPropertiesDialog>(
            "LabelPropertiesDialog", [](LabelPropertiesDialog& dialog) { Click(dialog, "cancelButton"); });
        key(Qt::Key_Return);
        key(Qt::Key_Menu);
        EXPECT_TRUE(designer.LabelMenu()->isVisible());
        designer.LabelMenu()->close();
        key(Qt::Key_Delete);
        ASSERT_EQ(Labels(Band::Body).size(), 1u);
        EXPECT_EQ(designer.SelectedLabel(), nullptr);
    });
}

// Centring and moving the text exclude each other. Switching centring on works out the position
// anew, while the mode for moving the text switches it off in both directions.
TEST_F(ReportDesignerTest, CentringTogglesAndMoveTextPlacesTheTextAtThePointer)
{
    InDesigner([&](ReportDesigner& designer) {
        UseTextbox(designer);
        MakeLabel(designer, Band::Body, {100, 100});
        const TemplateLabel& label = Labels(Band::Body).back();
        const int centred = label.textX;
        QAction* horizontally = Find<QAction>(designer, "horizontallyCenteredAction");
        // setChecked emits toggled but not triggered, so it brings the action into a known state.
        // The trigger after it flips that state and emits triggered, as a choice in the menu
        // would.
        horizontally->setChecked(true);
        horizontally->trigger(); // unchecks
        EXPECT_FALSE(label.centerH);
        // Switching centring off leaves the text where centring had put it.
        EXPECT_EQ(label.textX, centred);
        // Moves the text off the centre, as otherwise the next check could not tell whether it had
        // been centred again.
        Relabel(Band::Body, 0, [](TemplateLabel& moved) { moved.textX = 2; });
        horizontally->trigger(); // checks again: recentred
        EXPECT_TRUE(label.centerH);
        EXPECT_EQ(label.textX, centred);

        Command(designer, "moveTextAction");
        EXPECT_TRUE(designer.MoveTextMode());
        EXPECT_FALSE(label.centerH);
        EXPECT_FALSE(label.centerV);
        const QSize text = DesignerTextSize(DesignerFont(label), QStringLiteral("Label"));
        MoveTo(designer, Band::Body, {140, 125});
        // The text hangs from the pointer by its lower right corner, so its size is taken off. The
        // label's own corner at 100 is taken off as well, because textX and textY count from
        // there.
        EXPECT_EQ(label.textX, 140 - text.width() - 100);
        EXPECT_EQ(label.textY, 125 - text.height() - 100);
        Press(designer, Band::Body, {110, 105}); // ends the mode and selects nothing new
        EXPECT_FALSE(designer.MoveTextMode());
        Release(designer, Band::Body, {110, 105});
        // With the mode ended, moving the pointer no longer carries the text along.
        MoveTo(designer, Band::Body, {200, 200});
        EXPECT_EQ(label.textX, 140 - text.width() - 100);
    });
}

// Save and Preview depend on there being a label in the template: the last deletion disables them,
// and the next label made enables Save again.
TEST_F(ReportDesignerTest, DeletingTheLastLabelDisablesSaveAndPreview)
{
    InDesigner([&](ReportDesigner& designer) {
        UseTextbox(designer);
        MakeLabel(designer, Band::Footer, {50, 30});
        Command(designer, "deleteLabelAction");
        EXPECT_TRUE(Labels(Band::Footer).empty());
        EXPECT_EQ(designer.SelectedLabel(), nullptr);
        EXPECT_FALSE(Find<QToolButton>(designer, "saveTemplateButton")->isEnabled());
        EXPECT_FALSE(Find<QToolButton>(designer, "previewButton")->isEnabled());
        UseTextbox(designer);
        MakeLabel(designer, Band::Footer, {50, 30});
        EXPECT_TRUE(Find<QToolButton>(designer, "saveTemplateButton")->isEnabled());
    });
}

TEST_F(ReportDesignerTest, ThePageBreakAndGridButtonsToggle)
{
    InDesigner([&](ReportDesigner& designer) {
        auto* pageBreak = Find<QToolButton>(designer, "pageBreakButton");
        pageBreak->click();
        EXPECT_TRUE(Document().Template().pageBreakOn);
        // The tip names what the next click will do, so it says OFF while the page break is on.
        EXPECT_EQ(pageBreak->toolTip(), QStringLiteral("Set PageBreak OFF"));
        pageBreak->click();
        EXPECT_FALSE(Document().Template().pageBreakOn);
        EXPECT_EQ(pageBreak->toolTip(), QStringLiteral("Set PageBreak ON"));
        Find<QToolButton>(designer, "gridLinesButton")->click();
        EXPECT_FALSE(designer.GridOn());
    });
}

// Takes a design through saving, closing, reopening, New and loading, to see that the title, the
// page break and the buttons follow the document at each stage.
TEST_F(ReportDesignerTest, ASavedTemplateLoadsBackAfterClosingAndPreviews)
{
    const std::string file = QDir(folder.path()).filePath(QStringLiteral("mine.evr")).toStdString();
    InDesigner([&](ReportDesigner& designer) {
        UseTextbox(designer);
        MakeLabel(designer, Band::Header, {10, 10});
        ChooseVariable(designer, "SQN%");
        MakeLabel(designer, Band::Body, {20, 30});
        Find<QToolButton>(designer, "pageBreakButton")->click();
        dialogs.ExpectSaveFile(file);
        Find<QToolButton>(designer, "saveTemplateButton")->click();
        EXPECT_EQ(dialogs.LastFileRequest().filter, "Evenmarch Templates|*.evr");
        EXPECT_EQ(designer.windowTitle(), Title(file));
        EXPECT_EQ(Document().FileName(), file); // the preview names the file saved
    });
    EXPECT_EQ(Labels(Band::Header).size(), 1u); // closing keeps the design

    // Opens the generator a second time without loading anything: the title and the button state
    // have to come from the document that was kept.
    InDesigner([&](ReportDesigner& designer) {
        EXPECT_EQ(designer.windowTitle(), Title(file));
        EXPECT_TRUE(Find<QToolButton>(designer, "pageBreakButton")->isChecked());
        Find<QToolButton>(designer, "newTemplateButton")->click(); // saved: no question
        EXPECT_EQ(designer.windowTitle(), Title("No File"));
        EXPECT_TRUE(Labels(Band::Header).empty());
        // New resets the page break together with the labels, so the later load has to bring it
        // back from the file.
        EXPECT_FALSE(Document().Template().pageBreakOn);
        EXPECT_FALSE(Find<QToolButton>(designer, "pageBreakButton")->isChecked());
        EXPECT_FALSE(Find<QToolButton>(designer, "saveTemplateButton")->isEnabled());
        dialogs.ExpectOpenFile(file);
        Find<QToolButton>(designer, "loadTemplateButton")->click();
        ASSERT_EQ(Labels(Band::Body).size(), 1u);
        EXPECT_EQ(Labels(Band::Body)[0].text, "SQN%");
        EXPECT_EQ(Labels(Band::Body)[0].variableIndex, 44);
        EXPECT_EQ(Labels(Band::Header).size(), 1u);
        EXPECT_TRUE(Find<QToolButton>(designer, "pageBreakButton")->isChecked());
        EXPECT_EQ(Document().FileName(), file);
        EXPECT_TRUE(Find<QToolButton>(designer, "previewButton")->isEnabled());

        modals.Expect<PrintPreview>("PrintPreview", [&](PrintPreview& preview) {
            EXPECT_EQ(preview.windowTitle(),
                QStringLiteral("Preview <") + QString::fromStdString(file) + QStringLiteral(">"));
            Click(preview, "okButton");
        });
        Find<QToolButton>(designer, "previewButton")->click();

        // A load that fails reports its error and leaves the design as it was, which the label
        // count then shows.
        dialogs.ExpectOpenFile(file + ".missing");
        dialogs.ExpectError(messages::TemplateUnreadable(file + ".missing"));
        Find<QToolButton>(designer, "loadTemplateButton")->click();
        EXPECT_EQ(Labels(Band::Body).size(), 1u);
    });
}

// Records the drawing calls of the preview twice, once for the unsaved design and once after
// reading its saved file, and compares the two records.
TEST_F(ReportDesignerTest, ThePreviewShowsTheDesignAsPrintingItsFileDoesAndNamesIt)
{
    // Gives the army a unit, so that there is a name to put in place of the variable in the body.
    BuildUnit("newTroopAction", QStringLiteral("Line"), {{QStringLiteral("Trooper"), 3}});
    const std::string file = QDir(folder.path()).filePath(QStringLiteral("footer.evr")).toStdString();
    const auto setText = [](const char* text) {
        // The inner function keeps the pointer and not the characters. That holds because the
        // texts passed are literals, which last as long as the program.
        return [text](LabelPropertiesDialog& dialog) {
            Find<QLineEdit>(dialog, "labelTextEdit")->setText(QString::fromLatin1(text));
        };
    };
    std::vector<std::string> designed;
    InDesigner([&](ReportDesigner& designer) {
        UseTextbox(designer);
        MakeLabel(designer, Band::Header, {10, 10}, setText("Roster"));
        ChooseVariable(designer, "UN%");
        MakeLabel(designer, Band::Body, {20, 30});
        UseTextbox(designer);
        MakeLabel(designer, Band::Footer, {300, 40}, setText("Foot"));
        modals.Expect<PrintPreview>("PrintPreview", [&](PrintPreview& preview) {
            EXPECT_EQ(preview.windowTitle(), QStringLiteral("Preview <No File>"));
            testing::RecordingSurface surface;
            preview.RenderPages(surface);
            // Copied out, because the surface ends with this function while the calls are compared
            // further down.
            designed = surface.calls;
            Click(preview, "okButton");
        });
        Find<QToolButton>(designer, "previewButton")->click();

        dialogs.ExpectSaveFile(file);
        Find<QToolButton>(designer, "saveTemplateButton")->click();
        modals.Expect<PrintPreview>("PrintPreview", [&](PrintPreview& preview) {
            EXPECT_EQ(preview.windowTitle(),
                QStringLiteral("Preview <") + QString::fromStdString(file) + QStringLiteral(">"));
            Click(preview, "okButton");
        });
        Find<QToolButton>(designer, "previewButton")->click();
    });

    // The footer lies on the page (an A4 sheet is 1123 pixels high at 96 an inch) where printing the
    // saved file puts it.
    const auto foot = std::find_if(designed.begin(), designed.end(),
        [](const std::string& call) { return call.find("'Foot'") != std::string::npos; });
    ASSERT_NE(foot, designed.end());
    int x = 0, y = 0;
    // A recorded text call starts with its position, as in "text 300,40". Both numbers must be
    // read, or y would keep its 0 and pass the next check without proving anything.
    ASSERT_EQ(std::sscanf(foot->c_str(), "text %d,%d", &x, &y), 2) << *foot;
    EXPECT_LT(y, 1123) << *foot;
    // One unit fits on one page, so a page break call would mean that the footer had been pushed
    // off the sheet.
    EXPECT_EQ(std::count(designed.begin(), designed.end(), "new page"), 0);
    // Reads the file from disk, so that the second record rests on what was saved and not on the
    // design in memory.
    ASSERT_TRUE(Document().Open(file));
    testing::RecordingSurface printed;
    windows.Others().printPreview.PreviewDesign();
    windows.Others().printPreview.RenderPages(printed);
    // Compares call by call, so a difference in order or position fails as well as one in the
    // text.
    EXPECT_EQ(designed, printed.calls);

    // A new design in the generator has no file, whatever was loaded or saved before.
    InDesigner([&](ReportDesigner& designer) {
        Find<QToolButton>(designer, "newTemplateButton")->click();
        UseTextbox(designer);
        MakeLabel(designer, Band::Body, {10, 10});
        modals.Expect<PrintPreview>("PrintPreview", [](PrintPreview& preview) {
            EXPECT_EQ(preview.windowTitle(), QStringLiteral("Preview <No File>"));
            Click(preview, "okButton");
        });
        Find<QToolButton>(designer, "previewButton")->click();
    });
}

// ---- The label properties dialog ----

class LabelPropertiesDialogTest : public ReportDesignerTest {
protected:
    static QComboBox* Combo(LabelPropertiesDialog& dialog, const char* name) { return Find<QComboBox>(dialog, name); }
    static QLineEdit* Line(LabelPropertiesDialog& dialog, const char* name) { return Find<QLineEdit>(dialog, name); }
    static QCheckBox* EveryIteration(LabelPropertiesDialog& dialog)
    {
        return Find<QCheckBox>(dialog, "everyIterationCheckBox");
    }
};

// Shows when the two controls can be used: the header's plain label has the level but not the
// iteration box, some variables have a fixed level, and a plain label in the body has both until
// it takes the model level.
TEST_F(LabelPropertiesDialogTest, EveryIterationAndTheLevelFollowTheBandAndTheKindOfLabel)
{
    InDesigner([&](ReportDesigner& designer) {
        UseTextbox(designer);
        MakeLabel(designer, Band::Header, {10, 10}, [](LabelPropertiesDialog& dialog) {
            EXPECT_FALSE(EveryIteration(dialog)->isEnabled());
            EXPECT_FALSE(EveryIteration(dialog)->isChecked());
            EXPECT_TRUE(Combo(dialog, "levelCombo")->isEnabled());
        });
        EXPECT_FALSE(Labels(Band::Header).back().everyIteration);

        ChooseVariable(designer, "MN%");
        MakeLabel(designer, Band::Body, {10, 10}, [](LabelPropertiesDialog& dialog) {
            EXPECT_TRUE(Line(dialog, "labelTextEdit")->isReadOnly());
            EXPECT_FALSE(EveryIteration(dialog)->isEnabled());
            EXPECT_FALSE(Combo(dialog, "levelCombo")->isEnabled()); // a model variable keeps its level
            EXPECT_EQ(Combo(dialog, "levelCombo")->currentIndex(), 3);
        });
        ChooseVariable(designer, "UP%");
        MakeLabel(designer, Band::Body, {200, 10}, [](LabelPropertiesDialog& dialog) {
            EXPECT_TRUE(Combo(dialog, "levelCombo")->isEnabled());
            EXPECT_FALSE(EveryIteration(dialog)->isEnabled());
        });
        EXPECT_EQ(Labels(Band::Body).back().text, "UP%");

        UseTextbox(designer);
        MakeLabel(designer, Band::Body, {10, 100}, [](LabelPropertiesDialog& dialog) {
            EXPECT_TRUE(EveryIteration(dialog)->isEnabled());
            EveryIteration(dialog)->setChecked(true);
            Combo(dialog, "levelCombo")->setCurrentIndex(3); // a plain label given the model level
        });
        const TemplateLabel& plain = Labels(Band::Body).back();
        EXPECT_TRUE(plain.everyIteration);
        EXPECT_EQ(plain.level, 3);
        modals.Expect<LabelPropertiesDialog>("LabelPropertiesDialog", [](LabelPropertiesDialog& dialog) {
            EXPECT_TRUE(EveryIteration(dialog)->isEnabled());
            EXPECT_FALSE(Combo(dialog, "levelCombo")->isEnabled()); // its level cannot change back now
            Click(dialog, "cancelButton");
        });
        Command(designer, "labelPropertiesAction");

        // Sets the level directly in the document, since the dialog offers no entry for -1.
        Relabel(Band::Body, Labels(Band::Body).size() - 1, [](TemplateLabel& label) { label.level = -1; });
        modals.Expect<LabelPropertiesDialog>("LabelPropertiesDialog", [](LabelPropertiesDialog& dialog) {
            EXPECT_EQ(Combo(dialog, "levelCombo")->currentIndex(), -1);
            EXPECT_EQ(Combo(dialog, "levelCombo")->currentText(), QString());
            // With no entry current the combo box shows its placeholder, and currentText stays
            // empty.
            EXPECT_EQ(Combo(dialog, "levelCombo")->placeholderText(), QStringLiteral("Not Applicable"));
            EXPECT_FALSE(Combo(dialog, "levelCombo")->isEnabled());
            EXPECT_FALSE(EveryIteration(dialog)->isEnabled());
            Click(dialog, "okButton");
        });
        Command(designer, "labelPropertiesAction");
        EXPECT_EQ(Labels(Band::Body).back().level, -1);
        // The label had this switched on further up. Confirming the dialog while the box is
        // disabled switches it off.
        EXPECT_FALSE(Labels(Band::Body).back().everyIteration);
    });
}

TEST_F(LabelPropertiesDialogTest, TheSizeFollowsTheTextUnlessLocked)
{
    InDesigner([&](ReportDesigner& designer) {
        UseTextbox(designer);
        MakeLabel(designer, Band::Body, {10, 10}, [](LabelPropertiesDialog& dialog) {
            QLineEdit* text = Line(dialog, "labelTextEdit");
            // Selects the default text so that the first key typed replaces it and the width
            // starts from a single letter.
            text->selectAll();
            // Keys are typed one at a time, so the width follows the text as it would for a
            // person.
            QTest::keyClicks(text, QStringLiteral("A"));
            const int narrow = Line(dialog, "widthEdit")->text().toInt();
            QTest::keyClicks(text, QStringLiteral("BCDEFG"));
            EXPECT_GT(Line(dialog, "widthEdit")->text().toInt(), narrow);
            // Locks the width alone. The larger font below therefore still raises the height.
            Find<QToolButton>(dialog, "widthLockButton")->click();
            const QString locked = Line(dialog, "widthEdit")->text();
            const QString height = Line(dialog, "heightEdit")->text();
            Combo(dialog, "fontSizeCombo")->setEditText(QStringLiteral("24"));
            EXPECT_EQ(Line(dialog, "widthEdit")->text(), locked);
            EXPECT_GT(Line(dialog, "heightEdit")->text().toInt(), height.toInt());
            Line(dialog, "widthEdit")->setText(QStringLiteral("900")); // stored even past the band
        });
        const TemplateLabel& label = Labels(Band::Body).back();
        EXPECT_EQ(label.text, "ABCDEFG");
        EXPECT_EQ(label.fontSize, 24);
        // The left of 10 plus the width of 900 makes 910, well past the limit of 681 that moves
        // keep to.
        EXPECT_EQ(label.right, 910);

        modals.Expect<LabelPropertiesDialog>("LabelPropertiesDialog", [](LabelPropertiesDialog& dialog) {
            EXPECT_TRUE(Find<QToolButton>(dialog, "widthLockButton")->isChecked()); // kept for the run
            EXPECT_EQ(Line(dialog, "widthEdit")->text(), QStringLiteral("900"));
            // Released again, because the lock outlasts the dialog and would hold the width in
            // later tests of the same run.
            Find<QToolButton>(dialog, "widthLockButton")->click();
            Click(dialog, "cancelButton");
        });
        Command(designer, "labelPropertiesAction");
    });
}

TEST_F(LabelPropertiesDialogTest, CancelKeepsTheLabelButCentresItsText)
{
    InDesigner([&](ReportDesigner& designer) {
        UseTextbox(designer);
        MakeLabel(designer, Band::Body, {10, 10});
        const TemplateLabel& label = Labels(Band::Body).back();
        // A copy and not a reference, since it must keep the values from before the changes.
        const TemplateLabel before = label;
        // Puts the text off centre first. The comparison below covers textX too, so it can hold
        // only if cancelling centres the text again.
        Relabel(Band::Body, 0, [](TemplateLabel& moved) { moved.textX = 0; });
        modals.Expect<LabelPropertiesDialog>("LabelPropertiesDialog", [](LabelPropertiesDialog& dialog) {
            Line(dialog, "labelTextEdit")->setText(QStringLiteral("Much longer text"));
            Combo(dialog, "fontSizeCombo")->setEditText(QStringLiteral("18"));
            Click(dialog, "cancelButton");
        });
        Command(designer, "labelPropertiesAction");
        EXPECT_EQ(label, before);
        EXPECT_EQ(designer.SelectedLabel(), &label);
    });
}

// Set as Default stores the dialog's values for later labels, and cancelling afterwards does not
// take them back.
TEST_F(LabelPropertiesDialogTest, SetAsDefaultChangesLaterLabelsOnly)
{
    InDesigner([&](ReportDesigner& designer) {
        UseTextbox(designer);
        MakeLabel(designer, Band::Body, {10, 10}, [this](LabelPropertiesDialog& dialog) {
            Combo(dialog, "borderWidthCombo")->setEditText(QStringLiteral("3"));
            Combo(dialog, "fontStyleCombo")->setCurrentIndex(2);
            dialogs.ExpectColour(0x00FF00);
            Click(dialog, "fillColourButton");
            Click(dialog, "setAsDefaultButton");
            // Closes the dialog inside the steps. MakeLabel then finds it hidden and does not
            // press OK.
            Click(dialog, "cancelButton");
        });
        // The label made with this dialog keeps the old border, as its own values were cancelled.
        EXPECT_EQ(Labels(Band::Body).back().borderWidth, 1);
        UseTextbox(designer);
        MakeLabel(designer, Band::Body, {10, 100});
        const TemplateLabel& later = Labels(Band::Body).back();
        EXPECT_EQ(later.borderWidth, 3);
        EXPECT_TRUE(later.italic);
        EXPECT_EQ(later.fillColor, 0x00FF00u);
    });
}

TEST_F(LabelPropertiesDialogTest, ChosenColoursBecomeCustomColoursOnce)
{
    InDesigner([&](ReportDesigner& designer) {
        UseTextbox(designer);
        MakeLabel(designer, Band::Body, {10, 10}, [this](LabelPropertiesDialog& dialog) {
            // Border black, fill white: no entries. A colour twice: one entry.
            dialogs.ExpectColour(std::nullopt);
            Click(dialog, "borderColourButton");
            dialogs.ExpectColour(std::nullopt);
            Click(dialog, "fillColourButton");
            EXPECT_TRUE(dialog.CustomColorList().empty());
            // An entry is made from the colour a button holds when it is clicked, not from the one
            // then chosen. This colour is therefore listed at the next click.
            dialogs.ExpectColour(0xFFFF00);
            Click(dialog, "borderColourButton");
            dialogs.ExpectColour(std::nullopt);
            Click(dialog, "borderColourButton");
            dialogs.ExpectColour(0xFF);
            Click(dialog, "borderColourButton");
            // FFFF00 was the starting colour of two clicks in a row, and the second one finds it
            // listed already.
            EXPECT_EQ(dialog.CustomColorList(), std::vector<std::string>{"ColorA=FFFF00"});
            EXPECT_EQ(dialogs.LastInitialColour(), 0xFFFF00u);
            dialogs.ExpectColour(std::nullopt); // FF lies inside FFFF00: no entry
            Click(dialog, "borderColourButton");
            EXPECT_EQ(dialog.CustomColorList().size(), 1u);
            // The colour dialog is handed the same list that the properties dialog keeps.
            EXPECT_EQ(dialogs.LastCustomColours(), dialog.CustomColorList());
            Click(dialog, "okButton");
        });
        EXPECT_EQ(Labels(Band::Body).back().borderColor, 0xFFu);

        modals.Expect<LabelPropertiesDialog>("LabelPropertiesDialog", [this](LabelPropertiesDialog& dialog) {
            // The first click starts from the label's red, already held inside "FFFF00".
            for (std::uint32_t colour = 0x100001; colour <= 0x100011; ++colour) {
                dialogs.ExpectColour(colour + 0x10);
                Click(dialog, "borderColourButton");
            }
            // There are 17 clicks. The first starts from FF and adds nothing, and the other 16
            // each add the colour chosen just before. With FFFF00 from the earlier dialog that
            // makes 17.
            ASSERT_EQ(dialog.CustomColorList().size(), 17u);
            // The letters run from A to P for the first 16 entries, and the 17th starts again at
            // A.
            EXPECT_EQ(dialog.CustomColorList()[16].substr(0, 7), "ColorA=");
            Click(dialog, "cancelButton");
        });
        Command(designer, "labelPropertiesAction");
    });
}

TEST_F(LabelPropertiesDialogTest, NegativeOrNonNumericSizesAreRefusedNamingTheField)
{
    InDesigner([&](ReportDesigner& designer) {
        UseTextbox(designer);
        MakeLabel(designer, Band::Body, {10, 10});
        const TemplateLabel& label = Labels(Band::Body).back();
        const TemplateLabel before = label;
        // Each case gives the control to fill, the text typed, and the field name the message has
        // to carry, which differs from the control's own name.
        const struct {
            const char* control;
            const char* text;
            const char* field;
        } cases[] = {{"heightEdit", "-20", "Height"}, {"widthEdit", "abc", "Width"}, {"widthEdit", "", "Width"},
            {"widthEdit", "12a", "Width"}, {"fontSizeCombo", "-8", "Size"}, {"fontSizeCombo", "big", "Size"},
            {"borderWidthCombo", "-1", "Borderwidth"}, {"borderWidthCombo", "x", "Borderwidth"}};
        for (const auto& step : cases) {
            modals.Expect<LabelPropertiesDialog>("LabelPropertiesDialog", [&](LabelPropertiesDialog& dialog) {
                // Font size and border width are combo boxes and the other two are line edits, so
                // a search that finds no combo box selects the line edit.
                if (auto* combo = dialog.findChild<QComboBox*>(QLatin1String(step.control)))
                    combo->setEditText(QString::fromLatin1(step.text));
                else
                    Line(dialog, step.control)->setText(QString::fromLatin1(step.text));
                dialogs.ExpectError(messages::NotASize(step.field));
                Click(dialog, "okButton");
                // A refusal leaves the dialog open for another try, so the test has to cancel it
                // itself.
                EXPECT_TRUE(dialog.isVisible());
                Click(dialog, "cancelButton");
            });
            Command(designer, "labelPropertiesAction");
            EXPECT_EQ(label, before) << step.control << " '" << step.text << "'";
        }

        // Set as Default refuses the same for the two values it takes.
        const TemplateLabel defaults = Document().LabelDefaults();
        modals.Expect<LabelPropertiesDialog>("LabelPropertiesDialog", [this](LabelPropertiesDialog& dialog) {
            // Uses the border width, one of the two numbers that the defaults take over. The
            // defaults must come out unchanged.
            Combo(dialog, "borderWidthCombo")->setEditText(QStringLiteral("-3"));
            dialogs.ExpectError(messages::NotASize("Borderwidth"));
            Click(dialog, "setAsDefaultButton");
            Click(dialog, "cancelButton");
        });
        Command(designer, "labelPropertiesAction");
        EXPECT_EQ(Document().LabelDefaults(), defaults);

        // Blanks around a number do no harm.
        modals.Expect<LabelPropertiesDialog>("LabelPropertiesDialog", [](LabelPropertiesDialog& dialog) {
            Line(dialog, "heightEdit")->setText(QStringLiteral(" 40 "));
            Click(dialog, "okButton");
        });
        Command(designer, "labelPropertiesAction");
        // The blanks are dropped and the height counts from the label's top, so the bottom lies 40
        // below it.
        EXPECT_EQ(label.bottom, label.top + 40);
    });
}

// Tries sizes outside the range with both buttons that take one over, and then the two ends of the
// range, which are accepted.
TEST_F(LabelPropertiesDialogTest, FontSizesThatWouldNotPrintAreRefusedNamingTheRange)
{
    InDesigner([&](ReportDesigner& designer) {
        UseTextbox(designer);
        MakeLabel(designer, Band::Body, {10, 10});
        const TemplateLabel& label = Labels(Band::Body).back();
        const TemplateLabel before = label;
        const std::string range = messages::SizeOutOfRange("Size", kSmallestLabelFontSize, kLargestLabelFontSize);
        // Spells the message out once, so that a change to the limits or to the wording shows here
        // and not just in the constants.
        EXPECT_EQ(range, "The Size must be a whole number from 1 to 720.");
        const QString tooLarge = QString::number(kLargestLabelFontSize + 1);
        // Two sizes above the range and one below it. The last is 2 to the power of 32, too large
        // for a 32-bit integer, and it must still be answered with the range and not be taken for
        // text.
        for (const QString& refused :
            {QStringLiteral("99999"), tooLarge, QStringLiteral("0"), QStringLiteral("4294967296")}) {
            modals.Expect<LabelPropertiesDialog>("LabelPropertiesDialog", [&](LabelPropertiesDialog& dialog) {
                Combo(dialog, "fontSizeCombo")->setEditText(refused);
                dialogs.ExpectError(range);
                Click(dialog, "okButton");
                EXPECT_TRUE(dialog.isVisible());
                // Queued a second time because the two buttons check the size independently, and
                // each refusal shows its own message.
                dialogs.ExpectError(range);
                Click(dialog, "setAsDefaultButton");
                Click(dialog, "cancelButton");
            });
            Command(designer, "labelPropertiesAction");
            EXPECT_EQ(label, before) << refused.toStdString();
        }
        EXPECT_EQ(Document().LabelDefaults().fontSize, before.fontSize);

        for (int taken : {kSmallestLabelFontSize, kLargestLabelFontSize}) {
            modals.Expect<LabelPropertiesDialog>("LabelPropertiesDialog", [&](LabelPropertiesDialog& dialog) {
                Combo(dialog, "fontSizeCombo")->setEditText(QString::number(taken));
                Click(dialog, "okButton");
                // A size that is taken closes the dialog, which tells this case from a refusal.
                EXPECT_FALSE(dialog.isVisible());
            });
            Command(designer, "labelPropertiesAction");
            EXPECT_EQ(label.fontSize, taken);
        }
    });
}

// Tries the longest text allowed and one character more. The longest also goes through a file, so
// that the dialog's limit and the one for reading agree.
TEST_F(LabelPropertiesDialogTest, ATextLongerThanATemplateHoldsIsRefusedNamingTheField)
{
    const std::string file = QDir(folder.path()).filePath(QStringLiteral("longest.evr")).toStdString();
    InDesigner([&](ReportDesigner& designer) {
        UseTextbox(designer);
        MakeLabel(designer, Band::Body, {10, 10});
        const TemplateLabel& label = Labels(Band::Body).back();
        const TemplateLabel before = label;
        modals.Expect<LabelPropertiesDialog>("LabelPropertiesDialog", [this](LabelPropertiesDialog& dialog) {
            Line(dialog, "labelTextEdit")
                ->setText(QString(static_cast<qsizetype>(kMaxLabelTextLength) + 1, QLatin1Char('x')));
            dialogs.ExpectError(messages::TextTooLong("Label", kMaxLabelTextLength));
            Click(dialog, "okButton");
            EXPECT_TRUE(dialog.isVisible());
            Click(dialog, "cancelButton");
        });
        Command(designer, "labelPropertiesAction");
        EXPECT_EQ(label, before);

        // The longest text a template holds is taken, saved and read back.
        modals.Expect<LabelPropertiesDialog>("LabelPropertiesDialog", [](LabelPropertiesDialog& dialog) {
            Line(dialog, "labelTextEdit")
                ->setText(QString(static_cast<qsizetype>(kMaxLabelTextLength), QLatin1Char('x')));
            Click(dialog, "okButton");
        });
        Command(designer, "labelPropertiesAction");
        ASSERT_EQ(label.text.size(), kMaxLabelTextLength);
        dialogs.ExpectSaveFile(file);
        Find<QToolButton>(designer, "saveTemplateButton")->click();
        dialogs.ExpectOpenFile(file);
        Find<QToolButton>(designer, "loadTemplateButton")->click();
        ASSERT_EQ(Labels(Band::Body).size(), 1u);
        // Read through Labels again, because loading replaces the labels and the earlier reference
        // may no longer point to one.
        EXPECT_EQ(Labels(Band::Body)[0].text, std::string(kMaxLabelTextLength, 'x'));
    });
}

TEST_F(LabelPropertiesDialogTest, TheDialogKeepsItsSizeFromOpeningToOpening)
{
    InDesigner([&](ReportDesigner& designer) {
        // Declared outside the steps of the dialog, since the later openings are compared with the
        // size noted in the first.
        QSize first;
        UseTextbox(designer);
        MakeLabel(designer, Band::Body, {10, 10}, [&](LabelPropertiesDialog& dialog) {
            first = dialog.size();
            Combo(dialog, "fontSizeCombo")->setEditText(QStringLiteral("32"));
            Line(dialog, "labelTextEdit")->setText(QStringLiteral("A much longer text than before"));
            // Lets pending layout events run first. Without this a change of size still waiting
            // would come after the comparison and go unnoticed.
            QCoreApplication::processEvents();
            EXPECT_EQ(dialog.size(), first);
        });
        // One font far larger and one far smaller than usual, as the dialog could be stretched by
        // the first or shrink for the second.
        for (const char* size : {"32", "6"}) {
            Relabel(Band::Body, 0, [size](TemplateLabel& label) { label.fontSize = std::atoi(size); });
            modals.Expect<LabelPropertiesDialog>("LabelPropertiesDialog", [&](LabelPropertiesDialog& dialog) {
                QCoreApplication::processEvents();
                EXPECT_EQ(dialog.size(), first) << size;
                Click(dialog, "cancelButton");
            });
            Command(designer, "labelPropertiesAction");
        }
    });
}

TEST_F(LabelPropertiesDialogTest, CommasCannotBeTypedOrChosen)
{
    InDesigner([&](ReportDesigner& designer) {
        UseTextbox(designer);
        MakeLabel(designer, Band::Body, {10, 10}, [](LabelPropertiesDialog& dialog) {
            QLineEdit* text = Line(dialog, "labelTextEdit");
            text->clear();
            // Typed key by key, because a text set by the program does not pass through the line
            // edit's check of its input. The comma alone is dropped, and what follows it is still
            // taken.
            QTest::keyClicks(text, QStringLiteral("Army, list"));
            EXPECT_EQ(text->text(), QStringLiteral("Army list"));
            QComboBox* faces = Combo(dialog, "fontFaceCombo");
            // Goes through the faces offered on this system, so a face with a comma in its name
            // would have to be left out of the list.
            for (int i = 0; i < faces->count(); ++i)
                EXPECT_FALSE(faces->itemText(i).contains(QLatin1Char(','))) << faces->itemText(i).toStdString();
        });
        EXPECT_EQ(Labels(Band::Body).back().text, "Army list");
        // A face the system does not have stays the label's face.
        EXPECT_EQ(Labels(Band::Body).back().fontName, "MS Sans Serif");
    });
}

} // namespace
} // namespace evenmarch
