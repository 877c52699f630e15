/*
 * Drives the main window's recent lists and recent datafiles menus through its actions and keys,
 * and checks the entries, the loaded race, the units and the document afterwards. Files are
 * written to a temporary folder, and a dialog's answer is queued before the action that raises it,
 * because the open or load runs to its end inside the trigger. The entries are kept in QSettings,
 * so they outlast a window and can be read by a second one. Menu positions matter: index 0 is the
 * file used last, and the tests choose an older file by its index.
 */
#include "MainWindowFixture.h"
#include "model/FileAccess.h"
#include "model/ListFiles.h"
#include "model/Messages.h"

#include <QDir>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace evenmarch {
namespace {

// Each test starts with no recent files, before its window reads them.
struct NoRecentFiles {
    // Clears the stored entries in the constructor and not in SetUp, since by SetUp the window of
    // the fixture already exists.
    NoRecentFiles() { QSettings().remove(QStringLiteral("recent")); }
};

// The order of the bases counts: C++ builds them from left to right, so the settings are cleared
// before the base that brings the window is built. Swapped, a window could show the entries of the
// test before.
class RecentFilesMenusTest : private NoRecentFiles, public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // A fatal failure here keeps the test body from running, so nothing is written under a
        // folder that could not be made.
        ASSERT_TRUE(folder.isValid());
    }

    std::string Path(const char* name) const
    {
        // Resolves the folder alone, because canonical throws for a path that does not exist and
        // the named file may still have to be written. The result has the form in which the menus
        // show their paths, even where the temporary folder is reached by a link.
        return std::filesystem::canonical(folder.path().toStdString()).append(name).string();
    }
    static void WriteText(const std::string& path, const std::string& text)
    {
        // The unnamed stream is closed at the end of this statement, so the text is on disk on
        // return. Binary mode keeps "\r\n" as it stands, and an existing file is replaced.
        std::ofstream(path, std::ios::binary) << text;
    }

    // An Iron Legion list file of one unit.
    std::string IronLegionList(const char* name, const char* unitName = "Guard")
    {
        const std::string path = Path(name);
        WriteText(path, ArmyListText("Iron Legion", {RealUnit(unitName, "HQ", 1, 50)}));
        return path;
    }

    // Takes the window as a parameter so that a second window can be examined as well. EXPECT is
    // used because ASSERT needs a function that returns void.
    static QMenu* Menu(const MainWindow& shown, const char* name)
    {
        auto* menu = shown.findChild<QMenu*>(QLatin1String(name));
        EXPECT_NE(menu, nullptr) << name;
        return menu;
    }
    QMenu* RecentLists() const { return Menu(window, "recentListsMenu"); }
    QMenu* RecentDatafiles() const { return Menu(window, "recentDatafilesMenu"); }

    // Each entry's text and the path its status tip shows.
    static std::vector<std::pair<QString, std::string>> Entries(QMenu* menu)
    {
        std::vector<std::pair<QString, std::string>> entries;
        for (const QAction* item : menu->actions())
            entries.emplace_back(item->text(), item->statusTip().toStdString());
        return entries;
    }

    void OpenThroughTheDialog(const std::string& path)
    {
        // The file choice is queued first, as the trigger asks for it before returning.
        dialogs.ExpectOpenFile(path);
        Action("openListAction")->trigger();
    }

    QTemporaryDir folder;
};

