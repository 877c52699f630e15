#include "ListFiles.h"

#include "Messages.h"
#include "Text.h"

#include <sstream>

namespace evenmarch {

std::string ArmyListText(const std::string& raceName, const std::vector<UnitRec>& units, PointsLimit pointsLimit)
{
    std::ostringstream out;
    out << raceName << kLineEnd;
    if (pointsLimit)
        out << kListVersionWithLimit << kLineEnd << *pointsLimit << kLineEnd;
    else
        out << kListVersion << kLineEnd;
    WriteUnits(out, units);
    return out.str();
}

std::string ListRefusalMessage(ArmyListRead::Status status)
{
    switch (status) {
    case ArmyListRead::Status::NotThisRace:
        return messages::kNotThisRace;
    case ArmyListRead::Status::WrongVersion:
        return messages::kWrongVersion;
    case ArmyListRead::Status::BadPointsLimit:
        return messages::kBadPointsLimitLine;
    case ArmyListRead::Status::CutShort:
        return messages::kFileCutShort;
    case ArmyListRead::Status::NoUnitReadable:
        return messages::kNoUnitReadable;
    case ArmyListRead::Status::Read:
        break;
    }
    return {};
}

ArmyListRead ReadArmyList(std::string_view text, ComVars& vars, const std::string& fileName)
{
    LineReader reader(text);
    if (reader.ReadLineView() != vars.RaceName || reader.AtEnd())
        return {ArmyListRead::Status::NotThisRace, {}};
    const std::string_view version = reader.ReadLineView();
    PointsLimit pointsLimit;
    if (version == kListVersionWithLimit) {
        pointsLimit = ParsePointsLimit(reader.ReadLineView());
        if (!pointsLimit)
            return {ArmyListRead::Status::BadPointsLimit, {}};
    } else if (version != kListVersion) {
        return {ArmyListRead::Status::WrongVersion, {}};
    }

    // The units are read aside first: a file cut short must leave the list in memory as it was.
    std::vector<UnitRec> units;
    TakenUnitNames taken;
    std::string currentTroopType = vars.CurrentTroopType;
    ArmyListRead result{ArmyListRead::Status::Read, {}, pointsLimit};
    while (!reader.AtEnd()) {
        UnitBlockOutcome outcome = ReadUnitBlock(reader, units, taken);
        if (outcome.status == UnitBlockOutcome::Status::CutShort)
            return {ArmyListRead::Status::CutShort, {}};
        currentTroopType = outcome.troopType;
        if (outcome.status != UnitBlockOutcome::Status::Added)
            result.refused.push_back(std::move(outcome));
    }
    // Every block refused: the file holds no list we can read, so the one in memory stays.
    if (units.empty() && !result.refused.empty())
        return {ArmyListRead::Status::NoUnitReadable, {}};
    vars.ClearArmyList();
    vars.ListFileName = fileName;
    vars.ListFileEncoding = EncodingShownBy(text);
    vars.Units = std::move(units);
    vars.CurrentTroopType = std::move(currentTroopType);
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

std::optional<UnitBlockOutcome> ReadTroopFile(std::string_view text, ComVars& vars)
{
    TakenUnitNames taken(vars.Units);
    std::optional<UnitBlockOutcome> outcome = ReadTroopFile(text, vars.RaceName, vars.Units, taken);
    if (outcome)
        vars.CurrentTroopType = outcome->troopType;
    return outcome;
}

} // namespace evenmarch
