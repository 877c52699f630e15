/*
 * Parses INI text in one pass into sections whose keys and values are views into one shared
 * buffer. Parse() gathers a section's lines and hands them to Take(), which indexes the first line
 * of each key and sets repeats apart. Lookups go by name through hash slots, without regard to
 * case, and give the caller's fallback when the section or key is missing or a number does not
 * parse. WrittenLength() and LineNumbers work back from a view to its place in the text, so they
 * need views into that same text.
 */
#include "IniFile.h"

#include "FileAccess.h"
#include "Text.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace evenmarch {

namespace {

// Only moves the ends of the view: an all-blank text gives an empty view that still points into
// the original, which WrittenLength() relies on for empty values.
std::string_view TrimmedBlanks(std::string_view text)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::optional<IniFile> IniFile::Load(const std::string& path)
{
    FileText file = ReadWholeFile(path, kMaxFileSize);
    if (file.error)
        return std::nullopt;
    return Parse(std::move(file.text));
}

IniFile IniFile::Parse(std::string text)
{
    IniFile file;
    // Held through a shared pointer so that the views keep pointing at the same characters when
    // the IniFile is moved or copied.
    file.text_ = std::make_shared<const std::string>(std::move(text));
    const std::string_view all = *file.text_;
    Section* current = nullptr;
    // The current section's lines, gathered before its keys are sorted out, so each section's
    // lists are made once at their size; kept from one section to the next.
    std::vector<Section::Entry> lines;
    for (std::size_t start = 0; start < all.size();) {
        std::size_t end = all.find('\n', start);
        if (end == std::string_view::npos)
            end = all.size();
        std::string_view line = all.substr(start, end - start);
        start = end + 1;
        // Taken off before trimming, because TrimmedBlanks() stops at a '\r' and would leave the
        // blanks before it.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        line = TrimmedBlanks(line);
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            // For "[Main]" close is 5, so 4 characters are taken from index 1. Without a ']' the
            // rest of the line is the name; text after a ']' is ignored.
            const std::string_view name
                = TrimmedBlanks(line.substr(1, close == std::string_view::npos ? close : close - 1));
            if (current)
                current->Take(lines);
            file.sectionNames_.emplace_back(name);
            // sections_.size() is the index the section added below will get, so names and
            // sections must grow in step. A repeated name is not indexed again: lookups keep
            // finding the first section.
            file.firstSectionByName_.Insert(
                name, file.sections_.size(), [&](std::size_t at) { return std::string_view(file.sectionNames_[at]); });
            current = &file.sections_.emplace_back();
            current->header_ = name;
            continue;
        }
        // The first '=' splits the line, so "a=b=c" gives key "a" and value "b=c". Lines before
        // the first header are dropped.
        const std::size_t equals = line.find('=');
        if (!current || equals == std::string_view::npos)
            continue;
        const std::string_view key = TrimmedBlanks(line.substr(0, equals));
        if (key.empty())
            continue;
        // Set field by field: built whole beside it and copied in, the entry would be read back
        // before its halves were stored, which stalls.
        Section::Entry& entry = lines.emplace_back();
        entry.first = key;
        entry.second = TrimmedBlanks(line.substr(equals + 1)).substr(0, kMaxValueLength);
    }
    if (current)
        current->Take(lines);
    return file;
}

// Leaves lines empty for the next section. Even a section without keys gets its slots here, which
// FindEntry() needs to probe.
void IniFile::Section::Take(std::vector<Entry>& lines)
{
    keySlots_.assign(FoldedTable::SlotsFor(lines.size()), 0);
    std::size_t kept = 0;
    for (Entry& line : lines) {
        // Compacts in place: kept never passes the line being read, and the table refers only to
        // positions below it. Keys A, a, B end as A at 0 and B at 1, with a in repeated_.
        if (FoldedTable::Insert(
                keySlots_.data(), keySlots_.size(), line.first, kept, [&](std::size_t at) { return lines[at].first; }))
            lines[kept++] = line;
        else
            repeated_.push_back(line);
    }
    keys_.assign(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(kept));
    lines.clear();
}

