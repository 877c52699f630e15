/*
 * Checks undo and redo by making changes through the window, then stepping back and forth with the
 * menu actions and comparing unit names, action texts, selection and the mark for unsaved changes.
 * That mark depends on the position in the history relative to the opened or saved list, not on
 * whether a step was made. Most tests start from the same three units, opened as if from a file,
 * so the history begins empty. The last test runs on the editors' fixture instead, because its
 * steps come from the unit editor.
 */
#include "EditorsFixture.h"
#include "MainWindowFixture.h"
#include "model/ListFiles.h"
#include "model/Messages.h"
#include "windows/main/PointsLimitDialog.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

#include <fstream>
#include <functional>

namespace evenmarch {
namespace {

// Starts its tests with a loaded race and three units that count as saved.
class MainWindowUndoTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        // The base shows the window, which renaming in place needs.
        MainWindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        window.LoadDatafile(kIronLegion);
        // The points are 1 * 50, 4 * 18 = 72 and 1 * 45, 167 in all. Army order differs from list
        // order: Second is at army position 2 but row 1 of the HQ list.
        SetUnits({RealUnit("Guard", "HQ", 1, 50), RealUnit("Blades", "EL", 4, 18), RealUnit("Second", "HQ", 1, 45)});
    }

    std::string Path(const char* name) const { return QDir(folder.path()).filePath(QLatin1String(name)).toStdString(); }
    void Undo() { Action("undoAction")->trigger(); }
    void Redo() { Action("redoAction")->trigger(); }
    // The current troop type's list and the row selected in it.
    std::pair<int, int> Selection() const
    {
        const int listIndex = TroopTypeIndex(window.CurrentTroopType());
        // A negative index means that no troop type is current, and then no list is asked for its
        // selection.
        return {listIndex, listIndex < 0 ? -1 : List(listIndex)->SelectedRow()};
    }
    void DeleteSelected(int listIndex, int row)
    {
        // The click selects the row and makes its troop type current, which the handler called
        // below relies on.
        ClickItem(listIndex, row);
        dialogs.ExpectConfirm(messages::kDeleteUnit, true);
        window.onDeleteUnitClicked();
    }

    // The folder and the files saved in it are removed when the fixture is destroyed.
    QTemporaryDir folder;
    testing::ScriptedModals modals;
};

// The names of the starting units in army order; an undo back to the start is compared with them.
const std::vector<std::string> kStart{"Guard", "Blades", "Second"};

// One row of the table below: a way to change the list and the state expected after it. The undo
// text leaves out the leading "Undo " or "Redo ", since both actions show the same description. A
// row of -1 in a checked list means that nothing is selected there.
struct StepCase {
    const char* kind;
    std::function<void()> step;
    QString undoText;
    std::vector<std::string> after;
    bool modifiedAfter;
    // The list and row shown after undo and after redo; list -1: not checked.
    std::pair<int, int> shownAfterUndo;
    std::pair<int, int> shownAfterRedo;
};

