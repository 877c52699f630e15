#include "SquadDraft.h"

#include "PointsRule.h"
#include "Text.h"
#include "UnitDraft.h"

#include <algorithm>
#include <utility>

namespace evenmarch {

namespace {

// The characteristic (1 to 9) a field stands for, or 0.
int CharacteristicOf(LineField field)
{
    if (field < LineField::WS || field > LineField::Sv)
        return 0;
    return static_cast<int>(field) - static_cast<int>(LineField::WS) + 1;
}

template <typename Record> auto& ArmourOf(Record& record, LineField field)
{
    return field == LineField::FrontArmour ? record.FrontArmour
        : field == LineField::SideArmour   ? record.SideArmour
                                           : record.RearArmour;
}

// The catalogue's text for a field the colours compare.
std::string CatalogueText(const AllModelRec& entry, LineField field)
{
    if (field == LineField::Points)
        return entry.Points;
    if (const int characteristic = CharacteristicOf(field))
        return ExtractField(entry.Chars, characteristic);
    return ArmourOf(entry, field);
}

int SizeOf(const OptionalStringList& lines)
{
    return lines ? static_cast<int>(lines->size()) : 0;
}

bool Holds(const OptionalStringList& lines, std::string_view text)
{
    return lines && std::any_of(lines->begin(), lines->end(), [&](const std::string& line) {
        return EqualsIgnoreCase(line, text);
    });
}

// The catalogue's lines the model line does not hold, in the catalogue's order.
StringList NotHeld(const OptionalSortedList& offered, const OptionalStringList& held)
{
    StringList lines;
    if (offered) {
        for (const std::string_view line : *offered) {
            if (!Holds(held, line))
                lines.emplace_back(line);
        }
    }
    return lines;
}

void Append(OptionalStringList& lines, const std::string& line)
{
    if (!lines)
        lines.emplace();
    lines->push_back(line);
}

// Removes the line at index; a list left empty becomes none.
bool RemoveAt(OptionalStringList& lines, std::size_t index)
{
    if (!lines || index >= lines->size())
        return false;
    lines->erase(lines->begin() + static_cast<std::ptrdiff_t>(index));
    if (lines->empty())
        lines.reset();
    return true;
}

} // namespace

SquadDraft::SquadDraft(UnitDraft& unit, std::optional<std::size_t> index, std::string name, std::vector<ModelRec> lines)
    : unit_(unit)
    , index_(index)
    , name_(std::move(name))
    , lines_(std::move(lines))
    , unitTotalWithoutSquad_(index ? unit.TotalWithout(*index) : unit.Total())
{
}

SquadDraft SquadDraft::NewSquad(UnitDraft& unit)
{
    return SquadDraft(unit, std::nullopt, unit.Race().SquadWord, {});
}

std::optional<SquadDraft> SquadDraft::EditSquad(UnitDraft& unit, std::size_t index)
{
    if (index >= unit.Squads().size())
        return std::nullopt;
    const SquadRec& squad = unit.Squads()[index];
    return SquadDraft(unit, index, squad.Name, squad.Models);
}

const std::string& SquadDraft::TroopType() const
{
    return unit_.TroopType();
}

const ComVars& SquadDraft::Race() const
{
    return unit_.Race();
}

TextEncoding SquadDraft::ListEncoding() const
{
    return unit_.ListEncoding();
}

StringList SquadDraft::NameSuggestions(const StringList& fromFile) const
{
    StringList names{name_};
    names.insert(names.end(), fromFile.begin(), fromFile.end());
    for (const int entry : EntriesOnOffer()) {
        const std::string& entryName = unit_.Race().Entry(entry).Name;
        if (entryName != name_)
            names.push_back(entryName);
    }
    return names;
}

ModelRec* SquadDraft::Line(std::size_t line)
{
    return line < lines_.size() ? &lines_[line] : nullptr;
}

const ModelRec* SquadDraft::Line(std::size_t line) const
{
    return line < lines_.size() ? &lines_[line] : nullptr;
}

const AllModelRec* SquadDraft::EntryOf(std::size_t line) const
{
    const ModelRec* model = Line(line);
    const int entry = model ? unit_.Race().FindEntry(model->Name, unit_.TroopType()) : 0;
    return entry ? &unit_.Race().Entry(entry) : nullptr;
}

// ---- Model lines

std::vector<int> SquadDraft::EntriesOnOffer() const
{
    const ComVars& race = unit_.Race();
    std::vector<int> entries;
    for (int index = 1; index <= ComVars::kCatalogueSize && !race.Entry(index).Name.empty(); ++index) {
        if (race.Entry(index).TroopType == unit_.TroopType())
            entries.push_back(index);
    }
    return entries;
}

CountLimits SquadDraft::LimitsFor(int entry) const
{
    const ComVars& race = unit_.Race();
    if (entry < 1 || entry > ComVars::kCatalogueSize)
        return {0, 0};
    // Only the first line of the entry counts.
    std::int64_t already = 0;
    for (const ModelRec& model : lines_) {
        if (race.FindEntry(model.Name, unit_.TroopType()) == entry) {
            already = model.Count;
            break;
        }
    }
    const AllModelRec& listed = race.Entry(entry);
    const std::int64_t maximum = std::min<std::int64_t>(listed.MaxModels - already, kMostModelsPerLine);
    if (maximum < 1)
        return {0, 0};
    const std::int64_t minimum = std::clamp<std::int64_t>(listed.MinModels - already, 1, maximum);
    return {static_cast<int>(minimum), static_cast<int>(maximum)};
}

bool SquadDraft::AddModels(int entry, int count, bool linePerModel)
{
    const std::vector<int> offered = EntriesOnOffer();
    if (std::find(offered.begin(), offered.end(), entry) == offered.end())
        return false;
    const CountLimits limits = LimitsFor(entry);
    if (count < 1 || count < limits.minimum || count > limits.maximum)
        return false;
    const AllModelRec& listed = unit_.Race().Entry(entry);
    if (linePerModel)
        lines_.insert(lines_.end(), static_cast<std::size_t>(count), NewModelLine(listed, 1));
    else
        lines_.push_back(NewModelLine(listed, static_cast<std::uint8_t>(count)));
    return true;
}

bool SquadDraft::DeleteLine(std::size_t line)
{
    if (line >= lines_.size())
        return false;
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(line));
    return true;
}