const IniFile::Section* IniFile::FindSection(std::string_view name) const
{
    const auto found
        = firstSectionByName_.Find(name, [&](std::size_t at) { return std::string_view(sectionNames_[at]); });
    return found ? &sections_[*found] : nullptr;
}

const IniFile::Section::Entry* IniFile::Section::FindEntry(std::string_view key) const
{
    const auto found
        = FoldedTable::Find(keySlots_.data(), keySlots_.size(), key, [&](std::size_t at) { return KeyAt(at); });
    return found ? &keys_[*found] : nullptr;
}

std::string_view IniFile::Section::Value(std::string_view key, std::string_view fallback) const
{
    const Entry* entry = FindEntry(key);
    return entry ? entry->second : fallback;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key, std::string_view fallback) const
{
    const Section* found = FindSection(section);
    return found ? found->ReadString(key, fallback) : std::string(fallback);
}

std::int32_t IniFile::ReadInteger(std::string_view section, std::string_view key, std::int32_t fallback) const
{
    const Section* found = FindSection(section);
    return found ? found->ReadInteger(key, fallback) : fallback;
}

// Takes an optional sign, then decimal digits or hexadecimal ones after "$" or "0x": "-$10" gives
// -16. The whole text must be a number, so "12a" gives nothing.
std::optional<std::int32_t> IniFile::ParseInteger(std::string_view text)
{
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        negative = text[pos] == '-';
        ++pos;
    }
    int base = 10;
    if (pos < text.size() && text[pos] == '$') {
        base = 16;
        ++pos;
    } else if (pos + 1 < text.size() && text[pos] == '0' && (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
        base = 16;
        pos += 2;
    }
    // Nothing is left after the sign or prefix, as in "", "-" or "0x".
    if (pos == text.size())
        return std::nullopt;
    std::int64_t magnitude = 0;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        // Checked at each digit, so the 64-bit sum cannot overflow however long the text is. The
        // extra 1 lets 2147483648 through for the negative case; without a minus sign it is
        // refused below.
        if (magnitude > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1)
            return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::int32_t IniFile::Section::ReadInteger(std::string_view key, std::int32_t fallback) const
{
    const Entry* entry = FindEntry(key);
    return entry ? ParseInteger(entry->second).value_or(fallback) : fallback;
}

// Length of the value as it stands in the text, before Parse() cuts it to kMaxValueLength. The
// value must be a view into text_, not a caller's fallback, since its address gives the place to
// measure from.
std::size_t IniFile::WrittenLength(std::string_view value) const
{
    const std::string_view all = *text_;
    const std::size_t start = static_cast<std::size_t>(value.data() - all.data());
    std::size_t end = all.find('\n', start);
    if (end == std::string_view::npos)
        end = all.size();
    std::string_view rest = all.substr(start, end - start);
    if (!rest.empty() && rest.back() == '\r')
        rest.remove_suffix(1);
    return TrimmedBlanks(rest).size();
}

// Collects the offset of each '\n' in ascending order, as the binary search in LineOf() requires.
IniFile::LineNumbers::LineNumbers(std::string_view text)
    : begin_(text.data())
{
    for (const char* at = text.data();
         (at = static_cast<const char*>(std::memchr(at, '\n', text.data() + text.size() - at))); ++at)
        lineEnds_.push_back(static_cast<std::size_t>(at - text.data()));
}

int IniFile::LineNumbers::LineOf(std::string_view within) const
{
    const auto offset = static_cast<std::size_t>(within.data() - begin_);
    return static_cast<int>(std::lower_bound(lineEnds_.begin(), lineEnds_.end(), offset) - lineEnds_.begin()) + 1;
}

} // namespace evenmarch
