#pragma once

namespace evenmarch {

class Race;

// How a race's catalogue differs from what it was before its datafile was read again. Entries
// are told apart as the list's models name them: by name and troop type, so an entry renamed
// is one removed and one added.
struct CatalogueChanges {
    int added = 0;
    int changed = 0; // the same name and troop type with other values
    int removed = 0;
};

CatalogueChanges CompareCatalogues(const Race& before, const Race& after);

} // namespace evenmarch
