#include "MainWindowFixture.h"
#include "model/ListFiles.h"
#include "model/Messages.h"

#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace evenmarch {
namespace {

const std::string kOtherWriters = "written by another copy of the program\n";

class FilesOnDiskTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        window.LoadDatafile(kIronLegion);
    }

    std::string Path(const char* name) const { return QDir(folder.path()).filePath(QLatin1String(name)).toStdString(); }
    static void WriteText(const std::string& path, const std::string& text)
    {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string FileText(const std::string& path)
    {
        std::ostringstream text;
        text << std::ifstream(path, std::ios::binary).rdbuf();
        return text.str();
    }

    // A list of one unit saved to a new file, then a change to save.
    std::string SavedListWithAChange()
    {
        const std::string path = Path("army.evl");
        AddUnits({RealUnit("First", "HQ", 1, 50)});
        dialogs.ExpectSaveFile(path);
        Action("saveListAction")->trigger();
        EXPECT_FALSE(document.HasUnsavedChanges());
        AddUnits({RealUnit("Blades", "EL", 4, 18)});
        return path;
    }

    QTemporaryDir folder;
};

TEST_F(FilesOnDiskTest, AListAnotherWriterSavedIsNotWrittenOverWithoutAQuestion)
{
    const std::string path = SavedListWithAChange();
    WriteText(path, kOtherWriters);

    // Cancel writes nothing, and the changes stay to be saved.
    dialogs.ExpectAskToOverwrite(messages::ChangedOnDisk(path), OverwriteChoice::Cancel);
    Action("saveListAction")->trigger();
    EXPECT_EQ(FileText(path), kOtherWriters);
    EXPECT_TRUE(document.HasUnsavedChanges());

    // Save As writes elsewhere, and the list belongs to that file from then on.
    const std::string elsewhere = Path("mine.evl");
    dialogs.ExpectAskToOverwrite(messages::ChangedOnDisk(path), OverwriteChoice::SaveAs);
    dialogs.ExpectSaveFile(elsewhere);
    Action("saveListAction")->trigger();
    EXPECT_EQ(FileText(path), kOtherWriters);
    EXPECT_NE(FileText(elsewhere).find("Blades"), std::string::npos);
    EXPECT_EQ(document.FileName(), elsewhere);
    EXPECT_FALSE(document.HasUnsavedChanges());

    // Overwrite writes over what the other wrote.
    WriteText(elsewhere, kOtherWriters);
    AddUnits({RealUnit("Second", "HQ", 1, 45)});
    dialogs.ExpectAskToOverwrite(messages::ChangedOnDisk(elsewhere), OverwriteChoice::Overwrite);
    Action("saveListAction")->trigger();
    EXPECT_NE(FileText(elsewhere).find("Second"), std::string::npos);
    EXPECT_FALSE(document.HasUnsavedChanges());
}