// Follows the order step by step: the first list is opened, the second saved, then the first
// opened again, which leaves the first at 1 and the second at 2.
TEST_F(RecentFilesMenusTest, ListsOpenedOrSavedAndDatafilesLoadedComeFirstEachOnceAndAreKept)
{
    EXPECT_FALSE(RecentLists()->isEnabled());
    EXPECT_FALSE(RecentDatafiles()->isEnabled());

    window.LoadDatafile(kIronLegion);
    const std::string ironLegion = std::filesystem::canonical(kIronLegion).string();
    EXPECT_EQ(Entries(RecentDatafiles()),
        (std::vector<std::pair<QString, std::string>>{{QStringLiteral("&1 iron_legion.ini"), ironLegion}}));
    EXPECT_TRUE(RecentDatafiles()->isEnabled());
    EXPECT_FALSE(RecentLists()->isEnabled());

    // The name holds an ampersand because a single one in a menu text marks the shortcut letter.
    // The entry has to double it to show it, as the expected text does.
    const std::string first = IronLegionList("first & last.evl");
    OpenThroughTheDialog(first);
    dialogs.ExpectSaveFile(Path("second.evl"));
    Action("saveListAsAction")->trigger();
    // The same file by another path moves up and is not listed twice.
    OpenThroughTheDialog(folder.path().toStdString() + "/./first & last.evl");
    const std::vector<std::pair<QString, std::string>> expected{
        {QStringLiteral("&1 first && last.evl"), first}, {QStringLiteral("&2 second.evl"), Path("second.evl")}};
    EXPECT_EQ(Entries(RecentLists()), expected);
    EXPECT_TRUE(RecentLists()->isEnabled());

    // A failed open or save adds nothing.
    WriteText(Path("orcs.evl"), "Orcs\r\nVersion 2.0\r\n");
    dialogs.ExpectOpenFile(Path("orcs.evl"));
    dialogs.ExpectError(messages::kNotThisRace);
    Action("openListAction")->trigger();
    // The parent folder does not exist, so the write fails with ENOENT.
    dialogs.ExpectSaveFile(Path("no-such-folder/third.evl"));
    dialogs.ExpectError(messages::WriteError(ENOENT, Path("no-such-folder/third.evl"), std::strerror(ENOENT)));
    Action("saveListAsAction")->trigger();
    EXPECT_EQ(Entries(RecentLists()), expected);

    // The next run offers the same.
    Race nextVars;
    ArmyDocument nextDocument{nextVars};
    // This window gets a race and a document of its own, so its entries come from what the first
    // one stored.
    MainWindow next{nextVars, nextDocument};
    EXPECT_EQ(Entries(Menu(next, "recentListsMenu")), expected);
    EXPECT_EQ(Entries(Menu(next, "recentDatafilesMenu")).size(), 1u);
}

// Uses the time stamp of the settings file to tell whether it was written.
TEST_F(RecentFilesMenusTest, TheMostRecentFilesUsedAgainAreNotWrittenAgain)
{
    window.LoadDatafile(kIronLegion);
    const std::string first = IronLegionList("first.evl");
    OpenThroughTheDialog(first);
    const std::filesystem::path settingsFile = QSettings().fileName().toStdString();
    // Setting the stamp back an hour makes a rewrite visible even if the file system keeps coarse
    // times. The file must exist by now, as last_write_time throws otherwise.
    const auto longAgo = std::filesystem::last_write_time(settingsFile) - std::chrono::hours(1);
    std::filesystem::last_write_time(settingsFile, longAgo);

    window.LoadDatafile(kIronLegion);
    OpenThroughTheDialog(first);
    EXPECT_EQ(std::filesystem::last_write_time(settingsFile), longAgo);
    EXPECT_EQ(Entries(RecentLists()).size(), 1u);
    EXPECT_EQ(Entries(RecentDatafiles()).size(), 1u);

    // The list still holds the unit from first.evl, so changing the race asks. The sample race is
    // a new entry, which has to reach the file.
    dialogs.ExpectConfirm(messages::kRaceChange, true);
    window.LoadDatafile(kSampleRace);
    EXPECT_NE(std::filesystem::last_write_time(settingsFile), longAgo);
    EXPECT_EQ(Entries(RecentDatafiles()).size(), 2u);
}

