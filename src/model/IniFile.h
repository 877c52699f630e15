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
        using Entry = std::pair<std::string_view, std::string_view>;
        // The key's first occurrence (found without regard to case), or nullptr.
        const Entry* FindEntry(std::string_view key) const;
        // The value, or fallback when the key is missing.
        std::string_view Value(std::string_view key, std::string_view fallback) const;
        std::string ReadString(std::string_view key, std::string_view fallback) const
        {
            return std::string(Value(key, fallback));
        }
        // ParseInteger of the value, or fallback when the key is missing or its value is no number.
        std::int32_t ReadInteger(std::string_view key, std::int32_t fallback) const;
        // The distinct keys (ignoring case) with their first values, in order of first use, as
        // views into the file's text: valid while any copy of the file lives.
        const std::vector<Entry>& Entries() const { return keys_; }
        // The later occurrences of keys already seen, which nothing reads, in file order.
        const std::vector<Entry>& RepeatedEntries() const { return repeated_; }
        // The name between the brackets, as a view into the file's text.
        std::string_view Header() const { return header_; }

    private:
        friend class IniFile;
        std::string_view KeyAt(std::size_t position) const { return keys_[position].first; }

        // Keeps the first occurrence of each key of the lines read into it, the later ones apart,
        // and indexes the keys; lines: emptied.
        void Take(std::vector<Entry>& lines);

        // Views into the file's text, which every copy of the file shares.
        std::string_view header_;
        std::vector<Entry> keys_; // first occurrences only
        std::vector<Entry> repeated_;
        std::vector<std::uint64_t> keySlots_; // a FoldedTable of keys_
    };

    // The first section of that name (ignoring case), or nullptr.
    const Section* FindSection(std::string_view name) const;

    std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback) const;
    std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t fallback) const;

    // Every section name in file order, as written (repeated names included).
    const std::vector<std::string>& SectionNames() const { return sectionNames_; }
    // The section of SectionNames()[position]: a later section of a repeated name too.
    const Section& SectionAt(std::size_t position) const { return sections_[position]; }

    // A whole decimal number, or hexadecimal after "0x" or "$", within 32 bits: how integer
    // values are read. nullopt for anything else.
    static std::optional<std::int32_t> ParseInteger(std::string_view text);

    // The length of a value as its line holds it, of which at most kMaxValueLength are read.
    // value: a value of this file, as Entries() gives it.
    std::size_t WrittenLength(std::string_view value) const;

    // Line numbers (from 1) of places in the file's text, such as the views above. Counted only
    // when asked for: reading the file never needs them.
    class LineNumbers {
    public:
        explicit LineNumbers(std::string_view text);
        int LineOf(std::string_view within) const;

    private:
        const char* begin_;
        std::vector<std::size_t> lineEnds_; // the offset of every '\n'
    };
    LineNumbers CountLines() const { return LineNumbers(*text_); }

    // The whole text as read.
    std::string_view Text() const { return *text_; }
    // The same text for keeping views into it alive beyond this file.
    const std::shared_ptr<const std::string>& SharedText() const { return text_; }

private:
    std::shared_ptr<const std::string> text_;
    std::vector<std::string> sectionNames_;
    std::vector<Section> sections_; // parallel to sectionNames_
    FoldedIndex firstSectionByName_;
};

} // namespace evenmarch
