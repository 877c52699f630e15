#pragma once

#include "ArmyList.h"
#include "Records.h"
#include "Result.h"
#include "SortedStringList.h"
#include "UnitId.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace evenmarch {

class SquadDraft;

// What a squad's model lines carry, each kind once without regard to case and in that order:
// the unit editor's four lists for a squad.
struct SquadEquipment {
    SortedStringList standardWeapons; // whole lines
    SortedStringList replaceWeapons; // the weapon each slot holds
    SortedStringList additionalWeapons; // their names
    SortedStringList abilities; // their names
};

// What the unit editor's OK does to the army list, worked out without changing it: the list's
// owner makes it one change.
struct UnitCommit {
    enum class Change {
        Nothing, // a new unit without squads, or an edited one as it was: the list stays as it is
        Add, // unit goes at the end of the list
        Replace, // unit takes the place of the stored unit
        Remove, // the stored unit, left without squads, goes
    };
    Change change = Change::Nothing;
    UnitId stored; // Replace and Remove
    UnitRec unit; // Add and Replace
};

// The unit editor's copy of one unit: a new unit of a troop type, or a copy of a stored one. It
// reads the army list and never changes it: Commit hands over what OK does; dropping the draft is
// Cancel. Texts typed into it go in the list's encoding.
class UnitDraft {
public:
    // A new unit, named with the race's unit word and without squads.
    static UnitDraft NewUnit(const ArmyList& list, TextEncoding listEncoding, std::string troopType);
    // A copy of a stored unit; nullopt when the list does not hold it.
    static std::optional<UnitDraft> EditUnit(const ArmyList& list, TextEncoding listEncoding, UnitId id);

    const ArmyList& List() const { return list_; }
    const Race& LoadedRace() const { return list_.LoadedRace(); }
    TextEncoding ListEncoding() const { return listEncoding_; }
    const std::string& TroopType() const { return troopType_; }
    // The stored unit this draft is a copy of; none for a new unit.
    std::optional<UnitId> StoredUnit() const { return stored_; }

    // Taken as typed, every keystroke.
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // The note as typed, in the list's encoding; Commit refuses one that is no note (IsNote).
    const std::string& Note() const { return note_; }
    // Every line break becomes a line feed.
    void SetNote(std::string_view note);
    // A unit in reserve counts toward nothing: ArmyTotal and PointsLeftText leave it out.
    bool InReserve() const { return inReserve_; }
    void SetInReserve(bool inReserve) { inReserve_ = inReserve; }

    const std::vector<SquadRec>& Squads() const { return squads_; }
    // The unit editor's Delete. Out of range removes nothing.
    void RemoveSquad(std::size_t index);
    SquadEquipment EquipmentOf(std::size_t squadIndex) const;

    // The sum of the squads' points, and the same without one of them.
    std::int32_t Total() const;
    std::int32_t TotalWithout(std::size_t squadIndex) const;
    // The army's points apart from the stored unit, as when the editor opened, and with this draft.
    std::int64_t ArmyTotalWithoutUnit() const { return armyTotalWithoutUnit_; }
    std::int64_t ArmyTotal() const;
    // What the list's points limit leaves with this draft: "20 left", "35 over"; empty without a limit.
    std::string PointsLeftText() const;

    // Refused when another unit of the troop type has the name.
    Result CheckName() const;
    // Refused when the note holds more than kMaxNoteBytes.
    Result CheckNote() const;
    // Whether committing would delete the stored unit, which has no squads left: ask first.
    bool CommitDeletesUnit() const;
    // What OK does to the army list, as one change: a new unit is appended, an edited one takes
    // the place of the stored unit, an edited one without squads is removed, a new one without
    // squads adds nothing. Refused when the name is taken or the note too long. Done, the draft is
    // spent.
    ResultWith<UnitCommit> Commit();

private:
    friend class SquadDraft;

    UnitDraft(const ArmyList& list, TextEncoding listEncoding, std::optional<UnitId> stored, std::string troopType,
        std::string name, std::vector<SquadRec> squads, std::int64_t storedPointsCounted);

    // A squad draft's commit: in place of the squad at index, or appended when index is none or
    // beyond the last squad.
    void PlaceSquad(std::optional<std::size_t> index, SquadRec squad);
    // A name emptied in the editor comes back as the unit word whenever the squads change.
    void NameFallsBackToUnitWord();

    const ArmyList& list_;
    TextEncoding listEncoding_;
    std::optional<UnitId> stored_;
    std::string troopType_;
    std::string name_;
    std::vector<SquadRec> squads_;
    std::string note_;
    bool inReserve_ = false;
    std::int64_t armyTotalWithoutUnit_;
};

} // namespace evenmarch
