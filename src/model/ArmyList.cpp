/*
 * Keeps an army's units in two parallel vectors, units_ and ids_, where one index means the same
 * unit in both. An id-to-position map, a set of taken names, running totals and a set of units
 * without models stand beside them, so that lookups and warnings need no recount. A change checks
 * its input first, then updates the vectors and what is derived from them, and notifies observers
 * last, when everything agrees again. Single-unit changes adjust the derived state by difference
 * through Count and IndexFrom, while whole-list changes fill the vectors and call Rebuild. Import,
 * copy and paste only prepare a unit, which the caller then adds.
 */
#include "ArmyList.h"

#include "ArmyTotals.h"
#include "ListEncoding.h"
#include "ListFiles.h"
#include "Messages.h"
#include "Notes.h"

#include <algorithm>

namespace evenmarch {

// The race is held by reference, so it has to outlive the list.
ArmyList::ArmyList(const Race& race)
    : race_(race)
{
}

std::optional<std::size_t> ArmyList::PositionOf(UnitId id) const
{
    const auto found = positions_.find(id.value);
    if (found == positions_.end())
        return std::nullopt;
    return found->second;
}

const UnitRec* ArmyList::Find(UnitId id) const
{
    const std::optional<std::size_t> position = PositionOf(id);
    // The pointer goes straight into units_, so an insertion, a removal or a whole-list change can
    // leave it dangling.
    return position ? &units_[*position] : nullptr;
}

std::vector<UnitId> ArmyList::UnitsOf(const std::string& troopType) const
{
    std::vector<UnitId> ids;
    for (std::size_t i = 0; i < units_.size(); ++i) {
        if (units_[i].troopType == troopType)
            ids.push_back(ids_[i]);
    }
    return ids;
}

std::optional<UnitId> ArmyList::UnitAtRow(const std::string& troopType, int row) const
{
    // row counts down on units of the type alone, because && skips the decrement for others. Row 1
    // in an order of A, B, A for type A: the first A takes row to 0, B is passed over, the second
    // A is returned. A negative row ends the loop at once.
    for (std::size_t i = 0; i < units_.size() && row >= 0; ++i) {
        if (units_[i].troopType == troopType && row-- == 0)
            return ids_[i];
    }
    return std::nullopt;
}

int ArmyList::RowOf(UnitId id) const
{
    const std::optional<std::size_t> position = PositionOf(id);
    if (!position)
        return -1;
    const std::string& troopType = units_[*position].troopType;
    // The row is the number of units of the same type that stand before this one, the reverse of
    // UnitAtRow.
    return static_cast<int>(std::count_if(units_.begin(), units_.begin() + static_cast<std::ptrdiff_t>(*position),
        [&](const UnitRec& unit) { return unit.troopType == troopType; }));
}

bool ArmyList::NameTaken(const std::string& troopType, const std::string& name, std::optional<UnitId> except) const
{
    if (!names_.Contains(troopType, name))
        return false;
    // At most one unit of a type holds a name, so if the excepted unit holds it, no other unit
    // does.
    const UnitRec* excepted = except ? Find(*except) : nullptr;
    return !(excepted && excepted->troopType == troopType && excepted->name == name);
}

std::int64_t ArmyList::ArmyTotal() const
{
    // The qualification is needed: inside the class, the member ArmyTotal hides the free function
    // of that name.
    return evenmarch::ArmyTotal(TroopTypeTotals());
}

namespace {

// True as well for a unit with no squads or with empty squads, since no count other than 0 is
// found.
bool HasNoModels(const UnitRec& unit)
{
    for (const SquadRec& squad : unit.squads) {
        for (const ModelRec& model : squad.models) {
            if (model.count != 0)
                return false;
        }
    }
    return true;
}

} // namespace

std::vector<ArmyWarning> ArmyList::Warnings() const
{
    std::vector<ArmyWarning> warnings;
    // PointsLeft has a value only when there is a limit, so limit_ can be dereferenced. A
    // remainder of -50 is reported as 50 points over.
    if (const std::optional<std::int64_t> left = PointsLeft(); left && *left < 0)
        warnings.push_back(
            {ArmyWarning::Kind::OverLimit, {}, std::nullopt, {}, messages::OverPointsLimit(-*left, *limit_)});
    // One index serves the tally, the race's ranges and kTroopTypes, so the three must keep the
    // same order.
    for (std::size_t type = 0; type < kTroopTypes.size(); ++type) {
        const int units = tally_.units[type];
        const UnitRange& range = Organisation().ranges[type];
        const TroopTypeInfo& info = kTroopTypes[type];
        // Both ends of the range are allowed: with least 1 and most 2, 0 units are too few, 1 and
        // 2 give no warning, and 3 are too many.
        if (units < range.least)
            warnings.push_back({ArmyWarning::Kind::TooFew, info.code, std::nullopt, {},
                messages::TooFewUnits(info.plural, units, range.least)});
        else if (units > range.most)
            warnings.push_back({ArmyWarning::Kind::TooMany, info.code, std::nullopt, {},
                messages::TooManyUnits(info.plural, units, range.most)});
    }
    std::vector<std::size_t> positions;
    // A unit in reserve is in withoutModels_ never: it counts toward nothing.
    for (const std::uint64_t id : withoutModels_)
        positions.push_back(positions_.at(id));
    // withoutModels_ is unordered, so sorting the positions is what gives army order.
    std::sort(positions.begin(), positions.end());
    for (const std::size_t position : positions) {
        const UnitRec& unit = units_[position];
        warnings.push_back({ArmyWarning::Kind::NoModels, unit.troopType, ids_[position], unit.name,
            messages::UnitWithoutModels(TroopWordWithoutBlank(unit.troopType), unit.name)});
    }
    return warnings;
}

Result ArmyList::SetLimit(PointsLimit limit)
{
    // No limit at all is accepted and takes away the present one.
    if (limit && !IsValidPointsLimit(*limit))
        return Result::Refused(messages::kNotAPointsLimit);
    PlaceLimit(limit);
    return Result::Done();
}

Result ArmyList::ExchangeUnitNote(UnitId id, std::string& note)
{
    const std::optional<std::size_t> position = PositionOf(id);
    if (!position || !IsNote(note))
        return Result::Refused({});
    // Calling again with the same string reverses the change. A note enters no total, so the tally
    // is left alone.
    std::swap(units_[*position].note, note);
    Notify([&](ArmyListObserver& observer) { observer.UnitChanged(id); });
    return Result::Done();
}

Result ArmyList::ExchangeListNote(std::string& note)
{
    if (!IsNote(note))
        return Result::Refused({});
    // The old note is copied first because PlaceNote overwrites note_. PlaceNote also stays silent
    // when the two notes are equal.
    std::string before = note_;
    PlaceNote(std::move(note));
    note = std::move(before);
    return Result::Done();
}

Result ArmyList::SetInReserve(UnitId id, bool inReserve)
{
    const std::optional<std::size_t> position = PositionOf(id);
    if (!position)
        return Result::Refused({});
    UnitRec& unit = units_[*position];
    if (unit.inReserve == inReserve)
        return Result::Done();
    const Tally before = tally_;
    // Count picks the tally by the reserve mark, so the unit is taken out under the old mark and
    // put back under the new one. A listed unit of 120 points going into reserve lowers its type's
    // points by 120 and raises reservePoints by 120.
    Count(unit, id, -1);
    unit.inReserve = inReserve;
    Count(unit, id, +1);
    Notify([&](ArmyListObserver& observer) { observer.UnitChanged(id); });
    NotifyTotalsIfChanged(before);
    return Result::Done();
}

ResultWith<UnitId> ArmyList::Add(UnitRec unit)
{
    return Insert(units_.size(), std::move(unit));
}

ResultWith<UnitId> ArmyList::Insert(std::size_t position, UnitRec unit)
{
    // Checked before NewId, so a refusal uses up no id.
    if (NameTaken(unit.troopType, unit.name))
        return ResultWith<UnitId>::Refused(messages::kUnitNameTaken);
    const UnitId id = NewId();
    // A position past the end means the end: 9 in a list of 3 units becomes 3.
    Place(std::min(position, units_.size()), std::move(unit), id);
    return ResultWith<UnitId>::Done(id);
}

Result ArmyList::Restore(RemovedUnit removed)
{
    // Only an id handed out earlier and not in the list now may come back. With lastId_ at 5, ids
    // 0 and 6 are refused; accepting 6 would let NewId give the same id out again.
    if (positions_.count(removed.id.value) > 0 || removed.id.value == 0 || removed.id.value > lastId_)
        return Result::Refused({});
    if (NameTaken(removed.unit.troopType, removed.unit.name))
        return Result::Refused(messages::kUnitNameTaken);
    Place(std::min(removed.position, units_.size()), std::move(removed.unit), removed.id);
    return Result::Done();
}

void ArmyList::Place(std::size_t position, UnitRec unit, UnitId id)
{
    const Tally before = tally_;
    // The name and the counts are read before the unit is moved into units_, which leaves the
    // argument without dependable contents.
    names_.Add(unit.troopType, unit.name);
    Count(unit, id, +1);
    units_.insert(units_.begin() + static_cast<std::ptrdiff_t>(position), std::move(unit));
    ids_.insert(ids_.begin() + static_cast<std::ptrdiff_t>(position), id);
    // The units from here on have shifted by one, so their entries in the map are rewritten along
    // with the new one.
    IndexFrom(position);
    Notify([&](ArmyListObserver& observer) { observer.UnitInserted(id); });
    NotifyTotalsIfChanged(before);
}

ResultWith<UnitRec> ArmyList::Replace(UnitId id, UnitRec unit)
{
    // After a successful exchange, unit holds what the list held before.
    const Result exchanged = Exchange(id, unit);
    if (!exchanged.IsDone())
        return ResultWith<UnitRec>::Refused(exchanged.Message());
    return ResultWith<UnitRec>::Done(std::move(unit));
}

Result ArmyList::Exchange(UnitId id, UnitRec& unit)
{
    const std::optional<std::size_t> position = PositionOf(id);
    if (!position)
        return Result::Refused({});
    if (NameTaken(unit.troopType, unit.name, id))
        return Result::Refused(messages::kUnitNameTaken);

    UnitRec& stored = units_[*position];
    const Tally before = tally_;
    // Both counts come before the swap, while each variable still holds its own unit. The old one
    // goes first: both share the id, so if neither has models, erasing after inserting would drop
    // the id from withoutModels_.
    Count(stored, id, -1);
    Count(unit, id, +1);
    if (stored.troopType != unit.troopType || stored.name != unit.name) {
        names_.Remove(stored.troopType, stored.name);
        names_.Add(unit.troopType, unit.name);
    }
    std::swap(stored, unit);
    Notify([&](ArmyListObserver& observer) { observer.UnitChanged(id); });
    NotifyTotalsIfChanged(before);
    return Result::Done();
}

Result ArmyList::ExchangeAll(std::vector<UnitRec>& units)
{
    if (units.size() != units_.size())
        return Result::Refused({});
    // Names are checked against a fresh set rather than names_, so two units of one type may trade
    // names. Every check precedes the swap, which keeps a refusal free of effects.
    TakenUnitNames names;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (units[i].troopType != units_[i].troopType)
            return Result::Refused({});
        if (!names.Add(units[i].troopType, units[i].name))
            return Result::Refused(messages::kUnitNameTaken);
    }
    // ids_ stays as it is, so each position keeps its identity; this is why the size and the troop
    // types must match.
    std::swap(units_, units);
    Rebuild();
    return Result::Done();
}

