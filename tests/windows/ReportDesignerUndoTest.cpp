/*
 * Drives the report designer and the main window with simulated clicks, keys and menu actions,
 * then checks the undo history, the unsaved mark and the prompts that guard an unsaved design. The
 * design lives in the document rather than in the designer window, so a test can close the
 * designer and still quit the program with the design unsaved. Expected dialogs are scripted
 * before the click or action that raises them, in the order they come up. History checks compare
 * copies of the whole template, so a command that restores only part of a change fails.
 */
#include "ReportDesignerFixture.h"
#include "model/FileAccess.h"
#include "model/Messages.h"
#include "report/TemplateFile.h"

#include <QAction>
#include <QDir>
#include <QFile>

#include <functional>
#include <string>
#include <vector>

namespace evenmarch {
namespace {

// The load test counts 31 body labels in this file, so a change to the sample has to be matched
// there.
const std::string kSampleTemplate = std::string(EVENMARCH_SAMPLE_DATA_DIR) + "/templates/roster.evr";

class ReportDesignerUndoTest : public ReportDesignerTest {
protected:
    static QAction* Undo(ReportDesigner& designer) { return Find<QAction>(designer, "undoAction"); }
    static QAction* Redo(ReportDesigner& designer) { return Find<QAction>(designer, "redoAction"); }
    // The name is joined to the test's folder and nothing is created, so it may also run through
    // folders that do not exist, as the failing save needs.
    std::string Path(const char* name) const
    {
        return QDir(folder.path()).filePath(QString::fromLatin1(name)).toStdString();
    }

    // Selects a label with a click in its middle, as a person would.
    void Select(ReportDesigner& designer, Band band, std::size_t index)
    {
        // The middle is kept as one point, in whole numbers, so the three events below hit the
        // same spot: edges 100 and 131 give 115.
        const TemplateLabel& label = Labels(band).at(index);
        const QPoint middle((label.left + label.right) / 2, (label.top + label.bottom) / 2);
        MoveTo(designer, band, middle);
        Press(designer, band, middle);
        Release(designer, band, middle);
    }

    void Key(ReportDesigner& designer, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(Area(designer, Band::Body), key, modifiers);
    }

    // Two body labels made in the generator, which is then closed with the design unsaved.
    void DesignTwoLabels()
    {
        InDesigner([&](ReportDesigner& designer) {
            UseTextbox(designer);
            MakeLabel(designer, Band::Body, {100, 100});
            UseTextbox(designer);
            MakeLabel(designer, Band::Body, {300, 60});
        });
    }

