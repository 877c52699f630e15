/*
 * Runs the main window's save, open, import and export commands on real files in a temporary
 * folder, then checks the bytes on disk, the document's state and what the window shows. The
 * answers to boxes and file dialogs must be queued before the action that brings them up, in the
 * order they will appear, because the action runs to its end inside the triggering call. Expected
 * file contents come from ArmyListText and TroopFileText, so the tests compare whole files without
 * spelling out the format. The refusal tests start from a known list and file name and check that
 * both outlive the failure.
 */
#include "MainWindowFixture.h"
#include "model/FileAccess.h"
#include "model/ListFiles.h"
#include "model/Messages.h"
#include "model/PointsRule.h"

#include "OrdinaryUser.h"

#include <QDir>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

namespace evenmarch {
namespace {

// Each test gets its own fixture object and so its own folder, which lets several tests use names
// such as army.evl without meeting each other's files.
class MainFilesTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Without this check a folder that could not be created would have an empty path, and Path
        // would then yield names in the working directory.
        ASSERT_TRUE(folder.isValid());
        // Gives the tests a loaded race named Iron Legion, the name that the list and troop files
        // written below must carry to be accepted.
        window.LoadDatafile(kIronLegion);
    }

    // Only builds the name and creates nothing, so it also serves for files that must be absent.
    std::string Path(const char* name) const { return QDir(folder.path()).filePath(QLatin1String(name)).toStdString(); }

    // Replaces whatever the file held.
    static void WriteText(const std::string& path, const std::string& text)
    {
        // Binary mode keeps the CR LF line ends as given. The unnamed stream closes at the end of
        // the statement, so the bytes are in the file before the next action reads it.
        std::ofstream(path, std::ios::binary) << text;
    }

    // Selects a unit and opens its list's popup, as a right click on it does.
    void RightClickUnit(int listIndex, int row)
    {
        // The centre of the item's rectangle lies well inside the row, so the click cannot land on
        // a neighbour.
        RightClick(listIndex, List(listIndex)->ItemRect(row).center());
        // The popup is not needed further: the tests trigger the menu's actions directly, on the
        // unit the click selected.
        Popup()->close();
    }

    // Removes itself and its contents when the test ends.
    QTemporaryDir folder;
};

TEST_F(MainFilesTest, SaveAsksForANameOnlyForAListNeverSaved)
{
    AddUnits({RealUnit("First", "HQ", 1, 50), RealUnit("Blades", "EL", 4, 18), RealUnit("Second", "HQ", 1, 45)});

    // An empty answer stands for a file dialog closed without a name. The save is then given up
    // and the changes stay unsaved.
    dialogs.ExpectSaveFile(std::nullopt);
    Action("saveListAction")->trigger();
    // A list without a file is proposed the race's name with the list extension.
    EXPECT_EQ(dialogs.LastFileRequest().fileName, "Iron Legion.evl");
    EXPECT_EQ(dialogs.LastFileRequest().filter, "Evenmarch lists|*.evl|Any files|*.*");
    EXPECT_TRUE(document.HasUnsavedChanges());

    const std::string path = Path("army.evl");
    dialogs.ExpectSaveFile(path);
    Action("saveListAction")->trigger();
    EXPECT_EQ(document.FileName(), path);
    EXPECT_FALSE(document.HasUnsavedChanges());
    // With nothing left to save the action is greyed, which is why later tests call SaveList
    // directly when they save an unchanged list.
    EXPECT_FALSE(Action("saveListAction")->isEnabled());
    EXPECT_EQ(ReadWholeFile(path, kMaxListFileSize).text, ArmyListText("Iron Legion", list.Units()));

    // Makes the list differ from the file, so the comparison below can hold only if the second
    // save really wrote.
    document.RemoveUnit(list.IdAt(2));
    Action("saveListAction")->trigger(); // no dialog now
    EXPECT_EQ(ReadWholeFile(path, kMaxListFileSize).text, ArmyListText("Iron Legion", list.Units()));
}

