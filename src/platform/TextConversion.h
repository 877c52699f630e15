#pragma once

#include "model/Result.h"
#include "model/TextEncoding.h"

#include <QString>

#include <string>

namespace evenmarch {

// The one crossing between the model's texts, kept as the bytes of the files they came from, and
// Qt's strings.

// Bytes that are valid UTF-8 are read as UTF-8, any others as Windows-1252, byte by byte: every
// byte is a character, so nothing a file holds is lost or shown as a replacement character.
QString ToQt(const std::string& bytes);

// What the user typed, as a file of the given encoding holds it, with the characters it cannot hold
// (EncodedAs): the file stays in one encoding, which a program reading it expects.
EncodedText FromQt(const QString& text, TextEncoding encoding);

// What the user typed as it goes into the army list (InListEncoding): in the list's encoding, or
// refused with the message that names the characters the encoding cannot hold.
ResultWith<std::string> TypedForList(const QString& text, TextEncoding listEncoding, TextEncoding datafileEncoding);

// Text for the system rather than for a file of ours, such as a file name, in the system's 8-bit
// encoding.
std::string FromQt(const QString& text);

} // namespace evenmarch
