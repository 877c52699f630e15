#pragma once

#include "model/Race.h"

#include <filesystem>
#include <string>
#include <vector>

namespace evenmarch::bench {

// The sample race's datafile.
std::string SampleRaceFile();

// Loads the sample race into race and returns the sample list's units repeated to the wanted
// number, their names made unique.
std::vector<UnitRec> SampleArmyOf(int units, Race& race);

// The folder of the files the benchmarks write, removed when they end.
std::filesystem::path BenchFolder();

// The sample army of that many units as a list file in the bench folder, written once.
std::string SampleListFile(int units);

} // namespace evenmarch::bench
