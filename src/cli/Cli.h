#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace evenmarch::cli {

// Runs evenmarch-cli on its arguments (the program's name left out) and returns the exit status:
// 0 done, 1 a file was refused (the program's own message went to err), 2 wrong usage, 3 the
// datafile that lint checked has problems or the army list that check checked breaks a rule.
int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

} // namespace evenmarch::cli
