#include "ArmyTotals.h"

#include "Text.h"

namespace evenmarch {

bool IsListedUnit(const UnitRec& unit)
{
    return !unit.Squads.empty() && TroopTypeIndex(unit.TroopType) >= 0;
}

std::array<std::int32_t, kTroopTypeCount> TroopTypeTotals(const std::vector<UnitRec>& units)
{
    std::array<std::int32_t, kTroopTypeCount> totals{};
    for (const UnitRec& unit : units) {
        if (IsListedUnit(unit)) {
            auto& total = totals[static_cast<std::size_t>(TroopTypeIndex(unit.TroopType))];
            total = SaturatingAdd(total, unit.Points);
        }
    }
    return totals;
}

std::int32_t ArmyTotal(const std::array<std::int32_t, kTroopTypeCount>& totals)
{
    std::int32_t sum = 0;
    for (std::int32_t total : totals)
        sum = SaturatingAdd(sum, total);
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
