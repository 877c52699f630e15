// What keeping the squad editor's totals current costs for a squad of 50 model lines.
#include "model/ComVars.h"
#include "model/ModelLines.h"
#include "model/PointsRule.h"
#include "windows/ProgramWindows.h"

#include <benchmark/benchmark.h>

namespace evenmarch {
namespace {

constexpr int kLines = 50;

// Fifty lines with a replaced weapon, an additional weapon, a per-model and a squad-wide ability.
std::vector<ModelRec> FiftyLines()
{
    std::vector<ModelRec> lines;
    for (int i = 0; i < kLines; ++i) {
        ModelRec line;
        line.Name = "Trooper";
        line.Count = static_cast<std::uint8_t>(1 + i % 10);
        line.Points = 12;
        line.Chars = "3,3,3,3,1,3,1,7,3+";
        line.ReplaceWeapons = StringList{"Plasma gun,10"};
        line.AdditionalWeapons = StringList{"Knife,3"};
        line.SpecialAbilities = StringList{"1,Grit,2,0", "1,Banner,10,1"};
        lines.push_back(line);
    }
    return lines;
}

void SquadPointsRule(benchmark::State& state)
{
    const std::vector<ModelRec> lines = FiftyLines();
    for (auto _ : state)
        benchmark::DoNotOptimize(SquadPoints(lines));
}
BENCHMARK(SquadPointsRule);

// The squad editor open on a squad of fifty lines.
void OpenSquadEditorOnFiftyLines(ProgramWindows& windows)
{
    windows.Form1.LoadDatafile(std::string(EVENMARCH_BENCH_DATA) + "/test_legion.ini");
    ComVars& vars = comVars();
    vars.CurrentTroopType = "TR";
    vars.WorkingUnit = UnitRec{"Unit", "TR", 0, {}};
    vars.SquadUnderEdit = SquadRec{"Squad", 0, 0, {}};
    vars.ModelsUnderEdit = FiftyLines();
    windows.Others().Form3.show();
}

// The squad editor's recomputation: reading 50 rows of the grid, applying the rule and writing the
// four totals.
void SquadEditorTotals(benchmark::State& state)
{
    ProgramWindows windows;
    OpenSquadEditorOnFiftyLines(windows);
    for (auto _ : state)
        benchmark::DoNotOptimize(windows.Others().Form3.RecomputeTotals());
    windows.Others().Form3.hide();
}
BENCHMARK(SquadEditorTotals)->Unit(benchmark::kMicrosecond);

// A whole keystroke in a count cell: the model line is updated and the totals follow.
void SquadEditorCountKeystroke(benchmark::State& state)
{
    ProgramWindows windows;
    OpenSquadEditorOnFiftyLines(windows);
    int count = 0;
    for (auto _ : state)
        windows.Others().Form3.CoolStringGrid1SetEditText(0, 25, QString::number(++count % 200));
    windows.Others().Form3.hide();
}
BENCHMARK(SquadEditorCountKeystroke)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace evenmarch
