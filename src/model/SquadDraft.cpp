/*
 * Edits a private copy of one squad's name and model lines and hands it to the unit draft when
 * committed. Positions drive everything: a line number goes through Line or EntryOf, which answer
 * nullptr when nothing fits, and the other methods build on those checks. EntryOf looks the
 * catalogue entry up anew by the line's name and the unit's troop type; offers, pick counts and
 * deviations follow from comparing the two. Totals are worked out from the current lines on each
 * call, while the points of the unit's other squads are fixed at construction. Commit moves the
 * contents out, so it must be the last call on a draft.
 */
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
    // The range test and the subtraction rely on WS to Sv standing together in LineField, in the
    // order of the fields of the characteristics text: WS gives 1, Ld gives 8, Sv gives 9. A value
    // put between them would shift the numbers after it.
    if (field < LineField::WS || field > LineField::Sv)
        return 0;
    return static_cast<int>(field) - static_cast<int>(LineField::WS) + 1;
}

// A template so that one body serves model lines and catalogue entries, const or not; SetText
// assigns through the reference it returns. Any field other than front or side gives the rear
// armour, so callers must deal with counts, points and characteristics first.
template <typename Record> auto& ArmourOf(Record& record, LineField field)
{
    return field == LineField::FrontArmour ? record.frontArmour
        : field == LineField::SideArmour   ? record.sideArmour
                                           : record.rearArmour;
}

// The catalogue's text for a field the colours compare.
std::string CatalogueText(const CatalogueEntry& entry, LineField field)
{
    // Count must not get here: it has no case of its own and would come out as the rear armour.
    // Standing turns it away beforehand.
    if (field == LineField::Points)
        return entry.points;
    if (const int characteristic = CharacteristicOf(field))
        return ExtractField(entry.characteristics, characteristic);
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

// Creates the list for its first item, the counterpart of RemoveAt, which takes an emptied list
// away again.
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

// Keeps a reference to the unit, which must outlive the draft. The total without this squad is
// taken once, here, so later changes to the unit's other squads would not show in UnitTotal or
// ArmyTotal. A new squad has no share in the unit's total yet, so the whole of it is taken.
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
    return SquadDraft(unit, std::nullopt, unit.LoadedRace().squadWord, {});
}

std::optional<SquadDraft> SquadDraft::EditSquad(UnitDraft& unit, std::size_t index)
{
    if (index >= unit.Squads().size())
        return std::nullopt;
    const SquadRec& squad = unit.Squads()[index];
    return SquadDraft(unit, index, squad.name, squad.models);
}

const std::string& SquadDraft::TroopType() const
{
    return unit_.TroopType();
}

const Race& SquadDraft::LoadedRace() const
{
    return unit_.LoadedRace();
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
        const std::string& entryName = unit_.LoadedRace().Entry(entry).name;
        // This comparison minds case, and it is made for catalogue names alone; suggestions from
        // the file go in unchecked.
        if (entryName != name_)
            names.push_back(entryName);
    }
    return names;
}

// The pointer leads into lines_, so adding or deleting a line makes it invalid.
ModelRec* SquadDraft::Line(std::size_t line)
{
    return line < lines_.size() ? &lines_[line] : nullptr;
}

const ModelRec* SquadDraft::Line(std::size_t line) const
{
    return line < lines_.size() ? &lines_[line] : nullptr;
}

const CatalogueEntry* SquadDraft::EntryOf(std::size_t line) const
{
    const ModelRec* model = Line(line);
    // Catalogue entries count from 1, which leaves 0 to mean that no entry was found; a missing
    // line is mapped to the same 0.
    const int entry = model ? unit_.LoadedRace().FindEntry(model->name, unit_.TroopType()) : 0;
    return entry ? &unit_.LoadedRace().Entry(entry) : nullptr;
}

// ---- Model lines

std::vector<int> SquadDraft::EntriesOnOffer() const
{
    const Race& race = unit_.LoadedRace();
    std::vector<int> entries;
    // The bound is tested before the name, so Entry is not asked for an index past the catalogue's
    // end. The first nameless entry ends the search even if named ones follow.
    for (int index = 1; index <= Race::kCatalogueSize && !race.Entry(index).name.empty(); ++index) {
        if (race.Entry(index).troopType == unit_.TroopType())
            entries.push_back(index);
    }
    return entries;
}