TEST_F(FilesOnDiskTest, AFileUnchangedOnDiskIsWrittenOverWithoutAQuestion)
{
    const std::string path = SavedListWithAChange();
    // The same bytes written again (a backup tool, a touch) leave nothing to ask about.
    const std::string saved = FileText(path);
    const auto later = std::filesystem::last_write_time(path) + std::chrono::seconds(5);
    WriteText(path, saved);
    std::filesystem::last_write_time(path, later);

    // The scripted dialogs fail the test on any box nobody expected.
    Action("saveListAction")->trigger();
    EXPECT_NE(FileText(path).find("Blades"), std::string::npos);
    AddUnits({RealUnit("Second", "HQ", 1, 45)});
    Action("saveListAction")->trigger();
    EXPECT_NE(FileText(path).find("Second"), std::string::npos);
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(FilesOnDiskTest, AListOpenedFromItsFileIsGuardedLikeOneSavedThere)
{
    const std::string path = SavedListWithAChange();
    ASSERT_TRUE(document.UndoStack().canUndo());
    document.UndoStack().undo();
    dialogs.ExpectOpenFile(path);
    Action("openListAction")->trigger();
    AddUnits({RealUnit("Blades", "EL", 4, 18)});
    WriteText(path, kOtherWriters);
    dialogs.ExpectAskToOverwrite(messages::ChangedOnDisk(path), OverwriteChoice::Cancel);
    Action("saveListAction")->trigger();
    EXPECT_EQ(FileText(path), kOtherWriters);
}

TEST_F(FilesOnDiskTest, AListWithoutChangesIsOfferedAgainWhenItsFileChangesOnDisk)
{
    const std::string path = Path("army.evl");
    AddUnits({RealUnit("First", "HQ", 1, 50)});
    dialogs.ExpectSaveFile(path);
    Action("saveListAction")->trigger();
    ASSERT_FALSE(document.Modified());
    // Another copy of the program saves the list with units of its own, the way editors do:
    // written beside it, then renamed over it.
    const auto otherCopySaves = [&](std::vector<UnitRec> units) {
        WriteText(path + ".new", ArmyListText(race.name, units, std::nullopt));
        std::filesystem::rename(path + ".new", path);
    };

    dialogs.ExpectConfirm(messages::OpenChangedFileAgain(path), false);
    otherCopySaves({RealUnit("First", "HQ", 1, 50), RealUnit("Third", "HQ", 1, 40)});
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs.Finished(); }, 5000));
    EXPECT_EQ(UnitNames(), std::vector<std::string>{"First"});

    dialogs.ExpectConfirm(messages::OpenChangedFileAgain(path), true);
    otherCopySaves({RealUnit("First", "HQ", 1, 50), RealUnit("Fourth", "HQ", 1, 40)});
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs.Finished(); }, 5000));
    EXPECT_EQ(UnitNames(), (std::vector<std::string>{"First", "Fourth"}));
    EXPECT_EQ(document.FileName(), path);
    EXPECT_FALSE(document.Modified());

    // With changes to save nothing is offered (the scripted dialogs fail the test on any box
    // nobody expected); the save asks instead.
    AddUnits({RealUnit("Fifth", "HQ", 1, 30)});
    otherCopySaves({RealUnit("Sixth", "HQ", 1, 50)});
    QTest::qWait(1000);
    dialogs.ExpectAskToOverwrite(messages::ChangedOnDisk(path), OverwriteChoice::Cancel);
    Action("saveListAction")->trigger();
    EXPECT_NE(FileText(path).find("Sixth"), std::string::npos);
}

// Two copies of the program on one list, each saving in turn.
TEST_F(FilesOnDiskTest, TwoWindowsOnOneListNeverWriteOverEachOtherUnasked)
{
    const std::string path = Path("army.evl");
    WriteText(path, ArmyListText(race.name, {RealUnit("First", "HQ", 1, 50)}, std::nullopt));
    Race otherRace;
    ArmyDocument otherDocument{otherRace};
    MainWindow other{otherRace, otherDocument};
    other.LoadDatafile(kIronLegion);
    for (MainWindow* copy : {&window, &other}) {
        dialogs.ExpectOpenFile(path);
        copy->OpenList();
    }

    // The first saves as usual; the second is asked, and keeps its list on Cancel.
    AddUnits({RealUnit("Mine", "HQ", 1, 40)});
    window.SaveList(false);
    ASSERT_TRUE(otherDocument.AddUnit(RealUnit("Theirs", "EL", 4, 18)).IsDone());
    dialogs.ExpectAskToOverwrite(messages::ChangedOnDisk(path), OverwriteChoice::Cancel);
    other.SaveList(false);
    EXPECT_NE(FileText(path).find("Mine"), std::string::npos);
    EXPECT_TRUE(otherDocument.HasUnsavedChanges());

    // Told to overwrite, it does; the first, with nothing to save, is offered what is on disk now.
    dialogs.ExpectAskToOverwrite(messages::ChangedOnDisk(path), OverwriteChoice::Overwrite);
    other.SaveList(false);
    EXPECT_EQ(FileText(path).find("Mine"), std::string::npos);
    dialogs.ExpectConfirm(messages::OpenChangedFileAgain(path), true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs.Finished(); }, 5000));
    EXPECT_EQ(UnitNames(), (std::vector<std::string>{"First", "Theirs"}));

    // Each now holds what the file holds: the next save of either asks nothing.
    AddUnits({RealUnit("Later", "HQ", 1, 30)});
    window.SaveList(false);
    EXPECT_NE(FileText(path).find("Later"), std::string::npos);
}

} // namespace
} // namespace evenmarch