TEST_F(MainFilesTest, SaveAsAlwaysProposesTheRaceName)
{
    SetUnits({RealUnit("First", "HQ", 1, 50)});
    // The list has a file name of its own here, so a proposal taken from it would be current.evl
    // and not the race's name.
    SetFileName(Path("current.evl"));
    dialogs.ExpectSaveFile(Path("copy"));
    Action("saveListAsAction")->trigger();
    EXPECT_EQ(dialogs.LastFileRequest().fileName, "Iron Legion.evl");
    EXPECT_EQ(document.FileName(), Path("copy")); // taken as typed, no extension added
    EXPECT_FALSE(ReadWholeFile(Path("copy"), kMaxListFileSize).error.has_value());
}

TEST_F(MainFilesTest, AFailedSaveSaysWhyAndChangesNothing)
{
    // Gives the document a name the failed saves could wrongly replace.
    SetFileName("earlier.evl");
    AddUnits({RealUnit("First", "HQ", 1, 50)});

    dialogs.ExpectSaveFile(Path("no-such-folder/army.evl"));
    // The whole text is spelled out, with the system's error number and wording, so a change to
    // either shows up here.
    dialogs.ExpectError("There was an error(2) while writing to the file " + Path("no-such-folder/army.evl")
        + ": No such file or directory.");
    Action("saveListAsAction")->trigger();

    // A folder under the chosen name exists but cannot be written as a list, which is refused with
    // a reason of its own instead of a system error.
    QDir(folder.path()).mkdir(QStringLiteral("taken.evl"));
    dialogs.ExpectSaveFile(Path("taken.evl"));
    dialogs.ExpectError(messages::SaveFailed("it is not a regular file"));
    Action("saveListAsAction")->trigger();

    // A new name is taken over only after a successful write, so Save still refers to the earlier
    // file and is still offered.
    EXPECT_EQ(document.FileName(), "earlier.evl");
    EXPECT_TRUE(document.HasUnsavedChanges());
    EXPECT_TRUE(Action("saveListAction")->isEnabled());
}

TEST_F(MainFilesTest, OpenReplacesTheListInFileOrder)
{
    const std::vector<UnitRec> saved{
        RealUnit("First", "HQ", 1, 50), RealUnit("Blades", "EL", 4, 18), RealUnit("Second", "HQ", 1, 45)};
    const std::string path = Path("army.evl");
    WriteText(path, ArmyListText("Iron Legion", saved));
    AddUnits({RealUnit("Old", "TR", 5, 10)});

    // No file dialog is queued for this round: the question about unsaved changes comes first, and
    // No ends the command there.
    dialogs.ExpectConfirm(messages::kListNotSaved, false);
    Action("openListAction")->trigger();
    EXPECT_EQ(list.Size(), 1u);

    dialogs.ExpectConfirm(messages::kListNotSaved, true);
    dialogs.ExpectOpenFile(path);
    Action("openListAction")->trigger();
    EXPECT_EQ(dialogs.LastFileRequest().filter, "Evenmarch lists(*.evl)|*.evl|Any files(*.*)|*.*");
    EXPECT_EQ(dialogs.LastFileRequest().fileName, "*.evl");
    // The order HQ, EL, HQ is kept as the file has it and is not regrouped by troop type.
    EXPECT_EQ(list.Units(), saved);
    EXPECT_EQ(document.FileName(), path);
    EXPECT_FALSE(document.HasUnsavedChanges());
    EXPECT_FALSE(Action("saveListAction")->isEnabled());
    // List 0 shows the HQ units alone, so the second HQ unit sits in row 1 although it is third in
    // the file.
    ASSERT_EQ(List(0)->Count(), 2);
    EXPECT_EQ(List(0)->Caption(1), QStringLiteral("Second"));
    // One model at 50, four at 18 and one at 45 make 50 + 72 + 45 = 167.
    EXPECT_EQ(Text("armyTotalLabel"), QStringLiteral("167"));

    // Saving straight after opening writes the same bytes back without a file dialog; what another
    // program wrote meanwhile is written over once the user says so.
    WriteText(path, "overwritten meanwhile");
    // The file no longer holds what was read when the list was opened, so the save has to ask
    // before it writes.
    dialogs.ExpectAskToOverwrite(messages::ChangedOnDisk(path), OverwriteChoice::Overwrite);
    window.SaveList(false); // what Save does once a change offers it

    EXPECT_EQ(ReadWholeFile(path, kMaxListFileSize).text, ArmyListText("Iron Legion", saved));
}

