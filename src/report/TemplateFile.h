#pragma once

#include "model/FileAccess.h"
#include "model/Template.h"

#include <optional>
#include <string>
#include <string_view>

namespace evenmarch {

inline constexpr const char* kTemplateHeader = "Evenmarch Template";

// The template file's text: the header line, the page break, then one line of 21 comma fields per
// label, header band first, then body, then footer, each band in drawing order.
std::string TemplateText(const TemplateModel& model);

// Writes the template file atomically, like the list files.
std::optional<FileError> WriteTemplate(const std::string& fileName, const TemplateModel& model);

// Replaces the template's labels with those of the text and computes the footer measures. A text
// whose first line is not the header line gives an empty template and leaves the page break and the
// footer measures as they were.
void ReadTemplateText(std::string_view text, TemplateModel& model);

// Reads a template file; false, with nothing changed, when it cannot be read.
bool ReadTemplate(const std::string& fileName, TemplateModel& model);

} // namespace evenmarch