// ---- Typed values

std::string SquadDraft::Text(std::size_t line, LineField field) const
{
    const ModelRec* model = Line(line);
    if (!model)
        return {};
    if (field == LineField::Count)
        return std::to_string(model->Count);
    if (field == LineField::Points)
        return std::to_string(model->Points);
    if (const int characteristic = CharacteristicOf(field))
        return ExtractField(model->Chars, characteristic);
    return ArmourOf(*model, field);
}

bool SquadDraft::AcceptsCount(std::string_view text)
{
    const bool digits = std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits && text.size() <= 3 && LenientNumber(text) <= 255;
}

bool SquadDraft::SetText(std::size_t line, LineField field, const std::string& text)
{
    ModelRec* model = Line(line);
    if (!model)
        return false;
    if (field == LineField::Count) {
        if (!AcceptsCount(text))
            return false;
        model->Count = static_cast<std::uint8_t>(LenientNumber(text));
    } else if (field == LineField::Points) {
        model->Points = LenientNumber(text);
    } else if (const int characteristic = CharacteristicOf(field)) {
        model->Chars = ReplaceCharacteristic(model->Chars, characteristic, text);
    } else {
        ArmourOf(*model, field) = text;
    }
    return true;
}

Deviation SquadDraft::Standing(std::size_t line, LineField field) const
{
    return Standing(line, field, Text(line, field));
}

Deviation SquadDraft::Standing(std::size_t line, LineField field, const std::string& text) const
{
    const AllModelRec* entry = EntryOf(line);
    if (!entry || field == LineField::Count)
        return Deviation::Same;
    const std::string listed = CatalogueText(*entry, field);
    return field == LineField::Sv ? CompareSave(text, listed) : CompareNumber(text, listed);
}

bool SquadDraft::DiffersFromCatalogue(std::size_t line) const
{
    const AllModelRec* entry = EntryOf(line);
    return entry && DiffersFromEntry(lines_[line], *entry);
}

bool SquadDraft::RestoreDefaults(std::size_t line)
{
    const AllModelRec* entry = EntryOf(line);
    if (!entry)
        return false;
    ModelRec& model = lines_[line];
    model.Points = LenientNumber(entry->Points);
    model.Chars = entry->Chars;
    model.FrontArmour = entry->FrontArmour;
    model.SideArmour = entry->SideArmour;
    model.RearArmour = entry->RearArmour;
    return true;
}

// ---- Weapons and abilities

StringList SquadDraft::OfferedWeapons(std::size_t line) const
{
    const AllModelRec* entry = EntryOf(line);
    return entry ? NotHeld(entry->AdditionalWeapons, lines_[line].AdditionalWeapons) : StringList{};
}

StringList SquadDraft::OfferedAbilities(std::size_t line) const
{
    const AllModelRec* entry = EntryOf(line);
    return entry ? NotHeld(entry->SpecialAbilities, lines_[line].SpecialAbilities) : StringList{};
}

int SquadDraft::FreeWeaponPicks(std::size_t line) const
{
    const ModelRec* model = Line(line);
    if (!model)
        return 0;
    const AllModelRec* entry = EntryOf(line);
    const int capacity = entry ? entry->WeaponCapacity : 0;
    return capacity - SizeOf(model->StandardWeapons) - SizeOf(model->AdditionalWeapons);
}

int SquadDraft::FreeAbilityPicks(std::size_t line) const
{
    const ModelRec* model = Line(line);
    if (!model)
        return 0;
    const AllModelRec* entry = EntryOf(line);
    const int limit = entry ? entry->AbilityLimit : 0;
    return limit - SizeOf(model->SpecialAbilities);
}

int SquadDraft::WeaponCounter(std::size_t line) const
{
    const ModelRec* model = Line(line);
    return model ? std::max(0, FreeWeaponPicks(line) - SizeOf(model->ReplaceWeapons)) : 0;
}