TEST_F(MainFilesTest, AListRepeatingAUnitNameOpensEveryUnitAsAChangedList)
{
    // The two units named First differ in points, 50 and 45, so the total can tell whether both
    // were kept.
    const std::vector<UnitRec> saved{
        RealUnit("First", "HQ", 1, 50), RealUnit("First", "HQ", 1, 45), RealUnit("Blades", "EL", 4, 18)};
    const std::string path = Path("repeated.evl");
    WriteText(path, ArmyListText("Iron Legion", saved));

    dialogs.ExpectOpenFile(path);
    dialogs.ExpectError(messages::RepeatedUnitsKept(messages::RepeatedUnitKept("Headquarter", "First", "First (2)")));
    Action("openListAction")->trigger();

    ASSERT_EQ(list.Size(), 3u);
    // The first unit keeps its name and the later one gets a number, in the order of the file.
    EXPECT_EQ(list.Units()[1].name, "First (2)");
    // 50 + 45 + 4 x 18 = 167, so no unit was dropped.
    EXPECT_EQ(Text("armyTotalLabel"), QStringLiteral("167"));
    EXPECT_EQ(document.FileName(), path);
    // The new name makes the list differ from its file, so it counts as changed from the start,
    // while the file name is kept for saving.
    EXPECT_TRUE(document.HasUnsavedChanges());
    EXPECT_TRUE(Action("saveListAction")->isEnabled());
    ASSERT_EQ(List(0)->Count(), 2);
    EXPECT_EQ(List(0)->Caption(1), QStringLiteral("First (2)"));
}

TEST_F(MainFilesTest, ADamagedListIsNeverMisreadAndOffersItsWholeUnits)
{
    const std::string damaged = std::string(EVENMARCH_FIXTURES) + "/blank_line_in_unit.evl";
    const std::string damage = "Line 32 of the file is empty inside a unit, where no line may be: the file is damaged "
                               "or was edited by hand.";
    // Added units count as unsaved changes, so both rounds begin with the question about them.
    AddUnits({RealUnit("Kept", "EL", 4, 18)});
    SetFileName("kept.evl");

    dialogs.ExpectConfirm(messages::kListNotSaved, true);
    dialogs.ExpectOpenFile(damaged);
    // The 1 is the number of whole units read before the damage. No leaves the old list and its
    // file name in place.
    dialogs.ExpectConfirm(messages::OpenWholeUnits(damage, 1), false);
    Action("openListAction")->trigger();
    EXPECT_EQ(UnitNames(), std::vector<std::string>{"Kept"});
    EXPECT_EQ(document.FileName(), "kept.evl");

    dialogs.ExpectConfirm(messages::kListNotSaved, true);
    dialogs.ExpectOpenFile(damaged);
    dialogs.ExpectConfirm(messages::OpenWholeUnits(damage, 1), true);
    Action("openListAction")->trigger();
    EXPECT_EQ(UnitNames(), std::vector<std::string>{"Guard"});
    // The rescued units belong to no file, so a plain Save has to ask for a name and does not go
    // to the damaged file.
    EXPECT_TRUE(document.FileName().empty());
    EXPECT_TRUE(document.HasUnsavedChanges());
}

TEST_F(MainFilesTest, AListOpenedWithAPointsLimitIsSavedWithIt)
{
    const std::vector<UnitRec> saved{RealUnit("First", "HQ", 1, 50)};
    const std::string path = Path("limited.evl");
    WriteText(path, ArmyListText("Iron Legion", saved, 1500));
    dialogs.ExpectOpenFile(path);
    Action("openListAction")->trigger();
    EXPECT_EQ(list.Limit(), 1500);

    // Throws away the bytes written by the test, so the limit found at the end must come from the
    // document.
    WriteText(path, "overwritten meanwhile");
    dialogs.ExpectAskToOverwrite(messages::ChangedOnDisk(path), OverwriteChoice::Overwrite);
    window.SaveList(false); // what Save does once a change offers it
    EXPECT_EQ(ReadWholeFile(path, kMaxListFileSize).text, ArmyListText("Iron Legion", saved, 1500));
}

