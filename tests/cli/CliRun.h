#pragma once

#include "Cli.h"

#include <sstream>
#include <string>
#include <vector>

namespace evenmarch::testing {

// One run of the command-line tool in this process: its exit status and what it printed.
struct CliRun {
    int status;
    std::string out;
    std::string err;
};

inline CliRun RunCli(const std::vector<std::string>& arguments)
{
    std::ostringstream out;
    std::ostringstream err;
    const int status = cli::Run(arguments, out, err);
    return {status, out.str(), err.str()};
}

} // namespace evenmarch::testing
