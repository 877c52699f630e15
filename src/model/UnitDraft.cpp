/*
 * Builds an edited copy of one unit and works out what accepting it does to the army list. NewUnit
 * and EditUnit both go through the private constructor; squads then change only through
 * RemoveSquad and PlaceSquad, and the totals are summed afresh from them at each call. Commit runs
 * CheckName and CheckNote first, then returns the change as data, since the list is held by const
 * reference and must outlive the draft.
 */
#include "UnitDraft.h"

#include "ArmyTotals.h"
#include "Messages.h"
#include "Notes.h"
#include "Text.h"

namespace evenmarch {

namespace {

// Each line of the lists, or its field when field is not 0, added once without regard to case.
void Gather(SortedStringList& into, const OptionalStringList& lines, int field)
{
    // A model without such a list adds nothing.
    if (!lines)
        return;
    for (const std::string& line : *lines)
        into.Add(field == 0 ? line : ExtractField(line, field));
}

} // namespace

// storedPointsCounted is what the stored unit adds to the army total now. With an army of 1000 and
// a unit counted at 150, the base is 850, and it stays fixed for the draft's life.
UnitDraft::UnitDraft(const ArmyList& list, TextEncoding listEncoding, std::optional<UnitId> stored,
    std::string troopType, std::string name, std::vector<SquadRec> squads, std::int64_t storedPointsCounted)
    : list_(list)
    , listEncoding_(listEncoding)
    , stored_(stored)
    , troopType_(std::move(troopType))
    , name_(std::move(name))
    , squads_(std::move(squads))
    , armyTotalWithoutUnit_(list.ArmyTotal() - storedPointsCounted)
{
    NameFallsBackToUnitWord();
}

UnitDraft UnitDraft::NewUnit(const ArmyList& list, TextEncoding listEncoding, std::string troopType)
{
    return UnitDraft(list, listEncoding, std::nullopt, std::move(troopType), list.LoadedRace().unitWord, {}, 0);
}

std::optional<UnitDraft> UnitDraft::EditUnit(const ArmyList& list, TextEncoding listEncoding, UnitId id)
{
    const UnitRec* stored = list.Find(id);
    if (!stored)
        return std::nullopt;
    // A stored unit that does not count in the army passes 0, because its points are not in the
    // list's total and taking them off would make the base too low.
    UnitDraft draft(list, listEncoding, id, stored->troopType, stored->name, stored->squads,
        CountsInArmy(*stored) ? stored->points : 0);
    draft.note_ = stored->note;
    draft.inReserve_ = stored->inReserve;
    return draft;
}

void UnitDraft::RemoveSquad(std::size_t index)
{
    if (index < squads_.size())
        squads_.erase(squads_.begin() + static_cast<std::ptrdiff_t>(index));
    NameFallsBackToUnitWord();
}

void UnitDraft::PlaceSquad(std::optional<std::size_t> index, SquadRec squad)
{
    if (index && *index < squads_.size())
        squads_[*index] = std::move(squad);
    else
        squads_.push_back(std::move(squad));
    NameFallsBackToUnitWord();
}

void UnitDraft::NameFallsBackToUnitWord()
{
    if (name_.empty())
        name_ = LoadedRace().unitWord;
}

// Merges the lists of all the squad's models, so a weapon two models share appears once. An index
// past the last squad gives four empty lists.
SquadEquipment UnitDraft::EquipmentOf(std::size_t squadIndex) const
{
    SquadEquipment equipment;
    if (squadIndex >= squads_.size())
        return equipment;
    for (const ModelRec& model : squads_[squadIndex].models) {
        Gather(equipment.standardWeapons, model.standardWeapons, 0);
        Gather(equipment.replaceWeapons, model.replaceWeapons, 1);
        Gather(equipment.additionalWeapons, model.additionalWeapons, 1);
        Gather(equipment.abilities, model.specialAbilities, 2);
    }
    return equipment;
}

std::int32_t UnitDraft::Total() const
{
    // The size is an index no squad has, so nothing is left out.
    return TotalWithout(squads_.size());
}

std::int32_t UnitDraft::TotalWithout(std::size_t squadIndex) const
{
    std::int32_t total = 0;
    for (std::size_t i = 0; i < squads_.size(); ++i) {
        // SaturatingAdd holds the sum at the limit of 32 bits instead of letting it overflow.
        if (i != squadIndex)
            total = SaturatingAdd(total, squads_[i].points);
    }
    return total;
}

std::int64_t UnitDraft::ArmyTotal() const
{
    // With a base of 850 and squads worth 170 this gives 1020, or 850 in reserve.
    return armyTotalWithoutUnit_ + (inReserve_ ? 0 : Total());
}

std::string UnitDraft::PointsLeftText() const
{
    return evenmarch::PointsLeftText(ArmyTotal(), list_.Limit());
}

Result UnitDraft::CheckName() const
{
    // Passing the draft's own id keeps an edited unit from clashing with its own stored name.
    if (list_.NameTaken(troopType_, name_, stored_))
        return Result::Refused(messages::kUnitNameTaken);
    return Result::Done();
}

void UnitDraft::SetNote(std::string_view note)
{
    note_ = WithLineFeeds(note);
}

Result UnitDraft::CheckNote() const
{
    // The size is counted in bytes after SetNote turned line breaks into line feeds, not in
    // characters.
    if (note_.size() > kMaxNoteBytes)
        return Result::Refused(messages::NoteTooLong(note_.size(), kMaxNoteBytes));
    return Result::Done();
}

bool UnitDraft::CommitDeletesUnit() const
{
    // The id is looked up again, so a unit that has left the list since is not reported as one to
    // delete.
    return squads_.empty() && stored_ && list_.Find(*stored_);
}

ResultWith<UnitCommit> UnitDraft::Commit()
{
    // The name is the only thing the list could refuse, so it is checked before anything moves.
    if (const Result name = CheckName(); !name.IsDone())
        return ResultWith<UnitCommit>::Refused(name.Message());
    if (const Result note = CheckNote(); !note.IsDone())
        return ResultWith<UnitCommit>::Refused(note.Message());

    UnitCommit commit;
    if (squads_.empty()) {
        if (CommitDeletesUnit()) {
            commit.change = UnitCommit::Change::Remove;
            commit.stored = *stored_;
        }
        return ResultWith<UnitCommit>::Done(std::move(commit));
    }

    // The total must be taken before squads_ is moved into the unit on the next line; afterwards
    // it would sum an emptied vector.
    const std::int32_t points = Total();
    UnitRec unit{std::move(name_), troopType_, points, std::move(squads_), std::move(note_), inReserve_};
    const UnitRec* stored = stored_ ? list_.Find(*stored_) : nullptr;
    if (stored && *stored == unit)
        return ResultWith<UnitCommit>::Done(std::move(commit)); // OK on what was opened: no change
    // An edited unit that the list no longer holds is added as a new one.
    commit.change = stored ? UnitCommit::Change::Replace : UnitCommit::Change::Add;
    commit.stored = stored_.value_or(UnitId{});
    commit.unit = std::move(unit);
    return ResultWith<UnitCommit>::Done(std::move(commit));
}

} // namespace evenmarch
