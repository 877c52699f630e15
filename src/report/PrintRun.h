#pragma once

#include "PrintEngine.h"
#include "PrintSettings.h"

#include <string>
#include <vector>

namespace evenmarch {

class ArmyList;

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

// One print job: what printing, exporting a PDF and the preview all lay out, so that they give the
// same pages.
struct PrintJob {
    const Race* race = nullptr;
    // Every unit of the list, counted for the army's variables.
    const std::vector<UnitRec>* army = nullptr;
    // The army total as the main window shows it, and the list's points limit.
    std::string armyTotalText;
    PointsLimit pointsLimit;
    std::string listNote;
    const TemplateModel* printTemplate = nullptr;
    PrintSettings settings;
    // The one unit printed, or nullptr for the whole army.
    const UnitRec* unit = nullptr;
};

// The job of printing a list (or the one unit of it) through a template with the settings given.
PrintJob ListPrintJob(const Race& race, const ArmyList& list, const TemplateModel& printTemplate,
    const PrintSettings& settings, const UnitRec* unit);

// Lays the job out on a surface in printer mode: the selected unit alone, or the army list in the
// settings' troop type order (the default order while none was chosen) with the units in reserve
// after it when the settings print them; then the reference sheet of what was printed, if asked.
void RunPrintJob(const PrintJob& job, Surface& surface, LayoutObserver* observer = nullptr);

// The title a print job carries: the race and the list file's name without its folder and
// extension ("Ashen Concord - ashen_host"), or the race alone for a list not saved yet.
std::string PrintJobTitle(const std::string& raceName, const std::string& listFileName);

} // namespace evenmarch
