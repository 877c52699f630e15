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

#include <cstdlib>
#include <cstring>
#include <memory>

namespace evenmarch::bench {

namespace {

class QuitOnFirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The paint completes before the loop sees the request; work the window queues for after
        // its first paint, as the program does, is not counted.
        if (event->type() == QEvent::Paint)
            QCoreApplication::exit(0);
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

void ProgramStart(benchmark::State& state)
{
    StartProcess(state, "program");
}
BENCHMARK(ProgramStart)->Unit(benchmark::kMillisecond)->UseRealTime();

void EmptyWindowStart(benchmark::State& state)
{
    StartProcess(state, "empty");
}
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
    if (wholeProgram) {
        windows = ProgramWindows::Start(std::string(EVENMARCH_BENCH_SAMPLES) + "/races/ashen_concord.ini");
        windows->mainWindow.installEventFilter(&quit);
    } else {
        empty = std::make_unique<QWidget>();
        empty->installEventFilter(&quit);
        empty->show();
    }
    // The figure ends at the first paint: what the process does after it (closing its windows,
    // taking the application down) is no part of starting, and it ends here without it.
    std::_Exit(QApplication::exec());
}

} // namespace evenmarch::bench