TEST_F(MainFilesTest, OpenRefusesOtherRacesVersionsAndUnreadableOrCutFiles)
{
    // SetUnits leaves no unsaved changes, so each open below goes straight to the file dialog.
    SetUnits({RealUnit("Kept", "HQ", 1, 50)});
    WriteText(Path("orcs.evl"), "Orcs\r\nVersion 2.0\r\n");
    WriteText(Path("old.evl"), "Iron Legion\r\nVersion 1.0\r\n");
    const std::string whole = ArmyListText("Iron Legion", {RealUnit("Other", "TR", 2, 10)});
    // The cut falls inside the only unit. No whole unit comes before it, so an error is expected
    // and not an offer.
    WriteText(Path("cut.evl"), whole.substr(0, whole.find("RW$")));

    dialogs.ExpectOpenFile(Path("orcs.evl"));
    dialogs.ExpectError(messages::kNotThisRace);
    Action("openListAction")->trigger();
    dialogs.ExpectOpenFile(Path("old.evl"));
    dialogs.ExpectError(messages::kWrongVersion);
    Action("openListAction")->trigger();
    // This file was never written, so the system's own reason for a missing file is expected in
    // the message.
    dialogs.ExpectOpenFile(Path("gone.evl"));
    dialogs.ExpectError(messages::ReadError(ENOENT, Path("gone.evl"), std::strerror(ENOENT)));
    Action("openListAction")->trigger();
    dialogs.ExpectOpenFile(Path("cut.evl"));
    dialogs.ExpectError(messages::kFileCutShort);
    Action("openListAction")->trigger();
    // In a list of version 2.1 the third line holds the points limit, and a word stands there in
    // place of a number.
    WriteText(Path("limit.evl"), "Iron Legion\r\nVersion 2.1\r\nmany\r\n");
    dialogs.ExpectOpenFile(Path("limit.evl"));
    dialogs.ExpectError(messages::kBadPointsLimitLine);
    Action("openListAction")->trigger();

    // After five refusals in a row the list and its empty file name are as they were.
    EXPECT_EQ(UnitNames(), std::vector<std::string>{"Kept"});
    EXPECT_EQ(document.FileName(), "");
}

TEST_F(MainFilesTest, OpenRefusesAListCutAfterASeparatorOrHoldingNothingReadable)
{
    SetUnits({RealUnit("Kept", "HQ", 1, 50)});
    SetFileName(Path("kept.evl"));
    const std::string whole = ArmyListText("Iron Legion", {RealUnit("One", "TR", 2, 10), RealUnit("Two", "TR", 3, 10)});
    // The separator and its line end are four bytes, so the text stops right behind them, where a
    // further unit is due.
    const std::string afterSeparator = whole.substr(0, whole.find("**\r\n") + 4);
    // The first two lines are valid, so the file passes the race and version checks and fails only
    // in what follows.
    std::string garbage = "Iron Legion\r\nVersion 2.0\r\n\x1b]0;owned\x07\r\n";
    // Adds 64 bytes, every second value from 0x80 up to 0xFE.
    for (int i = 0; i < 64; ++i)
        garbage += static_cast<char>(0x80 + i * 2);
    WriteText(Path("cut.evl"), afterSeparator);
    WriteText(Path("garbage.evl"), garbage);

    // The unit before the separator is whole: the refusal offers it, and No keeps the list.
    dialogs.ExpectOpenFile(Path("cut.evl"));
    // The offer says what was read, never that nothing was.
    dialogs.ExpectConfirm(
        "The file ends in the middle of a unit: it was cut short or is damaged. 1 whole unit was read "
        "before the damage.\rOpen the 1 whole unit?",
        false);
    Action("openListAction")->trigger();
    dialogs.ExpectOpenFile(Path("garbage.evl"));
    // Not one whole unit was found, so there is nothing to offer and the plain refusal appears.
    dialogs.ExpectError(messages::kNoUnitReadable);
    Action("openListAction")->trigger();

    EXPECT_EQ(UnitNames(), std::vector<std::string>{"Kept"});
    EXPECT_EQ(document.FileName(), Path("kept.evl"));
    ASSERT_EQ(List(0)->Count(), 1);
}

