#pragma once

#include <optional>
#include <string_view>

namespace evenmarch {

// The encodings the program's files are read and written in. Names and texts stay the files'
// bytes in memory; an encoding says how to show them and how to write what the user types.
enum class TextEncoding { Utf8, Windows1252 };

// Whether the bytes are valid UTF-8 throughout (ASCII is).
bool IsValidUtf8(std::string_view bytes);

// What a file's bytes show of their encoding: valid UTF-8 beyond ASCII is UTF-8, anything that is
// not valid UTF-8 is Windows-1252, the 8-bit code page older files were written in. Text of ASCII
// alone reads the same in both and shows none.
std::optional<TextEncoding> EncodingShownBy(std::string_view bytes);

} // namespace evenmarch