ResultWith<std::optional<std::string>> ArmyList::Rename(UnitId id, std::string name)
{
    using Renamed = ResultWith<std::optional<std::string>>;
    const std::optional<std::size_t> position = PositionOf(id);
    if (!position)
        return Renamed::Refused({});
    UnitRec& unit = units_[*position];
    if (unit.name == name)
        return Renamed::Done(std::nullopt);
    if (NameTaken(unit.troopType, name, id))
        return Renamed::Refused(messages::kUnitNameTaken);
    // The old name has to leave names_ before the swap, after which name holds it as the value to
    // hand back.
    names_.Remove(unit.troopType, unit.name);
    names_.Add(unit.troopType, name);
    std::swap(unit.name, name);
    Notify([&](ArmyListObserver& observer) { observer.UnitChanged(id); });
    return Renamed::Done(std::move(name));
}

std::optional<RemovedUnit> ArmyList::Remove(UnitId id)
{
    const std::optional<std::size_t> position = PositionOf(id);
    if (!position)
        return std::nullopt;
    // The row is worked out before the erasure, since RowOf can no longer find the unit
    // afterwards, and observers need the row it had.
    const int row = RowOf(id);
    const Tally before = tally_;
    RemovedUnit removed{id, *position, std::move(units_[*position])};
    units_.erase(units_.begin() + static_cast<std::ptrdiff_t>(*position));
    ids_.erase(ids_.begin() + static_cast<std::ptrdiff_t>(*position));
    // IndexFrom writes entries for ids still in the list and deletes none, so the removed id's
    // entry is erased here.
    positions_.erase(id.value);
    IndexFrom(*position);
    names_.Remove(removed.unit.troopType, removed.unit.name);
    Count(removed.unit, id, -1);
    Notify([&](ArmyListObserver& observer) { observer.UnitRemoved(id, removed.unit, row); });
    NotifyTotalsIfChanged(before);
    return removed;
}

