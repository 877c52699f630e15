#pragma once

#include "model/ComVars.h"

namespace evenmarch::fuzzing {

// Two units of the "Fuzz" race: one with a squad of two model lines carrying weapons and an
// ability, one with an empty squad. Enough for every level of a template to print.
ComVars SmallArmy();

} // namespace evenmarch::fuzzing
