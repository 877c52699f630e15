#pragma once

#include "SortedStringList.h"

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
struct AllModelRec {
    std::string Name;
    std::string Points; // kept as written; read as a lenient number where used
    std::string TroopType;
    std::int32_t MinModels = 1;
    std::int32_t MaxModels = 1;
    std::string FrontArmour;
    std::string SideArmour;
    std::string RearArmour;
    std::string Chars;
    std::uint8_t WeaponCapacity = 0;
    OptionalSortedList StandardWeapons;
    OptionalSortedList ReplaceWeapons;
    OptionalSortedList AdditionalWeapons;
    std::uint8_t AbilityLimit = 0;
    std::string SpecialsText;
    OptionalSortedList SpecialAbilities;
};

// A model line: Count identical models of one catalogue entry.
struct ModelRec {
    std::string Name;
    std::uint8_t Count = 0;
    std::int32_t Points = 0;
    std::string FrontArmour;
    std::string SideArmour;
    std::string RearArmour;
    std::string Chars;
    OptionalStringList StandardWeapons;
    OptionalStringList ReplaceWeapons;
    OptionalStringList AdditionalWeapons;
    OptionalStringList SpecialAbilities;

    bool operator==(const ModelRec& other) const;
};

struct SquadRec {
    std::string Name;
    std::int32_t ModelCount = 0;
    std::int32_t Points = 0;
    std::vector<ModelRec> Models; // in order; empty means none

    bool operator==(const SquadRec& other) const;
};

struct UnitRec {
    std::string Name;
    std::string TroopType;
    std::int32_t Points = 0;
    std::vector<SquadRec> Squads; // in order; a stored unit always has at least one

    bool operator==(const UnitRec& other) const;
};

} // namespace evenmarch
