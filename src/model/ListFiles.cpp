/*
 * Writes and reads army lists, single-unit troop files and clipboard texts. All start with the
 * race's name; a list follows it with a version line that decides whether a points limit, notes
 * and reserve marks come next. Writers and readers here must keep to the same order of lines.
 * ReadArmyList checks the header, then reads block by block with one set of taken names, sorting
 * outcomes into added, renamed and refused, and at damage sets the units read so far apart as
 * wholeUnits.
 */
#include "ListFiles.h"

#include "Messages.h"
#include "Notes.h"
#include "Text.h"
#include "TroopTypes.h"

#include <algorithm>

namespace evenmarch {

namespace {

// One note or one unit in reserve is enough to move the whole file to the version with notes;
// other lists keep to the simpler versions.
bool HoldsNotes(const std::vector<UnitRec>& units, const std::string& listNote)
{
    return !listNote.empty() || std::any_of(units.begin(), units.end(), [](const UnitRec& unit) {
        return unit.inReserve || !unit.note.empty();
    });
}

void WriteUnitNotes(std::string& out, const UnitRec& unit)
{
    // The mark comes first, then the note, as ReadUnitNotes expects them.
    out.append(unit.inReserve ? kInReserveMark : kInArmyMark).append(kLineEnd);
    WriteNoteLines(out, unit.note);
}

std::string ArmyListTextWithNotes(const std::string& raceName, const std::vector<UnitRec>& units,
    PointsLimit pointsLimit, const std::string& listNote)
{
    std::string out = raceName + kLineEnd;
    out.append(kListVersionWithNotes).append(kLineEnd);
    // This version has a limit line even without a limit, since the reader takes one line here in
    // any case.
    out.append(pointsLimit ? std::to_string(*pointsLimit) : kNoLimitLine).append(kLineEnd);
    WriteNoteLines(out, listNote);
    for (std::size_t u = 0; u < units.size(); ++u) {
        // The separator stands between units only, ahead of the next unit's mark and note; after
        // the last unit it would look like the start of another block.
        if (u > 0)
            out.append("**").append(kLineEnd);
        WriteUnitNotes(out, units[u]);
        WriteUnitBlock(out, units[u]);
    }
    return out;
}

BlockDamage NoteDamageOf(const NoteRead& read)
{
    // Without a default, compilers can warn when a new kind of damage is not handled here.
    switch (read.damage) {
    case NoteDamage::NoteTooLong:
        return {BlockDamage::Kind::NoteTooLong, read.line, {}};
    case NoteDamage::CutShort:
        return {BlockDamage::Kind::NoteCutShort, read.line, {}};
    case NoteDamage::BadNoteLine:
        break;
    }
    return {BlockDamage::Kind::BadNoteLine, read.line, {}};
}

// The reserve mark and the note before a unit's block; none when both were read, else where
// they are damaged.
std::optional<BlockDamage> ReadUnitNotes(LineReader& reader, bool& inReserve, std::string& note)
{
    const std::string_view mark = reader.ReadLineView();
    if (mark != kInReserveMark && mark != kInArmyMark)
        return BlockDamage{BlockDamage::Kind::BadReserveMark, reader.LineNumber(), std::string(mark)};
    // Set before the note is read, so it may have changed even when damage is returned; callers
    // use neither value then.
    inReserve = mark == kInReserveMark;
    NoteRead read = ReadNoteLines(reader);
    if (!read.note)
        return NoteDamageOf(read);
    note = std::move(*read.note);
    return std::nullopt;
}

} // namespace

std::string ArmyListText(const std::string& raceName, const std::vector<UnitRec>& units, PointsLimit pointsLimit,
    const std::string& listNote)
{
    if (HoldsNotes(units, listNote))
        return ArmyListTextWithNotes(raceName, units, pointsLimit, listNote);
    std::string out = raceName + kLineEnd;
    // The limit's line exists only under the version that announces it; without a limit the first
    // unit follows the version line directly.
    if (pointsLimit)
        out.append(kListVersionWithLimit).append(kLineEnd).append(std::to_string(*pointsLimit)).append(kLineEnd);
    else
        out.append(kListVersion).append(kLineEnd);
    WriteUnits(out, units);
    return out;
}

std::string DamageDescription(const ArmyListRead& read)
{
    // A list that was cut short carries no damage of its own, so it gets the general wording.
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
    // These three share one message, and the description tells them apart.
    case ArmyListRead::Status::CutShort:
    case ArmyListRead::Status::Damaged:
    case ArmyListRead::Status::BadNoteOrReserve:
        return messages::NothingRead(DamageDescription(read));
    case ArmyListRead::Status::NoUnitReadable:
        return messages::kNoUnitReadable;
    case ArmyListRead::Status::Read:
        // A list that was read has nothing to refuse and gives an empty text.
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
    // With 13 renamed units, ten are named and the last line counts the other 3.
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
    // The leading '\n' makes sure that "**" begins its line, so a last line such as "a**" does not
    // match.
    const std::string_view separator = "\n**";
    if (block.size() < separator.size() || block.substr(block.size() - separator.size()) != separator)
        return std::nullopt;
    // Two of the three matched characters go and the '\n' stays, so the block's last line keeps
    // its end: "x\n**\r\n" becomes "x\n".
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
    // The name must match byte for byte here, while troop files and clipboard texts only have to
    // show the same. A text with nothing after the name is refused in the same way.
    if (reader.ReadLineView() != raceName || reader.AtEnd())
        return refused(ArmyListRead::Status::NotThisRace);
    const std::string_view version = reader.ReadLineView();
    const bool withNotes = version == kListVersionWithNotes;
    PointsLimit pointsLimit;
    if (version == kListVersionWithLimit || withNotes) {
        const std::string_view limitLine = reader.ReadLineView();
        // The marker for no limit is accepted only in the version with notes; under the version
        // with a limit, the same line must parse as a number or the list is refused.
        if (!withNotes || limitLine != kNoLimitLine) {
            pointsLimit = ParsePointsLimit(limitLine);
            if (!pointsLimit)
                return refused(ArmyListRead::Status::BadPointsLimit);
        }
    } else if (version != kListVersion) {
        return refused(ArmyListRead::Status::WrongVersion);
    }
    // Notes and reserve marks are read as strictly as the rest, and a list they are damaged in is
    // refused whole: its units' marks would be misread from there on.
    const auto badNotes = [&refused](BlockDamage damage) {
        ArmyListRead read = refused(ArmyListRead::Status::BadNoteOrReserve);
        read.damage = std::move(damage);
        return read;
    };
    std::string listNote;
    if (withNotes) {
        NoteRead note = ReadNoteLines(reader);
        if (!note.note)
            return badNotes(NoteDamageOf(note));
        listNote = std::move(*note.note);
    }

    ArmyListRead result;
    result.status = ArmyListRead::Status::Read;
    // Judged from the whole text, not just from the names in it.
    result.encoding = EncodingShownBy(text);
    result.pointsLimit = pointsLimit;
    result.listNote = std::move(listNote);
    // Shared by all blocks of the file, which is how a repeated name is noticed.
    TakenUnitNames taken;
    UnitBlockReader blocks;
    // A unit added under its own name needs no record, so only renamed and refused ones are kept.
    // The last troop type is noted for refused blocks too.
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
        // Moves result away, so the caller has to return at once. When there are whole units, the
        // limit, list note and renamed units go along with them.
        ArmyListRead stopped = result.units.empty() ? refused(status) : std::move(result);
        stopped.status = status;
        stopped.damage = std::move(damage);
        stopped.wholeUnits = std::move(stopped.units);
        // A vector that was moved from may hold anything, so it is cleared: a damaged list offers
        // its units through wholeUnits alone.
        stopped.units.clear();
        return stopped;
    };
    while (!reader.AtEnd()) {
        bool inReserve = false;
        std::string note;
        if (withNotes) {
            if (std::optional<BlockDamage> damage = ReadUnitNotes(reader, inReserve, note))
                return badNotes(std::move(*damage));
        }
        const std::size_t blockStart = reader.Position();
        const std::size_t unitsBefore = result.units.size();
        UnitBlockOutcome outcome = blocks.Read(reader, result.units, taken, TakenName::KeepUnderFreeName);
        // Mark and note stand before the block in the text, so they wait in locals until a longer
        // vector shows that there is a unit to give them to.
        if (result.units.size() > unitsBefore) {
            result.units.back().inReserve = inReserve;
            result.units.back().note = std::move(note);
        }
        if (outcome.status == UnitBlockOutcome::Status::Damaged)
            return stopAtDamage(ArmyListRead::Status::Damaged, std::move(outcome.damage));
        if (outcome.status == UnitBlockOutcome::Status::CutShort) {
            // A text ending in "**" reads as a block with another one due after it. Taken without
            // that line, the block may turn out whole and count among the units before the cut.
            if (const auto whole = BlockBeforeFinalSeparator(text.substr(blockStart))) {
                // Read again without the name the cut reading took.
                taken.Remove(outcome.troopType, outcome.name);
                LineReader blockReader(*whole);
                UnitBlockOutcome again = blocks.Read(blockReader, result.units, taken, TakenName::KeepUnderFreeName);
                // If the second reading is cut short as well, the block really is incomplete and
                // leaves no outcome behind.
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
    // A text that ends right after its header also arrives here, with no units and none refused,
    // and counts as an empty list.
    return result;
}

std::string ArmyListRaceName(std::string_view text)
{
    // Copied into a string, so the name outlives the text; an empty text gives an empty name.
    return LineReader(text).ReadLine();
}

std::string TroopFileText(const std::string& raceName, const UnitRec& unit)
{
    // No version line, reserve mark or note is written here.
    std::string out = raceName + kLineEnd;
    WriteUnitBlock(out, unit);
    return out;
}

std::string ClipboardUnitText(const std::string& raceName, const UnitRec& unit)
{
    std::string out = raceName + kLineEnd;
    // A unit in the army without a note gets the same text as its troop file; the mark and note
    // lines appear only when there is something to tell.
    if (unit.inReserve || !unit.note.empty())
        WriteUnitNotes(out, unit);
    WriteUnitBlock(out, unit);
    return out;
}

std::optional<UnitBlockOutcome> ReadClipboardUnit(
    std::string_view text, const std::string& raceName, std::vector<UnitRec>& units, TakenUnitNames& taken)
{
    LineReader reader(text);
    if (!ShowSame(reader.ReadLineView(), raceName) || reader.AtEnd())
        return std::nullopt;
    bool inReserve = false;
    std::string note;
    // Looks ahead on a copy of the reader: when the line is no mark, the original still stands
    // before it and the block starts there.
    LineReader marks = reader;
    const std::string_view mark = marks.ReadLineView();
    // The marks are read only when one is there. Damage in them ends the reading before units or
    // taken have been touched.
    if ((mark == kInReserveMark || mark == kInArmyMark) && ReadUnitNotes(reader, inReserve, note))
        return std::nullopt;
    const std::size_t unitsBefore = units.size();
    UnitBlockOutcome outcome = ReadUnitBlock(reader, units, taken);
    if (units.size() > unitsBefore) {
        units.back().inReserve = inReserve;
        units.back().note = std::move(note);
    }
    return outcome;
}

std::string ProposedTroopFileName(const UnitRec& unit)
{
    std::string name = unit.name;
    std::int32_t points = 0;
    // A unit "A" with squads "B" of 100 and "C" of 50 points gives "A_B_C_150.EVU". The points are
    // the sum of the squads, not unit.points.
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
    // nullopt means that the text is not for this race or ends after its first line; problems
    // inside the block come back in the outcome instead.
    if (!ShowSame(reader.ReadLineView(), raceName) || reader.AtEnd())
        return std::nullopt;
    return ReadUnitBlock(reader, units, taken);
}

} // namespace evenmarch
