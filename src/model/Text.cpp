/*
 * Cuts comma-separated lines into fields, reads numbers, compares text without regard to case and
 * checks UTF-8, telling of bad input through return values. The lenient number readers gather
 * digits in 64 bits under a cap, and those with a 32-bit result end in one shared clamp; the
 * strict reader refuses what does not fit. Escaping for a message first converts the text in
 * TextEncoding.cpp, which itself calls the sequence check here, so the two files depend on each
 * other. No state is kept between calls.
 */
#include "Text.h"

#include "TextEncoding.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

namespace evenmarch {

std::string_view FieldView(std::string_view line, int n)
{
    if (n <= 0)
        return {};
    std::size_t start = 0;
    // Steps over n - 1 commas. For field 3 of "a,b,c" start goes 0, 2, 4.
    for (int commas = 1; commas < n; ++commas) {
        start = line.find(',', start);
        if (start == std::string_view::npos)
            return {};
        ++start;
    }
    // After a trailing comma start equals the line's size, which find and substr both accept:
    // field 2 of "a," is empty.
    const std::size_t end = line.find(',', start);
    return line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

std::string ExtractField(std::string_view line, int n)
{
    return std::string(FieldView(line, n));
}

std::int32_t ClampToInt32(std::int64_t value)
{
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(value, low, high));
}

std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b)
{
    // One operand is widened before the addition, so 2147483647 + 1 is formed as 2147483648 and
    // then clamped back to 2147483647.
    return ClampToInt32(static_cast<std::int64_t>(a) + b);
}

namespace {

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Accumulates without overflow: once past the 32-bit range the magnitude only has to stay there.
constexpr std::int64_t kMagnitudeCap = std::int64_t{1} << 40;

} // namespace

std::int32_t LenientNumber(std::string_view text)
{
    return ReadLenientNumber(text).value;
}

LenientReading ReadLenientNumber(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
        ++pos;

    int base = 10;
    bool negative = false;
    // Only one kind of prefix is taken. After a sign no hexadecimal prefix is recognised: "-$1F"
    // has no digits, and "-0x1F" reads the 0, stops at the x and gives 0.
    if (pos < text.size() && (text[pos] == '$' || text[pos] == 'x' || text[pos] == 'X')) {
        base = 16;
        ++pos;
    } else if (pos + 1 < text.size() && text[pos] == '0' && (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
        base = 16;
        pos += 2;
    } else if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        negative = text[pos] == '-';
        ++pos;
    }

    std::int64_t magnitude = 0;
    bool anyDigit = false;
    for (; pos < text.size(); ++pos) {
        const int digit
            = base == 16 ? HexDigitValue(text[pos]) : (text[pos] >= '0' && text[pos] <= '9' ? text[pos] - '0' : -1);
        if (digit < 0)
            break;
        anyDigit = true;
        // From the cap one more step gives at most 2^40 * 16 + 15, far inside 64 bits. The cap
        // lies beyond the 32-bit range, so a capped value still saturates in the clamp.
        magnitude = std::min(magnitude * base + digit, kMagnitudeCap);
    }
    if (!anyDigit)
        return {0, false};
    // pos reaches the size only if no character broke the loop. A trailing blank breaks it too, so
    // "-12 " reads as 12 and not whole.
    const bool ranToEnd = pos == text.size();
    return {ClampToInt32(ranToEnd && negative ? -magnitude : magnitude), ranToEnd};
}

std::int64_t LeadingWideInteger(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+'))
        negative = text[pos++] == '-';
    std::int64_t magnitude = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos)
        magnitude = std::min(magnitude * 10 + (text[pos] - '0'), kMagnitudeCap);
    // The sign holds whatever follows the digits, unlike in ReadLenientNumber: "-12a" is -12 here
    // and 12 there.
    return negative ? -magnitude : magnitude;
}

std::int32_t LeadingInteger(std::string_view text)
{
    return ClampToInt32(LeadingWideInteger(text));
}

int CompareIgnoreCase(std::string_view a, std::string_view b)
{
    // Compared as unsigned, so bytes from 0x80 up sort after ASCII whether or not plain char is
    // signed.
    const auto fold = [](char c) { return static_cast<unsigned char>(FoldedAscii(c)); };
    const std::size_t common = std::min(a.size(), b.size());
    std::size_t i = 0;
    // Sorted lines share long prefixes: equal bytes are skipped a word at a time.
    for (; i + sizeof(std::uint64_t) <= common; i += sizeof(std::uint64_t)) {
        std::uint64_t wordA;
        std::uint64_t wordB;
        std::memcpy(&wordA, a.data() + i, sizeof wordA);
        std::memcpy(&wordB, b.data() + i, sizeof wordB);
        // Unequal words may differ in case alone, so i stays at the start of this word and the
        // loop below compares it byte by byte, folded. Words are tested for equality only, so the
        // machine's byte order does not matter.
        if (wordA != wordB)
            break;
    }
    for (; i < common; ++i) {
        const auto ca = fold(a[i]);
        const auto cb = fold(b[i]);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    // With the common part equal the shorter text sorts first: "Ork" comes before "orks".
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

std::string TrimTrailingSpaces(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// The caller must keep i below text.size(), since the lead byte is read unchecked. ASCII bytes
// give 0 as well, so callers have to deal with them separately.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    std::uint32_t minimum = 0;
    std::uint32_t code = 0;
    // 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only start overlong forms, and
    // leads from 0xF5 up would pass U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        minimum = 0x80;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        minimum = 0x800;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        minimum = 0x10000;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x02 to 0x82 to 0x20AC.
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // Refuses what the byte patterns alone let through: E0 80 80 is an overlong 0, ED A0 80 the
    // surrogate U+D800, and F4 90 80 80 is U+110000.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

std::optional<int> WholeNumber(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    std::int64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        // Tested after every digit, so value never grows past ten times the int range however long
        // the text is. Leading zeros are accepted: "007" is 7.
        if (value > std::numeric_limits<int>::max())
            return std::nullopt;
    }
    return static_cast<int>(value);
}

std::string EscapedForMessage(std::string_view text)
{
    static const char kHex[] = "0123456789abcdef";
    // Converted first because the loop relies on valid UTF-8: a sequence length of 0 at a
    // non-ASCII byte would leave i in place and the loop would not end.
    const std::string shown = ShownAsUtf8(text);
    std::string escaped;
    escaped.reserve(shown.size());
    const auto escape = [&](unsigned char c) {
        escaped += "\\x";
        escaped += kHex[c >> 4];
        escaped += kHex[c & 0x0F];
    };
    for (std::size_t i = 0; i < shown.size();) {
        const auto c = static_cast<unsigned char>(shown[i]);
        if (c < 0x80) {
            if (c < 0x20 || c == 0x7F)
                escape(c);
            else
                escaped += static_cast<char>(c);
            ++i;
            continue;
        }
        // Valid UTF-8 throughout. U+0080 to U+009F are control characters too: some terminals
        // obey them as escapes.
        const std::size_t length = Utf8SequenceLength(shown, i);
        const auto next = static_cast<unsigned char>(shown[i + 1]);
        // These characters are encoded as C2 followed by their own value, so the second byte alone
        // names them: U+0085 is C2 85 and becomes "\x85".
        if (c == 0xC2 && next < 0xA0)
            escape(next);
        else
            escaped.append(shown, i, length);
        i += length;
    }
    return escaped;
}

} // namespace evenmarch