TroopFileUnit ArmyList::UnitToImport(
    std::string_view troopFileText, TextEncoding listEncoding, TextEncoding datafileEncoding) const
{
    // Read as if no name were taken: the name is checked once it is in the list's encoding.
    TakenUnitNames none;
    std::vector<UnitRec> read;
    const std::optional<UnitBlockOutcome> outcome = ReadTroopFile(troopFileText, race_.name, read, none);
    if (!outcome)
        return {Result::Refused(messages::kNotThisRace), std::nullopt, {}, false};

    // The troop type and the race mark are filled in even if the unit is refused below.
    TroopFileUnit imported{Result::Done(), std::nullopt, outcome->troopType, true};
    if (outcome->status == UnitBlockOutcome::Status::Added) {
        ResultWith<UnitRec> unit = UnitInListEncoding(std::move(read.front()), listEncoding, datafileEncoding);
        if (unit.IsDone() && !NameTaken(unit.Get().troopType, unit.Get().name)) {
            imported.unit = std::move(unit.Get());
            return imported;
        }
        // When the conversion failed, the name here is empty and goes unused, because the
        // conversion's own refusal is returned instead.
        const UnitBlockOutcome taken{
            UnitBlockOutcome::Status::NameTaken, outcome->troopType, unit.IsDone() ? unit.Get().name : "", {}};
        imported.result
            = unit.IsDone() ? Result::Refused(RefusalMessage(taken, UnitFileKind::TroopFile)) : unit.AsResult();
    } else {
        imported.result = Result::Refused(RefusalMessage(*outcome, UnitFileKind::TroopFile));
    }
    return imported;
}

