// Loading a race datafile, and opening and saving army lists, each beside what merely reading the
// same file's lines, or writing the same bytes, costs; checking a datafile beside loading it.
#include "SampleArmy.h"
#include "model/Datafile.h"
#include "model/DatafileCheck.h"
#include "model/FileAccess.h"
#include "model/LineReader.h"
#include "model/ListFiles.h"
#include "model/Race.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace evenmarch {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the \r\n line ends as they are given, whatever the platform does to text
// files. The stream is a temporary, so the file is closed before the function returns.
void WriteText(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// A full datafile: 99 troop entries, each with weapon and ability lists. A larger size makes every
// list and both specification sections that many times longer, as a richer race would.
std::string GeneratedDatafile(int size)
{
    std::ostringstream out;
    out << "; A generated race for the benchmarks.\r\n[Race]\r\nName=Bench "
           "Host\r\nUnitName=Cohort\r\nSquadName=Band\r\n";
    out << "[WeaponSpecs]\r\n";
    for (int w = 1; w <= 30 * size; ++w)
        out << w << "=Weapon " << w << ",24,4,5,Rapid Fire,A weapon of the generated race\r\n";
    out << "[Specials]\r\n";
    for (int s = 1; s <= 20 * size; ++s)
        out << s << "=Ability " << s << ",What the ability does on the table\r\n";
    static const char* const types[] = {"HQ", "EL", "TR", "FA", "HS"};
    for (int t = 1; t <= Race::kCatalogueSize; ++t) {
        // Points and types vary with the entry's number: t = 1 gives 11 points and type EL, t = 5
        // gives 15 points and wraps round to HQ.
        out << "\r\n[Troop" << t << "]\r\nName=Trooper " << t << "\r\nPoints=" << 10 + t << "\r\nType=" << types[t % 5]
            << "\r\nMin=1\r\nMax=10\r\nF_Arm=\r\nS_Arm=\r\nR_Arm=\r\nChars=4,4,3,3,1,3,1,7,4+\r\nWeapons=2\r\nSpecials="
               "3\r\n";
        // The remainder plus one stays within the weapons listed under [WeaponSpecs], 1 to 30 *
        // size. At size 1, entry 29 starts with (29 + 1) % 30 + 1 = 1, back at the first weapon.
        for (int n = 1; n <= 2 * size; ++n)
            out << "Weapon" << n << "=Weapon " << (t + n) % (30 * size) + 1 << "\r\n";
        // No remainder is needed for the names here: the highest is 3 * size + 2, which is 5 of 30
        // weapons at size 1.
        for (int n = 1; n <= 3 * size; ++n)
            out << "R_Weapon" << n << "=1,Weapon " << n << ",Weapon " << n + 1 << ",1,Weapon " << n + 2 << "," << n % 20
                << "\r\n";
        for (int n = 1; n <= 3 * size; ++n)
            out << "A_Weapon" << n << "=Weapon " << (n * 7) % (30 * size) + 1 << "," << n % 15 << "\r\n";
        // Steps of three spread the names over the listed abilities: at size 1, n = 4 writes
        // "Special4=1,Ability 13,4,0". The DatafileCheck benchmark stops if this text has any
        // problem, so changed formulas must keep to listed names.
        for (int n = 1; n <= 4 * size; ++n)
            out << "Special" << n << "=1,Ability " << (n * 3) % (20 * size) + 1 << "," << n % 25 << "," << n % 2
                << "\r\n";
    }
    return out.str();
}

// Writes the datafile of a size on first request and afterwards returns the remembered path. The
// library may call a benchmark function several times while it settles the number of iterations,
// and several benchmarks share a size, so the file is generated once per process.
std::string DatafilePath(int size)
{
    static std::map<int, std::string> written;
    auto& path = written[size];
    if (path.empty()) {
        path = (bench::BenchFolder() / ("race-" + std::to_string(size) + ".ini")).string();
        WriteText(path, GeneratedDatafile(size));
    }
    return path;
}

// Gives the library the total bytes handled, from which it derives a throughput: 3 iterations on a
// 2,000-byte file count as 6,000. It must come after the timed loop, when the iterations are known
// and a file written by the loop exists.
void SetBytes(benchmark::State& state, const std::string& path)
{
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(path)));
}

