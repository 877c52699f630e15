#include "Datafile.h"

#include "Text.h"

namespace evenmarch {

namespace {

const char* const kRaceSection = "Race";

// Distinct keys with a non-empty value, in file order: the weapon or ability lines of a section.
StringList SectionLines(const IniFile& file, const std::string& section)
{
    StringList lines;
    for (const auto& [key, value] : file.SectionValues(section)) {
        if (!value.empty())
            lines.push_back(value);
    }
    return lines;
}

// Key1, Key2, ... up to the first missing or empty one; none when Key1 gives nothing.
OptionalSortedList ReadNumberedFamily(const IniFile& file, const std::string& section, const std::string& key)
{
    OptionalSortedList list;
    for (int number = 1;; ++number) {
        const std::string value = file.ReadString(section, key + std::to_string(number), "");
        if (value.empty())
            break;
        if (!list)
            list.emplace();
        list->Add(value);
    }
    return list;
}

void ReadTroopSection(const IniFile& file, const std::string& section, AllModelRec& entry)
{
    entry.Name = file.ReadString(section, "Name", "noname");
    entry.Points = file.ReadString(section, "Points", "0");
    entry.TroopType = file.ReadString(section, "Type", "");
    entry.MinModels = file.ReadInteger(section, "Min", 0);
    entry.MaxModels = file.ReadInteger(section, "Max", 0);
    entry.FrontArmour = file.ReadString(section, "F_Arm", "");
    entry.SideArmour = file.ReadString(section, "S_Arm", "");
    entry.RearArmour = file.ReadString(section, "R_Arm", "");
    entry.Chars = file.ReadString(section, "Chars", "0,0,0,0,0,0,0,0,0+");
    entry.WeaponCapacity = static_cast<std::uint8_t>(file.ReadInteger(section, "Weapons", 0) & 0xFF);
    entry.SpecialsText = file.ReadString(section, "Specials", "0");
    entry.AbilityLimit = static_cast<std::uint8_t>(LenientNumber(ExtractField(entry.SpecialsText, 1)) & 0xFF);
    entry.StandardWeapons = ReadNumberedFamily(file, section, "Weapon");
    entry.ReplaceWeapons = ReadNumberedFamily(file, section, "R_Weapon");
    entry.AdditionalWeapons = ReadNumberedFamily(file, section, "A_Weapon");
    entry.SpecialAbilities = ReadNumberedFamily(file, section, "Special");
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
        ReadTroopSection(file, section, vars.Entry(index));
        ++index;
        wanted = "Troop" + std::to_string(index);
    }
}

} // namespace evenmarch
