// The army list model on a large army: one change made as the unit and squad editors commit it,
// and undoing and redoing a thousand such changes, each beside the least the change itself needs.
#include "SampleArmy.h"
#include "model/ArmyList.h"
#include "model/PointsRule.h"
#include "model/SquadDraft.h"
#include "model/UnitDraft.h"
#include "windows/main/ArmyListHistory.h"

#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace evenmarch {
namespace {

// A list holding the sample army repeated to the wanted number of units.
struct ListOfUnits {
    explicit ListOfUnits(int units)
        : list(vars)
    {
        list.ReplaceAll(bench::SampleArmyOf(units, vars));
    }
    ComVars vars;
    ArmyList list;
};

// The unit the changes touch: halfway down the army.
UnitId ChangedUnit(const ArmyList& list)
{
    return list.IdAt(list.Size() / 2);
}

// The count of the first model line of the unit's first squad typed anew in the squad editor,
// committed by the squad editor, then by the unit editor: what one edit of the user is.
UnitCommit ChangeCount(ArmyList& list, UnitId id, const std::string& count)
{
    std::optional<UnitDraft> unit = UnitDraft::EditUnit(list, id);
    std::optional<SquadDraft> squad = unit ? SquadDraft::EditSquad(*unit, 0) : std::nullopt;
    if (!squad || !squad->SetText(0, LineField::Count, count))
        throw std::runtime_error("the sample unit has no model line to change");
    squad->Commit();
    ResultWith<UnitCommit> commit = unit->Commit();
    if (!commit.IsDone() || commit.Get().change != UnitCommit::Change::Replaced)
        throw std::runtime_error("the changed unit was not put back");
    return commit.Get();
}

// Every total the main window shows, as the list keeps them.
void ReadTotals(const ArmyList& list)
{
    benchmark::DoNotOptimize(list.TroopTypeTotals());
    benchmark::DoNotOptimize(list.ArmyTotal());
    benchmark::DoNotOptimize(list.UnitCounts());
    benchmark::DoNotOptimize(list.PointsLeft());
}

void OneChangeInArmy(benchmark::State& state)
{
    ListOfUnits army(static_cast<int>(state.range(0)));
    const UnitId id = ChangedUnit(army.list);
    int count = 0;
    for (auto _ : state) {
        ChangeCount(army.list, id, std::to_string(1 + count++ % 9));
        ReadTotals(army.list);
    }
}
BENCHMARK(OneChangeInArmy)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The points rule on the lines of the squad the change touches: the one total that must be
// computed anew.
void PointsOfChangedSquad(benchmark::State& state)
{
    ListOfUnits army(static_cast<int>(state.range(0)));
    const std::vector<ModelRec>& lines = army.list.Find(ChangedUnit(army.list))->Squads.front().Models;
    for (auto _ : state)
        benchmark::DoNotOptimize(SquadPoints(lines));
}
BENCHMARK(PointsOfChangedSquad)->Arg(1000)->Unit(benchmark::kMicrosecond);

constexpr int kSteps = 1000;

// A thousand changes, one to each unit, as the editors commit them: what each commit handed back.
std::vector<UnitCommit> ChangeEveryUnit(ArmyList& list)
{
    std::vector<UnitCommit> commits;
    for (std::size_t i = 0; i < kSteps; ++i)
        commits.push_back(ChangeCount(list, list.IdAt(i % list.Size()), std::to_string(2 + i % 7)));
    return commits;
}

// The main window's history of those changes, with its Undo and Redo commands.
void HistoryUndoRedo(benchmark::State& state)
{
    ListOfUnits army(static_cast<int>(state.range(0)));
    QObject owner;
    ArmyListHistory history(
        army.list, army.vars, [](const std::string&, std::optional<UnitId>) {}, &owner);
    history.CreateUndoAction(&owner);
    history.CreateRedoAction(&owner);
    for (const UnitCommit& commit : ChangeEveryUnit(army.list))
        history.Committed(commit);
    QUndoStack& stack = history.Stack();
    for (auto _ : state) {
        for (int step = 0; step < kSteps; ++step)
            stack.undo();
        for (int step = 0; step < kSteps; ++step)
            stack.redo();
    }
    if (stack.index() != kSteps)
        state.SkipWithError("the history lost steps");
}
BENCHMARK(HistoryUndoRedo)->Arg(1000)->Unit(benchmark::kMillisecond);

// The same changes taken back and made again on the list itself: each unit swapped with the
// version the commit handed back.
void ModelUndoRedo(benchmark::State& state)
{
    ListOfUnits army(static_cast<int>(state.range(0)));
    std::vector<UnitCommit> commits = ChangeEveryUnit(army.list);
    const auto swap = [&](UnitCommit& commit) {
        commit.before = std::move(army.list.Replace(commit.unit, std::move(*commit.before)).Get());
    };
    for (auto _ : state) {
        for (auto step = commits.rbegin(); step != commits.rend(); ++step)
            swap(*step);
        for (UnitCommit& step : commits)
            swap(step);
    }
}
BENCHMARK(ModelUndoRedo)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace evenmarch
