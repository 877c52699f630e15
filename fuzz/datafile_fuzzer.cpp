// Any bytes chosen as a race datafile: refused, or read into a catalogue and checked.
#include "model/Datafile.h"
#include "model/DatafileCheck.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const evenmarch::IniFile file = evenmarch::IniFile::Parse(std::string(reinterpret_cast<const char*>(data), size));
    evenmarch::Race race;
    if (!evenmarch::DatafileRaceName(file).empty()) {
        evenmarch::ReadDatafile(race, file);
        evenmarch::CheckDatafile(file);
    }
    return 0;
}
