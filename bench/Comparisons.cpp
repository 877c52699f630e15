/*
 * Keeps the goals set for the benchmarks and judges the measured times against them. Compare and
 * CheckScaling append goals to two program-wide lists, ReportRuns stores the seconds of finished
 * runs under their benchmark names, and PrintTable joins the two by name. Goals must therefore be
 * registered and the benchmarks run before PrintTable is called. Its result is false when a goal
 * is missed or a compared benchmark failed.
 */
#include "Comparisons.h"

#include <cmath>
#include <cstdio>

namespace evenmarch::bench {

namespace {

std::vector<Comparison>& Comparisons()
{
    static std::vector<Comparison> all;
    return all;
}

std::vector<Scaling>& Scalings()
{
    static std::vector<Scaling> all;
    return all;
}

std::string Duration(double seconds)
{
    char text[32];
    if (seconds >= 1e-3)
        std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
    else
        std::snprintf(text, sizeof text, "%.2f us", seconds * 1e6);
    return text;
}

std::string Ratio(double ratio)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", ratio);
    return text;
}

std::string Pad(std::string text, std::size_t width)
{
    // resize alone would cut a longer text, so the width is raised to its length; such a text
    // pushes the rest of its row to the right.
    text.resize(std::max(width, text.size()), ' ');
    return text;
}

} // namespace

void Compare(Comparison comparison)
{
    Comparisons().push_back(std::move(comparison));
}

void CheckScaling(Scaling scaling)
{
    Scalings().push_back(std::move(scaling));
}

void ComparingReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    // With repetitions, their median stands for the figure: a shared machine's bursts move a mean.
    for (const Run& run : runs) {
        // A later usable run overwrites an earlier one of the same name, and the library reports
        // aggregates after the single repetitions, so the median remains. The time comes in the
        // run's own unit: 2.5 in milliseconds is divided by 1000 and kept as 0.0025 seconds.
        const bool usable = run.run_type == Run::RT_Iteration || run.aggregate_name == "median";
        const std::string name
            = run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
        if (run.error_occurred)
            failed_.insert(name);
        else if (usable)
            seconds_[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
}

bool ComparingReporter::PrintTable(std::ostream& out) const
{
    std::vector<std::string> missed;
    const auto line
        = [&](const std::string& figure, double figureTime, const std::string& limit, double limitTime, double goal) {
              const double ratio = figureTime / limitTime;
              // The unrounded ratio decides: 2.004 against a goal of 2 is missed, though the table
              // shows 2.00.
              const bool met = ratio <= goal;
              if (!met)
                  missed.push_back(figure + " beside " + limit);
              out << Pad(figure, 32) << Pad(Duration(figureTime), 12) << Pad(limit, 32) << Pad(Duration(limitTime), 12)
                  << Pad(Ratio(ratio), 8) << Pad("<= " + Ratio(goal), 9) << (met ? "met" : "MISSED") << '\n';
          };

    out << '\n'
        << Pad("figure", 32) << Pad("time", 12) << Pad("limit", 32) << Pad("time", 12) << Pad("ratio", 8)
        << Pad("goal", 9) << '\n';
    for (const Comparison& c : Comparisons()) {
        // A benchmark that stopped with an error has no figure: its goal counts as missed.
        for (const std::string& name : {c.figure, c.limit}) {
            if (failed_.count(name) != 0)
                missed.push_back(name + " (failed)");
        }
        const auto figure = seconds_.find(c.figure);
        const auto limit = seconds_.find(c.limit);
        // A pair lacking either time gets no row, so running only some benchmarks does not by
        // itself miss a goal.
        if (figure != seconds_.end() && limit != seconds_.end())
            line(c.figure, figure->second, c.limit, limit->second, c.goal);
    }
    for (const Scaling& s : Scalings()) {
        for (std::size_t i = 1; i < s.sizes.size(); ++i) {
            const std::string larger = s.family + "/" + std::to_string(s.sizes[i]);
            const std::string smaller = s.family + "/" + std::to_string(s.sizes[i - 1]);
            const auto a = seconds_.find(larger);
            const auto b = seconds_.find(smaller);
            if (a == seconds_.end() || b == seconds_.end())
                continue;
            // The goal is given per tenfold growth and raised to the step's actual size: from 10
            // to 1000 is two tenfolds, so 1.25 becomes 1.25 squared, about 1.56.
            const double tenfolds = std::log10(static_cast<double>(s.sizes[i]) / static_cast<double>(s.sizes[i - 1]));
            line(larger, a->second, smaller, b->second, std::pow(s.goalPerTenfold, tenfolds));
        }
    }
    if (!missed.empty()) {
        out << "\nGoals missed:";
        for (const std::string& figure : missed)
            out << ' ' << figure;
        out << '\n';
    }
    return missed.empty();
}

} // namespace evenmarch::bench
