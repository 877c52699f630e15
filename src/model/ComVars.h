#pragma once

#include "ArmyRules.h"
#include "Records.h"
#include "TextEncoding.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace evenmarch {

// The loaded race. The windows share the one their program made; the command-line tool makes one
// for each run.
class ComVars {
public:
    static constexpr int kCatalogueSize = 99;

    // Catalogue entry 1 to 99.
    AllModelRec& Entry(int index);
    const AllModelRec& Entry(int index) const;

    // Empties the entries from index (1 to 100) on, so no entry of an earlier race can outlive a
    // reload that reads fewer.
    void ClearCatalogueFrom(int index);

    // Index (1 to 99) of the first entry with exactly this name and troop type code, or 0.
    int FindEntry(const std::string& name, const std::string& troopType) const;

    // Race
    std::string RaceName;
    std::string UnitWord;
    std::string SquadWord;
    ForceOrganisation Organisation = ForceOrganisation::Standard();
    StringList WeaponSpecLines;
    StringList SpecialSpecLines;

    // Names stay the files' bytes; what the user types is written in the encoding of the file it
    // goes into. A list copies its names from the race datafile, so a new list, or one whose
    // bytes show no encoding (ASCII alone), takes the datafile's, so that one player's files keep
    // to one encoding.
    TextEncoding DatafileEncoding = TextEncoding::Utf8;

    bool DatafileLoaded = false;
    std::string DatafileName; // the loaded race's file, as it was chosen

private:
    std::array<AllModelRec, kCatalogueSize> catalogue_{};
};

// The first line of a specification list whose first comma field equals key exactly, or "". The
// view is into the list.
std::string_view FindSpecLine(const StringList& list, std::string_view key);

} // namespace evenmarch
