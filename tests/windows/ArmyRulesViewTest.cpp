/*
 * Checks how the main window shows an army against its points limit and the allowed number of
 * units for each troop type. The tests change the units or the limit through the fixture and then
 * read the total label, the notes in the headers and the warnings list, with no refresh call in
 * between. Others click or press keys on a warning and look at the selection and focus, or answer
 * the points limit dialog through scripted modals.
 */
#include "MainWindowFixture.h"
#include "ScriptedModals.h"
#include "model/Messages.h"
#include "platform/HeaderLabel.h"
#include "windows/WindowLook.h"
#include "windows/main/PointsLimitDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QListWidget>
#include <QPushButton>

namespace evenmarch {
namespace {

// A unit whose squad holds models, or one whose every count is 0.
UnitRec Fielded(const std::string& name, const std::string& troopType, std::int32_t points, std::uint8_t models = 5)
{
    // The count goes into both the model line and its squad. With 0 the unit still has a squad and
    // a line but no models, which is what brings up the warning for such a unit.
    ModelRec model;
    model.name = "Trooper";
    model.count = models;
    return Unit(name, troopType, points, {SquadRec{"Team", models, points, {model}}});
}

class ArmyRulesViewTest : public MainWindowTest {
protected:
    QLabel* ArmyTotal() const { return window.findChild<QLabel*>(QStringLiteral("armyTotalLabel")); }
    QColor TotalColour() const { return ArmyTotal()->palette().color(QPalette::WindowText); }
    // The index follows the order of the names below, so 2 is Troops and 1 is Elites. It must lie
    // between 0 and 4, as nothing checks it.
    HeaderLabel* Header(int index) const
    {
        static const char* const stems[] = {"headquarters", "elites", "troops", "fastAttack", "heavySupport"};
        return window.findChild<HeaderLabel*>(QLatin1String(stems[index]) + QStringLiteral("Header"));
    }
    QDockWidget* Panel() const { return window.findChild<QDockWidget*>(QStringLiteral("warningsPanel")); }
    QListWidget* Warnings() const { return window.findChild<QListWidget*>(QStringLiteral("warningsList")); }
    QStringList WarningTexts() const
    {
        QStringList texts;
        for (int i = 0; i < Warnings()->count(); ++i)
            texts << Warnings()->item(i)->text();
        return texts;
    }
    void ClickWarning(int row)
    {
        QListWidget* warnings = Warnings();
        // visualItemRect gives viewport coordinates, so the click has to be sent to the viewport
        // and not to the list widget.
        QTest::mouseClick(
            warnings->viewport(), Qt::LeftButton, {}, warnings->visualItemRect(warnings->item(row)).center());
    }

    // Answers the points limit dialog with the text typed into its box, then OK.
    void ScriptLimit(const QString& typed)
    {
        // The text is captured by value because this method returns before the dialog opens.
        modals.Expect<PointsLimitDialog>("PointsLimitDialog", [typed](PointsLimitDialog& dialog) {
            dialog.findChild<QComboBox*>(QStringLiteral("limitBox"))->setEditText(typed);
            dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        });
    }