// The file read whole and cut into lines, as the loader reads it, and nothing more.
void ReadLines(benchmark::State& state, const std::string& path, std::size_t sizeLimit)
{
    for (auto _ : state) {
        // The file is read again in each iteration, because the loading and opening set beside
        // this do so too; reading it once before the loop would make the limit too low.
        const FileText file = ReadWholeFile(path, sizeLimit);
        LineReader reader(file.text);
        std::size_t lines = 0;
        while (!reader.AtEnd()) {
            benchmark::DoNotOptimize(reader.ReadLine());
            ++lines;
        }
        benchmark::DoNotOptimize(lines);
    }
    SetBytes(state, path);
}

void DatafileLines(benchmark::State& state)
{
    ReadLines(state, DatafilePath(static_cast<int>(state.range(0))), IniFile::kMaxFileSize);
}
BENCHMARK(DatafileLines)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

void DatafileLoad(benchmark::State& state)
{
    const std::string path = DatafilePath(static_cast<int>(state.range(0)));
    // The race lives outside the loop, so constructing and destroying it is not timed; each
    // iteration reads the datafile into the same object.
    Race race;
    for (auto _ : state) {
        const std::optional<IniFile> file = IniFile::Load(path);
        // An empty name ends the run before the optional is dereferenced below.
        if (DatafileRaceName(file).empty()) {
            state.SkipWithError("the generated datafile was refused");
            break;
        }
        ReadDatafile(race, *file);
    }
    SetBytes(state, path);
}
// The size becomes part of the benchmark's name, as in "DatafileLoad/10", and the goals look the
// times up by it. A size dropped here silently takes its rows out of the table.
BENCHMARK(DatafileLoad)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// Checking reads the file as loading does, then looks at every key once more.
void DatafileCheck(benchmark::State& state)
{
    const std::string path = DatafilePath(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const std::optional<IniFile> file = IniFile::Load(path);
        if (DatafileRaceName(file).empty() || !CheckDatafile(*file).empty()) {
            state.SkipWithError("the generated datafile was refused or has problems");
            break;
        }
    }
    SetBytes(state, path);
}
BENCHMARK(DatafileCheck)->Arg(100)->Unit(benchmark::kMillisecond);

// Opening a list reads it the same way.
void ListLines(benchmark::State& state)
{
    ReadLines(state, bench::SampleListFile(static_cast<int>(state.range(0))), kMaxListFileSize);
}
BENCHMARK(ListLines)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void ListOpen(benchmark::State& state)
{
    const std::string path = bench::SampleListFile(static_cast<int>(state.range(0)));
    Race race;
    // No datafile is loaded here: the name is all that ReadArmyList is given of the race.
    race.name = "Ashen Concord";
    for (auto _ : state) {
        const ArmyListRead read = ReadArmyList(ReadWholeFile(path, kMaxListFileSize).text, race.name);
        // The number of units is checked as well as the status, since a list read only in part
        // would give a time for less work.
        if (read.status != ArmyListRead::Status::Read
            || read.units.size() != static_cast<std::size_t>(state.range(0))) {
            state.SkipWithError("the generated list did not open whole");
            break;
        }
    }
    SetBytes(state, path);
}
BENCHMARK(ListOpen)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// Both save to a file of their own, replaced on every run as saving does.
void ListWriteBytes(benchmark::State& state)
{
    // The bytes are read before the loop, so that only the writing is timed. ListSave, by
    // contrast, builds its text anew in each iteration.
    const std::string text
        = ReadWholeFile(bench::SampleListFile(static_cast<int>(state.range(0))), kMaxListFileSize).text;
    const std::string target = (bench::BenchFolder() / "bytes.evl").string();
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteFileAtomically(target, text));
    SetBytes(state, target);
}
BENCHMARK(ListWriteBytes)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void ListSave(benchmark::State& state)
{
    Race race;
    const std::vector<UnitRec> army = bench::SampleArmyOf(static_cast<int>(state.range(0)), race);
    const std::string target = (bench::BenchFolder() / "saved.evl").string();
    for (auto _ : state) {
        // A true result means failure here, so the condition is not negated.
        if (WriteFileAtomically(target, ArmyListText(race.name, army))) {
            state.SkipWithError("the list could not be saved");
            break;
        }
    }
    SetBytes(state, target);
}
BENCHMARK(ListSave)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace evenmarch
