#include "TextEncoding.h"

#include "Text.h"

#include <algorithm>

namespace evenmarch {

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
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii)
        return std::nullopt;
    return IsValidUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

} // namespace evenmarch
