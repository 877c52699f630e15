/*
 * Compares templates and their labels by value, gives access to the labels of a band, and holds
 * the table of variables a label can show. Comparing two templates compares their label lists,
 * which in turn uses the comparison of single labels. Labels refer to variables by position in the
 * table, so its order is part of what a stored template means.
 */
#include "Template.h"

#include <tuple>

namespace evenmarch {

bool TemplateLabel::operator==(const TemplateLabel& other) const
{
    // Ties references to all the fields, so nothing is copied. A field added to TemplateLabel must
    // be added here too, or labels differing only in it count as equal. The parameter has to stay
    // a reference, as the tuple points into it.
    const auto fields = [](const TemplateLabel& r) {
        return std::tie(r.top, r.left, r.bottom, r.right, r.fillColor, r.borderColor, r.borderWidth, r.fontName, r.bold,
            r.italic, r.fontSize, r.fontColor, r.textX, r.textY, r.centerH, r.centerV, r.text, r.isVariable,
            r.variableIndex, r.level, r.everyIteration);
    };
    return fields(*this) == fields(other);
}

std::vector<TemplateLabel>& TemplateModel::Labels(Band band)
{
    return band == Band::Header ? headerLabels : band == Band::Body ? bodyLabels : footerLabels;
}

const std::vector<TemplateLabel>& TemplateModel::Labels(Band band) const
{
    return band == Band::Header ? headerLabels : band == Band::Body ? bodyLabels : footerLabels;
}

bool TemplateModel::operator==(const TemplateModel& other) const
{
    // Label order counts, so the same labels in another drawing order make a different template.
    // So does the file encoding: a template without one differs from one that has it.
    const auto fields = [](const TemplateModel& t) {
        return std::tie(t.headerLabels, t.bodyLabels, t.footerLabels, t.pageBreakOn, t.footerSpan, t.footerBottom,
            t.defaultLabel, t.fileEncoding);
    };
    return fields(*this) == fields(other);
}

// Since some settings stay, a cleared template need not equal a newly constructed one.
void TemplateModel::ClearTemplate()
{
    headerLabels.clear();
    bodyLabels.clear();
    footerLabels.clear();
    fileEncoding.reset();
}

// Append only, and raise kVariableCount with each addition: with too few rows the remaining codes
// and captions would be null pointers. Indexes run from 0 for AN% to 58 for ANT%, and the two note
// constants in the header must match their rows. Levels are not grouped by position; UTM% at 48 is
// a unit variable right after squad ones.
const std::array<VariableInfo, kVariableCount> kVariables{{
    {"AN%", "ArmyName", level::kArmy},
    {"AP%", "TotalArmyPoints", level::kArmy},
    {"AU%", "TotalArmyUnits", level::kArmy},
    {"AS%", "TotalArmySquads", level::kArmy},
    {"AM%", "TotalArmyModels", level::kArmy},
    {"HQ%", "TotalHeadquarters", level::kArmy},
    {"EL%", "TotalElites", level::kArmy},
    {"TR%", "TotalTroops", level::kArmy},
    {"FA%", "TotalFastAttack", level::kArmy},
    {"HS%", "TotalHeavySupport", level::kArmy},
    {"US%", "TotalUnitSquads", level::kUnit},
    {"UN%", "UnitName", level::kUnit},
    {"UP%", "UnitPoints", level::kUnit},
    {"UT%", "UnitType", level::kUnit},
    {"MWS%", "Model_WS", level::kModel},
    {"MBS%", "Model_BS", level::kModel},
    {"MS%", "Model_S", level::kModel},
    {"MT%", "Model_T", level::kModel},
    {"MW%", "Model_W", level::kModel},
    {"MI%", "Model_I", level::kModel},
    {"MA%", "Model_A", level::kModel},
    {"MLD%", "Model_Ld", level::kModel},
    {"MSV%", "Model_Sv", level::kModel},
    {"MFA%", "Model_FA", level::kModel},
    {"MSA%", "Model_SA", level::kModel},
    {"MRA%", "Model_RA", level::kModel},
    {"MN%", "ModelName", level::kModel},
    {"MIP%", "ModelPoints (Initial)", level::kModel},
    {"MTP%", "ModelPoints (Altered)", level::kModel},
    {"MSI%", "ModelSize", level::kModel},
    {"MSP%", "ModelSpecials", level::kModel},
    {"MWP%", "ModelWeapons", level::kModel},
    {"MMI%", "ModelMin", level::kModel},
    {"MMA%", "ModelMax", level::kModel},
    {"WAP%", "WeaponArmorPiercing", level::kWeapon},
    {"WC%", "WeaponCost", level::kWeapon},
    {"WD%", "WeaponDescription", level::kWeapon},
    {"WN%", "WeaponName", level::kWeapon},
    {"WR%", "WeaponRange", level::kWeapon},
    {"WS%", "WeaponStrength", level::kWeapon},
    {"WT%", "WeaponType", level::kWeapon},
    {"SC%", "SpecialCost", level::kSpecial},
    {"SN%", "SpecialName", level::kSpecial},
    {"SD%", "SpecialDescription", level::kSpecial},
    {"SQN%", "SquadName", level::kSquad},
    {"SQS%", "SquadSize", level::kSquad},
    {"SQP%", "SquadPoints", level::kSquad},
    {"SQM%", "TotalSquadModels", level::kSquad},
    {"UTM%", "TotalUnitModels", level::kUnit},
    {"PQ%", "PercentHeadquarters", level::kArmy},
    {"PE%", "PercentElites", level::kArmy},
    {"PT%", "PercentTroops", level::kArmy},
    {"PF%", "PercentFastAttack", level::kArmy},
    {"PH%", "PercentHeavySupport", level::kArmy},
    // Added after the others, so the indexes of older templates keep their variables.
    {"AL%", "ArmyPointsLimit", level::kArmy},
    {"MCB%", "ModelCasualtyBoxes", level::kModel},
    {"USM%", "UnitSquadsAndModels", level::kUnit},
    {"UNT%", "UnitNote", level::kUnit},
    {"ANT%", "ArmyNote", level::kArmy},
}};

std::int32_t VariableLevel(int index)
{
    // Index 44 gives the squad level, 2; a new label's index of -1 and an index of 59 both give 0.
    // The range test comes before the cast, which would turn a negative index into a huge one.
    return index >= 0 && index < kVariableCount ? kVariables[static_cast<std::size_t>(index)].level : level::kArmy;
}

} // namespace evenmarch
