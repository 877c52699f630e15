/*
 * Checks that reloading a datafile swaps the catalogue underneath an open army list without
 * disturbing the list, its undo history or its file name. Each test writes a datafile into a
 * temporary folder, loads it, replaces it on disk and then reloads by action, by direct call, by
 * the link in the status bar or through the file watch. The outcome is read from the race, the
 * army document and the status labels. A refused reload must leave the loaded race and the list as
 * they were.
 */
#include "EditorsFixture.h"
#include "model/FileAccess.h"
#include "model/Messages.h"
#include "platform/UserSettings.h"

#include <QDir>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace evenmarch {
namespace {

const std::string kSampleRaceFile = std::string(EVENMARCH_SAMPLE_DATA_DIR) + "/races/ashen_concord.ini";

// Entries are numbered in file order, so the Chief is entry 1 and the Trooper entry 2; the tests
// look them up by these numbers. The text has no problems, which keeps the problem count hidden
// after the first load.
const std::string kTinkers = "[Race]\nName=Tinkers\n[WeaponSpecs]\n1=Rifle,24,3,6,Rapid Fire,Issue\n"
                             "[Organisation]\nTR=1-6\n"
                             "[Troop1]\nName=Chief\nType=HQ\nPoints=50\nMax=1\n"
                             "[Troop2]\nName=Trooper\nType=TR\nPoints=10\nMax=10\nWeapon1=Rifle\n";
// The chief dropped, the trooper dearer, a sapper and a scout new; the scout's points misspelt.
const std::string kTinkersEdited = "[Race]\nName=Tinkers\n[WeaponSpecs]\n1=Rifle,24,3,6,Rapid Fire,Issue\n"
                                   "[Organisation]\nTR=2-6\n"
                                   "[Troop1]\nName=Trooper\nType=TR\nPoints=12\nMax=10\nWeapon1=Rifle\n"
                                   "[Troop2]\nName=Sapper\nType=TR\nPoints=15\nMax=5\n"
                                   "[Troop3]\nName=Scout\nType=TR\nPionts=8\nMax=5\n";

class DatafileReloadTest : public EditorsTest {
protected:
    void SetUp() override
    {
        // The base fixture has to be set up first. A failed assertion in SetUp keeps the test body
        // from running, so no test writes to a folder that was not created.
        EditorsTest::SetUp();
        ASSERT_TRUE(folder.isValid());
    }

    std::string Path(const char* name) const { return QDir(folder.path()).filePath(QLatin1String(name)).toStdString(); }

    // As most editors save: a new file written beside the old one and renamed over it.
    static void ReplaceFile(const std::string& path, const std::string& text)
    {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the rename. The watch therefore does not see a half-written file under the real
        // name.
        std::ofstream(path + ".new", std::ios::binary) << text;
        ASSERT_EQ(std::rename((path + ".new").c_str(), path.c_str()), 0);
    }
    static std::string FileText(const std::string& path)
    {
        std::ostringstream text;
        // Copies the bytes unchanged, as both streams avoid newline translation. A file that
        // cannot be opened gives an empty string, not an error.
        text << std::ifstream(path, std::ios::binary).rdbuf();
        return text.str();
    }

    QAction* Action(const char* name) { return Find<QAction>(windows.mainWindow, name); }
    QLabel* StatusLabel(const char* name) { return Find<QLabel>(windows.mainWindow, name); }
    bool StatusShows(const char* name)
    {
        return StatusLabel(name)->isVisibleTo(&windows.mainWindow)
            && windows.mainWindow.statusBar()->isVisibleTo(&windows.mainWindow);
    }

    // The entries the add-models dialog offers for a new Troops squad.
    std::vector<std::string> TroopsOffered()
    {
        std::vector<std::string> offered;
        // Each handler scripts the next dialog before it clicks the button that opens it, because
        // a modal dialog holds up the click until it is closed. The squad and the unit are both
        // cancelled, so the army list gains nothing, and the names are filled in by the time the
        // trigger returns.
        modals.Expect<UnitEditor>("UnitEditor", [&](UnitEditor& unit) {
            modals.Expect<SquadEditor>("SquadEditor", [&](SquadEditor& squad) {
                modals.Expect<AddModelsDialog>("AddModelsDialog", [&](AddModelsDialog& form) {
                    offered = Items(form, "entryList");
                    Click(form, "okButton");
                });
                Click(squad, "addModelsButton");
                Click(squad, "cancelButton");
            });
            Click(unit, "addSquadButton");
            Click(unit, "cancelButton");
        });
        Action("newTroopAction")->trigger();
        return offered;
    }