// Takes each kind of step through do, undo and redo, checking names, unsaved mark and menu text at
// each stop.
TEST_F(MainWindowUndoTest, EveryKindOfStepIsUndoneAndRedoneAndShowsItsUnit)
{
    // The selection follows the unit concerned. Undoing the deletion brings Second back at row 1
    // and selects it; redoing removes it and leaves the HQ list current without a selection. For
    // the import it is the reverse: undo leaves no selected row, and redo selects Raiders at row
    // 1, behind Blades.
    const std::vector<StepCase> cases{
        {"delete", [this] { DeleteSelected(0, 1); }, QStringLiteral("Delete 'Second'"), {"Guard", "Blades"}, true,
            {0, 1}, {0, -1}},
        {"rename",
            [this] {
                ClickItem(0, 0);
                Rename(0, QStringLiteral("Alpha"));
            },
            QStringLiteral("Rename 'Guard'"), {"Alpha", "Blades", "Second"}, true, {0, 0}, {0, 0}},
        {"import",
            [this] {
                const std::string path = Path("raiders.evu");
                // The stream is a temporary, so the file is written and closed at the end of this
                // statement, before the import reads it.
                std::ofstream(path, std::ios::binary) << TroopFileText("Iron Legion", RealUnit("Raiders", "EL", 2, 18));
                dialogs.ExpectOpenFile(path);
                window.ImportUnit();
            },
            QStringLiteral("Import 'Raiders'"), {"Guard", "Blades", "Second", "Raiders"}, true, {1, -1}, {1, 1}},
        {"close", [this] { window.onCloseClicked(); }, QStringLiteral("Close"), {}, false, {-1, -1}, {-1, -1}},
    };
    for (const StepCase& step : cases) {
        SCOPED_TRACE(step.kind);
        // A history of its own for each case: another race loaded, then this one again.
        document.Discard();
        // The list was discarded first, so these loads find no units to ask about and need no
        // queued answers.
        window.LoadDatafile(kSampleRace);
        window.LoadDatafile(kIronLegion);
        SetUnits({RealUnit("Guard", "HQ", 1, 50), RealUnit("Blades", "EL", 4, 18), RealUnit("Second", "HQ", 1, 45)});
        EXPECT_FALSE(Action("undoAction")->isEnabled());

        step.step();
        // Close is the case that leaves no units, and an empty list has no unsaved changes.
        EXPECT_EQ(UnitNames(), step.after);
        EXPECT_EQ(document.HasUnsavedChanges(), step.modifiedAfter);
        EXPECT_EQ(Action("undoAction")->text(), QStringLiteral("Undo ") + step.undoText);

        Undo();
        EXPECT_EQ(UnitNames(), kStart);
        EXPECT_FALSE(document.HasUnsavedChanges()); // back where the list was opened
        EXPECT_EQ(Action("redoAction")->text(), QStringLiteral("Redo ") + step.undoText);
        if (step.shownAfterUndo.first >= 0) {
            EXPECT_EQ(Selection(), step.shownAfterUndo);
        }

        Redo();
        EXPECT_EQ(UnitNames(), step.after);
        EXPECT_EQ(document.HasUnsavedChanges(), step.modifiedAfter);
        if (step.shownAfterRedo.first >= 0) {
            EXPECT_EQ(Selection(), step.shownAfterRedo);
        }
        EXPECT_EQ(Action("undoAction")->text(), QStringLiteral("Undo ") + step.undoText);
    }
}

// The first of the two redo shortcuts is the primary one, the one a menu shows, so their order
// matters.
TEST_F(MainWindowUndoTest, TheCommandsSitInTheEditMenuWithTheirShortcuts)
{
    EXPECT_EQ(Action("undoAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_EQ(Action("redoAction")->shortcuts(),
        (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))}));
    // With no step to undo, the text is the bare word.
    EXPECT_EQ(Action("undoAction")->text(), QStringLiteral("Undo"));
    EXPECT_FALSE(Action("undoAction")->isEnabled());
    EXPECT_FALSE(Action("redoAction")->isEnabled());

    ClickItem(0, 0);
    Rename(0, QStringLiteral("Alpha"));
    // The key is sent to the window instead of triggering the action, so the shortcut itself is
    // tested.
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(UnitNames(), kStart);
    QTest::keyClick(&window, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(UnitNames(), (std::vector<std::string>{"Alpha", "Blades", "Second"}));
}

// In an action's text a single ampersand marks the next letter as its access key, so the one in
// the name has to be escaped there.
TEST_F(MainWindowUndoTest, AnAmpersandInAUnitsNameIsShownInTheEditMenuAndTakesNoAccessLetter)
{
    SetUnits({RealUnit("Salt&Copper", "HQ", 1, 50)});
    ClickItem(0, 0);
    Action("duplicateAction")->trigger();
    // Unless set, the icon text is the action's text with the access markers removed, so it gives
    // what the user reads.
    EXPECT_EQ(Action("undoAction")->iconText(), QStringLiteral("Undo Duplicate 'Salt&Copper'"));
    EXPECT_TRUE(QKeySequence::mnemonic(Action("undoAction")->text()).isEmpty()) << "C would be Copy's";
    Undo();
    EXPECT_EQ(Action("redoAction")->iconText(), QStringLiteral("Redo Duplicate 'Salt&Copper'"));
    EXPECT_TRUE(QKeySequence::mnemonic(Action("redoAction")->text()).isEmpty());
}