std::string ArmyList::FreeName(const std::string& troopType, const std::string& name) const
{
    return names_.FreeName(troopType, name);
}

std::optional<UnitRec> ArmyList::CopyOf(UnitId id) const
{
    const UnitRec* unit = Find(id);
    if (!unit)
        return std::nullopt;
    UnitRec copy = *unit;
    // The original still holds its name, so the copy needs another. Nothing is added here; the
    // reserve mark and the note are copied too.
    copy.name = FreeName(copy.troopType, copy.name);
    return copy;
}

ResultWith<UnitRec> ArmyList::UnitToPaste(
    std::string_view troopFileText, TextEncoding listEncoding, TextEncoding datafileEncoding) const
{
    // Read as if no name were taken: a taken name gets a free one instead of a refusal.
    TakenUnitNames none;
    std::vector<UnitRec> read;
    const std::optional<UnitBlockOutcome> outcome = ReadClipboardUnit(troopFileText, race_.name, read, none);
    if (!outcome || outcome->status != UnitBlockOutcome::Status::Added)
        return ResultWith<UnitRec>::Refused(messages::kNotAUnitToPaste);
    ResultWith<UnitRec> unit = UnitInListEncoding(std::move(read.front()), listEncoding, datafileEncoding);
    if (!unit.IsDone())
        return unit;
    // A note may grow past the cap in the list's encoding.
    if (!IsNote(unit.Get().note))
        return ResultWith<UnitRec>::Refused(messages::NoteTooLong(unit.Get().note.size(), kMaxNoteBytes));
    // The free name is sought last, as it must be compared in the list's encoding.
    unit.Get().name = FreeName(unit.Get().troopType, unit.Get().name);
    return unit;
}

std::optional<std::string> ArmyList::TroopFileTextOf(UnitId id) const
{
    const UnitRec* unit = Find(id);
    if (!unit)
        return std::nullopt;
    return ClipboardUnitText(race_.name, *unit);
}

ListContents ArmyList::Clear()
{
    // The note is copied, not moved: PlaceNote compares it with the empty one below, and a note
    // already emptied by a move would leave observers untold.
    ListContents contents{std::move(units_), std::move(ids_), note_};
    units_.clear();
    ids_.clear();
    Rebuild();
    PlaceNote({});
    return contents;
}

