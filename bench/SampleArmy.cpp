/*
 * Builds benchmark armies of a wanted size from the sample race and list, and saves them as list
 * files in a temporary folder named after the process id, keeping each path by its unit count so
 * that a second request for the same count builds and writes nothing.
 */
#include "SampleArmy.h"

#include "model/Datafile.h"
#include "model/FileAccess.h"
#include "model/ListFiles.h"

#include <fstream>
#include <map>

#include <unistd.h>

namespace evenmarch::bench {

namespace {

namespace fs = std::filesystem;

struct GeneratedFolder {
    GeneratedFolder()
        : path(fs::temp_directory_path() / ("evenmarch-bench-" + std::to_string(::getpid())))
    {
        fs::create_directories(path);
    }
    ~GeneratedFolder()
    {
        std::error_code ignored;
        // The error_code form reports a failure instead of throwing, since an exception leaving a
        // destructor would end the program.
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

} // namespace

std::string SampleRaceFile()
{
    return std::string(EVENMARCH_BENCH_SAMPLES) + "/races/ashen_concord.ini";
}

std::vector<UnitRec> SampleArmyOf(int units, Race& race)
{
    ReadDatafile(race, *IniFile::Load(SampleRaceFile()));
    const std::vector<UnitRec> sample = ReadArmyList(
        ReadWholeFile(std::string(EVENMARCH_BENCH_SAMPLES) + "/lists/ashen_host.evl", kMaxListFileSize).text, race.name)
                                            .units;
    std::vector<UnitRec> army;
    // The index wraps round the sample: with 3 sample units, i = 4 copies sample[1] and adds " 4"
    // to its name.
    for (int i = 0; static_cast<int>(army.size()) < units; ++i) {
        UnitRec unit = sample[static_cast<std::size_t>(i) % sample.size()];
        unit.name += " " + std::to_string(i);
        army.push_back(std::move(unit));
    }
    return army;
}

fs::path BenchFolder()
{
    static const GeneratedFolder folder;
    return folder.path;
}

std::string SampleListFile(int units)
{
    static std::map<int, std::string> written;
    // A count not asked for before gets an empty path here, which marks its file as not yet
    // written.
    std::string& path = written[units];
    if (path.empty()) {
        Race race;
        const std::vector<UnitRec> army = SampleArmyOf(units, race);
        path = (BenchFolder() / ("army-" + std::to_string(units) + ".evl")).string();
        std::ofstream(path, std::ios::binary) << ArmyListText(race.name, army);
    }
    return path;
}

} // namespace evenmarch::bench
