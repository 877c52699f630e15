#include "windows/ProgramWindows.h"

#include <QApplication>

#include <optional>
#include <string>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("The Evenmarch"));
    QApplication::setApplicationVersion(QStringLiteral(EVENMARCH_VERSION));

    // The first argument, if any, is the race datafile to load, taken as the system spells it.
    std::optional<std::string> datafile;
    if (argc > 1)
        datafile = std::string(argv[1]);

    const auto windows = evenmarch::ProgramWindows::Start(datafile);
    return QApplication::exec();
}
