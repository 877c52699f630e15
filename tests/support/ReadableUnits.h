#pragma once

#include "model/PointsRule.h"
#include "model/Records.h"

#include <cstdint>
#include <string>

namespace evenmarch::testing {

// A unit of one squad of one model line, count models of points each, whose stored points are
// what the list reader recomputes.
inline UnitRec RealUnit(const std::string& troopType, const std::string& name, int count, int points)
{
    ModelRec model;
    model.Name = "Trooper";
    model.Count = static_cast<std::uint8_t>(count);
    model.Points = points;
    SquadRec squad{"Line", count, 0, {model}};
    squad.Points = SquadPoints(squad.Models);
    return UnitRec{name, troopType, squad.Points, {squad}};
}

} // namespace evenmarch::testing
