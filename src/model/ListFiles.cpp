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

ArmyListRead ReadArmyList(std::string_view text, const std::string& raceName)
{
    const auto refused = [](ArmyListRead::Status status) {
        ArmyListRead read;
        read.status = status;
        return read;
    };
    LineReader reader(text);
    if (reader.ReadLineView() != raceName || reader.AtEnd())
        return refused(ArmyListRead::Status::NotThisRace);
    const std::string_view version = reader.ReadLineView();
    PointsLimit pointsLimit;
    if (version == kListVersionWithLimit) {
        pointsLimit = ParsePointsLimit(reader.ReadLineView());
        if (!pointsLimit)
            return refused(ArmyListRead::Status::BadPointsLimit);
    } else if (version != kListVersion) {
        return refused(ArmyListRead::Status::WrongVersion);
    }

    ArmyListRead result{ArmyListRead::Status::Read, {}, {}, {}, EncodingShownBy(text), pointsLimit};
    TakenUnitNames taken;
    while (!reader.AtEnd()) {
        UnitBlockOutcome outcome = ReadUnitBlock(reader, result.units, taken);
        if (outcome.status == UnitBlockOutcome::Status::CutShort)
            return refused(ArmyListRead::Status::CutShort);
        result.lastTroopType = outcome.troopType;
        if (outcome.status != UnitBlockOutcome::Status::Added)
            result.refused.push_back(std::move(outcome));
    }
    // Every block refused: the file holds no list we can read.
    if (result.units.empty() && !result.refused.empty())
        return refused(ArmyListRead::Status::NoUnitReadable);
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
