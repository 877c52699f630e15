/*
 * Drives the squad editor through its widgets as a player would and checks what it shows, the
 * squad it edits and the army that results. The squad editor opens from the unit editor, which
 * opens from the main window, so a test scripts the dialogs with modals.Expect from the outside in
 * and then sets off the outermost; each script runs while its dialog is up. Answers to questions
 * are scripted just before the click that raises them. Cancel keeps a test's edits out of the
 * army, while OK in both editors carries them to Units().
 */
#include "EditorsFixture.h"
#include "model/Messages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fstream>

namespace evenmarch {
namespace {

// Adds a shortcut for tests that look at the squad editor alone. Tests that press OK in the unit
// editor, or start from a stored unit, script the two nested dialogs themselves.
class SquadEditorTest : public EditorsTest {
protected:
    // Opens the squad editor on a new squad of a new unit of the troop type, runs the action in it
    // and leaves the unit editor with Cancel.
    void InNewSquad(const char* newItem, std::function<void(SquadEditor&)> action)
    {
        // Captured by value, so the script holds its own copy of the action. Whatever the action
        // itself refers to still has to live until the dialogs have run.
        modals.Expect<UnitEditor>("UnitEditor", [=](UnitEditor& unit) {
            // Scripted before the click that opens the editor, because that click does not come
            // back until the editor is closed; an expectation set after it would come too late.
            modals.Expect<SquadEditor>("SquadEditor", action);
            Click(unit, "addSquadButton");
            // Cancel drops the new unit even when the action accepted its squad, so the army is
            // the same before and after the call.
            Click(unit, "cancelButton");
        });
        Find<QAction>(windows.mainWindow, newItem)->trigger();
    }

