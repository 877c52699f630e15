#pragma once

#include "ModelLines.h"
#include "Records.h"
#include "TextEncoding.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace evenmarch {

class Race;
class UnitDraft;

// The values of a model line the user types, in the order the squad editor's grid shows them.
enum class LineField { Count, Points, WS, BS, S, T, W, I, A, Ld, Sv, FrontArmour, SideArmour, RearArmour };

// How many models of an entry can still be added to the squad; both 0 when none can.
struct CountLimits {
    int minimum;
    int maximum;
};

// The alternatives a line's replace slot offers, in the order the squad editor shows them. The
// squad editor keeps the offer it shows: a swap changes it (see SwapReplacement).
struct ReplacementOffer {
    std::size_t line = 0;
    std::size_t slot = 0;
    StringList alternatives;
};

// The squad editor's copy of one squad inside a unit draft: its name and model lines, what the
// user types into them, their weapons and abilities against the catalogue, and the four totals.
// Lines, slots and list items are found by position. Nothing reaches the unit draft before Commit;
// dropping the draft is Cancel.
class SquadDraft {
public:
    // The most models one line holds: a line keeps its count in one byte.
    static constexpr int kMostModelsPerLine = 255;

    // A new squad, named with the race's squad word and without model lines; Commit appends it.
    static SquadDraft NewSquad(UnitDraft& unit);
    // A copy of the unit's squad at index, which Commit puts back in its place; nullopt when the
    // unit has no squad there.
    static std::optional<SquadDraft> EditSquad(UnitDraft& unit, std::size_t index);

    bool IsNew() const { return !index_; }
    // The unit's troop type and race, and the encoding of the list it goes into.
    const std::string& TroopType() const;
    const Race& LoadedRace() const;
    TextEncoding ListEncoding() const;

    // Taken as typed: two squads may share a name, and an empty name is kept.
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // What the name box offers: the squad's own name, the suggestions of the squad name file in
    // order, then the names of the troop type's catalogue entries other than the squad's name.
    StringList NameSuggestions(const StringList& fromFile) const;

    // ---- Model lines

    const std::vector<ModelRec>& Lines() const { return lines_; }
    bool HasModels() const { return !lines_.empty(); }
    // The catalogue entry of a line (by its name and the unit's troop type), or nullptr.
    const CatalogueEntry* EntryOf(std::size_t line) const;

    // The add-models dialog: the troop type's catalogue entries (1 to 99) up to the first entry
    // without a name, in catalogue order; how many of one may be added, given the models the
    // first line of that entry holds already; and adding them as one line or one line per model.
    std::vector<int> EntriesOnOffer() const;
    CountLimits LimitsFor(int entry) const;
    // Adds nothing, and says so, for an entry not on offer or a count outside its limits.
    bool AddModels(int entry, int count, bool linePerModel);

    bool DeleteLine(std::size_t line);

    // ---- Typed values

    // What the grid shows for the value.
    std::string Text(std::size_t line, LineField field) const;
    // Reads the typed text into the line: a count (as one byte holds it: empty, or up to three
    // digits no greater than 255; anything else is refused and changes nothing), points as a
    // lenient number, a characteristic or armour value as typed.
    bool SetText(std::size_t line, LineField field, const std::string& text);
    static bool AcceptsCount(std::string_view text);

    // How a value stands against the line's catalogue entry: the line's own value, or a text as
    // typed. Counts, and lines without an entry, are always the same.
    Deviation Standing(std::size_t line, LineField field) const;
    Deviation Standing(std::size_t line, LineField field, const std::string& text) const;

    // Whether the line's points, characteristics or armour differ from its entry's, and bringing
    // back the entry's; the count, weapons and abilities stay. False without an entry.
    bool DiffersFromCatalogue(std::size_t line) const;
    bool RestoreDefaults(std::size_t line);

    // ---- Weapons and abilities of one line

    // The entry's additional weapons and abilities the line does not hold (compared without
    // regard to case), in the catalogue's order.
    StringList OfferedWeapons(std::size_t line) const;
    StringList OfferedAbilities(std::size_t line) const;
    // Picks left: the entry's weapon capacity less the standard and additional weapons, and its
    // ability limit less the abilities held. An offered item may be taken while above 0.
    int FreeWeaponPicks(std::size_t line) const;
    int FreeAbilityPicks(std::size_t line) const;
    // The counters shown beside the lists: the weapon picks less the replace slots, never below 0.
    int WeaponCounter(std::size_t line) const;
    int AbilityCounter(std::size_t line) const;

    // Take the offered item at that position, or drop the held one. A squad-wide ability is taken
    // onto every line of the squad and dropped from every line that holds it.
    bool TakeWeapon(std::size_t line, std::size_t offered);
    bool DropWeapon(std::size_t line, std::size_t held);
    bool TakeAbility(std::size_t line, std::size_t offered);
    bool DropAbility(std::size_t line, std::size_t held);

    // The slot's default weapon (unless the line holds it in any slot), then each alternative of
    // the slot other than the weapon it holds, with its cost.
    ReplacementOffer OfferReplacements(std::size_t line, std::size_t slot) const;
    // Puts the chosen alternative into the slot; the offer loses it and gains the slot's former
    // weapon at its end, so swapping that last alternative takes the change back.
    bool SwapReplacement(ReplacementOffer& offer, std::size_t choice);

    // ---- The four totals

    // One model of the line with its weapons and per-model abilities; 0 for no line.
    std::int32_t ModelTotal(std::size_t line) const;
    std::int32_t SquadTotal() const;
    // With the unit's other squads, and with the rest of the army as when the unit editor opened.
    std::int32_t UnitTotal() const;
    std::int64_t ArmyTotal() const;
    // What the list's points limit leaves with this draft: "20 left", "35 over"; empty without a limit.
    std::string PointsLeftText() const;

    // ---- Commit

    // With models, the squad (its model count and points from its lines) goes into the unit
    // draft; without models an edited squad is removed from it (ask first) and a new one dropped.
    void Commit();

private:
    SquadDraft(UnitDraft& unit, std::optional<std::size_t> index, std::string name, std::vector<ModelRec> lines);

    ModelRec* Line(std::size_t line);
    const ModelRec* Line(std::size_t line) const;

    UnitDraft& unit_;
    std::optional<std::size_t> index_;
    std::string name_;
    std::vector<ModelRec> lines_;
    std::int32_t unitTotalWithoutSquad_;
};

} // namespace evenmarch
