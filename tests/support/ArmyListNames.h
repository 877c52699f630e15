#pragma once

#include "model/ArmyList.h"

#include <string>
#include <vector>

namespace evenmarch::testing {

// The names of the army list's units in list order.
inline std::vector<std::string> UnitNames(const ArmyList& list)
{
    std::vector<std::string> names;
    for (const UnitRec& unit : list.Units())
        names.push_back(unit.name);
    return names;
}

} // namespace evenmarch::testing
