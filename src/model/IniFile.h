#pragma once

#include "FoldedIndex.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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
    // Far beyond any race datafile: a full race of 99 troop entries is some 50 KB, and one with a
    // hundred times its weapons and abilities about half of this. Reading costs memory beyond the
    // text (at worst some 25 times it), so the limit stays this low.
    static constexpr std::size_t kMaxFileSize = 8u << 20;

    // Reads a file; nullopt when it cannot be opened or read, is not a regular file or is larger
    // than kMaxFileSize.
    static std::optional<IniFile> Load(const std::string& path);
    static IniFile Parse(std::string text);

    class Section {
    public:
        // The value, or fallback when the key is missing.
        std::string ReadString(std::string_view key, std::string_view fallback) const;
        // A whole decimal number, or hexadecimal after "0x" or "$", within 32 bits; else fallback.
        std::int32_t ReadInteger(std::string_view key, std::int32_t fallback) const;
        using Entry = std::pair<std::string_view, std::string_view>;
        // The distinct keys (ignoring case) with their first values, in order of first use, as
        // views into the file's text: valid while any copy of the file lives.
        const std::vector<Entry>& Entries() const { return keys_; }

    private:
        friend class IniFile;
        const std::string_view* Find(std::string_view key) const;
        std::string_view KeyAt(std::size_t position) const { return keys_[position].first; }

        // Views into the file's text, which every copy of the file shares.
        std::vector<Entry> keys_;   // first occurrences only
        FoldedIndex keyIndex_;
    };

    // The first section of that name (ignoring case), or nullptr.
    const Section* FindSection(std::string_view name) const;

    std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback) const;
    std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t fallback) const;

    // Every section name in file order, as written (repeated names included).
    const std::vector<std::string>& SectionNames() const { return sectionNames_; }

private:
    std::shared_ptr<const std::string> text_;
    std::vector<std::string> sectionNames_;
    std::vector<Section> sections_;   // parallel to sectionNames_
    FoldedIndex firstSectionByName_;
};

} // namespace evenmarch
