/*
 * Checks the small windows that show a weapon's or an ability's details when an item in a list is
 * right-clicked. One group tests the placement arithmetic on its own; the others open the windows
 * from the squad and unit editors or call ShowFor directly on a bare list. The windows are modal,
 * so what each should show, and how it is closed, is scripted before the event that opens it.
 * Expected cells follow the order of the grid: the name first, then its specifications.
 */
#include "EditorsFixture.h"
#include "platform/ListBoxes.h"
#include "windows/editors/DetailsWindowPlacement.h"

#include <QHeaderView>

namespace evenmarch {
namespace {

// One pointer position and the top left corner the window should get for it, both in screen
// coordinates.
struct PlacementCase {
    QPoint pointer;
    QPoint expected;
};

class DetailsWindowPlacement : public ::testing::TestWithParam<PlacementCase> { };

TEST_P(DetailsWindowPlacement, KeepsTheWindowOnTheScreen)
{
    const QRect screen(0, 0, 1024, 768);
    EXPECT_EQ(DetailsWindowPosition(GetParam().pointer, screen), GetParam().expected);
}

// The window normally opens 10 pixels right of the pointer and 55 above it, so (100, 200) gives
// (110, 145). Its left edge is held to 1024 - 528 = 496 and its top to 768 - 78 = 690: a pointer
// at y 760 would give 705 and is pulled back to 690. The last case meets both limits.
INSTANTIATE_TEST_SUITE_P(Cases, DetailsWindowPlacement,
    ::testing::Values(PlacementCase{{100, 200}, {110, 145}},
        PlacementCase{{1000, 200}, {496, 145}}, // 528 pixels from the right edge
        PlacementCase{{100, 760}, {110, 690}}, // 78 pixels above the bottom edge
        PlacementCase{{1023, 767}, {496, 690}}));

using DetailsWindowsTest = EditorsTest;

TEST_F(DetailsWindowsTest, TheSquadEditorsListsShowTheirItemsSpecifications)
{
    modals.Expect<UnitEditor>("UnitEditor", [&](UnitEditor& unit) {
        modals.Expect<SquadEditor>("SquadEditor", [&](SquadEditor& form) {
            // Scripts the dialog that the next click opens; the five Troopers give the squad the
            // weapons and abilities looked at below.
            ScriptAddModels(QStringLiteral("Trooper"), 5);
            Click(form, "addModelsButton");
            ClickCell(form, 0, 0);
            ClickItem(form, "offeredWeaponsList", QStringLiteral("Knife,3"));
            Click(form, "swapWeaponButton");

            ExpectWeapon({QStringLiteral("Knife"), QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("-"),
                QStringLiteral("Melee"), QStringLiteral("Sharp")});
            RightRelease(form, "additionalWeaponsList", QStringLiteral("Knife,3"));
            // After the swap the replaced Bolter is in one list and the Knife in another, and both
            // must still find their specifications.
            ExpectWeapon({QStringLiteral("Bolter"), QStringLiteral("24"), QStringLiteral("4"), QStringLiteral("5"),
                QStringLiteral("Rapid Fire"), QStringLiteral("Standard issue")});
            RightRelease(form, "replaceWeaponsList", QStringLiteral("Bolter"));
            // A weapon without a line in the specifications still opens the window, with its name
            // and five empty cells.
            ExpectWeapon({QStringLiteral("Pistol"), QString(), QString(), QString(), QString(), QString()}); // no line
            RightRelease(form, "standardWeaponsList", QStringLiteral("Pistol"));
            ExpectAbility({QStringLiteral("Banner"), QStringLiteral("Inspires the squad")});
            RightRelease(form, "offeredAbilitiesList", QStringLiteral("1,Banner,10,1"));

            // Nothing opens below the last item, nor for a left button.
            QListWidget* standard = Find<QListWidget>(form, "standardWeaponsList");
            // The point lies just above the viewport's lower edge, clear of the items as long as
            // the list is short. No window is scripted for this release or the next.
            QTest::mouseRelease(
                standard->viewport(), Qt::RightButton, {}, QPoint(5, standard->viewport()->height() - 2));
            QTest::mouseRelease(
                standard->viewport(), Qt::LeftButton, {}, standard->visualItemRect(standard->item(0)).center());
            Click(form, "okButton");
        });
        Click(unit, "addSquadButton");
        ClickCell(unit, 0, 0);

        // The unit editor's items carry two trailing blanks; the name is compared exactly.
        ExpectWeapon({QStringLiteral("Bolter  "), QStringLiteral("24"), QStringLiteral("4"), QStringLiteral("5"),
            QStringLiteral("Rapid Fire"), QStringLiteral("Standard issue")});
        RightRelease(unit, "replaceWeaponsList", QStringLiteral("Bolter  "));
        Click(unit, "cancelButton");
    });
    Find<QAction>(windows.mainWindow, "newTroopAction")->trigger();
}

TEST_F(DetailsWindowsTest, TheNameIsCaseSensitive)
{
    modals.Expect<UnitEditor>("UnitEditor", [&](UnitEditor& unit) {
        modals.Expect<SquadEditor>("SquadEditor", [&](SquadEditor& form) {
            ScriptAddModels(QStringLiteral("Hero"), 1);
            Click(form, "addModelsButton");
            Click(form, "okButton");
        });
        Click(unit, "addSquadButton");
        ClickCell(unit, 0, 0);
        // The two names differ in case alone. Ignoring case could find the Bolter's 24, 4 and 5
        // instead of the 1, 1 and 1 expected here.
        ExpectWeapon({QStringLiteral("bolter  "), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
            QStringLiteral("Pistol"), QStringLiteral("Lower-case twin")});
        RightRelease(unit, "standardWeaponsList", QStringLiteral("bolter  "));

        // The menu key on the current item asks the same, from the keyboard.
        ExpectWeapon({QStringLiteral("bolter  "), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
            QStringLiteral("Pistol"), QStringLiteral("Lower-case twin")});
        QListWidget* standard = Find<QListWidget>(unit, "standardWeaponsList");
        // A key press carries no position, so the current row decides which item is meant.
        standard->setCurrentRow(0);
        QTest::keyClick(standard, Qt::Key_Menu);
        Click(unit, "cancelButton");
    });
    windows.mainWindow.onNewUnitClicked("HQ");
}

// The windows look up the name the item carries: a caption read back on its commas would give
// another weapon and another ability here.
TEST_F(DetailsWindowsTest, TheNameLookedUpIsTheOneTheItemCarries)
{
    QListWidget list;
    AddTextItem(&list, "Plasma gun,10");
    AddTextItem(&list, "1,Banner,10,1", QString(), 2);
    // Changes the caption but not the name stored with the item. Cut at its first comma, this
    // caption would give Bolter, with strength 4 in place of the Plasma gun's 7.
    list.item(0)->setText(QStringLiteral("Bolter, Plasma gun,10"));
    list.item(1)->setText(QStringLiteral("1,Grit,2,0"));
    list.show();
    ExpectWeapon({QStringLiteral("Plasma gun"), QStringLiteral("24"), QStringLiteral("7"), QStringLiteral("2"),
        QStringLiteral("Rapid Fire"), QStringLiteral("Gets hot")});
    // ShowFor takes a point in the list's viewport, which is what visualItemRect gives.
    windows.Others().weaponDetails.ShowFor(list, list.visualItemRect(list.item(0)).center());
    ExpectAbility({QStringLiteral("Banner"), QStringLiteral("Inspires the squad")});
    windows.Others().abilityDetails.ShowFor(list, list.visualItemRect(list.item(1)).center());
}

TEST_F(DetailsWindowsTest, AClickOnTheHeaderRowClosesTheWindowToo)
{
    QListWidget list;
    list.addItem(QStringLiteral("1,Grit,2,0"));
    list.show();
    const QPoint at = list.visualItemRect(list.item(0)).center();
    // The header has a viewport of its own, so a click there does not reach the grid's cells and
    // has to be handled separately.
    const auto clickHeader = [](QTableWidget* grid) {
        QTest::mouseClick(grid->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    };
    // The handler does nothing but click, so the window has to be closed by that click.
    modals.Expect<WeaponDetailsWindow>(
        "WeaponDetailsWindow", [&](WeaponDetailsWindow& form) { clickHeader(DetailsGrid(form)); });
    windows.Others().weaponDetails.ShowFor(list, at);
    modals.Expect<AbilityDetailsWindow>(
        "AbilityDetailsWindow", [&](AbilityDetailsWindow& form) { clickHeader(DetailsGrid(form)); });
    windows.Others().abilityDetails.ShowFor(list, at);
}

TEST_F(DetailsWindowsTest, TheWindowOpensBesideThePointer)
{
    QListWidget list;
    list.addItem(QStringLiteral("Knife,3"));
    list.resize(200, 100);
    // Moved off the screen's corner, so that a position left in the list's own coordinates would
    // differ from the global one.
    list.move(50, 60);
    list.show();
    const QPoint at = list.visualItemRect(list.item(0)).center();
    modals.Expect<WeaponDetailsWindow>("WeaponDetailsWindow", [&](WeaponDetailsWindow& form) {
        const QPoint pointer = list.viewport()->mapToGlobal(at);
        // Uses the screen the window is on, so the check holds whatever the size of the display.
        // The limits themselves are covered by the placement cases above.
        EXPECT_EQ(form.pos(), DetailsWindowPosition(pointer, form.screen()->geometry()));
        form.accept();
    });
    windows.Others().weaponDetails.ShowFor(list, at);
}

} // namespace
} // namespace evenmarch
