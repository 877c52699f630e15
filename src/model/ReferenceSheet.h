#pragma once

#include "Race.h"
#include "Records.h"

#include <array>
#include <string>
#include <vector>

namespace evenmarch {

// The sheet's words, the same in print and in text.
inline constexpr const char* kReferenceSheetTitle = "Reference sheet";
inline constexpr const char* kReferenceWeapons = "Weapons";
inline constexpr const char* kReferenceAbilities = "Special abilities";
inline constexpr const char* kNoDescription = "(no description in the datafile)";
inline constexpr std::array<const char*, 6> kWeaponColumns{"Weapon", "Range", "S", "AP", "Type", "Notes"};
inline constexpr std::array<const char*, 2> kAbilityColumns{"Ability", "Description"};

// One name of the reference sheet with the fields of its description line after the name: a
// weapon's range, strength, AP, type and notes, an ability's text. No fields when the datafile
// does not describe the name.
struct ReferenceRow {
    std::string name;
    std::vector<std::string> fields;

    bool Described() const { return !fields.empty(); }
    bool operator==(const ReferenceRow& other) const { return name == other.name && fields == other.fields; }
};

// The weapons and special abilities some model of the units carries, each name once, sorted by
// name without regard to case (names equal but for case in byte order).
struct ReferenceSheet {
    std::vector<ReferenceRow> weapons;
    std::vector<ReferenceRow> abilities;

    bool Empty() const { return weapons.empty() && abilities.empty(); }
};

// Standard, replace and additional weapons count alike, and abilities whether per model or
// squad-wide; the descriptions are the datafile's first line of each name.
ReferenceSheet CollectReferenceSheet(const Race& race, const std::vector<const UnitRec*>& units);

} // namespace evenmarch
