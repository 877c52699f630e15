#pragma once

#include <functional>
#include <optional>
#include <string>

class QPrinter;
class QString;

namespace evenmarch {

class Surface;

// Readies a printer for a print job, before the user sets it up: portrait, titled.
void PrepareJobPrinter(QPrinter& printer, const QString& title);

// Runs draw on the printer as one document, or into the PDF file the printer was set to write.
// A file is drawn in memory, written beside its place and put there only when complete, so a write
// that fails leaves the old file whole. Returns the message to show when the job failed.
std::optional<std::string> PrintOnPrinter(QPrinter& printer, const std::function<void(Surface&)>& draw);

} // namespace evenmarch