// The list is saved after one step, so the saved state has a step on either side: the deletion
// before it and the rename after it. The mark has to clear on reaching that point from both
// directions.
TEST_F(MainWindowUndoTest, UndoingBackToTheSavedListClearsTheModifiedMarkAndAStepPastItSetsItAgain)
{
    DeleteSelected(0, 1);
    // Saving under a new name opens the file dialog, so its answer is queued first.
    dialogs.ExpectSaveFile(Path("saved.evl"));
    window.SaveList(true);
    EXPECT_FALSE(document.HasUnsavedChanges());

    ClickItem(0, 0);
    Rename(0, QStringLiteral("Alpha"));
    EXPECT_TRUE(document.HasUnsavedChanges());
    Undo();
    EXPECT_FALSE(document.HasUnsavedChanges());
    EXPECT_FALSE(Action("saveListAction")->isEnabled());
    Undo(); // past the saved list: the deleted unit back
    EXPECT_EQ(UnitNames(), kStart);
    EXPECT_TRUE(document.HasUnsavedChanges());
    Redo();
    EXPECT_FALSE(document.HasUnsavedChanges());

    // Closed and taken back, the list is the saved one again, with its file.
    window.onCloseClicked();
    // Closing drops the file name; the undo below has to bring it back along with the units.
    EXPECT_TRUE(document.FileName().empty());
    Undo();
    EXPECT_EQ(UnitNames(), (std::vector<std::string>{"Guard", "Blades"}));
    EXPECT_EQ(document.FileName(), Path("saved.evl"));
    EXPECT_FALSE(document.HasUnsavedChanges());
}

