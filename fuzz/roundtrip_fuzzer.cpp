// Any army a player could build, saved as a list and opened again, comes back as it was: the bytes
// decide the units, squads, model lines, names and numbers, within what the windows and a datafile
// can put into a list.
#include "model/ArmyRules.h"
#include "model/ListFiles.h"
#include "model/PointsRule.h"
#include "model/Text.h"
#include "model/TroopTypes.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace evenmarch;

// Text typed into a line edit or read from a datafile's value: anything but a line break.
std::string LineText(FuzzedDataProvider& bytes, std::size_t most = 24)
{
    std::string text = bytes.ConsumeRandomLengthString(most);
    for (char& c : text) {
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    return text;
}

// A line of one of a model's lists, which is never one of the markers around it (no datafile key
// holds one) and, for abilities, never empty.
std::string ListLine(FuzzedDataProvider& bytes, const std::vector<std::string>& markers, bool mayBeEmpty)
{
    std::string line = LineText(bytes);
    for (const std::string& marker : markers) {
        if (line == marker)
            line += '.';
    }
    return line.empty() && !mayBeEmpty ? "1,Grit,2,0" : line;
}

OptionalStringList List(FuzzedDataProvider& bytes, const std::vector<std::string>& markers, bool mayBeEmpty)
{
    const std::size_t count = bytes.ConsumeIntegralInRange<std::size_t>(0, 3);
    if (count == 0)
        return std::nullopt;
    StringList lines;
    while (lines.size() < count)
        lines.push_back(ListLine(bytes, markers, mayBeEmpty));
    return lines;
}

ModelRec Model(FuzzedDataProvider& bytes)
{
    ModelRec model;
    model.name = LineText(bytes);
    model.count = bytes.ConsumeIntegral<std::uint8_t>();
    model.points = bytes.ConsumeIntegral<std::int32_t>();
    model.frontArmour = LineText(bytes, 4);
    model.sideArmour = LineText(bytes, 4);
    model.rearArmour = LineText(bytes, 4);
    model.characteristics = LineText(bytes);
    // Standard weapons share one line joined by commas, so a name holds no comma and is not empty.
    const std::size_t weapons = bytes.ConsumeIntegralInRange<std::size_t>(0, 3);
    if (weapons > 0) {
        model.standardWeapons.emplace();
        while (model.standardWeapons->size() < weapons) {
            std::string weapon = LineText(bytes, 12);
            for (char& c : weapon) {
                if (c == ',')
                    c = ';';
            }
            model.standardWeapons->push_back(weapon.empty() || weapon == "RW$" ? "Rifle" : weapon);
        }
    }
    model.replaceWeapons = List(bytes, {"AW$"}, true);
    model.additionalWeapons = List(bytes, {"SP$"}, true);
    model.specialAbilities = List(bytes, {"*", "**", "#"}, false);
    return model;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider bytes(data, size);
    std::vector<UnitRec> units;
    TakenUnitNames taken;
    const std::size_t unitCount = bytes.ConsumeIntegralInRange<std::size_t>(0, 6);
    while (units.size() < unitCount && bytes.remaining_bytes() > 0) {
        UnitRec unit;
        unit.troopType = kTroopTypes[bytes.ConsumeIntegralInRange<std::size_t>(0, kTroopTypes.size() - 1)].code;
        // Two units of a troop type never share a name in a list.
        unit.name = taken.FreeName(unit.troopType, LineText(bytes));
        taken.Add(unit.troopType, unit.name);
        const std::size_t squadCount = bytes.ConsumeIntegralInRange<std::size_t>(1, 3);
        while (unit.squads.size() < squadCount) {
            SquadRec squad;
            squad.name = LineText(bytes);
            const std::size_t modelCount = bytes.ConsumeIntegralInRange<std::size_t>(1, 3);
            while (squad.models.size() < modelCount)
                squad.models.push_back(Model(bytes));
            squad.points = SquadPoints(squad.models);
            squad.modelCount = SquadModelCount(squad.models);
            unit.points = SaturatingAdd(unit.points, squad.points);
            unit.squads.push_back(std::move(squad));
        }
        units.push_back(std::move(unit));
    }
    PointsLimit limit;
    if (bytes.ConsumeBool())
        limit = bytes.ConsumeIntegralInRange<std::int32_t>(1, INT32_MAX);

    const std::string race = "Fuzz";
    const ArmyListRead read = ReadArmyList(ArmyListText(race, units, limit), race);
    if (read.status != ArmyListRead::Status::Read || read.units != units || read.pointsLimit != limit
        || !read.refused.empty() || !read.renamed.empty())
        std::abort();
    return 0;
}
