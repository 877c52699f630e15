/*
 * Checks the list of recently used files: the latest comes first, each file stands there once
 * however its path is written, and at most eight are kept, each with the datafile it was last
 * opened with. The table runs a row of steps on an empty RecentFiles and compares the entries,
 * shortened by Described to names inside the test's own folder. It then builds a second
 * RecentFiles from those entries, as is done with a stored list, and expects no change. Real files
 * and a link are needed because the same file must be recognised through either path.
 */
#include "model/RecentFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace evenmarch {
namespace {

namespace fs = std::filesystem;

// One thing done to the recent files: a file opened or saved (with its datafile), or taken off.
struct Step {
    enum { Add, Remove } kind;
    const char* file;
    const char* datafile = "";
};

struct RecentCase {
    const char* what;
    std::vector<Step> steps;
    // The files afterwards, most recent first, each as "file" or "file<datafile".
    std::vector<std::string> expected;
};

// The files of a case live in a folder of their own; "link.evl" leads to "a.evl".
class RecentFilesTable : public ::testing::TestWithParam<RecentCase> {
protected:
    void SetUp() override
    {
        // A random number in the name keeps tests that run at the same time out of each other's
        // folder.
        folder = fs::temp_directory_path() / ("evenmarch-recent-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder / "sub");
        for (const char* name : {"a.evl", "b.evl", "x.ini", "y.ini"})
            std::ofstream(folder / name) << name;
        fs::create_symlink(folder / "a.evl", folder / "link.evl");
        // The temporary folder may itself be reached through a link. The entries' paths are
        // compared with this one, so without resolving it lexically_relative could give paths full
        // of ".." instead of the short names. It has to exist by now, since canonical fails for a
        // path that does not.
        folder = fs::canonical(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // An empty name stays empty, because joining it to the folder would give the folder itself as
    // a datafile.
    std::string Path(const std::string& name) const { return name.empty() ? name : (folder / name).string(); }

    // An entry as the case writes it, with the folder taken off its paths.
    std::string Described(const RecentFiles::Entry& entry) const
    {
        const auto inFolder = [&](const std::string& path) {
            return path.empty() ? path : fs::path(path).lexically_relative(folder).string();
        };
        // The datafile is added only when there is one, so "a.evl<y.ini" and "a.evl" tell the two
        // kinds of entry apart.
        return inFolder(entry.path) + (entry.datafile.empty() ? "" : "<" + inFolder(entry.datafile));
    }

    fs::path folder;
};

TEST_P(RecentFilesTable, KeepTheMostRecentFirstEachOnceWithItsDatafile)
{
    RecentFiles recent;
    // The steps run in order on one object. A removal passes no datafile, since the path alone
    // decides which entry goes.
    for (const Step& step : GetParam().steps) {
        if (step.kind == Step::Add)
            recent.Add(Path(step.file), Path(step.datafile));
        else
            recent.Remove(Path(step.file));
    }
    std::vector<std::string> shown;
    for (const RecentFiles::Entry& entry : recent.Entries())
        shown.push_back(Described(entry));
    EXPECT_EQ(shown, GetParam().expected) << GetParam().what;

    // What is kept reads back the same.
    std::vector<std::string> reread;
    // Entries() is already in order and without doubles, so taking it in again must neither
    // reverse nor shorten it.
    const RecentFiles kept(recent.Entries());
    for (const RecentFiles::Entry& entry : kept.Entries())
        reread.push_back(Described(entry));
    EXPECT_EQ(reread, shown) << GetParam().what;
}

// The files "1" to "9" are never created, so these cases also show that a path need not exist to
// be kept. When "1" is added again to a full list, its old place must be given up before the cap
// is applied, or "2" would be lost for nothing.
INSTANTIATE_TEST_SUITE_P(Cases, RecentFilesTable,
    ::testing::Values(RecentCase{"none", {}, {}},
        RecentCase{"most recent first", {{Step::Add, "a.evl"}, {Step::Add, "b.evl"}}, {"b.evl", "a.evl"}},
        RecentCase{"a file again moves up, once", {{Step::Add, "a.evl"}, {Step::Add, "b.evl"}, {Step::Add, "a.evl"}},
            {"a.evl", "b.evl"}},
        RecentCase{"the same file by another path",
            {{Step::Add, "a.evl"}, {Step::Add, "b.evl"}, {Step::Add, "sub/../a.evl"}}, {"a.evl", "b.evl"}},
        RecentCase{"the same file through a link",
            {{Step::Add, "a.evl"}, {Step::Add, "b.evl"}, {Step::Add, "link.evl"}}, {"a.evl", "b.evl"}},
        RecentCase{"a file that does not exist yet", {{Step::Add, "sub/new.evl"}, {Step::Add, "sub/./new.evl"}},
            {"sub/new.evl"}},
        RecentCase{"the datafile of the last opening counts",
            {{Step::Add, "a.evl", "x.ini"}, {Step::Add, "b.evl", "x.ini"}, {Step::Add, "a.evl", "sub/../y.ini"}},
            {"a.evl<y.ini", "b.evl<x.ini"}},
        RecentCase{"taken off by any path", {{Step::Add, "a.evl"}, {Step::Add, "b.evl"}, {Step::Remove, "link.evl"}},
            {"b.evl"}},
        RecentCase{"taking off a file not there", {{Step::Add, "a.evl"}, {Step::Remove, "b.evl"}}, {"a.evl"}},
        RecentCase{"eight at the most, the oldest goes",
            {{Step::Add, "1"}, {Step::Add, "2"}, {Step::Add, "3"}, {Step::Add, "4"}, {Step::Add, "5"}, {Step::Add, "6"},
                {Step::Add, "7"}, {Step::Add, "8"}, {Step::Add, "9"}},
            {"9", "8", "7", "6", "5", "4", "3", "2"}},
        RecentCase{"a file moved up is not pushed out",
            {{Step::Add, "1"}, {Step::Add, "2"}, {Step::Add, "3"}, {Step::Add, "4"}, {Step::Add, "5"}, {Step::Add, "6"},
                {Step::Add, "7"}, {Step::Add, "8"}, {Step::Add, "1"}},
            {"1", "8", "7", "6", "5", "4", "3", "2"}}));

TEST(RecentFiles, KeptEntriesLoseLaterMentionsAndAnyBeyondTheEighth)
{
    std::vector<RecentFiles::Entry> kept;
    for (int i = 1; i <= 10; ++i)
        kept.push_back({"/lists/" + std::to_string(i) + ".evl", "/races/r.ini"});
    // The list is now 1, 2, 1 again, 3 and so on up to 10. The second mention has to be dropped
    // before counting to eight; if it took a place, the last one kept would be 7 and not 8.
    kept.insert(kept.begin() + 2, {"/lists/1.evl", "/races/other.ini"}); // an older mention of the first
    const RecentFiles recent(kept);
    ASSERT_EQ(recent.Entries().size(), RecentFiles::kMost);
    EXPECT_EQ(recent.Entries().front().path, "/lists/1.evl");
    EXPECT_EQ(recent.Entries()[1].path, "/lists/2.evl");
    EXPECT_EQ(recent.Entries().back().path, "/lists/8.evl");
    // The earlier mention is the more recent one, so its datafile counts and "/races/other.ini" is
    // gone.
    EXPECT_EQ(recent.DatafileOf("/lists/1.evl"), "/races/r.ini");
    // None of these paths needs to exist: "/lists/./2.evl" is matched by its plain form.
    EXPECT_EQ(recent.DatafileOf("/lists/./2.evl"), "/races/r.ini");
    EXPECT_EQ(recent.DatafileOf("/lists/9.evl"), std::nullopt);
    // An entry stored with an empty datafile answers like a file that is not in the list.
    EXPECT_EQ(
        RecentFiles(std::vector<RecentFiles::Entry>{{"/lists/a.evl", ""}}).DatafileOf("/lists/a.evl"), std::nullopt);
}

} // namespace
} // namespace evenmarch
