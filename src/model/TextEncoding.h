#pragma once

#include <optional>
#include <string>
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

// The character a Windows-1252 byte stands for. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of their own value, as Windows
// itself reads them, so that they too are written back as the bytes they were.
char32_t Windows1252Character(unsigned char byte);

// Text as shown or typed (UTF-8) in an encoding: its bytes, and the characters the encoding cannot
// hold (each once, in the order met; empty when it holds them all), which the bytes leave out.
struct EncodedText {
    std::string bytes;
    std::string unheld;
};
EncodedText EncodedAs(std::string_view shown, TextEncoding encoding);

// Whether two texts show the same, whatever the encodings of the files they come from.
bool ShowSame(std::string_view a, std::string_view b);

// A text from a file as it is shown, in UTF-8: bytes that are valid UTF-8 stay as they are, any
// others are read as Windows-1252, byte by byte, so nothing a file holds is lost or replaced.
std::string ShownAsUtf8(std::string_view bytes);

} // namespace evenmarch
