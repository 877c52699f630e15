// Program start until the main window is first painted, beside a program that only shows an empty
// window: each run is a new process, so both pay the same loading of the Qt libraries.
#include "StartProbe.h"
#include "windows/ProgramWindows.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QProcess>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace evenmarch::bench {

namespace {

class QuitOnFirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        return QObject::eventFilter(watched, event);
    }
};

void StartProcess(benchmark::State& state, const char* probe)
{
    const QString self = QCoreApplication::applicationFilePath();
    const QStringList arguments{QString::fromLatin1(kStartProbeOption) + QLatin1String(probe)};
    for (auto _ : state) {
        if (QProcess::execute(self, arguments) != 0) {
            state.SkipWithError("the probe did not show its window");
            break;
        }
    }
}

void ProgramStart(benchmark::State& state) { StartProcess(state, "program"); }
BENCHMARK(ProgramStart)->Unit(benchmark::kMillisecond)->UseRealTime();

void EmptyWindowStart(benchmark::State& state) { StartProcess(state, "empty"); }
BENCHMARK(EmptyWindowStart)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int RunStartProbe(int argc, char** argv)
{
    const bool wholeProgram = std::strcmp(argv[1] + std::strlen(kStartProbeOption), "program") == 0;
    QApplication application(argc, argv);
    // A window that never paints must not hang the benchmark.
    QTimer::singleShot(10000, &application, [] { QCoreApplication::exit(1); });

    QuitOnFirstPaint quit;
    std::unique_ptr<ProgramWindows> windows;
    std::unique_ptr<QWidget> empty;
    QWidget* shown = nullptr;
    if (wholeProgram) {
        windows = std::make_unique<ProgramWindows>(std::string(EVENMARCH_BENCH_SAMPLES) + "/races/ashen_concord.ini");
        shown = &windows->Form1;
    } else {
        empty = std::make_unique<QWidget>();
        shown = empty.get();
    }
    shown->installEventFilter(&quit);
    shown->show();
    return QApplication::exec();
}

} // namespace evenmarch::bench
