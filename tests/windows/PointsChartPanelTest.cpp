/*
 * Checks the points chart panel of the main window against the army list it draws. The helpers
 * read bars, categories and the limit line back out of the Qt chart objects, and work out the
 * expected bars directly from the units. ExpectChartFollowsList compares the two after each change
 * or undo, so a redraw that was missed shows up at the step that caused it. The other tests cover
 * a troop type with more units than bars, and the stored choice to show the panel.
 */
#include "MainWindowFixture.h"
#include "model/ArmyTotals.h"
#include "model/TroopTypes.h"
#include "model/UnitDraft.h"
#include "platform/UserSettings.h"

#include <QAbstractBarSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChartView>
#include <QDockWidget>
#include <QLineSeries>
#include <QSettings>
#include <QUndoStack>

#include <optional>
#include <utility>
#include <vector>

namespace evenmarch {
namespace {

using Bars = std::vector<std::pair<QString, qint64>>;

class PointsChartPanelTest : public MainWindowTest {
protected:
    void TearDown() override
    {
        // The choice outlives the window: the next test starts without the panel.
        UserSettings::Change([](QSettings& settings) { settings.remove(QStringLiteral("View/PointsChart")); });
    }

    // Takes the window as an argument because one test opens a second main window beside the
    // fixture's.
    static QDockWidget* Panel(const MainWindow& of)
    {
        return of.findChild<QDockWidget*>(QStringLiteral("pointsChartPanel"));
    }
    QChartView* ChartView(const char* name) const { return window.findChild<QChartView*>(QLatin1String(name)); }

    // The bars as drawn from the top down, each with its category, and each bar's number shown on it.
    Bars DrawnBars(const char* viewName) const
    {
        QChart* chart = ChartView(viewName)->chart();
        Bars bars;
        // The army chart holds the limit as a line series beside its bars; the cast passes over
        // whatever is not a bar series.
        for (QAbstractSeries* series : chart->series()) {
            auto* barSeries = qobject_cast<QAbstractBarSeries*>(series);
            if (!barSeries)
                continue;
            EXPECT_TRUE(barSeries->isLabelsVisible()) << viewName;
            EXPECT_EQ(barSeries->barSets().size(), 1) << viewName;
            const auto axes = chart->axes(Qt::Vertical, barSeries);
            EXPECT_EQ(axes.size(), 1) << viewName;
            // The names stand on the axis and the numbers in the bar set, joined by index alone.
            // Hence the check that both have the same length.
            const QStringList categories = qobject_cast<QBarCategoryAxis*>(axes.front())->categories();
            const QBarSet* set = barSeries->barSets().front();
            EXPECT_EQ(categories.size(), set->count()) << viewName;
            // A horizontal bar chart puts index 0 at the bottom, so reading from the top down
            // means counting back. With three bars the body sees 2, 1, 0; with none it does not
            // run.
            for (int i = set->count(); i-- > 0;)
                bars.emplace_back(categories.value(i), static_cast<qint64>(set->at(i)));
        }
        return bars;
    }

    // The limit is drawn as an upright line: two points with the same x, which is the limit in
    // points. No line gives nullopt, and a second one fails the test.
    std::optional<qint64> DrawnLimit() const
    {
        std::optional<qint64> limit;
        for (QAbstractSeries* series : ChartView("armyChartView")->chart()->series()) {
            if (auto* line = qobject_cast<QLineSeries*>(series)) {
                EXPECT_FALSE(limit.has_value());
                EXPECT_EQ(line->count(), 2);
                EXPECT_EQ(line->at(0).x(), line->at(1).x());
                limit = static_cast<qint64>(line->at(0).x());
            }
        }
        return limit;
    }

