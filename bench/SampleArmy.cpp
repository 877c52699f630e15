#include "SampleArmy.h"

#include "model/Datafile.h"
#include "model/FileAccess.h"
#include "model/ListFiles.h"

#include <string>

namespace evenmarch::bench {

std::vector<UnitRec> SampleArmyOf(int units, ComVars& vars)
{
    const std::string samples = EVENMARCH_BENCH_SAMPLES;
    ReadDatafile(vars, *IniFile::Load(samples + "/races/ashen_concord.ini"));
    const std::vector<UnitRec> sample
        = ReadArmyList(ReadWholeFile(samples + "/lists/ashen_host.evl", kMaxListFileSize).text, vars.RaceName).units;
    std::vector<UnitRec> army;
    for (int i = 0; static_cast<int>(army.size()) < units; ++i) {
        UnitRec unit = sample[static_cast<std::size_t>(i) % sample.size()];
        unit.Name += " " + std::to_string(i);
        army.push_back(std::move(unit));
    }
    return army;
}

} // namespace evenmarch::bench
