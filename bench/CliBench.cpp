// evenmarch-cli's check and text commands on a 1,000-unit list, beside the reading of their
// datafile and list that every such command starts with. They run in this process through the
// tool's own entry point: a new process would add the loading of the Qt libraries, the same for
// every command and nothing of the tool's own.
#include "Cli.h"
#include "CliSupport.h"
#include "SampleArmy.h"

#include <benchmark/benchmark.h>

#include <sstream>

namespace evenmarch {
namespace {

void RunCommand(benchmark::State& state, const char* command)
{
    const std::vector<std::string> arguments{
        command, bench::SampleRaceFile(), bench::SampleListFile(static_cast<int>(state.range(0)))};
    for (auto _ : state) {
        std::ostringstream out, err;
        const int status = cli::Run(arguments, out, err);
        if (status != cli::kDone && status != cli::kProblemsFound) {
            state.SkipWithError(("the command refused the list: " + err.str()).c_str());
            break;
        }
        benchmark::DoNotOptimize(out.str().size());
    }
}

void CliCheck(benchmark::State& state)
{
    RunCommand(state, "check");
}
BENCHMARK(CliCheck)->Arg(1000)->Unit(benchmark::kMillisecond);

void CliText(benchmark::State& state)
{
    RunCommand(state, "text");
}
BENCHMARK(CliText)->Arg(1000)->Unit(benchmark::kMillisecond);

void CliReadInputs(benchmark::State& state)
{
    cli::Arguments arguments;
    arguments.positional = {bench::SampleRaceFile(), bench::SampleListFile(static_cast<int>(state.range(0)))};
    for (auto _ : state) {
        Race race;
        std::ostringstream err;
        if (!cli::LoadDatafileAndList(race, arguments, err)) {
            state.SkipWithError("the list was refused");
            break;
        }
    }
}
BENCHMARK(CliReadInputs)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace evenmarch
