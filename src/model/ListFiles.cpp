#include "ListFiles.h"

#include "Text.h"

#include <sstream>

namespace evenmarch {

std::string ArmyListText(const std::string& raceName, const std::vector<UnitRec>& units)
{
    std::ostringstream out;
    out << raceName << kLineEnd << kListVersion << kLineEnd;
    WriteUnits(out, units);
    return out.str();
}

ArmyListRead ReadArmyList(std::string_view text, const std::string& raceName)
{
    LineReader reader(text);
    if (reader.ReadLineView() != raceName || reader.AtEnd())
        return {ArmyListRead::Status::NotThisRace, {}, {}, {}, {}};
    if (reader.ReadLineView() != kListVersion)
        return {ArmyListRead::Status::WrongVersion, {}, {}, {}, {}};

    ArmyListRead result{ArmyListRead::Status::Read, {}, {}, {}, EncodingShownBy(text)};
    TakenUnitNames taken;
    while (!reader.AtEnd()) {
        UnitBlockOutcome outcome = ReadUnitBlock(reader, result.units, taken);
        if (outcome.status == UnitBlockOutcome::Status::CutShort)
            return {ArmyListRead::Status::CutShort, {}, {}, {}, {}};
        result.lastTroopType = outcome.troopType;
        if (outcome.status != UnitBlockOutcome::Status::Added)
            result.refused.push_back(std::move(outcome));
    }
    // Every block refused: the file holds no list we can read.
    if (result.units.empty() && !result.refused.empty())
        return {ArmyListRead::Status::NoUnitReadable, {}, {}, {}, {}};
    return result;
}

std::string TroopFileText(const std::string& raceName, const UnitRec& unit)
{
    std::ostringstream out;
    out << raceName << kLineEnd;
    WriteUnitBlock(out, unit);
    return out.str();
}

std::string ProposedTroopFileName(const UnitRec& unit)
{
    std::string name = unit.Name;
    std::int32_t points = 0;
    for (const SquadRec& squad : unit.Squads) {
        name += "_" + squad.Name;
        points = SaturatingAdd(points, squad.Points);
    }
    return name + "_" + std::to_string(points) + ".EVU";
}

std::optional<UnitBlockOutcome> ReadTroopFile(
    std::string_view text, const std::string& raceName, std::vector<UnitRec>& units, TakenUnitNames& taken)
{
    LineReader reader(text);
    if (reader.ReadLineView() != raceName || reader.AtEnd())
        return std::nullopt;
    return ReadUnitBlock(reader, units, taken);
}

} // namespace evenmarch