    // The Tinkers loaded from their file, with a list of one unit to save.
    std::string LoadTinkers()
    {
        const std::string path = Path("tinkers.ini");
        std::ofstream(path, std::ios::binary) << kTinkers;
        EXPECT_TRUE(windows.mainWindow.LoadDatafile(path));
        // Leaves the document modified, with one unit and one undo step. The tests below count on
        // both being exactly one after a reload.
        EXPECT_TRUE(windows.armyDocument.AddUnit(UnitRec{"Line", "TR", 10, {SquadRec{"Team", 1, 0, {}}}}).IsDone());
        return path;
    }

    // Removes the folder and everything in it when the fixture is destroyed.
    QTemporaryDir folder;
};

TEST_F(DatafileReloadTest, AnUnchangedDatafileReloadsWithTheListAndItsHistoryAsTheyStood)
{
    const std::string datafile = Path("ashen_concord.ini");
    const std::string listFile = Path("ashen_host.evl");
    const std::string listBytes = FileText(std::string(EVENMARCH_SAMPLE_DATA_DIR) + "/lists/ashen_host.evl");
    std::ofstream(datafile, std::ios::binary) << FileText(kSampleRaceFile);
    std::ofstream(listFile, std::ios::binary) << listBytes;
    ASSERT_TRUE(windows.mainWindow.LoadDatafile(datafile));
    dialogs.ExpectOpenFile(listFile);
    Action("openListAction")->trigger();
    ArmyDocument& document = windows.armyDocument;
    ASSERT_FALSE(document.List().Empty());
    // Makes one undoable change on top of the opened file, so there is a history for the reload to
    // preserve.
    ASSERT_TRUE(document.SetLimit(PointsLimit{1750}).IsDone());
    const std::vector<UnitRec> units = document.List().Units();

    Action("reloadDatafileAction")->trigger();
    EXPECT_TRUE(StatusShows("reloadLabel"));
    EXPECT_EQ(StatusLabel("reloadLabel")->text(),
        QStringLiteral("Datafile reloaded: 0 entries added, 0 changed, 0 removed, 0 problems"));
    EXPECT_EQ(document.List().Units(), units);
    EXPECT_EQ(document.List().Limit(), PointsLimit{1750});
    EXPECT_EQ(document.FileName(), listFile);
    EXPECT_TRUE(document.Modified());
    ASSERT_EQ(document.UndoStack().count(), 1);

    // Undoing the limit must bring back the unmodified state, which shows that the reload kept the
    // undo stack's clean mark as well as its steps. The save that follows has to give the opened
    // file byte for byte.
    document.UndoStack().undo();
    EXPECT_FALSE(document.Modified());
    windows.mainWindow.SaveList(false);
    EXPECT_EQ(FileText(listFile), listBytes);
}

TEST_F(DatafileReloadTest, AReloadSaysWhatChangedAndTheEditorsOfferTheNewCatalogue)
{
    const std::string path = LoadTinkers();
    // The Chief is an HQ entry, so a Troops squad is offered the Trooper alone.
    EXPECT_EQ(TroopsOffered(), std::vector<std::string>{"Trooper"});
    EXPECT_FALSE(StatusShows("problemCountLabel"));

    ReplaceFile(path, kTinkersEdited);
    EXPECT_TRUE(windows.mainWindow.ReloadDatafile());
    // Added are Sapper and Scout, changed is the Trooper (10 to 12 points), removed is the Chief,
    // and the misspelt key is the problem. Entries are not paired by number: that would give one
    // added, two changed and none removed.
    EXPECT_EQ(StatusLabel("reloadLabel")->text(),
        QStringLiteral("Datafile reloaded: 2 entries added, 1 changed, 1 removed, 1 problem"));
    EXPECT_EQ(TroopsOffered(), (std::vector<std::string>{"Trooper", "Sapper", "Scout"}));
    // The Trooper has moved from entry 2 to entry 1, into the Chief's place.
    EXPECT_EQ(windows.race.Entry(1).points, "12");
    EXPECT_EQ(windows.race.FindEntry("Chief", "HQ"), 0);
    // The chart came along, the warnings and the problems were worked out again.
    EXPECT_EQ(windows.race.organisation.ranges[2].least, 2);
    EXPECT_TRUE(StatusShows("problemCountLabel"));
    EXPECT_TRUE(StatusLabel("problemCountLabel")->text().startsWith(QStringLiteral("1 problem in this datafile")));
    EXPECT_EQ(windows.armyDocument.List().Size(), 1u);
    EXPECT_EQ(windows.armyDocument.UndoStack().count(), 1);
}

TEST_F(DatafileReloadTest, ABadFileOrAnotherRaceIsRefusedAndEverythingStaysAsItWas)
{
    const std::string path = LoadTinkers();
    // A copy, so it keeps the old values whatever the reloads do to the race.
    const Race before = windows.race;

    struct Case {
        const char* what;
        std::string text;
        std::string message;
    };
    const std::vector<Case> cases{{"no datafile", "just some notes\n", messages::kNotADatafile},
        {"another race", "[Race]\nName=Gearwrights\n[Troop1]\nName=Smith\nType=HQ\n", messages::kReloadAnotherRace}};
    // Each refusal leaves the Tinkers loaded, so the second case starts from the same state as the
    // first.
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.what);
        ReplaceFile(path, refused.text);
        dialogs.ExpectError(refused.message);
        EXPECT_FALSE(windows.mainWindow.ReloadDatafile());
        EXPECT_EQ(windows.race.name, "Tinkers");
        EXPECT_EQ(windows.race.Entry(1).name, before.Entry(1).name);
        EXPECT_EQ(windows.race.Entry(2).points, before.Entry(2).points);
        // The name is kept too, so the next reload still reads the same path.
        EXPECT_EQ(windows.race.datafileName, path);
        EXPECT_FALSE(StatusShows("reloadLabel"));
        EXPECT_EQ(windows.armyDocument.List().Size(), 1u);
        EXPECT_TRUE(windows.armyDocument.Modified());
    }
    // With the file gone the reload fails on reading, and the catalogue in memory has to survive
    // that as well.
    dialogs.ExpectError(messages::ReadError(ENOENT, path, std::strerror(ENOENT)));
    std::remove(path.c_str());
    EXPECT_FALSE(windows.mainWindow.ReloadDatafile());
    EXPECT_EQ(windows.race.Entry(1).name, "Chief");
}

