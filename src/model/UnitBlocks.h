#pragma once

#include "LineReader.h"
#include "Race.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace evenmarch {

// Files end every line with CR LF, the last one included.
inline constexpr const char* kLineEnd = "\r\n";

// Appends the unit blocks of the units in order, with a "**" line between two blocks.
void WriteUnits(std::string& out, const std::vector<UnitRec>& units);
void WriteUnitBlock(std::string& out, const UnitRec& unit);

// A line of a unit block that is not what the format says, where the file was damaged or edited
// by hand: reading on would misread what follows.
struct BlockDamage {
    enum class Kind {
        BlankLine, // an empty line where a line of the block must have text
        BadCount, // a model's count that is not a whole number from 0 to 255
        BadReserveMark, // a line that is neither "In reserve" nor "In army" before a unit's block
        BadNoteLine, // a line that does not begin a note with its number of lines
        NoteTooLong, // a note of more than kMaxNoteBytes, which begins on the line
        NoteCutShort, // the text ends inside the note that begins on the line
    };
    Kind kind;
    std::size_t line; // counted from 1 in the file
    std::string text; // the line as the file holds it
};

// What became of one unit block read from a file.
struct UnitBlockOutcome {
    enum class Status {
        Added, // appended at the end of the army list
        AddedUnderFreeName, // appended, its name being taken, under the first free one (an army list)
        NameTaken, // a unit of its troop type already has its name; nothing added (a troop file)
        UnknownTroopType, // its troop type line is none of the five codes; nothing added
        CutShort, // the text ends inside the block or right after a separator; nothing added
        Damaged, // a line of the block is not what the format says (damage); nothing added
    };
    Status status;
    std::string troopType;
    std::string name; // the block's own name; empty for a unit added under it
    std::string keptAs; // the free name a unit was added under
    std::optional<BlockDamage> damage = std::nullopt;
};

// The names the units of a list have within their troop types, so a long list checks each new
// name at once instead of against every unit before it.
class TakenUnitNames {
public:
    TakenUnitNames() = default;
    explicit TakenUnitNames(const std::vector<UnitRec>& units);
    // False when a unit of the troop type has the name already.
    bool Add(const std::string& troopType, const std::string& name);
    bool Contains(const std::string& troopType, const std::string& name) const;
    void Remove(const std::string& troopType, const std::string& name);
    // The name itself when it is free, otherwise its base with the first free number from 2 on
    // ("Iron Guard (2)", "(3)"...). The base of a name that ends in such a number is the name
    // without it, so copies of copies count on.
    std::string FreeName(const std::string& troopType, const std::string& name) const;

private:
    static std::string Key(const std::string& troopType, const std::string& name);

    std::unordered_set<std::string> keys_; // troop type, line feed, name
};

// What becomes of a unit whose name its troop type already holds.
enum class TakenName {
    Refuse, // a troop file's unit: the user renames the unit in the list first
    KeepUnderFreeName, // an army list's: no unit of a list is lost, nor its blocks misread
};

// Reads unit blocks one after another, keeping its room for gathering a model's lists from block
// to block: a long list is read without an allocation of that room for each unit.
class UnitBlockReader {
public:
    // Reads one unit block, recomputing squad and unit points by the squad points rule, and
    // appends the unit to the units unless it is refused; taken holds the names of their units and
    // gains the new one. A block of an unknown troop type is skipped up to the "**" that ends it.
    // The outcome names the block's troop type, which becomes the current one, and the unit's name
    // unless the block was added under it.
    UnitBlockOutcome Read(LineReader& reader, std::vector<UnitRec>& units, TakenUnitNames& taken,
        TakenName takenName = TakenName::Refuse);

private:
    std::vector<std::string_view> lines_;
};

// Reads one unit block as UnitBlockReader::Read does.
UnitBlockOutcome ReadUnitBlock(LineReader& reader, std::vector<UnitRec>& units, TakenUnitNames& taken);

enum class UnitFileKind { TroopFile, ArmyList };

// The error box text for a block refused while reading a file of that kind.
std::string RefusalMessage(const UnitBlockOutcome& outcome, UnitFileKind kind);

// What a damaged line is, as the messages name it ("Line 57 of the file ...").
std::string DamageText(const BlockDamage& damage);

} // namespace evenmarch
