#pragma once

#include "Records.h"
#include "TroopTypes.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace evenmarch {

// Points per troop type in display order, from the units' stored points alone. Units without
// squads or with a code that is none of the five are not shown and not counted; units in reserve
// are shown but not counted. Totals are exact
// 64-bit sums of the units' 32-bit points: no list a file can hold comes near their range, so a
// total never stops short of what the army costs, and a list that keeps its sums as units come
// and go arrives at the same figures.
std::array<std::int64_t, kTroopTypeCount> TroopTypeTotals(const std::vector<UnitRec>& units);

std::int64_t ArmyTotal(const std::array<std::int64_t, kTroopTypeCount>& totals);

// Whether the main window lists the unit: it has squads and one of the five codes.
bool IsListedUnit(const UnitRec& unit);
// Whether the unit counts toward the totals, the limit and the chart: listed and not in reserve.
bool CountsInArmy(const UnitRec& unit);
// The points of the listed units in reserve, which count nowhere else.
std::int64_t ReservePoints(const std::vector<UnitRec>& units);

// "5 Assault Team, 1 Command Team": each squad's model count and name.
std::string UnitContentText(const UnitRec& unit);

// "4 Trooper, 1 Sergeant": each model line's count and name.
std::string SquadContentText(const SquadRec& squad);

} // namespace evenmarch
