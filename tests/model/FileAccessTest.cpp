#include "model/FileAccess.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#if defined(__unix__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace evenmarch {
namespace {

namespace fs = std::filesystem;

class FileAccessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Tests run in parallel processes: each gets a folder of its own.
        folder = fs::temp_directory_path()
            / ("evenmarch-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-"
                + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string Path(const char* name) const { return (folder / name).string(); }

    static std::string Contents(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::size_t FilesInFolder() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    fs::path folder;
};

TEST_F(FileAccessTest, WritesANewFileAndReplacesAnOldOne)
{
    const std::string path = Path("army.evl");
    EXPECT_FALSE(WriteFileAtomically(path, "first\r\n").has_value());
    EXPECT_EQ(Contents(path), "first\r\n");
    EXPECT_FALSE(WriteFileAtomically(path, "second\r\n").has_value());
    EXPECT_EQ(ReadWholeFile(path).text, "second\r\n");
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(FileAccessTest, SavingThroughALinkUpdatesTheLinkedFile)
{
    const std::string real = Path("real.evl");
    const std::string link = Path("link.evl");
    std::ofstream(real) << "old";
    fs::create_symlink(real, link);
    EXPECT_FALSE(WriteFileAtomically(link, "new").has_value());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Contents(real), "new");
}

TEST_F(FileAccessTest, AFolderThatDoesNotExistFailsAtCreation)
{
    const auto error = WriteFileAtomically(Path("missing/army.evl"), "x");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->stage, FileError::Stage::Open);
    EXPECT_EQ(error->code, ENOENT);
}

TEST_F(FileAccessTest, ATargetThatIsAFolderFailsAndStaysAFolder)
{
    const std::string path = Path("taken");
    fs::create_directory(path);
    const auto error = WriteFileAtomically(path, "x");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->stage, FileError::Stage::Write);
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_EQ(FilesInFolder(), 1u);   // no temporary file left behind
}

#if defined(__unix__)
TEST_F(FileAccessTest, AWriteThatFailsLeavesThePreviousFileWhole)
{
    const std::string path = Path("army.evl");
    std::ofstream(path, std::ios::binary) << "the saved list";

    // The process may write no file larger than 64 bytes: the write fails as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto error = WriteFileAtomically(path, std::string(4096, 'x'));
    setrlimit(RLIMIT_FSIZE, &previous);

    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->stage, FileError::Stage::Write);
    EXPECT_EQ(error->code, EFBIG);
    EXPECT_FALSE(error->Reason().empty());
    EXPECT_EQ(Contents(path), "the saved list");
    EXPECT_EQ(FilesInFolder(), 1u);
}
#endif

#if defined(__unix__)
TEST_F(FileAccessTest, AReadOnlyFolderFailsAtCreationAndLeavesTheFileWhole)
{
    const std::string path = Path("army.evl");
    std::ofstream(path, std::ios::binary) << "the saved list";
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read
            | fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

    // The superuser writes anywhere, so the save is tried in a child that has given that up.
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                std::_Exit(2);
            const auto error = WriteFileAtomically(path, "new");
            std::_Exit(error && error->stage == FileError::Stage::Open && error->code == EACCES ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(Contents(path), "the saved list");
    EXPECT_EQ(FilesInFolder(), 1u);
}
#endif

TEST_F(FileAccessTest, ReadingReportsTheSystemsErrorNumber)
{
    EXPECT_EQ(ReadWholeFile(Path("absent.evl")).error->code, ENOENT);
    EXPECT_TRUE(ReadWholeFile(folder.string()).error.has_value());
    std::ofstream(Path("list.evl"), std::ios::binary) << std::string("a\0b", 3);
    const FileText read = ReadWholeFile(Path("list.evl"));
    EXPECT_FALSE(read.error.has_value());
    EXPECT_EQ(read.text, std::string("a\0b", 3));
}

} // namespace
} // namespace evenmarch
