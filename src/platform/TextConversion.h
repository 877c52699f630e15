#pragma once

#include "model/TextEncoding.h"

#include <QString>

#include <string>

namespace evenmarch {

// The one crossing between the model's texts, kept as the bytes of the files they came from, and
// Qt's strings.

// Bytes that are valid UTF-8 are read as UTF-8, any others as Windows-1252, byte by byte: every
// byte is a character, so nothing a file holds is lost or shown as a replacement character.
QString ToQt(const std::string& bytes);

// What the user typed, as it goes into a file of the given encoding (ComVars::ListEncoding(),
// ComVars::TemplateEncoding()). A character that Windows-1252 cannot hold is written as '?', as
// Windows writes it: the file stays in one encoding, which a program reading it expects.
std::string FromQt(const QString& text, TextEncoding encoding);

// Text for the system rather than for a file of ours, such as a file name, in the system's 8-bit
// encoding.
std::string FromQt(const QString& text);

} // namespace evenmarch
