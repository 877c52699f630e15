#pragma once

#include "model/Race.h"

#include <vector>

namespace evenmarch::fuzzing {

// Two units of the "Fuzz" race: one with a squad of two model lines carrying weapons and an
// ability, one with an empty squad. Enough for every level of a template to print.
struct Army {
    Race race;
    std::vector<UnitRec> units;
};
Army SmallArmy();

} // namespace evenmarch::fuzzing
