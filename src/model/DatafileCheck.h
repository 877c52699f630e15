#pragma once

#include "IniFile.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace evenmarch {

// Something in a race datafile that the loader passes over, reads differently from what was
// written, or that leaves an entry, weapon or ability the program cannot offer or describe.
struct DatafileProblem {
    enum class Kind {
        TroopGap, // a troop section after a missing number
        TroopOrder, // a troop section before a lower-numbered one
        TroopCase, // a troop section whose name differs from TroopN in case only
        TooManyTroops, // a troop section past the catalogue's entries
        DuplicateSection, // a later section of a name already used
        NoType,
        UnknownType,
        DuplicateName, // two entries of one troop type with one name, ignoring case
        MissingWeapon,
        MissingAbility,
        FamilyGap, // a numbered key after a missing or empty number
        DuplicateKey,
        LongValue,
        BadInteger,
        BadPoints,
        MinAboveMax,
        BadChars,
        ExtraFields, // a weapon or ability description line with more fields than are read
        BadOrganisation, // a chart key that is no troop type code, or a value that is no range
        UnknownKey, // a key of the race or a troop section that nothing reads
        EmptyName, // an entry, weapon or ability whose name is empty
    };

    Kind kind;
    int line; // from 1
    std::string section; // as written
    std::optional<std::string> key; // as written; none when the problem is the section's
    std::string text;
};

// The name authors and tools see: "troop-gap", "missing-weapon", ...
std::string_view ProblemKindName(DatafileProblem::Kind kind);

// Every problem of a datafile the loader would read (one with a race name), in line order.
// Reads the file exactly as ReadDatafile does and changes nothing.
std::vector<DatafileProblem> CheckDatafile(const IniFile& file);

} // namespace evenmarch
