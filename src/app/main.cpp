#include "windows/ProgramWindows.h"

#include <QApplication>

#include <cstring>
#include <iostream>
#include <optional>
#include <string>

namespace {

const char* const kUsage
    = "Usage: evenmarch [DATAFILE]\n"
      "\n"
      "Builds army lists for a tabletop wargame. DATAFILE is a race datafile (.ini) to load at the\n"
      "start; without it the program starts with no race loaded.\n"
      "\n"
      "Options:\n"
      "  --help      show this text\n"
      "  --version   show the program's version\n";

} // namespace

int main(int argc, char* argv[])
{
    // Answered before any window exists, so they need no display.
    if (argc > 1 && std::strcmp(argv[1], "--help") == 0) {
        std::cout << kUsage;
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::cout << "evenmarch " << EVENMARCH_VERSION << '\n';
        return 0;
    }

    QApplication application(argc, argv);
    // Where QSettings keeps what the windows remember: ~/.config/Evenmarch/The Evenmarch.conf.
    QApplication::setOrganizationName(QStringLiteral("Evenmarch"));
    QApplication::setApplicationName(QStringLiteral("The Evenmarch"));
    QApplication::setApplicationVersion(QStringLiteral(EVENMARCH_VERSION));

    // The first argument, if any, is the race datafile to load, taken as the system spells it.
    std::optional<std::string> datafile;
    if (argc > 1)
        datafile = std::string(argv[1]);

    const auto windows = evenmarch::ProgramWindows::Start(datafile);
    return QApplication::exec();
}
