/*
 * Drives a live main window through its menu actions, mouse and keyboard, then compares labels,
 * list rows, action states and the document with what is expected. The window and the document
 * share one race and one army list, so a change made directly on the document has to show in the
 * window without further calls. Questions, error boxes and file dialogs are answered from a
 * script, and an expectation has to be queued before the call that opens its dialog, in the order
 * in which the dialogs appear. Tests that open the unit editor use a derived fixture that owns
 * one, and the last test starts the program's windows without a fixture.
 */
#include "MainWindowFixture.h"
#include "RecordingDesktop.h"
#include "ScriptedModals.h"
#include "model/Messages.h"
#include "model/SquadDraft.h"
#include "platform/DataFiles.h"
#include "platform/TroopIcons.h"
#include "windows/ProgramWindows.h"
#include "windows/editors/UnitEditor.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>

#include <cerrno>
#include <cstring>
#include <utility>

namespace evenmarch {
namespace {

// The main window with a unit editor of its own, whose openings a test scripts.
class MainWindowWithEditor : public MainWindowTest {
protected:
    // The base class has built the window by now, and the editor member is initialised before this
    // body runs, so its address is good here. As a member of the derived class the editor is
    // destroyed before the window that it was given.
    MainWindowWithEditor() { window.SetUnitEditor(&editor); }

    // Expects the unit editor to open, hands what it works on to check, then cancels it.
    void ExpectUnitEditor(std::function<void(const UnitDraft&)> check)
    {
        // The check is captured by value because the script runs it later, when this method has
        // returned and its parameter is gone.
        modals.Expect<UnitEditor>("UnitEditor", [check](UnitEditor& form) {
            // The expectation does not end the callback on a null draft: the test is marked
            // failed, the check is skipped, and the form is still cancelled below, so the modal
            // editor cannot stay open and hang the run.
            EXPECT_NE(form.Draft(), nullptr);
            if (form.Draft())
                check(*form.Draft());
            form.findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
        });
    }

