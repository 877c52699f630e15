#pragma once

#include <QString>

#include <string>

namespace evenmarch {

// The one crossing between the model's 8-bit texts and Qt's strings, in the system's 8-bit
// encoding, so file contents and what the windows show stay the same bytes.
QString ToQt(const std::string& text);
std::string FromQt(const QString& text);

} // namespace evenmarch
