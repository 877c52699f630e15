#include "SortedStringList.h"

#include "Text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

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
        std::size_t at = 0;
        // Equal bytes a word at a time; a difference may be only of case, so it is looked at alone.
        while (at + sizeof(std::uint64_t) <= shared
            && std::memcmp(line.data() + at, first.data() + at, sizeof(std::uint64_t)) == 0)
            at += sizeof(std::uint64_t);
        for (; at < shared; ++at) {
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

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "keys are read from memory low byte first");

std::uint64_t FoldedKey(std::string_view line, std::size_t from)
{
    if (line.size() >= from + sizeof(std::uint64_t)) {
        // All eight bytes at once: bit 0x20 is set in each byte from 'A' to 'Z', found by adding
        // to every byte's low seven bits what carries into its top bit from 'A' on and from past
        // 'Z' on.
        constexpr std::uint64_t kOnes = 0x0101010101010101ull;
        constexpr std::uint64_t kTops = 0x80 * kOnes;
        std::uint64_t word;
        std::memcpy(&word, line.data() + from, sizeof word);
        const std::uint64_t low = word & ~kTops;
        const std::uint64_t fromA = low + (0x80 - 'A') * kOnes;
        const std::uint64_t pastZ = low + (0x80 - 'Z' - 1) * kOnes;
        const std::uint64_t upper = fromA & ~pastZ & ~word & kTops;
        return __builtin_bswap64(word | upper >> 2);
    }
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
    text_ = std::move(text);
    sorted_ = false;
}

SortedStringList::SortedStringList(std::shared_ptr<const std::string> text, std::vector<std::string_view> lines)
    : text_(std::move(text))
    , lines_(std::move(lines))
    , sorted_(false)
{
}

void SortedStringList::SortOnce() const
{
    sorted_ = true;
    if (lines_.empty())
        return;
    // The lines of a list mostly begin alike ("1,Weapon 12,..."): ordered first by the bytes that
    // follow the shared start as one number, most lines are placed by integer comparisons alone.
    // A key orders as the bytes it holds, so the order is the same as comparing whole lines, and
    // lines of different keys differ.
    const std::size_t shared = SharedStart(lines_);
    // Kept from one list to the next, so sorting a list allocates nothing beyond the list itself.
    static thread_local std::vector<KeyedLine> keyed;
    static thread_local std::vector<std::string_view> sorted;
    keyed.clear();
    for (std::size_t place = 0; place < lines_.size(); ++place)
        keyed.push_back({FoldedKey(lines_[place], shared), place});
    std::sort(keyed.begin(), keyed.end(),
        [](const KeyedLine& a, const KeyedLine& b) { return a.key != b.key ? a.key < b.key : a.place < b.place; });
    // Lines of one key are ordered by the rest of them. Equal lines keep the order they were given
    // in, and only the first of them is kept: the one adding them one by one would keep.
    const auto rest = [&](const KeyedLine& line) { return lines_[line.place].substr(shared); };
    sorted.clear();
    for (std::size_t run = 0; run < keyed.size();) {
        std::size_t runEnd = run + 1;
        while (runEnd < keyed.size() && keyed[runEnd].key == keyed[run].key)
            ++runEnd;
        const auto first = keyed.begin() + static_cast<std::ptrdiff_t>(run);
        const auto last = keyed.begin() + static_cast<std::ptrdiff_t>(runEnd);
        if (runEnd - run > 1)
            std::stable_sort(first, last,
                [&](const KeyedLine& a, const KeyedLine& b) { return CompareIgnoreCase(rest(a), rest(b)) < 0; });
        for (auto line = first; line != last; ++line) {
            if (line == first || CompareIgnoreCase(rest(*(line - 1)), rest(*line)) != 0)
                sorted.push_back(lines_[line->place]);
        }
        run = runEnd;
    }
    lines_.assign(sorted.begin(), sorted.end());
}

bool SortedStringList::Add(std::string_view line)
{
    if (!sorted_)
        SortOnce();
    const auto place = std::lower_bound(lines_.begin(), lines_.end(), line, Before);
    if (place != lines_.end() && CompareIgnoreCase(*place, line) == 0)
        return false;
    addedTexts_.push_back(std::make_shared<const std::string>(line));
    lines_.insert(place, *addedTexts_.back());
    return true;
}

} // namespace evenmarch
