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

// A troop section's values, gathered in one pass over its keys instead of a lookup for each: the
// plain keys' values (nullopt when missing), and the families Weapon, R_Weapon, A_Weapon and
// Special, each read as Key1, Key2, ... up to the first missing or empty one. A number past the
// count of keys cannot be reached without a gap.
class TroopKeys {
public:
    explicit TroopKeys(const IniFile::Section& section)
    {
        for (std::vector<std::string_view>& values : byNumber_)
            values.clear();
        const std::vector<IniFile::Section::Entry>& entries = section.Entries();
        for (const auto& [key, value] : entries) {
            if (!AddNumbered(key, value, entries.size()))
                AddPlain(key, value);
        }
    }

    std::string_view Value(datafile::PlainKey key, std::string_view fallback) const
    {
        return plain_[key].value_or(fallback);
    }
    std::int32_t Integer(datafile::PlainKey key, std::int32_t fallback) const
    {
        return plain_[key] ? IniFile::ParseInteger(*plain_[key]).value_or(fallback) : fallback;
    }
    // The family's lines, views into the file's text; empty when it has none.
    std::vector<std::string_view> Family(datafile::Family family) const
    {
        const std::vector<std::string_view>& values = byNumber_[family];
        return {values.begin(), std::find(values.begin(), values.end(), std::string_view())};
    }

private:
    bool AddNumbered(std::string_view key, std::string_view value, std::size_t limit)
    {
        const std::optional<datafile::FamilyKey> numbered = datafile::FamilyKeyOf(key, limit);
        if (!numbered)
            return false;
        std::vector<std::string_view>& values = byNumber_[numbered->family];
        if (values.size() + 1 == numbered->number) {
            values.push_back(value);
        } else {
            values.resize(std::max(values.size(), numbered->number));
            values[numbered->number - 1] = value;
        }
        return true;
    }
    // The section's keys are distinct without regard to case, so each plain key matches one at most.
    void AddPlain(std::string_view key, std::string_view value)
    {
        if (const datafile::PlainKey plain = datafile::PlainKeyOf(key); plain != datafile::kPlainKeyCount)
            plain_[plain] = value;
    }

    std::optional<std::string_view> plain_[datafile::kPlainKeyCount];
    // Kept from one troop section to the next, so reading a race grows them a few times only.
    static thread_local std::vector<std::string_view> byNumber_[datafile::kFamilyCount];
};

thread_local std::vector<std::string_view> TroopKeys::byNumber_[datafile::kFamilyCount];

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

// Sets every field of the entry; its strings keep the room they had. The lists keep views into
// the file's text.
void ReadTroopSection(const IniFile& file, const IniFile::Section& section, CatalogueEntry& entry)
{
    using namespace datafile;
    const TroopKeys keys(section);
    entry.name = keys.Value(kName, "noname");
    entry.points = keys.Value(kPoints, "0");
    entry.troopType = keys.Value(kType, "");
    entry.minModels = keys.Integer(kMin, 0);
    entry.maxModels = keys.Integer(kMax, 0);
    entry.frontArmour = keys.Value(kFrontArmour, "");
    entry.sideArmour = keys.Value(kSideArmour, "");
    entry.rearArmour = keys.Value(kRearArmour, "");
    entry.characteristics = keys.Value(kChars, "0,0,0,0,0,0,0,0,0+");
    entry.weaponCapacity = static_cast<std::uint8_t>(keys.Integer(kWeapons, 0) & 0xFF);
    entry.specialsText = keys.Value(kSpecials, "0");
    entry.abilityLimit = static_cast<std::uint8_t>(LenientNumber(ExtractField(entry.specialsText, 1)) & 0xFF);

    OptionalSortedList* const lists[kFamilyCount]
        = {&entry.standardWeapons, &entry.replaceWeapons, &entry.additionalWeapons, &entry.specialAbilities};
    for (std::size_t family = 0; family < kFamilyCount; ++family) {
        std::vector<std::string_view> lines = keys.Family(static_cast<Family>(family));
        if (lines.empty())
            lists[family]->reset();
        else
            lists[family]->emplace(file.SharedText(), std::move(lines));
    }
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
    if (text.error) {
        opened.refusal = ReadFailureMessage(*text.error, path);
        return opened;
    }
    opened.file = IniFile::Parse(std::move(text.text));
    if (DatafileRaceName(opened.file).empty()) {
        opened.file.reset();
        opened.refusal = messages::kNotADatafile;
    }
    return opened;
}

void ReadDatafile(Race& race, const IniFile& file, const std::function<void(int)>& onTroopSection)
{
    // Nothing is written back into a datafile; its encoding is what a new list of the race takes.
    race.datafileEncoding = EncodingShownBy(file.Text()).value_or(TextEncoding::Utf8);
    using namespace datafile;
    race.name = file.ReadString(kRaceSection, "Name", "");
    race.unitWord = file.ReadString(kRaceSection, "UnitName", "Unit");
    race.squadWord = file.ReadString(kRaceSection, "SquadName", "Squad");
    race.weaponDescriptions = SectionLines(file, kWeaponSection);
    race.abilityDescriptions = SectionLines(file, kAbilitySection);
    race.organisation = ReadOrganisation(file);

    int index = 1;
    for (const std::size_t position : TroopSectionOrder(file)) {
        if (onTroopSection)
            onTroopSection(index);
        ReadTroopSection(file, *file.FindSection(file.SectionNames()[position]), race.Entry(index));
        ++index;
    }
    race.ClearCatalogueFrom(index);
}

std::vector<std::size_t> TroopSectionOrder(const IniFile& file)
{
    std::vector<std::size_t> order;
    std::string wanted = std::string(datafile::kTroopSection) + "1";
    const std::vector<std::string>& names = file.SectionNames();
    for (std::size_t position = 0; position < names.size() && order.size() < Race::kCatalogueSize; ++position) {
        if (names[position] != wanted)
            continue;
        order.push_back(position);
        wanted = std::string(datafile::kTroopSection) + std::to_string(order.size() + 1);
    }
    return order;
}

} // namespace evenmarch
