/*
 * Checks the figures behind a points chart: the bars for the units of one troop type, and beside
 * them the totals of the army, its troop types, the reserve and the limit. Each test fills the
 * fixture's list, asks PointsChartOf for a type and a number of bars, and compares the bars
 * through Bars as short pairs.
 */
#include "model/PointsChart.h"
#include "model/ArmyList.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace evenmarch {
namespace {

// The default squad counts one model. Passing no squads makes the unit that the chart leaves out.
UnitRec Unit(const std::string& name, const std::string& troopType, std::int32_t points, bool inReserve = false,
    std::vector<SquadRec> squads = {SquadRec{"S", 1, 0, {}}})
{
    return UnitRec{name, troopType, points, std::move(squads), {}, inReserve};
}

// Puts a bar into one label: "2 more" for a shared bar, whose name is not looked at, and a star
// after the name for a unit in reserve.
std::vector<std::pair<std::string, std::int64_t>> Bars(const PointsChartFigures& figures)
{
    std::vector<std::pair<std::string, std::int64_t>> bars;
    for (const UnitBar& bar : figures.units)
        bars.emplace_back(
            bar.others > 0 ? std::to_string(bar.others) + " more" : bar.name + (bar.inReserve ? "*" : ""), bar.points);
    return bars;
}

class PointsChartTest : public ::testing::Test {
protected:
    Race race;
    ArmyList list{race};
};

TEST_F(PointsChartTest, ATroopTypesUnitsComeInArmyOrderWithTheReserveLastAndTheUnlistedLeftOut)
{
    list.ReplaceAll({Unit("Alpha", "HQ", 100, true), Unit("Blades", "EL", 80), Unit("Beta", "HQ", 150),
                        Unit("Empty", "HQ", 0, false, {}), Unit("Gamma", "HQ", 70), Unit("Delta", "HQ", 20, true)},
        1000);
    const PointsChartFigures figures = PointsChartOf(list, "HQ", 30);
    EXPECT_EQ(Bars(figures),
        (std::vector<std::pair<std::string, std::int64_t>>{
            {"Beta", 150}, {"Gamma", 70}, {"Alpha*", 100}, {"Delta*", 20}}));
    EXPECT_EQ(figures.army, 300);
    // HQ has 150 + 70 = 220 without Alpha and Delta, whose 100 + 20 make up the reserve of 120.
    EXPECT_EQ(figures.troopTypes, (std::array<std::int64_t, kTroopTypeCount>{220, 80, 0, 0, 0}));
    EXPECT_EQ(figures.reserve, 120);
    EXPECT_EQ(figures.limit, PointsLimit(1000));
    EXPECT_TRUE(PointsChartOf(list, "", 30).units.empty());
}

TEST_F(PointsChartTest, UnitsBeyondTheBarsThereIsRoomForShareTheLastBar)
{
    struct Case {
        std::size_t mostBars;
        std::vector<std::pair<std::string, std::int64_t>> bars;
    };
    // The points are powers of two, so a sum tells which units are in it: 12 is C and D, 15 is all
    // four. The shared bar takes in the reserve as well.
    list.ReplaceAll({Unit("A", "TR", 1), Unit("B", "TR", 2), Unit("C", "TR", 4), Unit("D", "TR", 8, true)});
    for (const Case& c : std::vector<Case>{{4, {{"A", 1}, {"B", 2}, {"C", 4}, {"D*", 8}}},
             {3, {{"A", 1}, {"B", 2}, {"2 more", 12}}}, {1, {{"4 more", 15}}}}) {
        EXPECT_EQ(Bars(PointsChartOf(list, "TR", c.mostBars)), c.bars) << c.mostBars;
    }
}

} // namespace
} // namespace evenmarch
