// Duplicating a unit, copying and pasting units through the clipboard, and the list as text.
#include "MainWindowFixture.h"
#include "model/ListAsText.h"
#include "model/ListFiles.h"
#include "model/Messages.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace evenmarch {
namespace {

// The format name under which a copied unit's troop file lies on the clipboard; tests read it
// after a copy and use it to plant bytes for a paste.
const QString kTroopFileMime = QStringLiteral("application/x-evenmarch-troopfile");
// Unit names in army order as SetUp leaves them, so comparing with this shows that an undo or a
// refused paste left the list as it began.
const std::vector<std::string> kStart{"Guard", "Blades", "Second"};

// Reads in binary so that line endings are compared as written. A file that can't be opened gives
// an empty string, which then fails the caller's comparison instead of throwing.
std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// What evenmarch-cli text prints for the list file.
std::string ToolText(const std::string& datafile, const std::string& listFile, bool markdown)
{
    // Arguments go as a list, not one command line, so a path with a space such as "Second
    // Host.evl" needs no quoting.
    QStringList arguments{QStringLiteral("text"), QString::fromStdString(datafile), QString::fromStdString(listFile)};
    if (markdown)
        arguments << QStringLiteral("--markdown");
    QProcess tool;
    tool.start(QStringLiteral(EVENMARCH_CLI_PROGRAM), arguments);
    // EXPECT rather than ASSERT, because GoogleTest's fatal assertions can't be used in a function
    // that returns a value.
    EXPECT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    return tool.readAllStandardOutput().toStdString();
}

// Each test starts from a loaded race and three units. It then drives the window through clicks,
// keys and actions, and checks the document, the clipboard or files in the temporary folder.
class MainWindowClipboardTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // A fatal failure during SetUp keeps the test body from running, so no test works without
        // its folder or an active window.
        ASSERT_TRUE(folder.isValid());
        // Keyboard focus and shortcuts depend on the window being active, and many tests here send
        // keys.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        window.LoadDatafile(kIronLegion);
        // The two HQ units stand on either side of the elite one, so army order and list rows
        // differ: "Second" is unit 2 of the army but row 1 of list 0, and "Blades" is unit 1 but
        // row 0 of list 1.
        SetUnits({RealUnit("Guard", "HQ", 1, 50), RealUnit("Blades", "EL", 4, 18), RealUnit("Second", "HQ", 1, 45)});
    }

    std::string Path(const char* name) const { return QDir(folder.path()).filePath(QLatin1String(name)).toStdString(); }
    // Gives the current troop type's list index and the selected row within that list, not the
    // unit's place in the army. Without a list for the current type both are -1, and List isn't
    // called with a negative index.
    std::pair<int, int> Selection() const
    {
        const int listIndex = TroopTypeIndex(window.CurrentTroopType());
        return {listIndex, listIndex < 0 ? -1 : List(listIndex)->SelectedRow()};
    }
    QString UndoText() const { return Action("undoAction")->text(); }
    static QClipboard& Clipboard() { return *QGuiApplication::clipboard(); }
    static void PutOnClipboard(const QString& format, const std::string& bytes)
    {
        // The clipboard takes ownership in setMimeData, so this must not be deleted here. It
        // carries the one given format, with no plain text beside it.
        auto* data = new QMimeData;
        data->setData(format, QByteArray::fromStdString(bytes));
        Clipboard().setMimeData(data);
    }

    // Removes the folder and whatever the test wrote there when the fixture is destroyed.
    QTemporaryDir folder;
};

