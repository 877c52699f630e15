/*
 * Compares model lines, squads and units field by field, down through the vectors they hold, and
 * builds a unit from its parts. A field added to one of these records must be added to its
 * comparison too, or a change in it goes unnoticed.
 */
#include "Records.h"

#include <tuple>
#include <utility>

namespace evenmarch {

bool ModelRec::operator==(const ModelRec& other) const
{
    const auto fields = [](const ModelRec& m) {
        // An absent list differs from an empty one here, as std::optional compares them.
        return std::tie(m.name, m.count, m.points, m.frontArmour, m.sideArmour, m.rearArmour, m.characteristics,
            m.standardWeapons, m.replaceWeapons, m.additionalWeapons, m.specialAbilities);
    };
    return fields(*this) == fields(other);
}

bool SquadRec::operator==(const SquadRec& other) const
{
    return std::tie(name, modelCount, points, models)
        == std::tie(other.name, other.modelCount, other.points, other.models);
}

UnitRec::UnitRec(std::string name, std::string troopType, std::int32_t points, std::vector<SquadRec> squads,
    std::string note, bool inReserve)
    : name(std::move(name))
    , troopType(std::move(troopType))
    , points(points)
    , squads(std::move(squads))
    , note(std::move(note))
    , inReserve(inReserve)
{
}

bool UnitRec::operator==(const UnitRec& other) const
{
    return std::tie(name, troopType, points, squads, note, inReserve)
        == std::tie(other.name, other.troopType, other.points, other.squads, other.note, other.inReserve);
}

} // namespace evenmarch
