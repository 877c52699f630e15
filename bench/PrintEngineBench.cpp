// The print engine on a 200-unit army, beside the same drawing calls made directly on the same
// surface: what the engine's own work adds to the drawing.
#include "RecordingSurface.h"
#include "SampleArmy.h"
#include "model/Race.h"
#include "platform/QtSurface.h"
#include "report/PrintRun.h"
#include "report/TemplateFile.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace evenmarch {
namespace {

constexpr int kUnits = 200;

// The sample race, and the sample army repeated to 200 units (names made unique).
struct Army {
    Race race;
    std::vector<UnitRec> units;
    TemplateModel model;
    std::string total;

    Army()
    {
        units = bench::SampleArmyOf(kUnits, race);
        ReadTemplate(std::string(EVENMARCH_BENCH_SAMPLES) + "/templates/roster.evr", model);
        // A fixed text handed to the engine as it stands; it is not computed from the units, so it
        // does not follow a change of kUnits.
        total = "163400";
    }
};

// Builds the army on the first call and shares it afterwards. The benchmarks first reach it
// through a recording made while the timer is paused, so the building is not part of a figure.
Army& SampleArmy()
{
    static Army army;
    return army;
}

// Writes down every drawing call, so they can be made again directly on another surface.
class CallRecorder : public Surface {
public:
    // The measuring surface is kept by reference and must live as long as calls are being
    // recorded. It answers questions of resolution and text size, while the drawing calls are only
    // stored and never reach it.
    explicit CallRecorder(Surface& measure)
        : measure_(measure)
    {
    }
    int Resolution() const override { return measure_.Resolution(); }
    void SetFont(const SurfaceFont& f) override
    {
        // The lambdas here copy their arguments, so a replay does not depend on anything the
        // engine held during the recording.
        Add([f](Surface& s) { s.SetFont(f); });
    }
    void SetBrush(std::uint32_t c) override
    {
        Add([c](Surface& s) { s.SetBrush(c); });
    }
    void SetPen(std::uint32_t c, int w) override
    {
        Add([c, w](Surface& s) { s.SetPen(c, w); });
    }
    void Rectangle(const DeviceRect& r) override
    {
        Add([r](Surface& s) { s.Rectangle(r); });
    }
    void FrameRect(const DeviceRect& r, int w) override
    {
        Add([r, w](Surface& s) { s.FrameRect(r, w); });
    }
    void TextRect(const DeviceRect& r, int x, int y, const std::string& t) override
    {
        ++labels;
        Add([r, x, y, t](Surface& s) { s.TextRect(r, x, y, t); });
    }
    int TextWidth(const std::string& t) override
    {
        // Measuring is stored as well as answered, so a replay repeats the engine's text measuring
        // along with its drawing. DoNotOptimize keeps the unused result from being dropped.
        Add([t](Surface& s) { benchmark::DoNotOptimize(s.TextWidth(t)); });
        return measure_.TextWidth(t);
    }
    int TextHeight(const std::string& t) override
    {
        Add([t](Surface& s) { benchmark::DoNotOptimize(s.TextHeight(t)); });
        return measure_.TextHeight(t);
    }
    void NewPage() override
    {
        Add([](Surface& s) { s.NewPage(); });
    }