TEST_F(MainFilesTest, TheWholeUnitsOfADamagedListOpenWithoutItsFileAndAreNeverSavedOverIt)
{
    SetUnits({RealUnit("Kept", "HQ", 1, 50)});
    SetFileName(Path("kept.evl"));
    const std::vector<UnitRec> units{RealUnit("One", "HQ", 1, 50), RealUnit("Two", "EL", 4, 18),
        RealUnit("Three", "TR", 2, 10), RealUnit("Four", "TR", 3, 10), RealUnit("Five", "HQ", 1, 45)};
    // The limit is written along with the units, so the test can see whether it survives the
    // rescue too.
    const std::string whole = ArmyListText("Iron Legion", units, 1500);
    // Searching from the end finds the last unit's marker, so the four units before it stay whole.
    const std::string damaged = whole.substr(0, whole.rfind("RW$")); // inside the fifth unit
    const std::string path = Path("damaged.evl");
    WriteText(path, damaged);
    const std::string question
        = "The file ends in the middle of a unit: it was cut short or is damaged. 4 whole units were "
          "read before the damage.\rOpen the 4 whole units?";

    // The same question is answered twice, first with No to show that the list, its name and its
    // saved state are untouched.
    dialogs.ExpectOpenFile(path);
    dialogs.ExpectConfirm(question, false);
    Action("openListAction")->trigger();
    EXPECT_EQ(UnitNames(), std::vector<std::string>{"Kept"});
    EXPECT_EQ(document.FileName(), Path("kept.evl"));
    EXPECT_FALSE(document.HasUnsavedChanges());

    dialogs.ExpectOpenFile(path);
    dialogs.ExpectConfirm(question, true);
    Action("openListAction")->trigger();
    EXPECT_EQ(list.Units(), std::vector<UnitRec>(units.begin(), units.begin() + 4));
    // The limit was read ahead of the damage and is kept with the four units.
    EXPECT_EQ(list.Limit(), 1500);
    EXPECT_EQ(document.FileName(), "");
    EXPECT_TRUE(document.HasUnsavedChanges());
    EXPECT_TRUE(Action("saveListAction")->isEnabled());
    // The last of the four units, Four, is of type TR, and list 2 holds it together with Three.
    EXPECT_EQ(window.CurrentTroopType(), "TR");
    EXPECT_EQ(List(2)->Count(), 2);

    // A new history, in which no state is the saved one.
    EXPECT_FALSE(Action("undoAction")->isEnabled());
    ClickItem(0, 0);
    Rename(0, QStringLiteral("Alpha"));
    Action("undoAction")->trigger();
    EXPECT_EQ(UnitNames(), (std::vector<std::string>{"One", "Two", "Three", "Four"}));
    // Undo leads back to the list as it was opened, which still must not count as saved because no
    // file holds just these four units.
    EXPECT_TRUE(document.HasUnsavedChanges());
    EXPECT_FALSE(Action("undoAction")->isEnabled());

    // Ctrl+S asks for a name, and the damaged file keeps its bytes.
    dialogs.ExpectSaveFile(std::nullopt);
    // Uses the shortcut and not the action, so the key binding is covered as well. The first
    // dialog is closed without a name, the second gets one.
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs.LastFileRequest().fileName, "Iron Legion.evl");
    dialogs.ExpectSaveFile(Path("rescued.evl"));
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    // Shows that the queued dialogs really appeared, so the key presses did reach the save
    // command.
    EXPECT_TRUE(dialogs.Finished());
    EXPECT_EQ(ReadWholeFile(Path("rescued.evl"), kMaxListFileSize).text,
        ArmyListText("Iron Legion", std::vector<UnitRec>(units.begin(), units.begin() + 4), 1500));
    // The damaged file may hold more than could be read, so it must keep its bytes after the
    // rescue is saved elsewhere.
    EXPECT_EQ(ReadWholeFile(path, kMaxListFileSize).text, damaged);
    EXPECT_FALSE(document.HasUnsavedChanges());
}

