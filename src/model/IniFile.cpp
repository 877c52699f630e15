#include "IniFile.h"

#include "Text.h"

#include <fstream>
#include <limits>

namespace evenmarch {

std::optional<IniFile> IniFile::Load(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    IniFile file = Parse(in);
    if (in.bad())
        return std::nullopt;
    return file;
}

IniFile IniFile::Parse(std::istream& in)
{
    IniFile file;
    Section* current = nullptr;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string text = TrimBlanks(line);
        if (text.empty() || text.front() == ';')
            continue;
        if (text.front() == '[') {
            const std::size_t close = text.find(']');
            std::string name = TrimBlanks(text.substr(1, close == std::string::npos ? std::string::npos : close - 1));
            file.firstSectionByName_.emplace(ToLowerAscii(name), file.sections_.size());
            file.sectionNames_.push_back(std::move(name));
            file.sections_.emplace_back();
            current = &file.sections_.back();
            continue;
        }
        const std::size_t equals = text.find('=');
        if (!current || equals == std::string::npos)
            continue;
        std::string key = TrimBlanks(text.substr(0, equals));
        if (key.empty())
            continue;
        std::string value = TrimBlanks(text.substr(equals + 1));
        if (value.size() > kMaxValueLength)
            value.resize(kMaxValueLength);
        if (current->indexByKey.emplace(ToLowerAscii(key), current->keys.size()).second)
            current->keys.emplace_back(std::move(key), std::move(value));
    }
    return file;
}

const IniFile::Section* IniFile::FindSection(const std::string& name) const
{
    const auto found = firstSectionByName_.find(ToLowerAscii(name));
    return found == firstSectionByName_.end() ? nullptr : &sections_[found->second];
}

const std::string* IniFile::FindValue(const std::string& section, const std::string& key) const
{
    const Section* found = FindSection(section);
    if (!found)
        return nullptr;
    const auto entry = found->indexByKey.find(ToLowerAscii(key));
    return entry == found->indexByKey.end() ? nullptr : &found->keys[entry->second].second;
}

std::string IniFile::ReadString(const std::string& section, const std::string& key, const std::string& fallback) const
{
    const std::string* value = FindValue(section, key);
    return value ? *value : fallback;
}

namespace {

std::optional<std::int32_t> ParseWholeInteger(const std::string& text)
{
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        negative = text[pos] == '-';
        ++pos;
    }
    int base = 10;
    if (pos < text.size() && text[pos] == '$') {
        base = 16;
        ++pos;
    } else if (pos + 1 < text.size() && text[pos] == '0' && (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
        base = 16;
        pos += 2;
    }
    if (pos == text.size())
        return std::nullopt;
    std::int64_t magnitude = 0;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        if (magnitude > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1)
            return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace

std::int32_t IniFile::ReadInteger(const std::string& section, const std::string& key, std::int32_t fallback) const
{
    const std::string* value = FindValue(section, key);
    return value ? ParseWholeInteger(*value).value_or(fallback) : fallback;
}

std::vector<std::pair<std::string, std::string>> IniFile::SectionValues(const std::string& section) const
{
    const Section* found = FindSection(section);
    return found ? found->keys : std::vector<std::pair<std::string, std::string>>{};
}

} // namespace evenmarch
