// A list keeps to one encoding: a list written in Windows-1252 on a race whose datafile is plain
// ASCII (as older programs wrote them), names typed that it cannot hold, units pasted and imported
// from lists of the other encoding, and the list stored as UTF-8 from then on.
#include "MainWindowFixture.h"
#include "model/FileAccess.h"
#include "model/ListFiles.h"
#include "model/Messages.h"
#include "model/TextEncoding.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <fstream>

namespace evenmarch {
namespace {

// "Wölfe" and "Jäger" as Windows-1252 and as UTF-8 write them.
const std::string kWolvesWindows1252 = "W\xf6lfe";
const std::string kWolvesUtf8 = "W\xc3\xb6lfe";
const std::string kHuntersUtf8 = "J\xc3\xa4ger";
const QString kOmega = QStringLiteral("\u03a9mega");

class ListEncodingTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        window.LoadDatafile(kIronLegion);
        ASSERT_EQ(race.datafileEncoding, TextEncoding::Utf8); // plain ASCII
    }

    std::string Path(const char* name) const { return QDir(folder.path()).filePath(QLatin1String(name)).toStdString(); }

    // Opens a list of these units, written byte for byte as given.
    void OpenList(const std::vector<UnitRec>& units)
    {
        const std::string path = Path("opened.evl");
        std::ofstream(path, std::ios::binary) << ArmyListText("Iron Legion", units);
        if (document.HasUnsavedChanges())
            dialogs.ExpectConfirm(messages::kListNotSaved, true);
        dialogs.ExpectOpenFile(path);
        window.OpenList();
        ASSERT_EQ(list.Size(), units.size());
    }

    std::string SaveAs(const char* name)
    {
        dialogs.ExpectSaveFile(Path(name));
        Action("saveListAsAction")->trigger();
        return ReadWholeFile(Path(name), kMaxListFileSize).text;
    }

    // Whether File > Store List as UTF-8 is offered when the menu opens.
    bool StoreAsUtf8Offered() const
    {
        QMenu* file = qobject_cast<QMenu*>(Action("storeAsUtf8Action")->parent());
        emit file->aboutToShow();
        return Action("storeAsUtf8Action")->isEnabled();
    }

    void CopyUnitAt(int listIndex, int row)
    {
        ClickItem(listIndex, row);
        Action("copyUnitAction")->trigger();
    }

    QTemporaryDir folder;
};

TEST_F(ListEncodingTest, ANameTheListCannotHoldIsRefusedUntilTheListIsStoredAsUtf8)
{
    OpenList({RealUnit(kWolvesWindows1252, "HQ", 1, 50)});
    ASSERT_EQ(document.ListEncoding(), TextEncoding::Windows1252);
    ClickItem(0, 0);
    dialogs.ExpectError(messages::CharactersNotHeld("'\xce\xa9'", true));
    EXPECT_FALSE(window.onTroopListEdited(0, kOmega));
    EXPECT_EQ(UnitNames(), std::vector<std::string>{kWolvesWindows1252});
    EXPECT_FALSE(document.HasUnsavedChanges());

    ASSERT_TRUE(StoreAsUtf8Offered());
    Action("storeAsUtf8Action")->trigger();
    EXPECT_EQ(UnitNames(), std::vector<std::string>{kWolvesUtf8});
    EXPECT_EQ(List(0)->Caption(0), QStringLiteral("W\u00f6lfe"));
    EXPECT_TRUE(document.HasUnsavedChanges());
    EXPECT_FALSE(StoreAsUtf8Offered());
    EXPECT_EQ(Action("undoAction")->text(), QStringLiteral("Undo Store as UTF-8"));

    ClickItem(0, 0);
    EXPECT_TRUE(window.onTroopListEdited(0, kOmega));
    const std::string saved = SaveAs("utf8.evl");
    EXPECT_TRUE(IsValidUtf8(saved));
    EXPECT_NE(saved.find("\r\nHQ\r\n\xce\xa9mega\r\n"), std::string::npos) << saved;

    // Both steps taken back: the list as it was opened, in its own encoding.
    Action("undoAction")->trigger();
    Action("undoAction")->trigger();
    EXPECT_EQ(UnitNames(), std::vector<std::string>{kWolvesWindows1252});
    EXPECT_EQ(document.ListEncoding(), TextEncoding::Windows1252);
    Action("redoAction")->trigger();
    EXPECT_EQ(UnitNames(), std::vector<std::string>{kWolvesUtf8});
    EXPECT_EQ(document.ListEncoding(), TextEncoding::Utf8);
}

