#pragma once

#include "Text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The names a race datafile is read by, shared by the loader and the checker so both read a file
// the same way.
namespace evenmarch::datafile {

inline constexpr std::string_view kRaceSection = "Race";
inline constexpr std::string_view kWeaponSection = "WeaponSpecs";
inline constexpr std::string_view kAbilitySection = "Specials";
inline constexpr std::string_view kTroopSection = "Troop";
// Optional: the race's force organisation chart, one key per troop type code valued "least-greatest".
inline constexpr std::string_view kOrganisationSection = "Organisation";
// The keys of the race section.
inline constexpr std::array<std::string_view, 3> kRaceKeyNames{"Name", "UnitName", "SquadName"};

// The numbered key families of a troop section, in the order they are read.
enum Family : std::size_t { kStandardWeapons, kReplaceWeapons, kAdditionalWeapons, kAbilities, kFamilyCount };
inline constexpr std::array<std::string_view, kFamilyCount> kFamilyNames{"Weapon", "R_Weapon", "A_Weapon", "Special"};

// The plain keys of a troop section.
enum PlainKey : std::size_t {
    kName,
    kPoints,
    kType,
    kMin,
    kMax,
    kFrontArmour,
    kSideArmour,
    kRearArmour,
    kChars,
    kWeapons,
    kSpecials,
    kPlainKeyCount
};
inline constexpr std::array<std::string_view, kPlainKeyCount> kPlainKeyNames{
    "Name", "Points", "Type", "Min", "Max", "F_Arm", "S_Arm", "R_Arm", "Chars", "Weapons", "Specials"};

// The plain key a name is, in any case, or kPlainKeyCount.
inline PlainKey PlainKeyOf(std::string_view name)
{
    for (std::size_t key = 0; key < kPlainKeyCount; ++key) {
        if (EqualsIgnoreCase(name, kPlainKeyNames[key]))
            return static_cast<PlainKey>(key);
    }
    return kPlainKeyCount;
}

// The number a name gives within a family ("Weapon12" is 12 of "Weapon"; "Troop3" is 3 of
// "Troop"), as the name would be spelled by appending the number to the family's name: decimal
// digits without a sign or leading zero, the family's name in any case. 0 when the name is not of
// the family or its number is beyond limit, which is at most kLargestNumber.
inline constexpr std::size_t kLargestNumber = (SIZE_MAX - 9) / 10;
inline std::size_t NumberInFamily(std::string_view name, std::string_view family, std::size_t limit)
{
    // The first letter tells the families apart, so most names are refused without a comparison.
    if (name.size() <= family.size() || FoldedAscii(name.front()) != FoldedAscii(family.front())
        || !EqualsIgnoreCase(name.substr(0, family.size()), family))
        return 0;
    const std::string_view digits = name.substr(family.size());
    if (digits.front() == '0')
        return 0;
    std::size_t number = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return 0;
        number = number * 10 + static_cast<std::size_t>(c - '0');
        if (number > limit)
            return 0;
    }
    return number;
}

// The family a troop section's key is numbered in, and its number there; nullopt for a key of no
// family (or numbered beyond limit).
struct FamilyKey {
    Family family;
    std::size_t number;
};
inline std::optional<FamilyKey> FamilyKeyOf(std::string_view name, std::size_t limit)
{
    for (std::size_t family = 0; family < kFamilyCount; ++family) {
        if (const std::size_t number = NumberInFamily(name, kFamilyNames[family], limit))
            return FamilyKey{static_cast<Family>(family), number};
    }
    return std::nullopt;
}

} // namespace evenmarch::datafile
