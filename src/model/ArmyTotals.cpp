/*
 * Decides which units are listed and which count, sums their stored points, and writes short
 * content texts. CountsInArmy builds on IsListedUnit, and the sums use these same tests, so a
 * listed unit's points go either to its troop type or to the reserve, never to both.
 */
#include "ArmyTotals.h"

#include "Text.h"

namespace evenmarch {

bool IsListedUnit(const UnitRec& unit)
{
    return !unit.squads.empty() && TroopTypeIndex(unit.troopType) >= 0;
}

bool CountsInArmy(const UnitRec& unit)
{
    return IsListedUnit(unit) && !unit.inReserve;
}

std::int64_t ReservePoints(const std::vector<UnitRec>& units)
{
    std::int64_t sum = 0;
    for (const UnitRec& unit : units) {
        if (IsListedUnit(unit) && unit.inReserve)
            sum += unit.points;
    }
    return sum;
}

std::array<std::int64_t, kTroopTypeCount> TroopTypeTotals(const std::vector<UnitRec>& units)
{
    std::array<std::int64_t, kTroopTypeCount> sums{};
    for (const UnitRec& unit : units) {
        // CountsInArmy has already ruled out a negative index, so the cast below cannot turn one
        // into a huge position.
        if (CountsInArmy(unit))
            sums[static_cast<std::size_t>(TroopTypeIndex(unit.troopType))] += unit.points;
    }
    return sums;
}

std::int64_t ArmyTotal(const std::array<std::int64_t, kTroopTypeCount>& totals)
{
    std::int64_t sum = 0;
    for (const std::int64_t total : totals)
        sum += total;
    return sum;
}

std::string UnitContentText(const UnitRec& unit)
{
    std::string text;
    for (const SquadRec& squad : unit.squads) {
        // The separator goes before every part but the first, so a unit without squads gives an
        // empty text.
        if (!text.empty())
            text += ", ";
        text += std::to_string(squad.modelCount) + ' ' + squad.name;
    }
    return text;
}

std::string SquadContentText(const SquadRec& squad)
{
    std::string text;
    for (const ModelRec& model : squad.models) {
        if (!text.empty())
            text += ", ";
        text += std::to_string(model.count) + ' ' + model.name;
    }
    return text;
}

} // namespace evenmarch
