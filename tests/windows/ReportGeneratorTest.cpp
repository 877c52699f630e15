/*
 * Drives the report generator window and its label dialog with simulated mouse and key events, and
 * checks the labels that result. The form works on the one template held in comVars(), which the
 * tests read, and at times edit directly, while it is open. InDesigner opens the form and runs the
 * test's action inside the modal callback, so the action ends before the form closes. Dialogs are
 * scripted before the event that opens them. References into a band's label list hold only until a
 * label is added or removed there.
 */
#include "EditorsFixture.h"
#include "model/Messages.h"
#include "report/TemplateFile.h"
#include "platform/DesignerText.h"
#include "windows/report/BandArea.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolButton>

#include <cstdint>
#include <limits>

namespace evenmarch {
namespace {

// held_ carries the pressed button from Press to MoveTo, which is how a move becomes a drag;
// Release clears it, so later moves only hover. Points are local to the band's own area, not to
// the form.
class ReportGeneratorTest : public EditorsTest {
protected:
    // Runs the action in the report generator, then closes it as a person would.
    void InDesigner(std::function<void(TForm10&)> action)
    {
        // The action is copied into the callback, which runs once the form is open. An ASSERT that
        // fails inside the action leaves the action alone, so the close button is still clicked
        // and trigger() below can return.
        modals.Expect<TForm10>("Form10", [=](TForm10& form) {
            action(form);
            Click(form, "BitBtn1");
        });
        Find<QAction>(windows.Form1, "ReportGenerator1")->trigger();
    }

    static BandArea* Area(TForm10& form, Band band) { return form.PaintBox(band); }

    void Press(TForm10& form, Band band, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(Area(form, band), button, {}, at);
        held_ = button;
    }
    // The pointer moves over a band, with the button held since the last press, if any.
    void MoveTo(TForm10& form, Band band, QPoint at)
    {
        BandArea* area = Area(form, band);
        // Built by hand so that the event carries the held button: a move names no button of its
        // own, and reports in buttons() what is down. sendEvent() delivers at once, so the effect
        // is there when this returns.
        QMouseEvent move(QEvent::MouseMove, at, area->mapToGlobal(at), Qt::NoButton, held_, Qt::NoModifier);
        QApplication::sendEvent(area, &move);
    }
    void Release(TForm10& form, Band band, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(Area(form, band), button, {}, at);
        held_ = Qt::NoButton;
    }
    void Drag(TForm10& form, Band band, QPoint from, QPoint to)
    {
        // The hover decides which handle, if any, the press takes hold of: with none the label
        // moves, with a corner it is resized.
        MoveTo(form, band, from);
        Press(form, band, from);
        MoveTo(form, band, to);
        Release(form, band, to);
    }

    // Makes a label where the left button is released: with the Textbox tool, or a pending
    // variable. The properties dialog that follows is confirmed with OK unless told otherwise.
    void MakeLabel(TForm10& form, Band band, QPoint at, std::function<void(TForm11&)> properties = {})
    {
        // The release below opens the dialog, so the callback is set first. It keeps its own copy
        // of properties.
        modals.Expect<TForm11>("Form11", [properties](TForm11& dialog) {
            if (properties)
                properties(dialog);
            // The properties callback may have closed the dialog itself, with Cancel for example;
            // OK is then left alone.
            if (dialog.isVisible())
                Click(dialog, "BitBtn1");
        });
        Press(form, band, at);
        Release(form, band, at);
    }

    // The tool goes back to Select after one label, so this is called before each new one.
    static void UseTextbox(TForm10& form) { Find<QToolButton>(form, "ToolButton5")->click(); }
    // A variable's code is also the object name of its action.
    static void ChooseVariable(TForm10& form, const char* code) { Find<QAction>(form, code)->trigger(); }
    static void Command(TForm10& form, const char* item) { Find<QAction>(form, item)->trigger(); }
    static const std::vector<RepRec>& Labels(Band band) { return comVars().Template.Labels(band); }