TEST_F(RecentFilesMenusTest, ARecentListOpensWithTheQuestionsOfOpenAndFromTheKeyboard)
{
    window.LoadDatafile(kIronLegion);
    const std::string first = IronLegionList("first.evl", "Guard");
    OpenThroughTheDialog(first);
    OpenThroughTheDialog(IronLegionList("second.evl", "Other"));
    AddUnits({RealUnit("Unsaved", "TR", 2, 10)});

    dialogs.ExpectConfirm(messages::kListNotSaved, false);
    // second.evl was opened last, so index 1 is first.evl. The answer No leaves the units as they
    // were, the unsaved one included.
    RecentLists()->actions().at(1)->trigger();
    EXPECT_EQ(UnitNames(), (std::vector<std::string>{"Other", "Unsaved"}));

    // In the File menu, R for Recent Lists, then 2 for the second entry.
    dialogs.ExpectConfirm(messages::kListNotSaved, true);
    QMenu* file = window.menuBar()->actions().at(0)->menu();
    ASSERT_EQ(file->title(), QStringLiteral("&File"));
    // popup returns at once, where exec would wait for the menu to close and the keys below would
    // never be sent.
    file->popup(window.mapToGlobal(QPoint(0, 0)));
    QTest::keyClick(file, Qt::Key_R);
    ASSERT_EQ(QApplication::activePopupWidget(), RecentLists());
    QTest::keyClick(RecentLists(), Qt::Key_2);
    EXPECT_EQ(UnitNames(), std::vector<std::string>{"Guard"});
    EXPECT_EQ(document.FileName(), first);
    EXPECT_FALSE(document.HasUnsavedChanges());
    EXPECT_EQ(Entries(RecentLists()).front().second, first);
}

// The Iron Legion datafile is still among the recent datafiles when the sample race is loaded, so
// the list's race can be brought back from there.
TEST_F(RecentFilesMenusTest, ARecentListOfARaceNotLoadedLoadsItsDatafileFirst)
{
    window.LoadDatafile(kIronLegion);
    const std::string guard = IronLegionList("guard.evl");
    OpenThroughTheDialog(guard);
    dialogs.ExpectConfirm(messages::kRaceChange, true);
    window.LoadDatafile(kSampleRace);
    ASSERT_NE(race.name, "Iron Legion");
    // An unsaved unit turns the question from the one about changing the race into the one about
    // unsaved changes.
    AddUnits({RealUnit("Ashen", "TR", 2, 10)});

    // The datafile's questions come first: No keeps everything.
    dialogs.ExpectConfirm(messages::kUnsavedBeforeDatafile, false);
    RecentLists()->actions().at(0)->trigger();
    EXPECT_NE(race.name, "Iron Legion");
    EXPECT_EQ(UnitNames(), std::vector<std::string>{"Ashen"});

    // Yes to loading without saving clears the list of the other race without asking again.
    dialogs.ExpectConfirm(messages::kUnsavedBeforeDatafile, true);
    RecentLists()->actions().at(0)->trigger();
    EXPECT_EQ(race.name, "Iron Legion");
    EXPECT_EQ(UnitNames(), std::vector<std::string>{"Guard"});
    EXPECT_EQ(document.FileName(), guard);
    EXPECT_EQ(Entries(RecentDatafiles()).front().second, std::filesystem::canonical(kIronLegion).string());
}

TEST_F(RecentFilesMenusTest, WithoutItsDatafileAListOfAnotherRaceIsRefusedAsOpenRefusesIt)
{
    const std::string copy = Path("legion.ini");
    // A copy is loaded so that the remembered datafile can be deleted without touching the
    // fixture's own.
    std::filesystem::copy_file(kIronLegion, copy);
    window.LoadDatafile(copy);
    const std::string guard = IronLegionList("guard.evl");
    OpenThroughTheDialog(guard);
    dialogs.ExpectConfirm(messages::kRaceChange, true);
    window.LoadDatafile(kSampleRace);
    std::filesystem::remove(copy);

    dialogs.ExpectError(messages::kNotThisRace);
    RecentLists()->actions().at(0)->trigger();
    EXPECT_NE(race.name, "Iron Legion");
    // The race change has already emptied the list, and the refused open puts nothing in it.
    EXPECT_TRUE(list.Empty());
}

