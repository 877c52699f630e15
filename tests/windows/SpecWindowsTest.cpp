/*
 * Tests the windows that show a weapon's or an ability's specification for a list item, from the
 * position arithmetic up to the real editors. The parameterised cases check
 * SpecificationWindowPosition on plain numbers, and the last test uses that same function to judge
 * where a shown window stands. The editor tests work inside nested modal handlers: an expectation
 * is queued first, then a mouse or key event opens the window, and the handler checks the cells
 * and closes it.
 */
#include "EditorsFixture.h"
#include "windows/editors/SpecWindowPlacement.h"

#include <QHeaderView>

namespace evenmarch {
namespace {

struct PlacementCase {
    QPoint pointer;
    QPoint expected;
};

class SpecificationPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(SpecificationPlacement, KeepsTheWindowOnTheScreen)
{
    const QRect screen(0, 0, 1024, 768);
    EXPECT_EQ(SpecificationWindowPosition(GetParam().pointer, screen), GetParam().expected);
}

// Away from the edges the window goes 10 pixels right of the pointer and 55 above it, so (100,
// 200) gives (110, 145). Near the right or bottom edge that axis takes a fixed value instead: 1024
// - 528 = 496 and 768 - 78 = 690. For (100, 760) the plain offset would give 705, which is past
// 690.
INSTANTIATE_TEST_SUITE_P(Cases, SpecificationPlacement,
    ::testing::Values(PlacementCase{{100, 200}, {110, 145}},
        PlacementCase{{1000, 200}, {496, 145}},    // 528 pixels from the right edge
        PlacementCase{{100, 760}, {110, 690}},     // 78 pixels above the bottom edge
        PlacementCase{{1023, 767}, {496, 690}}));

class SpecWindowsTest : public EditorsTest {
protected:
    // Sends a release with no press before it. The item must match the whole text, including case
    // and trailing blanks. The assertion returns from this helper alone, so the calling test
    // carries on after a missing item.
    static void RightRelease(QWidget& window, const char* listName, const QString& item)
    {
        QListWidget* list = Find<QListWidget>(window, listName);
        const auto found = list->findItems(item, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << item.toStdString();
        QTest::mouseRelease(list->viewport(), Qt::RightButton, {}, list->visualItemRect(found.constFirst()).center());
    }

    static QStringList Row(StringGrid* grid)
    {
        // Row 1 holds the values of the item. Taking every column makes the comparison fail on an
        // extra or missing column too.
        QStringList cells;
        for (int column = 0; column < grid->columnCount(); ++column)
            cells << grid->Cell(column, 1);
        return cells;
    }

    // Expects the weapon window with these cells and closes it with a click, as a person would.
    void ExpectWeapon(const QStringList& cells)
    {
        // The handler runs after this method has returned, so it captures the cells by value; a
        // reference to the caller's temporary list would dangle by then.
        modals.Expect<TForm8>("Form8", [=](TForm8& form) {
            EXPECT_EQ(Row(form.Grid()), cells);
            EXPECT_EQ(form.Grid()->horizontalHeaderItem(3)->text(), QStringLiteral("AP"));
            QTest::mouseClick(form.Grid()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        });
    }
    void ExpectAbility(const QStringList& cells)
    {
        modals.Expect<TForm9>("Form9", [=](TForm9& form) {
            EXPECT_EQ(Row(form.Grid()), cells);
            QTest::mouseClick(form.Grid()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        });
    }
};

TEST_F(SpecWindowsTest, TheSquadEditorsListsShowTheirItemsSpecifications)
{
    modals.Expect<TForm2>("Form2", [&](TForm2& unit) {
        modals.Expect<TForm3>("Form3", [&](TForm3& form) {
            ScriptAddModels(QStringLiteral("Trooper"), 5);
            Click(form, "CoolBtn1");
            ClickCell(form, 0, 1);
            ClickItem(form, "ListBox6", QStringLiteral("Knife,3"));
            Click(form, "Button2");

            // The item text Knife,3 is looked up as plain Knife, and 1,Banner,10,1 below likewise
            // as Banner.
            ExpectWeapon({QStringLiteral("Knife"), QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("-"),
                QStringLiteral("Melee"), QStringLiteral("Sharp")});
            RightRelease(form, "ListBox3", QStringLiteral("Knife,3"));
            ExpectWeapon({QStringLiteral("Bolter"), QStringLiteral("24"), QStringLiteral("4"), QStringLiteral("5"),
                QStringLiteral("Rapid Fire"), QStringLiteral("Standard issue")});
            RightRelease(form, "ListBox2", QStringLiteral("Bolter"));
            ExpectWeapon({QStringLiteral("Pistol"), QString(), QString(), QString(), QString(), QString()});   // no line
            RightRelease(form, "ListBox1", QStringLiteral("Pistol"));
            ExpectAbility({QStringLiteral("Banner"), QStringLiteral("Inspires the squad")});
            RightRelease(form, "ListBox7", QStringLiteral("1,Banner,10,1"));

            // Nothing opens below the last item, nor for a left button.
            QListWidget* standard = Find<QListWidget>(form, "ListBox1");
            // Two pixels above the viewport's bottom edge is past the list's few rows. No
            // expectation is queued for either release.
            QTest::mouseRelease(standard->viewport(), Qt::RightButton, {}, QPoint(5, standard->viewport()->height() - 2));
            QTest::mouseRelease(standard->viewport(), Qt::LeftButton, {}, standard->visualItemRect(standard->item(0)).center());
            Click(form, "BitBtn1");
        });
        Click(unit, "CoolBtn1");
        ClickCell(unit, 0, 1);

        // The unit editor's items carry two trailing blanks; the name is compared exactly.
        ExpectWeapon({QStringLiteral("Bolter  "), QStringLiteral("24"), QStringLiteral("4"), QStringLiteral("5"),
            QStringLiteral("Rapid Fire"), QStringLiteral("Standard issue")});
        RightRelease(unit, "ListBox2", QStringLiteral("Bolter  "));
        Click(unit, "BitBtn2");
    });
    Find<QAction>(windows.Form1, "Troop1")->trigger();
}

TEST_F(SpecWindowsTest, TheNameIsCaseSensitive)
{
    comVars().CurrentTroopType = "HQ";
    modals.Expect<TForm2>("Form2", [&](TForm2& unit) {
        modals.Expect<TForm3>("Form3", [&](TForm3& form) {
            ScriptAddModels(QStringLiteral("Hero"), 1);
            Click(form, "CoolBtn1");
            Click(form, "BitBtn1");
        });
        Click(unit, "CoolBtn1");
        ClickCell(unit, 0, 1);
        // The lower-case name finds its own line with 1, 1, 1; a lookup that ignored case could
        // return Bolter's 24, 4, 5 instead.
        ExpectWeapon({QStringLiteral("bolter  "), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
            QStringLiteral("Pistol"), QStringLiteral("Lower-case twin")});
        RightRelease(unit, "ListBox1", QStringLiteral("bolter  "));

        // The menu key on the current item asks the same, from the keyboard.
        ExpectWeapon({QStringLiteral("bolter  "), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
            QStringLiteral("Pistol"), QStringLiteral("Lower-case twin")});
        QListWidget* standard = Find<QListWidget>(unit, "ListBox1");
        // A key event carries no position, so the list needs a current item for the window to
        // describe.
        standard->setCurrentRow(0);
        QTest::keyClick(standard, Qt::Key_Menu);
        Click(unit, "BitBtn2");
    });
    windows.Form1.NewUnit();
}

TEST_F(SpecWindowsTest, AClickOnTheHeaderRowClosesTheWindowToo)
{
    QListWidget list;
    list.addItem(QStringLiteral("1,Grit,2,0"));
    list.show();
    const QPoint at = list.visualItemRect(list.item(0)).center();
    const auto clickHeader = [](StringGrid* grid) {
        // The header has a viewport of its own, so this click does not reach the grid viewport
        // that the other tests click.
        QTest::mouseClick(grid->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    };
    modals.Expect<TForm8>("Form8", [&](TForm8& form) { clickHeader(form.Grid()); });
    windows.Others().Form8.ShowFor(list, at);
    modals.Expect<TForm9>("Form9", [&](TForm9& form) { clickHeader(form.Grid()); });
    windows.Others().Form9.ShowFor(list, at, 2);
}

TEST_F(SpecWindowsTest, TheWindowOpensBesideThePointer)
{
    QListWidget list;
    list.addItem(QStringLiteral("Knife,3"));
    list.resize(200, 100);
    // Moves the list off the origin so that viewport and global coordinates differ and a missing
    // conversion would show.
    list.move(50, 60);
    list.show();
    const QPoint at = list.visualItemRect(list.item(0)).center();
    modals.Expect<TForm8>("Form8", [&](TForm8& form) {
        const QPoint pointer = list.viewport()->mapToGlobal(at);
        EXPECT_EQ(form.pos(), SpecificationWindowPosition(pointer, form.screen()->geometry()));
        form.accept();
    });
    windows.Others().Form8.ShowFor(list, at);
}

} // namespace
} // namespace evenmarch
