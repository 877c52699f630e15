#pragma once

#include <string>
#include <vector>

namespace evenmarch {

// What the printing dialog chose for the prints of this run: the template printed through, fast
// printing (no page frames), the troop types' order, the units in reserve and the reference sheet.
struct PrintSettings {
    std::string templateFile;
    bool fastPrinting = false;
    std::vector<std::string> order; // troop type codes; empty until the dialog is first accepted
    bool printReserve = false; // the units in reserve after the army, under a heading
    bool referenceSheet = false; // the weapons and abilities of the printed units after them
};

} // namespace evenmarch
