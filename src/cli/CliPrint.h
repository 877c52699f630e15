#pragma once

#include "CliSupport.h"

#include <ostream>

namespace evenmarch::cli {

// evenmarch-cli print: the print run of the main window's Print command, into a PDF. Needs a
// running QGuiApplication (fonts and the PDF writer), which main() provides.
int Print(const Arguments& arguments, std::ostream& err);

} // namespace evenmarch::cli
