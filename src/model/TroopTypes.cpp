/*
 * Holds the constant table of troop types and finds entries by code. Every lookup goes through the
 * linear search in TroopTypeIndex; they differ in what an unknown code yields.
 */
#include "TroopTypes.h"

namespace evenmarch {

// The order matters: TroopTypeIndex returns positions in it, and TroopWordWithoutBlank falls back
// on the first entry.
const std::array<TroopTypeInfo, kTroopTypeCount> kTroopTypes{{
    {"HQ", 0, "HEADQUARTERS", "Headquarter ", "Headquarter", "Headquarters"},
    {"EL", 1, "ELITES", "Elite ", "Elite", "Elites"},
    {"TR", 2, "TROOPS", "Troop ", "Troop", "Troops"},
    {"FA", 3, "FAST ATTACK", "Fast Attack ", "Fast Attack", "Fast Attack"},
    {"HS", 4, "HEAVY SUPPORT", "Heavy Support ", "Heavy Support", "Heavy Support"},
}};

int TroopTypeIndex(const std::string& code)
{
    for (int i = 0; i < kTroopTypeCount; ++i) {
        if (code == kTroopTypes[static_cast<std::size_t>(i)].code)
            return i;
    }
    return -1;
}

const TroopTypeInfo* FindTroopType(const std::string& code)
{
    const int index = TroopTypeIndex(code);
    // Points into the constant table, so callers neither own nor free it.
    return index < 0 ? nullptr : &kTroopTypes[static_cast<std::size_t>(index)];
}

std::string TroopWord(const std::string& code)
{
    const TroopTypeInfo* type = FindTroopType(code);
    return type ? type->word : "";
}

std::string TroopWordWithoutBlank(const std::string& code)
{
    const TroopTypeInfo* type = FindTroopType(code);
    return type ? type->singular : kTroopTypes[0].singular;
}

int TroopIconIndex(const std::string& code)
{
    const TroopTypeInfo* type = FindTroopType(code);
    return type ? type->iconIndex : 0;
}

} // namespace evenmarch
