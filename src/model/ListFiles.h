#pragma once

#include "ArmyRules.h"
#include "Race.h"
#include "UnitBlocks.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace evenmarch {

inline constexpr const char* kListVersion = "Version 2.0";
// A list with a points limit: this version line, then the limit in decimal on a line of its own,
// then the units. A reader that knows only "Version 2.0" refuses it as another version instead of
// taking the limit line for a unit's.
inline constexpr const char* kListVersionWithLimit = "Version 2.1";
// A list with a note or a unit in reserve: this version line, the limit line ("-" without a
// limit), the list's note, then each unit's reserve mark and note before its block. Readers that
// know only the versions before it refuse it as another version.
inline constexpr const char* kListVersionWithNotes = "Version 2.2";
inline constexpr const char* kNoLimitLine = "-";
inline constexpr const char* kInReserveMark = "In reserve";
inline constexpr const char* kInArmyMark = "In army";

// Far beyond any army list or troop file: a unit takes some 200 bytes, so a list of a thousand
// units is a fortieth of it. Reading costs memory beyond the text (at worst some 25 times it), so
// the limit stays this low.
inline constexpr std::size_t kMaxListFileSize = 8u << 20;

// An army list file: the race, the version line (and the limit line when there is a limit), then
// every unit's block in army-list order. Without a limit the file is a "Version 2.0" list; with a
// note or a unit in reserve, a "Version 2.2" one.
std::string ArmyListText(const std::string& raceName, const std::vector<UnitRec>& units,
    PointsLimit pointsLimit = std::nullopt, const std::string& listNote = {});

struct ArmyListRead {
    enum class Status {
        NotThisRace,
        WrongVersion,
        BadPointsLimit,
        CutShort,
        Damaged,
        NoUnitReadable,
        Read,
        BadNoteOrReserve, // refused whole; damage says where
    };
    Status status;
    std::vector<UnitBlockOutcome> refused; // blocks that were not added, in file order
    // Units whose names their troop types held already, kept under free names, in file order. The
    // list then holds what its file does not: it is a changed list.
    std::vector<UnitBlockOutcome> renamed;
    // Read: the units that replace the army list, the troop type of the file's last block (the
    // one the user works on afterwards; empty for a list without blocks), the encoding the
    // file's bytes show and the list's points limit.
    std::vector<UnitRec> units;
    // CutShort and Damaged: the units whose blocks are whole before the damage, in file order, which
    // the user may open instead (refused, lastTroopType, encoding and pointsLimit then describe
    // them; with none, nothing does). A unit is whole when its block ends on the "**" after it; the
    // unit the text ends in, or the damage is in, is not.
    std::vector<UnitRec> wholeUnits;
    // Damaged: the line that is not what the format says.
    std::optional<BlockDamage> damage;
    std::string lastTroopType;
    std::optional<TextEncoding> encoding;
    PointsLimit pointsLimit = std::nullopt;
    std::string listNote;
};

// What is wrong with a list cut short or damaged, for the messages that say what became of it.
std::string DamageDescription(const ArmyListRead& read);

// The message a refused list is shown with; empty when it was read.
std::string ListRefusalMessage(const ArmyListRead& read);

// What the user is told of the units kept under free names; empty when there are none.
std::string RenamedUnitsMessage(const std::vector<UnitBlockOutcome>& renamed);

// Checks the race and version lines (and the limit line of a list with a limit); the list is read
// when they pass, no unit block is cut short or damaged and the file holds either no block or at
// least one readable unit. Otherwise the list in memory stays as it was, unless the user opens the whole
// units of a list that was cut short.
ArmyListRead ReadArmyList(std::string_view text, const std::string& raceName);

// The race a list file's text names on its first line.
std::string ArmyListRaceName(std::string_view text);

// A troop file: the race line and one unit block.
std::string TroopFileText(const std::string& raceName, const UnitRec& unit);

// What copying a unit puts on the clipboard: a troop file's text, with the unit's reserve mark and
// note after the race line when it has either, so pasting within the program keeps them.
std::string ClipboardUnitText(const std::string& raceName, const UnitRec& unit);

// Reads what ClipboardUnitText wrote, as ReadTroopFile does; the reserve mark and note, when the
// text has them, go to the unit read. nullopt as well when they are damaged.
std::optional<UnitBlockOutcome> ReadClipboardUnit(
    std::string_view text, const std::string& raceName, std::vector<UnitRec>& units, TakenUnitNames& taken);

// "Strike_Alpha_120.EVU": the unit's name, its squads' names and the sum of their points.
std::string ProposedTroopFileName(const UnitRec& unit);

// Appends the file's unit to units, with taken the names their troop types hold already; nullopt
// when the file is not of the race (its race line shows another name: a unit copied from a list
// in another encoding is of the race all the same).
std::optional<UnitBlockOutcome> ReadTroopFile(
    std::string_view text, const std::string& raceName, std::vector<UnitRec>& units, TakenUnitNames& taken);

} // namespace evenmarch
