#include "Comparisons.h"
#include "StartProbe.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstring>
#include <iostream>
#include <string>

// The window benchmarks need a QApplication; they run offscreen. Started with a probe's argument,
// the program is instead a child of the start-up benchmark and measures nothing itself.
namespace {

// What each figure is set beside, and the goals it must reach.
void CompareFigures()
{
    using namespace evenmarch::bench;
    for (const char* size : {"1", "10", "100"})
        Compare({std::string("DatafileLoad/") + size, std::string("DatafileLines/") + size, 2.0});
    Compare({"DatafileCheck/100", "DatafileLoad/100", 2.0});
    for (const char* units : {"10", "100", "1000"}) {
        Compare({std::string("ListOpen/") + units, std::string("ListLines/") + units, 2.0});
        Compare({std::string("ListSave/") + units, std::string("ListWriteBytes/") + units, 2.0});
    }
    Compare({"EngineOnRecordingSurface", "DrawingCallsOnRecordingSurface", 1.3});
    Compare({"EngineOnPdfSurface", "DrawingCallsOnPdfSurface", 1.1});
    Compare({"ProgramStart", "EmptyWindowStart", 1.3});
    // The army list model and what shows it: each change costs what it touches, not the army.
    Compare({"OneChangeInArmy/1000", "PointsOfChangedSquad/1000", 50.0});
    Compare({"MainWindowAfterOneChange/1000", "ChangedRowIntoItemView/1000", 3.0});
    Compare({"HistoryUndoRedo/1000", "ModelUndoRedo/1000", 3.0});
    Compare({"CliCheck/1000", "CliReadInputs/1000", 1.5});
    Compare({"CliText/1000", "CliReadInputs/1000", 2.5});
    // Linear: ten times the input costs at most eleven times the time.
    CheckScaling({"DatafileLoad", {1, 10, 100}, 11.0});
    CheckScaling({"ListOpen", {10, 100, 1000}, 11.0});
    CheckScaling({"ListSave", {10, 100, 1000}, 11.0});
    // A hundred times the army leaves one change's cost as it was, give or take a busy moment.
    CheckScaling({"OneChangeInArmy", {10, 1000}, 1.25});
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1
        && std::strncmp(argv[1], evenmarch::bench::kStartProbeOption, std::strlen(evenmarch::bench::kStartProbeOption))
            == 0)
        return evenmarch::bench::RunStartProbe(argc, argv);

    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    CompareFigures();
    evenmarch::bench::ComparingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Every figure has been printed; the table of ratios shows what misses its goal, which the
    // exit status repeats for scripts.
    return reporter.PrintTable(std::cout) ? 0 : 2;
}
