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
class Race {
public:
    static constexpr int kCatalogueSize = 99;

    // Catalogue entry 1 to 99.
    CatalogueEntry& Entry(int index);
    const CatalogueEntry& Entry(int index) const;

    // Empties the entries from index (1 to 100) on, so no entry of an earlier race can outlive a
    // reload that reads fewer.
    void ClearCatalogueFrom(int index);

    // Index (1 to 99) of the first entry with exactly this name and troop type code, or 0.
    int FindEntry(const std::string& name, const std::string& troopType) const;

    // The race's words, its chart and the weapon and ability descriptions
    std::string name;
    std::string unitWord;
    std::string squadWord;
    ForceOrganisation organisation = ForceOrganisation::Standard();
    StringList weaponDescriptions;
    StringList abilityDescriptions;

    // Names stay the files' bytes; what the user types is written in the encoding of the file it
    // goes into. A list copies its names from the race datafile, so a new list, or one whose
    // bytes show no encoding (ASCII alone), takes the datafile's, so that one player's files keep
    // to one encoding.
    TextEncoding datafileEncoding = TextEncoding::Utf8;

    bool datafileLoaded = false;
    std::string datafileName; // the loaded race's file, as it was chosen

private:
    std::array<CatalogueEntry, kCatalogueSize> catalogue_{};
};

// The first line of a specification list whose first comma field equals key exactly, or "". The
// view is into the list.
std::string_view FindSpecLine(const StringList& list, std::string_view key);

} // namespace evenmarch
