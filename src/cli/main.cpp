#include "Cli.h"
#include "CliSupport.h"
#include "DescriptorOutput.h"
#include "model/Messages.h"

#include <QGuiApplication>

#include <cstring>
#include <iostream>
#include <memory>
#include <sstream>

#include <unistd.h>

namespace {

constexpr int kStandardOutput = 1;

} // namespace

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
    evenmarch::cli::DescriptorOutput standardOutput(kStandardOutput);
    std::ostream out(&standardOutput);
    int status;
    // A terminal obeys control characters; text from a file reaches it escaped. Output written to a
    // file or a pipe keeps its bytes.
    if (isatty(kStandardOutput)) {
        std::ostringstream output;
        status = evenmarch::cli::Run(arguments, output, std::cerr);
        out << evenmarch::cli::ForTerminal(output.str());
    } else {
        status = evenmarch::cli::Run(arguments, out, std::cerr);
    }
    // What could not be written fails the run, whatever the command found.
    if (const int error = standardOutput.Finish())
        return evenmarch::cli::Refuse(std::cerr, evenmarch::messages::StandardOutputNotWritten(std::strerror(error)));
    return status;
}
