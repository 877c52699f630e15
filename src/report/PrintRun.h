#pragma once

#include "PrintEngine.h"

#include <string>
#include <vector>

namespace evenmarch {

// The five troop type codes in display order, the default print order.
std::vector<std::string> DefaultPrintOrder();

// The army list as the print command prints it: for each troop type code of the order, every unit
// of that type in army-list order that is not in reserve, each closed with EndPage. With the
// template's page break every unit begins a page of its own.
void PrintArmyList(
    PrintEngine& engine, const std::vector<UnitRec>& units, const std::vector<std::string>& order, bool pageBreakOn);

// The units in reserve after the army, in the same order, under a heading on a new page; nothing
// when no unit is in reserve.
void PrintReserve(
    PrintEngine& engine, const std::vector<UnitRec>& units, const std::vector<std::string>& order, bool pageBreakOn);

// One unit on a page run of its own.
void PrintSingleUnit(PrintEngine& engine, const UnitRec& unit);

// The title a print job carries: the race and the list file's name without its folder and
// extension ("Ashen Concord - ashen_host"), or the race alone for a list not saved yet.
std::string PrintJobTitle(const std::string& raceName, const std::string& listFileName);

} // namespace evenmarch
