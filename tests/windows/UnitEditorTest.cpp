/*
 * Opens the unit editor from a menu action for a new unit and through EditUnit for a stored one,
 * and checks what it shows and what reaches the army. The editor works on a draft: squads are
 * added and edited there through the nested squad editor or deleted, and OK hands the result to
 * the army. Checks of the form and of UnitUnderEdit() therefore stand inside the scripts, while
 * Units() and the main window are read after the dialogs have closed. The sums rest on 12 points
 * for a Trooper and 25 each for a Sergeant and a Champion.
 */
#include "EditorsFixture.h"
#include "model/Messages.h"

namespace evenmarch {
namespace {

using UnitEditorTest = EditorsTest;

TEST_F(UnitEditorTest, ANewUnitIsNamedWithTheUnitWordAndCommittedWithItsSquads)
{
    modals.Expect<UnitEditor>("UnitEditor", [&](UnitEditor& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Add a new Troop Unit"));
        EXPECT_EQ(Find<QLineEdit>(form, "unitNameEdit")->text(), QStringLiteral("Unit"));
        EXPECT_EQ(Text(form, "unitNameCaption"), QStringLiteral("Unitname"));
        EXPECT_EQ(Text(form, "squadsCaption"), QStringLiteral("Squads"));
        EXPECT_EQ(Text(form, "troopWordLabel"), QStringLiteral("Troop "));
        EXPECT_EQ(Text(form, "unitTotalLabel"), QStringLiteral("0"));
        // There is no squad to edit yet, so the button has to be off until one has been added.
        EXPECT_FALSE(Find<QPushButton>(form, "editSquadButton")->isEnabled());
        ScriptNewSquad(QStringLiteral("Trooper"), 5, QStringLiteral("Line"));
        Click(form, "addSquadButton");
        // The columns hold the squad's name, its points and its models; five Troopers at 12 make
        // the 60.
        EXPECT_EQ(CellText(Grid(form), 0, 0), QStringLiteral("Line"));
        EXPECT_EQ(CellText(Grid(form), 1, 0), QStringLiteral("60"));
        EXPECT_EQ(CellText(Grid(form), 2, 0), QStringLiteral("5 Trooper"));
        EXPECT_EQ(Text(form, "unitTotalLabel"), QStringLiteral("60"));
        Click(form, "okButton");
    });
    Find<QAction>(windows.mainWindow, "newTroopAction")->trigger();

    // The trigger comes back after the editor has closed, so the committed unit can be read here.
    // The ASSERT guards the index on the next line.
    ASSERT_EQ(Units().size(), 1u);
    const UnitRec& unit = Units()[0];
    EXPECT_EQ(unit.name, "Unit");
    EXPECT_EQ(unit.troopType, "TR");
    EXPECT_EQ(unit.points, 60);
    ASSERT_EQ(unit.squads.size(), 1u);
    EXPECT_EQ(unit.squads[0].modelCount, 5);
    // OK reaches further than the unit list: the document counts as changed, and the main window
    // shows the new total and the unit's name in its troop list.
    EXPECT_TRUE(windows.armyDocument.HasUnsavedChanges());
    EXPECT_EQ(Text(windows.mainWindow, "armyTotalLabel"), QStringLiteral("60"));
    EXPECT_EQ(windows.mainWindow.TroopList(2)->Caption(0), QStringLiteral("Unit"));
}

// Beside the unit's total: what the limit leaves with the rest of the army, as each squad comes and goes.
TEST_F(UnitEditorTest, WhatTheLimitLeavesFollowsTheSquads)
{
    BuildUnit("newEliteAction", QStringLiteral("Other"), {{QStringLiteral("Champion"), 1}}); // 25 elsewhere in the army
    modals.Expect<UnitEditor>("UnitEditor", [&](UnitEditor& form) {
        // No limit has been set yet, so the label has to stay hidden.
        EXPECT_FALSE(Find<QLabel>(form, "pointsLeftLabel")->isVisible());
        Click(form, "cancelButton");
    });
    Find<QAction>(windows.mainWindow, "newTroopAction")->trigger();

    ASSERT_TRUE(windows.armyDocument.SetLimit(80).IsDone());
    modals.Expect<UnitEditor>("UnitEditor", [&](UnitEditor& form) {
        QLabel* left = Find<QLabel>(form, "pointsLeftLabel");
        EXPECT_TRUE(left->isVisible());
        // The limit of 80 less the 25 elsewhere leaves 55 while the new unit is still empty. Five
        // Troopers bring the army to 85, hence 5 over, and deleting their squad gives the 55 back.
        EXPECT_EQ(left->text(), QStringLiteral("55 left"));
        ScriptNewSquad(QStringLiteral("Trooper"), 5); // 60
        Click(form, "addSquadButton");
        EXPECT_EQ(left->text(), QStringLiteral("5 over"));
        dialogs.ExpectConfirm(messages::DeleteSquad("Squad"), true);
        Grid(form)->SetCurrentRow(0);
        Click(form, "deleteSquadButton");
        EXPECT_EQ(left->text(), QStringLiteral("55 left"));
        Click(form, "cancelButton");
    });
    Find<QAction>(windows.mainWindow, "newTroopAction")->trigger();
}

TEST_F(UnitEditorTest, TheSquadJustAddedOrEditedIsSelectedWithItsWeapons)
{
    modals.Expect<UnitEditor>("UnitEditor", [&](UnitEditor& form) {
        ScriptNewSquad(QStringLiteral("Trooper"), 3);
        Click(form, "addSquadButton");
        EXPECT_EQ(Grid(form)->CurrentRow(), 0);
        ScriptNewSquad(QStringLiteral("Gunner"), 2);
        Click(form, "addSquadButton");
        EXPECT_EQ(Grid(form)->CurrentRow(), 1);
        // The weapon lists tell which squad is current: a Gunner has the Bolter as standard, while
        // a Trooper has Pistol and Sword there and the Bolter in the replace list. The two blanks
        // after the name are part of the item text.
        EXPECT_EQ(Items(form, "standardWeaponsList"), std::vector<std::string>{"Bolter  "});

        // Edited in place, the last squad stays selected; so does the first.
        modals.Expect<SquadEditor>("SquadEditor", [&](SquadEditor& squad) { Click(squad, "okButton"); });
        // The squad editor is confirmed with nothing changed, so the selection has to survive the
        // mere writing back of the squad.
        Click(form, "editSquadButton");
        EXPECT_EQ(Grid(form)->CurrentRow(), 1);
        EXPECT_EQ(Items(form, "standardWeaponsList"), std::vector<std::string>{"Bolter  "});
        // Repeated with the first row, because a selection that simply jumped to the last row
        // would have passed the check above.
        Grid(form)->SetCurrentRow(0);
        modals.Expect<SquadEditor>("SquadEditor", [&](SquadEditor& squad) { Click(squad, "okButton"); });
        Click(form, "editSquadButton");
        EXPECT_EQ(Grid(form)->CurrentRow(), 0);
        EXPECT_EQ(Items(form, "standardWeaponsList"), (std::vector<std::string>{"Pistol  ", "Sword  "}));
        EXPECT_EQ(Items(form, "replaceWeaponsList"), std::vector<std::string>{"Bolter  "});
        Click(form, "cancelButton");
    });
    Find<QAction>(windows.mainWindow, "newTroopAction")->trigger();
}

TEST_F(UnitEditorTest, TheGridShowsNoEmptyRowAndTheSquadAddedIsCurrent)
{
    modals.Expect<UnitEditor>("UnitEditor", [&](UnitEditor& form) {
        GridView* grid = Grid(form);
        EXPECT_EQ(RowNames(grid, 0), QStringList());
        EXPECT_EQ(HighlightedRows(grid), std::vector<int>());
        // The new squad has no row before it is kept.
        modals.Expect<SquadEditor>("SquadEditor", [&](SquadEditor& squad) {
            // Looks at the unit editor's grid while the squad editor is open above it.
            EXPECT_EQ(RowNames(grid, 0), QStringList());
            EXPECT_EQ(HighlightedRows(grid), std::vector<int>());
            Click(squad, "cancelButton");
        });
        Click(form, "addSquadButton");
        EXPECT_EQ(RowNames(grid, 0), QStringList());
        EXPECT_EQ(HighlightedRows(grid), std::vector<int>());

        ScriptNewSquad(QStringLiteral("Trooper"), 3, QStringLiteral("First"));
        Click(form, "addSquadButton");
        EXPECT_EQ(RowNames(grid, 0), QStringList{QStringLiteral("First")});
        EXPECT_EQ(HighlightedRows(grid), std::vector<int>{0});
        modals.Expect<SquadEditor>("SquadEditor", [&](SquadEditor& squad) {
            // With one squad already there, the highlight has to stay on it both while a second is
            // being made and after that one is cancelled.
            EXPECT_EQ(RowNames(grid, 0), QStringList{QStringLiteral("First")});
            EXPECT_EQ(HighlightedRows(grid), std::vector<int>{0});
            Click(squad, "cancelButton");
        });
        Click(form, "addSquadButton");
        EXPECT_EQ(RowNames(grid, 0), QStringList{QStringLiteral("First")});
        EXPECT_EQ(HighlightedRows(grid), std::vector<int>{0});

        // The question says Squad although this squad is named First: it uses the word for a squad
        // and not the name.
        dialogs.ExpectConfirm(messages::DeleteSquad("Squad"), true);
        Click(form, "deleteSquadButton");
        EXPECT_EQ(RowNames(grid, 0), QStringList());
        EXPECT_EQ(HighlightedRows(grid), std::vector<int>());
        // Edit and delete go off together with the last row, as neither has a squad left to act
        // on.
        EXPECT_FALSE(Find<QPushButton>(form, "editSquadButton")->isEnabled());
        EXPECT_FALSE(Find<QPushButton>(form, "deleteSquadButton")->isEnabled());
        Click(form, "cancelButton");
    });
    Find<QAction>(windows.mainWindow, "newTroopAction")->trigger();

    // A stored unit opens with its first squad current, whichever was current when it was built.
    BuildUnit(
        "newTroopAction", QStringLiteral("Line"), {{QStringLiteral("Trooper"), 3}, {QStringLiteral("Gunner"), 2}});
    // List 2 holds the troop units. The unit just built is in row 0 because the one before it was
    // cancelled.
    SelectUnit(2, 0);
    modals.Expect<UnitEditor>("UnitEditor", [&](UnitEditor& form) {
        // Both squads carry the default name, so it is the highlighted row and not the name that
        // tells which one is current.
        EXPECT_EQ(RowNames(Grid(form), 0), (QStringList{QStringLiteral("Squad"), QStringLiteral("Squad")}));
        EXPECT_EQ(HighlightedRows(Grid(form)), std::vector<int>{0});
        Click(form, "cancelButton");
    });
    windows.mainWindow.EditUnit();
}

// A blank name cell must not be taken for an empty grid: the row is still current, its weapons are
// listed and the edit and delete buttons work on it.
TEST_F(UnitEditorTest, ASquadWithoutANameIsEditedAndDeletedLikeAnyOther)
{
    modals.Expect<UnitEditor>("UnitEditor", [&](UnitEditor& form) {
        modals.Expect<SquadEditor>("SquadEditor", [&](SquadEditor& squad) {
            ScriptAddModels(QStringLiteral("Trooper"), 3);
            Click(squad, "addModelsButton");
            // Unlike the unit's name, which falls back to a default when it is emptied, a squad's
            // name may stay empty.
            Find<QComboBox>(squad, "squadNameBox")->setEditText(QString());
            Click(squad, "okButton");
        });
        Click(form, "addSquadButton");
        ASSERT_EQ(UnitUnderEdit().Squads().at(0).name, "");
        EXPECT_EQ(HighlightedRows(Grid(form)), std::vector<int>{0});
        EXPECT_TRUE(Find<QPushButton>(form, "editSquadButton")->isEnabled());
        EXPECT_EQ(Items(form, "standardWeaponsList"), (std::vector<std::string>{"Pistol  ", "Sword  "}));
        dialogs.ExpectConfirm(messages::DeleteSquad("Squad"), true);
        Click(form, "deleteSquadButton");
        EXPECT_TRUE(UnitUnderEdit().Squads().empty());
        Click(form, "cancelButton");
    });
    Find<QAction>(windows.mainWindow, "newTroopAction")->trigger();
}

TEST_F(UnitEditorTest, AtALargerSizeTheNameColumnTakesTheRoomAndShowsALongNameWhole)
{
    const QString name = QStringLiteral("Honour Guard of the Ninth Gate and its Banner");
    modals.Expect<UnitEditor>("UnitEditor", [&](UnitEditor& form) {
        ScriptNewSquad(QStringLiteral("Trooper"), 3, name);
        Click(form, "addSquadButton");
        GridView* grid = Grid(form);
        const int nameWidth = grid->fontMetrics().horizontalAdvance(name);
        // Proves that the name does not fit at first; without this, the check at the larger size
        // could pass with no growth at all.
        EXPECT_LT(grid->columnWidth(0), nameWidth) << "cut at the default size";
        // The form is still enlarged after this call, and the width check below relies on that.
        ExpectNameColumnTakesTheGrowth(form, grid, 0);
        // The 8 pixels ask for some room around the text and not just an exact fit.
        EXPECT_GT(grid->columnWidth(0), nameWidth + 8) << "whole at the larger size";
        Click(form, "cancelButton");
    });
    Find<QAction>(windows.mainWindow, "newTroopAction")->trigger();
}

// A new unit without squads is dropped without a question, so no answer is scripted. An edited
// unit that has lost its squads is treated differently: there OK asks before it deletes the unit.
TEST_F(UnitEditorTest, OkWithoutSquadsAddsNothingInAddMode)
{
    modals.Expect<UnitEditor>("UnitEditor", [&](UnitEditor& form) { Click(form, "okButton"); });
    Find<QAction>(windows.mainWindow, "newEliteAction")->trigger();
    EXPECT_TRUE(Units().empty());
    EXPECT_FALSE(windows.armyDocument.HasUnsavedChanges());
}

TEST_F(UnitEditorTest, TheNameCheckLeavesOutTheEditedUnitOnly)
{
    BuildUnit("newTroopAction", QStringLiteral("Alpha"), {{QStringLiteral("Trooper"), 3}});
    BuildUnit("newTroopAction", QStringLiteral("Beta"), {{QStringLiteral("Trooper"), 4}});
    // Two names in one troop type and a third in another, so that both a clash and a permitted
    // repeat can be tried.
    BuildUnit("newEliteAction", QStringLiteral("Gamma"), {{QStringLiteral("Veteran"), 1}});

    // Add mode: a name of the same troop type is refused, and the editor stays open.
    modals.Expect<UnitEditor>("UnitEditor", [&](UnitEditor& form) {
        // OK adds nothing for a new unit without squads, so one is added before the name is put to
        // the test.
        ScriptNewSquad(QStringLiteral("Trooper"), 3);
        Click(form, "addSquadButton");
        Find<QLineEdit>(form, "unitNameEdit")->setText(QStringLiteral("Alpha"));
        dialogs.ExpectError(messages::kUnitNameTaken);
        Click(form, "okButton");
        EXPECT_TRUE(form.isVisible());
        Find<QLineEdit>(form, "unitNameEdit")->setText(QStringLiteral("alpha")); // names are case-sensitive
        Click(form, "okButton");
    });
    Find<QAction>(windows.mainWindow, "newTroopAction")->trigger();
    // Units stand in the order they were added, whatever their troop type, and alpha comes last as
    // a unit of its own.
    EXPECT_EQ(UnitNames(), (std::vector<std::string>{"Alpha", "Beta", "Gamma", "alpha"}));

    // Edit mode: the unit keeps its own name, and may take a name of another troop type.
    ListView* troops = windows.mainWindow.TroopList(2);
    // Row 1 of the troop list is Beta. Gamma is an elite unit and takes no row in this list.
    SelectUnit(2, 1);
    modals.Expect<UnitEditor>("UnitEditor", [&](UnitEditor& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Edit Troop Unit"));
        EXPECT_EQ(Find<QLineEdit>(form, "unitNameEdit")->text(), QStringLiteral("Beta"));
        Find<QLineEdit>(form, "unitNameEdit")->setText(QStringLiteral("Alpha"));
        dialogs.ExpectError(messages::kUnitNameTaken);
        Click(form, "okButton");
        Find<QLineEdit>(form, "unitNameEdit")->setText(QStringLiteral("Gamma"));
        Click(form, "okButton");
    });
    windows.mainWindow.EditUnit();
    // Beta has become a second Gamma and kept its place. The repeat is allowed because names clash
    // only within a troop type.
    EXPECT_EQ(UnitNames(), (std::vector<std::string>{"Alpha", "Gamma", "Gamma", "alpha"}));

    // Chosen by row, since two units now share the name.
    troops->SetSelectedRow(1);
    modals.Expect<UnitEditor>("UnitEditor", [&](UnitEditor& form) { Click(form, "okButton"); }); // unchanged name
    // No error is scripted: if the check did not leave out the unit being edited, its own name
    // would count as taken.
    windows.mainWindow.EditUnit();
    EXPECT_EQ(UnitNames(), (std::vector<std::string>{"Alpha", "Gamma", "Gamma", "alpha"}));
}

TEST_F(UnitEditorTest, NewSquadsGoAfterTheLastAndEditedSquadsStayInPlace)
{
    BuildUnit("newTroopAction", QStringLiteral("Line"),
        {{QStringLiteral("Trooper"), 3}, {QStringLiteral("Trooper"), 4}, {QStringLiteral("Trooper"), 5}});
    // Three squads of different sizes, so the model counts also show the order in which the squads
    // stand.
    ASSERT_EQ(Units().at(0).squads.size(), 3u);

    SelectUnit(2, 0);
    modals.Expect<UnitEditor>("UnitEditor", [&](UnitEditor& form) {
        // Edit the second squad: six models instead of four.
        Grid(form)->SetCurrentRow(1);
        modals.Expect<SquadEditor>("SquadEditor", [&](SquadEditor& squad) {
            EXPECT_EQ(squad.windowTitle(), QStringLiteral("Edit the Squad"));
            TypeInCell(squad, 0, 0, QStringLiteral("6"));
            Click(squad, "okButton");
        });
        Click(form, "editSquadButton");
        // Row 1 is still the squad that was edited, and its cost goes from 48 to 72.
        EXPECT_EQ(CellText(Grid(form), 2, 1), QStringLiteral("6 Trooper"));

        // Add a fourth: it lands in the fourth row.
        ScriptNewSquad(QStringLiteral("Sergeant"), 1, QStringLiteral("Command"));
        Click(form, "addSquadButton");
        EXPECT_EQ(RowCount(Grid(form)), 4);
        EXPECT_EQ(CellText(Grid(form), 0, 3), QStringLiteral("Command"));
        // Squads of 3, 6 and 5 Troopers make 36, 72 and 60, and the Sergeant adds 25, 193 in all.
        // The committed unit has to come to the same sum.
        EXPECT_EQ(Text(form, "unitTotalLabel"), QString::number(36 + 72 + 60 + 25));
        Click(form, "okButton");
    });
    windows.mainWindow.EditUnit();

    const auto& squads = Units().at(0).squads;
    ASSERT_EQ(squads.size(), 4u);
    EXPECT_EQ(squads[0].modelCount, 3);
    EXPECT_EQ(squads[1].modelCount, 6);
    EXPECT_EQ(squads[2].modelCount, 5);
    EXPECT_EQ(squads[3].name, "Command");
    EXPECT_EQ(Units()[0].points, 36 + 72 + 60 + 25);
}

TEST_F(UnitEditorTest, RemovingTheLastSquadOfAnEditedUnitAsksBeforeDeletingIt)
{
    BuildUnit("newTroopAction", QStringLiteral("Doomed"), {{QStringLiteral("Trooper"), 3}});
    windows.armyDocument.Saved(windows.armyDocument.FileName());
    SelectUnit(2, 0);

    modals.Expect<UnitEditor>("UnitEditor", [&](UnitEditor& form) {
        // Two different questions follow: deleting the squad is asked at the delete button, and
        // deleting the unit comes up when OK finds the edited unit without squads.
        dialogs.ExpectConfirm(messages::DeleteSquad("Squad"), true);
        Click(form, "deleteSquadButton");
        EXPECT_EQ(RowCount(Grid(form)), 0);
        EXPECT_EQ(Text(form, "unitTotalLabel"), QStringLiteral("0"));
        dialogs.ExpectConfirm(messages::kDeleteEditedUnit, false);
        Click(form, "okButton");
        // The refusal keeps the editor open on its empty draft, so OK can be pressed a second
        // time.
        EXPECT_TRUE(form.isVisible());
        dialogs.ExpectConfirm(messages::kDeleteEditedUnit, true);
        Click(form, "okButton");
    });
    windows.mainWindow.EditUnit();
    // The unit is gone from the army and also from the main window's list.
    EXPECT_TRUE(Units().empty());
    EXPECT_EQ(windows.mainWindow.TroopList(2)->Count(), 0);
}

TEST_F(UnitEditorTest, CancelLeavesTheArmyListExactlyAsItWas)
{
    BuildUnit(
        "newTroopAction", QStringLiteral("Kept"), {{QStringLiteral("Trooper"), 3}, {QStringLiteral("Trooper"), 4}});
    // A copy of the whole list, so the comparison at the end covers each unit's name, points and
    // squads together.
    const std::vector<UnitRec> before = Units();
    SelectUnit(2, 0);

    modals.Expect<UnitEditor>("UnitEditor", [&](UnitEditor& form) {
        // The draft is renamed, gains two squads and loses one, so that Cancel has several kinds
        // of change to throw away.
        Find<QLineEdit>(form, "unitNameEdit")->setText(QStringLiteral("Renamed"));
        ScriptNewSquad(QStringLiteral("Sergeant"), 1);
        Click(form, "addSquadButton");
        ScriptNewSquad(QStringLiteral("Trooper"), 9);
        Click(form, "addSquadButton");
        dialogs.ExpectConfirm(messages::DeleteSquad("Squad"), true);
        // The squad added last is current, so the first row is chosen to delete a squad that the
        // stored unit already had.
        Grid(form)->SetCurrentRow(0);
        Click(form, "deleteSquadButton");
        // Escape has to work like the Cancel button and drop the draft.
        QTest::keyClick(&form, Qt::Key_Escape);
    });
    windows.mainWindow.EditUnit();
    EXPECT_EQ(Units(), before);
    // Cancelling also lets go of the draft, so the editor holds none once it has closed.
    EXPECT_EQ(windows.Others().unitEditor.Draft(), nullptr);
    EXPECT_EQ(windows.mainWindow.TroopList(2)->SelectedRow(), 0); // the main window was not refreshed
}

TEST_F(UnitEditorTest, AnEmptiedNameComesBackAsTheUnitWordWhenASquadIsConfirmed)
{
    modals.Expect<UnitEditor>("UnitEditor", [&](UnitEditor& form) {
        Find<QLineEdit>(form, "unitNameEdit")->clear();
        ScriptNewSquad(QStringLiteral("Trooper"), 3);
        Click(form, "addSquadButton");
        // The default comes back as soon as the squad is confirmed, without waiting for the unit's
        // OK, and it reaches both the edit box and the draft.
        EXPECT_EQ(Find<QLineEdit>(form, "unitNameEdit")->text(), QStringLiteral("Unit"));
        EXPECT_EQ(UnitUnderEdit().Name(), "Unit");
        Click(form, "cancelButton");
    });
    Find<QAction>(windows.mainWindow, "newTroopAction")->trigger();
}

TEST_F(UnitEditorTest, TheSquadListsShowTheUnionOfTheSquadsLines)
{
    modals.Expect<UnitEditor>("UnitEditor", [&](UnitEditor& form) {
        modals.Expect<SquadEditor>("SquadEditor", [&](SquadEditor& squad) {
            ScriptAddModels(QStringLiteral("Trooper"), 4);
            Click(squad, "addModelsButton");
            // A second line of Troopers on purpose: their weapons are listed once, while the
            // squad's summary keeps the two lines apart as 4 Trooper, 1 Trooper.
            ScriptAddModels(QStringLiteral("Trooper"), 1);
            Click(squad, "addModelsButton");
            ScriptAddModels(QStringLiteral("Sergeant"), 1);
            Click(squad, "addModelsButton");
            ScriptAddModels(QStringLiteral("Gunner"), 1);
            Click(squad, "addModelsButton");
            Click(squad, "okButton");
        });
        Click(form, "addSquadButton");
        EXPECT_EQ(CellText(Grid(form), 2, 0), QStringLiteral("4 Trooper, 1 Trooper, 1 Sergeant, 1 Gunner"));
        // The lists belong to the current squad, so its row is clicked before they are read. The
        // order expected below puts b before P, which fits sorting without regard to case and not
        // by character code.
        ClickCell(form, 0, 0);
        // The Sergeant's "bolter" and the Gunner's "Bolter" are one item.
        EXPECT_EQ(Items(form, "standardWeaponsList"), (std::vector<std::string>{"bolter  ", "Pistol  ", "Sword  "}));
        // Equal items are joined within one list and not across the two: the Troopers' Bolter
        // stays here although the same weapon is standard for other lines of the squad.
        EXPECT_EQ(Items(form, "replaceWeaponsList"), (std::vector<std::string>{"Bolter  "}));
        EXPECT_EQ(Items(form, "abilitiesList"), std::vector<std::string>{});
        Click(form, "cancelButton");
    });
    Find<QAction>(windows.mainWindow, "newTroopAction")->trigger();
}

} // namespace
} // namespace evenmarch