    void Quit() { Find<QAction>(windows.mainWindow, "quitAction")->trigger(); }
};

// Each step has to leave one entry on the undo stack, whatever number of mouse or key events it is
// made of. The loop performs it, undoes it, redoes it and compares the template each time. As the
// last act is a redo, the steps build on one another and their order counts: the deletion stands
// last because the check after the loop undoes it.
TEST_F(ReportDesignerUndoTest, EveryLabelChangeIsUndoneAndRedoneThroughTheEditMenu)
{
    const auto withText = [](const char* text) {
        return [text](LabelPropertiesDialog& dialog) {
            Find<QLineEdit>(dialog, "labelTextEdit")->setText(QString::fromLatin1(text));
        };
    };
    struct DesignStep {
        const char* name; // what Edit > Undo names
        std::function<void(ReportDesigner&)> perform;
    };
    const std::vector<DesignStep> steps{
        {"Add Label",
            [&](ReportDesigner& designer) {
                UseTextbox(designer);
                MakeLabel(designer, Band::Body, {500, 150}, withText("Added"));
            }},
        {"Move Label",
            [&](ReportDesigner& designer) {
                const TemplateLabel& label = Labels(Band::Body)[0];
                const QPoint middle((label.left + label.right) / 2, (label.top + label.bottom) / 2);
                Press(designer, Band::Body, middle);
                // Four moves of (8, 5) end at (32, 20), where the release follows. The whole drag
                // counts as one change, and the points are taken from the first middle since the
                // label moves under the pointer.
                for (int step = 1; step <= 4; ++step)
                    MoveTo(designer, Band::Body, middle + QPoint(8 * step, 5 * step));
                Release(designer, Band::Body, middle + QPoint(32, 20));
            }},
        {"Move Label",
            [&](ReportDesigner& designer) {
                // Four key presses have to join into one entry, without joining the entry of the
                // drag just before, which has the same name. The click that selects must add
                // nothing either.
                Select(designer, Band::Body, 0);
                for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down})
                    Key(designer, key);
            }},
        {"Size Label",
            [&](ReportDesigner& designer) {
                const TemplateLabel& label = Labels(Band::Body)[0];
                // The label is still selected from the step before, which is what lets its corner
                // be grabbed as handle 3. The corner is copied to a point because the label's
                // edges change during the drag.
                const QPoint corner(label.right, label.bottom);
                MoveTo(designer, Band::Body, corner);
                ASSERT_EQ(designer.ActiveHandle(), 3);
                Press(designer, Band::Body, corner);
                MoveTo(designer, Band::Body, corner + QPoint(20, 5));
                MoveTo(designer, Band::Body, corner + QPoint(40, 10));
                Release(designer, Band::Body, corner + QPoint(40, 10));
                MoveTo(designer, Band::Body, {670, 5}); // away from the handles
            }},
        {"Size Label",
            [&](ReportDesigner& designer) {
                Select(designer, Band::Body, 0);
                // Two size keys make one entry, kept apart from the corner drag before it.
                Key(designer, Qt::Key_Right, Qt::ShiftModifier);
                Key(designer, Qt::Key_Down, Qt::ShiftModifier);
            }},
        {"Label Properties",
            [&](ReportDesigner& designer) {
                Select(designer, Band::Body, 0);
                modals.Expect<LabelPropertiesDialog>("LabelPropertiesDialog", [&](LabelPropertiesDialog& dialog) {
                    withText("Renamed")(dialog);
                    Click(dialog, "okButton");
                });
                Command(designer, "labelPropertiesAction");
            }},
        {"Horizontally Centered",
            [&](ReportDesigner& designer) {
                Select(designer, Band::Body, 0);
                QAction* horizontally = Find<QAction>(designer, "horizontallyCenteredAction");
                // setChecked() gives a known start without emitting triggered; trigger() then
                // flips the check and does emit it, so the command runs once.
                horizontally->setChecked(true);
                horizontally->trigger(); // unchecks
            }},
        {"Reorder Label",
            [&](ReportDesigner& designer) {
                // Label 0 is already at the back, so moving it there would change nothing; label 1
                // gives the step something to undo.
                Select(designer, Band::Body, 1);
                Command(designer, "toBackAction");
            }},
        {"Page Break On", [&](ReportDesigner& designer) { Find<QToolButton>(designer, "pageBreakButton")->click(); }},
        {"Delete Label",
            [&](ReportDesigner& designer) {
                Select(designer, Band::Body, 1);
                Command(designer, "deleteLabelAction");
            }},
    };
    InDesigner([&](ReportDesigner& designer) {
        UseTextbox(designer);
        MakeLabel(designer, Band::Body, {100, 100});
        UseTextbox(designer);
        MakeLabel(designer, Band::Body, {300, 60});
        for (const DesignStep& step : steps) {
            SCOPED_TRACE(step.name);
            const TemplateModel before = Document().Template();
            const int count = Document().UndoStack().count();
            step.perform(designer);
            // Each round ends with its step redone, so no undone entry is waiting when the next
            // one is counted.
            ASSERT_EQ(Document().UndoStack().count(), count + 1);
            EXPECT_EQ(Undo(designer)->text(), QStringLiteral("Undo ") + QLatin1String(step.name));
            const TemplateModel after = Document().Template();
            // Without this, a step that changed nothing would pass the comparisons below.
            EXPECT_FALSE(after == before);
            Undo(designer)->trigger();
            EXPECT_TRUE(Document().Template() == before);
            EXPECT_EQ(Redo(designer)->text(), QStringLiteral("Redo ") + QLatin1String(step.name));
            Redo(designer)->trigger();
            EXPECT_TRUE(Document().Template() == after);
        }
        // What an undone step leaves in view is selected: the deleted label comes back selected.
        Undo(designer)->trigger();
        ASSERT_NE(designer.SelectedLabel(), nullptr);
        EXPECT_EQ(designer.SelectedLabel(), &Labels(Band::Body)[1]);
    });
}

