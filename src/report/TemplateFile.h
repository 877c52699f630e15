#pragma once

#include "model/FileAccess.h"
#include "model/Template.h"

#include <cstddef>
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

// Far beyond any template: a label line takes some 100 bytes, so a thousand labels, more than
// the designer's bands can hold, are a tenth of it. Each label read costs memory beyond its line
// (at worst some 70 times it), so the limit stays this low.
inline constexpr std::size_t kMaxTemplateFileSize = 1u << 20;
// Far beyond any text a label shows: the widest band holds a few hundred letters at the smallest
// readable size.
inline constexpr std::size_t kMaxLabelTextLength = 4096;

// What reading a template came to. Refused leaves the template in memory as it was; the other two
// replace it, NotATemplate with an empty one (the first line was not the header line).
struct TemplateRead {
    enum class Status { Read, NotATemplate, Refused };
    Status status = Status::Read;
    std::string refusal; // the message, when refused

    // The template in memory was replaced.
    explicit operator bool() const { return status != Status::Refused; }
};

// The footer measures of the template's footer labels, as printing them needs: their span and their
// lowest bottom edge. Reading a template computes them; a template changed in memory needs them again.
void ComputeFooterMeasures(TemplateModel& model);

// Replaces the template's labels with those of the text, computes the footer measures and keeps
// the encoding the text shows. A text whose first line is not the header line gives an empty
// template and leaves the page break and the footer measures as they were. A label text longer
// than kMaxLabelTextLength is refused.
TemplateRead ReadTemplateText(std::string_view text, TemplateModel& model);

// Reads a template file; refused when the file cannot be read, is not a regular file, is larger
// than kMaxTemplateFileSize or holds a label text that is too long.
TemplateRead ReadTemplate(const std::string& fileName, TemplateModel& model);

} // namespace evenmarch