    // Declared before the editor, so the script exists for as long as the editor does.
    testing::ScriptedModals modals;
    UnitEditor editor{race, document, &window};
};

// This is the state before a datafile is loaded: commands that need a race or a list are off, the
// rest are on.
TEST_F(MainWindowTest, StartsEmptyWithItsTitleAndMenuStates)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("The Evenmarch  V2.14"));
    EXPECT_EQ(window.centralWidget()->size(), QSize(649, 611));
    EXPECT_EQ(Text("raceNameLabel"), QString());
    EXPECT_EQ(Text("armyTotalLabel"), QStringLiteral("0"));
    // The leading blanks belong to the label's text, so exactly 16 and 19 of them must be there.
    EXPECT_EQ(Text("headquartersHeader"), QString(16, QLatin1Char(' ')) + QStringLiteral("HEADQUARTERS"));
    EXPECT_EQ(Text("fastAttackHeader"), QString(19, QLatin1Char(' ')) + QStringLiteral("FAST ATTACK"));
    for (const char* enabled : {"loadDatafileAction", "quitAction", "listStyleAction", "reportDesignerAction",
             "helpContentsAction", "aboutAction"})
        EXPECT_TRUE(Action(enabled)->isEnabled()) << enabled;
    for (const char* disabled : {"openListAction", "saveListAction", "saveListAsAction", "closeListAction",
             "newHeadquarterAction", "newHeavySupportAction", "printAction"})
        EXPECT_FALSE(Action(disabled)->isEnabled()) << disabled;
    EXPECT_TRUE(Action("listStyleAction")->isChecked());
    // Visibility is asked relative to the window, so the answer depends on the panel being hidden
    // and not on whether the window is on screen.
    EXPECT_FALSE(window.findChild<QWidget*>(QStringLiteral("loadingPanel"))->isVisibleTo(&window));
    EXPECT_EQ(Action("quitAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
}

// Calls the loader directly, which skips the question about unsaved changes and the file dialog of
// the menu command.
TEST_F(MainWindowTest, LoadingADatafileShowsTheRaceAndEnablesTheCommands)
{
    window.LoadDatafile(kIronLegion);

    EXPECT_EQ(race.name, "Iron Legion");
    EXPECT_TRUE(race.datafileLoaded);
    EXPECT_EQ(Text("raceNameLabel"), QStringLiteral("Iron Legion"));
    // The width follows the length of the name: "Iron Legion" has 11 characters, so 14 * 11 + 30
    // gives 184 pixels.
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("raceNameLabel"))->width(), 14 * 11 + 30);
    // The panel's labels keep the texts of the finished load although the panel is hidden again,
    // so they can be read afterwards.
    EXPECT_EQ(Text("loadingRaceLabel"), QStringLiteral("Race: Iron Legion"));
    EXPECT_EQ(Text("loadingTroopsLabel"), QStringLiteral("Troops: 2"));
    EXPECT_FALSE(window.findChild<QWidget*>(QStringLiteral("loadingPanel"))->isVisibleTo(&window));
    for (const char* enabled : {"openListAction", "newHeadquarterAction", "newEliteAction", "newTroopAction",
             "newFastAttackAction", "newHeavySupportAction"})
        EXPECT_TRUE(Action(enabled)->isEnabled()) << enabled;
    // An override cursor applies to the whole application, so one left behind by the load would
    // outlast it.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Three refusals in a row must leave the first race, its entries and the army list untouched, and
// switch off just the command that opens a list.
TEST_F(MainWindowTest, ARefusedDatafileKeepsTheLoadedRace)
{
    window.LoadDatafile(kIronLegion);
    SetUnits({Unit("Guard", "HQ", 50)});

    // A file the system cannot open is refused with the system's reason, one that opens but names
    // no race as no datafile.
    const std::string missing = std::string(EVENMARCH_FIXTURES) + "/missing.ini";
    // Goes on below a regular file as if it were a folder, which the system reports as ENOTDIR and
    // not as ENOENT.
    const std::string notAFolder = kIronLegion + "/not-a-file";
    const std::pair<std::string, std::string> cases[] = {
        {missing, messages::ReadError(ENOENT, missing, std::strerror(ENOENT))},
        {notAFolder, messages::ReadError(ENOTDIR, notAFolder, std::strerror(ENOTDIR))},
        {std::string(EVENMARCH_SAMPLE_DATA_DIR) + "/lists/ashen_host.evl", messages::kNotADatafile},
    };
    // The error has to be queued first, since the box opens inside the load.
    for (const auto& [refused, message] : cases) {
        dialogs.ExpectError(message);
        window.LoadDatafile(refused);
    }

    EXPECT_FALSE(Action("openListAction")->isEnabled());
    EXPECT_TRUE(Action("newHeadquarterAction")->isEnabled());
    EXPECT_EQ(race.name, "Iron Legion");
    // The lookup shows that the race's entries survived too, not just its name.
    EXPECT_EQ(race.FindEntry("Captain", "HQ"), 1);
    EXPECT_EQ(list.Size(), 1u);
}

// The same load is tried twice, answered No and then Yes. No must leave race, list and unsaved
// mark as they were; Yes replaces the race and empties the list.
TEST_F(MainWindowTest, AnotherRaceAsksBeforeClearingTheList)
{
    window.LoadDatafile(kIronLegion);
    // The file name is given so that its disappearance can be seen after the list is cleared.
    document.Open({Unit("Guard", "HQ", 50)}, std::nullopt, "guard.evl", std::nullopt, false); // with changes

    dialogs.ExpectConfirm(messages::kRaceChange, false);
    window.LoadDatafile(kSampleRace);
    EXPECT_EQ(race.name, "Iron Legion");
    EXPECT_EQ(Text("raceNameLabel"), QStringLiteral("Iron Legion"));
    EXPECT_EQ(UnitNames(), std::vector<std::string>{"Guard"});
    EXPECT_TRUE(document.HasUnsavedChanges());

    dialogs.ExpectConfirm(messages::kRaceChange, true);
    window.LoadDatafile(kSampleRace);
    EXPECT_EQ(race.name, "Ashen Concord");
    EXPECT_TRUE(list.Empty());
    // A cleared list has nothing left to save and no longer belongs to a file.
    EXPECT_FALSE(document.HasUnsavedChanges());
    EXPECT_EQ(document.FileName(), "");
    EXPECT_EQ(List(0)->Count(), 0);
}

// Two questions can guard a change of race: one about unsaved changes, before the file dialog, and
// one about the race, after the file is chosen. A user should meet one of them, not both.
TEST_F(MainWindowTest, AnotherRaceOverAnUnsavedListAsksOnce)
{
    window.LoadDatafile(kIronLegion);
    AddUnits({Unit("Guard", "HQ", 50)});

    // Yes to loading without saving is Yes to clearing the list: no second question.
    dialogs.ExpectConfirm(messages::kUnsavedBeforeDatafile, true);
    // The file choice is queued after the question because the command asks before it opens the
    // file dialog.
    dialogs.ExpectOpenFile(kSampleRace);
    Action("loadDatafileAction")->trigger();
    EXPECT_TRUE(dialogs.Finished());
    EXPECT_EQ(race.name, "Ashen Concord");
    EXPECT_TRUE(list.Empty());

    // A saved list is not asked about before the file dialog, so the change of race asks.
    AddUnits({Unit("Marshal", "HQ", 50)});
    // Marking the list saved keeps its unit but removes the reason for the first question, so the
    // file dialog comes first this time and the race question second.
    MarkSaved();
    dialogs.ExpectOpenFile(kIronLegion);
    dialogs.ExpectConfirm(messages::kRaceChange, false);
    Action("loadDatafileAction")->trigger();
    // The file was chosen, yet No to the race question drops it: Ashen Concord stays.
    EXPECT_EQ(race.name, "Ashen Concord");
    EXPECT_EQ(UnitNames(), std::vector<std::string>{"Marshal"});
}

// No confirmation is queued here. The list has a unit and unsaved changes, and both must outlast
// the reload.
TEST_F(MainWindowTest, TheSameRaceReloadsWithoutAQuestionAndKeepsTheList)
{
    window.LoadDatafile(kIronLegion);
    AddUnits({Unit("Guard", "HQ", 50)});
    window.LoadDatafile(kIronLegion);
    EXPECT_EQ(UnitNames(), std::vector<std::string>{"Guard"});
    EXPECT_TRUE(document.HasUnsavedChanges());
}

TEST_F(MainWindowTest, LoadDatafileCommandAsksAboutAnUnsavedListThenShowsTheOpenDialog)
{
    AddUnits({Unit("Guard", "HQ", 50)});
    dialogs.ExpectConfirm(messages::kUnsavedBeforeDatafile, false);
    Action("loadDatafileAction")->trigger();
    // No ends the command before the file dialog, so no race has been loaded.
    EXPECT_EQ(race.name, "");

    dialogs.ExpectConfirm(messages::kUnsavedBeforeDatafile, true);
    // An empty choice stands for a cancelled file dialog.
    dialogs.ExpectOpenFile(std::nullopt);
    Action("loadDatafileAction")->trigger();
    // The filter is a run of description and pattern pairs divided by bars.
    EXPECT_EQ(dialogs.LastFileRequest().filter, "Ini Files(*.ini)|*.ini|All Files(*.*)|*.*");
    EXPECT_EQ(dialogs.LastFileRequest().fileName, "*.ini");
    EXPECT_FALSE(Action("openListAction")->isEnabled());

    MarkSaved();
    // With the list marked saved, the command goes straight to the file dialog. The unit is still
    // in the list, but going from no race to the first one raises no question about a change of
    // race.
    dialogs.ExpectOpenFile(kIronLegion);
    Action("loadDatafileAction")->trigger();
    EXPECT_EQ(race.name, "Iron Legion");
}

// The window takes the path in its constructor but loads it on the first activation; later
// activations must not load it again.
TEST_F(MainWindowTest, TheCommandLineDatafileLoadsOnceOnFirstActivation)
{
    // A second window on the fixture's race and document, so the effect of its load can be read
    // from the race.
    MainWindow started(race, document, kIronLegion);
    EXPECT_FALSE(race.datafileLoaded);
    started.onActivated();
    EXPECT_TRUE(race.datafileLoaded);
    EXPECT_EQ(race.name, "Iron Legion");

    // The altered name serves as a marker: a second load would set it back to "Iron Legion".
    race.name = "Changed";
    started.onActivated();
    EXPECT_EQ(race.name, "Changed");
}

// The loaded flag and the New items part ways here: the failed load sets the flag, which lets the
// popup open, but the New items stay off.
TEST_F(MainWindowTest, AFailedCommandLineLoadStillOpensThePopupButNotTheNewItems)
{
    const std::string missing = std::string(EVENMARCH_FIXTURES) + "/missing.ini";
    MainWindow started(race, document, missing);
    dialogs.ExpectError(messages::ReadError(ENOENT, missing, std::strerror(ENOENT)));
    started.onActivated();
    EXPECT_TRUE(race.datafileLoaded);
    EXPECT_FALSE(started.findChild<QAction*>(QStringLiteral("newHeadquarterAction"))->isEnabled());

    // This local list is the window's first troop list and hides the fixture's army list of the
    // same name.
    ListView* list = started.TroopList(0);
    QTest::mousePress(list->CurrentView()->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    auto* popup = started.findChild<QMenu*>(QStringLiteral("unitPopupMenu"));
    EXPECT_TRUE(popup->isVisible());
    // An open popup takes the mouse and keyboard, so it is closed before the test ends.
    popup->close();
}

// The totals add up by troop type: 100 + 85 gives 185 for HQ, Elites has 40, and the army has 185
// + 40 = 225. The unit of type "Version 2.0" belongs to none of the lists, so its 999 points count
// nowhere.
TEST_F(MainWindowTest, TotalsAndRowsFollowTheArmyList)
{
    SetUnits({Unit("First", "HQ", 100, {SquadRec{"Command Team", 5, 60, {}}, SquadRec{"Heavy Team", 3, 40, {}}}),
        Unit("Blades", "EL", 40), Unit("Second", "HQ", 85), Unit("Lost", "Version 2.0", 999)});

    EXPECT_EQ(Text("headquartersTotalLabel"), QStringLiteral("185"));
    EXPECT_EQ(Text("elitesTotalLabel"), QStringLiteral("40"));
    EXPECT_EQ(Text("troopsTotalLabel"), QStringLiteral("0"));
    EXPECT_EQ(Text("heavySupportTotalLabel"), QStringLiteral("0"));
    EXPECT_EQ(Text("armyTotalLabel"), QStringLiteral("225"));
    ASSERT_EQ(List(0)->Count(), 2);
    EXPECT_EQ(List(0)->Caption(0), QStringLiteral("First"));
    EXPECT_EQ(List(0)->SubItem(0, 0), QStringLiteral("100"));
    // The second sub-item joins the squads in their order, each as its model count and name.
    EXPECT_EQ(List(0)->SubItem(0, 1), QStringLiteral("5 Command Team, 3 Heavy Team"));
    EXPECT_EQ(List(0)->Caption(1), QStringLiteral("Second"));
    EXPECT_EQ(List(1)->ImageIndex(0), 1);
    // Each row shows its troop type's picture, small and large.
    const auto icon = [this](int listIndex) {
        // The picture is read through the view's model, as the view itself would get it for
        // painting.
        return List(listIndex)->CurrentView()->model()->index(0, 0).data(Qt::DecorationRole).value<QIcon>();
    };
    // The pictures are compared as images, pixel by pixel, because pixmaps have no comparison of
    // their own.
    for (int size : {16, 32}) {
        EXPECT_EQ(icon(0).pixmap(size).toImage(), TroopPixmap(0, size).toImage()) << size;
        EXPECT_EQ(icon(1).pixmap(size).toImage(), TroopPixmap(1, size).toImage()) << size;
    }
    EXPECT_TRUE(Action("closeListAction")->isEnabled());
    EXPECT_TRUE(Action("printAction")->isEnabled());
    EXPECT_TRUE(Action("saveListAsAction")->isEnabled());
    // The units were set as if opened from a file, so there is nothing to save, while Save As
    // needs just a list that is not empty.
    EXPECT_FALSE(Action("saveListAction")->isEnabled());
}

// Records the signals of the first two lists' models while the document changes step by step. The
// views must be told about single rows and never be reset, which would cost them their selection.
TEST_F(MainWindowTest, AChangedUnitChangesOnlyItsOwnRowInArmyOrder)
{
    window.LoadDatafile(kIronLegion);
    SetUnits({Unit("Alpha", "HQ", 10), Unit("Blades", "EL", 20), Unit("Gamma", "HQ", 30), Unit("Empty", "HQ", 0, {})});
    std::vector<std::string> changes;
    for (int i = 0; i < 2; ++i) {
        QAbstractItemModel* model = List(i)->CurrentView()->model();
        // The name is copied into the callbacks, because it ends with its loop pass while they
        // live on.
        const std::string name = std::to_string(i);
        QObject::connect(
            model, &QAbstractItemModel::modelReset, &window, [&changes, name] { changes.push_back(name + " reset"); });
        QObject::connect(
            model, &QAbstractItemModel::rowsInserted, &window, [&changes, name](const QModelIndex&, int first) {
                changes.push_back(name + " inserted " + std::to_string(first));
            });
        QObject::connect(
            model, &QAbstractItemModel::rowsRemoved, &window, [&changes, name](const QModelIndex&, int first) {
                changes.push_back(name + " removed " + std::to_string(first));
            });
    }
    const auto captions = [this](int listIndex) {
        QStringList shown;
        for (int row = 0; row < List(listIndex)->Count(); ++row)
            shown << List(listIndex)->Caption(row);
        return shown.join(QLatin1Char(','));
    };

    // Army position 2 lies between Blades and Gamma. Blades is in another list, so the new unit
    // becomes row 1 among the HQ units. The returned id keeps pointing to it when positions shift,
    // and the rename and removal below rely on that.
    const UnitId middle = document.InsertUnit(2, Unit("Middle", "HQ", 5)).Get();
    EXPECT_EQ(captions(0), QStringLiteral("Alpha,Middle,Gamma"));
    ASSERT_TRUE(document.RenameUnit(middle, "Centre").IsDone());
    EXPECT_EQ(captions(0), QStringLiteral("Alpha,Centre,Gamma"));
    // Alpha is at army position 0 and row 0. Its removal and the undo after it give "0 removed 0"
    // and "0 inserted 0".
    ASSERT_TRUE(document.RemoveUnit(list.IdAt(0)));
    EXPECT_EQ(captions(0), QStringLiteral("Centre,Gamma"));
    document.UndoStack().undo(); // back in its place
    EXPECT_EQ(captions(0), QStringLiteral("Alpha,Centre,Gamma"));
    // Centre stands at row 1 again since Alpha came back.
    ASSERT_TRUE(document.RemoveUnit(middle));
    EXPECT_EQ(captions(0), QStringLiteral("Alpha,Gamma"));
    // A unit without squads is not listed, and becomes so once it has one.
    std::optional<UnitDraft> empty = document.EditUnitDraft(list.IdAt(3));
    // After these steps the army is Alpha, Blades, Gamma, Empty, so position 3 is the unit without
    // squads.
    ASSERT_TRUE(empty.has_value());
    SquadDraft squad = SquadDraft::NewSquad(*empty);
    ASSERT_TRUE(squad.AddModels(race.FindEntry("Captain", "HQ"), 1, false));
    // The edit climbs in two stages: the squad is committed to the unit draft, then the unit draft
    // to the document. Without the first commit the unit would still have no squad and stay
    // unlisted.
    squad.Commit();
    ASSERT_TRUE(document.CommitUnit(*empty).IsDone());
    EXPECT_EQ(captions(0), QStringLiteral("Alpha,Gamma,Empty"));
    EXPECT_EQ(List(0)->SubItem(2, 0), QString::number(list.Units()[3].points));

    // Five entries for six changes: the rename neither inserts nor removes a row, so it leaves no
    // trace here. The Elite list, number 1, does not appear at all.
    EXPECT_EQ(changes,
        (std::vector<std::string>{"0 inserted 1", "0 removed 0", "0 inserted 0", "0 removed 1", "0 inserted 2"}));
    // What the lists show is what showing the whole list afresh would.
    SetUnits(std::vector<UnitRec>(list.Units()));
    EXPECT_EQ(captions(0), QStringLiteral("Alpha,Gamma,Empty"));
    EXPECT_EQ(captions(1), QStringLiteral("Blades"));
}

// A name has to be unique within a troop type, not within the army.
TEST_F(MainWindowTest, RenameRefusesANameTakenInTheSameTroopType)
{
    SetUnits({Unit("Alpha", "HQ", 10), Unit("Beta", "HQ", 20), Unit("Gamma", "EL", 30)});
    ClickItem(0, 0);

    dialogs.ExpectError(messages::kUnitNameTaken);
    Rename(0, QStringLiteral("Beta"));
    // After the refusal the caption falls back to the stored name, so list and document still
    // agree.
    EXPECT_EQ(List(0)->Caption(0), QStringLiteral("Alpha"));
    EXPECT_EQ(UnitNames(), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
    EXPECT_FALSE(document.HasUnsavedChanges());

    Rename(0, QStringLiteral("Gamma")); // an Elite unit's name is free among HQ units
    EXPECT_EQ(List(0)->Caption(0), QStringLiteral("Gamma"));
    EXPECT_EQ(UnitNames(), (std::vector<std::string>{"Gamma", "Beta", "Gamma"}));
    EXPECT_TRUE(document.HasUnsavedChanges());
    EXPECT_TRUE(Action("saveListAction")->isEnabled());
}

// The second rename, to a new name, shows that the editor does commit, so the first one caused no
// change for the right reason and not because nothing was typed.
TEST_F(MainWindowTest, ConfirmingTheUnchangedNameIsNoChange)
{
    SetUnits({Unit("Alpha", "HQ", 10)});
    ClickItem(0, 0);
    Rename(0, QStringLiteral("Alpha"));
    EXPECT_FALSE(document.HasUnsavedChanges());
    EXPECT_FALSE(Action("saveListAction")->isEnabled());
    Rename(0, QStringLiteral("Beta"));
    EXPECT_TRUE(document.HasUnsavedChanges());
    EXPECT_TRUE(Action("saveListAction")->isEnabled());
}

// The deletion is refused once and then confirmed, and has to count as a change although one unit
// is left.
TEST_F(MainWindowTest, DeletingAUnitIsAnUnsavedChange)
{
    window.LoadDatafile(kIronLegion);
    SetUnits({Unit("Alpha", "HQ", 10), Unit("Beta", "HQ", 20)});
    ClickItem(0, 1);
    // The right click picks the unit the command works on. The popup is closed at once because the
    // test triggers the action itself.
    RightClick(0, List(0)->ItemRect(1).center());
    Popup()->close();

    dialogs.ExpectConfirm(messages::kDeleteUnit, false);
    Action("deleteUnitAction")->trigger();
    EXPECT_EQ(UnitNames(), (std::vector<std::string>{"Alpha", "Beta"}));

    dialogs.ExpectConfirm(messages::kDeleteUnit, true);
    Action("deleteUnitAction")->trigger();
    EXPECT_EQ(UnitNames(), std::vector<std::string>{"Alpha"});
    EXPECT_TRUE(document.HasUnsavedChanges());
    EXPECT_TRUE(Action("saveListAction")->isEnabled());
    // The total fell from 30 to 10 with Beta's 20 points.
    EXPECT_EQ(Text("headquartersTotalLabel"), QStringLiteral("10"));

    // Without this question a deletion could be lost at Close.
    dialogs.ExpectConfirm(messages::kUnsavedBeforeClose, false);
    Action("closeListAction")->trigger();
    EXPECT_EQ(UnitNames(), std::vector<std::string>{"Alpha"});
}

// An empty list counts as having nothing to save, even when a deletion has just emptied it, so the
// commands that save, close or print go off together.
TEST_F(MainWindowTest, DeletingTheOnlyUnitLeavesNothingToSave)
{
    window.LoadDatafile(kIronLegion);
    SetUnits({Unit("Alpha", "HQ", 10)});
    RightClick(0, List(0)->ItemRect(0).center());
    Popup()->close();
    dialogs.ExpectConfirm(messages::kDeleteUnit, true);
    Action("deleteUnitAction")->trigger();
    EXPECT_TRUE(list.Empty());
    EXPECT_FALSE(document.HasUnsavedChanges());
    for (const char* disabled : {"saveListAction", "saveListAsAction", "closeListAction", "printAction"})
        EXPECT_FALSE(Action(disabled)->isEnabled()) << disabled;
}

TEST_F(MainWindowTest, CloseAsksOnlyAboutAnUnsavedList)
{
    document.Open({Unit("Alpha", "HQ", 10)}, std::nullopt, "a.evl", std::nullopt, false); // with changes

    dialogs.ExpectConfirm(messages::kUnsavedBeforeClose, false);
    Action("closeListAction")->trigger();
    EXPECT_EQ(UnitNames(), std::vector<std::string>{"Alpha"});

    dialogs.ExpectConfirm(messages::kUnsavedBeforeClose, true);
    Action("closeListAction")->trigger();
    EXPECT_TRUE(list.Empty());
    // Closing also drops the file name, so a new list cannot be saved over the old file by
    // mistake.
    EXPECT_EQ(document.FileName(), "");

    SetUnits({Unit("Beta", "HQ", 10)});
    Action("closeListAction")->trigger(); // saved: no question
    EXPECT_TRUE(list.Empty());
    EXPECT_FALSE(Action("closeListAction")->isEnabled());
}

// Quitting is observed through the window: it stays visible after No and is hidden after Yes.
TEST_F(MainWindowTest, QuitWithAnUnsavedListAsksAndNoKeepsTheProgramRunning)
{
    AddUnits({Unit("Alpha", "HQ", 10)});

    dialogs.ExpectConfirm(messages::kUnsavedBeforeClose, false);
    Action("quitAction")->trigger();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(UnitNames(), std::vector<std::string>{"Alpha"});

    dialogs.ExpectConfirm(messages::kUnsavedBeforeClose, true);
    Action("quitAction")->trigger();
    EXPECT_FALSE(window.isVisible());

    // Shown again to try the third case, a saved list, for which no question is queued.
    window.show();
    MarkSaved();
    Action("quitAction")->trigger();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindowTest, RightClickOpensThePopupOnlyOnceADatafileWasLoaded)
{
    SetUnits({Unit("Alpha", "HQ", 10)});
    RightClick(0, List(0)->ItemRect(0).center());
    // The press hit an item, so it is the lack of a datafile that keeps the popup closed.
    EXPECT_FALSE(Popup()->isVisible());

    window.LoadDatafile(kIronLegion);
    RightClick(1, QPoint(300, 60)); // an empty Elite list: only Add and Load
    EXPECT_TRUE(Popup()->isVisible());
    // The press also makes the clicked list's troop type the current one, even when no unit is
    // under the mouse.
    EXPECT_EQ(window.CurrentTroopType(), "EL");
    EXPECT_TRUE(Action("addUnitAction")->isEnabled());
    EXPECT_TRUE(Action("importUnitAction")->isEnabled());
    for (const char* disabled :
        {"editUnitAction", "deleteUnitAction", "renameUnitAction", "exportUnitAction", "printUnitAction"})
        EXPECT_FALSE(Action(disabled)->isEnabled()) << disabled;
    Popup()->close();

    RightClick(0, List(0)->ItemRect(0).center()); // the press selects the item under it
    EXPECT_EQ(window.CurrentTroopType(), "HQ");
    for (const char* enabled :
        {"editUnitAction", "deleteUnitAction", "renameUnitAction", "exportUnitAction", "printUnitAction"})
        EXPECT_TRUE(Action(enabled)->isEnabled()) << enabled;
    Popup()->close();
}

// One spy on each of two popup items tells which of them took the key.
TEST_F(MainWindowTest, InThePopupPPrintsTheUnit)
{
    window.LoadDatafile(kIronLegion);
    SetUnits({Unit("Alpha", "HQ", 10)});
    QSignalSpy printed(Action("printUnitAction"), &QAction::triggered);
    QSignalSpy duplicated(Action("duplicateUnitPopupAction"), &QAction::triggered);
    RightClick(0, List(0)->ItemRect(0).center());
    ASSERT_TRUE(Popup()->isVisible());
    QTest::keyClick(Popup(), Qt::Key_P);
    EXPECT_EQ(printed.count(), 1);
    EXPECT_EQ(duplicated.count(), 0);
    // Taking the key also closes the popup.
    EXPECT_FALSE(Popup()->isVisible());
}

// A new window starts in the List style, so that style is tried last: that way each of the four
// triggers is a real switch.
TEST_F(MainWindowTest, ViewStylesSwitchAllFiveLists)
{
    const std::vector<std::pair<const char*, ListView::ViewStyle>> styles{
        {"detailedListStyleAction", ListView::ViewStyle::Report},
        {"largeIconsStyleAction", ListView::ViewStyle::LargeIcon},
        {"smallIconsStyleAction", ListView::ViewStyle::SmallIcon}, {"listStyleAction", ListView::ViewStyle::List}};
    for (const auto& [item, style] : styles) {
        Action(item)->trigger();
        EXPECT_TRUE(Action(item)->isChecked()) << item;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(List(i)->CurrentViewStyle(), style) << item;
    }
}

TEST_F(MainWindowTest, TabGoesDownTheListsToTheWarningsInEveryViewStyle)
{
    window.LoadDatafile(kIronLegion);
    AddUnits({RealUnit("Guard", "HQ", 1, 50)});
    auto* warnings = window.findChild<QListWidget*>(QStringLiteral("warningsList"));
    // The warnings list is a tab stop only while it is shown, so the unit added above must have
    // brought it up.
    ASSERT_TRUE(warnings->isVisibleTo(&window));
    for (const char* item :
        {"detailedListStyleAction", "largeIconsStyleAction", "smallIconsStyleAction", "listStyleAction"}) {
        Action(item)->trigger();
        // Built anew for each style, since a list may show another view after the switch.
        std::vector<QWidget*> expected;
        for (int i = 0; i < 5; ++i)
            expected.push_back(List(i)->CurrentView());
        expected.push_back(warnings);
        std::vector<QWidget*> stops;
        // The focus chain is a ring, so the walk starts after the window and ends on coming back
        // to it. Widgets that Tab cannot stop at, or that are hidden in the window, are passed
        // over.
        for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain()) {
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&window))
                stops.push_back(w);
        }
        EXPECT_EQ(stops, expected) << item;
    }
}

