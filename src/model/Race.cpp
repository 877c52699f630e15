/*
 * Reaches the race's catalogue by an index that counts from 1, and looks up entries and
 * description lines by exact text, the first match winning.
 */
#include "Race.h"

#include "Text.h"

#include <algorithm>

namespace evenmarch {

CatalogueEntry& Race::Entry(int index)
{
    // An index outside 1 to 99 throws std::out_of_range; 0 wraps to a huge position and throws
    // too.
    return catalogue_.at(static_cast<std::size_t>(index - 1));
}

const CatalogueEntry& Race::Entry(int index) const
{
    return catalogue_.at(static_cast<std::size_t>(index - 1));
}

void Race::ClearCatalogueFrom(int index)
{
    // Index 100 gives an empty range; unlike Entry, nothing here checks the bounds.
    std::fill(catalogue_.begin() + (index - 1), catalogue_.end(), CatalogueEntry{});
}

int Race::FindEntry(const std::string& name, const std::string& troopType) const
{
    for (int index = 1; index <= kCatalogueSize; ++index) {
        const CatalogueEntry& entry = Entry(index);
        if (entry.name == name && entry.troopType == troopType)
            return index;
    }
    return 0;
}

std::string_view FindSpecLine(const StringList& list, std::string_view key)
{
    const auto found
        = std::find_if(list.begin(), list.end(), [&](const std::string& line) { return FieldView(line, 1) == key; });
    return found == list.end() ? std::string_view() : std::string_view(*found);
}

} // namespace evenmarch
