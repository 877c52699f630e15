// Any bytes chosen as a race datafile: refused, or read into a catalogue.
#include "model/Datafile.h"

#include <cstddef>
#include <cstdint>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const evenmarch::IniFile file = evenmarch::IniFile::Parse(in);
    evenmarch::ComVars vars;
    if (!evenmarch::DatafileRaceName(file).empty())
        evenmarch::ReadDatafile(vars, file);
    return 0;
}