    // The army's bars counted afresh from the units, not from what the list keeps up.
    Bars ExpectedArmyBars() const
    {
        // One bar for the army, one for each troop type in the order of kTroopTypes, even at 0
        // points, and the reserve last. With Alpha 100, Beta 150 and Blades 80, Army is 330 and In
        // reserve is 0.
        const auto totals = TroopTypeTotals(list.Units());
        Bars bars{{QStringLiteral("Army"), ArmyTotal(totals)}};
        for (std::size_t i = 0; i < kTroopTypes.size(); ++i)
            bars.emplace_back(QString::fromLatin1(kTroopTypes[i].plural), totals[i]);
        bars.emplace_back(QStringLiteral("In reserve"), ReservePoints(list.Units()));
        return bars;
    }

    // The troop type's units counted in the army, then those in reserve.
    Bars ExpectedUnitBars(const std::string& troopType) const
    {
        // Both groups keep the order of the list, but the reserve goes last wherever its units
        // stand. With Alpha in reserve the HQ bars are Omega 120, Gamma 70, "Alpha (reserve)" 100.
        Bars counted;
        Bars reserve;
        for (const UnitRec& unit : list.Units()) {
            if (unit.troopType != troopType)
                continue;
            if (unit.inReserve)
                reserve.emplace_back(QString::fromStdString(unit.name) + QStringLiteral(" (reserve)"), unit.points);
            else
                counted.emplace_back(QString::fromStdString(unit.name), unit.points);
        }
        counted.insert(counted.end(), reserve.begin(), reserve.end());
        return counted;
    }

