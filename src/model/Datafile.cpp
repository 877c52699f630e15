#include "Datafile.h"

#include "DatafileFormat.h"
#include "FileAccess.h"
#include "Messages.h"
#include "Text.h"
#include "TroopTypes.h"

#include <algorithm>

namespace evenmarch {

namespace {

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

// The families Weapon, R_Weapon, A_Weapon and Special, each read as Key1, Key2, ... up to the first
// missing or empty one, and none when Key1 gives nothing. One pass over the section's keys finds
// them all: a number past the count of keys cannot be reached without a gap. The lists keep views
// into the file's text.
void ReadNumberedFamilies(const IniFile& file, const IniFile::Section& section, AllModelRec& entry)
{
    using namespace datafile;
    const std::vector<IniFile::Section::Entry>& entries = section.Entries();
    // Kept from one troop entry to the next, so reading a race grows them a few times only.
    static thread_local std::vector<std::string_view> byNumber[kFamilyCount];
    for (std::vector<std::string_view>& values : byNumber)
        values.clear();
    for (const auto& [key, value] : entries) {
        for (std::size_t family = 0; family < kFamilyCount; ++family) {
            const std::size_t number = NumberInFamily(key, kFamilyNames[family], entries.size());
            if (number == 0)
                continue;
            std::vector<std::string_view>& values = byNumber[family];
            if (values.size() + 1 == number) {
                values.push_back(value);
            } else {
                values.resize(std::max(values.size(), number));
                values[number - 1] = value;
            }
            break;
        }
    }

    OptionalSortedList* const lists[kFamilyCount] = {
        &entry.StandardWeapons, &entry.ReplaceWeapons, &entry.AdditionalWeapons, &entry.SpecialAbilities};
    for (std::size_t family = 0; family < kFamilyCount; ++family) {
        const std::vector<std::string_view>& values = byNumber[family];
        const auto firstGap = std::find(values.begin(), values.end(), std::string_view());
        if (firstGap == values.begin())
            lists[family]->reset();
        else
            lists[family]->emplace(file.SharedText(), std::vector<std::string_view>(values.begin(), firstGap));
    }
}

// The standard chart, with each troop type whose key holds a valid range taking that range.
ForceOrganisation ReadOrganisation(const IniFile& file)
{
    ForceOrganisation chart = ForceOrganisation::Standard();
    const IniFile::Section* section = file.FindSection(datafile::kOrganisationSection);
    if (!section)
        return chart;
    for (std::size_t type = 0; type < kTroopTypes.size(); ++type) {
        const IniFile::Section::Entry* entry = section->FindEntry(kTroopTypes[type].code);
        if (const std::optional<UnitRange> range = entry ? ParseUnitRange(entry->second) : std::nullopt)
            chart.ranges[type] = *range;
    }
    return chart;
}

// Sets every field of the entry; its strings keep the room they had.
void ReadTroopSection(const IniFile& file, const IniFile::Section& section, AllModelRec& entry)
{
    entry.Name = section.Value("Name", "noname");
    entry.Points = section.Value("Points", "0");
    entry.TroopType = section.Value("Type", "");
    entry.MinModels = section.ReadInteger("Min", 0);
    entry.MaxModels = section.ReadInteger("Max", 0);
    entry.FrontArmour = section.Value("F_Arm", "");
    entry.SideArmour = section.Value("S_Arm", "");
    entry.RearArmour = section.Value("R_Arm", "");
    entry.Chars = section.Value("Chars", "0,0,0,0,0,0,0,0,0+");
    entry.WeaponCapacity = static_cast<std::uint8_t>(section.ReadInteger("Weapons", 0) & 0xFF);
    entry.SpecialsText = section.Value("Specials", "0");
    entry.AbilityLimit = static_cast<std::uint8_t>(LenientNumber(ExtractField(entry.SpecialsText, 1)) & 0xFF);
    ReadNumberedFamilies(file, section, entry);
}

} // namespace

std::string DatafileRaceName(const std::optional<IniFile>& file)
{
    return file ? file->ReadString(datafile::kRaceSection, "Name", "") : std::string();
}

OpenedDatafile OpenDatafileOrRefusal(const std::string& path)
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
    // Nothing is written back into a datafile; its encoding is what a new list of the race takes.
    vars.DatafileEncoding = EncodingShownBy(file.Text()).value_or(TextEncoding::Utf8);
    using namespace datafile;
    vars.RaceName = file.ReadString(kRaceSection, "Name", "");
    vars.UnitWord = file.ReadString(kRaceSection, "UnitName", "Unit");
    vars.SquadWord = file.ReadString(kRaceSection, "SquadName", "Squad");
    vars.WeaponSpecLines = SectionLines(file, kWeaponSection);
    vars.SpecialSpecLines = SectionLines(file, kAbilitySection);
    vars.Organisation = ReadOrganisation(file);

    int index = 1;
    for (const std::size_t position : TroopSectionOrder(file)) {
        if (onTroopSection)
            onTroopSection(index);
        ReadTroopSection(file, *file.FindSection(file.SectionNames()[position]), vars.Entry(index));
        ++index;
    }
    vars.ClearCatalogueFrom(index);
}

std::vector<std::size_t> TroopSectionOrder(const IniFile& file)
{
    std::vector<std::size_t> order;
    std::string wanted = std::string(datafile::kTroopSection) + "1";
    const std::vector<std::string>& names = file.SectionNames();
    for (std::size_t position = 0; position < names.size() && order.size() < ComVars::kCatalogueSize; ++position) {
        if (names[position] != wanted)
            continue;
        order.push_back(position);
        wanted = std::string(datafile::kTroopSection) + std::to_string(order.size() + 1);
    }
    return order;
}

} // namespace evenmarch
