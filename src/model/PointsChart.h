#pragma once

#include "ArmyRules.h"
#include "TroopTypes.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace evenmarch {

class ArmyList;

// One bar of a troop type's units: a unit, or the units beyond the bars there is room for (others > 0).
struct UnitBar {
    std::string name; // in the list's encoding; empty for the units beyond
    std::int64_t points = 0;
    bool inReserve = false;
    int others = 0;
};

// Where an army's points go, as the points chart draws them.
struct PointsChartFigures {
    std::int64_t army = 0;
    std::array<std::int64_t, kTroopTypeCount> troopTypes{};
    std::int64_t reserve = 0;
    PointsLimit limit;
    // The listed units of one troop type: those counted in the army, then those in reserve, each in
    // army order. A troop type of more units than mostUnitBars (0: no bound) ends with one bar for
    // the rest, so that a list of thousands stays a chart.
    std::vector<UnitBar> units;
};

PointsChartFigures PointsChartOf(const ArmyList& list, const std::string& troopType, std::size_t mostUnitBars);

} // namespace evenmarch