TEST_F(MainFilesTest, ImportRefusesATroopFileCutAfterASeparatorAndShowsFileTextEscaped)
{
    UnitRec two = RealUnit("Blades", "EL", 4, 18);
    // A second squad puts a separator line with a single star into the file, which the cut below
    // needs.
    two.squads.push_back(two.squads[0]);
    const std::string whole = TroopFileText("Iron Legion", two);
    // The searched text is five bytes long, so the file ends right behind the star's line, where
    // the second squad is due.
    WriteText(Path("cut.evu"), whole.substr(0, whole.find("\r\n*\r\n") + 5));
    // The second line is where a troop file names its unit's troop type. Here it holds an escape
    // character and the byte 0x9b.
    WriteText(Path("odd.evu"), "Iron Legion\r\n\x1b[2J\x9b\r\nName\r\n");

    dialogs.ExpectOpenFile(Path("cut.evu"));
    dialogs.ExpectError(messages::kFileCutShort);
    window.ImportUnit();
    dialogs.ExpectOpenFile(Path("odd.evu"));
    // The escape character is shown as the visible text \x1b. The byte 0x9b is no UTF-8 on its own
    // and is read as Windows-1252, where it is a closing angle quote, written here as its three
    // UTF-8 bytes.
    dialogs.ExpectError(
        "This is not a troop file of the loaded race: its unit's troop type '\\x1b[2J\xe2\x80\xba' is none of HQ, "
        "EL, TR, FA and HS. Nothing was added.");
    window.ImportUnit();
    EXPECT_TRUE(list.Empty());
}

TEST_F(MainFilesTest, ExportWritesTheSelectedUnitAloneAndChangesNothing)
{
    SetUnits({RealUnit("One", "HQ", 1, 50), RealUnit("Two", "HQ", 2, 30), RealUnit("Three", "HQ", 1, 40)});
    // Row 1 is the middle unit, so an export that took the first or the last one would be noticed.
    RightClickUnit(0, 1);
    const std::string path = Path("two.evu");
    dialogs.ExpectSaveFile(path);
    Action("exportUnitAction")->trigger();

    // The proposed name starts with the unit's name and ends in its points, two models at 30
    // making 60.
    EXPECT_EQ(dialogs.LastFileRequest().fileName, "Two_Line_60.EVU");
    EXPECT_EQ(dialogs.LastFileRequest().filter, "Evenmarch Troopfiles(*.evu)|*.evu|Any files(*.*)|*.*");
    EXPECT_EQ(ReadWholeFile(path, kMaxListFileSize).text, TroopFileText("Iron Legion", list.Units()[1]));
    EXPECT_EQ(UnitNames(), (std::vector<std::string>{"One", "Two", "Three"}));
    EXPECT_FALSE(document.HasUnsavedChanges());
}

