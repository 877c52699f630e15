#pragma once

#include "ComVars.h"
#include "UnitBlocks.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace evenmarch {

inline constexpr const char* kListVersion = "Version 2.0";

// Far beyond any army list or troop file: a unit takes some 200 bytes, so a list of a thousand
// units is a fortieth of it. Reading costs memory beyond the text (at worst some 25 times it), so
// the limit stays this low.
inline constexpr std::size_t kMaxListFileSize = 8u << 20;

// An army list file: the race, the version line, then every unit's block in army-list order.
std::string ArmyListText(const std::string& raceName, const std::vector<UnitRec>& units);

struct ArmyListRead {
    enum class Status { NotThisRace, WrongVersion, CutShort, NoUnitReadable, Read };
    Status status;
    std::vector<UnitBlockOutcome> refused;   // blocks that were not added, in file order
    // Read: the units that replace the army list, the troop type of the file's last block (the
    // one the user works on afterwards; empty for a list without blocks) and the encoding the
    // file's bytes show.
    std::vector<UnitRec> units;
    std::string lastTroopType;
    std::optional<TextEncoding> encoding;
};

// Checks the race and version lines; the list is read when both pass, no unit block is cut short
// and the file holds either no block or at least one readable unit. Otherwise the list in memory
// stays as it was.
ArmyListRead ReadArmyList(std::string_view text, const std::string& raceName);

// A troop file: the race line and one unit block.
std::string TroopFileText(const std::string& raceName, const UnitRec& unit);

// "Strike_Alpha_120.EVU": the unit's name, its squads' names and the sum of their points.
std::string ProposedTroopFileName(const UnitRec& unit);

// Appends the file's unit to units, with taken the names their troop types hold already; nullopt
// when the file is not of the race.
std::optional<UnitBlockOutcome> ReadTroopFile(
    std::string_view text, const std::string& raceName, std::vector<UnitRec>& units, TakenUnitNames& taken);

} // namespace evenmarch
