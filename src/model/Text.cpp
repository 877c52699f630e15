#include "Text.h"

#include <algorithm>
#include <limits>

namespace evenmarch {

std::string ExtractField(const std::string& line, int n)
{
    std::string field;
    if (n <= 0)
        return field;
    int commasPassed = 0;
    for (char c : line) {
        if (c == ',') {
            if (++commasPassed == n)
                break;
        } else if (commasPassed == n - 1) {
            field += c;
        }
    }
    return field;
}

std::int32_t ClampToInt32(std::int64_t value)
{
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(value, low, high));
}

std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b)
{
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

std::int32_t LenientNumber(const std::string& text)
{
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
        ++pos;

    int base = 10;
    bool negative = false;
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
        const int digit = base == 16 ? HexDigitValue(text[pos]) : (text[pos] >= '0' && text[pos] <= '9' ? text[pos] - '0' : -1);
        if (digit < 0)
            break;
        anyDigit = true;
        magnitude = std::min(magnitude * base + digit, kMagnitudeCap);
    }
    if (!anyDigit)
        return 0;
    const bool ranToEnd = pos == text.size();
    return ClampToInt32(ranToEnd && negative ? -magnitude : magnitude);
}

std::int64_t LeadingWideInteger(const std::string& text)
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
    return negative ? -magnitude : magnitude;
}

std::int32_t LeadingInteger(const std::string& text)
{
    return ClampToInt32(LeadingWideInteger(text));
}

std::string ToLowerAscii(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

int CompareIgnoreCase(const std::string& a, const std::string& b)
{
    const auto fold = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 'A' && u <= 'Z' ? u - 'A' + 'a' : u;
    };
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto ca = fold(a[i]);
        const auto cb = fold(b[i]);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool EqualsIgnoreCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && CompareIgnoreCase(a, b) == 0;
}

std::string TrimBlanks(const std::string& text)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

std::string TrimTrailingSpaces(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

} // namespace evenmarch