TEST_F(MainWindowClipboardTest, DuplicatePutsTheCopyRightAfterItsOriginalUnderAFreeNameAsOneStep)
{
    ClickItem(0, 0);
    Action("duplicateAction")->trigger();
    EXPECT_EQ(UnitNames(), (std::vector<std::string>{"Guard", "Guard (2)", "Blades", "Second"}));
    // The selection moves to the copy, which is why the second trigger below duplicates "Guard
    // (2)" and not "Guard".
    EXPECT_EQ(Selection(), (std::pair{0, 1}));
    EXPECT_EQ(UndoText(), QStringLiteral("Undo Duplicate 'Guard'"));
    EXPECT_TRUE(document.HasUnsavedChanges());
    EXPECT_EQ(list.Units()[1].squads, list.Units()[0].squads);

    // The copy of a copy counts on from the original's name.
    Action("duplicateAction")->trigger();
    EXPECT_EQ(UnitNames(), (std::vector<std::string>{"Guard", "Guard (2)", "Guard (3)", "Blades", "Second"}));
    EXPECT_EQ(UndoText(), QStringLiteral("Undo Duplicate 'Guard (2)'"));

    // Two duplicates are two steps, so it takes two undos to reach the starting list, and the
    // unsaved mark goes away with them.
    Action("undoAction")->trigger();
    Action("undoAction")->trigger();
    EXPECT_EQ(UnitNames(), kStart);
    EXPECT_FALSE(document.HasUnsavedChanges());
    Action("redoAction")->trigger();
    EXPECT_EQ(UnitNames(), (std::vector<std::string>{"Guard", "Guard (2)", "Blades", "Second"}));
    // Redo brings back the selection of the copy as well as the unit.
    EXPECT_EQ(Selection(), (std::pair{0, 1}));
    EXPECT_TRUE(document.HasUnsavedChanges());
}

