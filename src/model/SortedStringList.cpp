#include "SortedStringList.h"

#include "Text.h"

#include <algorithm>

namespace evenmarch {

namespace {

bool Before(const std::string& a, const std::string& b)
{
    return CompareIgnoreCase(a, b) < 0;
}

} // namespace

SortedStringList::SortedStringList(std::vector<std::string> lines)
    : lines_(std::move(lines))
{
    // A stable sort keeps the first of equal lines first, which is the one adding would keep.
    if (!std::is_sorted(lines_.begin(), lines_.end(), Before))
        std::stable_sort(lines_.begin(), lines_.end(), Before);
    lines_.erase(std::unique(lines_.begin(), lines_.end(),
                     [](const std::string& a, const std::string& b) { return EqualsIgnoreCase(a, b); }),
        lines_.end());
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
