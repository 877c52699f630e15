// The windows on a race and a list written in Windows-1252 (tests/fixtures/windows1252): names
// holding bytes such as 0xFC are shown readable, found by what carries them, and saved as they were.
#include "EditorsFixture.h"
#include "model/FileAccess.h"
#include "model/ListFiles.h"
#include "model/Messages.h"
#include "model/TextEncoding.h"
#include "platform/TextConversion.h"
#include "windows/main/NoteDialog.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace evenmarch {
namespace {

// Drives the main window and its dialogs over a datafile and a list whose names hold non-ASCII
// bytes, and checks both sides of the conversion: widgets are compared with Unicode text, the
// document and saved files with raw Windows-1252 bytes. SetUp loads the datafile first, since the
// list is read against the race's name. A test then opens the list, puts units with plain names
// into the document, or builds a unit from nothing. Expected dialogs are registered before the
// click or action that raises them, because their handlers run while that call is still in
// progress. Saved files go to a temporary folder, so the fixtures stay as they are.
const std::string kFolder = EVENMARCH_WINDOWS1252_FIXTURES;
// Unicode spelling, for what the widgets show. The same name inside the document is "Hauptmann
// M\xfcller", with one byte for the ü.
const QString kHauptmann = QStringLiteral("Hauptmann M\u00fcller");
const QString kBuechse = QStringLiteral("B\u00fcchse");

class Windows1252Test : public EditorsTest {
protected:
    void SetUp() override
    {
        EditorsTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        windows.mainWindow.LoadDatafile(kFolder + "/gruenwald.ini");
        // The race keeps its name in the datafile's own bytes: ü is the single byte 0xFC here, not
        // the UTF-8 pair 0xC3 0xBC.
        ASSERT_EQ(windows.race.name, "Gr\xfcnwald Wardens");
    }

    void OpenTheList()
    {
        dialogs.ExpectOpenFile(kFolder + "/gruenwald.evl");
        Find<QAction>(windows.mainWindow, "openListAction")->trigger();
        ASSERT_EQ(Units().size(), 2u);
    }

    // Saves the list under a new name and hands back the file's bytes.
    std::string SaveAs(const char* name)
    {
        // A name inside the temporary folder, so saving never writes over the fixture list.
        const std::string path = QDir(folder.path()).filePath(QLatin1String(name)).toStdString();
        dialogs.ExpectSaveFile(path);
        Find<QAction>(windows.mainWindow, "saveListAsAction")->trigger();
        // The bytes come back undecoded, so a test can search for 0xFC or 0xE4 and for exact CRLF
        // line ends.
        return ReadWholeFile(path, kMaxListFileSize).text;
    }

    // The list's units under names of plain ASCII, so that what a test looks at inside them is
    // reached whatever becomes of their names: "Stab" (HQ, the Hauptmann) and "Zug" (TR, Jäger).
    void ShowUnitsWithPlainNames()
    {
        // The fixture is parsed here without the open action; the race's name goes in with the
        // text, so the datafile must be loaded already.
        ArmyListRead read
            = ReadArmyList(ReadWholeFile(kFolder + "/gruenwald.evl", kMaxListFileSize).text, windows.race.name);
        ASSERT_EQ(read.units.size(), 2u);
        read.units[0].name = "Stab";
        read.units[1].name = "Zug";
        // Only the units are replaced. File name and encoding are handed back as the document
        // already holds them, so a later save uses the encoding it had before this call.
        windows.armyDocument.Open(std::move(read.units), std::nullopt, windows.armyDocument.FileName(),
            windows.armyDocument.FileEncoding(), true);
    }

    // Opens the first unit of a troop type's list and its first squad, does what the test asks in
    // the squad editor and confirms both.
    void EditFirstSquad(
        int listIndex, std::function<void(UnitEditor&)> inUnit, std::function<void(SquadEditor&)> inSquad)
    {
        // The troop type's list is picked by index: 0 holds the HQ unit, 2 the TR unit.
        SelectUnit(listIndex, 0);
        // The handlers copy what they capture. The squad editor's expectation is made inside the
        // unit editor's handler, just before the click on "editSquadButton" that opens it.
        modals.Expect<UnitEditor>("UnitEditor", [=](UnitEditor& unit) {
            inUnit(unit);
            Grid(unit)->SetCurrentRow(0);
            modals.Expect<SquadEditor>("SquadEditor", [=](SquadEditor& form) {
                // The first line of the squad is made current before the test's own step, which
                // works on the weapon and ability lists of that line.
                ClickCell(form, 0, 0);
                inSquad(form);
                Click(form, "okButton");
            });
            Click(unit, "editSquadButton");
            Click(unit, "okButton");
        });
        windows.mainWindow.EditUnit();
        // Without this check an editor that never opened would go unnoticed, as the expectations
        // of a test stand inside its handler.
        EXPECT_TRUE(modals.Finished());
    }

