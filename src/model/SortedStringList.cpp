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

// A line with the eight folded bytes after the shared start, high byte first, zero past its end,
// and its place among the lines given.
struct KeyedLine {
    std::uint64_t key;
    std::size_t place;
};

std::uint64_t FoldedKey(std::string_view line, std::size_t from)
{
    std::uint64_t key = 0;
    for (std::size_t at = from; at < from + sizeof key; ++at)
        key = (key << 8) | (at < line.size() ? static_cast<unsigned char>(FoldedAscii(line[at])) : 0u);
    return key;
}

} // namespace

SortedStringList::SortedStringList(const std::vector<std::string_view>& lines)
{
    std::size_t length = 0;
    for (const std::string_view line : lines)
        length += line.size();
    auto text = std::make_shared<std::string>();
    text->reserve(length);
    for (const std::string_view line : lines)
        text->append(line);
    lines_.reserve(lines.size());
    std::size_t at = 0;
    for (const std::string_view line : lines) {
        lines_.emplace_back(text->data() + at, line.size());
        at += line.size();
    }
    texts_.push_back(std::move(text));
    SortOnce();
}

SortedStringList::SortedStringList(std::shared_ptr<const std::string> text, std::vector<std::string_view> lines)
    : texts_{std::move(text)}
    , lines_(std::move(lines))
{
    SortOnce();
}

void SortedStringList::SortOnce()
{
    if (lines_.empty())
        return;
    // The lines of a list mostly begin alike ("1,Weapon 12,..."): ordered first by the bytes that
    // follow the shared start as one number, most comparisons cost an integer comparison instead
    // of a walk through the shared bytes. A key orders as the bytes it holds, so the order is the
    // same as comparing whole lines.
    const std::size_t shared = SharedStart(lines_);
    std::vector<KeyedLine> keyed;
    keyed.reserve(lines_.size());
    for (std::size_t place = 0; place < lines_.size(); ++place)
        keyed.push_back({FoldedKey(lines_[place], shared), place});
    const auto compare = [&](const KeyedLine& a, const KeyedLine& b) {
        if (a.key != b.key)
            return a.key < b.key ? -1 : 1;
        return CompareIgnoreCase(lines_[a.place].substr(shared), lines_[b.place].substr(shared));
    };
    // Equal lines keep the order they were given in, so the first of them stays first: the one
    // adding them one by one would keep.
    const auto before = [&](const KeyedLine& a, const KeyedLine& b) {
        const int order = compare(a, b);
        return order != 0 ? order < 0 : a.place < b.place;
    };
    if (!std::is_sorted(keyed.begin(), keyed.end(), before))
        std::sort(keyed.begin(), keyed.end(), before);
    const auto equal = [&](const KeyedLine& a, const KeyedLine& b) { return compare(a, b) == 0; };
    keyed.erase(std::unique(keyed.begin(), keyed.end(), equal), keyed.end());
    std::vector<std::string_view> sorted;
    sorted.reserve(keyed.size());
    for (const KeyedLine& kept : keyed)
        sorted.push_back(lines_[kept.place]);
    lines_ = std::move(sorted);
}

bool SortedStringList::Add(std::string_view line)
{
    const auto place = std::lower_bound(lines_.begin(), lines_.end(), line, Before);
    if (place != lines_.end() && CompareIgnoreCase(*place, line) == 0)
        return false;
    texts_.push_back(std::make_shared<const std::string>(line));
    lines_.insert(place, *texts_.back());
    return true;
}

} // namespace evenmarch