    // Reads the text on display, so the tests compare what the player sees and not a number held
    // behind it.
    static QString Total(SquadEditor& form, const char* panel) { return Text(form, panel); }
};

TEST_F(SquadEditorTest, ANewSquadOpensEmptyWithItsSuggestions)
{
    // The suggestions beside the race's datafile are offered, not those of the folder the program
    // was started in.
    QTemporaryDir raceFolder;
    // The decoy folder: its Sqnames.ini holds a name that must not turn up in the list below.
    QTemporaryDir startFolder;
    const QString race = QDir(raceFolder.path()).filePath(QStringLiteral("legion.ini"));
    ASSERT_TRUE(QFile::copy(QString::fromStdString(kTestLegion), race));
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the datafile is loaded.
    std::ofstream(QDir(raceFolder.path()).filePath(QStringLiteral("Sqnames.ini")).toStdString())
        << "Red Band\r\nBlue Band\r\n";
    std::ofstream(QDir(startFolder.path()).filePath(QStringLiteral("Sqnames.ini")).toStdString()) << "Stray Band\r\n";
    // The working directory belongs to the whole process, so it is kept here and put back at the
    // end; otherwise later tests would run in a folder that startFolder removes. The ASSERT above
    // comes before the change, so its early return leaves nothing to undo.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(startFolder.path());
    // Loaded after the change of folder, so a lookup relative to the working directory would pick
    // up Stray Band and fail the comparison of the list.
    windows.mainWindow.LoadDatafile(race.toStdString());

    InNewSquad("newTroopAction", [&](SquadEditor& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Add to the Squad"));
        EXPECT_EQ(Text(form, "troopLabel"), QStringLiteral("Troop"));
        auto* name = Find<QComboBox>(form, "squadNameBox");
        EXPECT_EQ(name->currentText(), QStringLiteral("Squad"));
        QStringList items;
        for (int i = 0; i < name->count(); ++i)
            items << name->itemText(i);
        // The whole list is compared in order: the default name, the two lines of the file without
        // their line ends, then model names such as Trooper and Gunner. Equality also rules out
        // extra and repeated entries.
        EXPECT_EQ(items,
            (QStringList{QStringLiteral("Squad"), QStringLiteral("Red Band"), QStringLiteral("Blue Band"),
                QStringLiteral("Trooper"), QStringLiteral("Sergeant"), QStringLiteral("Recruit"),
                QStringLiteral("Gunner")}));
        // Without a line there is nothing to edit, delete or reset, so no cell editor is open and
        // both buttons are off. The totals read 0 and are not left blank.
        EXPECT_FALSE(Grid(form)->Editing());
        EXPECT_EQ(RowCount(Grid(form)), 0);
        EXPECT_FALSE(Find<QPushButton>(form, "deleteLineButton")->isEnabled());
        EXPECT_FALSE(Find<QPushButton>(form, "defaultButton")->isEnabled());
        EXPECT_EQ(Total(form, "squadTotalLabel"), QStringLiteral("0"));
        EXPECT_EQ(Total(form, "modelTotalLabel"), QStringLiteral("0"));
        Click(form, "cancelButton");
    });
    QDir::setCurrent(previous);
}

// An editable combo box can complete typed text from its list. Here Ser has to stay Ser although
// Sergeant is on offer, both on screen and in the squad that is kept.
TEST_F(SquadEditorTest, TheSquadNameIsTakenAsTypedWhileTheListStillOffersNames)
{
    modals.Expect<UnitEditor>("UnitEditor", [&](UnitEditor& unit) {
        modals.Expect<SquadEditor>("SquadEditor", [&](SquadEditor& form) {
            auto* name = Find<QComboBox>(form, "squadNameBox");
            // With the text selected, the keys replace the default name; without this they would
            // be added to it.
            name->lineEdit()->selectAll();
            QTest::keyClicks(name->lineEdit(), QStringLiteral("Ser"));
            EXPECT_EQ(name->currentText(), QStringLiteral("Ser"));
            // findText gives -1 when no entry matches, so an index of 0 or more shows that typing
            // did not take Sergeant out of the list.
            EXPECT_GE(name->findText(QStringLiteral("Sergeant")), 0);
            ScriptAddModels(QStringLiteral("Trooper"), 3);
            Click(form, "addModelsButton");
            Click(form, "okButton");
        });
        Click(unit, "addSquadButton");
        // Read between the two dialogs: the squad editor's OK has handed the squad to the unit's
        // draft, and the unit's Cancel has not yet dropped it.
        EXPECT_EQ(UnitUnderEdit().Squads().at(0).name, "Ser");
        Click(unit, "cancelButton");
    });
    Find<QAction>(windows.mainWindow, "newTroopAction")->trigger();
}

TEST_F(SquadEditorTest, AHugePointsValueFitsTheTotalsPanelsWithoutMovingTheLists)
{
    InNewSquad("newTroopAction", [&](SquadEditor& form) {
        ScriptAddModels(QStringLiteral("Trooper"), 5);
        Click(form, "addModelsButton");
        const char* const panels[] = {"modelTotalLabel", "squadTotalLabel", "unitTotalLabel", "armyTotalLabel"};
        // Pending events and the layout are settled before the rectangle is read. Otherwise a
        // resize still waiting in the queue would go unnoticed and the old geometry would be
        // compared with itself.
        const auto geometry = [&](const char* name) {
            QCoreApplication::processEvents();
            form.layout()->activate();
            return Find<QWidget>(form, name)->geometry();
        };
        std::vector<QRect> before;
        for (const char* panel : panels)
            before.push_back(geometry(panel));
        const QRect listBefore = geometry("offeredWeaponsList");

        // The value typed is beyond a 32-bit int and counts for five models, yet the squad total
        // stops at 2147483647, the largest such int, and does not wrap round.
        TypeInCell(form, 2, 0, QStringLiteral("99999999999"));
        EXPECT_EQ(Total(form, "squadTotalLabel"), QStringLiteral("2147483647"));
        for (std::size_t i = 0; i < std::size(panels); ++i) {
            // The rectangles were stored in the order of the panels array, so one index names the
            // same panel in both.
            EXPECT_EQ(geometry(panels[i]), before[i]) << panels[i];
            auto* panel = Find<QLabel>(form, panels[i]);
            EXPECT_LE(panel->fontMetrics().horizontalAdvance(panel->text()), panel->contentsRect().width())
                << panels[i];
        }
        EXPECT_EQ(geometry("offeredWeaponsList"), listBefore);
        // The minus sign takes room of its own, so the width is measured again. Only the fit is
        // checked here, not which negative number is shown.
        TypeInCell(form, 2, 0, QStringLiteral("-99999999999"));
        EXPECT_LE(
            Find<QLabel>(form, "modelTotalLabel")->fontMetrics().horizontalAdvance(Total(form, "modelTotalLabel")),
            Find<QLabel>(form, "modelTotalLabel")->contentsRect().width());
        Click(form, "cancelButton");
    });
}

// The Carbine's 5, the Knife's 3 and Grit's 2 go on each Veteran, while Banner's 10 counts once.
// The model total of 25 therefore leaves Banner out, and the squad comes to 4 * 25 + 10 = 110 for
// the Veterans plus 25 for the Champion, 135 together. Charged per model, Banner would make it 4 *
// 35 + 25 = 165.
TEST_F(SquadEditorTest, TheWorkedExampleOfThePointsRule)
{
    modals.Expect<UnitEditor>("UnitEditor", [&](UnitEditor& unit) {
        modals.Expect<SquadEditor>("SquadEditor", [&](SquadEditor& form) {
            ScriptAddModels(QStringLiteral("Veteran"), 4);
            Click(form, "addModelsButton");
            ScriptAddModels(QStringLiteral("Champion"), 1);
            Click(form, "addModelsButton");
            // The swaps below act on the current line, so the Veterans' row is chosen before them.
            ClickCell(form, 0, 0);
            // A replacement needs both halves picked before the swap button: the Rifle given up
            // and the Carbine taken for it.
            ClickItem(form, "replaceWeaponsList", QStringLiteral("Rifle"));
            ClickItem(form, "replacementsList", QStringLiteral("Carbine,5"));
            Click(form, "swapReplacementButton");
            ClickItem(form, "offeredWeaponsList", QStringLiteral("Knife,3"));
            Click(form, "swapWeaponButton");
            ClickItem(form, "offeredAbilitiesList", QStringLiteral("1,Grit,2,0"));
            Click(form, "swapAbilityButton");
            // The last field sets the two abilities apart: it is 0 for Grit, which is paid for
            // each model, and 1 for Banner, which is paid once.
            ClickItem(form, "offeredAbilitiesList", QStringLiteral("1,Banner,10,1"));
            Click(form, "swapAbilityButton");

            EXPECT_EQ(Total(form, "modelTotalLabel"), QStringLiteral("25"));
            EXPECT_EQ(Total(form, "squadTotalLabel"), QStringLiteral("135"));
            // Unit and army show the squad's own total because neither holds anything else yet.
            EXPECT_EQ(Total(form, "unitTotalLabel"), QStringLiteral("135"));
            EXPECT_EQ(Total(form, "armyTotalLabel"), QStringLiteral("135"));
            Click(form, "okButton");
        });
        Click(unit, "addSquadButton");
        EXPECT_EQ(Text(unit, "unitTotalLabel"), QStringLiteral("135"));
        // OK in both editors takes the unit into the army, so the stored points and model count
        // can be held against what was shown.
        Click(unit, "okButton");
    });
    windows.mainWindow.onNewUnitClicked("EL");
    ASSERT_EQ(Units().size(), 1u);
    EXPECT_EQ(Units()[0].points, 135);
    EXPECT_EQ(Units()[0].squads.at(0).modelCount, 5);
}

TEST_F(SquadEditorTest, TotalsAndColoursFollowEveryKeystroke)
{
    BuildUnit("newEliteAction", QStringLiteral("Other"), {{QStringLiteral("Champion"), 1}}); // 25 elsewhere in the army
    InNewSquad("newTroopAction", [&](SquadEditor& form) {
        ScriptAddModels(QStringLiteral("Trooper"), 5);
        Click(form, "addModelsButton");
        EXPECT_TRUE(Grid(form)->Editing());
        EXPECT_EQ(Total(form, "modelTotalLabel"), QStringLiteral("12"));
        EXPECT_EQ(Total(form, "squadTotalLabel"), QStringLiteral("60"));
        // Five Troopers at 12 make 60, and the Champion's 25 lifts the army to 85. The unit being
        // edited counts in the army total although it is not committed. A sixth Trooper then gives
        // 72 and 97.
        EXPECT_EQ(Total(form, "armyTotalLabel"), QStringLiteral("85"));

        TypeInCell(form, 0, 0, QStringLiteral("6"));
        EXPECT_EQ(Total(form, "squadTotalLabel"), QStringLiteral("72"));
        EXPECT_EQ(Total(form, "unitTotalLabel"), QStringLiteral("72"));
        EXPECT_EQ(Total(form, "armyTotalLabel"), QStringLiteral("97"));

        // The line keeps its six models, so 10 points give 60, 14 give 84 and 12 give 72. Against
        // the catalogue's 12 a cheaper model is bold red and a dearer one bold green. The last
        // step goes back to 12 to show that the mark disappears again.
        const struct {
            const char* points;
            const char* model;
            const char* squad;
            bool bold;
            QColor colour;
        } steps[] = {{"10", "10", "60", true, Qt::red}, {"14", "14", "84", true, QColor(0, 128, 0)},
            {"12", "12", "72", false, Grid(form)->palette().color(QPalette::Text)}};
        for (const auto& step : steps) {
            TypeInCell(form, 2, 0, QString::fromLatin1(step.points));
            EXPECT_EQ(Total(form, "modelTotalLabel"), QString::fromLatin1(step.model));
            EXPECT_EQ(Total(form, "squadTotalLabel"), QString::fromLatin1(step.squad));
            EXPECT_EQ(CellBold(Grid(form), 2, 0), step.bold) << step.points;
            EXPECT_EQ(CellColour(Grid(form), 2, 0), step.colour) << step.points;
        }
        Click(form, "cancelButton");
    });
}

// Hidden without a limit; with one, what is left follows each keystroke beside the army total.
TEST_F(SquadEditorTest, WhatTheLimitLeavesFollowsEveryKeystroke)
{
    BuildUnit("newEliteAction", QStringLiteral("Other"), {{QStringLiteral("Champion"), 1}}); // 25 elsewhere in the army
    InNewSquad("newTroopAction", [&](SquadEditor& form) {
        ScriptAddModels(QStringLiteral("Trooper"), 5);
        Click(form, "addModelsButton");
        EXPECT_FALSE(Find<QLabel>(form, "pointsLeftLabel")->isVisible());
        Click(form, "cancelButton");
    });
    // The first editor was cancelled, so the army holds just the Champion's 25 when the limit is
    // set and the second editor opens.
    ASSERT_TRUE(windows.armyDocument.SetLimit(97).IsDone());
    InNewSquad("newTroopAction", [&](SquadEditor& form) {
        ScriptAddModels(QStringLiteral("Trooper"), 5); // 60
        Click(form, "addModelsButton");
        QLabel* left = Find<QLabel>(form, "pointsLeftLabel");
        EXPECT_TRUE(left->isVisible());
        // 97 - 25 - 60 leaves 12. Six Troopers use up the limit exactly, which still reads as
        // left, and seven make 25 + 84 = 109, shown as 12 over and not as a negative number.
        EXPECT_EQ(left->text(), QStringLiteral("12 left"));
        TypeInCell(form, 0, 0, QStringLiteral("6"));
        EXPECT_EQ(left->text(), QStringLiteral("0 left"));
        TypeInCell(form, 0, 0, QStringLiteral("7"));
        EXPECT_EQ(left->text(), QStringLiteral("12 over"));
        Click(form, "cancelButton");
    });
}

// Column 4 edits the second of the nine comma-separated characteristics and column 11 the last;
// column 12 is the front armour and column 14 the rear. A value above the catalogue's turns blue
// here, where a higher points value turns green; a lower one is red in both.
TEST_F(SquadEditorTest, CharacteristicsAndArmourAreColouredAgainstTheCatalogue)
{
    InNewSquad("newHeavySupportAction", [&](SquadEditor& form) {
        ScriptAddModels(QStringLiteral("Tank"), 1);
        Click(form, "addModelsButton");
        // The cases build on each other in one line: the 2 typed in the second is still in the
        // string expected by the third. A null chars skips the string check, since armour is held
        // apart from the characteristics, and an invalid QColor skips the colour check.
        const struct {
            int column;
            const char* text;
            bool bold;
            QColor colour;
            const char* chars;
        } cases[] = {{4, "4", true, Qt::blue, "0,4,0,0,0,0,0,0,0"}, {4, "2", true, Qt::red, "0,2,0,0,0,0,0,0,0"},
            {11, "3+", true, Qt::blue, "0,2,0,0,0,0,0,0,3+"}, // the save compares as text: "3+" sorts after "0"
            {12, "13", true, Qt::blue, nullptr}, {12, "12", false, QColor(), nullptr}};
        for (const auto& step : cases) {
            TypeInCell(form, step.column, 0, QString::fromLatin1(step.text));
            EXPECT_EQ(CellBold(Grid(form), step.column, 0), step.bold) << step.column << ' ' << step.text;
            if (step.colour.isValid()) {
                EXPECT_EQ(CellColour(Grid(form), step.column, 0), step.colour) << step.column << ' ' << step.text;
            }
            if (step.chars) {
                EXPECT_EQ(SquadUnderEdit().Lines().at(0).characteristics, step.chars);
            }
        }
        EXPECT_EQ(SquadUnderEdit().Lines().at(0).frontArmour, "12");

        // Default brings back the catalogue's values and clears the colours.
        TypeInCell(form, 2, 0, QStringLiteral("90"));
        // Points, two characteristics and the rear armour now differ from the catalogue, so
        // Default has something to restore in each of these groups. The front armour was already
        // typed back to 12.
        TypeInCell(form, 14, 0, QStringLiteral("9"));
        ClickCell(form, 0, 0);
        EXPECT_TRUE(Find<QPushButton>(form, "defaultButton")->isEnabled());
        Click(form, "defaultButton");
        EXPECT_FALSE(Find<QPushButton>(form, "defaultButton")->isEnabled());
        const ModelRec& tank = SquadUnderEdit().Lines().at(0);
        EXPECT_EQ(tank.points, 100);
        EXPECT_EQ(tank.characteristics, "0,3,0,0,0,0,0,0,0");
        EXPECT_EQ(tank.rearArmour, "10");
        EXPECT_EQ(tank.count, 1);
        for (int column : {2, 4, 11, 14})
            EXPECT_FALSE(CellBold(Grid(form), column, 0)) << column;
        // The cell and the total are checked besides the record, since the reset has to reach the
        // display as well.
        EXPECT_EQ(CellText(Grid(form), 2, 0), QStringLiteral("100"));
        EXPECT_EQ(Total(form, "squadTotalLabel"), QStringLiteral("100"));
        Click(form, "cancelButton");
    });
}

// The button follows the difference between the line and its catalogue entry, not the fact that
// something was typed: typing the old value back turns it off.
TEST_F(SquadEditorTest, DefaultFollowsTheCurrentLinesValuesAsTheyAreTyped)
{
    InNewSquad("newTroopAction", [&](SquadEditor& form) {
        ScriptAddModels(QStringLiteral("Trooper"), 5);
        Click(form, "addModelsButton");
        ScriptAddModels(QStringLiteral("Sergeant"), 1);
        Click(form, "addModelsButton");
        QPushButton* byDefault = Find<QPushButton>(form, "defaultButton");
        // Each step leaves its value in the line for the next. After the 5 in column 3 and the 14
        // points, putting the 3 back is not enough; the button stays on until the points are 12
        // again. An empty front armour is the Trooper's own value, so clearing the 10 turns the
        // button off.
        const struct {
            int column;
            const char* text;
            bool enabled;
        } steps[] = {{2, "13", true}, {2, "12", false}, {3, "5", true}, {2, "14", true}, {3, "3", true},
            {2, "12", false}, {0, "7", false}, // the count is the player's to choose, never the datafile's
            {12, "10", true}, {12, "", false}};
        for (const auto& step : steps) {
            TypeInCell(form, step.column, 0, QString::fromLatin1(step.text));
            EXPECT_EQ(byDefault->isEnabled(), step.enabled) << step.column << " '" << step.text << "'";
        }

        // It follows the current line: the Sergeant's is the datafile's, the Trooper's is not.
        TypeInCell(form, 2, 0, QStringLiteral("20"));
        // Nothing is typed between these checks, so the change of row alone has to refresh the
        // button.
        Grid(form)->SetCurrentRow(1);
        EXPECT_FALSE(byDefault->isEnabled());
        Grid(form)->SetCurrentRow(0);
        EXPECT_TRUE(byDefault->isEnabled());
        Click(form, "defaultButton");
        EXPECT_FALSE(byDefault->isEnabled());
        Click(form, "cancelButton");
    });
}

TEST_F(SquadEditorTest, TheGridShowsNoEmptyRowAndItsFirstLineIsCurrent)
{
    InNewSquad("newTroopAction", [&](SquadEditor& form) {
        GridView* grid = Grid(form);
        EXPECT_EQ(RowNames(grid, 1), QStringList());
        EXPECT_EQ(HighlightedRows(grid), std::vector<int>());
        // The third argument asks for one line per model, giving three rows of one Trooper each in
        // place of one row of three.
        ScriptAddModels(QStringLiteral("Trooper"), 3, true);
        Click(form, "addModelsButton");
        EXPECT_EQ(RowNames(grid, 1),
            (QStringList{QStringLiteral("Trooper"), QStringLiteral("Trooper"), QStringLiteral("Trooper")}));
        EXPECT_EQ(grid->CurrentRow(), 0);
        // The braces make a vector with the single element 0, meaning row 0; the empty vector
        // above means that no row is highlighted.
        EXPECT_EQ(HighlightedRows(grid), std::vector<int>{0});
        EXPECT_EQ(Total(form, "modelTotalLabel"), QStringLiteral("12"));

        // Lines deleted one by one, down to none.
        for (int left = 2; left >= 0; --left) {
            // The answer is scripted first because the question comes up during the click. After a
            // deletion the next line moves up to row 0 and is current, so the loop can click again
            // without choosing a row.
            dialogs.ExpectConfirm(messages::kDeleteModel, true);
            Click(form, "deleteLineButton");
            EXPECT_EQ(RowNames(grid, 1), QStringList(left, QStringLiteral("Trooper")));
            EXPECT_EQ(HighlightedRows(grid), left > 0 ? std::vector<int>{0} : std::vector<int>()) << left;
        }
        // With the last line gone the grid is back in the state of a new squad; a cell editor left
        // open would belong to a line that no longer exists.
        EXPECT_FALSE(grid->Editing());
        EXPECT_FALSE(Find<QPushButton>(form, "deleteLineButton")->isEnabled());
        EXPECT_EQ(Total(form, "modelTotalLabel"), QStringLiteral("0"));
        Click(form, "cancelButton");
    });
}

TEST_F(SquadEditorTest, AtALargerSizeTheNameColumnTakesTheRoomBeyondTheOtherColumns)
{
    InNewSquad("newTroopAction", [&](SquadEditor& form) {
        ScriptAddModels(QStringLiteral("Trooper"), 3);
        Click(form, "addModelsButton");
        // The name is in column 1 of this grid, after the count; in the unit editor's grid it is
        // in column 0.
        ExpectNameColumnTakesTheGrowth(form, Grid(form), 1);
        Click(form, "cancelButton");
    });
}

TEST_F(SquadEditorTest, TheCountCellTakesOnlyWhatOneByteHolds)
{
    InNewSquad("newTroopAction", [&](SquadEditor& form) {
        ScriptAddModels(QStringLiteral("Trooper"), 5);
        Click(form, "addModelsButton");
        // Two values above the range, one that is no number and one below zero. The check asks
        // only that the refused text does not stand in the cell; what stands there instead is left
        // open.
        for (const char* refused : {"256", "1000", "x", "-3"}) {
            TypeInCell(form, 0, 0, QString::fromLatin1(refused));
            EXPECT_NE(CellText(Grid(form), 0, 0), QString::fromLatin1(refused));
        }
        // The highest count that is taken. Its total of 255 * 12 = 3060 shows that the limit lies
        // on the count and not on the points.
        TypeInCell(form, 0, 0, QStringLiteral("255"));
        EXPECT_EQ(CellText(Grid(form), 0, 0), QStringLiteral("255"));
        EXPECT_EQ(SquadUnderEdit().Lines().at(0).count, 255);
        EXPECT_EQ(Total(form, "squadTotalLabel"), QString::number(255 * 12));
        Click(form, "cancelButton");
    });
}

TEST_F(SquadEditorTest, CtrlTabLeavesTheGridWhereTabMovesFromCellToCell)
{
    InNewSquad("newTroopAction", [&](SquadEditor& form) {
        ScriptAddModels(QStringLiteral("Trooper"), 5);
        Click(form, "addModelsButton");
        GridView* grid = Grid(form);
        // Gives back the open cell editor, since the key has to go to that widget. It is called
        // anew for each key, because the key before has moved on or left the grid.
        const auto typeInto = [&](int column) {
            TypeInCell(form, column, 0, QStringLiteral("4"));
            return grid->Editor();
        };
        QTest::keyClick(typeInto(3), Qt::Key_Tab);
        EXPECT_EQ(grid->CurrentColumn(), 4);

        // With Ctrl held the key leaves the grid: forward to the add button, and with Shift as
        // well back to the name box.
        QTest::keyClick(typeInto(3), Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(form.focusWidget(), Find<QPushButton>(form, "addModelsButton"));
        // Qt reports Shift+Tab as Key_Backtab, so the backward step uses that key together with
        // the Shift modifier.
        QTest::keyClick(typeInto(3), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(Find<QComboBox>(form, "squadNameBox")->isAncestorOf(form.focusWidget()));
        EXPECT_EQ(CellText(grid, 3, 0), QStringLiteral("4")); // leaving kept what was typed
        Click(form, "cancelButton");
    });
}

TEST_F(SquadEditorTest, DeletingTheOnlyLineThenOkRemovesTheSquadFromTheUnit)
{
    BuildUnit(
        "newTroopAction", QStringLiteral("Line"), {{QStringLiteral("Trooper"), 3}, {QStringLiteral("Gunner"), 2}});
    SelectUnit(2, 0);
    modals.Expect<UnitEditor>("UnitEditor", [&](UnitEditor& unit) {
        // A stored unit opens with its first squad current, so the Gunners in the second row have
        // to be chosen.
        Grid(unit)->SetCurrentRow(1);
        modals.Expect<SquadEditor>("SquadEditor", [&](SquadEditor& form) {
            ClickCell(form, 0, 0);
            // Both questions are refused once before they are accepted: a refusal has to leave the
            // line, and later the open window, as they were.
            dialogs.ExpectConfirm(messages::kDeleteModel, false);
            Click(form, "deleteLineButton");
            EXPECT_EQ(CellText(Grid(form), 1, 0), QStringLiteral("Gunner"));
            dialogs.ExpectConfirm(messages::kDeleteModel, true);
            Click(form, "deleteLineButton");
            EXPECT_EQ(RowCount(Grid(form)), 0);
            EXPECT_FALSE(Grid(form)->Editing());
            // The unit is named Line, so the Unit in this question is the word for a unit and not
            // the name of this one.
            dialogs.ExpectConfirm(messages::DeleteWholeSquad("Squad", "Unit"), false);
            Click(form, "okButton");
            EXPECT_TRUE(form.isVisible());
            dialogs.ExpectConfirm(messages::DeleteWholeSquad("Squad", "Unit"), true);
            Click(form, "okButton");
        });
        Click(unit, "editSquadButton");
        // Just the Troopers are left, 3 * 12 = 36. The army takes over the removal with the unit
        // editor's OK below.
        EXPECT_EQ(RowCount(Grid(unit)), 1);
        EXPECT_EQ(Text(unit, "unitTotalLabel"), QStringLiteral("36"));
        Click(unit, "okButton");
    });
    windows.mainWindow.EditUnit();
    ASSERT_EQ(Units().at(0).squads.size(), 1u);
    EXPECT_EQ(Units()[0].points, 36);
}

TEST_F(SquadEditorTest, CancelAfterManyEditsLeavesTheUnitEditorAsItWas)
{
    BuildUnit("newTroopAction", QStringLiteral("Line"), {{QStringLiteral("Trooper"), 3}});
    SelectUnit(2, 0);
    modals.Expect<UnitEditor>("UnitEditor", [&](UnitEditor& unit) {
        // A copy, so changes to the draft cannot reach the state it is compared with.
        const std::vector<SquadRec> before = UnitUnderEdit().Squads();
        modals.Expect<SquadEditor>("SquadEditor", [&](SquadEditor& form) {
            // The edits touch the count, a characteristic, the lines and the name, so Cancel has
            // to hold back several kinds of change.
            TypeInCell(form, 0, 0, QStringLiteral("9"));
            TypeInCell(form, 3, 0, QStringLiteral("6"));
            ScriptAddModels(QStringLiteral("Gunner"), 2);
            Click(form, "addModelsButton");
            Find<QComboBox>(form, "squadNameBox")->setEditText(QStringLiteral("Changed"));
            Click(form, "cancelButton");
        });
        Click(unit, "editSquadButton");
        EXPECT_EQ(UnitUnderEdit().Squads(), before);
        EXPECT_EQ(Text(unit, "unitTotalLabel"), QStringLiteral("36"));
        EXPECT_EQ(RowCount(Grid(unit)), 1);

        // A new squad cancelled takes its appended row with it.
        modals.Expect<SquadEditor>("SquadEditor", [&](SquadEditor& form) { Click(form, "cancelButton"); });
        Click(unit, "addSquadButton");
        EXPECT_EQ(RowCount(Grid(unit)), 1);
        Click(unit, "cancelButton");
    });
    windows.mainWindow.EditUnit();
}

TEST_F(SquadEditorTest, OneLinePerModelOrOneLineForAll)
{
    InNewSquad("newTroopAction", [&](SquadEditor& form) {
        ScriptAddModels(QStringLiteral("Trooper"), 5, true);
        Click(form, "addModelsButton");
        EXPECT_EQ(RowCount(Grid(form)), 5);
        for (int row = 0; row < 5; ++row)
            EXPECT_EQ(CellText(Grid(form), 0, row), QStringLiteral("1"));
        ScriptAddModels(QStringLiteral("Sergeant"), 1);
        Click(form, "addModelsButton");
        EXPECT_EQ(RowCount(Grid(form)), 6);
        // Five lines of one Trooper cost the same as one line of five, 60, and the Sergeant brings
        // the squad to 85.
        EXPECT_EQ(Total(form, "squadTotalLabel"), QString::number(5 * 12 + 25));
        Click(form, "cancelButton");
    });
}

} // namespace
} // namespace evenmarch
