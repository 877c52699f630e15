/*
 * Turns a unit's note into lines of a list file and back, and checks or tidies text before it
 * becomes a note. Writing puts the number of lines ahead of them, and reading trusts that count
 * instead of looking for an end mark. A failed read tells through NoteRead what was wrong and
 * where.
 */
#include "Notes.h"

#include "Records.h"
#include "Text.h"
#include "UnitBlocks.h"

#include <algorithm>

namespace evenmarch {

namespace {

constexpr std::string_view kNoteWord = "Note ";

} // namespace

bool IsNote(std::string_view text)
{
    return text.size() <= kMaxNoteBytes && text.find('\r') == std::string_view::npos;
}

std::string WithLineFeeds(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\r') {
            out += text[at];
            continue;
        }
        out += '\n';
        // The pair counts as one break: "a\r\nb\rc" becomes "a\nb\nc".
        if (at + 1 < text.size() && text[at + 1] == '\n')
            ++at;
    }
    return out;
}

std::string_view FirstLine(std::string_view note)
{
    return note.substr(0, note.find('\n'));
}

void WriteNoteLines(std::string& out, std::string_view note)
{
    std::size_t lines = 0;
    std::string body;
    // Running while start equals the size keeps an empty last line: "a\n" is written as two lines,
    // "a" and "", while an empty note is written as "Note 0".
    for (std::size_t start = 0; !note.empty() && start <= note.size(); ++lines) {
        const std::size_t end = std::min(note.find('\n', start), note.size());
        body.append(note.substr(start, end - start)).append(kLineEnd);
        start = end + 1;
    }
    out.append(kNoteWord).append(std::to_string(lines)).append(kLineEnd).append(body);
}

NoteRead ReadNoteLines(LineReader& reader)
{
    // The damage starts as BadNoteLine and keeps that value on success too, so only a filled note
    // tells that the read worked.
    NoteRead read;
    const bool lineThere = !reader.AtEnd();
    const std::string_view header = reader.ReadLineView();
    read.line = reader.LineNumber();
    if (!lineThere) {
        read.damage = NoteDamage::CutShort;
        return read;
    }
    if (header.substr(0, kNoteWord.size()) != kNoteWord)
        return read;
    const std::optional<int> lines = WholeNumber(header.substr(kNoteWord.size()));
    if (!lines)
        return read;
    // Each line but the last ends in a line feed of the note: more lines than bytes is too long.
    if (static_cast<std::size_t>(*lines) > kMaxNoteBytes + 1) {
        read.damage = NoteDamage::NoteTooLong;
        return read;
    }
    std::string note;
    for (int i = 0; i < *lines; ++i) {
        if (reader.AtEnd()) {
            read.damage = NoteDamage::CutShort;
            read.line = reader.LineNumber();
            return read;
        }
        if (i > 0)
            note += '\n';
        note.append(reader.ReadLineView());
        // Checked after each line, so a long note is given up as soon as it passes the limit.
        if (note.size() > kMaxNoteBytes) {
            read.damage = NoteDamage::NoteTooLong;
            return read;
        }
    }
    read.note = std::move(note);
    return read;
}

} // namespace evenmarch