// With a minimum of 5, a maximum of 10 and 3 models held, the result is 2 to 7. With 6 held it is
// 1 to 4, since the minimum does not drop below 1, and with 10 held it is 0 and 0.
CountLimits SquadDraft::LimitsFor(int entry) const
{
    const Race& race = unit_.LoadedRace();
    if (entry < 1 || entry > Race::kCatalogueSize)
        return {0, 0};
    // Only the first line of the entry counts.
    std::int64_t already = 0;
    for (const ModelRec& model : lines_) {
        if (race.FindEntry(model.name, unit_.TroopType()) == entry) {
            already = model.count;
            break;
        }
    }
    const CatalogueEntry& listed = race.Entry(entry);
    const std::int64_t maximum = std::min<std::int64_t>(listed.maxModels - already, kMostModelsPerLine);
    // Has to come before the clamp, which needs its lower bound of 1 to be no greater than its
    // upper one.
    if (maximum < 1)
        return {0, 0};
    const std::int64_t minimum = std::clamp<std::int64_t>(listed.minModels - already, 1, maximum);
    return {static_cast<int>(minimum), static_cast<int>(maximum)};
}

bool SquadDraft::AddModels(int entry, int count, bool linePerModel)
{
    // LimitsFor does not look at the entry's troop type or at whether it is on offer, so that is
    // settled here.
    const std::vector<int> offered = EntriesOnOffer();
    if (std::find(offered.begin(), offered.end(), entry) == offered.end())
        return false;
    const CountLimits limits = LimitsFor(entry);
    // The test against 1 matters when nothing can be added: the limits are then 0 and 0, and a
    // count of 0 would pass the other two tests. The maximum of 255 at most is what lets the count
    // fit its byte below.
    if (count < 1 || count < limits.minimum || count > limits.maximum)
        return false;
    const CatalogueEntry& listed = unit_.LoadedRace().Entry(entry);
    if (linePerModel)
        lines_.insert(lines_.end(), static_cast<std::size_t>(count), NewModelLine(listed, 1));
    else
        lines_.push_back(NewModelLine(listed, static_cast<std::uint8_t>(count)));
    return true;
}

// Later lines move up one position, so line numbers kept by a caller, also those in a
// ReplacementOffer, then mean other lines.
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
        return std::to_string(model->count);
    if (field == LineField::Points)
        return std::to_string(model->points);
    if (const int characteristic = CharacteristicOf(field))
        return ExtractField(model->characteristics, characteristic);
    return ArmourOf(*model, field);
}

bool SquadDraft::AcceptsCount(std::string_view text)
{
    // An empty text passes, as all_of holds for no characters. The length is limited as well as
    // the value: 007 is accepted, 256 and 0255 are not.
    const bool digits = std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits && text.size() <= 3 && LenientNumber(text) <= 255;
}

