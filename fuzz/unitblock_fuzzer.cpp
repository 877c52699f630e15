// Any bytes opened as an army list or imported as a troop file; what is read writes and reads back.
#include "model/ListFiles.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace evenmarch;
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The race is the file's first line, so both readers get past the race check and into the blocks.
    const std::string race = text.substr(0, text.find_first_of("\r\n"));

    const ArmyListRead list = ReadArmyList(text, race);
    ReadArmyList(ArmyListText(race, list.units), race);
    // What may be opened of a damaged list is saved like any list.
    ReadArmyList(ArmyListText(race, list.wholeUnits), race);

    std::vector<UnitRec> troops;
    TakenUnitNames taken;
    ReadTroopFile(text, race, troops, taken);
    return 0;
}
