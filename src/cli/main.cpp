#include "Cli.h"
#include "CliSupport.h"

#include <QGuiApplication>

#include <iostream>
#include <memory>
#include <sstream>

#include <unistd.h>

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
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // A terminal obeys control characters; text from a file reaches it escaped. Output written to a
    // file or a pipe keeps its bytes.
    if (isatty(STDOUT_FILENO)) {
        std::ostringstream output;
        const int status = evenmarch::cli::Run(arguments, output, std::cerr);
        std::cout << evenmarch::cli::ForTerminal(output.str());
        return status;
    }
    return evenmarch::cli::Run(arguments, std::cout, std::cerr);
}
