/*
 * Plays a user who writes notes and moves units to the reserve, through the main window's actions
 * and the dialogs they open. Each answer to a dialog is queued in "dialogs" or "modals" before the
 * action that opens it, because the action returns only once the dialog is done. The results are
 * then read from the army document, from the lists and labels of the main window and, for saving,
 * from the file written and opened again. The undo stack shows how many steps an edit took.
 */
#include "EditorsFixture.h"
#include "model/FileAccess.h"
#include "model/ListFiles.h"
#include "model/Messages.h"
#include "windows/editors/UnitNoteBox.h"
#include "windows/main/NoteDialog.h"

#include <QCheckBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace evenmarch {
namespace {

const std::string kData = EVENMARCH_SAMPLE_DATA_DIR;
const std::string kList = kData + "/lists/ashen_host.evl";
// Positions of the troop lists, as TroopList and SelectUnit take them.
constexpr int kHeadquarters = 0;
constexpr int kTroops = 2;

// The sample race and list, opened as a player opens them.
class NotesWindowsTest : public EditorsTest {
protected:
    void SetUp() override
    {
        // The window has to be shown, since isVisible() on a label or dialog is false while its
        // parent window is hidden. The datafile is loaded before the list, and the file answer is
        // queued before the action asks for it.
        windows.mainWindow.show();
        windows.mainWindow.LoadDatafile(kData + "/races/ashen_concord.ini");
        dialogs.ExpectOpenFile(kList);
        Trigger("openListAction");
    }

    void Trigger(const char* action) { Find<QAction>(windows.mainWindow, action)->trigger(); }
    ListView* List(int index) const { return windows.mainWindow.TroopList(index); }
    const ArmyList& Army() const { return windows.armyDocument.List(); }
    QLabel* Label(const char* name) { return Find<QLabel>(windows.mainWindow, name); }
    std::string Path(const char* name) const { return QDir(folder.path()).filePath(QLatin1String(name)).toStdString(); }

    // Answers the note dialog with the text typed, then OK.
    void ScriptNote(const QString& typed, const QString& shownFirst = {})
    {
        // Captured by value: the handler runs when the dialog opens, after ScriptNote has returned
        // and its parameters are gone.
        modals.Expect<NoteDialog>("NoteDialog", [=](NoteDialog& dialog) {
            auto* edit = Find<QPlainTextEdit>(dialog, "noteEdit");
            // With the default argument this checks that the dialog opens with no earlier note.
            EXPECT_EQ(edit->toPlainText(), shownFirst);
            edit->setPlainText(typed);
            Click(dialog, "okButton");
        });
    }

