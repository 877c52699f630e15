#pragma once

#include "CliSupport.h"

#include <ostream>

namespace evenmarch::cli {

// evenmarch-cli lint: every problem of a race datafile, one a line ("file:line: kind: text") or as
// one JSON object. kDone when there is none, kProblemsFound when there is.
int Lint(const Arguments& arguments, std::ostream& out, std::ostream& err);

} // namespace evenmarch::cli
