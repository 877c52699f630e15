#pragma once

#include "ArmyListObserver.h"
#include "ArmyRules.h"
#include "Race.h"
#include "Records.h"
#include "Result.h"
#include "TroopTypes.h"
#include "UnitBlocks.h"
#include "UnitId.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace evenmarch {

// A unit taken out of the list, with what it takes to put it back where it was.
struct RemovedUnit {
    UnitId id;
    std::size_t position; // in army order
    UnitRec unit;
};

// Every unit of a list with its identity, in army order: what a cleared list held.
struct ListContents {
    std::vector<UnitRec> units;
    std::vector<UnitId> ids;
    std::string note;
};

// What importing a troop file would append, worked out without changing the list. troopType is
// the file unit's troop type (the one the user works on afterwards), empty when the file is not
// of the loaded race; unit is none when the file's unit is refused.
struct TroopFileUnit {
    Result result;
    std::optional<UnitRec> unit;
    std::string troopType;
    bool ofLoadedRace = false;
};

// The army list: the units in army order, each with a stable identity, and every change to them.
// It keeps the totals per troop type and the army's up to date from what each change touched,
// and tells its observers what changed. Whether a change is saved is its owner's to know.
//
// No two units of one troop type share a name (compared exactly); the changes that could break
// that refuse with the message to show. Each change hands back what it takes to reverse it.
// The race (catalogue, words, race name) is read from the Race it was made with.
class ArmyList {
public:
    explicit ArmyList(const Race& race);
    ArmyList(const ArmyList&) = delete;
    ArmyList& operator=(const ArmyList&) = delete;

    const Race& LoadedRace() const { return race_; }

    // ---- What the list holds

    // In army order, for the files, the print engine and the command-line tool.
    const std::vector<UnitRec>& Units() const { return units_; }
    std::size_t Size() const { return units_.size(); }
    bool Empty() const { return units_.empty(); }
    UnitId IdAt(std::size_t position) const { return ids_.at(position); }
    std::optional<std::size_t> PositionOf(UnitId id) const;
    // nullptr when the list does not hold the unit.
    const UnitRec* Find(UnitId id) const;

    // A troop type's list view shows its units in army order: row r is the r-th of them.
    std::vector<UnitId> UnitsOf(const std::string& troopType) const;
    std::optional<UnitId> UnitAtRow(const std::string& troopType, int row) const;
    // -1 when the list does not hold the unit.
    int RowOf(UnitId id) const;

    // Whether a unit of the troop type other than except already has the name (compared exactly).
    bool NameTaken(
        const std::string& troopType, const std::string& name, std::optional<UnitId> except = std::nullopt) const;

    // Points and units per troop type in display order, and the army's points (the sum of the
    // troop types' totals). Units without squads or of an unknown troop type count nowhere.
    std::array<std::int64_t, kTroopTypeCount> TroopTypeTotals() const { return tally_.points; }
    std::int64_t ArmyTotal() const;
    std::array<int, kTroopTypeCount> UnitCounts() const { return tally_.units; }
    // The points of the units in reserve, which count toward nothing else.
    std::int64_t ReservePoints() const { return tally_.reservePoints; }
    int ReserveUnitCount() const { return tally_.reserveUnits; }

    // The player's note on the whole list, in the list's encoding; empty for none.
    const std::string& Note() const { return note_; }

    // ---- The rules: the points limit and the race's force organisation chart

    PointsLimit Limit() const { return limit_; }
    const ForceOrganisation& Organisation() const { return race_.organisation; }
    // What the limit leaves of it, negative when over; nullopt without a limit.
    std::optional<std::int64_t> PointsLeft() const { return evenmarch::PointsLeft(ArmyTotal(), limit_); }
    // Every warning in this order: over the limit, then too few or too many units of each troop
    // type in display order, then each unit without models in army order. Empty when the army
    // keeps every rule. Everything comes from what the list keeps up as it changes: nothing is
    // counted again.
    std::vector<ArmyWarning> Warnings() const;

    // ---- Changes

