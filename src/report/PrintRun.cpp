#include "PrintRun.h"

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

std::string PrintJobTitle(const std::string& raceName, const std::string& listFileName)
{
    const std::string listName = std::filesystem::path(listFileName).stem().string();
    return listName.empty() ? raceName : raceName + " - " + listName;
}

} // namespace evenmarch