TEST_F(MainWindowClipboardTest, DuplicateWorksFromTheKeyboardAndTheUnitPopup)
{
    ClickItem(0, 0); // the headquarters list was current; Tab goes on to the elites
    QTest::keyClick(List(0)->CurrentView(), Qt::Key_Tab);
    QAbstractItemView* elites = List(1)->CurrentView();
    // Fatal, since the keys that follow are meant for this view and would prove nothing if the
    // focus were elsewhere.
    ASSERT_TRUE(elites->hasFocus());
    QTest::keyClick(elites, Qt::Key_Space); // focus made its first unit current; Space selects it
    ASSERT_EQ(List(1)->SelectedRow(), 0);
    QTest::keyClick(elites, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(UnitNames(), (std::vector<std::string>{"Guard", "Blades", "Blades (2)", "Second"}));

    // Row 1 of the headquarters list is "Second", so this also moves the current list back from
    // the elites before the popup is opened.
    ClickItem(0, 1);
    RightClick(0, List(0)->ItemRect(1).center());
    QAction* popupDuplicate = Action("duplicateUnitPopupAction");
    ASSERT_TRUE(Popup()->actions().contains(popupDuplicate));
    EXPECT_TRUE(popupDuplicate->isEnabled());
    // The menu is closed first and its action triggered directly; what is tested is that the popup
    // offers the enabled action and what the action does.
    Popup()->hide();
    popupDuplicate->trigger();
    EXPECT_EQ(UnitNames(), (std::vector<std::string>{"Guard", "Blades", "Blades (2)", "Second", "Second (2)"}));
    EXPECT_EQ(UndoText(), QStringLiteral("Undo Duplicate 'Second'"));
}

TEST_F(MainWindowClipboardTest, ACopiedUnitIsOnTheClipboardAsItsTroopFileAndAsText)
{
    ClickItem(1, 0);
    QTest::keyClick(List(1)->CurrentView(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* copied = Clipboard().mimeData();
    ASSERT_NE(copied, nullptr);
    // The copy offers two formats at once: the troop file for pasting as a unit, and readable text
    // for other programs. Units()[1] is "Blades", the row 0 clicked in list 1.
    EXPECT_EQ(copied->data(kTroopFileMime).toStdString(), TroopFileText("Iron Legion", list.Units()[1]));
    EXPECT_EQ(copied->text().toStdString(), UnitAsText(list.Units()[1]));
    EXPECT_TRUE(copied->text().contains(QStringLiteral("Blades")));
    EXPECT_FALSE(document.HasUnsavedChanges());
    EXPECT_FALSE(Action("undoAction")->isEnabled());
}

TEST_F(MainWindowClipboardTest, APastedUnitGetsAFreeNameAndIsOneStep)
{
    ClickItem(1, 0);
    Action("copyUnitAction")->trigger();
    // Makes the headquarters list current before pasting, so that a paste going by the current
    // list instead of the unit's own type would show.
    ClickItem(0, 0);
    QTest::keyClick(List(0)->CurrentView(), Qt::Key_V, Qt::ControlModifier);
    // Unlike a duplicate, a pasted unit goes to the end of the army, not next to the unit it came
    // from.
    EXPECT_EQ(UnitNames(), (std::vector<std::string>{"Guard", "Blades", "Second", "Blades (2)"}));
    EXPECT_EQ(list.Units()[3].troopType, "EL"); // its own troop type, not the current one
    EXPECT_EQ(list.Units()[3].squads, list.Units()[1].squads);
    // List 1 becomes current, with the new unit in its second row, after "Blades".
    EXPECT_EQ(Selection(), (std::pair{1, 1}));
    // The step is named after the unit's new name, whereas a duplicate's step names the original.
    EXPECT_EQ(UndoText(), QStringLiteral("Undo Paste 'Blades (2)'"));

    Action("undoAction")->trigger();
    EXPECT_EQ(UnitNames(), kStart);
    EXPECT_FALSE(document.HasUnsavedChanges());
    Action("redoAction")->trigger();
    EXPECT_EQ(UnitNames(), (std::vector<std::string>{"Guard", "Blades", "Second", "Blades (2)"}));
}

TEST_F(MainWindowClipboardTest, AUnitCopiedInOneWindowIsPastedInAnotherWithTheSameRace)
{
    // A second race, document and window, independent of the fixture's; the clipboard is what they
    // share. They are declared in the order they build on each other, so they are destroyed in
    // reverse.
    Race otherVars;
    ArmyDocument otherDocument{otherVars};
    MainWindow other{otherVars, otherDocument};
    other.LoadDatafile(kIronLegion);

    ClickItem(1, 0);
    Action("copyUnitAction")->trigger();
    auto* paste = other.findChild<QAction*>(QStringLiteral("pasteUnitAction"));
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    // The other list is empty, so "Blades" is free there and gets no number.
    ASSERT_EQ(testing::UnitNames(otherDocument.List()), (std::vector<std::string>{"Blades"}));
    EXPECT_EQ(otherDocument.List().Units()[0].squads, list.Units()[1].squads);
    EXPECT_TRUE(otherDocument.HasUnsavedChanges());
    EXPECT_EQ(other.findChild<QAction*>(QStringLiteral("undoAction"))->text(), QStringLiteral("Undo Paste 'Blades'"));
    EXPECT_EQ(UnitNames(), kStart);
}

TEST_F(MainWindowClipboardTest, PlainTextOfATroopFileIsPastedAsAUnit)
{
    // setText offers plain text without the troop file format, so the paste has to recognise the
    // unit from the text itself.
    Clipboard().setText(QString::fromStdString(TroopFileText("Iron Legion", RealUnit("Raiders", "FA", 3, 20))));
    Action("pasteUnitAction")->trigger();
    EXPECT_EQ(UnitNames(), (std::vector<std::string>{"Guard", "Blades", "Second", "Raiders"}));
    EXPECT_EQ(UndoText(), QStringLiteral("Undo Paste 'Raiders'"));
}

TEST_F(MainWindowClipboardTest, WhatIsNotAUnitOfThisRaceIsRefusedAndNothingChanges)
{
    // The same unit that the plain text test pastes successfully, so the race name is what makes
    // the difference.
    const std::string otherRace = TroopFileText("Ashen Concord", RealUnit("Raiders", "FA", 3, 20));
    const std::string cutShort = TroopFileText("Iron Legion", RealUnit("Raiders", "FA", 3, 20)).substr(0, 40);
    struct Case {
        const char* what;
        std::function<void()> put;
    };
    // Each case fills the clipboard its own way. The lambdas that capture by reference rely on
    // otherRace and cutShort, which outlive this vector.
    const std::vector<Case> cases{
        {"plain words", [] { Clipboard().setText(QStringLiteral("Two squads of riflemen, please")); }},
        {"nothing at all", [] { Clipboard().clear(); }},
        {"a unit of another race", [&] { PutOnClipboard(kTroopFileMime, otherRace); }},
        {"a unit of another race as text", [&] { Clipboard().setText(QString::fromStdString(otherRace)); }},
        {"a unit cut short", [&] { PutOnClipboard(kTroopFileMime, cutShort); }},
        {"a copied unit of another program", [] { PutOnClipboard(QStringLiteral("image/png"), "\x89PNG"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.put();
        // The expected error is registered before the trigger, because the dialog is answered
        // while the action runs; Finished then confirms that it was shown.
        dialogs.ExpectError(messages::kNotAUnitToPaste);
        Action("pasteUnitAction")->trigger();
        EXPECT_TRUE(dialogs.Finished());
        // Checked in every round, which also lets all cases share one window: each begins from the
        // list the previous one left untouched.
        EXPECT_EQ(UnitNames(), kStart);
        EXPECT_FALSE(document.HasUnsavedChanges());
        EXPECT_FALSE(Action("saveListAction")->isEnabled());
        EXPECT_FALSE(Action("undoAction")->isEnabled());
    }
}

TEST_F(MainWindowClipboardTest, TheLineEditorKeepsItsOwnCopyAndPasteKeys)
{
    Clipboard().setText(QStringLiteral("Wall"));
    ClickItem(0, 0);
    List(0)->StartEditing(0);
    QLineEdit* editor = nullptr;
    // The view may hold line edits that aren't shown, so the visible one is taken as the editor in
    // use.
    for (QLineEdit* candidate : List(0)->CurrentView()->findChildren<QLineEdit*>())
        if (candidate->isVisible())
            editor = candidate;
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->hasFocus());

    // With everything selected, the paste replaces the whole text, so the result is exactly "Wall"
    // and not a mix with the old name.
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), QStringLiteral("Wall"));
    EXPECT_EQ(UnitNames(), kStart); // no unit pasted
    editor->setText(QStringLiteral("Bastion"));
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard().text(), QStringLiteral("Bastion"));
    EXPECT_FALSE(Clipboard().mimeData()->hasFormat(kTroopFileMime)); // no unit copied
    EXPECT_TRUE(dialogs.Finished());
    QTest::keyClick(editor, Qt::Key_Escape);
}

TEST_F(MainWindowClipboardTest, TheListIsCopiedAsPlainTextWithItsLimit)
{
    ASSERT_TRUE(document.SetLimit(1500).IsDone());
    // Sent to the window itself with no unit clicked first, as this command takes the whole list
    // rather than a selected unit.
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QString text = Clipboard().text();
    EXPECT_EQ(text.toStdString(), ArmyAsText("Iron Legion", list.Units(), TextStyle::Plain, 1500));
    // The total is 50 for "Guard", 4 × 18 = 72 for "Blades" and 45 for "Second", which makes 167.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Iron Legion\nArmy total: 167 of 1500 points\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("Blades")));
    EXPECT_FALSE(Clipboard().mimeData()->hasFormat(kTroopFileMime));
}

TEST_F(MainWindowClipboardTest, TheListIsExportedAsPlainTextOrMarkdownByTheFilesExtension)
{
    struct Case {
        const char* name;
        TextStyle style;
    };
    // The extension is matched without regard to case, and a name without one gives plain text.
    // Where the file system ignores case, army.MD overwrites army.md with the same text, so the
    // check after the loop holds either way.
    for (const Case& c : {Case{"army.txt", TextStyle::Plain}, Case{"army.md", TextStyle::Markdown},
             Case{"army.MD", TextStyle::Markdown}, Case{"army", TextStyle::Plain}}) {
        SCOPED_TRACE(c.name);
        dialogs.ExpectSaveFile(Path(c.name));
        Action("exportAsTextAction")->trigger();
        EXPECT_EQ(FileBytes(Path(c.name)), ArmyAsText("Iron Legion", list.Units(), c.style));
        EXPECT_EQ(dialogs.LastFileRequest().filter, "Plain text(*.txt)|*.txt|Markdown(*.md)|*.md");
        // The list has not been saved under a name of its own yet, so the race's name is proposed.
        EXPECT_EQ(dialogs.LastFileRequest().fileName, "Iron Legion.txt");
        EXPECT_TRUE(dialogs.LastFileRequest().nameTakesFilterExtension);
    }
    // Searching backwards from position 0 can match only at the start, so this tests that the file
    // begins with the Markdown heading.
    EXPECT_EQ(FileBytes(Path("army.md")).rfind("# Iron Legion\n\n", 0), 0u);
    EXPECT_FALSE(document.HasUnsavedChanges());

    // The folder "missing" doesn't exist, so opening the file fails with ENOENT and the error
    // names the path and the system's reason.
    dialogs.ExpectSaveFile(Path("missing/army.txt"));
    dialogs.ExpectError(messages::WriteError(ENOENT, Path("missing/army.txt"), std::strerror(ENOENT)));
    Action("exportAsTextAction")->trigger();

    // No path stands for a cancelled dialog; no error is expected after it.
    dialogs.ExpectSaveFile(std::nullopt);
    Action("exportAsTextAction")->trigger();
}

TEST_F(MainWindowClipboardTest, TheExportProposesTheListsOwnNameAndWritesWhatTheToolPrints)
{
    // The army costs 167 points, so a limit of 100 makes the text report an excess, which is
    // looked for below.
    ASSERT_TRUE(document.SetLimit(100).IsDone()); // over it
    // Saving does two jobs: it gives the list the name that the export proposes, and it writes the
    // file that the command line tool reads.
    dialogs.ExpectSaveFile(Path("Second Host.evl"));
    Action("saveListAsAction")->trigger();
    ASSERT_TRUE(dialogs.Finished());

    for (const char* name : {"shared.txt", "shared.md"}) {
        SCOPED_TRACE(name);
        dialogs.ExpectSaveFile(Path(name));
        Action("exportAsTextAction")->trigger();
        EXPECT_EQ(dialogs.LastFileRequest().fileName, "Second Host.txt");
        const bool markdown = std::string(name).find(".md") != std::string::npos;
        const std::string tool = ToolText(kIronLegion, Path("Second Host.evl"), markdown);
        // Makes sure the tool saw the limit from the saved file; otherwise the comparison below
        // could pass on texts that both leave it out.
        EXPECT_NE(tool.find(" over"), std::string::npos) << tool;
        EXPECT_EQ(FileBytes(Path(name)), tool);
    }
}

TEST_F(MainWindowClipboardTest, TheCommandsHaveShortcutsAndFollowWhatTheListHolds)
{
    const std::vector<std::pair<const char*, QKeySequence>> shortcuts{
        {"copyUnitAction", QKeySequence(QStringLiteral("Ctrl+C"))},
        {"pasteUnitAction", QKeySequence(QStringLiteral("Ctrl+V"))},
        {"duplicateAction", QKeySequence(QStringLiteral("Ctrl+D"))},
        {"copyListAsTextAction", QKeySequence(QStringLiteral("Ctrl+Shift+C"))},
        {"exportAsTextAction", QKeySequence(QStringLiteral("Ctrl+Shift+E"))}};
    for (const auto& [name, shortcut] : shortcuts)
        EXPECT_EQ(Action(name)->shortcut(), shortcut) << name;

    // Paste is kept out of this group because it depends on a loaded race and not on the list
    // having units.
    const std::vector<const char*> listCommands{
        "copyUnitAction", "duplicateAction", "copyListAsTextAction", "exportAsTextAction"};
    for (const char* name : listCommands)
        EXPECT_TRUE(Action(name)->isEnabled()) << name;
    EXPECT_TRUE(Action("pasteUnitAction")->isEnabled());
    // Closing empties the list but keeps the race, so the list commands go off while paste stays
    // available.
    window.onCloseClicked();
    for (const char* name : listCommands)
        EXPECT_FALSE(Action(name)->isEnabled()) << name;
    EXPECT_TRUE(Action("pasteUnitAction")->isEnabled());

    // Before any race is loaded there is nothing to paste into.
    Race otherVars;
    ArmyDocument otherDocument{otherVars};
    MainWindow other{otherVars, otherDocument};
    for (const char* name :
        {"copyUnitAction", "pasteUnitAction", "duplicateAction", "copyListAsTextAction", "exportAsTextAction"})
        EXPECT_FALSE(other.findChild<QAction*>(QLatin1String(name))->isEnabled()) << name;
}

} // namespace
} // namespace evenmarch