TEST_F(MainFilesTest, ImportAddsTheUnitToItsOwnTroopTypeUnlessItsNameIsTaken)
{
    const std::string path = Path("blades.evu");
    WriteText(path, TroopFileText("Iron Legion", RealUnit("Blades", "EL", 4, 18)));
    SetUnits({RealUnit("Guard", "HQ", 1, 50)});

    // The popup is opened on the HQ list on purpose: the unit must still go to the Elite list,
    // because the file's troop type decides.
    RightClickUnit(0, 0); // the HQ list's popup
    dialogs.ExpectOpenFile(path);
    Action("importUnitAction")->trigger();
    EXPECT_EQ(dialogs.LastFileRequest().fileName, "*.evu");
    ASSERT_EQ(List(1)->Count(), 1);
    EXPECT_EQ(List(1)->Caption(0), QStringLiteral("Blades"));
    // The window moves on to the troop type of the imported unit.
    EXPECT_EQ(window.CurrentTroopType(), "EL");
    EXPECT_TRUE(document.HasUnsavedChanges());

    MarkSaved();
    dialogs.ExpectOpenFile(path);
    dialogs.ExpectError(
        "This troopfile is a Elite type that allready contains a unit with the name 'Blades'! Please rename this unit "
        "before loading this troopfile or pick another troopfile");
    Action("importUnitAction")->trigger();
    EXPECT_EQ(List(1)->Count(), 1);
    EXPECT_TRUE(document.HasUnsavedChanges());

    // Renamed in the list, the unit no longer blocks a second copy under the old name.
    ClickItem(1, 0);
    Rename(1, QStringLiteral("Old Blades"));
    dialogs.ExpectOpenFile(path);
    Action("importUnitAction")->trigger();
    // The imported unit is placed behind the one already there, and both Elite units follow the HQ
    // unit.
    EXPECT_EQ(UnitNames(), (std::vector<std::string>{"Guard", "Old Blades", "Blades"}));
}

TEST_F(MainFilesTest, ImportRefusesOtherRacesAndArmyListFiles)
{
    const std::string orcs = Path("orcs.evu");
    WriteText(orcs, TroopFileText("Orcs", RealUnit("Boyz", "TR", 10, 6)));
    const std::string listFile = Path("army.evl");
    WriteText(listFile, ArmyListText("Iron Legion", {RealUnit("Guard", "HQ", 1, 50)}));

    dialogs.ExpectOpenFile(orcs);
    dialogs.ExpectError(messages::kNotThisRace);
    window.ImportUnit();
    EXPECT_FALSE(document.HasUnsavedChanges());

    dialogs.ExpectOpenFile(listFile);
    // The second line of an army list is its version, but a troop file has the troop type there,
    // so the message quotes the version as what it found.
    dialogs.ExpectError(messages::NotATroopFile("Version 2.0"));
    window.ImportUnit();
    EXPECT_TRUE(list.Empty());
}

TEST_F(MainFilesTest, SaveRefusesAReadOnlyListFileAsTheSystemDoes)
{
    AddUnits({RealUnit("First", "HQ", 1, 50)});
    const std::string path = Path("kept.evl");
    WriteText(path, "the list as it was");
    // Takes the write permission from everyone, the owner included.
    std::filesystem::permissions(path,
        std::filesystem::perms::owner_read | std::filesystem::perms::group_read | std::filesystem::perms::others_read);
    ASSERT_TRUE(testing::OrdinaryUser::Own(folder.path().toStdString()) && testing::OrdinaryUser::Own(path));

    dialogs.ExpectSaveFile(path);
    dialogs.ExpectError(messages::WriteError(EACCES, path, std::strerror(EACCES)));
    {
        // Lives only as long as the save. On Linux a process running as root may write to a
        // read-only file, so the expected EACCES depends on the user the save runs as.
        const testing::OrdinaryUser user;
        Action("saveListAsAction")->trigger();
    }
    std::ifstream saved(path, std::ios::binary);
    // Reads the file to its end, so a truncated or partly written file would fail the comparison
    // as well.
    EXPECT_EQ(
        std::string(std::istreambuf_iterator<char>(saved), std::istreambuf_iterator<char>()), "the list as it was");
    EXPECT_EQ(document.FileName(), "");
    EXPECT_TRUE(document.HasUnsavedChanges());
}