// The mark follows the distance from the last saved state, not the mere fact of an edit. It clears
// at the undo to the empty start, at the save, and at the undo back to the saved design.
TEST_F(ReportDesignerUndoTest, TheKeysUndoAndRedoAndTheTitleMarksAnUnsavedDesign)
{
    const std::string file = Path("marked.evr");
    InDesigner([&](ReportDesigner& designer) {
        EXPECT_EQ(Undo(designer)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
        EXPECT_EQ(Redo(designer)->shortcuts(),
            (QList<QKeySequence>{
                QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))}));
        EXPECT_FALSE(Undo(designer)->isEnabled());
        EXPECT_FALSE(designer.isWindowModified());
        UseTextbox(designer);
        MakeLabel(designer, Band::Body, {100, 100});
        EXPECT_TRUE(designer.isWindowModified());
        EXPECT_EQ(designer.windowTitle(), Title("No File"));

        designer.activateWindow(); // shortcuts go to the active window
        ASSERT_TRUE(QTest::qWaitForWindowActive(&designer));
        Key(designer, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(Labels(Band::Body).empty());
        EXPECT_FALSE(designer.isWindowModified());
        Key(designer, Qt::Key_Y, Qt::ControlModifier);
        ASSERT_EQ(Labels(Band::Body).size(), 1u);
        EXPECT_TRUE(designer.isWindowModified());

        dialogs.ExpectSaveFile(file);
        Find<QToolButton>(designer, "saveTemplateButton")->click();
        EXPECT_FALSE(designer.isWindowModified());
        EXPECT_EQ(designer.windowTitle(), Title(file));
        Select(designer, Band::Body, 0);
        Key(designer, Qt::Key_Left);
        EXPECT_TRUE(designer.isWindowModified());
        Key(designer, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); // nothing to redo
        EXPECT_TRUE(designer.isWindowModified());
        Undo(designer)->trigger(); // back to what was saved
        EXPECT_FALSE(designer.isWindowModified());
        EXPECT_FALSE(Document().Modified());
    });
}

// The design must survive each of these ways of not finishing the quit: Cancel, a cancelled file
// dialog and a save that fails. The main window's visibility tells whether the program went on.
TEST_F(ReportDesignerUndoTest, QuittingWithAnUnsavedDesignAsksAndCancelKeepsEverything)
{
    DesignTwoLabels();
    ASSERT_EQ(Labels(Band::Body).size(), 2u); // closing the generator keeps the design
    const TemplateModel designed = Document().Template();

    dialogs.ExpectAskToSave(messages::kUnsavedTemplate, SaveChoice::Cancel);
    Quit();
    EXPECT_TRUE(windows.mainWindow.isVisible());
    EXPECT_TRUE(Document().Template() == designed);
    EXPECT_TRUE(Document().Modified());

    // Save without a file asks for one; cancelling that, or a save that fails, keeps it running.
    dialogs.ExpectAskToSave(messages::kUnsavedTemplate, SaveChoice::Save);
    // No file name stands for the file dialog being cancelled.
    dialogs.ExpectSaveFile(std::nullopt);
    Quit();
    EXPECT_TRUE(windows.mainWindow.isVisible());
    const std::string unwritable = Path("no/such/folder/design.evr");
    // The same write is tried directly first, to get the failure whose message the program is then
    // expected to show for this path.
    const auto failure = WriteTemplate(unwritable, designed);
    ASSERT_TRUE(failure.has_value());
    dialogs.ExpectAskToSave(messages::kUnsavedTemplate, SaveChoice::Save);
    dialogs.ExpectSaveFile(unwritable);
    dialogs.ExpectError(SaveFailureMessage(*failure, unwritable));
    Quit();
    EXPECT_TRUE(windows.mainWindow.isVisible());
    EXPECT_TRUE(Document().Modified());

    // Save writes the design, and the program ends.
    const std::string file = Path("design.evr");
    dialogs.ExpectAskToSave(messages::kUnsavedTemplate, SaveChoice::Save);
    dialogs.ExpectSaveFile(file);
    Quit();
    EXPECT_FALSE(windows.mainWindow.isVisible());
    TemplateModel saved;
    ASSERT_TRUE(ReadTemplate(file, saved));
    EXPECT_EQ(saved.bodyLabels, designed.bodyLabels);

    // Saved, the design is asked about no more.
    windows.mainWindow.show();
    // The quit before hid the window, so it is shown again to give this one something to hide. No
    // prompt is scripted, since the design now matches its file.
    Quit();
    EXPECT_FALSE(windows.mainWindow.isVisible());
}

