#include "Cli.h"

#include <QGuiApplication>

#include <iostream>
#include <memory>

int main(int argc, char* argv[])
{
    // Printing needs fonts and the PDF writer, so a GUI application; the tool never shows a window
    // and runs without a display.
    std::unique_ptr<QGuiApplication> application;
    if (argc > 1 && std::string(argv[1]) == "print") {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    }
    return evenmarch::cli::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