    ResultWith<UnitId> Add(UnitRec unit);
    ResultWith<UnitId> Insert(std::size_t position, UnitRec unit);
    // Puts back a removed unit with its identity and at its position (takes back Remove).
    Result Restore(RemovedUnit removed);
    // The unit as it was before.
    ResultWith<UnitRec> Replace(UnitId id, UnitRec unit);
    // Replace without a copy, for undo and redo: the stored unit and unit change places. Refused,
    // both stay as they were.
    Result Exchange(UnitId id, UnitRec& unit);
    // Every unit as given, in army order with its identity (the list's texts rewritten in another
    // encoding): units and the list change places, for undo and redo. Refused, both staying as
    // they were, unless units holds the same troop types in the same order without two units of
    // one troop type sharing a name.
    Result ExchangeAll(std::vector<UnitRec>& units);
    // The name it had before; none when it has this name already, which changes nothing.
    ResultWith<std::optional<std::string>> Rename(UnitId id, std::string name);
    std::optional<RemovedUnit> Remove(UnitId id);

    // The unit of a troop file of the loaded race as importing appends it, its texts in the
    // list's encoding. Refused for a name taken, an unknown troop type, a file cut short, a
    // character the list's encoding cannot hold.
    TroopFileUnit UnitToImport(
        std::string_view troopFileText, TextEncoding listEncoding, TextEncoding datafileEncoding) const;

    // A name no other unit of the troop type has (TakenUnitNames::FreeName).
    std::string FreeName(const std::string& troopType, const std::string& name) const;
    // A copy of the unit under a free name, to go right after it; nullopt when the list does not
    // hold the unit.
    std::optional<UnitRec> CopyOf(UnitId id) const;
    // The unit of a troop file's text (what copying a unit gives, TroopFileTextOf, with its note
    // and reserve mark) as pasting
    // appends it: its texts in the list's encoding, under a free name when its own is taken. Text
    // that is not a whole unit of the loaded race is refused with kNotAUnitToPaste, and one the
    // list's encoding cannot hold as InListEncoding refuses.
    ResultWith<UnitRec> UnitToPaste(
        std::string_view troopFileText, TextEncoding listEncoding, TextEncoding datafileEncoding) const;
    // The unit as a troop file's text with its note and reserve mark (ClipboardUnitText), for the
    // clipboard; nullopt when the list does not hold it.
    std::optional<std::string> TroopFileTextOf(UnitId id) const;

    // Empties the list and hands back what it held.
    ListContents Clear();
    // Opening a list: its units, each with a new identity, and its limit. Clear keeps the limit:
    // it is the game's size, which the next list shares.
    void ReplaceAll(std::vector<UnitRec> units, PointsLimit limit = std::nullopt, std::string note = {});
    // Puts back what Clear took.
    void RestoreAll(ListContents contents);

    // Refused with the message to show when the limit is not a whole number of 1 or more. The
    // same limit again changes nothing.
    Result SetLimit(PointsLimit limit);

    // The notes and the reserve mark, each changing places with what was there, for undo and
    // redo. Refused when the list does not hold the unit, or the note is no note (IsNote).
    Result ExchangeUnitNote(UnitId id, std::string& note);
    Result ExchangeListNote(std::string& note);
    Result SetInReserve(UnitId id, bool inReserve);

    // Watching is no change: a view that holds the list const may watch it.
    void AddObserver(ArmyListObserver& observer) const;
    void RemoveObserver(ArmyListObserver& observer) const;

private:
    struct Tally {
        std::array<std::int64_t, kTroopTypeCount> points{};
        std::array<int, kTroopTypeCount> units{};
        std::int64_t reservePoints = 0;
        int reserveUnits = 0;
        bool operator!=(const Tally& other) const
        {
            return points != other.points || units != other.units || reservePoints != other.reservePoints
                || reserveUnits != other.reserveUnits;
        }
    };

    UnitId NewId();
    // Puts the unit in at the position without checking its name.
    void Place(std::size_t position, UnitRec unit, UnitId id);
    void Count(const UnitRec& unit, UnitId id, int sign);
    void IndexFrom(std::size_t position);
    void Rebuild();
    // Sets the limit and tells the observers when it differs.
    void PlaceLimit(PointsLimit limit);
    void PlaceNote(std::string note);
    void NotifyTotalsIfChanged(const Tally& before);
    template <typename Call> void Notify(Call call);

    const Race& race_;
    std::vector<UnitRec> units_;
    std::vector<UnitId> ids_;
    std::unordered_map<std::uint64_t, std::size_t> positions_; // id value -> position
    TakenUnitNames names_;
    Tally tally_;
    std::unordered_set<std::uint64_t> withoutModels_; // ids of listed units whose every model count is 0
    std::uint64_t lastId_ = 0;
    PointsLimit limit_;
    std::string note_;
    mutable std::vector<ArmyListObserver*> observers_;
};

} // namespace evenmarch
