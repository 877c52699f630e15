#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace evenmarch::cli {

// A JSON string literal. Texts are the files' 8-bit bytes: valid UTF-8 passes through, any other
// byte is taken as Latin-1, so the output is always valid JSON.
std::string JsonString(const std::string& text);

// A list as an array of strings, or null when the list is none.
std::string JsonList(const std::optional<std::vector<std::string>>& list);

} // namespace evenmarch::cli
