#include "Datafile.h"

#include "Text.h"

namespace evenmarch {

namespace {

const char* const kRaceSection = "Race";

// Distinct keys with a non-empty value, in file order: the weapon or ability lines of a section.
StringList SectionLines(const IniFile& file, const std::string& section)
{
    StringList lines;
    for (auto& [key, value] : file.SectionValues(section)) {
        if (!value.empty())
            lines.push_back(std::move(value));
    }
    return lines;
}

// Key1, Key2, ... up to the first missing or empty one; none when Key1 gives nothing.
OptionalSortedList ReadNumberedFamily(const IniFile::Section& section, const std::string& key)
{
    std::vector<std::string> values;
    std::string numbered = key;
    for (int number = 1;; ++number) {
        numbered.resize(key.size());
        numbered += std::to_string(number);
        std::string value = section.ReadString(numbered, "");
        if (value.empty())
            break;
        values.push_back(std::move(value));
    }
    if (values.empty())
        return std::nullopt;
    return SortedStringList(std::move(values));
}

void ReadTroopSection(const IniFile::Section& section, AllModelRec& entry)
{
    entry.Name = section.ReadString("Name", "noname");
    entry.Points = section.ReadString("Points", "0");
    entry.TroopType = section.ReadString("Type", "");
    entry.MinModels = section.ReadInteger("Min", 0);
    entry.MaxModels = section.ReadInteger("Max", 0);
    entry.FrontArmour = section.ReadString("F_Arm", "");
    entry.SideArmour = section.ReadString("S_Arm", "");
    entry.RearArmour = section.ReadString("R_Arm", "");
    entry.Chars = section.ReadString("Chars", "0,0,0,0,0,0,0,0,0+");
    entry.WeaponCapacity = static_cast<std::uint8_t>(section.ReadInteger("Weapons", 0) & 0xFF);
    entry.SpecialsText = section.ReadString("Specials", "0");
    entry.AbilityLimit = static_cast<std::uint8_t>(LenientNumber(ExtractField(entry.SpecialsText, 1)) & 0xFF);
    entry.StandardWeapons = ReadNumberedFamily(section, "Weapon");
    entry.ReplaceWeapons = ReadNumberedFamily(section, "R_Weapon");
    entry.AdditionalWeapons = ReadNumberedFamily(section, "A_Weapon");
    entry.SpecialAbilities = ReadNumberedFamily(section, "Special");
}

} // namespace

std::string DatafileRaceName(const std::optional<IniFile>& file)
{
    return file ? file->ReadString(kRaceSection, "Name", "") : std::string();
}

void ReadDatafile(ComVars& vars, const IniFile& file, const std::function<void(int)>& onTroopSection)
{
    vars.ClearCatalogue();
    vars.RaceName = file.ReadString(kRaceSection, "Name", "");
    vars.UnitWord = file.ReadString(kRaceSection, "UnitName", "Unit");
    vars.SquadWord = file.ReadString(kRaceSection, "SquadName", "Squad");
    vars.WeaponSpecLines = SectionLines(file, "WeaponSpecs");
    vars.SpecialSpecLines = SectionLines(file, "Specials");

    int index = 1;
    std::string wanted = "Troop1";
    for (const std::string& section : file.SectionNames()) {
        if (index > ComVars::kCatalogueSize)
            break;
        if (section != wanted)
            continue;
        if (onTroopSection)
            onTroopSection(index);
        // The first section of the name holds the values, as for every lookup by name.
        ReadTroopSection(*file.FindSection(section), vars.Entry(index));
        ++index;
        wanted = "Troop" + std::to_string(index);
    }
}

} // namespace evenmarch