TEST_F(DatafileReloadTest, AWatchedDatafileChangedOnDiskIsOfferedAndReloadedAtOnceWhenAutomatic)
{
    const std::string path = LoadTinkers();
    EXPECT_FALSE(Action("reloadAutomaticallyAction")->isChecked());

    ReplaceFile(path, kTinkers + "[Troop3]\nName=Sapper\nType=TR\n");
    // The change notice arrives through the event loop, which qWaitFor keeps running until the
    // label shows or five seconds have passed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return StatusShows("reloadLabel"); }, 5000));
    EXPECT_TRUE(StatusLabel("reloadLabel")->text().startsWith(QLatin1String(messages::kDatafileChangedOnDisk)));
    EXPECT_EQ(windows.race.FindEntry("Sapper", "TR"), 0); // offered, not done
    // Stands in for a click on the link in the label.
    emit StatusLabel("reloadLabel")->linkActivated(QStringLiteral("reload"));
    EXPECT_EQ(windows.race.FindEntry("Sapper", "TR"), 3);
    EXPECT_EQ(StatusLabel("reloadLabel")->text(),
        QStringLiteral("Datafile reloaded: 1 entry added, 0 changed, 0 removed, 0 problems"));

    Action("reloadAutomaticallyAction")->trigger();
    EXPECT_TRUE(UserSettings::Read()->value(QStringLiteral("Datafile/ReloadAutomatically")).toBool());
    // Renamed over once already: the watch has to have been taken up again on the new file.
    ReplaceFile(path, kTinkersEdited);
    ASSERT_TRUE(QTest::qWaitFor([&] { return windows.race.FindEntry("Scout", "TR") != 0; }, 5000));
    // Counted against the race now loaded, which already has a Sapper without points: Scout is
    // added, Trooper and Sapper are changed, Chief is removed.
    EXPECT_EQ(StatusLabel("reloadLabel")->text(),
        QStringLiteral("Datafile reloaded: 1 entry added, 2 changed, 1 removed, 1 problem"));
    EXPECT_EQ(windows.armyDocument.List().Size(), 1u);
}

} // namespace
} // namespace evenmarch
