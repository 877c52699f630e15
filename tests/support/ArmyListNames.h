#pragma once

#include "model/ComVars.h"

#include <string>
#include <vector>

namespace evenmarch::testing {

// The names of the army list's units in list order.
inline std::vector<std::string> UnitNames()
{
    std::vector<std::string> names;
    for (const UnitRec& unit : comVars().Units)
        names.push_back(unit.Name);
    return names;
}

} // namespace evenmarch::testing
