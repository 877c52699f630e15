#include "Records.h"

#include <tuple>

namespace evenmarch {

bool ModelRec::operator==(const ModelRec& other) const
{
    const auto fields = [](const ModelRec& m) {
        return std::tie(m.Name, m.Count, m.Points, m.FrontArmour, m.SideArmour, m.RearArmour, m.Chars,
            m.StandardWeapons, m.ReplaceWeapons, m.AdditionalWeapons, m.SpecialAbilities);
    };
    return fields(*this) == fields(other);
}

bool SquadRec::operator==(const SquadRec& other) const
{
    return std::tie(Name, ModelCount, Points, Models)
        == std::tie(other.Name, other.ModelCount, other.Points, other.Models);
}

bool UnitRec::operator==(const UnitRec& other) const
{
    return std::tie(Name, TroopType, Points, Squads)
        == std::tie(other.Name, other.TroopType, other.Points, other.Squads);
}

} // namespace evenmarch
