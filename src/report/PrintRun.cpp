/*
 * Turns a print job into a sequence of engine calls. ListPrintJob bundles a list, a template and
 * the settings; RunPrintJob builds one engine for the surface and sends it the units, picked by
 * troop type code and reserve flag. The army, the reserve and the reference sheet share that
 * engine, so its page state carries over from one to the next. Limit and note are set before the
 * first unit, because the first page can already show them.
 */
#include "PrintRun.h"

#include "ReferenceSheetPrint.h"

#include "model/ArmyList.h"
#include "model/Messages.h"
#include "model/TroopTypes.h"

#include <filesystem>
#include <utility>

namespace evenmarch {

std::vector<std::string> DefaultPrintOrder()
{
    std::vector<std::string> order;
    for (const TroopTypeInfo& type : kTroopTypes)
        order.emplace_back(type.code);
    return order;
}

void PrintArmyList(
    PrintEngine& engine, const std::vector<UnitRec>& units, const std::vector<std::string>& order, bool pageBreakOn)
{
    // The order decides what prints: a type it leaves out is skipped, and a code named twice
    // prints its units twice.
    for (const std::string& code : order) {
        for (const UnitRec& unit : units) {
            if (pageBreakOn)
                engine.ResetPageState();
            if (!code.empty() && unit.troopType == code && !unit.inReserve) {
                engine.RenderUnit(unit);
                engine.EndPage();
            }
        }
    }
}

void PrintReserve(
    PrintEngine& engine, const std::vector<UnitRec>& units, const std::vector<std::string>& order, bool pageBreakOn)
{
    bool headed = false;
    for (const std::string& code : order) {
        for (const UnitRec& unit : units) {
            if (code.empty() || unit.troopType != code || !unit.inReserve)
                continue;
            // The first unit shares the heading's page.
            if (!std::exchange(headed, true))
                engine.RenderHeading(messages::kReserveHeading);
            else if (pageBreakOn)
                engine.ResetPageState();
            engine.RenderUnit(unit);
            engine.EndPage();
        }
    }
}

void PrintSingleUnit(PrintEngine& engine, const UnitRec& unit)
{
    engine.ResetPageState();
    engine.RenderUnit(unit);
    engine.EndPage();
}

// The job points at the race, the list's units, the template and the unit rather than copying
// them, so they must stay alive and unmoved until the job has run. Settings, total and note are
// the job's own.
PrintJob ListPrintJob(const Race& race, const ArmyList& list, const TemplateModel& printTemplate,
    const PrintSettings& settings, const UnitRec* unit)
{
    PrintJob job;
    job.race = &race;
    job.army = &list.Units();
    job.armyTotalText = std::to_string(list.ArmyTotal());
    job.pointsLimit = list.Limit();
    job.listNote = list.Note();
    job.printTemplate = &printTemplate;
    job.settings = settings;
    job.unit = unit;
    return job;
}

void RunPrintJob(const PrintJob& job, Surface& surface, LayoutObserver* observer)
{
    PrintEngine engine(*job.race, *job.army, *job.printTemplate, surface, PrintEngine::kPrinterZoom,
        job.settings.fastPrinting, job.armyTotalText);
    engine.SetPointsLimit(job.pointsLimit);
    engine.SetListNote(job.listNote);
    engine.SetObserver(observer);
    std::vector<const UnitRec*> printed;
    if (job.unit) {
        PrintSingleUnit(engine, *job.unit);
        printed = {job.unit};
    } else {
        // Either branch yields a temporary vector, which the reference keeps alive to the end of
        // this block.
        const std::vector<std::string>& order = job.settings.order.empty() ? DefaultPrintOrder() : job.settings.order;
        PrintArmyList(engine, *job.army, order, job.printTemplate->pageBreakOn);
        if (job.settings.printReserve)
            PrintReserve(engine, *job.army, order, job.printTemplate->pageBreakOn);
        // Takes the same order and reserve setting as the calls above, so the sheet covers the
        // units just printed.
        printed = PrintedUnits(*job.army, order, job.settings.printReserve);
    }
    if (job.settings.referenceSheet)
        PrintReferenceSheet(engine, *job.race, *job.printTemplate, printed);
}

std::string PrintJobTitle(const std::string& raceName, const std::string& listFileName)
{
    // Only the last extension goes: "lists/host.v2.txt" gives "host.v2".
    const std::string listName = std::filesystem::path(listFileName).stem().string();
    return listName.empty() ? raceName : raceName + " - " + listName;
}

} // namespace evenmarch
