#include "PrintRun.h"

#include "model/TroopTypes.h"

#include <filesystem>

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
    for (const std::string& code : order) {
        for (const UnitRec& unit : units) {
            if (pageBreakOn)
                engine.ResetPageState();
            if (!code.empty() && unit.troopType == code) {
                engine.RenderUnit(unit);
                engine.EndPage();
            }
        }
    }
}

void PrintSingleUnit(PrintEngine& engine, const UnitRec& unit)
{
    engine.ResetPageState();
    engine.RenderUnit(unit);
    engine.EndPage();
}

void RunPrintJob(const PrintJob& job, Surface& surface, LayoutObserver* observer)
{
    PrintEngine engine(*job.race, *job.army, *job.printTemplate, surface, PrintEngine::kPrinterZoom,
        job.settings.fastPrinting, job.armyTotalText);
    engine.SetPointsLimit(job.pointsLimit);
    engine.SetObserver(observer);
    if (job.unit) {
        PrintSingleUnit(engine, *job.unit);
        return;
    }
    const std::vector<std::string>& order = job.settings.order.empty() ? DefaultPrintOrder() : job.settings.order;
    PrintArmyList(engine, *job.army, order, job.printTemplate->pageBreakOn);
}

std::string PrintJobTitle(const std::string& raceName, const std::string& listFileName)
{
    const std::string listName = std::filesystem::path(listFileName).stem().string();
    return listName.empty() ? raceName : raceName + " - " + listName;
}

} // namespace evenmarch
