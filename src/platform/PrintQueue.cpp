#include "PrintQueue.h"

#include "TextConversion.h"
#include "model/Messages.h"

#include <QPrinter>

#ifdef EVENMARCH_WITH_CUPS
#include <cups/cups.h>

#include <cstring>
#endif

namespace evenmarch {

std::string PrintTarget(const QPrinter& printer)
{
    return FromQt(printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName());
}

#ifdef EVENMARCH_WITH_CUPS

// Qt hands a finished job to CUPS without looking at the answer, so a job the queue refuses would
// vanish unseen: the queue is asked before the job begins.
std::optional<std::string> PrintQueueRefusal(const std::string& printerName)
{
    // "name/instance" is an instance of the queue "name" with options of its own.
    const std::size_t slash = printerName.find('/');
    const std::string queue = printerName.substr(0, slash);
    const std::string instance = slash == std::string::npos ? std::string() : printerName.substr(slash + 1);
    cups_dest_t* destination
        = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(), instance.empty() ? nullptr : instance.c_str());
    if (!destination)
        return messages::PrinterNotFound(printerName);
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", destination->num_options, destination->options);
    const bool refuses = accepting && std::strcmp(accepting, "false") == 0;
    cupsFreeDests(1, destination);
    if (refuses)
        return messages::PrinterRefusesJobs(printerName);
    return std::nullopt;
}

#else

std::optional<std::string> PrintQueueRefusal(const std::string&)
{
    return std::nullopt;
}

#endif

} // namespace evenmarch
