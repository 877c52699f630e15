/*
 * Counts how a race's catalogue differs between two readings, matching entries by name and troop
 * type. One pass over the later catalogue finds added and changed entries, and a second over the
 * earlier one finds the removed. Both look only at entries the catalogue offers.
 */
#include "CatalogueChanges.h"

#include "Race.h"

namespace evenmarch {

namespace {

// A missing list and an empty one both give no lines, which is why SameValues also compares
// has_value for each list.
std::vector<std::string> Lines(const OptionalSortedList& list)
{
    return list ? list->lines() : std::vector<std::string>();
}

bool SameValues(const CatalogueEntry& a, const CatalogueEntry& b)
{
    // Name and troop type are left out, as the caller has already matched the entries by them.
    return a.points == b.points && a.minModels == b.minModels && a.maxModels == b.maxModels
        && a.frontArmour == b.frontArmour && a.sideArmour == b.sideArmour && a.rearArmour == b.rearArmour
        && a.characteristics == b.characteristics && a.weaponCapacity == b.weaponCapacity
        && a.abilityLimit == b.abilityLimit && a.specialsText == b.specialsText
        && a.standardWeapons.has_value() == b.standardWeapons.has_value()
        && a.replaceWeapons.has_value() == b.replaceWeapons.has_value()
        && a.additionalWeapons.has_value() == b.additionalWeapons.has_value()
        && a.specialAbilities.has_value() == b.specialAbilities.has_value()
        && Lines(a.standardWeapons) == Lines(b.standardWeapons) && Lines(a.replaceWeapons) == Lines(b.replaceWeapons)
        && Lines(a.additionalWeapons) == Lines(b.additionalWeapons)
        && Lines(a.specialAbilities) == Lines(b.specialAbilities);
}

// Entries past the first without a name are never offered, as the catalogue ends there.
int OfferedCount(const Race& race)
{
    int count = 0;
    // Entries count from 1, and the bound is tested first, so a full catalogue never asks for the
    // entry after its last.
    while (count < Race::kCatalogueSize && !race.Entry(count + 1).name.empty())
        ++count;
    return count;
}

} // namespace

CatalogueChanges CompareCatalogues(const Race& before, const Race& after)
{
    CatalogueChanges changes;
    const int beforeCount = OfferedCount(before);
    const int afterCount = OfferedCount(after);
    for (int index = 1; index <= afterCount; ++index) {
        const CatalogueEntry& entry = after.Entry(index);
        const int earlier = before.FindEntry(entry.name, entry.troopType);
        // FindEntry may answer with an entry past the offered ones, which counts as absent: a
        // match at 5 when only 3 were offered is an addition.
        if (earlier == 0 || earlier > beforeCount)
            ++changes.added;
        else if (!SameValues(before.Entry(earlier), entry))
            ++changes.changed;
    }
    // Changed entries were counted above, so this pass counts removals alone.
    for (int index = 1; index <= beforeCount; ++index) {
        const CatalogueEntry& entry = before.Entry(index);
        const int later = after.FindEntry(entry.name, entry.troopType);
        if (later == 0 || later > afterCount)
            ++changes.removed;
    }
    return changes;
}

} // namespace evenmarch
