#pragma once

#include "ComVars.h"
#include "LineReader.h"

#include <ostream>
#include <string>
#include <vector>

namespace evenmarch {

// Files end every line with CR LF, the last one included.
inline constexpr const char* kLineEnd = "\r\n";

// Writes the unit blocks of the units in order, with a "**" line between two blocks.
void WriteUnits(std::ostream& out, const std::vector<UnitRec>& units);
void WriteUnitBlock(std::ostream& out, const UnitRec& unit);

// What became of one unit block read from a file.
struct UnitBlockOutcome {
    enum class Status {
        Added,              // appended at the end of the army list
        NameTaken,          // a unit of its troop type already has its name; nothing added
        UnknownTroopType,   // its troop type line is none of the five codes; nothing added
        CutShort,           // the text ends inside one of its model blocks; nothing added
    };
    Status status;
    std::string troopType;
    std::string name;
};

// Reads one unit block, recomputing squad and unit points by the squad points rule, and appends
// the unit to the army list unless it is refused. Sets the current troop type to the block's code.
// A block of an unknown troop type is skipped up to the "**" that ends it.
UnitBlockOutcome ReadUnitBlock(LineReader& reader, ComVars& vars);

enum class UnitFileKind { TroopFile, ArmyList };

// The error box text for a block refused while reading a file of that kind.
std::string RefusalMessage(const UnitBlockOutcome& outcome, UnitFileKind kind);

} // namespace evenmarch
