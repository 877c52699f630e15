#pragma once

#include "PrintEngine.h"
#include "model/ReferenceSheet.h"

#include <string>
#include <vector>

namespace evenmarch {

// The units an army run prints, in the order it prints them: for each troop type code of the
// order, the units of that type in army-list order; then, when they print, the units in reserve.
std::vector<const UnitRec*> PrintedUnits(
    const std::vector<UnitRec>& units, const std::vector<std::string>& order, bool withReserve);

// The reference sheet as rows of labels across the page's width: its title, then for the weapons
// and the abilities a heading, the columns' captions and a row a name, in the font given.
std::vector<std::vector<TemplateLabel>> ReferenceSheetRows(const ReferenceSheet& sheet, const std::string& fontName);

// The reference sheet of the units, on pages of its own after what was printed, with the
// template's header and footer; nothing for units that carry no weapon or ability.
void PrintReferenceSheet(
    PrintEngine& engine, const Race& race, const TemplateModel& model, const std::vector<const UnitRec*>& units);

} // namespace evenmarch
