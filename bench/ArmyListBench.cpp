// The army list on a large army: one change made as the unit and squad editors commit it through
// the army document, and undoing and redoing a thousand such changes, each beside the least the
// change itself needs.
#include "SampleArmy.h"
#include "document/ArmyDocument.h"
#include "model/ArmyList.h"
#include "model/PointsRule.h"
#include "model/SquadDraft.h"
#include "model/UnitDraft.h"

#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace evenmarch {
namespace {

constexpr int kSteps = 1000;

// A document holding the sample army repeated to the wanted number of units, as opened.
struct ListOfUnits {
    explicit ListOfUnits(int units)
        : document(race)
    {
        // Enough for the thousand steps undone and redone; a run of single changes keeps no more.
        document.UndoStack().setUndoLimit(kSteps);
        document.Open(bench::SampleArmyOf(units, race), std::nullopt, std::string(), std::nullopt, true);
    }
    Race race;
    ArmyDocument document;
    const ArmyList& list = document.List();
};

// The unit the changes touch: halfway down the army.
UnitId ChangedUnit(const ArmyList& list)
{
    return list.IdAt(list.Size() / 2);
}

// The unit's draft with the count of its first squad's first model line typed anew in the squad
// editor and committed by it: what one edit of the user is. The count typed always differs from
// the one there, so the edit changes the unit.
UnitDraft EditedCount(const ArmyList& list, UnitId id)
{
    std::optional<UnitDraft> unit = UnitDraft::EditUnit(list, TextEncoding::Utf8, id);
    std::optional<SquadDraft> squad = unit ? SquadDraft::EditSquad(*unit, 0) : std::nullopt;
    const int count = squad ? squad->Lines().at(0).count : 0;
    if (!squad || !squad->SetText(0, LineField::Count, std::to_string(count % 9 + 1)))
        throw std::runtime_error("the sample unit has no model line to change");
    squad->Commit();
    return std::move(*unit);
}

// The unit editor's OK on that edit: one step of the document's history.
void ChangeCount(ArmyDocument& document, UnitId id)
{
    const UnitRec before = *document.List().Find(id);
    if (!document.CommitUnit(EditedCount(document.List(), id)).IsDone() || *document.List().Find(id) == before
        || !document.UndoStack().canUndo())
        throw std::runtime_error("the changed unit was not put back as a step");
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
    for (auto _ : state) {
        ChangeCount(army.document, id);
        ReadTotals(army.list);
    }
}
BENCHMARK(OneChangeInArmy)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The points rule on the lines of the squad the change touches: the one total that must be
// computed anew.
void PointsOfChangedSquad(benchmark::State& state)
{
    ListOfUnits army(static_cast<int>(state.range(0)));
    const std::vector<ModelRec>& lines = army.list.Find(ChangedUnit(army.list))->squads.front().models;
    for (auto _ : state)
        benchmark::DoNotOptimize(SquadPoints(lines));
}
BENCHMARK(PointsOfChangedSquad)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The document's history of a thousand changes, one to each unit, with Edit > Undo and Redo.
void HistoryUndoRedo(benchmark::State& state)
{
    ListOfUnits army(static_cast<int>(state.range(0)));
    QObject owner;
    QUndoStack& stack = army.document.UndoStack();
    stack.createUndoAction(&owner);
    stack.createRedoAction(&owner);
    for (std::size_t i = 0; i < kSteps; ++i)
        ChangeCount(army.document, army.list.IdAt(i % army.list.Size()));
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

// The same changes taken back and made again on a list itself: each unit swapped with the
// version it had before.
void ModelUndoRedo(benchmark::State& state)
{
    Race race;
    ArmyList list(race);
    list.ReplaceAll(bench::SampleArmyOf(static_cast<int>(state.range(0)), race));
    std::vector<std::pair<UnitId, UnitRec>> others;
    for (std::size_t i = 0; i < kSteps; ++i) {
        const UnitId id = list.IdAt(i % list.Size());
        ResultWith<UnitCommit> commit = EditedCount(list, id).Commit();
        if (!commit.IsDone() || commit.Get().change != UnitCommit::Change::Replace)
            throw std::runtime_error("the changed unit was not put back");
        others.emplace_back(id, std::move(list.Replace(id, std::move(commit.Get().unit)).Get()));
    }
    const auto swap = [&](std::pair<UnitId, UnitRec>& other) {
        other.second = std::move(list.Replace(other.first, std::move(other.second)).Get());
    };
    for (auto _ : state) {
        for (auto step = others.rbegin(); step != others.rend(); ++step)
            swap(*step);
        for (auto& step : others)
            swap(step);
    }
}
BENCHMARK(ModelUndoRedo)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace evenmarch