TEST_F(MainWindowWithEditor, NewAndEditOpenTheUnitEditorOnADraft)
{
    window.LoadDatafile(kIronLegion);
    SetUnits({Unit("Alpha", "EL", 10), Unit("Beta", "EL", 20)});

    // A new unit has no stored counterpart yet: its draft takes the troop type of the menu item,
    // the race's word for a unit as its name, and no squads.
    ExpectUnitEditor([this](const UnitDraft& draft) {
        EXPECT_EQ(draft.TroopType(), "EL");
        EXPECT_FALSE(draft.StoredUnit().has_value());
        EXPECT_EQ(draft.Name(), race.unitWord);
        EXPECT_TRUE(draft.Squads().empty());
    });
    Action("newEliteAction")->trigger();
    EXPECT_EQ(window.CurrentTroopType(), "EL");

    // An existing unit's draft refers back to it by id and starts with its name and squads.
    // Cancelling the first editor added nothing, so Beta is still at position 1.
    ExpectUnitEditor([this](const UnitDraft& draft) {
        EXPECT_EQ(draft.StoredUnit(), list.IdAt(1));
        EXPECT_EQ(draft.Name(), "Beta");
        EXPECT_EQ(draft.Squads(), list.Units()[1].squads);
    });
    QTest::mouseDClick(List(1)->CurrentView()->viewport(), Qt::LeftButton, {}, List(1)->ItemRect(1).center());
    // Shows that both openings happened, since a check inside an editor that never opened could
    // not fail.
    EXPECT_TRUE(modals.Finished());
}

