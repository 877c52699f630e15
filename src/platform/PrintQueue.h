#pragma once

#include <optional>
#include <string>

class QPrinter;

namespace evenmarch {

// Where a print job goes, as the person printing knows it: the file it is printed to, or the
// printer's name.
std::string PrintTarget(const QPrinter& printer);

// Why the printing system will not take a job for the named printer now, as the message to show:
// the printer is gone, or its queue refuses jobs. Nothing when it takes them, or when the system
// cannot tell (a program built without CUPS).
std::optional<std::string> PrintQueueRefusal(const std::string& printerName);

} // namespace evenmarch
