#pragma once

#include "LineReader.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace evenmarch {

// Whether the text may be a note: at most kMaxNoteBytes, its lines ending with a line feed alone
// (a carriage return would not come back from a list file).
bool IsNote(std::string_view text);

// The text with each CR LF and each carriage return alone made a line feed, as a note keeps it.
std::string WithLineFeeds(std::string_view text);

// The note's first line, for a column one line high.
std::string_view FirstLine(std::string_view note);

// A note in a list file: "Note" and the number of its lines on one line, then its lines. A note
// says how many lines it holds, so no line of it is ever taken for the next line of the format.
void WriteNoteLines(std::string& out, std::string_view note);

// Why the note lines at the reader were not read.
enum class NoteDamage {
    BadNoteLine, // the line is not "Note" and a count
    NoteTooLong, // the note holds more than kMaxNoteBytes
    CutShort, // the text ends before the note's last line
};

struct NoteRead {
    std::optional<std::string> note; // none when damage says why
    NoteDamage damage = NoteDamage::BadNoteLine;
    std::size_t line = 0; // the line the damage is in, counted from 1
};

NoteRead ReadNoteLines(LineReader& reader);

} // namespace evenmarch