    // The same checks run after many steps, so the trace names the step in a failure message. The
    // troop type passed must be the one the units chart is showing.
    void ExpectChartFollowsList(const std::string& troopType, const std::string& step)
    {
        SCOPED_TRACE(step);
        EXPECT_EQ(DrawnBars("armyChartView"), ExpectedArmyBars());
        EXPECT_EQ(DrawnBars("unitsChartView"), ExpectedUnitBars(troopType));
        const PointsLimit limit = list.Limit();
        EXPECT_EQ(DrawnLimit(), limit ? std::optional<qint64>(*limit) : std::nullopt);
        // The comma ends the number: without it a total of 50 would also be found in "Army 500".
        EXPECT_TRUE(ChartView("armyChartView")
                        ->accessibleDescription()
                        .contains(QStringLiteral("Army %1,").arg(list.ArmyTotal())));
    }
};

TEST_F(PointsChartPanelTest, TheBarsFollowEveryChangeOfTheListAndItsUndoing)
{
    // Added while the panel is still hidden, so the first check proves that showing it draws what
    // is already there.
    AddUnits({Unit("Alpha", "HQ", 100),
        Unit("Beta", "HQ", 150, {SquadRec{"Guard", 5, 120, {}}, SquadRec{"Banner", 1, 30, {}}}),
        Unit("Blades", "EL", 80)});
    // Drawn when it is first shown, not only when the list changes.
    ASSERT_TRUE(Panel(window)->isHidden());
    Action("pointsChartAction")->trigger();
    ASSERT_FALSE(Panel(window)->isHidden());
    // Chooses the HQ list without a unit; the units chart follows the troop type, not a selected
    // unit.
    window.SelectInLists("HQ", std::nullopt);
    ExpectChartFollowsList("HQ", "shown");

    AddUnits({Unit("Line", "TR", 60), Unit("Gun", "HS", 200), Unit("Gamma", "HQ", 70)});
    ExpectChartFollowsList("HQ", "units of several troop types added");

    // The draft is a working copy: removing the squad reaches the list, and so the chart, only
    // with CommitUnit. Squad 1 is Banner at 30 points, which takes the unit from 150 to 120.
    std::optional<UnitDraft> draft = document.EditUnitDraft(list.IdAt(1));
    ASSERT_TRUE(draft.has_value());
    draft->RemoveSquad(1);
    ASSERT_TRUE(document.CommitUnit(*draft).IsDone());
    ASSERT_EQ(list.Units()[1].points, 120);
    ExpectChartFollowsList("HQ", "a unit changed");
    ASSERT_TRUE(document.RenameUnit(list.IdAt(1), "Omega").IsDone());
    ExpectChartFollowsList("HQ", "a unit renamed");

    ASSERT_TRUE(document.SetInReserve(list.IdAt(0), true));
    ASSERT_EQ(list.ReservePoints(), 100);
    ExpectChartFollowsList("HQ", "a unit put in reserve");
    ASSERT_TRUE(document.SetLimit(500).IsDone());
    ExpectChartFollowsList("HQ", "a limit set");
    ASSERT_TRUE(document.SetInReserve(list.IdAt(0), false));
    ExpectChartFollowsList("HQ", "the unit back from reserve");
    ASSERT_TRUE(document.SetLimit(std::nullopt).IsDone());
    ExpectChartFollowsList("HQ", "the limit cleared");

    // The troop type worked on is the list last clicked.
    ClickItem(1, 0);
    ExpectChartFollowsList("EL", "the elites' list clicked");

    QUndoStack& history = document.UndoStack();
    // Undoes everything down to the empty list, checking each state on the way. The troop type is
    // asked for again each time rather than taken to be still "EL".
    for (int step = 1; history.canUndo(); ++step) {
        history.undo();
        ExpectChartFollowsList(window.CurrentTroopType(), "undo " + std::to_string(step));
    }
    EXPECT_TRUE(list.Empty());
}

TEST_F(PointsChartPanelTest, ATroopTypeOfManyUnitsEndsWithABarForTheRest)
{
    std::vector<UnitRec> units;
    // Unit number i is worth i points, so a bar's name and number confirm each other.
    for (int i = 1; i <= 40; ++i)
        units.push_back(Unit("Squad " + std::to_string(i), "TR", i));
    SetUnits(std::move(units));
    Action("pointsChartAction")->trigger();
    window.SelectInLists("TR", std::nullopt);
    const Bars bars = DrawnBars("unitsChartView");
    // Forty units make 30 bars: 29 units of their own and one for the rest, so the last single
    // unit is at index 28. The rest are 40 - 29 = 11 units, averaging 35 points, hence 385.
    ASSERT_EQ(bars.size(), 30u);
    EXPECT_EQ(bars[28], (std::pair<QString, qint64>(QStringLiteral("Squad 29"), 29)));
    // 30 + 31 + ... + 40
    EXPECT_EQ(bars[29], (std::pair<QString, qint64>(QStringLiteral("11 more units"), 385)));
}

TEST_F(PointsChartPanelTest, TheChoiceToShowThePanelIsKeptForTheNextStart)
{
    QAction* chosen = Action("pointsChartAction");
    EXPECT_TRUE(chosen->isCheckable());
    EXPECT_FALSE(chosen->isChecked());
    EXPECT_FALSE(chosen->shortcut().isEmpty());
    EXPECT_FALSE(Panel(window)->accessibleDescription().isEmpty());

    chosen->trigger();
    // The choice is stored as soon as the action is triggered, not when the window closes; the
    // first window is still open here.
    EXPECT_TRUE(UserSettings::Read()->value(QStringLiteral("View/PointsChart")).toBool());
    {
        // A window built now takes the stored choice at its start. The block destroys it before
        // the choice is turned off again.
        MainWindow next{race, document};
        EXPECT_TRUE(next.findChild<QAction*>(QStringLiteral("pointsChartAction"))->isChecked());
        EXPECT_FALSE(Panel(next)->isHidden());
    }

    chosen->trigger();
    EXPECT_TRUE(Panel(window)->isHidden());
    EXPECT_FALSE(UserSettings::Read()->value(QStringLiteral("View/PointsChart")).toBool());
    MainWindow next{race, document};
    EXPECT_FALSE(next.findChild<QAction*>(QStringLiteral("pointsChartAction"))->isChecked());
    EXPECT_TRUE(Panel(next)->isHidden());
}

} // namespace
} // namespace evenmarch
