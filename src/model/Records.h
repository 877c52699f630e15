#pragma once

#include "SortedStringList.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace evenmarch {

// A list that may be absent: none and empty behave differently when writing, printing and editing.
using StringList = std::vector<std::string>;
using OptionalStringList = std::optional<StringList>;
using OptionalSortedList = std::optional<SortedStringList>;

// One troop entry of the loaded race's catalogue.
struct CatalogueEntry {
    std::string name;
    std::string points; // kept as written; read as a lenient number where used
    std::string troopType;
    std::int32_t minModels = 1;
    std::int32_t maxModels = 1;
    std::string frontArmour;
    std::string sideArmour;
    std::string rearArmour;
    std::string characteristics;
    std::uint8_t weaponCapacity = 0;
    OptionalSortedList standardWeapons;
    OptionalSortedList replaceWeapons;
    OptionalSortedList additionalWeapons;
    std::uint8_t abilityLimit = 0;
    std::string specialsText;
    OptionalSortedList specialAbilities;
};

// A model line: count identical models of one catalogue entry.
struct ModelRec {
    std::string name;
    std::uint8_t count = 0;
    std::int32_t points = 0;
    std::string frontArmour;
    std::string sideArmour;
    std::string rearArmour;
    std::string characteristics;
    OptionalStringList standardWeapons;
    OptionalStringList replaceWeapons;
    OptionalStringList additionalWeapons;
    OptionalStringList specialAbilities;

    bool operator==(const ModelRec& other) const;
};

struct SquadRec {
    std::string name;
    std::int32_t modelCount = 0;
    std::int32_t points = 0;
    std::vector<ModelRec> models; // in order; empty means none

    bool operator==(const SquadRec& other) const;
};

// A note holds at most this many bytes in its list's encoding, a line break counting one.
inline constexpr std::size_t kMaxNoteBytes = 4096;

struct UnitRec {
    UnitRec() = default;
    // The note and the reserve mark come last, so a unit is written as before without them.
    UnitRec(std::string name, std::string troopType, std::int32_t points, std::vector<SquadRec> squads,
        std::string note = {}, bool inReserve = false);

    std::string name;
    std::string troopType;
    std::int32_t points = 0;
    std::vector<SquadRec> squads; // in order; a stored unit always has at least one
    std::string note; // the player's own words; lines end with a line feed alone
    bool inReserve = false; // kept in the list but counted nowhere

    bool operator==(const UnitRec& other) const;
};

} // namespace evenmarch
