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

    ComVars list;
    list.RaceName = race;
    ReadArmyList(text, list, "fuzzed.evl");
    ComVars again;
    again.RaceName = race;
    ReadArmyList(ArmyListText(race, list.Units), again, "again.evl");

    ComVars troops;
    troops.RaceName = race;
    ReadTroopFile(text, troops);
    return 0;
}