    // As a member of the derived fixture it is installed after the base fixture's members exist
    // and removed before they are destroyed.
    testing::ScriptedModals modals;
};

TEST_F(ArmyRulesViewTest, TheArmyTotalReadsAgainstTheLimitAndTurnsRedWhenOver)
{
    // The box as it is without a limit, compared again once the limit has been removed.
    const QRect plain = ArmyTotal()->geometry();
    SetUnits({Unit("Lord", "HQ", 1480)});
    EXPECT_EQ(ArmyTotal()->text(), QStringLiteral("1480"));

    ASSERT_TRUE(document.SetLimit(1500).IsDone());
    EXPECT_EQ(ArmyTotal()->text(), QStringLiteral("1480 / 1500"));
    EXPECT_EQ(TotalColour(), kNavy);
    // The longer text may widen the label only to the left; its right edge stays in place.
    EXPECT_EQ(ArmyTotal()->geometry().right(), plain.right());
    EXPECT_LE(ArmyTotal()->fontMetrics().horizontalAdvance(ArmyTotal()->text()), ArmyTotal()->contentsRect().width());

    // 1480 + 20 reaches the limit of 1500 exactly and keeps the normal colour. One point more,
    // 1501, turns it red.
    AddUnits({Unit("Guard", "HQ", 20)});
    EXPECT_EQ(ArmyTotal()->text(), QStringLiteral("1500 / 1500"));
    EXPECT_EQ(TotalColour(), kNavy);
    AddUnits({Unit("Scout", "FA", 1)});
    EXPECT_EQ(ArmyTotal()->text(), QStringLiteral("1501 / 1500"));
    EXPECT_EQ(TotalColour(), kWarningRed);

    ASSERT_TRUE(document.SetLimit(std::nullopt).IsDone());
    EXPECT_EQ(ArmyTotal()->text(), QStringLiteral("1501"));
    EXPECT_EQ(ArmyTotal()->geometry(), plain);
    EXPECT_EQ(TotalColour(), kNavy);
}

TEST_F(ArmyRulesViewTest, TheTotalsShowEveryDigitOfAnyTotal)
{
    // Every case has a single Headquarters unit, so this label must show the same number as the
    // army total.
    const QLabel* troopTotal = window.findChild<QLabel*>(QStringLiteral("headquartersTotalLabel"));
    const int right = ArmyTotal()->geometry().right();
    // The cases run in this order against one window. The 7 comes last, after a text of two
    // ten-digit numbers, so that the width check behind the loop proves the label shrinks again.
    const struct {
        std::int32_t points;
        PointsLimit limit;
        const char* text;
    } cases[] = {{123456, std::nullopt, "123456"}, {1234567890, std::nullopt, "1234567890"},
        {123456, 100000, "123456 / 100000"}, {1234567890, 2000000000, "1234567890 / 2000000000"},
        {7, std::nullopt, "7"}};
    for (const auto& c : cases) {
        SetUnits({Unit("Host", "HQ", c.points)});
        ASSERT_TRUE(document.SetLimit(c.limit).IsDone());
        EXPECT_EQ(ArmyTotal()->text(), QString::fromLatin1(c.text));
        EXPECT_LE(
            ArmyTotal()->fontMetrics().horizontalAdvance(ArmyTotal()->text()), ArmyTotal()->contentsRect().width())
            << c.text;
        EXPECT_EQ(ArmyTotal()->geometry().right(), right) << c.text;
        EXPECT_EQ(troopTotal->text(), QString::number(c.points));
        EXPECT_LE(troopTotal->fontMetrics().horizontalAdvance(troopTotal->text()), troopTotal->contentsRect().width())
            << c.points;
        EXPECT_EQ(troopTotal->geometry().right(), right) << c.points;
    }
    EXPECT_EQ(ArmyTotal()->width(), 57) << "a short total keeps the designed box";
}

TEST_F(ArmyRulesViewTest, EachHeaderCountsItsUnitsAgainstTheChartWithoutChangingItsCaption)
{
    // The note is kept apart from the caption, so this text must be unchanged after the counts
    // have been shown.
    const QString caption = Header(2)->text();
    SetUnits({Unit("Lord", "HQ", 50), Unit("Line", "TR", 60), Unit("A", "EL", 1), Unit("B", "EL", 1),
        Unit("C", "EL", 1), Unit("D", "EL", 1)});
    // 1 Headquarters lies within 1 to 2 and 0 Fast Attack within 0 to 3, so neither is marked. 4
    // Elites exceed 3 and 1 Troops falls short of 2, so both are marked; a mark thus stands for
    // too few as well as too many.
    const struct {
        int header;
        const char* note;
        bool marked;
    } cases[] = {
        {0, "1 (1\u20132)", false}, {1, "4 (0\u20133)", true}, {2, "1 (2\u20136)", true}, {3, "0 (0\u20133)", false}};
    for (const auto& c : cases) {
        // The notes hold an en dash, which Latin-1 cannot represent, hence fromUtf8.
        EXPECT_EQ(Header(c.header)->Note(), QString::fromUtf8(c.note)) << c.header;
        EXPECT_EQ(Header(c.header)->NoteMarked(), c.marked) << c.header;
    }
    EXPECT_EQ(Header(2)->text(), caption);

    AddUnits({Unit("Second Line", "TR", 60)});
    EXPECT_EQ(Header(2)->Note(), QString::fromUtf8("2 (2\u20136)"));
    EXPECT_FALSE(Header(2)->NoteMarked());
}

TEST_F(ArmyRulesViewTest, TheWarningsPanelFollowsEveryChangeAndHidesWhenTheArmyIsValid)
{
    EXPECT_FALSE(Panel()->isVisible()); // nothing built yet
    // One Headquarters unit is enough but one Troops unit is not, which leaves a single warning.
    SetUnits({Fielded("Lord", "HQ", 50), Fielded("Line", "TR", 60)});
    ASSERT_TRUE(Panel()->isVisible());
    EXPECT_EQ(WarningTexts(), QStringList{QString::fromStdString(messages::TooFewUnits("Troops", 1, 2))});

    // The units cost 50 + 60 = 110, so a limit of 100 is exceeded by 10. The unit added next costs
    // 0 and adds its own warning without changing that excess, which makes three with the missing
    // Troops.
    ASSERT_TRUE(document.SetLimit(100).IsDone());
    AddUnits({Fielded("Empty", "EL", 0, 0)});
    // Built from the list's own warnings, so the panel has to show the same texts in the same
    // order.
    QStringList expected;
    for (const ArmyWarning& warning : list.Warnings())
        expected << QString::fromStdString(warning.text);
    EXPECT_EQ(WarningTexts(), expected);
    EXPECT_EQ(WarningTexts().size(), 3);
    EXPECT_EQ(WarningTexts().first(), QString::fromStdString(messages::OverPointsLimit(10, 100)));

    // Index 2 is the unit without models, added after the first two. Removing it, lifting the
    // limit and adding a second Troops unit clears one warning each.
    ASSERT_TRUE(document.RemoveUnit(list.IdAt(2)));
    ASSERT_TRUE(document.SetLimit(std::nullopt).IsDone());
    AddUnits({Fielded("Second Line", "TR", 60)});
    EXPECT_EQ(Warnings()->count(), 0);
    EXPECT_FALSE(Panel()->isVisible());
}

TEST_F(ArmyRulesViewTest, ClickingAWarningSelectsTheTroopTypeOrTheUnitConcerned)
{
    // A second Elites unit with models stands before the empty one, so selecting merely the first
    // unit of that type would not pass.
    SetUnits({Fielded("Lord", "HQ", 50), Fielded("Line", "TR", 60), Fielded("Full", "EL", 30),
        Fielded("Empty", "EL", 0, 0)});
    ASSERT_EQ(Warnings()->count(), 2); // too few Troops, then the unit without models

    // The unit's warning is clicked first, so that the click on the Troops warning has to move the
    // selection away from Elites.
    ClickWarning(1);
    EXPECT_EQ(window.CurrentTroopType(), "EL");
    EXPECT_EQ(window.SelectedUnit(), list.IdAt(3));

    ClickWarning(0);
    EXPECT_EQ(window.CurrentTroopType(), "TR");
    EXPECT_TRUE(List(2)->isAncestorOf(window.focusWidget())) << "the list takes the keyboard";
}

TEST_F(ArmyRulesViewTest, TheWarningsPanelShowsFourWholeRows)
{
    // Over the limit, too few Headquarters and Troops, too many Elites, a unit without models.
    SetUnits({Fielded("A", "EL", 10), Fielded("B", "EL", 10), Fielded("C", "EL", 10), Fielded("D", "EL", 10),
        Fielded("Empty", "FA", 0, 0)});
    ASSERT_TRUE(document.SetLimit(20).IsDone());
    QListWidget* warnings = Warnings();
    ASSERT_EQ(warnings->count(), 5);
    // Lets the layout settle before any rectangles are read.
    QCoreApplication::processEvents();
    const QRect shown = warnings->viewport()->rect();
    for (int row = 0; row < 4; ++row)
        EXPECT_TRUE(shown.contains(warnings->visualItemRect(warnings->item(row)))) << row;
    // contains() asks for the whole rectangle, so a fifth row that is partly visible would still
    // pass.
    EXPECT_FALSE(shown.contains(warnings->visualItemRect(warnings->item(4)))) << "four rows, not five";
}

TEST_F(ArmyRulesViewTest, EnterOrSpaceOnAWarningDoesWhatAClickDoes)
{
    SetUnits({Fielded("Lord", "HQ", 50), Fielded("Line", "TR", 60), Fielded("Full", "EL", 30),
        Fielded("Empty", "EL", 0, 0)});
    ASSERT_EQ(Warnings()->count(), 2); // too few Troops, then the unit without models
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        // Moves the selection away on each pass, or the second and third key would find the result
        // of the one before and prove nothing.
        window.SelectInLists("HQ", std::nullopt);
        Warnings()->setCurrentRow(1);
        Warnings()->setFocus();
        QTest::keyClick(Warnings(), key);
        EXPECT_EQ(window.CurrentTroopType(), "EL") << key;
        EXPECT_EQ(window.SelectedUnit(), list.IdAt(3)) << key;
        EXPECT_TRUE(List(1)->isAncestorOf(window.focusWidget())) << key;
    }
}

TEST_F(ArmyRulesViewTest, ATroopTypeWarningMarksItsListWhileTheListHasTheKeyboard)
{
    window.activateWindow();
    // QApplication::focusWidget() gives null unless a window of the program is active, so this
    // test needs real activation. The other tests ask window.focusWidget(), which works without
    // it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    SetUnits({Fielded("Lord", "HQ", 50), Fielded("Line", "TR", 60)}); // too few Troops
    // Puts the keyboard outside the unit lists, so the two reference pictures below show headers
    // without the mark.
    Warnings()->setFocus();
    QCoreApplication::processEvents();
    const QImage troops = Header(2)->grab().toImage();
    const QImage headquarters = Header(0)->grab().toImage();

    ClickWarning(0);
    ASSERT_TRUE(List(2)->isAncestorOf(QApplication::focusWidget()));
    EXPECT_TRUE(Header(2)->Lit());
    EXPECT_NE(Header(2)->grab().toImage(), troops) << "the Troops header shows where the keyboard went";
    // Only the header of the list that took the keyboard may change.
    EXPECT_EQ(Header(0)->grab().toImage(), headquarters);

    Warnings()->setFocus();
    EXPECT_FALSE(Header(2)->Lit());
    // The picture must match the first one exactly, so no part of the mark may remain.
    EXPECT_EQ(Header(2)->grab().toImage(), troops) << "the mark goes with the keyboard";
}

TEST_F(ArmyRulesViewTest, TheLimitIsSetFromTheMenuOrAClickOnTheTotal)
{
    SetUnits({Fielded("Lord", "HQ", 50)});
    EXPECT_EQ(Action("pointsLimitAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));

    ScriptLimit(QStringLiteral("1500")); // a common size as offered
    Action("pointsLimitAction")->trigger();
    EXPECT_EQ(list.Limit(), 1500);
    EXPECT_TRUE(document.HasUnsavedChanges());

    // Anything but a whole number of 1 or more is refused with the list's message; the dialog stays.
    modals.Expect<PointsLimitDialog>("PointsLimitDialog", [&](PointsLimitDialog& dialog) {
        auto* box = dialog.findChild<QComboBox*>(QStringLiteral("limitBox"));
        // The dialog must open with the limit in force, here the 1500 set just before.
        EXPECT_EQ(box->currentText(), QStringLiteral("1500"));
        EXPECT_GE(box->findText(QStringLiteral("No limit")), 0);
        EXPECT_GE(box->findText(QStringLiteral("2000")), 0);
        // Numbers are the program's plain digits, typed as they are shown.
        for (const char* wrong : {"0", "-5", "many", "99999999999", "2,000"}) {
            // The error is scripted before the click because the box comes up during it.
            // Finished() then shows that it really came for this text, and the limit must still be
            // 1500.
            dialogs.ExpectError(messages::kNotAPointsLimit);
            box->setEditText(QString::fromLatin1(wrong));
            dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
            EXPECT_TRUE(dialogs.Finished()) << wrong;
            EXPECT_EQ(list.Limit(), 1500) << wrong;
        }
        // A valid number ends the action, since OK closes the dialog only when the text is
        // accepted and ScriptedModals fails on a window left open.
        box->setEditText(QStringLiteral("1234"));
        dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    // The second way in: a click on the total opens the same dialog as the menu action.
    QTest::mouseClick(ArmyTotal(), Qt::LeftButton);
    EXPECT_EQ(list.Limit(), 1234);

    // Cancel must drop the typed 3000 and keep 1234.
    modals.Expect<PointsLimitDialog>("PointsLimitDialog", [](PointsLimitDialog& dialog) {
        dialog.findChild<QComboBox*>(QStringLiteral("limitBox"))->setEditText(QStringLiteral("3000"));
        dialog.findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
    });
    Action("pointsLimitAction")->trigger();
    EXPECT_EQ(list.Limit(), 1234);

    // The entry that stands for no limit clears the value, so the total goes back to the plain
    // number without a slash.
    ScriptLimit(QStringLiteral("No limit"));
    Action("pointsLimitAction")->trigger();
    EXPECT_EQ(list.Limit(), std::nullopt);
    EXPECT_EQ(ArmyTotal()->text(), QStringLiteral("50"));
}

} // namespace
} // namespace evenmarch