TEST_F(MainWindowUndoTest, ThePointsLimitIsAStepAndTheSavedMarkFollowsIt)
{
    // Saving first puts the saved mark at a list without a limit, the state that the undo returns
    // to.
    dialogs.ExpectSaveFile(Path("saved.evl"));
    window.SaveList(true);
    ASSERT_FALSE(Action("saveListAction")->isEnabled());

    modals.Expect<PointsLimitDialog>("PointsLimitDialog", [](PointsLimitDialog& dialog) {
        dialog.findChild<QComboBox*>(QStringLiteral("limitBox"))->setEditText(QStringLiteral("1500"));
        dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    Action("pointsLimitAction")->trigger();
    EXPECT_EQ(list.Limit(), 1500);
    // With a limit set, the label shows the total, 50 + 72 + 45 = 167, before the limit.
    EXPECT_EQ(Text("armyTotalLabel"), QStringLiteral("167 / 1500"));
    EXPECT_TRUE(Action("saveListAction")->isEnabled());
    EXPECT_EQ(Action("undoAction")->text(), QStringLiteral("Undo Points Limit"));

    Undo();
    EXPECT_EQ(list.Limit(), std::nullopt);
    EXPECT_EQ(Text("armyTotalLabel"), QStringLiteral("167"));
    EXPECT_FALSE(document.HasUnsavedChanges());
    EXPECT_FALSE(Action("saveListAction")->isEnabled());
    EXPECT_EQ(Action("redoAction")->text(), QStringLiteral("Redo Points Limit"));

    Redo();
    EXPECT_EQ(list.Limit(), 1500);
    EXPECT_TRUE(Action("saveListAction")->isEnabled());

    // The same limit again is no step.
    modals.Expect<PointsLimitDialog>("PointsLimitDialog",
        [](PointsLimitDialog& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->click(); });
    Action("pointsLimitAction")->trigger();
    // The second OK added nothing, so a single undo takes the limit away and leaves no step behind
    // it.
    Undo();
    EXPECT_EQ(list.Limit(), std::nullopt);
    EXPECT_FALSE(Action("undoAction")->isEnabled());
}

TEST_F(MainWindowUndoTest, ANewChangeDropsTheStepsToRedo)
{
    ClickItem(0, 0);
    Rename(0, QStringLiteral("Alpha"));
    Undo();
    EXPECT_TRUE(Action("redoAction")->isEnabled());
    // Row 0 of list 1 is Blades. Deleting it after an undo starts a new branch, and the undone
    // rename can no longer be reached.
    DeleteSelected(1, 0);
    EXPECT_FALSE(Action("redoAction")->isEnabled());
    EXPECT_EQ(Action("redoAction")->text(), QStringLiteral("Redo"));
    // With nothing left to redo, this must leave the list as it is.
    Redo();
    EXPECT_EQ(UnitNames(), (std::vector<std::string>{"Guard", "Second"}));
    EXPECT_EQ(Action("undoAction")->text(), QStringLiteral("Undo Delete 'Blades'"));
}

// A reload of the same race is not a step and clears none: the rename can still be undone and
// redone, and the undo ends at the list as opened.
TEST_F(MainWindowUndoTest, ReloadingTheRacesDatafileKeepsTheHistory)
{
    ClickItem(0, 0);
    Rename(0, QStringLiteral("Alpha"));
    window.LoadDatafile(kIronLegion);
    EXPECT_EQ(UnitNames(), (std::vector<std::string>{"Alpha", "Blades", "Second"}));
    EXPECT_TRUE(document.HasUnsavedChanges());
    EXPECT_EQ(Action("undoAction")->text(), QStringLiteral("Undo Rename 'Guard'"));
    Undo();
    EXPECT_EQ(UnitNames(), kStart);
    EXPECT_FALSE(document.HasUnsavedChanges()); // still the list as opened
    Redo();
    EXPECT_EQ(UnitNames(), (std::vector<std::string>{"Alpha", "Blades", "Second"}));
}

// Three ways to a new history: another race over a list with units, another race over an empty
// list, and opening a list file.
TEST_F(MainWindowUndoTest, AnotherRaceOrOpeningAListStartsANewHistory)
{
    ClickItem(0, 0);
    Rename(0, QStringLiteral("Alpha"));
    Undo(); // a step to redo as well
    ASSERT_TRUE(Action("redoAction")->isEnabled());
    // The undo left no unsaved changes, but the list still has units, so the change of race asks.
    dialogs.ExpectConfirm(messages::kRaceChange, true);
    window.LoadDatafile(kSampleRace);
    EXPECT_TRUE(UnitNames().empty());
    EXPECT_FALSE(Action("undoAction")->isEnabled());
    EXPECT_FALSE(Action("redoAction")->isEnabled());

    // Loaded into an empty list, another race starts afresh as well.
    window.LoadDatafile(kIronLegion);
    SetUnits({RealUnit("Guard", "HQ", 1, 50)});
    ClickItem(0, 0);
    Rename(0, QStringLiteral("Alpha"));
    document.Discard();
    window.LoadDatafile(kSampleRace);
    // The rename was a step until the discard and the change of race, and it must not be offered
    // for the new race.
    EXPECT_FALSE(Action("undoAction")->isEnabled());

    window.LoadDatafile(kIronLegion);
    SetUnits({RealUnit("Guard", "HQ", 1, 50)});
    ClickItem(0, 0);
    Rename(0, QStringLiteral("Alpha"));
    const std::string path = Path("opened.evl");
    std::ofstream(path, std::ios::binary)
        << ArmyListText("Iron Legion", {RealUnit("Opened", "HQ", 1, 50)}, std::nullopt);
    // The question about unsaved changes comes before the file dialog, so the answers are queued
    // in that order.
    dialogs.ExpectConfirm(messages::kListNotSaved, true);
    dialogs.ExpectOpenFile(path);
    window.OpenList();
    EXPECT_EQ(UnitNames(), (std::vector<std::string>{"Opened"}));
    EXPECT_FALSE(Action("undoAction")->isEnabled());
    EXPECT_FALSE(Action("redoAction")->isEnabled());
}

// The danger is to the steps that can be redone: an empty rename recorded as a step would drop
// them.
TEST_F(MainWindowUndoTest, ConfirmingAnUnchangedNameIsNoStep)
{
    ClickItem(0, 0);
    // This rename and the undo after it leave a step to redo, and Guard is selected again. The
    // next rename works on the selected row without a click, so it depends on that selection.
    Rename(0, QStringLiteral("Alpha"));
    Undo();
    ASSERT_FALSE(document.HasUnsavedChanges());
    ASSERT_TRUE(Action("redoAction")->isEnabled());
    ASSERT_EQ(Selection(), (std::pair<int, int>{0, 0})); // undoing shows the unit

    Rename(0, QStringLiteral("Guard")); // F2, the name as it stands, Enter
    EXPECT_FALSE(document.HasUnsavedChanges());
    EXPECT_FALSE(Action("undoAction")->isEnabled());
    EXPECT_EQ(Action("redoAction")->text(), QStringLiteral("Redo Rename 'Guard'"));
    EXPECT_EQ(UnitNames(), kStart);
}

using MainWindowUndoEditorsTest = EditorsTest;

// Follows one unit through the editor: an add, an edit with two changes, a cancel and an OK
// without changes. Only the first two may become steps.
TEST_F(MainWindowUndoEditorsTest, EachOkOfTheUnitEditorIsOneStepAndCancelNone)
{
    // The actions are looked up once and kept, because their texts change with the history while
    // the objects stay.
    QAction* undo = Find<QAction>(windows.mainWindow, "undoAction");
    QAction* redo = Find<QAction>(windows.mainWindow, "redoAction");
    BuildUnit("newTroopAction", QStringLiteral("Line"), {{QStringLiteral("Trooper"), 5}});
    ASSERT_EQ(UnitNames(), (std::vector<std::string>{"Line"}));
    EXPECT_EQ(undo->text(), QStringLiteral("Undo Add 'Line'"));

    // A new name and a second squad in one OK.
    SelectUnit(2, 0);
    // Capturing by reference works here since the callback runs inside the EditUnit call below,
    // while the test is still in its scope.
    modals.Expect<UnitEditor>("UnitEditor", [&](UnitEditor& form) {
        Find<QLineEdit>(form, "unitNameEdit")->setText(QStringLiteral("Wall"));
        // The new squad is scripted before the click on the button, because the click opens the
        // next editor at once.
        ScriptNewSquad(QStringLiteral("Trooper"), 3);
        Click(form, "addSquadButton");
        Click(form, "okButton");
    });
    windows.mainWindow.EditUnit();
    ASSERT_EQ(Units().size(), 1u);
    EXPECT_EQ(Units()[0].squads.size(), 2u);
    // The step is named after the unit as it was before the edit, so it says Line although the
    // unit is now called Wall.
    EXPECT_EQ(undo->text(), QStringLiteral("Undo Edit 'Line'"));

    SelectUnit(2, 0);
    modals.Expect<UnitEditor>("UnitEditor", [&](UnitEditor& form) { Click(form, "cancelButton"); });
    windows.mainWindow.EditUnit();
    EXPECT_EQ(undo->text(), QStringLiteral("Undo Edit 'Line'"));

    // An OK that changed nothing is no step either, and keeps what there is to redo.
    undo->trigger();
    SelectUnit(2, 0);
    modals.Expect<UnitEditor>("UnitEditor", [&](UnitEditor& form) { Click(form, "okButton"); });
    windows.mainWindow.EditUnit();
    // The edit was undone, so the add is the step on top, and the empty OK must leave the redo
    // text in place.
    EXPECT_EQ(undo->text(), QStringLiteral("Undo Add 'Line'"));
    EXPECT_EQ(redo->text(), QStringLiteral("Redo Edit 'Line'"));
    // Redone and undone once more, to check that the step still works in both directions after the
    // empty OK.
    redo->trigger();

    undo->trigger();
    EXPECT_EQ(UnitNames(), (std::vector<std::string>{"Line"}));
    // One undo takes back both the name and the second squad, since they came from one OK.
    EXPECT_EQ(Units()[0].squads.size(), 1u);
    EXPECT_EQ(windows.mainWindow.TroopList(2)->SelectedRow(), 0);
    // This undoes the add, which leads to the empty list that the test started with and so to no
    // unsaved changes.
    undo->trigger();
    EXPECT_TRUE(Units().empty());
    EXPECT_FALSE(windows.armyDocument.HasUnsavedChanges());
    // Two redos replay the add and then the edit, which gives Wall with its two squads.
    redo->trigger();
    redo->trigger();
    EXPECT_EQ(UnitNames(), (std::vector<std::string>{"Wall"}));
    EXPECT_EQ(Units()[0].squads.size(), 2u);
    EXPECT_TRUE(windows.armyDocument.HasUnsavedChanges());
}

} // namespace
} // namespace evenmarch
