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
    model.name = "Trooper";
    model.count = static_cast<std::uint8_t>(count);
    model.points = points;
    SquadRec squad{"Line", count, 0, {model}};
    squad.points = SquadPoints(squad.models);
    return UnitRec{name, troopType, squad.points, {squad}};
}

} // namespace evenmarch::testing
