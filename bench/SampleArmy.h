#pragma once

#include "model/ComVars.h"

#include <vector>

namespace evenmarch::bench {

// Loads the sample race into vars and returns the sample list's units repeated to the wanted
// number, their names made unique.
std::vector<UnitRec> SampleArmyOf(int units, ComVars& vars);

} // namespace evenmarch::bench
