#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace evenmarch {

// Field n (counted from 1) of a comma-separated line. No quoting and no trimming: blanks belong
// to the field. n = 0, a field beyond the last comma or an empty line give the empty string.
std::string ExtractField(std::string_view line, int n);
// The same field without a copy: a view into the line.
std::string_view FieldView(std::string_view line, int n);

// The program-wide reading of a number out of a text: never fails, never overflows.
// Leading blanks are skipped; "$", "x", "X", "0x" or "0X" starts hexadecimal digits, otherwise an
// optional sign may come before decimal digits. When the digits run to the end of the text the
// value carries its sign; when another character stops them the sign is dropped ("-12a" is 12).
// A text without digits is 0. Values beyond 32 bits saturate.
std::int32_t LenientNumber(std::string_view text);
// The same reading, telling also whether it took the whole text: digits that run to its end.
struct LenientReading {
    std::int32_t value;
    bool whole;
};
LenientReading ReadLenientNumber(std::string_view text);

// Decimal digits alone, within the int range; nullopt for anything else (a sign, a blank, nothing).
std::optional<int> WholeNumber(std::string_view digits);

// A decimal integer at the start of a text: blanks skipped, an optional sign, digits up to the first
// other character; 0 when the text does not begin with a number. Saturates to 32 bits.
std::int32_t LeadingInteger(std::string_view text);
// The same without the 32-bit saturation; a magnitude beyond 2^40 stays at 2^40.
std::int64_t LeadingWideInteger(std::string_view text);

// Saturates a 64-bit intermediate result to the 32-bit range the records store.
std::int32_t ClampToInt32(std::int64_t value);

// Adds in 64 bits and saturates, for totals kept as 32-bit values.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b);

// Byte-wise comparison with ASCII letters folded to lower case: the order and equality the
// program uses wherever names are compared "without regard to case".
int CompareIgnoreCase(std::string_view a, std::string_view b);
inline char FoldedAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
// Inline, byte by byte: what is compared so are mostly keys and names of a few bytes, looked up
// by the thousand as a datafile is read.
inline bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t at = 0; at < a.size(); ++at) {
        if (a[at] != b[at] && FoldedAscii(a[at]) != FoldedAscii(b[at]))
            return false;
    }
    return true;
}

// Drops trailing spaces only: list items carry two trailing spaces for display.
std::string TrimTrailingSpaces(std::string text);

// Length of the valid UTF-8 sequence of two to four bytes starting at text[i], or 0.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i);

// A file's text as a message may show it, in UTF-8: read as the windows show it (ShownAsUtf8), with
// its control characters as "\x1b"-style escapes, so a damaged or hostile file can neither garble a
// message box nor drive the terminal the command-line tool writes to.
std::string EscapedForMessage(std::string_view text);

} // namespace evenmarch