    // Removed with its files when the fixture is destroyed, so each test saves into an empty
    // folder of its own.
    QTemporaryDir folder;
};

TEST_F(NotesWindowsTest, ANewUserNotesAUnitMovesAnotherToTheReserveAndBackSavesClosesAndReopens)
{
    // Taken while no unit has been moved; the totals further down are this number less the points
    // of the one unit in reserve.
    const std::int64_t armyTotal = Army().ArmyTotal();
    // A note on the HQ unit from its popup entry.
    SelectUnit(kHeadquarters, 0);
    ScriptNote(QStringLiteral("Rides in the Ember Wagon\ndeploys left"));
    Trigger("unitNoteAction");
    ASSERT_TRUE(modals.Finished());
    EXPECT_EQ(Army().Units()[0].note, "Rides in the Ember Wagon\ndeploys left");
    // The pencil sign is added to the caption shown but kept out of the caption that is edited, or
    // renaming would make it part of the unit's name. The tool tip has the whole note, the column
    // just its first line.
    EXPECT_EQ(List(kHeadquarters)->ShownCaption(0), QStringLiteral("Marshal's Host \u270E"));
    EXPECT_EQ(List(kHeadquarters)->Caption(0), QStringLiteral("Marshal's Host")) << "what renaming edits";
    EXPECT_EQ(List(kHeadquarters)->ToolTip(0), QStringLiteral("Rides in the Ember Wagon\ndeploys left"));
    EXPECT_EQ(List(kHeadquarters)->SubItem(0, 2), QStringLiteral("Rides in the Ember Wagon"));
    EXPECT_FALSE(Label("reserveLabel")->isVisible());

    // The first Troops unit into the reserve, back, and into it again.
    SelectUnit(kTroops, 0);
    // The unit is followed by its id, not by its row. Dereferencing relies on the selection made
    // just above.
    const UnitId id = *windows.mainWindow.SelectedUnit();
    const UnitRec line = *Army().Find(id); // as it was, for after the list is closed
    const QString points = QString::number(line.points);
    // The action toggles, so three triggers mean in, out and in again, and the unit ends in the
    // reserve.
    for (int i = 0; i < 3; ++i)
        Trigger("reserveAction");
    EXPECT_TRUE(Army().Find(id)->inReserve);
    // Reserve points leave the army total and are shown apart: a unit of 60 points reads "(60)" in
    // its row and "Reserve: 60" in the label.
    EXPECT_EQ(Army().ArmyTotal(), armyTotal - line.points);
    EXPECT_TRUE(List(kTroops)->Greyed(0));
    EXPECT_EQ(List(kTroops)->ShownCaption(0), QString::fromStdString(line.name) + QStringLiteral(" (reserve)"));
    EXPECT_EQ(List(kTroops)->SubItem(0, 0), QStringLiteral("(%1)").arg(points));
    EXPECT_TRUE(Label("reserveLabel")->isVisible());
    EXPECT_EQ(Label("reserveLabel")->text(), QStringLiteral("Reserve: %1").arg(points));
    EXPECT_EQ(Label("armyTotalLabel")->text(), QString::number(armyTotal - line.points));
    EXPECT_EQ(windows.armyDocument.UndoStack().undoText(), QStringLiteral("Reserve 'First Line'"));
    // Each toggle is its own undo step, so one undo takes back the third toggle alone and the unit
    // counts again. The redo puts it back in reserve for the save below.
    windows.armyDocument.UndoStack().undo();
    EXPECT_FALSE(List(kTroops)->Greyed(0));
    EXPECT_EQ(List(kTroops)->SubItem(0, 0), points);
    EXPECT_FALSE(Label("reserveLabel")->isVisible());
    windows.armyDocument.UndoStack().redo();

    // A note on the list, then save, close and open again.
    ScriptNote(QStringLiteral("Opponent: the Iron Court"));
    Trigger("listNoteAction");
    const std::string saved = Path("noted.evl");
    dialogs.ExpectSaveFile(saved);
    Trigger("saveListAsAction");
    const std::string text = ReadWholeFile(saved, kMaxListFileSize).text;
    // 28 characters are the first two lines with their line ends: 13 + 2 for the race name and 11
    // + 2 for the version.
    EXPECT_EQ(text.substr(0, 28), "Ashen Concord\r\nVersion 2.2\r\n");
    Trigger("closeListAction");
    // The list is empty here, so the notes and reserve checked after reopening can only have come
    // from the file.
    EXPECT_TRUE(Army().Empty());
    EXPECT_FALSE(Label("reserveLabel")->isVisible());

    dialogs.ExpectOpenFile(saved);
    Trigger("openListAction");
    EXPECT_EQ(Army().Note(), "Opponent: the Iron Court");
    EXPECT_EQ(Army().Units()[0].note, "Rides in the Ember Wagon\ndeploys left");
    EXPECT_EQ(Army().ReservePoints(), line.points);
    EXPECT_EQ(Army().ArmyTotal(), armyTotal - line.points);
    EXPECT_TRUE(List(kTroops)->Greyed(0));
    EXPECT_FALSE(windows.armyDocument.Modified());
    ASSERT_TRUE(dialogs.Finished());
}

TEST_F(NotesWindowsTest, ANoteTooLongIsSaidAndTheDialogStaysForAShorterOne)
{
    // The limit counts bytes. An "x" is one byte in UTF-8, so this text is exactly one byte over.
    const QString tooLong(static_cast<int>(kMaxNoteBytes) + 1, QLatin1Char('x'));
    // Queued before the note dialog opens, because the error comes up from inside it at the first
    // click on OK.
    dialogs.ExpectError(messages::NoteTooLong(kMaxNoteBytes + 1, kMaxNoteBytes));
    modals.Expect<NoteDialog>("NoteDialog", [&](NoteDialog& dialog) {
        auto* edit = Find<QPlainTextEdit>(dialog, "noteEdit");
        edit->setPlainText(tooLong);
        Click(dialog, "okButton");
        // The refused OK leaves the dialog open with its handler still running, so the same
        // handler can type the shorter note and click again.
        EXPECT_TRUE(dialog.isVisible());
        edit->setPlainText(QStringLiteral("Mission: the ford"));
        Click(dialog, "okButton");
    });
    Trigger("listNoteAction");
    EXPECT_EQ(Army().Note(), "Mission: the ford");
    // One step for the accepted note; the refused one left nothing to undo.
    EXPECT_EQ(windows.armyDocument.UndoStack().count(), 1);
    EXPECT_TRUE(dialogs.Finished());
}

TEST_F(NotesWindowsTest, TheUnitEditorWritesTheNoteAndTheReserveInOneStep)
{
    SelectUnit(kTroops, 0);
    const UnitId id = *windows.mainWindow.SelectedUnit();
    const std::int64_t armyTotal = Army().ArmyTotal();
    modals.Expect<UnitEditor>("UnitEditor", [&](UnitEditor& form) {
        Find<QPlainTextEdit>(form, "unitNoteEdit")->setPlainText(QStringLiteral("second wave\nleft flank"));
        Find<QCheckBox>(form, "reserveCheckBox")->setChecked(true);
        // The copy under edit already leaves the unit's points out, while the army itself is
        // unchanged until OK.
        EXPECT_EQ(UnitUnderEdit().ArmyTotal(), armyTotal - Army().Find(id)->points);
        Click(form, "okButton");
    });
    windows.mainWindow.EditUnit();
    EXPECT_EQ(Army().Find(id)->note, "second wave\nleft flank");
    EXPECT_TRUE(Army().Find(id)->inReserve);
    // Note and reserve were changed together, so a single undo has to take back both.
    EXPECT_EQ(windows.armyDocument.UndoStack().count(), 1);

    // Opened again, the editor shows both.
    modals.Expect<UnitEditor>("UnitEditor", [&](UnitEditor& form) {
        EXPECT_EQ(Find<QPlainTextEdit>(form, "unitNoteEdit")->toPlainText(), QStringLiteral("second wave\nleft flank"));
        EXPECT_TRUE(Find<QCheckBox>(form, "reserveCheckBox")->isChecked());
        Click(form, "cancelButton");
    });
    windows.mainWindow.EditUnit();
    EXPECT_TRUE(modals.Finished());
}

} // namespace
} // namespace evenmarch
