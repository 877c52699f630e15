#include "SortedStringList.h"

#include "Text.h"

#include <algorithm>

namespace evenmarch {

namespace {

bool Before(std::string_view a, std::string_view b)
{
    return CompareIgnoreCase(a, b) < 0;
}

} // namespace

SortedStringList::SortedStringList(std::vector<std::string_view> lines)
{
    // Views are sorted and sifted, so each kept line is copied once, into its final place. A stable
    // sort keeps the first of equal lines first, which is the one adding would keep.
    if (!std::is_sorted(lines.begin(), lines.end(), Before))
        std::stable_sort(lines.begin(), lines.end(), Before);
    lines.erase(std::unique(lines.begin(), lines.end(), EqualsIgnoreCase), lines.end());
    lines_.assign(lines.begin(), lines.end());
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
