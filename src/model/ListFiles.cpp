#include "ListFiles.h"

#include "Messages.h"
#include "Text.h"
#include "TroopTypes.h"

namespace evenmarch {

std::string ArmyListText(const std::string& raceName, const std::vector<UnitRec>& units, PointsLimit pointsLimit)
{
    std::string out = raceName + kLineEnd;
    if (pointsLimit)
        out.append(kListVersionWithLimit).append(kLineEnd).append(std::to_string(*pointsLimit)).append(kLineEnd);
    else
        out.append(kListVersion).append(kLineEnd);
    WriteUnits(out, units);
    return out;
}

std::string DamageDescription(const ArmyListRead& read)
{
    return read.damage ? DamageText(*read.damage) : messages::kCutShort;
}

std::string ListRefusalMessage(const ArmyListRead& read)
{
    switch (read.status) {
    case ArmyListRead::Status::NotThisRace:
        return messages::kNotThisRace;
    case ArmyListRead::Status::WrongVersion:
        return messages::kWrongVersion;
    case ArmyListRead::Status::BadPointsLimit:
        return messages::kBadPointsLimitLine;
    case ArmyListRead::Status::CutShort:
    case ArmyListRead::Status::Damaged:
        return messages::NothingRead(DamageDescription(read));
    case ArmyListRead::Status::NoUnitReadable:
        return messages::kNoUnitReadable;
    case ArmyListRead::Status::Read:
        break;
    }
    return {};
}

std::string RenamedUnitsMessage(const std::vector<UnitBlockOutcome>& renamed)
{
    if (renamed.empty())
        return {};
    // A message box holds a few lines; a file of thousands of repeats is named by its count beyond them.
    constexpr std::size_t kLinesNamed = 10;
    std::string lines;
    for (std::size_t i = 0; i < renamed.size() && i < kLinesNamed; ++i) {
        const UnitBlockOutcome& unit = renamed[i];
        lines.append(i > 0 ? "\r" : "")
            .append(messages::RepeatedUnitKept(TroopWordWithoutBlank(unit.troopType), unit.name, unit.keptAs));
    }
    if (renamed.size() > kLinesNamed)
        lines.append("\r").append(messages::MoreRepeatedUnits(renamed.size() - kLinesNamed));
    return messages::RepeatedUnitsKept(lines);
}

namespace {

// The text of a unit block without the "**" line it ends on when that line ends the whole text:
// the text was cut where the next block begins, so this block is whole. nullopt otherwise.
std::optional<std::string_view> BlockBeforeFinalSeparator(std::string_view block)
{
    // The last line's end, as the line reader takes it: LF, CR LF or a bare CR.
    if (!block.empty() && block.back() == '\n')
        block.remove_suffix(1);
    if (!block.empty() && block.back() == '\r')
        block.remove_suffix(1);
    const std::string_view separator = "\n**";
    if (block.size() < separator.size() || block.substr(block.size() - separator.size()) != separator)
        return std::nullopt;
    block.remove_suffix(2);
    return block;
}

} // namespace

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

    ArmyListRead result;
    result.status = ArmyListRead::Status::Read;
    result.encoding = EncodingShownBy(text);
    result.pointsLimit = pointsLimit;
    TakenUnitNames taken;
    UnitBlockReader blocks;
    const auto keep = [&result](UnitBlockOutcome outcome) {
        result.lastTroopType = outcome.troopType;
        if (outcome.status == UnitBlockOutcome::Status::AddedUnderFreeName)
            result.renamed.push_back(std::move(outcome));
        else if (outcome.status != UnitBlockOutcome::Status::Added)
            result.refused.push_back(std::move(outcome));
    };
    // The units read so far become the whole units before the damage, which the user may open
    // instead; with none, there is nothing to describe but the damage.
    const auto stopAtDamage = [&](ArmyListRead::Status status, std::optional<BlockDamage> damage) {
        ArmyListRead stopped = result.units.empty() ? refused(status) : std::move(result);
        stopped.status = status;
        stopped.damage = std::move(damage);
        stopped.wholeUnits = std::move(stopped.units);
        stopped.units.clear();
        return stopped;
    };
    while (!reader.AtEnd()) {
        const std::size_t blockStart = reader.Position();
        UnitBlockOutcome outcome = blocks.Read(reader, result.units, taken, TakenName::KeepUnderFreeName);
        if (outcome.status == UnitBlockOutcome::Status::Damaged)
            return stopAtDamage(ArmyListRead::Status::Damaged, std::move(outcome.damage));
        if (outcome.status == UnitBlockOutcome::Status::CutShort) {
            if (const auto whole = BlockBeforeFinalSeparator(text.substr(blockStart))) {
                // Read again without the name the cut reading took.
                taken.Remove(outcome.troopType, outcome.name);
                LineReader blockReader(*whole);
                UnitBlockOutcome again = blocks.Read(blockReader, result.units, taken, TakenName::KeepUnderFreeName);
                if (again.status != UnitBlockOutcome::Status::CutShort)
                    keep(std::move(again));
            }
            return stopAtDamage(ArmyListRead::Status::CutShort, std::nullopt);
        }
        keep(std::move(outcome));
    }
    // Every block refused: the file holds no list we can read.
    if (result.units.empty() && !result.refused.empty())
        return refused(ArmyListRead::Status::NoUnitReadable);
    return result;
}

std::string ArmyListRaceName(std::string_view text)
{
    return LineReader(text).ReadLine();
}

std::string TroopFileText(const std::string& raceName, const UnitRec& unit)
{
    std::string out = raceName + kLineEnd;
    WriteUnitBlock(out, unit);
    return out;
}

std::string ProposedTroopFileName(const UnitRec& unit)
{
    std::string name = unit.name;
    std::int32_t points = 0;
    for (const SquadRec& squad : unit.squads) {
        name += "_" + squad.name;
        points = SaturatingAdd(points, squad.points);
    }
    return name + "_" + std::to_string(points) + ".EVU";
}

std::optional<UnitBlockOutcome> ReadTroopFile(
    std::string_view text, const std::string& raceName, std::vector<UnitRec>& units, TakenUnitNames& taken)
{
    LineReader reader(text);
    if (!ShowSame(reader.ReadLineView(), raceName) || reader.AtEnd())
        return std::nullopt;
    return ReadUnitBlock(reader, units, taken);
}

} // namespace evenmarch
