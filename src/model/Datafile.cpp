#include "Datafile.h"

#include "FileAccess.h"
#include "Messages.h"
#include "Text.h"

#include <algorithm>
#include <iterator>

namespace evenmarch {

namespace {

const char* const kRaceSection = "Race";

// Distinct keys with a non-empty value, in file order: the weapon or ability lines of a section.
StringList SectionLines(const IniFile& file, std::string_view name)
{
    StringList lines;
    if (const IniFile::Section* section = file.FindSection(name)) {
        lines.reserve(section->Entries().size());
        for (const auto& [key, value] : section->Entries()) {
            if (!value.empty())
                lines.emplace_back(value);
        }
    }
    return lines;
}

// The number a key gives within a family ("Weapon12" is 12 of "Weapon"), as the key would be
// spelled by appending the number to the family's name: decimal digits without a sign or leading
// zero. 0 when the key is not of the family or its number is beyond limit.
std::size_t NumberInFamily(std::string_view key, std::string_view family, std::size_t limit)
{
    if (key.size() <= family.size() || !EqualsIgnoreCase(key.substr(0, family.size()), family))
        return 0;
    const std::string_view digits = key.substr(family.size());
    if (digits.front() == '0')
        return 0;
    std::size_t number = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return 0;
        number = number * 10 + static_cast<std::size_t>(c - '0');
        if (number > limit)
            return 0;
    }
    return number;
}

// The families Weapon, R_Weapon, A_Weapon and Special, each read as Key1, Key2, ... up to the first
// missing or empty one, and none when Key1 gives nothing. One pass over the section's keys finds
// them all: a number past the count of keys cannot be reached without a gap.
void ReadNumberedFamilies(const IniFile::Section& section, AllModelRec& entry)
{
    static constexpr std::string_view kFamilies[] = {"Weapon", "R_Weapon", "A_Weapon", "Special"};
    constexpr std::size_t kFamilyCount = std::size(kFamilies);
    const std::vector<IniFile::Section::Entry>& entries = section.Entries();
    std::vector<std::string_view> byNumber[kFamilyCount];
    for (const auto& [key, value] : entries) {
        for (std::size_t family = 0; family < kFamilyCount; ++family) {
            const std::size_t number = NumberInFamily(key, kFamilies[family], entries.size());
            if (number == 0)
                continue;
            if (byNumber[family].size() < number)
                byNumber[family].resize(number);
            byNumber[family][number - 1] = value;
            break;
        }
    }

    OptionalSortedList* const lists[kFamilyCount] = {
        &entry.StandardWeapons, &entry.ReplaceWeapons, &entry.AdditionalWeapons, &entry.SpecialAbilities};
    for (std::size_t family = 0; family < kFamilyCount; ++family) {
        std::vector<std::string_view>& values = byNumber[family];
        values.erase(std::find(values.begin(), values.end(), std::string_view()), values.end());
        if (values.empty())
            lists[family]->reset();
        else
            lists[family]->emplace(std::move(values));
    }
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
    ReadNumberedFamilies(section, entry);
}

} // namespace

std::string DatafileRaceName(const std::optional<IniFile>& file)
{
    return file ? file->ReadString(kRaceSection, "Name", "") : std::string();
}

OpenedDatafile OpenDatafile(const std::string& path)
{
    OpenedDatafile opened;
    FileText text = ReadWholeFile(path, IniFile::kMaxFileSize);
    if (text.error && text.error->refusal != FileError::Refusal::None) {
        opened.refusal = ReadFailureMessage(*text.error, path);
        return opened;
    }
    if (!text.error)
        opened.file = IniFile::Parse(std::move(text.text));
    if (DatafileRaceName(opened.file).empty()) {
        opened.file.reset();
        opened.refusal = messages::kNotADatafile;
    }
    return opened;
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
