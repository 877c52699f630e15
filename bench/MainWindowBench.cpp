// The main window showing one change of a 1,000-unit list, beside the changed row's texts filled
// into a plain Qt item view: what the window's own work adds to showing what changed.
#include "SampleArmy.h"
#include "document/ArmyDocument.h"
#include "model/ArmyList.h"
#include "model/ArmyTotals.h"
#include "model/SquadDraft.h"
#include "model/UnitDraft.h"
#include "platform/TextConversion.h"
#include "windows/main/MainWindow.h"

#include <QCoreApplication>
#include <QStandardItemModel>
#include <QTreeView>
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace evenmarch {
namespace {

// Lets the window paint what the change invalidated.
void PaintPending()
{
    QCoreApplication::processEvents();
}

// The unit halfway down the army, and a copy of it with another count in its first model line.
struct ChangedUnit {
    ChangedUnit(const ArmyList& list)
        : id(list.IdAt(list.Size() / 2))
        , other(*list.Find(id))
    {
        ModelRec& line = other.squads.front().models.front();
        line.count = static_cast<std::uint8_t>(line.count + 1);
        other.squads.front().modelCount += 1;
        other.squads.front().points += line.points;
        other.points += line.points;
    }
    UnitId id;
    UnitRec other;
};

void MainWindowAfterOneChange(benchmark::State& state)
{
    Race race;
    ArmyDocument document(race);
    MainWindow window(race, document);
    document.Open(
        bench::SampleArmyOf(static_cast<int>(state.range(0)), race), std::nullopt, std::string(), std::nullopt, true);
    window.onViewStyleClicked(ListView::ViewStyle::Report);
    window.show();
    // The user has just edited the unit: its row is selected and in sight. The edit is one step,
    // each run takes it back or makes it again.
    const ArmyList& list = document.List();
    ChangedUnit changed(list);
    window.SelectInLists(changed.other.troopType, changed.id);
    std::optional<UnitDraft> draft = document.EditUnitDraft(changed.id);
    std::optional<SquadDraft> squad = draft ? SquadDraft::EditSquad(*draft, 0) : std::nullopt;
    if (!squad || !squad->SetText(0, LineField::Count, std::to_string(changed.other.squads[0].models[0].count)))
        throw std::runtime_error("the sample unit has no model line to change");
    squad->Commit();
    if (!document.CommitUnit(*draft).IsDone() || !document.UndoStack().canUndo())
        throw std::runtime_error("the edit left no step");
    PaintPending();
    QUndoStack& stack = document.UndoStack();
    for (auto _ : state) {
        if (stack.canUndo())
            stack.undo();
        else
            stack.redo();
        PaintPending();
    }
}
BENCHMARK(MainWindowAfterOneChange)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A three-column item view the size of a troop type's list, holding the rows of the changed
// unit's troop type; each run writes the texts of the unit's other version into its row.
void ChangedRowIntoItemView(benchmark::State& state)
{
    Race race;
    ArmyList list(race);
    list.ReplaceAll(bench::SampleArmyOf(static_cast<int>(state.range(0)), race));
    ChangedUnit changed(list);
    const std::string& troopType = changed.other.troopType;

    QStandardItemModel model(0, 3);
    int changedRow = -1;
    for (const UnitId id : list.UnitsOf(troopType)) {
        const UnitRec& unit = *list.Find(id);
        if (id == changed.id)
            changedRow = model.rowCount();
        model.appendRow({new QStandardItem(ToQt(unit.name)), new QStandardItem(QString::number(unit.points)),
            new QStandardItem(ToQt(UnitContentText(unit)))});
    }
    QTreeView view;
    view.setModel(&model);
    view.resize(617, 85);
    view.show();
    view.scrollTo(model.index(changedRow, 0));
    PaintPending();

    UnitRec shown = *list.Find(changed.id);
    for (auto _ : state) {
        std::swap(shown, changed.other);
        model.setData(model.index(changedRow, 0), ToQt(shown.name));
        model.setData(model.index(changedRow, 1), QString::number(shown.points));
        model.setData(model.index(changedRow, 2), ToQt(UnitContentText(shown)));
        PaintPending();
    }
}
BENCHMARK(ChangedRowIntoItemView)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace evenmarch