TEST_F(MainFilesTest, AListWhoseFolderTakesNoNewFileIsOfferedAnotherPlace)
{
    namespace fs = std::filesystem;
    AddUnits({RealUnit("First", "HQ", 1, 50)});
    // The list may be written, its folder takes no new file: no new copy can be made beside it.
    const std::string locked = Path("locked");
    fs::create_directory(locked);
    const std::string path = locked + "/army.evl";
    WriteText(path, "the list as it was");
    ASSERT_TRUE(testing::OrdinaryUser::Own(folder.path().toStdString()) && testing::OrdinaryUser::Own(locked)
        && testing::OrdinaryUser::Own(path));
    // Read and execute permission let files in the folder be found and opened. Without write
    // permission no entry can be created, renamed or removed there.
    fs::permissions(locked,
        fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec
            | fs::perms::others_read | fs::perms::others_exec);
    // With a name already set, Save goes to this file without a file dialog.
    SetFileName(path);
    const std::string question = messages::FolderTakesNoNewFile(path, std::strerror(EACCES), true);
    {
        const testing::OrdinaryUser user;
        // No leaves the list with its old file name and its unsaved changes, so the same save can
        // be tried again.
        dialogs.ExpectConfirm(question, false);
        Action("saveListAction")->trigger();
        EXPECT_EQ(document.FileName(), path);
        EXPECT_TRUE(document.HasUnsavedChanges());

        // Yes leads on to a file dialog, and from then on the list belongs to the file chosen
        // there.
        dialogs.ExpectConfirm(question, true);
        dialogs.ExpectSaveFile(Path("elsewhere.evl"));
        Action("saveListAction")->trigger();
    }
    // Gives the write permission back, since the temporary folder could not otherwise delete the
    // file inside at the end of the test.
    fs::permissions(locked, fs::perms::owner_all);
    std::ifstream old(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), std::istreambuf_iterator<char>()), "the list as it was");
    // Counts the folder's entries: the one expected is army.evl itself, so no half-made copy was
    // left.
    EXPECT_EQ(std::distance(fs::directory_iterator(locked), fs::directory_iterator()), 1) << "nothing left beside it";
    EXPECT_EQ(document.FileName(), Path("elsewhere.evl"));
    EXPECT_FALSE(document.HasUnsavedChanges());
    EXPECT_EQ(ReadWholeFile(Path("elsewhere.evl"), kMaxListFileSize).text, ArmyListText("Iron Legion", list.Units()));
}

TEST_F(MainFilesTest, PipesDevicesAndHugeFilesAreRefusedBeforeAnythingIsRead)
{
    const std::string pipe = Path("pipe.evl");
    // Nothing ever writes to this pipe, so an ordinary open for reading would wait forever and
    // hang the test.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string huge = Path("huge.evl");
    WriteText(huge, "");
    // One byte past the limit is the smallest size to be refused. The file is extended without
    // writing its contents.
    std::filesystem::resize_file(huge, kMaxListFileSize + 1);
    SetUnits({RealUnit("Kept", "HQ", 1, 50)});

    dialogs.ExpectOpenFile(pipe);
    dialogs.ExpectError(messages::NotARegularFile(pipe));
    Action("openListAction")->trigger();
    dialogs.ExpectOpenFile(huge);
    dialogs.ExpectError(messages::FileTooLarge(huge));
    Action("openListAction")->trigger();
    // Import must make the same check as opening a list.
    dialogs.ExpectOpenFile(pipe);
    dialogs.ExpectError(messages::NotARegularFile(pipe));
    window.ImportUnit();
    EXPECT_EQ(UnitNames(), std::vector<std::string>{"Kept"});

    // This device never reaches an end, so reading it whole would not finish.
    dialogs.ExpectError(messages::NotARegularFile("/dev/zero"));
    window.LoadDatafile("/dev/zero");
    // The failed load keeps the race's name but takes the open command away, so this step has to
    // come last in the test.
    EXPECT_EQ(race.name, "Iron Legion");
    EXPECT_FALSE(Action("openListAction")->isEnabled());
}

TEST_F(MainFilesTest, AByteOrderMarkBeforeATroopFileIsSkipped)
{
    const std::string path = Path("blades.evu");
    // The three bytes are the UTF-8 byte order mark. Left in place, they would become part of the
    // first line, and the race's name would no longer match.
    WriteText(path, "\xEF\xBB\xBF" + TroopFileText("Iron Legion", RealUnit("Blades", "EL", 4, 18)));
    dialogs.ExpectOpenFile(path);
    window.ImportUnit();
    ASSERT_EQ(List(1)->Count(), 1);
    EXPECT_EQ(List(1)->Caption(0), QStringLiteral("Blades"));
}

} // namespace
} // namespace evenmarch
