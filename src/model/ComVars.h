#pragma once

#include "ArmyRules.h"
#include "Records.h"
#include "Template.h"
#include "TextEncoding.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace evenmarch {

// The state every window shares: the loaded race, the army list and the flags through which the
// windows hand work to each other. The program has exactly one (comVars()); tests reset it.
class ComVars {
public:
    static constexpr int kCatalogueSize = 99;

    ComVars();

    // The values at program start: no race, an empty army list, every flag off.
    void Reset();

    // Catalogue entry 1 to 99.
    AllModelRec& Entry(int index);
    const AllModelRec& Entry(int index) const;

    // Empties all 99 entries, so no entry of an earlier race can outlive a reload.
    void ClearCatalogue();

    // Index (1 to 99) of the first entry with exactly this name and troop type code, or 0.
    int FindEntry(const std::string& name, const std::string& troopType) const;

    // Whether a unit of the current troop type other than the one at exceptPosition (its row
    // among the units of that type, -1 for none) already has this name, compared exactly.
    bool UnitNameTaken(const std::string& name, int exceptPosition) const;

    // The first unit with this name in the current troop type, or nullptr.
    UnitRec* FindUnit(const std::string& name);

    // Removes the first unit of the current troop type named SelectedUnitName; false if none.
    bool RemoveUnit();

    // Empties the army list, forgets the working unit and the list's file, turns list modified off.
    void ClearArmyList();

    // Race
    std::string RaceName;
    std::string UnitWord;
    std::string SquadWord;
    ForceOrganisation Organisation = ForceOrganisation::Standard();
    StringList WeaponSpecLines;
    StringList SpecialSpecLines;

    // Army list, in the order units were added or read
    std::vector<UnitRec> Units;

    // Names stay the files' bytes; what the user types is written in the encoding of the file it
    // goes into. A list copies its names from the race datafile, so a new list, or one whose
    // bytes show no encoding (ASCII alone), takes the datafile's; a template likewise, so that
    // one player's files keep to one encoding.
    TextEncoding DatafileEncoding = TextEncoding::Utf8;
    std::optional<TextEncoding> ListFileEncoding;   // what the open list file's bytes show
    TextEncoding ListEncoding() const { return ListFileEncoding.value_or(DatafileEncoding); }
    TextEncoding TemplateEncoding() const { return Template.FileEncoding.value_or(DatafileEncoding); }

    // Shared state
    std::string CurrentTroopType;
    std::string SelectedUnitName;
    std::optional<UnitRec> WorkingUnit;
    bool EditMode = false;
    bool ListModified = false;
    bool DatafileLoaded = false;
    std::string ListFileName;
    std::string TemplateFileName;
    std::string PrintTemplateFile;

    // The editors' hand-over: the squad the squad editor works on (its model lines apart, in
    // ModelsUnderEdit, which always holds at least a placeholder line with an empty name) and the
    // army total without the unit in the unit editor.
    std::optional<SquadRec> SquadUnderEdit;
    std::vector<ModelRec> ModelsUnderEdit;
    std::int32_t ArmyTotalWithoutUnit = 0;

    // The report template in memory, and fast printing (no page frames) as the printing dialog
    // last set it.
    TemplateModel Template;
    bool FastPrinting = false;

private:
    std::array<AllModelRec, kCatalogueSize> catalogue_;
};

// The program's one shared state.
ComVars& comVars();

// The first line of a specification list whose first comma field equals key exactly, or "". The
// view is into the list.
std::string_view FindSpecLine(const StringList& list, std::string_view key);

} // namespace evenmarch
