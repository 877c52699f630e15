#pragma once

#include "IniFile.h"
#include "Race.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace evenmarch {

// The race named by a datafile; empty when the file could not be read or names no race, which
// is how every refused datafile looks.
std::string DatafileRaceName(const std::optional<IniFile>& file);

// A race datafile opened for loading, or the message it is refused with: it cannot be read, is
// not a regular file, is too large, or names no race.
struct OpenedDatafile {
    std::optional<IniFile> file;
    std::string refusal;
};
OpenedDatafile OpenDatafileOrRefusal(const std::string& path);

// Replaces the catalogue, the weapon and ability lists and the race words with the datafile's.
// Troop sections are read while they come as Troop1, Troop2, ... in unbroken order (the names
// compared exactly), at most as many as the catalogue holds. onTroopSection(k) is called just
// before section k is read, so a window can show the progress.
void ReadDatafile(Race& race, const IniFile& file, const std::function<void(int)>& onTroopSection = {});

// The positions in file.SectionNames() of the sections named Troop1, Troop2, ... that ReadDatafile
// reads as entries 1, 2, ...; the values of each come from the first section of its name, found
// without regard to case, as for every lookup by name.
std::vector<std::size_t> TroopSectionOrder(const IniFile& file);

} // namespace evenmarch
