/*
 * Gathers the figures of the points chart: the army's totals straight from the list, then one bar
 * for each listed unit of the chosen troop type.
 */
#include "PointsChart.h"

#include "ArmyList.h"
#include "ArmyTotals.h"

namespace evenmarch {

PointsChartFigures PointsChartOf(const ArmyList& list, const std::string& troopType, std::size_t mostUnitBars)
{
    PointsChartFigures figures;
    figures.army = list.ArmyTotal();
    figures.troopTypes = list.TroopTypeTotals();
    figures.reserve = list.ReservePoints();
    figures.limit = list.Limit();

    std::vector<UnitBar> reserve;
    for (const UnitRec& unit : list.Units()) {
        if (unit.troopType != troopType || !IsListedUnit(unit))
            continue;
        (unit.inReserve ? reserve : figures.units).push_back({unit.name, unit.points, unit.inReserve, 0});
    }
    figures.units.insert(figures.units.end(), reserve.begin(), reserve.end());
    // The last bar allowed stands for the rest: with 5 units and room for 3 bars, the first two
    // stay and the third sums the other three, with others at 3.
    if (mostUnitBars > 0 && figures.units.size() > mostUnitBars) {
        UnitBar rest;
        for (std::size_t i = mostUnitBars - 1; i < figures.units.size(); ++i) {
            rest.points += figures.units[i].points;
            ++rest.others;
        }
        figures.units.resize(mostUnitBars - 1);
        figures.units.push_back(rest);
    }
    return figures;
}

} // namespace evenmarch