TEST_F(ListEncodingTest, AUnitPastedFromAListOfTheOtherEncodingIsWrittenInThisOne)
{
    // Copied from a list in Windows-1252, pasted into one in UTF-8.
    OpenList({RealUnit(kWolvesWindows1252, "HQ", 1, 50)});
    CopyUnitAt(0, 0);
    OpenList({RealUnit(kHuntersUtf8, "TR", 5, 10)});
    ASSERT_EQ(document.ListEncoding(), TextEncoding::Utf8);
    Action("pasteUnitAction")->trigger();
    EXPECT_EQ(UnitNames(), (std::vector<std::string>{kHuntersUtf8, kWolvesUtf8}));
    const std::string saved = SaveAs("mixed.evl");
    EXPECT_TRUE(IsValidUtf8(saved)) << saved;

    // And back: a UTF-8 unit goes into a Windows-1252 list as that encoding writes it, and one
    // named with a character it cannot hold, here pasted as text, is refused.
    CopyUnitAt(2, 0);
    OpenList({RealUnit(kWolvesWindows1252, "HQ", 1, 50)});
    Action("pasteUnitAction")->trigger();
    EXPECT_EQ(UnitNames(), (std::vector<std::string>{kWolvesWindows1252, "J\xe4ger"}));
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(TroopFileText("Iron Legion", RealUnit("\xce\xa9mega", "EL", 1, 30))));
    dialogs.ExpectError(messages::CharactersNotHeld("'\xce\xa9'", true));
    Action("pasteUnitAction")->trigger();
    EXPECT_EQ(list.Size(), 2u);
    EXPECT_FALSE(IsValidUtf8(SaveAs("windows1252.evl")));
}

TEST_F(ListEncodingTest, AnImportedUnitIsWrittenInTheListsEncodingAndItsNameCheckedThere)
{
    OpenList({RealUnit(kWolvesWindows1252, "HQ", 1, 50)});
    const std::string troopFile = Path("wolves.evu");
    std::ofstream(troopFile, std::ios::binary) << TroopFileText("Iron Legion", RealUnit(kWolvesUtf8, "HQ", 1, 45));
    dialogs.ExpectOpenFile(troopFile);
    dialogs.ExpectError(messages::TroopfileNameTaken("Headquarter", kWolvesWindows1252));
    window.ImportUnit();
    EXPECT_EQ(list.Size(), 1u);

    ClickItem(0, 0);
    ASSERT_TRUE(window.onTroopListEdited(0, QStringLiteral("Alt")));
    dialogs.ExpectOpenFile(troopFile);
    window.ImportUnit();
    EXPECT_EQ(UnitNames(), (std::vector<std::string>{"Alt", kWolvesWindows1252}));
}

TEST_F(ListEncodingTest, AListOfADatafileInWindows1252IsNotOfferedUtf8)
{
    window.LoadDatafile(std::string(EVENMARCH_WINDOWS1252_FIXTURES) + "/gruenwald.ini");
    ASSERT_EQ(race.datafileEncoding, TextEncoding::Windows1252);
    SetUnits({RealUnit("Stab", "HQ", 1, 50)});
    EXPECT_FALSE(StoreAsUtf8Offered());
    ClickItem(0, 0);
    dialogs.ExpectError(messages::CharactersNotHeld("'\xce\xa9', '\xd0\x96'", false));
    EXPECT_FALSE(window.onTroopListEdited(0, QStringLiteral("\u03a9mega \u0416")));
    Action("storeAsUtf8Action")->trigger();
    EXPECT_EQ(UnitNames(), std::vector<std::string>{"Stab"});
    EXPECT_FALSE(Action("undoAction")->isEnabled());
}

} // namespace
} // namespace evenmarch
