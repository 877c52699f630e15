/*
 * Checks that a stamp tells whether a file still holds the bytes it was made from. Each test
 * starts with a small file in a folder of its own, takes a stamp from known text or from the disk,
 * then rewrites, touches or removes the file and asks again. The number passed along is a size
 * limit for reading.
 */
#include "model/FileStamp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace evenmarch {
namespace {

namespace fs = std::filesystem;

class FileStampTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path()
            / ("evenmarch-stamp-" + std::to_string(::getpid()) + "-"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
        path = (folder / "army.evl").string();
        Write("units\n");
    }
    void TearDown() override { fs::remove_all(folder); }

    void Write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    // Moves the time ten seconds on, so that it differs from the earlier one however coarse the
    // file system's clock is.
    void Later() { fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(10)); }

    fs::path folder;
    std::string path;
};

TEST_F(FileStampTest, OnlyOtherBytesOnDiskAreAChange)
{
    const FileStamp stamp = FileStamp::Of(path, "units\n");
    EXPECT_TRUE(stamp.IsOf(path));
    EXPECT_FALSE(stamp.IsOf(path + "x"));
    EXPECT_FALSE(stamp.ChangedOnDisk(1000));

    // Written again with the same bytes, or touched: no change.
    Write("units\n");
    Later();
    EXPECT_FALSE(stamp.ChangedOnDisk(1000));

    // Other bytes of the same size.
    Write("stinu\n");
    Later();
    EXPECT_TRUE(stamp.ChangedOnDisk(1000));

    Write("units and more\n");
    EXPECT_TRUE(stamp.ChangedOnDisk(1000));
    // Too large to read now: it cannot be what was written.
    EXPECT_TRUE(stamp.ChangedOnDisk(4));
}

TEST_F(FileStampTest, AFileGoneHoldsNothingToWriteOverAndNoStampIsOfAnyFile)
{
    const FileStamp taken = FileStamp::Take(path, 1000);
    EXPECT_TRUE(taken.IsOf(path));
    EXPECT_FALSE(taken.ChangedOnDisk(1000));
    fs::remove(path);
    EXPECT_FALSE(taken.ChangedOnDisk(1000));
    // Taking a stamp of a missing file gives one that belongs to no path, not even the one asked
    // for.
    EXPECT_FALSE(FileStamp::Take(path, 1000).IsOf(path));
    EXPECT_FALSE(FileStamp().IsOf(""));
    EXPECT_FALSE(FileStamp().ChangedOnDisk(1000));
}

} // namespace
} // namespace evenmarch