TEST_F(RecentFilesMenusTest, AFileThatHasGoneIsTakenOffWithAMessage)
{
    const std::string copy = Path("legion.ini");
    std::filesystem::copy_file(kIronLegion, copy);
    window.LoadDatafile(kIronLegion);
    // The same race under another path is an entry of its own, and being loaded last it stands at
    // index 0.
    window.LoadDatafile(copy);
    const std::string guard = IronLegionList("guard.evl");
    OpenThroughTheDialog(guard);
    std::filesystem::remove(guard);
    std::filesystem::remove(copy);

    dialogs.ExpectError(messages::RecentFileGone(guard, "Recent Lists"));
    RecentLists()->actions().at(0)->trigger();
    EXPECT_TRUE(Entries(RecentLists()).empty());
    EXPECT_FALSE(RecentLists()->isEnabled());
    // Losing the file does not touch the units already open.
    EXPECT_EQ(UnitNames(), std::vector<std::string>{"Guard"});

    dialogs.ExpectError(messages::RecentFileGone(copy, "Recent Datafiles"));
    RecentDatafiles()->actions().at(0)->trigger();
    ASSERT_EQ(Entries(RecentDatafiles()).size(), 1u);
    EXPECT_EQ(Entries(RecentDatafiles()).front().second, std::filesystem::canonical(kIronLegion).string());
}

TEST_F(RecentFilesMenusTest, ARecentDatafileLoadsWithTheQuestionsOfLoadDatafile)
{
    window.LoadDatafile(kIronLegion);
    window.LoadDatafile(kSampleRace);
    AddUnits({RealUnit("Ashen", "TR", 2, 10)});
    ASSERT_EQ(Entries(RecentDatafiles()).size(), 2u);

    dialogs.ExpectConfirm(messages::kUnsavedBeforeDatafile, false);
    // The sample race was loaded last, so index 1 is Iron Legion. After the refusal the order is
    // unchanged and the same index serves again.
    RecentDatafiles()->actions().at(1)->trigger();
    EXPECT_NE(race.name, "Iron Legion");

    dialogs.ExpectConfirm(messages::kUnsavedBeforeDatafile, true); // and no second question
    RecentDatafiles()->actions().at(1)->trigger();
    EXPECT_EQ(race.name, "Iron Legion");
    EXPECT_TRUE(list.Empty());
    EXPECT_EQ(Entries(RecentDatafiles()).front().second, std::filesystem::canonical(kIronLegion).string());
}

TEST_F(RecentFilesMenusTest, ADamagedRecentListOffersItsWholeUnitsAndKeepsItsPlace)
{
    window.LoadDatafile(kIronLegion);
    const std::string path = Path("army.evl");
    const std::string whole = ArmyListText("Iron Legion", {RealUnit("One", "HQ", 1, 50), RealUnit("Two", "TR", 2, 10)});
    WriteText(path, whole);
    OpenThroughTheDialog(path);
    OpenThroughTheDialog(IronLegionList("other.evl", "Other"));
    // Cuts the text just before its last "AW$", inside the second unit, so one whole unit remains,
    // the count the question names.
    const std::string damaged = whole.substr(0, whole.rfind("AW$"));
    WriteText(path, damaged);

    dialogs.ExpectConfirm(messages::OpenWholeUnits(messages::kCutShort, 1), true);
    RecentLists()->actions().at(1)->trigger();
    EXPECT_EQ(UnitNames(), std::vector<std::string>{"One"});
    // The units rescued have no file name and count as unsaved, so they are not tied to the
    // damaged file.
    EXPECT_EQ(document.FileName(), "");
    EXPECT_TRUE(document.HasUnsavedChanges());
    ASSERT_EQ(Entries(RecentLists()).size(), 2u);
    // Index 1 as before: opening the whole units does not move the entry to the top, and the file
    // on disk stays as it was.
    EXPECT_EQ(Entries(RecentLists()).at(1).second, path);
    EXPECT_EQ(ReadWholeFile(path, kMaxListFileSize).text, damaged);
}

} // namespace
} // namespace evenmarch
