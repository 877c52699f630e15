#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace evenmarch {

// A read-only INI file read in one pass. Section and key names are found without regard to case
// (the first section of a name and the first occurrence of a key win), values are trimmed of
// blanks and cut to 2047 characters, and section names keep their file order and spelling.
// Lines starting with ';' are comments; lines without '=' inside a section are ignored.
class IniFile {
public:
    static constexpr std::size_t kMaxValueLength = 2047;

    // Reads a file; nullopt when it cannot be opened or read.
    static std::optional<IniFile> Load(const std::string& path);
    static IniFile Parse(std::istream& in);

    // The value, or fallback when the section or key is missing.
    std::string ReadString(const std::string& section, const std::string& key, const std::string& fallback) const;

    // A whole decimal number, or hexadecimal after "0x" or "$", within 32 bits; else fallback.
    std::int32_t ReadInteger(const std::string& section, const std::string& key, std::int32_t fallback) const;

    // Every section name in file order, as written (repeated names included).
    const std::vector<std::string>& SectionNames() const { return sectionNames_; }

    // The section's distinct keys (ignoring case) with their first values, in order of first use.
    std::vector<std::pair<std::string, std::string>> SectionValues(const std::string& section) const;

private:
    struct Section {
        std::vector<std::pair<std::string, std::string>> keys;      // first occurrences only
        std::unordered_map<std::string, std::size_t> indexByKey;    // lower-cased key -> keys index
    };

    const Section* FindSection(const std::string& name) const;
    const std::string* FindValue(const std::string& section, const std::string& key) const;

    std::vector<std::string> sectionNames_;
    std::vector<Section> sections_;                                 // parallel to sectionNames_
    std::unordered_map<std::string, std::size_t> firstSectionByName_; // lower-cased name
};

} // namespace evenmarch