TEST_F(MainWindowWithEditor, TheKeyboardReachesTheUnitCommandsOfAList)
{
    window.LoadDatafile(kIronLegion);
    SetUnits({Unit("Alpha", "HQ", 10), Unit("Beta", "EL", 20), Unit("Gamma", "EL", 30)});
    QAbstractItemView* view = List(1)->CurrentView();
    // The keys go to the view that has the focus. The first Down reaches Beta and the second
    // Gamma, which is row 1 of this list but position 2 of the army.
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Down);

    // The menu key opens the popup on the current unit, as a right click does.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(0, 0), view->mapToGlobal(QPoint(0, 0)));
    QCoreApplication::sendEvent(view, &menuKey);
    ASSERT_TRUE(Popup()->isVisible());
    EXPECT_TRUE(Action("editUnitAction")->isEnabled());
    EXPECT_EQ(window.CurrentTroopType(), "EL");
    Popup()->close();

    QTest::keyClick(view, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(Popup()->isVisible());
    Popup()->close();

    // Enter edits it, as a double click does.
    ExpectUnitEditor([this](const UnitDraft& draft) { EXPECT_EQ(draft.StoredUnit(), list.IdAt(2)); });
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_TRUE(modals.Finished());
}

// The click lands beside the only row, so no unit is selected and there is nothing to edit.
TEST_F(MainWindowWithEditor, DoubleClickWithoutASelectionDoesNothing)
{
    SetUnits({Unit("Alpha", "EL", 10)});
    // The scripted modals fail the test if the unit editor opens.
    QTest::mouseDClick(List(1)->CurrentView()->viewport(), Qt::LeftButton, {}, QPoint(400, 70));
    EXPECT_TRUE(modals.Finished());
}