int SquadDraft::AbilityCounter(std::size_t line) const
{
    return std::max(0, FreeAbilityPicks(line));
}

bool SquadDraft::TakeWeapon(std::size_t line, std::size_t offered)
{
    const StringList offer = OfferedWeapons(line);
    if (FreeWeaponPicks(line) <= 0 || offered >= offer.size())
        return false;
    Append(lines_[line].AdditionalWeapons, offer[offered]);
    return true;
}

bool SquadDraft::DropWeapon(std::size_t line, std::size_t held)
{
    ModelRec* model = Line(line);
    return model && RemoveAt(model->AdditionalWeapons, held);
}

bool SquadDraft::TakeAbility(std::size_t line, std::size_t offered)
{
    const StringList offer = OfferedAbilities(line);
    if (FreeAbilityPicks(line) <= 0 || offered >= offer.size())
        return false;
    const std::string& ability = offer[offered];
    // A squad-wide ability goes onto every line, whether the line holds it already or not.
    if (IsSquadWide(ability)) {
        for (ModelRec& model : lines_)
            Append(model.SpecialAbilities, ability);
    } else {
        Append(lines_[line].SpecialAbilities, ability);
    }
    return true;
}

bool SquadDraft::DropAbility(std::size_t line, std::size_t held)
{
    ModelRec* model = Line(line);
    if (!model || !model->SpecialAbilities || held >= model->SpecialAbilities->size())
        return false;
    const std::string ability = (*model->SpecialAbilities)[held];
    RemoveAt(model->SpecialAbilities, held);
    if (!IsSquadWide(ability))
        return true;
    for (std::size_t other = 0; other < lines_.size(); ++other) {
        OptionalStringList& abilities = lines_[other].SpecialAbilities;
        if (other == line || !abilities)
            continue;
        const auto found = std::find_if(abilities->begin(), abilities->end(),
            [&](const std::string& candidate) { return EqualsIgnoreCase(candidate, ability); });
        if (found != abilities->end())
            abilities->erase(found);
        if (abilities->empty())
            abilities.reset();
    }
    return true;
}

ReplacementOffer SquadDraft::OfferReplacements(std::size_t line, std::size_t slot) const
{
    ReplacementOffer offer{line, slot, {}};
    const ModelRec* model = Line(line);
    const AllModelRec* entry = EntryOf(line);
    if (!model || !entry || !entry->ReplaceWeapons || slot >= entry->ReplaceWeapons->size()
        || slot >= static_cast<std::size_t>(SizeOf(model->ReplaceWeapons)))
        return offer;

    const std::string_view slotLine = (*entry->ReplaceWeapons)[slot];
    const std::string_view defaultWeapon = FieldView(slotLine, 2);
    if (!Holds(model->ReplaceWeapons, defaultWeapon))
        offer.alternatives.emplace_back(defaultWeapon);
    const std::string_view held = FieldView((*model->ReplaceWeapons)[slot], 1);
    for (int field = 3; !FieldView(slotLine, field).empty(); field += 2) {
        const std::string_view alternative = FieldView(slotLine, field);
        if (alternative != held)
            offer.alternatives.push_back(std::string(alternative) + ',' + std::string(FieldView(slotLine, field + 1)));
    }
    return offer;
}

bool SquadDraft::SwapReplacement(ReplacementOffer& offer, std::size_t choice)
{
    ModelRec* model = Line(offer.line);
    if (!model || offer.slot >= static_cast<std::size_t>(SizeOf(model->ReplaceWeapons))
        || choice >= offer.alternatives.size())
        return false;
    std::string chosen = std::move(offer.alternatives[choice]);
    offer.alternatives.erase(offer.alternatives.begin() + static_cast<std::ptrdiff_t>(choice));
    offer.alternatives.push_back(std::exchange((*model->ReplaceWeapons)[offer.slot], std::move(chosen)));
    return true;
}

// ---- Totals

std::int32_t SquadDraft::ModelTotal(std::size_t line) const
{
    const ModelRec* model = Line(line);
    return model ? LineValue(model->Points, *model) : 0;
}

std::int32_t SquadDraft::SquadTotal() const
{
    return SquadPoints(lines_);
}

std::int32_t SquadDraft::UnitTotal() const
{
    return SaturatingAdd(SquadTotal(), unitTotalWithoutSquad_);
}

std::int64_t SquadDraft::ArmyTotal() const
{
    return unit_.ArmyTotalWithoutUnit() + unitTotalWithoutSquad_ + SquadTotal();
}

std::string SquadDraft::PointsLeftText() const
{
    return evenmarch::PointsLeftText(ArmyTotal(), unit_.List().Limit());
}

// ---- Commit

void SquadDraft::Commit()
{
    if (HasModels()) {
        SquadRec squad{std::move(name_), SquadModelCount(lines_), SquadTotal(), {}};
        squad.Models = std::move(lines_);
        unit_.PlaceSquad(index_, std::move(squad));
    } else if (index_) {
        unit_.RemoveSquad(*index_);
    } else {
        // A new squad left without models adds nothing, but the unit's name still falls back.
        unit_.NameFallsBackToUnitWord();
    }
}

} // namespace evenmarch