    // A new HQ unit whose one squad is the Hauptmann, with what to do in the squad editor first.
    void BuildHauptmannsUnit(std::function<void(SquadEditor&)> action)
    {
        modals.Expect<UnitEditor>("UnitEditor", [=](UnitEditor& unit) {
            modals.Expect<SquadEditor>("SquadEditor", [=](SquadEditor& form) {
                // The choice in the add dialog is scripted before the button is clicked, and the
                // name is given as shown, in Unicode.
                ScriptAddModels(kHauptmann, 1);
                Click(form, "addModelsButton");
                ClickCell(form, 0, 0);
                action(form);
                Click(form, "okButton");
            });
            Click(unit, "addSquadButton");
            Click(unit, "okButton");
        });
        Find<QAction>(windows.mainWindow, "newHeadquarterAction")->trigger();
    }

    QTemporaryDir folder;
};

TEST_F(Windows1252Test, AnEntryWithSuchANameIsChosenInTheAddModelsDialog)
{
    BuildHauptmannsUnit([&](SquadEditor& form) {
        // The same name is checked twice: as Unicode in the grid, then as Windows-1252 bytes in
        // the squad behind it.
        EXPECT_EQ(CellText(Grid(form), 1, 0), kHauptmann);
        ASSERT_EQ(SquadUnderEdit().Lines().size(), 1u);
        EXPECT_EQ(SquadUnderEdit().Lines()[0].name, "Hauptmann M\xfcller");
        EXPECT_EQ(SquadUnderEdit().Lines()[0].points, 60);
    });
    ASSERT_EQ(Units().size(), 1u);
    EXPECT_EQ(Units()[0].points, 60);
}

TEST_F(Windows1252Test, TheAddModelsFilterComparesNamesAsShown)
{
    modals.Expect<UnitEditor>("UnitEditor", [=](UnitEditor& unit) {
        modals.Expect<SquadEditor>("SquadEditor", [=](SquadEditor& squad) {
            modals.Expect<AddModelsDialog>("AddModelsDialog", [=](AddModelsDialog& form) {
                auto* filter = Find<QLineEdit>(form, "entryFilterEdit");
                // One item pointer serves for both filters: the filter hides rows and does not
                // remove them.
                const QListWidgetItem* jaeger = Find<QListWidget>(form, "entryList")->item(0);
                ASSERT_EQ(jaeger->text(), QStringLiteral("J\u00e4ger"));
                // A capital Ä has to match the ä of "Jäger", so letter case is folded beyond ASCII
                // too.
                QTest::keyClicks(filter, QStringLiteral("J\u00c4G"));
                EXPECT_FALSE(jaeger->isHidden());
                // keyClicks adds to what the field holds; uncleared, it would read "JÄGjag" and
                // hide the row for the wrong reason.
                filter->clear();
                // Case is ignored but the umlaut is not: "jag" does not find "Jäger".
                QTest::keyClicks(filter, QStringLiteral("jag"));
                EXPECT_TRUE(jaeger->isHidden());
                Click(form, "cancelButton");
            });
            Click(squad, "addModelsButton");
            Click(squad, "cancelButton");
        });
        Click(unit, "addSquadButton");
        Click(unit, "cancelButton");
    });
    Find<QAction>(windows.mainWindow, "newTroopAction")->trigger();
    EXPECT_TRUE(modals.Finished());
}

TEST_F(Windows1252Test, AReplaceableWeaponSwappedAndBackIsSavedWithItsBytes)
{
    ShowUnitsWithPlainNames();
    EditFirstSquad(
        0, [](UnitEditor&) {},
        [&](SquadEditor& form) {
            ClickItem(form, "replaceWeaponsList", kBuechse);
            ClickItem(form, "replacementsList", QStringLiteral("Flammenwerfer,5"));
            Click(form, "swapReplacementButton");
            EXPECT_EQ(SquadUnderEdit().Lines()[0].replaceWeapons, StringList{"Flammenwerfer,5"});
            ClickItem(form, "replacementsList", kBuechse); // the weapon swapped out is offered last
            Click(form, "swapReplacementButton");
            // The literal is split because a hex escape takes in every hex digit after it: in
            // "\xfcchse" the c would become part of the number.
            EXPECT_EQ(SquadUnderEdit().Lines()[0].replaceWeapons,
                StringList{"B\xfc"
                           "chse"});
            EXPECT_EQ(Text(form, "squadTotalLabel"), QStringLiteral("72"));
        });
    const std::string saved = SaveAs("swapped.evl");
    // RW$ must be followed by the one weapon and then at once by AW$, so this also shows that no
    // Flammenwerfer is left behind after the second swap.
    EXPECT_NE(saved.find("\r\nRW$\r\nB\xfc"
                         "chse\r\nAW$\r\n"),
        std::string::npos)
        << saved;
    // These three bytes are U+FFFD in UTF-8, the replacement character a failed decoding leaves
    // behind.
    EXPECT_EQ(saved.find("\xef\xbf\xbd"), std::string::npos) << saved;
}

TEST_F(Windows1252Test, AUnitWithSuchANameIsEditedRenamedAndDeleted)
{
    OpenTheList();
    // Taken before any editing, to show that opening the editor and pressing OK changes nothing,
    // byte for byte.
    const std::string opened = ArmyListText(windows.race.name, Units());

    SelectUnit(0, 0);
    modals.Expect<UnitEditor>("UnitEditor", [&](UnitEditor& form) {
        EXPECT_EQ(Find<QLineEdit>(form, "unitNameEdit")->text(), QStringLiteral("M\u00fcllers Stab"));
        EXPECT_EQ(CellText(Grid(form), 0, 0), QStringLiteral("F\u00fchrung"));
        Click(form, "okButton");
    });
    windows.mainWindow.EditUnit();
    EXPECT_TRUE(modals.Finished());
    EXPECT_EQ(ArmyListText(windows.race.name, Units()), opened);

    EXPECT_TRUE(windows.mainWindow.onTroopListEdited(0, QStringLiteral("M\u00fcllers Haufen")));
    // The name typed as Unicode is stored in Windows-1252, while the caption checked next shows it
    // as Unicode again.
    EXPECT_EQ(UnitNames(), (std::vector<std::string>{"M\xfcllers Haufen", "J\xe4gerzug"}));
    EXPECT_EQ(windows.mainWindow.TroopList(0)->Caption(0), QStringLiteral("M\u00fcllers Haufen"));

    dialogs.ExpectConfirm(messages::kDeleteUnit, true);
    // Deletes the unit selected above. The first list is then empty though the document still
    // holds the Jägerzug, which stands in another list.
    windows.mainWindow.onDeleteUnitClicked();
    EXPECT_EQ(UnitNames(), std::vector<std::string>{"J\xe4gerzug"});
    EXPECT_EQ(windows.mainWindow.TroopList(0)->Count(), 0);
}

TEST_F(Windows1252Test, TheDetailsOfSuchAWeaponOrAbilityAreFilled)
{
    ShowUnitsWithPlainNames();
    EditFirstSquad(
        0, [](UnitEditor&) {},
        [&](SquadEditor& form) {
            // The expected details are registered first, as the right click brings them up at
            // once.
            ExpectWeapon({QStringLiteral("S\u00e4bel"), QStringLiteral("0"), QStringLiteral("4"), QStringLiteral("6"),
                QStringLiteral("Close Combat"), QStringLiteral("Curved blade")});
            RightRelease(form, "standardWeaponsList", QStringLiteral("S\u00e4bel"));
            // The dash tells Windows-1252 from Latin-1: en dash and curly quotes are the bytes
            // 0x96, 0x93 and 0x94 there, where Latin-1 has control characters. An ü, 0xFC in both,
            // could not show the difference.
            ExpectWeapon({kBuechse, QStringLiteral("24"), QStringLiteral("3"), QStringLiteral("5"),
                QStringLiteral("Rapid Fire"), QStringLiteral("Long arm \u2013 rifled barrel")});
            RightRelease(form, "replaceWeaponsList", kBuechse);
            ExpectAbility({QStringLiteral("K\u00fchnheit"), QStringLiteral("Rerolls failed morale tests")});
            RightRelease(form, "abilitiesList", QStringLiteral("1,K\u00fchnheit,10,0"));
            ExpectAbility(
                {QStringLiteral("Wachsamkeit"), QStringLiteral("Never surprised \u2013 always \u201cready\u201d")});
            RightRelease(form, "offeredAbilitiesList", QStringLiteral("2,Wachsamkeit,5,0"));
        });
}

TEST_F(Windows1252Test, NamesTypedInTheProgramAreSavedInTheListsEncoding)
{
    ShowUnitsWithPlainNames();
    EditFirstSquad(
        2, [](UnitEditor& unit) { Find<QLineEdit>(unit, "unitNameEdit")->setText(QStringLiteral("J\u00e4gertrupp")); },
        [](SquadEditor& form) {
            Find<QComboBox>(form, "squadNameBox")->setEditText(QStringLiteral("Sp\u00e4hposten"));
        });
    // The edit above left the TR unit selected, so the HQ unit is chosen before its rename. That
    // rename is typed in the main window's list, a second way in besides the unit editor.
    SelectUnit(0, 0);
    EXPECT_TRUE(windows.mainWindow.onTroopListEdited(0, QStringLiteral("St\u00e4bchen")));

    const std::string saved = SaveAs("typed.evl");
    EXPECT_NE(saved.find("\r\nHQ\r\nSt\xe4"
                         "bchen\r\n"),
        std::string::npos)
        << saved;
    EXPECT_NE(saved.find("\r\nTR\r\nJ\xe4gertrupp\r\nSp\xe4hposten\r\nJ\xe4ger\r\n"), std::string::npos) << saved;
    // 0xE4 opens a three-byte sequence in UTF-8, and the plain letter after it breaks that
    // sequence, so text in Windows-1252 fails this check.
    EXPECT_FALSE(IsValidUtf8(saved));
}

TEST_F(Windows1252Test, TheEditorsRefuseWhatTheListsEncodingCannotHold)
{
    ShowUnitsWithPlainNames();
    // A copy, to be compared with the squads once both editors are closed.
    const std::vector<UnitRec> before = Units();
    constexpr int kSave = 11; // the Sv column, a text of its own
    SelectUnit(0, 0);
    modals.Expect<UnitEditor>("UnitEditor", [&](UnitEditor& unit) {
        Find<QLineEdit>(unit, "unitNameEdit")->setText(QStringLiteral("\u0416"));
        // The message quotes the refused character in UTF-8: 0xD0 0x96 is U+0416, which
        // Windows-1252 has no byte for. The error is expected before the click, and the editor
        // must stay open after it.
        dialogs.ExpectError(messages::CharactersNotHeld("'\xd0\x96'", false));
        Click(unit, "okButton");
        EXPECT_TRUE(unit.isVisible());
        Find<QLineEdit>(unit, "unitNameEdit")->setText(QStringLiteral("St\u00e4bchen"));

        Grid(unit)->SetCurrentRow(0);
        modals.Expect<SquadEditor>("SquadEditor", [&](SquadEditor& form) {
            // The cell's text before typing, which must still stand after the refusal.
            const QString save = CellText(Grid(form), kSave, 0);
            dialogs.ExpectError(messages::CharactersNotHeld("'\xce\xa9'", false));
            TypeInCell(form, kSave, 0, save);
            // Typed after it as an input method types what a keyboard has no key for.
            QInputMethodEvent typed;
            typed.setCommitString(QStringLiteral("\u03a9"));
            // sendEvent delivers the event before it returns, so the cell can be checked on the
            // next line.
            QCoreApplication::sendEvent(Grid(form)->Editor(), &typed);
            EXPECT_EQ(CellText(Grid(form), kSave, 0), save);
            // The squad's name is checked only on OK, unlike the cell, which refuses the character
            // as it is entered.
            Find<QComboBox>(form, "squadNameBox")->setEditText(QStringLiteral("\u03a9 Trupp"));
            dialogs.ExpectError(messages::CharactersNotHeld("'\xce\xa9'", false));
            Click(form, "okButton");
            EXPECT_TRUE(form.isVisible());
            Click(form, "cancelButton");
        });
        Click(unit, "editSquadButton");
        // The squad editor was cancelled but the unit is confirmed, so the new name is kept and
        // the squads must equal the copy taken at the start.
        Click(unit, "okButton");
    });
    windows.mainWindow.EditUnit();
    EXPECT_TRUE(modals.Finished());
    EXPECT_EQ(Units()[0].name,
        "St\xe4"
        "bchen");
    EXPECT_EQ(Units()[0].squads, before[0].squads);
}

// A note follows the rule of a typed name: written in the list's encoding, refused when that
// encoding cannot hold a character of it; the editor's note box as well as the note dialog.
TEST_F(Windows1252Test, NotesAreWrittenInTheListsEncodingOrRefusedAsANameIs)
{
    OpenTheList();
    SelectUnit(0, 0);
    modals.Expect<NoteDialog>("NoteDialog", [&](NoteDialog& dialog) {
        auto* edit = Find<QPlainTextEdit>(dialog, "noteEdit");
        edit->setPlainText(QStringLiteral("\u03a9 vorne"));
        dialogs.ExpectError(messages::CharactersNotHeld("'\xce\xa9'", false));
        Click(dialog, "okButton");
        EXPECT_TRUE(dialog.isVisible());
        edit->setPlainText(QStringLiteral("f\u00fcr die Flanke\nzweite Welle"));
        Click(dialog, "okButton");
    });
    Find<QAction>(windows.mainWindow, "unitNoteAction")->trigger();
    modals.Expect<UnitEditor>("UnitEditor", [&](UnitEditor& unit) {
        // The note set in the dialog is read back in the unit editor, so both work on the same
        // text of the unit.
        EXPECT_EQ(Find<QPlainTextEdit>(unit, "unitNoteEdit")->toPlainText(),
            QStringLiteral("f\u00fcr die Flanke\nzweite Welle"));
        Find<QPlainTextEdit>(unit, "unitNoteEdit")->setPlainText(QStringLiteral("\u0416"));
        dialogs.ExpectError(messages::CharactersNotHeld("'\xd0\x96'", false));
        Click(unit, "okButton");
        EXPECT_TRUE(unit.isVisible());
        // Cancelled after the refusal, so the note saved below is the one from the dialog.
        Click(unit, "cancelButton");
    });
    windows.mainWindow.EditUnit();
    EXPECT_TRUE(modals.Finished());

    const std::string saved = SaveAs("noted.evl");
    // The note's two lines follow "Note 2", and the LF between them in the text box is written as
    // CRLF.
    EXPECT_NE(saved.find("\r\nIn army\r\nNote 2\r\nf\xfcr die Flanke\r\nzweite Welle\r\nHQ\r\n"), std::string::npos)
        << saved;
    EXPECT_FALSE(IsValidUtf8(saved));
}

TEST_F(Windows1252Test, TheListIsExportedAsUtf8AndAUnitPastedAsTextKeepsTheRacesBytes)
{
    OpenTheList();
    const std::string path = QDir(folder.path()).filePath(QStringLiteral("list.md")).toStdString();
    dialogs.ExpectSaveFile(path);
    Find<QAction>(windows.mainWindow, "exportAsTextAction")->trigger();
    const std::string text = ReadWholeFile(path, kMaxListFileSize).text;
    EXPECT_TRUE(IsValidUtf8(text)) << text;
    // rfind from position 0 can match only at the start, so this is a test for a prefix. The ü is
    // now 0xC3 0xBC, as the export is UTF-8 whatever the list's encoding.
    EXPECT_EQ(text.rfind("# Gr\xc3\xbcnwald Wardens\n\n", 0), 0u) << text;
    EXPECT_EQ(text.find('\r'), std::string::npos) << "LF line ends, as evenmarch-cli text prints";
    EXPECT_NE(text.find("Hauptmann M\xc3\xbcller"), std::string::npos) << text;

    // Text as another program holds it: the race's name is found in the datafile's encoding.
    QGuiApplication::clipboard()->setText(ToQt(TroopFileText(windows.race.name, Units()[0])));
    Find<QAction>(windows.mainWindow, "pasteUnitAction")->trigger();
    ASSERT_EQ(Units().size(), 3u);
    // The pasted copy gets " (2)", its name being taken already, and the ü is back to the single
    // byte 0xFC after its way through the clipboard as Unicode.
    EXPECT_EQ(Units()[2].name, "M\xfcllers Stab (2)");
    EXPECT_EQ(Units()[2].squads, Units()[0].squads);
}

} // namespace
} // namespace evenmarch