TEST_F(ReportDesignerUndoTest, QuittingAndDiscardingTheDesignEndsTheProgram)
{
    DesignTwoLabels();
    dialogs.ExpectAskToSave(messages::kUnsavedTemplate, SaveChoice::Discard);
    Quit();
    EXPECT_FALSE(windows.mainWindow.isVisible());
}

TEST_F(ReportDesignerUndoTest, LoadAndNewTemplateAskBeforeAnUnsavedDesignIsDropped)
{
    const std::string first = Path("first.evr");
    InDesigner([&](ReportDesigner& designer) {
        UseTextbox(designer);
        MakeLabel(designer, Band::Body, {100, 100});
        // Both buttons run against the same design, which works only because Cancel leaves it, its
        // title and its mark as they were.
        for (const char* button : {"loadTemplateButton", "newTemplateButton"}) {
            dialogs.ExpectAskToSave(messages::kUnsavedTemplate, SaveChoice::Cancel);
            Find<QToolButton>(designer, button)->click();
            EXPECT_EQ(Labels(Band::Body).size(), 1u) << button;
            EXPECT_TRUE(designer.isWindowModified()) << button;
            EXPECT_EQ(designer.windowTitle(), Title("No File")) << button;
        }

        // Save first, then the sample is read in place of the design, with a history of its own.
        dialogs.ExpectAskToSave(messages::kUnsavedTemplate, SaveChoice::Save);
        // The dialogs come in this order: the question, the name to save under, the file to open.
        dialogs.ExpectSaveFile(first);
        dialogs.ExpectOpenFile(kSampleTemplate);
        Find<QToolButton>(designer, "loadTemplateButton")->click();
        TemplateModel saved;
        // One label on disk shows that the design was written before the 31 of the sample took its
        // place.
        ASSERT_TRUE(ReadTemplate(first, saved));
        EXPECT_EQ(saved.bodyLabels.size(), 1u);
        EXPECT_EQ(Labels(Band::Body).size(), 31u);
        EXPECT_EQ(designer.windowTitle(), Title(kSampleTemplate));
        EXPECT_FALSE(designer.isWindowModified());
        // Loading starts an empty history, so undo cannot lead back into the design that was
        // replaced.
        EXPECT_FALSE(Undo(designer)->isEnabled());

        // Discard drops a change to it for a new template.
        Select(designer, Band::Body, 0);
        Command(designer, "deleteLabelAction");
        dialogs.ExpectAskToSave(messages::kUnsavedTemplate, SaveChoice::Discard);
        Find<QToolButton>(designer, "newTemplateButton")->click();
        EXPECT_FALSE(Document().HasLabels());
        EXPECT_EQ(designer.windowTitle(), Title("No File"));
        EXPECT_FALSE(designer.isWindowModified());
        EXPECT_FALSE(Undo(designer)->isEnabled());
    });
}

} // namespace
} // namespace evenmarch