void ArmyList::ReplaceAll(std::vector<UnitRec> units, PointsLimit limit, std::string note)
{
    units_ = std::move(units);
    ids_.clear();
    // Numbering goes on from lastId_, so an id from the list before does not come to mean a new
    // unit.
    for (std::size_t i = 0; i < units_.size(); ++i)
        ids_.push_back(NewId());
    Rebuild();
    // A limit or note that breaks its rule is dropped here instead of refusing the whole list.
    PlaceLimit(limit && IsValidPointsLimit(*limit) ? limit : std::nullopt);
    PlaceNote(IsNote(note) ? std::move(note) : std::string());
}

void ArmyList::RestoreAll(ListContents contents)
{
    units_ = std::move(contents.units);
    ids_ = std::move(contents.ids);
    // Units and ids pair up by position, so the lengths must agree before Rebuild; surplus ids are
    // dropped.
    ids_.resize(units_.size());
    for (UnitId& id : ids_) {
        if (id.value == 0 || id.value > lastId_)
            id = NewId();
    }
    Rebuild();
    PlaceNote(std::move(contents.note));
}

void ArmyList::AddObserver(ArmyListObserver& observer) const
{
    // The pointer is not owned, so an observer must be removed before it is destroyed. One added
    // twice is called twice.
    observers_.push_back(&observer);
}

void ArmyList::RemoveObserver(ArmyListObserver& observer) const
{
    observers_.erase(std::remove(observers_.begin(), observers_.end(), &observer), observers_.end());
}

UnitId ArmyList::NewId()
{
    // Counting up before use makes the first id 1, which leaves 0 to mean no id given out.
    return UnitId{++lastId_};
}

// Adds a unit to the tallies with sign +1 and takes it out with -1. The unit must be the same in
// both calls in points, troop type, reserve mark and model counts, or the totals drift.
void ArmyList::Count(const UnitRec& unit, UnitId id, int sign)
{
    if (!IsListedUnit(unit))
        return;
    if (unit.inReserve) {
        tally_.reservePoints += sign * std::int64_t{unit.points};
        tally_.reserveUnits += sign;
        return;
    }
    const auto type = static_cast<std::size_t>(TroopTypeIndex(unit.troopType));
    tally_.points[type] += sign * std::int64_t{unit.points};
    tally_.units[type] += sign;
    if (!HasNoModels(unit))
        return;
    if (sign > 0)
        withoutModels_.insert(id.value);
    else
        withoutModels_.erase(id.value);
}

void ArmyList::IndexFrom(std::size_t position)
{
    // Must run after ids_ has changed; entries before position are taken to be right already.
    for (std::size_t i = position; i < ids_.size(); ++i)
        positions_[ids_[i].value] = i;
}

// Expects units_ and ids_ to be filled and equally long. It tells observers of a reset and of new
// totals without comparing, since the old tally is gone.
void ArmyList::Rebuild()
{
    positions_.clear();
    IndexFrom(0);
    names_ = TakenUnitNames(units_);
    tally_ = Tally{};
    withoutModels_.clear();
    for (std::size_t i = 0; i < units_.size(); ++i)
        Count(units_[i], ids_[i], +1);
    Notify([](ArmyListObserver& observer) { observer.ListReset(); });
    Notify([](ArmyListObserver& observer) { observer.TotalsChanged(); });
}

void ArmyList::PlaceLimit(PointsLimit limit)
{
    if (limit_ == limit)
        return;
    limit_ = limit;
    Notify([](ArmyListObserver& observer) { observer.PointsLimitChanged(); });
}

void ArmyList::PlaceNote(std::string note)
{
    if (note_ == note)
        return;
    note_ = std::move(note);
    Notify([](ArmyListObserver& observer) { observer.ListNoteChanged(); });
}

void ArmyList::NotifyTotalsIfChanged(const Tally& before)
{
    // The whole tally is compared, so swapping a unit for one of the same type, points and reserve
    // mark sends no totals notice.
    if (tally_ != before)
        Notify([](ArmyListObserver& observer) { observer.TotalsChanged(); });
}

template <typename Call> void ArmyList::Notify(Call call)
{
    // Observers are called in the order they were added. They must not add or remove observers
    // during the call, as that would invalidate the loop's iterators.
    for (ArmyListObserver* observer : observers_)
        call(*observer);
}

} // namespace evenmarch
