/*
 * Tells UTF-8 from Windows-1252 by validity and converts between the two. One table serves both
 * directions: indexed by byte when a file's text is shown, searched by character when typed text
 * is encoded. Both directions return the bytes unchanged where no conversion is needed. Sequence
 * lengths come from Text.cpp, whose message escaping calls back into ShownAsUtf8 here.
 */
#include "TextEncoding.h"

#include "Text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace evenmarch {

namespace {

// Windows-1252 from 0x80 to 0x9F, where it differs from Latin-1; elsewhere byte and code point
// are the same.
constexpr std::array<char16_t, 32> kFrom0x80{
    0x20AC,
    0x0081,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x02C6,
    0x2030,
    0x0160,
    0x2039,
    0x0152,
    0x008D,
    0x017D,
    0x008F,
    0x0090,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x02DC,
    0x2122,
    0x0161,
    0x203A,
    0x0153,
    0x009D,
    0x017E,
    0x0178,
};

void AppendUtf8(std::string& out, char32_t character)
{
    if (character < 0x80) {
        out += static_cast<char>(character);
    } else if (character < 0x800) {
        // Two bytes hold eleven bits, five in the lead and six after it: U+00E9 becomes C3 A9.
        out += static_cast<char>(0xC0 | (character >> 6));
        out += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        // Every Windows-1252 character lies within the 16-bit range.
        out += static_cast<char>(0xE0 | (character >> 12));
        out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (character & 0x3F));
    }
}

// Eight bytes at a time: every file read is looked at whole, and most are ASCII throughout.
bool IsAscii(std::string_view bytes)
{
    // The top bit of each of the eight bytes, which ASCII never sets. The mask is the same in
    // every byte, so byte order does not matter.
    constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
    std::size_t at = 0;
    for (std::uint64_t word; at + sizeof word <= bytes.size(); at += sizeof word) {
        std::memcpy(&word, bytes.data() + at, sizeof word);
        if (word & kHighBits)
            return false;
    }
    // The up to seven bytes left over. An empty text counts as ASCII.
    return std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.end(),
        [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The code point of the valid UTF-8 sequence of length bytes at text[at].
char32_t CodePoint(std::string_view text, std::size_t at, std::size_t length)
{
    // Indexed by length: the bits of the first byte that belong to the character, seven for a
    // single byte, then five, four and three as the lead's length mark grows.
    static constexpr unsigned char kLeadBits[] = {0x7F, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t code = static_cast<unsigned char>(text[at]) & kLeadBits[length];
    for (std::size_t k = 1; k < length; ++k)
        code = (code << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3F);
    return code;
}

// The Windows-1252 byte of a character; nullopt for one the code page does not hold.
std::optional<char> Windows1252Byte(char32_t character)
{
    // U+0080 to U+009F must not pass straight through, because the table gives most of those bytes
    // other characters. U+0081 is in the table and maps to its own byte; U+0080 is not and gives
    // nullopt.
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<char>(character);
    const auto found = std::find(kFrom0x80.begin(), kFrom0x80.end(), character);
    if (found == kFrom0x80.end())
        return std::nullopt;
    // The position in the table is the distance from 0x80: U+20AC at 0 gives 0x80, U+0178 at 31
    // gives 0x9F.
    return static_cast<char>(0x80 + (found - kFrom0x80.begin()));
}

} // namespace

EncodedText EncodedAs(std::string_view shown, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8 || IsAscii(shown))
        return {std::string(shown), {}};
    EncodedText encoded;
    encoded.bytes.reserve(shown.size());
    for (std::size_t at = 0; at < shown.size();) {
        // Utf8SequenceLength gives 0 for ASCII; raising it to 1 keeps the loop moving.
        const std::size_t length = std::max<std::size_t>(Utf8SequenceLength(shown, at), 1);
        const std::optional<char> byte = Windows1252Byte(CodePoint(shown, at, length));
        const std::string_view character = shown.substr(at, length);
        // The search for a repeat compares whole sequences. Lead and continuation bytes have
        // separate ranges, so a match cannot start in the middle of another character.
        if (byte)
            encoded.bytes += *byte;
        else if (encoded.unheld.find(character) == std::string::npos)
            encoded.unheld.append(character);
        at += length;
    }
    return encoded;
}

bool IsValidUtf8(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
        } else if (const std::size_t length = Utf8SequenceLength(bytes, i)) {
            i += length;
        } else {
            return false;
        }
    }
    return true;
}

std::optional<TextEncoding> EncodingShownBy(std::string_view bytes)
{
    if (IsAscii(bytes))
        return std::nullopt;
    // C3 A9 is a complete sequence and means UTF-8. A lone E9 asks for two more bytes, so the text
    // counts as Windows-1252.
    return IsValidUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

char32_t Windows1252Character(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? kFrom0x80[byte - 0x80] : char32_t{byte};
}

bool ShowSame(std::string_view a, std::string_view b)
{
    // Equal bytes need no conversion. Otherwise E9 and C3 A9 compare equal, since both are shown
    // as U+00E9.
    return a == b || ShownAsUtf8(a) == ShownAsUtf8(b);
}

std::string ShownAsUtf8(std::string_view bytes)
{
    // Decided for the text as a whole: a single invalid byte makes every byte read as
    // Windows-1252, so C3 A9 FF shows three characters.
    if (IsValidUtf8(bytes))
        return std::string(bytes);
    std::string text;
    // Room for two bytes per character. Those from U+0800 up take three, and the string grows by
    // itself if they need more.
    text.reserve(bytes.size() * 2);
    for (const char c : bytes)
        AppendUtf8(text, Windows1252Character(static_cast<unsigned char>(c)));
    return text;
}

} // namespace evenmarch
