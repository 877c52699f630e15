#include "SortedStringList.h"

#include "Text.h"

#include <algorithm>
#include <cstdint>

namespace evenmarch {

namespace {

bool Before(std::string_view a, std::string_view b)
{
    return CompareIgnoreCase(a, b) < 0;
}

// The length of the start every line shares, letters folded.
std::size_t SharedStart(const std::vector<std::string_view>& lines)
{
    const std::string_view first = lines.front();
    std::size_t shared = first.size();
    for (const std::string_view line : lines) {
        shared = std::min(shared, line.size());
        for (std::size_t at = 0; at < shared; ++at) {
            if (line[at] != first[at] && FoldedAscii(line[at]) != FoldedAscii(first[at])) {
                shared = at;
                break;
            }
        }
    }
    return shared;
}

// A line with the eight folded bytes after the shared start, high byte first, zero past its end.
struct KeyedLine {
    std::uint64_t key;
    std::string_view line;
};

std::uint64_t FoldedKey(std::string_view line, std::size_t from)
{
    std::uint64_t key = 0;
    for (std::size_t at = from; at < from + sizeof key; ++at)
        key = (key << 8) | (at < line.size() ? static_cast<unsigned char>(FoldedAscii(line[at])) : 0u);
    return key;
}

} // namespace

SortedStringList::SortedStringList(std::vector<std::string_view> lines)
{
    if (lines.empty())
        return;
    // The lines of a list mostly begin alike ("1,Weapon 12,..."): ordered first by the bytes that
    // follow the shared start as one number, most comparisons cost an integer comparison instead
    // of a walk through the shared bytes. A key orders as the bytes it holds, so the order is the
    // same as comparing whole lines.
    const std::size_t shared = SharedStart(lines);
    std::vector<KeyedLine> keyed;
    keyed.reserve(lines.size());
    for (const std::string_view line : lines)
        keyed.push_back({FoldedKey(line, shared), line});
    const auto compare = [shared](const KeyedLine& a, const KeyedLine& b) {
        if (a.key != b.key)
            return a.key < b.key ? -1 : 1;
        return CompareIgnoreCase(a.line.substr(shared), b.line.substr(shared));
    };
    // Stable, so the first of equal lines stays first: the one adding them one by one would keep.
    const auto before = [&](const KeyedLine& a, const KeyedLine& b) { return compare(a, b) < 0; };
    if (!std::is_sorted(keyed.begin(), keyed.end(), before))
        std::stable_sort(keyed.begin(), keyed.end(), before);
    const auto equal = [&](const KeyedLine& a, const KeyedLine& b) { return compare(a, b) == 0; };
    keyed.erase(std::unique(keyed.begin(), keyed.end(), equal), keyed.end());
    // Each kept line is copied once, into its final place.
    lines_.reserve(keyed.size());
    for (const KeyedLine& kept : keyed)
        lines_.emplace_back(kept.line);
}

bool SortedStringList::Add(const std::string& line)
{
    const auto place = std::lower_bound(lines_.begin(), lines_.end(), line, Before);
    if (place != lines_.end() && CompareIgnoreCase(*place, line) == 0)
        return false;
    lines_.insert(place, line);
    return true;
}

} // namespace evenmarch