    QTemporaryDir folder;
    Qt::MouseButtons held_ = Qt::NoButton;
};

TEST_F(ReportGeneratorTest, OpensEmptyWithGridAndNoFile)
{
    // Left over from before the form opens: a label and a set page break, which opening has to
    // clear.
    comVars().Template.BodyLabels.emplace_back();
    comVars().Template.PageBreakOn = true;
    InDesigner([&](TForm10& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Report Generator <No File>"));
        EXPECT_TRUE(Labels(Band::Body).empty());
        EXPECT_FALSE(comVars().Template.PageBreakOn);
        EXPECT_EQ(Find<QToolButton>(form, "PageBreak")->toolTip(), QStringLiteral("Set PageBreak ON"));
        EXPECT_TRUE(form.GridOn());
        EXPECT_FALSE(Find<QToolButton>(form, "ToolButton2")->isEnabled());
        EXPECT_FALSE(Find<QToolButton>(form, "ToolButton10")->isEnabled());
        // These sizes are behind the limits in the tests below: a label's right edge stops at 681
        // and its bottom edge at 224 in the body.
        EXPECT_EQ(form.PaintBox(Band::Body)->size(), QSize(682, 225));
        EXPECT_EQ(form.PaintBox(Band::Footer)->size(), QSize(682, 96));
    });
    // The spacing is a little under 19, with each position rounded: the 5th line in a 96-pixel
    // band lies at 94, not 95, and the 36th in 682 pixels at 680, not 684.
    EXPECT_EQ(BandArea::GridPositions(682).front(), 19);
    EXPECT_EQ(BandArea::GridPositions(682).back(), 680);
    EXPECT_EQ(BandArea::GridPositions(682).size(), 36u);
    EXPECT_EQ(BandArea::GridPositions(96), (std::vector<int>{19, 38, 57, 76, 94}));
    EXPECT_EQ(BandArea::GridPositions(225).back(), 208);
}

TEST_F(ReportGeneratorTest, LabelsMadePlainAndFromVariables)
{
    InDesigner([&](TForm10& form) {
        UseTextbox(form);
        MakeLabel(form, Band::Body, {10, 20});
        ASSERT_EQ(Labels(Band::Body).size(), 1u);
        const RepRec& plain = Labels(Band::Body)[0];
        EXPECT_EQ(plain.Text, "Label");
        EXPECT_FALSE(plain.IsVariable);
        EXPECT_EQ(plain.VariableIndex, -1);
        EXPECT_EQ(plain.Level, 0);
        EXPECT_EQ(plain.Left, 10);
        EXPECT_EQ(plain.Top, 20);
        EXPECT_GT(plain.Right, plain.Left + 15);
        EXPECT_TRUE(Find<QToolButton>(form, "ToolButton4")->isChecked());   // back to Select
        EXPECT_TRUE(Find<QToolButton>(form, "ToolButton2")->isEnabled());
        EXPECT_TRUE(Find<QToolButton>(form, "ToolButton10")->isEnabled());
        EXPECT_EQ(form.SelectedLabel(), &Labels(Band::Body)[0]);

        // No tool is needed here: a pending variable turns the next release into a label by itself
        // and is used up by it.
        ChooseVariable(form, "UN%");
        EXPECT_TRUE(form.VariablePending());
        MakeLabel(form, Band::Body, {100, 100});
        const RepRec& unitName = Labels(Band::Body).back();
        EXPECT_EQ(unitName.Text, "UN%");
        EXPECT_TRUE(unitName.IsVariable);
        EXPECT_EQ(unitName.VariableIndex, 11);
        EXPECT_EQ(unitName.Level, 1);
        EXPECT_FALSE(form.VariablePending());

        // Choosing a tool cancels a pending variable: the release then only selects.
        ChooseVariable(form, "WN%");
        Find<QToolButton>(form, "ToolButton4")->click();
        Press(form, Band::Header, {300, 50});
        Release(form, Band::Header, {300, 50});
        EXPECT_TRUE(Labels(Band::Header).empty());
    });
}

TEST_F(ReportGeneratorTest, MovesStopAtTheBandsEdgesByBorderWidth)
{
    for (int border : {1, 3}) {
        // Set while the form is closed; new labels take their border from the default, and opening
        // the form leaves that as it is.
        comVars().Template.DefaultLabel.BorderWidth = border;
        InDesigner([&](TForm10& form) {
            for (Band band : {Band::Body, Band::Header}) {
                UseTextbox(form);
                MakeLabel(form, band, {200, 40});
                const RepRec& label = Labels(band).back();
                const int width = label.Right - label.Left;
                const int height = label.Bottom - label.Top;
                // Worked out anew at each call, because the label has moved between the two drags.
                const auto middle = [&] { return QPoint((label.Left + label.Right) / 2, (label.Top + label.Bottom) / 2); };
                Drag(form, band, middle(), middle() - QPoint(500, 500));
                // A wider border needs more room: the limit fits 1 + border / 2 in whole numbers,
                // so 1 gives 1 and 3 gives 2. The right and bottom limits are drawn in by the same
                // half: 681 - 0 and 681 - 1.
                EXPECT_EQ(label.Left, border == 1 ? 1 : 2);
                EXPECT_EQ(label.Top, border == 1 ? 1 : 2);
                Drag(form, band, middle(), middle() + QPoint(2000, 2000));
                EXPECT_EQ(label.Right, border == 1 ? 681 : 680);
                EXPECT_EQ(label.Bottom, (band == Band::Body ? 224 : 95) - (border == 1 ? 0 : 1));
                EXPECT_EQ(label.Right - label.Left, width);   // a move keeps the size
                EXPECT_EQ(label.Bottom - label.Top, height);
            }
        });
    }
}

TEST_F(ReportGeneratorTest, ResizingKeepsTwoPixelsAndRecentresTheText)
{
    InDesigner([&](TForm10& form) {
        UseTextbox(form);
        MakeLabel(form, Band::Body, {200, 100});
        const RepRec& label = Labels(Band::Body).back();
        const QPoint bottomRight(label.Right, label.Bottom);
        MoveTo(form, Band::Body, bottomRight);
        EXPECT_EQ(form.ActiveHandle(), 3);
        EXPECT_EQ(Area(form, Band::Body)->cursor().shape(), Qt::SizeFDiagCursor);
        Press(form, Band::Body, bottomRight);
        MoveTo(form, Band::Body, {5, 5});   // far past the opposite corner
        Release(form, Band::Body, {5, 5});
        // The corner stops 2 pixels from the fixed one instead of crossing it: 200 + 2 and 100 +
        // 2.
        EXPECT_EQ(label.Right, 202);
        EXPECT_EQ(label.Bottom, 102);

        // Another label pulled by its top-left corner: the text follows the centre of the box.
        UseTextbox(form);
        MakeLabel(form, Band::Body, {400, 150});
        const RepRec& pulled = Labels(Band::Body).back();
        const QPoint topLeft(pulled.Left, pulled.Top);
        MoveTo(form, Band::Body, topLeft);
        EXPECT_EQ(form.ActiveHandle(), 1);
        Press(form, Band::Body, topLeft);
        MoveTo(form, Band::Body, {100, 50});
        Release(form, Band::Body, {100, 50});
        EXPECT_EQ(std::make_pair(pulled.Left, pulled.Top), std::make_pair(100, 50));
        // Box and text are halved separately, each rounded down. With a box 340 wide and a text 25
        // wide this gives 170 - 12 = 158, where half the difference would be 157.
        EXPECT_EQ(pulled.TextX, (pulled.Right - pulled.Left) / 2
                - DesignerTextSize(DesignerFont(pulled), QString::fromStdString(pulled.Text)).width() / 2);
    });
}

TEST_F(ReportGeneratorTest, HandleSquaresAndTheirHitTest)
{
    RepRec label;
    label.Left = 10;
    label.Top = 20;
    label.Right = 60;
    label.Bottom = 50;
    label.BorderWidth = 1;
    // Handles are numbered clockwise from the top left. Each square reaches 2 pixels from its
    // corner, and as both points of the QRect belong to it, it is 5 pixels wide: 8 to 12 around
    // 10.
    EXPECT_EQ(TForm10::HandleSquare(label, 1), QRect(QPoint(8, 18), QPoint(12, 22)));
    EXPECT_EQ(TForm10::HandleSquare(label, 2), QRect(QPoint(58, 18), QPoint(62, 22)));
    EXPECT_EQ(TForm10::HandleSquare(label, 3), QRect(QPoint(58, 48), QPoint(62, 52)));
    EXPECT_EQ(TForm10::HandleSquare(label, 4), QRect(QPoint(8, 48), QPoint(12, 52)));
    label.BorderWidth = 3;
    // With border 3 the reach is 3 pixels, so the square runs from 7 to 13 around 10.
    EXPECT_EQ(TForm10::HandleSquare(label, 1), QRect(QPoint(7, 17), QPoint(13, 23)));
    EXPECT_EQ(TForm10::HandleSquare(label, 3), QRect(QPoint(57, 47), QPoint(63, 53)));

    InDesigner([&](TForm10& form) {
        UseTextbox(form);
        MakeLabel(form, Band::Footer, {100, 30});
        const RepRec& made = Labels(Band::Footer).back();
        // The outermost pixel still inside the square of handle 2; one further right, below, is
        // outside it.
        MoveTo(form, Band::Footer, {made.Right + 2, made.Top - 2});
        EXPECT_EQ(form.ActiveHandle(), 2);
        EXPECT_EQ(Area(form, Band::Footer)->cursor().shape(), Qt::SizeBDiagCursor);
        MoveTo(form, Band::Footer, {made.Right + 3, made.Top - 2});
        EXPECT_EQ(form.ActiveHandle(), 0);
        MoveTo(form, Band::Body, {made.Right, made.Top});   // not the band of the selection
        EXPECT_EQ(form.ActiveHandle(), 0);
    });
}

// Covers coordinates where plain 32-bit sums overflow. Edges have to be held at the ends of the
// range or at the band's limits, and the boxes are painted along the way, since drawing has to
// cope with the same numbers.
TEST_F(ReportGeneratorTest, LabelsAtTheEndsOfTheCoordinateRangeMoveAndSizeWithoutWrapping)
{
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    const auto box = [](const RepRec& label) { return std::vector<std::int32_t>{label.Left, label.Top, label.Right, label.Bottom}; };
    const auto paintAll = [](TForm10& form) {
        // repaint() draws at once, where update() would only queue the drawing for later.
        for (Band band : {Band::Header, Band::Body, Band::Footer})
            Area(form, band)->repaint();
    };
    InDesigner([&](TForm10& form) {
        dialogs.ExpectOpenFile(std::string(EVENMARCH_WINDOWS_FIXTURES) + "/far_labels.evr");
        Find<QToolButton>(form, "ToolButton3")->click();
        ASSERT_EQ(Labels(Band::Body).size(), 2u);
        paintAll(form);

        // The widest box holds every point: dragged, it comes to rest against the right and bottom.
        const RepRec& widest = Labels(Band::Body)[1];
        Drag(form, Band::Body, {300, 100}, {330, 110});
        ASSERT_EQ(form.SelectedLabel(), &widest);
        // The right and bottom edges reach the band's limits. Left and top rest at the lowest
        // value the type holds, as keeping the full size would need numbers below it.
        EXPECT_EQ(box(widest), (std::vector<std::int32_t>{kMin, kMin, 681, 224}));
        MoveTo(form, Band::Body, {681, 224});
        EXPECT_EQ(form.ActiveHandle(), 3);
        paintAll(form);

        // An inverted box whose right and bottom lie at the far top left, pulled by its top-left handle.
        const RepRec& inverted = Labels(Band::Body)[0];
        QTest::keyClick(Area(form, Band::Body), Qt::Key_PageDown);
        ASSERT_EQ(form.SelectedLabel(), &inverted);
        paintAll(form);
        MoveTo(form, Band::Body, {10, 10});
        EXPECT_EQ(form.ActiveHandle(), 1);
        Press(form, Band::Body, {10, 10});
        MoveTo(form, Band::Body, {5, 5});
        Release(form, Band::Body, {5, 5});
        EXPECT_EQ(box(inverted), (std::vector<std::int32_t>{kMin, kMin, 12, 12}));
        const QSize text = DesignerTextSize(DesignerFont(inverted), QStringLiteral("Inverted"));
        // The box is 12 + 2147483648 = 2147483660 wide, more than a signed 32-bit integer holds,
        // and half of that is 1073741830. The width has to be worked out without wrapping for the
        // text to be centred here.
        EXPECT_EQ(inverted.TextX, 1073741830 - text.width() / 2);
        // Cancel centres the text again, so the same sum is reached by a second path.
        modals.Expect<TForm11>("Form11", [](TForm11& dialog) { Click(dialog, "BitBtn2"); });
        QTest::keyClick(Area(form, Band::Body), Qt::Key_Return);
        EXPECT_EQ(inverted.TextX, 1073741830 - text.width() / 2);

        // The keyboard on a box at the far bottom right: sized by its corner, then moved back inside.
        const RepRec& far = Labels(Band::Header)[0];
        BandArea* header = Area(form, Band::Header);
        QTest::keyClick(header, Qt::Key_PageDown);
        ASSERT_EQ(form.SelectedLabel(), &far);
        QTest::keyClick(header, Qt::Key_Right, Qt::ShiftModifier);
        // Right and bottom end 2 pixels from left and top, the smallest size, since the band's
        // limits lie far to the left of and above the box: kMax - 50 + 2 = kMax - 48.
        EXPECT_EQ(box(far), (std::vector<std::int32_t>{kMax - 50, kMax - 20, kMax - 48, kMax - 18}));
        paintAll(form);
        Command(form, "MoveText1");
        // This press ends the text-moving mode and leaves the selection alone, so the key below
        // moves the box.
        Press(form, Band::Header, {5, 5});
        Release(form, Band::Header, {5, 5});
        QTest::keyClick(header, Qt::Key_Right);
        // The step of one pixel gives way to the band's limits: right and bottom go to 681 and 95,
        // and the size of 2 is kept, which puts left and top at 679 and 93.
        EXPECT_EQ(box(far), (std::vector<std::int32_t>{679, 93, 681, 95}));

        // A box at the far top left with the lowest frame width a template can hold.
        const RepRec& thin = Labels(Band::Footer)[0];
        BandArea* footer = Area(form, Band::Footer);
        QTest::keyClick(footer, Qt::Key_PageDown);
        ASSERT_EQ(form.SelectedLabel(), &thin);
        paintAll(form);
        MoveTo(form, Band::Footer, {0, 0});
        EXPECT_EQ(form.ActiveHandle(), 0);
        QTest::keyClick(footer, Qt::Key_Left);
        // The limit 1 + border / 2 again: with the lowest 32-bit value as border it is 1 -
        // 1073741824 = -1073741823. From there the box measures 50 by 20.
        EXPECT_EQ(box(thin), (std::vector<std::int32_t>{-1073741823, -1073741823, -1073741773, -1073741803}));
        paintAll(form);
    });
}

TEST_F(ReportGeneratorTest, OverlapSelectionAndTheOrderCommands)
{
    InDesigner([&](TForm10& form) {
        // The first two labels overlap and the third lies apart, so the order of the list decides
        // only between the first two which one a click finds.
        for (QPoint at : {QPoint(10, 10), QPoint(20, 15), QPoint(400, 100)}) {
            UseTextbox(form);
            MakeLabel(form, Band::Body, at);
        }
        // Order commands move labels within this list, so the texts given below, not the indexes,
        // tell which label is which. Index 0 is the back.
        std::vector<RepRec>& labels = comVars().Template.BodyLabels;
        labels[0].Text = "back";
        labels[1].Text = "front";
        labels[2].Text = "apart";
        const QPoint overlap(25, 20);
        Press(form, Band::Body, overlap);
        Release(form, Band::Body, overlap);
        ASSERT_NE(form.SelectedLabel(), nullptr);
        // Both labels cover the point; the one later in the list is in front and wins.
        EXPECT_EQ(form.SelectedLabel()->Text, "front");

        Command(form, "ToBack1");
        EXPECT_EQ(labels[0].Text, "front");
        Press(form, Band::Body, overlap);
        Release(form, Band::Body, overlap);
        EXPECT_EQ(form.SelectedLabel()->Text, "back");

        // The list was front, back, apart and becomes front, apart, back. The selection follows
        // the label, not its index, so the next commands go on acting on "back".
        Command(form, "ToFront1");
        EXPECT_EQ(labels[2].Text, "back");
        Command(form, "OneStepUp1");    // already in front: nothing
        Command(form, "ToFront1");
        EXPECT_EQ(labels[2].Text, "back");
        Command(form, "OneStepDown1");
        EXPECT_EQ(labels[1].Text, "back");
        EXPECT_EQ(form.SelectedLabel()->Text, "back");
        // From front, back, apart to back, front, apart; the step up at the end swaps the first
        // two again.
        Command(form, "ToBack1");
        Command(form, "OneStepDown1");  // already at the back: nothing
        Command(form, "ToBack1");
        EXPECT_EQ(labels[0].Text, "back");
        Command(form, "OneStepUp1");
        EXPECT_EQ(labels[1].Text, "back");
    });
}

TEST_F(ReportGeneratorTest, APressInAnotherBandTakesTheHandlesAlong)
{
    InDesigner([&](TForm10& form) {
        UseTextbox(form);
        MakeLabel(form, Band::Header, {10, 10});
        EXPECT_EQ(form.CurrentBand(), Band::Header);
        ASSERT_NE(form.SelectedLabel(), nullptr);
        // The tool is back on Select, so a press on an empty spot of another band only takes the
        // current band there and drops the selection.
        Press(form, Band::Body, {300, 150});
        Release(form, Band::Body, {300, 150});
        EXPECT_EQ(form.CurrentBand(), Band::Body);
        EXPECT_EQ(form.SelectedLabel(), nullptr);
    });
}

TEST_F(ReportGeneratorTest, TheRightButtonDragsAndOpensTheLabelMenu)
{
    InDesigner([&](TForm10& form) {
        UseTextbox(form);
        MakeLabel(form, Band::Body, {100, 100});
        const RepRec& label = Labels(Band::Body).back();
        // 4 pixels in from the corner keeps clear of handle 1, which reaches 2, so the press drags
        // instead of resizing.
        const QPoint inside(label.Left + 4, label.Top + 4);
        MoveTo(form, Band::Body, inside);
        Press(form, Band::Body, inside, Qt::RightButton);
        MoveTo(form, Band::Body, inside + QPoint(30, 10));
        Release(form, Band::Body, inside + QPoint(30, 10), Qt::RightButton);
        EXPECT_EQ(std::make_pair(label.Left, label.Top), std::make_pair(130, 110));
        // The release returns with the menu open, and the menu is closed below before the form's
        // close button is clicked.
        EXPECT_TRUE(form.LabelMenu()->isVisible());
        EXPECT_TRUE(Find<QAction>(form, "HorizontallyCentered1")->isChecked());
        form.LabelMenu()->close();
    });
}

TEST_F(ReportGeneratorTest, TheKeyboardPlacesSelectsMovesSizesAndDeletesLabels)
{
    InDesigner([&](TForm10& form) {
        BandArea* body = Area(form, Band::Body);
        const auto key = [&](int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::keyClick(body, static_cast<Qt::Key>(code), modifiers);
        };
        UseTextbox(form);
        // Insert places the label and opens its dialog in the same call, so the answer is set up
        // first.
        modals.Expect<TForm11>("Form11", [](TForm11& dialog) { Click(dialog, "BitBtn1"); });
        key(Qt::Key_Insert);
        ASSERT_EQ(Labels(Band::Body).size(), 1u);
        UseTextbox(form);
        modals.Expect<TForm11>("Form11", [](TForm11& dialog) { Click(dialog, "BitBtn1"); });
        key(Qt::Key_Insert);
        ASSERT_EQ(Labels(Band::Body).size(), 2u);
        // Taken only after both labels exist, since adding one may move the list in memory.
        const RepRec& first = Labels(Band::Body)[0];
        EXPECT_EQ(std::make_pair(first.Left, first.Top), std::make_pair(8, 8));

        key(Qt::Key_PageDown);   // wraps from the new label to the first
        ASSERT_EQ(form.SelectedLabel(), &Labels(Band::Body)[0]);
        const int width = first.Right - first.Left;
        key(Qt::Key_Right);
        key(Qt::Key_Right);
        key(Qt::Key_Down);
        EXPECT_EQ(std::make_pair(first.Left, first.Top), std::make_pair(10, 9));
        key(Qt::Key_Right, Qt::ShiftModifier);
        EXPECT_EQ(first.Right - first.Left, width + 1);
        EXPECT_EQ(first.Left, 10);

        modals.Expect<TForm11>("Form11", [](TForm11& dialog) { Click(dialog, "BitBtn2"); });
        key(Qt::Key_Return);
        key(Qt::Key_Menu);
        EXPECT_TRUE(form.LabelMenu()->isVisible());
        form.LabelMenu()->close();
        // The deletion selects no neighbour, and first must not be read after it.
        key(Qt::Key_Delete);
        ASSERT_EQ(Labels(Band::Body).size(), 1u);
        EXPECT_EQ(form.SelectedLabel(), nullptr);
    });
}

TEST_F(ReportGeneratorTest, TextAlignmentAndMoveText)
{
    InDesigner([&](TForm10& form) {
        UseTextbox(form);
        MakeLabel(form, Band::Body, {100, 100});
        RepRec& label = comVars().Template.BodyLabels.back();
        const int centred = label.TextX;
        QAction* horizontally = Find<QAction>(form, "HorizontallyCentered1");
        horizontally->setChecked(true);
        horizontally->trigger();   // unchecks
        EXPECT_FALSE(label.CenterH);
        EXPECT_EQ(label.TextX, centred);
        // Moved off centre on purpose, or recentring could not be told from leaving the text
        // alone.
        label.TextX = 2;
        horizontally->trigger();   // checks again: recentred
        EXPECT_TRUE(label.CenterH);
        EXPECT_EQ(label.TextX, centred);

        // Free placing and centring exclude each other, so entering the mode clears both flags.
        Command(form, "MoveText1");
        EXPECT_TRUE(form.MoveTextMode());
        EXPECT_FALSE(label.CenterH);
        EXPECT_FALSE(label.CenterV);
        const QSize text = DesignerTextSize(DesignerFont(label), QStringLiteral("Label"));
        MoveTo(form, Band::Body, {140, 125});
        // The text's bottom right corner follows the pointer, and TextX counts from the label's
        // left edge at 100. A text 30 wide would get 140 - 30 - 100 = 10.
        EXPECT_EQ(label.TextX, 140 - text.width() - 100);
        EXPECT_EQ(label.TextY, 125 - text.height() - 100);
        Press(form, Band::Body, {110, 105});   // ends the mode and selects nothing new
        EXPECT_FALSE(form.MoveTextMode());
        Release(form, Band::Body, {110, 105});
        MoveTo(form, Band::Body, {200, 200});
        EXPECT_EQ(label.TextX, 140 - text.width() - 100);
    });
}

TEST_F(ReportGeneratorTest, DeletingTheLastLabelDisablesSaveAndPreview)
{
    InDesigner([&](TForm10& form) {
        UseTextbox(form);
        MakeLabel(form, Band::Footer, {50, 30});
        Command(form, "DeleteItem1");
        EXPECT_TRUE(Labels(Band::Footer).empty());
        EXPECT_EQ(form.SelectedLabel(), nullptr);
        EXPECT_FALSE(Find<QToolButton>(form, "ToolButton2")->isEnabled());
        EXPECT_FALSE(Find<QToolButton>(form, "ToolButton10")->isEnabled());
        UseTextbox(form);
        MakeLabel(form, Band::Footer, {50, 30});
        EXPECT_TRUE(Find<QToolButton>(form, "ToolButton2")->isEnabled());
    });
}

TEST_F(ReportGeneratorTest, PageBreakAndGridToggles)
{
    InDesigner([&](TForm10& form) {
        auto* pageBreak = Find<QToolButton>(form, "PageBreak");
        pageBreak->click();
        EXPECT_TRUE(comVars().Template.PageBreakOn);
        // The tip names what the next click will do, so it reads OFF while the break is on.
        EXPECT_EQ(pageBreak->toolTip(), QStringLiteral("Set PageBreak OFF"));
        pageBreak->click();
        EXPECT_FALSE(comVars().Template.PageBreakOn);
        EXPECT_EQ(pageBreak->toolTip(), QStringLiteral("Set PageBreak ON"));
        Find<QToolButton>(form, "GridLines")->click();
        EXPECT_FALSE(form.GridOn());
    });
}

// Two sessions with the form: the first saves and closes, the second starts empty and has to get
// everything back from the file.
TEST_F(ReportGeneratorTest, SaveLoadCloseAndReopen)
{
    const std::string file = QDir(folder.path()).filePath(QStringLiteral("mine.evr")).toStdString();
    InDesigner([&](TForm10& form) {
        UseTextbox(form);
        MakeLabel(form, Band::Header, {10, 10});
        ChooseVariable(form, "SQN%");
        MakeLabel(form, Band::Body, {20, 30});
        Find<QToolButton>(form, "PageBreak")->click();
        dialogs.ExpectSaveFile(file);
        Find<QToolButton>(form, "ToolButton2")->click();
        EXPECT_EQ(dialogs.LastFileRequest().filter, "Evenmarch Templates|*.evr");
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Report Generator <") + QString::fromStdString(file) + QStringLiteral(">"));
        EXPECT_EQ(comVars().TemplateFileName, "");   // saving does not name the previewed file
    });
    EXPECT_TRUE(Labels(Band::Header).empty());   // closing empties the template

    InDesigner([&](TForm10& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Report Generator <No File>"));
        EXPECT_FALSE(comVars().Template.PageBreakOn);
        dialogs.ExpectOpenFile(file);
        Find<QToolButton>(form, "ToolButton3")->click();
        ASSERT_EQ(Labels(Band::Body).size(), 1u);
        EXPECT_EQ(Labels(Band::Body)[0].Text, "SQN%");
        EXPECT_EQ(Labels(Band::Body)[0].VariableIndex, 44);
        EXPECT_EQ(Labels(Band::Header).size(), 1u);
        EXPECT_TRUE(Find<QToolButton>(form, "PageBreak")->isChecked());
        // Loading, unlike saving, sets the file name that the preview then shows in its title.
        EXPECT_EQ(comVars().TemplateFileName, file);
        EXPECT_TRUE(Find<QToolButton>(form, "ToolButton10")->isEnabled());

        modals.Expect<TForm12>("Form12", [&](TForm12& preview) {
            EXPECT_EQ(preview.windowTitle(), QStringLiteral("Preview <") + QString::fromStdString(file) + QStringLiteral(">"));
            Click(preview, "BitBtn1");
        });
        Find<QToolButton>(form, "ToolButton10")->click();

        dialogs.ExpectOpenFile(file + ".missing");
        dialogs.ExpectError(messages::TemplateUnreadable(file + ".missing"));
        Find<QToolButton>(form, "ToolButton3")->click();
        EXPECT_EQ(Labels(Band::Body).size(), 1u);
    });
}

// ---- The label properties dialog ----

class LabelPropertiesTest : public ReportGeneratorTest {
protected:
    // How the numbered controls map to a label, as the tests use them: ComboBox1 is the font face,
    // ComboBox2 the border width, ComboBox3 the font size, ComboBox4 the style (index 2 is
    // italic), and ComboBox5 the level, index equal to level. Edit1 is the text, Edit2 the width
    // and Edit3 the height.
    static QComboBox* Combo(TForm11& dialog, const char* name) { return Find<QComboBox>(dialog, name); }
    static QLineEdit* Line(TForm11& dialog, const char* name) { return Find<QLineEdit>(dialog, name); }
    static QCheckBox* EveryIteration(TForm11& dialog) { return Find<QCheckBox>(dialog, "CheckBox1"); }
};

TEST_F(LabelPropertiesTest, TheEveryIterationBoxAndTheTypeList)
{
    InDesigner([&](TForm10& form) {
        UseTextbox(form);
        MakeLabel(form, Band::Header, {10, 10}, [](TForm11& dialog) {
            EXPECT_FALSE(EveryIteration(dialog)->isEnabled());
            EXPECT_FALSE(EveryIteration(dialog)->isChecked());
            EXPECT_TRUE(Combo(dialog, "ComboBox5")->isEnabled());
        });
        EXPECT_FALSE(Labels(Band::Header).back().EveryIteration);

        ChooseVariable(form, "MN%");
        MakeLabel(form, Band::Body, {10, 10}, [](TForm11& dialog) {
            EXPECT_TRUE(Line(dialog, "Edit1")->isReadOnly());
            EXPECT_FALSE(EveryIteration(dialog)->isEnabled());
            EXPECT_FALSE(Combo(dialog, "ComboBox5")->isEnabled());   // a model variable keeps its level
            EXPECT_EQ(Combo(dialog, "ComboBox5")->currentIndex(), 3);
        });
        ChooseVariable(form, "UP%");
        MakeLabel(form, Band::Body, {200, 10}, [](TForm11& dialog) {
            EXPECT_TRUE(Combo(dialog, "ComboBox5")->isEnabled());
            EXPECT_FALSE(EveryIteration(dialog)->isEnabled());
        });
        EXPECT_EQ(Labels(Band::Body).back().Text, "UP%");

        UseTextbox(form);
        MakeLabel(form, Band::Body, {10, 100}, [](TForm11& dialog) {
            EXPECT_TRUE(EveryIteration(dialog)->isEnabled());
            EveryIteration(dialog)->setChecked(true);
            Combo(dialog, "ComboBox5")->setCurrentIndex(3);   // a plain label given the model level
        });
        const RepRec& plain = Labels(Band::Body).back();
        EXPECT_TRUE(plain.EveryIteration);
        EXPECT_EQ(plain.Level, 3);
        modals.Expect<TForm11>("Form11", [](TForm11& dialog) {
            EXPECT_TRUE(EveryIteration(dialog)->isEnabled());
            EXPECT_FALSE(Combo(dialog, "ComboBox5")->isEnabled());   // its level cannot change back now
            Click(dialog, "BitBtn2");
        });
        Command(form, "EditProperties1");

        // Set straight into the template: a level of -1 selects nothing in the list, so the
        // placeholder shows in its place.
        comVars().Template.BodyLabels.back().Level = -1;
        modals.Expect<TForm11>("Form11", [](TForm11& dialog) {
            EXPECT_EQ(Combo(dialog, "ComboBox5")->currentIndex(), -1);
            EXPECT_EQ(Combo(dialog, "ComboBox5")->currentText(), QString());
            EXPECT_EQ(Combo(dialog, "ComboBox5")->placeholderText(), QStringLiteral("Not Applicable"));
            EXPECT_FALSE(Combo(dialog, "ComboBox5")->isEnabled());
            EXPECT_FALSE(EveryIteration(dialog)->isEnabled());
            // OK rather than Cancel, so the level of -1 has to survive being written back, while
            // the EveryIteration set earlier is cleared.
            Click(dialog, "BitBtn1");
        });
        Command(form, "EditProperties1");
        EXPECT_EQ(Labels(Band::Body).back().Level, -1);
        EXPECT_FALSE(Labels(Band::Body).back().EveryIteration);
    });
}

TEST_F(LabelPropertiesTest, TheSizeFollowsTheTextUnlessLocked)
{
    InDesigner([&](TForm10& form) {
        UseTextbox(form);
        MakeLabel(form, Band::Body, {10, 10}, [](TForm11& dialog) {
            QLineEdit* text = Line(dialog, "Edit1");
            // Selecting everything first makes the typed letter replace the default text instead
            // of being added to it.
            text->selectAll();
            QTest::keyClicks(text, QStringLiteral("A"));
            const int narrow = Line(dialog, "Edit2")->text().toInt();
            QTest::keyClicks(text, QStringLiteral("BCDEFG"));
            EXPECT_GT(Line(dialog, "Edit2")->text().toInt(), narrow);
            Find<QToolButton>(dialog, "WidthLock")->click();
            const QString locked = Line(dialog, "Edit2")->text();
            const QString height = Line(dialog, "Edit3")->text();
            Combo(dialog, "ComboBox3")->setEditText(QStringLiteral("24"));
            EXPECT_EQ(Line(dialog, "Edit2")->text(), locked);
            EXPECT_GT(Line(dialog, "Edit3")->text().toInt(), height.toInt());
            Line(dialog, "Edit2")->setText(QStringLiteral("900"));   // stored even past the band
        });
        const RepRec& label = Labels(Band::Body).back();
        EXPECT_EQ(label.Text, "ABCDEFG");
        EXPECT_EQ(label.FontSize, 24);
        // 10 + 900: the left edge plus the typed width, well past the band's limit of 681.
        EXPECT_EQ(label.Right, 910);

        modals.Expect<TForm11>("Form11", [](TForm11& dialog) {
            EXPECT_TRUE(Find<QToolButton>(dialog, "WidthLock")->isChecked());   // kept for the run
            EXPECT_EQ(Line(dialog, "Edit2")->text(), QStringLiteral("900"));
            // The lock outlives the dialog, so it is released here or later dialogs in this run
            // would start locked.
            Find<QToolButton>(dialog, "WidthLock")->click();
            Click(dialog, "BitBtn2");
        });
        Command(form, "EditProperties1");
    });
}

TEST_F(LabelPropertiesTest, CancelKeepsTheLabelButCentresItsText)
{
    InDesigner([&](TForm10& form) {
        UseTextbox(form);
        MakeLabel(form, Band::Body, {10, 10});
        RepRec& label = comVars().Template.BodyLabels.back();
        // The copy is taken while the text is centred. TextX is then spoiled, so equality after
        // Cancel needs both the edits dropped and the text centred again.
        const RepRec before = label;
        label.TextX = 0;
        modals.Expect<TForm11>("Form11", [](TForm11& dialog) {
            Line(dialog, "Edit1")->setText(QStringLiteral("Much longer text"));
            Combo(dialog, "ComboBox3")->setEditText(QStringLiteral("18"));
            Click(dialog, "BitBtn2");
        });
        Command(form, "EditProperties1");
        EXPECT_EQ(label, before);
        EXPECT_EQ(form.SelectedLabel(), &label);
    });
}

TEST_F(LabelPropertiesTest, SetAsDefaultChangesLaterLabelsOnly)
{
    InDesigner([&](TForm10& form) {
        UseTextbox(form);
        MakeLabel(form, Band::Body, {10, 10}, [this](TForm11& dialog) {
            Combo(dialog, "ComboBox2")->setEditText(QStringLiteral("3"));
            Combo(dialog, "ComboBox4")->setCurrentIndex(2);
            dialogs.ExpectColour(0x00FF00);
            Click(dialog, "Button2");
            // Stores the dialog's present settings as the default; the Cancel after it drops them
            // for this label only. As the dialog is then closed, MakeLabel leaves OK alone.
            Click(dialog, "BitBtn4");
            Click(dialog, "BitBtn2");
        });
        EXPECT_EQ(Labels(Band::Body).back().BorderWidth, 1);
        UseTextbox(form);
        MakeLabel(form, Band::Body, {10, 100});
        const RepRec& later = Labels(Band::Body).back();
        EXPECT_EQ(later.BorderWidth, 3);
        EXPECT_TRUE(later.Italic);
        EXPECT_EQ(later.FillColor, 0x00FF00u);
    });
}

TEST_F(LabelPropertiesTest, TheCustomColourList)
{
    InDesigner([&](TForm10& form) {
        UseTextbox(form);
        MakeLabel(form, Band::Body, {10, 10}, [this](TForm11& dialog) {
            // Border black, fill white: no entries. A colour twice: one entry.
            dialogs.ExpectColour(std::nullopt);
            Click(dialog, "Button1");
            dialogs.ExpectColour(std::nullopt);
            Click(dialog, "Button2");
            EXPECT_TRUE(dialog.CustomColorList().empty());
            // A colour enters the list when a click starts from it, not when it is picked: FFFF00
            // is picked here and listed at the next click.
            dialogs.ExpectColour(0xFFFF00);
            Click(dialog, "Button1");
            dialogs.ExpectColour(std::nullopt);
            Click(dialog, "Button1");
            dialogs.ExpectColour(0xFF);
            Click(dialog, "Button1");
            EXPECT_EQ(dialog.CustomColorList(), std::vector<std::string>{"ColorA=FFFF00"});
            EXPECT_EQ(dialogs.LastInitialColour(), 0xFFFF00u);
            dialogs.ExpectColour(std::nullopt);   // FF lies inside FFFF00: no entry
            Click(dialog, "Button1");
            EXPECT_EQ(dialog.CustomColorList().size(), 1u);
            EXPECT_EQ(dialogs.LastCustomColours(), dialog.CustomColorList());
            Click(dialog, "BitBtn1");
        });
        EXPECT_EQ(Labels(Band::Body).back().BorderColor, 0xFFu);

        modals.Expect<TForm11>("Form11", [this](TForm11& dialog) {
            // The first click starts from the label's red, already held inside "FFFF00".
            for (std::uint32_t colour = 0x100001; colour <= 0x100011; ++colour) {
                // 17 clicks: the first starts from FF and adds nothing, the other 16 start from
                // the colour picked just before, 100011 to 100020. With FFFF00, kept from the
                // earlier dialog, that makes 17 entries.
                dialogs.ExpectColour(colour + 0x10);
                Click(dialog, "Button1");
            }
            ASSERT_EQ(dialog.CustomColorList().size(), 17u);
            // The letters run over 16 entries, so the 17th starts again at A.
            EXPECT_EQ(dialog.CustomColorList()[16].substr(0, 7), "ColorA=");
            Click(dialog, "BitBtn2");
        });
        Command(form, "EditProperties1");
    });
}

TEST_F(LabelPropertiesTest, CommasCannotBeTypedOrChosen)
{
    InDesigner([&](TForm10& form) {
        UseTextbox(form);
        MakeLabel(form, Band::Body, {10, 10}, [](TForm11& dialog) {
            QLineEdit* text = Line(dialog, "Edit1");
            text->clear();
            QTest::keyClicks(text, QStringLiteral("Army, list"));
            EXPECT_EQ(text->text(), QStringLiteral("Army list"));
            QComboBox* faces = Combo(dialog, "ComboBox1");
            // The font list has to be free of commas too, as choosing a face needs no typing.
            for (int i = 0; i < faces->count(); ++i)
                EXPECT_FALSE(faces->itemText(i).contains(QLatin1Char(','))) << faces->itemText(i).toStdString();
        });
        EXPECT_EQ(Labels(Band::Body).back().Text, "Army list");
        // A face the system does not have stays the label's face.
        EXPECT_EQ(Labels(Band::Body).back().FontName, "MS Sans Serif");
    });
}

} // namespace
} // namespace evenmarch
