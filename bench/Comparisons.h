#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace evenmarch::bench {

// A figure set beside the limit it should approach: both are benchmark names with their arguments
// ("Name/10"), and the goal is the largest ratio of figure to limit we accept.
struct Comparison {
    std::string figure;
    std::string limit;
    double goal;
};

// A figure measured at growing sizes: each step's time over the previous one's, against the
// largest ratio that still counts as linear for that step.
struct Scaling {
    std::string family; // the name before the size argument
    std::vector<long> sizes; // in increasing order
    double goalPerTenfold;
};

void Compare(Comparison comparison);
void CheckScaling(Scaling scaling);

// Prints the usual console output and keeps each run's real time per iteration.
class ComparingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // The table of every comparison and scaling that ran, then the goals missed; false when one is.
    bool PrintTable(std::ostream& out) const;

private:
    std::map<std::string, double> seconds_;
    std::set<std::string> failed_;
};

} // namespace evenmarch::bench
