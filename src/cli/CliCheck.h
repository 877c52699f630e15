#pragma once

#include "CliSupport.h"

#include <ostream>

namespace evenmarch::cli {

// evenmarch-cli check: an army list against its points limit (or the one given with --limit) and
// its race's force organisation chart, as text or as one JSON object. kDone when the army keeps
// every rule, kProblemsFound when it breaks one.
int Check(const Arguments& arguments, std::ostream& out, std::ostream& err);

} // namespace evenmarch::cli
