#pragma once

#include <string>
#include <vector>

namespace evenmarch {

// What the printing dialog chose for the prints of this run: the template printed through, fast
// printing (no page frames) and the troop types' order.
struct PrintSettings {
    std::string templateFile;
    bool fastPrinting = false;
    std::vector<std::string> order; // troop type codes; empty until the dialog is first accepted
};

} // namespace evenmarch
