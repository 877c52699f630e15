#include "ArmyTotals.h"

#include "Text.h"

namespace evenmarch {

bool IsListedUnit(const UnitRec& unit)
{
    return !unit.Squads.empty() && TroopTypeIndex(unit.TroopType) >= 0;
}

std::array<std::int64_t, kTroopTypeCount> TroopTypeTotals(const std::vector<UnitRec>& units)
{
    std::array<std::int64_t, kTroopTypeCount> sums{};
    for (const UnitRec& unit : units) {
        if (IsListedUnit(unit))
            sums[static_cast<std::size_t>(TroopTypeIndex(unit.TroopType))] += unit.Points;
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
    for (const SquadRec& squad : unit.Squads) {
        if (!text.empty())
            text += ", ";
        text += std::to_string(squad.ModelCount) + ' ' + squad.Name;
    }
    return text;
}

std::string SquadContentText(const SquadRec& squad)
{
    std::string text;
    for (const ModelRec& model : squad.Models) {
        if (!text.empty())
            text += ", ";
        text += std::to_string(model.Count) + ' ' + model.Name;
    }
    return text;
}

} // namespace evenmarch