    // Makes the calls in their recorded order, which matters because fonts, pens and brushes apply
    // to what follows them. It uses only the surface passed in, not the measuring one, and leaves
    // labels unchanged.
    void Replay(Surface& surface) const
    {
        for (const auto& call : calls_)
            call(surface);
    }
    std::int64_t labels = 0;

private:
    void Add(std::function<void(Surface&)> call) { calls_.push_back(std::move(call)); }
    Surface& measure_;
    std::vector<std::function<void(Surface&)>> calls_;
};

// The engine is constructed anew for each run, so its set-up counts towards the engine's figure.
void PrintRunOnto(Surface& surface)
{
    Army& army = SampleArmy();
    PrintEngine engine(army.race, army.units, army.model, surface, PrintEngine::kPrinterZoom, false, army.total);
    PrintArmyList(engine, army.units, DefaultPrintOrder(), army.model.pageBreakOn);
}

// Counts the labels by a run of the engine into a recorder, so no drawing reaches the given
// surface before the timed run.
std::int64_t LabelsPerRun(Surface& measure)
{
    CallRecorder recorder(measure);
    PrintRunOnto(recorder);
    return recorder.labels;
}

// The tests' surface, which writes every call down as text: begun anew for each run.
using RecordingSurface = testing::RecordingSurface;

void EngineOnRecordingSurface(benchmark::State& state)
{
    std::int64_t labels = 0;
    for (auto _ : state) {
        // Creating the surface and counting the labels stay outside the measured time. The surface
        // is destroyed at the end of the loop body with the timer running, here and in the
        // replaying benchmark alike.
        state.PauseTiming();
        RecordingSurface surface(600);
        if (!labels)
            labels = LabelsPerRun(surface);
        state.ResumeTiming();
        PrintRunOnto(surface);
    }
    state.counters["labels"] = static_cast<double>(labels);
    state.SetItemsProcessed(state.iterations() * labels);
}
BENCHMARK(EngineOnRecordingSurface)->Unit(benchmark::kMillisecond);

void DrawingCallsOnRecordingSurface(benchmark::State& state)
{
    std::unique_ptr<CallRecorder> recorder;
    // The recording measures on a surface of its own, so the one replayed onto is still unused
    // when timing starts.
    RecordingSurface measure(600);
    for (auto _ : state) {
        state.PauseTiming();
        RecordingSurface surface(600);
        if (!recorder) {
            recorder = std::make_unique<CallRecorder>(measure);
            PrintRunOnto(*recorder);
        }
        state.ResumeTiming();
        recorder->Replay(surface);
    }
    // The recorder exists by now, as the first iteration made it. Its count is of one recorded
    // run, however often that was replayed.
    state.SetItemsProcessed(state.iterations() * recorder->labels);
}
BENCHMARK(DrawingCallsOnRecordingSurface)->Unit(benchmark::kMillisecond);

// A PDF surface writing into memory, opened anew for each run.
struct PdfSurface {
    // The order of the members matters: they are destroyed in reverse, so the surface goes before
    // the painter it draws with, the painter before the writer, and the writer before its buffer.
    QBuffer buffer;
    std::unique_ptr<QPdfWriter> writer;
    QPainter painter;
    std::unique_ptr<QtSurface> surface;

    PdfSurface()
    {
        buffer.open(QIODevice::WriteOnly);
        writer = std::make_unique<QPdfWriter>(&buffer);
        // Page size and resolution are set before painter.begin, which starts the first page with
        // them. The 600 matches the resolution given to the recording surfaces.
        writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        writer->setResolution(600);
        painter.begin(writer.get());
        surface = std::make_unique<QtSurface>(painter, writer.get());
    }
    // Ends the painting while writer and buffer still exist. This falls within the timed part of
    // both PDF benchmarks, so finishing the document adds the same kind of work to each.
    ~PdfSurface() { painter.end(); }
};

void EngineOnPdfSurface(benchmark::State& state)
{
    std::int64_t labels = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PdfSurface pdf;
        if (!labels)
            labels = LabelsPerRun(*pdf.surface);
        state.ResumeTiming();
        PrintRunOnto(*pdf.surface);
    }
    state.SetItemsProcessed(state.iterations() * labels);
}
BENCHMARK(EngineOnPdfSurface)->Unit(benchmark::kMillisecond);

void DrawingCallsOnPdfSurface(benchmark::State& state)
{
    std::unique_ptr<CallRecorder> recorder;
    for (auto _ : state) {
        state.PauseTiming();
        PdfSurface pdf;
        if (!recorder) {
            // Only the first iteration records, measuring on that iteration's surface; later ones
            // replay the stored calls onto new surfaces and must not record with this recorder
            // again.
            recorder = std::make_unique<CallRecorder>(*pdf.surface);
            PrintRunOnto(*recorder);
        }
        state.ResumeTiming();
        recorder->Replay(*pdf.surface);
    }
    state.SetItemsProcessed(state.iterations() * recorder->labels);
}
BENCHMARK(DrawingCallsOnPdfSurface)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace evenmarch