TEST_F(MainWindowTest, HelpContentsOpensTheUserGuideBesideTheProgram)
{
    // Stands in for the desktop and records what it is asked to open, so no browser starts.
    testing::RecordingDesktop desktop;
    Action("helpContentsAction")->trigger();
    ASSERT_EQ(desktop.opened.size(), 1);
    // The end of the path is enough to check, because the folder before it depends on where the
    // program lies.
    EXPECT_TRUE(desktop.opened.constFirst().toLocalFile().endsWith(QStringLiteral("share/evenmarch/help/index.html")));
}

TEST_F(MainWindowTest, HelpContentsSaysSoWhenTheDesktopCannotShowTheGuide)
{
    // This desktop refuses to open what it is given but still records the request.
    testing::RecordingDesktop desktop(false);
    // The error message ends with the guide's path, so the test looks up the same path to build
    // the expected text.
    const std::optional<QString> guide = FindHelpDocument(QCoreApplication::applicationDirPath());
    ASSERT_TRUE(guide.has_value());
    dialogs.ExpectError(messages::kHelpNotOpened + guide->toStdString());
    Action("helpContentsAction")->trigger();
    EXPECT_EQ(desktop.opened.size(), 1);
}

// Start returns with the main window visible and the others not yet created; they follow once
// events are processed.
TEST(ProgramStart, TheMainWindowComesFirstAndTheWindowsItOpensFollowItsFirstPaint)
{
    testing::ScriptedDialogs dialogs;
    testing::ScriptedModals modals;
    const std::unique_ptr<ProgramWindows> windows = ProgramWindows::Start(std::nullopt);
    EXPECT_TRUE(windows->mainWindow.isVisible());
    EXPECT_FALSE(windows->OthersCreated());
    // Waiting runs the event loop, for at most five seconds, and so lets the remaining windows be
    // created. The About command comes after it because its box is one of the windows made later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return windows->OthersCreated(); }, 5000));

    modals.Expect<AboutBox>(
        "AboutBox", [](AboutBox& about) { about.findChild<QPushButton*>(QStringLiteral("okButton"))->click(); });
    windows->mainWindow.findChild<QAction*>(QStringLiteral("aboutAction"))->trigger();
    EXPECT_TRUE(modals.Finished());
}

} // namespace
} // namespace evenmarch