// A count of 0 can be typed here, although AddModels refuses to add a line with it. Each branch
// changes just its own value; nothing compares it with the catalogue, which is left to Standing.
bool SquadDraft::SetText(std::size_t line, LineField field, const std::string& text)
{
    ModelRec* model = Line(line);
    if (!model)
        return false;
    if (field == LineField::Count) {
        if (!AcceptsCount(text))
            return false;
        model->count = static_cast<std::uint8_t>(LenientNumber(text));
    } else if (field == LineField::Points) {
        model->points = LenientNumber(text);
    } else if (const int characteristic = CharacteristicOf(field)) {
        // The nine characteristics share one text, so the whole text is rebuilt with one field
        // replaced.
        model->characteristics = ReplaceCharacteristic(model->characteristics, characteristic, text);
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
    const CatalogueEntry* entry = EntryOf(line);
    // Counts leave here because CatalogueText has no text for them.
    if (!entry || field == LineField::Count)
        return Deviation::Same;
    const std::string listed = CatalogueText(*entry, field);
    return field == LineField::Sv ? CompareSave(text, listed) : CompareNumber(text, listed);
}

bool SquadDraft::DiffersFromCatalogue(std::size_t line) const
{
    const CatalogueEntry* entry = EntryOf(line);
    // Indexing lines_ directly needs no range test, because EntryOf gives nullptr for a line that
    // does not exist. RestoreDefaults and the two offer methods lean on the same rule.
    return entry && DiffersFromEntry(lines_[line], *entry);
}

bool SquadDraft::RestoreDefaults(std::size_t line)
{
    const CatalogueEntry* entry = EntryOf(line);
    if (!entry)
        return false;
    ModelRec& model = lines_[line];
    // The catalogue keeps points as text; they are read by the same lenient rule as typed points.
    model.points = LenientNumber(entry->points);
    model.characteristics = entry->characteristics;
    model.frontArmour = entry->frontArmour;
    model.sideArmour = entry->sideArmour;
    model.rearArmour = entry->rearArmour;
    return true;
}

// ---- Weapons and abilities

StringList SquadDraft::OfferedWeapons(std::size_t line) const
{
    const CatalogueEntry* entry = EntryOf(line);
    return entry ? NotHeld(entry->additionalWeapons, lines_[line].additionalWeapons) : StringList{};
}

StringList SquadDraft::OfferedAbilities(std::size_t line) const
{
    const CatalogueEntry* entry = EntryOf(line);
    return entry ? NotHeld(entry->specialAbilities, lines_[line].specialAbilities) : StringList{};
}

// The result can be negative, for example -1 for a capacity of 2 with one standard and two
// additional weapons. A line without an entry has capacity 0. Replace slots are not subtracted
// here but in WeaponCounter.
int SquadDraft::FreeWeaponPicks(std::size_t line) const
{
    const ModelRec* model = Line(line);
    if (!model)
        return 0;
    const CatalogueEntry* entry = EntryOf(line);
    const int capacity = entry ? entry->weaponCapacity : 0;
    return capacity - SizeOf(model->standardWeapons) - SizeOf(model->additionalWeapons);
}

int SquadDraft::FreeAbilityPicks(std::size_t line) const
{
    const ModelRec* model = Line(line);
    if (!model)
        return 0;
    const CatalogueEntry* entry = EntryOf(line);
    const int limit = entry ? entry->abilityLimit : 0;
    return limit - SizeOf(model->specialAbilities);
}

// With a capacity of 4, one standard weapon, one additional weapon and two replace slots,
// FreeWeaponPicks gives 2 and this counter 0. TakeWeapon goes by the former.
int SquadDraft::WeaponCounter(std::size_t line) const
{
    const ModelRec* model = Line(line);
    return model ? std::max(0, FreeWeaponPicks(line) - SizeOf(model->replaceWeapons)) : 0;
}

int SquadDraft::AbilityCounter(std::size_t line) const
{
    return std::max(0, FreeAbilityPicks(line));
}

bool SquadDraft::TakeWeapon(std::size_t line, std::size_t offered)
{
    // The position refers to the offer as it stands now, and taking a weapon shortens the offer,
    // so a caller must fetch it again before the next pick. For a missing line the offer is empty
    // and the call fails.
    const StringList offer = OfferedWeapons(line);
    if (FreeWeaponPicks(line) <= 0 || offered >= offer.size())
        return false;
    Append(lines_[line].additionalWeapons, offer[offered]);
    return true;
}

bool SquadDraft::DropWeapon(std::size_t line, std::size_t held)
{
    ModelRec* model = Line(line);
    return model && RemoveAt(model->additionalWeapons, held);
}

bool SquadDraft::TakeAbility(std::size_t line, std::size_t offered)
{
    const StringList offer = OfferedAbilities(line);
    // Only the chosen line's picks are tested; a squad-wide ability goes onto the other lines
    // whatever their own limits.
    if (FreeAbilityPicks(line) <= 0 || offered >= offer.size())
        return false;
    const std::string& ability = offer[offered];
    // A squad-wide ability goes onto every line, whether the line holds it already or not.
    if (IsSquadWide(ability)) {
        for (ModelRec& model : lines_)
            Append(model.specialAbilities, ability);
    } else {
        Append(lines_[line].specialAbilities, ability);
    }
    return true;
}

bool SquadDraft::DropAbility(std::size_t line, std::size_t held)
{
    ModelRec* model = Line(line);
    if (!model || !model->specialAbilities || held >= model->specialAbilities->size())
        return false;
    // Copied rather than referenced, since RemoveAt destroys the held string and the name is still
    // needed to search the other lines.
    const std::string ability = (*model->specialAbilities)[held];
    RemoveAt(model->specialAbilities, held);
    if (!IsSquadWide(ability))
        return true;
    for (std::size_t other = 0; other < lines_.size(); ++other) {
        OptionalStringList& abilities = lines_[other].specialAbilities;
        // The chosen line has already lost the item at the held position; searching it again could
        // remove a second copy of the same ability.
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
    const CatalogueEntry* entry = EntryOf(line);
    // The slot is a position in both the entry's list and the line's own, so it must exist in
    // both. Otherwise the offer comes back without alternatives.
    if (!model || !entry || !entry->replaceWeapons || slot >= entry->replaceWeapons->size()
        || slot >= static_cast<std::size_t>(SizeOf(model->replaceWeapons)))
        return offer;

    const std::string_view slotLine = (*entry->replaceWeapons)[slot];
    const std::string_view defaultWeapon = FieldView(slotLine, 2);
    if (!Holds(model->replaceWeapons, defaultWeapon))
        offer.alternatives.emplace_back(defaultWeapon);
    const std::string_view held = FieldView((*model->replaceWeapons)[slot], 1);
    // From field 3 on, weapons and costs alternate, and an empty weapon field ends them. With
    // lance, 10, hammer, 15 in fields 3 to 6 and the lance held, only "hammer,15" is added.
    for (int field = 3; !FieldView(slotLine, field).empty(); field += 2) {
        const std::string_view alternative = FieldView(slotLine, field);
        if (alternative != held)
            offer.alternatives.push_back(std::string(alternative) + ',' + std::string(FieldView(slotLine, field + 1)));
    }
    return offer;
}

// Say the offer is A, B, C, the slot holds H and the choice is 1: the slot then holds B and the
// offer reads A, C, H. Choosing 2 next puts H back and leaves A, C, B.
bool SquadDraft::SwapReplacement(ReplacementOffer& offer, std::size_t choice)
{
    ModelRec* model = Line(offer.line);
    if (!model || offer.slot >= static_cast<std::size_t>(SizeOf(model->replaceWeapons))
        || choice >= offer.alternatives.size())
        return false;
    std::string chosen = std::move(offer.alternatives[choice]);
    offer.alternatives.erase(offer.alternatives.begin() + static_cast<std::ptrdiff_t>(choice));
    offer.alternatives.push_back(std::exchange((*model->replaceWeapons)[offer.slot], std::move(chosen)));
    return true;
}

// ---- Totals

std::int32_t SquadDraft::ModelTotal(std::size_t line) const
{
    const ModelRec* model = Line(line);
    return model ? LineValue(model->points, *model) : 0;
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
    // Adds the unit's two parts separately instead of calling UnitTotal, so this sum does not pass
    // through SaturatingAdd.
    return unit_.ArmyTotalWithoutUnit() + unitTotalWithoutSquad_ + SquadTotal();
}

std::string SquadDraft::PointsLeftText() const
{
    // The namespace must be spelled out: inside the class the bare name finds this member, which
    // takes no arguments.
    return evenmarch::PointsLeftText(ArmyTotal(), unit_.List().Limit());
}

// ---- Commit

void SquadDraft::Commit()
{
    if (HasModels()) {
        // The model count and total are read from lines_, so they must be worked out before the
        // next statement moves the lines away.
        SquadRec squad{std::move(name_), SquadModelCount(lines_), SquadTotal(), {}};
        squad.models = std::move(lines_);
        unit_.PlaceSquad(index_, std::move(squad));
    } else if (index_) {
        // The index is the one given at the start, so the unit's squads must keep their positions
        // while the draft is open.
        unit_.RemoveSquad(*index_);
    } else {
        // A new squad left without models adds nothing, but the unit's name still falls back.
        unit_.NameFallsBackToUnitWord();
    }
}

} // namespace evenmarch
