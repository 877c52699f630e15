#include "SortedStringList.h"

#include "Text.h"

#include <algorithm>

namespace evenmarch {

bool SortedStringList::Add(const std::string& line)
{
    const auto place = std::lower_bound(lines_.begin(), lines_.end(), line,
        [](const std::string& held, const std::string& wanted) { return CompareIgnoreCase(held, wanted) < 0; });
    if (place != lines_.end() && CompareIgnoreCase(*place, line) == 0)
        return false;
    lines_.insert(place, line);
    return true;
}

} // namespace evenmarch
