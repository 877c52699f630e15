// What keeping the squad editor's totals current costs for a squad of 50 model lines.
#include "model/ModelLines.h"
#include "model/PointsRule.h"
#include "model/SquadDraft.h"
#include "model/UnitDraft.h"
#include "platform/GridView.h"
#include "platform/SquadLinesModel.h"
#include "windows/ProgramWindows.h"

#include <QTimer>

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>
#include <stdexcept>

namespace evenmarch {
namespace {

constexpr int kLines = 50;

// Fifty lines with a replaced weapon, an additional weapon, a per-model and a squad-wide ability.
std::vector<ModelRec> FiftyLines()
{
    std::vector<ModelRec> lines;
    for (int i = 0; i < kLines; ++i) {
        ModelRec line;
        line.name = "Trooper";
        line.count = static_cast<std::uint8_t>(1 + i % 10);
        line.points = 12;
        line.characteristics = "3,3,3,3,1,3,1,7,3+";
        line.replaceWeapons = StringList{"Plasma gun,10"};
        line.additionalWeapons = StringList{"Knife,3"};
        line.specialAbilities = StringList{"1,Grit,2,0", "1,Banner,10,1"};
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

// Runs measure inside the squad editor, shown on a squad of fifty lines with its first line
// selected, and closes the editor afterwards.
void InSquadEditorOnFiftyLines(const std::function<void(SquadEditor&)>& measure)
{
    ProgramWindows windows;
    windows.mainWindow.LoadDatafile(std::string(EVENMARCH_BENCH_DATA) + "/test_legion.ini");
    const ResultWith<UnitId> added
        = windows.armyDocument.AddUnit(UnitRec{"Unit", "TR", 0, {SquadRec{"Squad", 0, 0, FiftyLines()}}});
    if (!added.IsDone())
        throw std::runtime_error("the bench unit was refused: " + added.Message());
    std::optional<UnitDraft> unit = windows.armyDocument.EditUnitDraft(added.Get());
    SquadEditor& editor = windows.Others().squadEditor;
    editor.SetGridEditable(true);
    // The editor is modal: the measurement runs once its loop has started.
    QTimer::singleShot(0, &editor, [&] {
        editor.findChild<GridView*>(QStringLiteral("modelGrid"))->SetCurrentCell(0, SquadLinesModel::kCountColumn);
        if (editor.Draft()->Lines().size() != kLines)
            throw std::runtime_error("the squad editor does not show the fifty lines");
        measure(editor);
        editor.onCancelClicked();
    });
    editor.Edit(*SquadDraft::EditSquad(*unit, 0), QStringLiteral("Edit the Squad"), QStringLiteral("Troop"));
}

// The squad editor's four totals panels after a move within the selected row: the draft computes
// them from the lines, the panels show them.
void SquadEditorTotals(benchmark::State& state)
{
    InSquadEditorOnFiftyLines([&](SquadEditor& editor) {
        for (auto _ : state)
            editor.onCellSelected();
    });
}
BENCHMARK(SquadEditorTotals)->Unit(benchmark::kMicrosecond);

// A whole keystroke in a count cell: the model line is updated and the totals follow.
void SquadEditorCountKeystroke(benchmark::State& state)
{
    InSquadEditorOnFiftyLines([&](SquadEditor& editor) {
        QAbstractItemModel* lines = editor.findChild<GridView*>(QStringLiteral("modelGrid"))->model();
        const QModelIndex countCell = lines->index(24, SquadLinesModel::kCountColumn);
        int count = 0;
        for (auto _ : state)
            lines->setData(countCell, QString::number(++count % 200));
    });
}
BENCHMARK(SquadEditorCountKeystroke)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace evenmarch
