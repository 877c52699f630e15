/*
 * Checks how whole files are saved and read against a real file system: what ends up in the
 * target, which stage, code or refusal an error carries, and what else remains in the folder. Each
 * test works in a folder that SetUp creates and TearDown removes, and many count its entries to
 * show that no temporary copy was left. An empty optional from a save means success. PendingFile
 * is also driven step by step, through Create, Write and Commit. Saves that die by a signal or
 * give up the superuser's rights for good run in the child process of EXPECT_EXIT.
 */
#include "model/FileAccess.h"
#include "model/Messages.h"

#include "OrdinaryUser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#if defined(__unix__)
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace evenmarch {
namespace {

namespace fs = std::filesystem;

// 1 MiB (1048576 bytes), well above the few kilobytes the tests write, so a read with this limit
// meets it only in the test of the 8 GB file.
constexpr std::size_t kLimit = 1 << 20;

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
    // Removing entries needs write permission on the folder, so a test that takes it away has to
    // give it back before it ends. Links are removed themselves; what they point to is not
    // followed.
    void TearDown() override { fs::remove_all(folder); }

    std::string Path(const char* name) const { return (folder / name).string(); }

    // Reads with the standard stream instead of ReadWholeFile, so a save is not judged by the code
    // under test. Binary mode keeps \r\n as written. A file that cannot be opened gives an empty
    // string, just as an empty file does.
    static std::string Contents(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Counts folders and links as well as files, but does not go down into subfolders.
    std::size_t FilesInFolder() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    // The files of the folder other than the one named.
    std::vector<fs::path> OthersThan(const std::string& path) const
    {
        // Paths are compared by their spelling, so the argument must come from Path(). The order
        // of the result is whatever the directory iterator gives; callers that compare whole lists
        // sort them first.
        std::vector<fs::path> others;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (entry.path() != path)
                others.push_back(entry.path());
        }
        return others;
    }

    fs::path folder;
};

TEST_F(FileAccessTest, WritesANewFileAndReplacesAnOldOne)
{
    const std::string path = Path("army.evl");
    EXPECT_FALSE(WriteFileAtomically(path, "first\r\n").has_value());
    EXPECT_EQ(Contents(path), "first\r\n");
    EXPECT_FALSE(WriteFileAtomically(path, "second\r\n").has_value());
    EXPECT_EQ(ReadWholeFile(path, kLimit).text, "second\r\n");
    // One entry after two saves: neither of them left its temporary copy beside the file.
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(FileAccessTest, SavingThroughALinkUpdatesTheLinkedFile)
{
    const std::string real = Path("real.evl");
    const std::string link = Path("link.evl");
    // The unnamed stream is destroyed at the end of the statement, so the bytes are in the file
    // before the next line runs.
    std::ofstream(real) << "old";
    fs::create_symlink(real, link);
    EXPECT_FALSE(WriteFileAtomically(link, "new").has_value());
    // A new file put in the link's own place would turn link.evl into a plain file and leave
    // real.evl with its old text. The two checks rule out both.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Contents(real), "new");
}

TEST_F(FileAccessTest, AFolderThatDoesNotExistFailsAtCreation)
{
    const auto error = WriteFileAtomically(Path("missing/army.evl"), "x");
    ASSERT_TRUE(error.has_value());
    // The missing folder is not created on the way: the save stops before anything is written,
    // with the system's code for a missing path.
    EXPECT_EQ(error->stage, FileError::Stage::Open);
    EXPECT_EQ(error->code, ENOENT);
}

TEST_F(FileAccessTest, ATargetThatIsAFolderFailsAndStaysAFolder)
{
    const std::string path = Path("taken");
    fs::create_directory(path);
    const auto error = WriteFileAtomically(path, "x");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->stage, FileError::Stage::Open);
    // Reason() words the refusal here. For an error without a refusal, as in the link loop test
    // below, it gives the system's text for the code.
    EXPECT_EQ(error->Reason(), "it is not a regular file");
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_EQ(FilesInFolder(), 1u); // no temporary file left behind
}

#if defined(__unix__)
TEST_F(FileAccessTest, APipeIsNeverReplacedByAPlainFile)
{
    // A pipe stands for a device here: the test must not risk /dev/null on a machine where it
    // runs as the superuser.
    const std::string pipe = Path("pipe.pdf");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string link = Path("link.pdf");
    fs::create_symlink(pipe, link);
    // The pipe is tried by its own name and through the link, since the kind that counts is that
    // of the file a link leads to.
    for (const std::string& path : {pipe, link}) {
        const auto error = WriteFileAtomically(path, "x");
        ASSERT_TRUE(error.has_value()) << path;
        EXPECT_EQ(error->refusal, FileError::Refusal::NotARegularFile) << path;
    }
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_EQ(FilesInFolder(), 2u); // no temporary file left behind
}
#endif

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
    // Only the soft limit drops. The hard one stays as it was, so the old value can be put back
    // without special rights. SIGXFSZ is ignored above because its default action would end the
    // process; ignored, it lets the write return EFBIG once 64 of the 4096 bytes are reached.
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto error = WriteFileAtomically(path, std::string(4096, 'x'));
    // Put back before the first assertion: a failed ASSERT_TRUE leaves the function at once, and
    // the limit would then stay on for whatever else this process writes.
    setrlimit(RLIMIT_FSIZE, &previous);

    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->stage, FileError::Stage::Write);
    EXPECT_EQ(error->code, EFBIG);
    EXPECT_FALSE(error->Reason().empty());
    EXPECT_EQ(Contents(path), "the saved list");
    // The partly written copy is gone too, not just kept away from the target.
    EXPECT_EQ(FilesInFolder(), 1u);
}
#endif

#if defined(__unix__)
// The child reports through its exit status: 2 when it could not give up its rights, 1 when a save
// succeeded or failed in another way, 0 when both were refused as expected. It changes the group
// before the user, because after setuid it would no longer have the right to change the group.
TEST_F(FileAccessTest, AReadOnlyFolderFailsAtCreationAndLeavesTheFileWhole)
{
    // A file its user may write stands in a folder that takes no new file, so no new copy can be
    // made beside it: refused for its folder. A file the user may not write is refused for itself.
    const std::string writable = Path("writable.evl");
    const std::string readOnly = Path("read-only.evl");
    std::ofstream(writable, std::ios::binary) << "the saved list";
    std::ofstream(readOnly, std::ios::binary) << "the saved list";
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Run by the superuser, the child becomes kNobody. The file has to be writable for that user,
    // or the refusal would come from the file and not from its folder.
    ASSERT_TRUE(testing::OrdinaryUser::Own(writable));
    // Read and search without write: files in the folder can still be reached and opened, but no
    // entry can be added.
    fs::permissions(folder,
        fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec
            | fs::perms::others_read | fs::perms::others_exec);

    // The superuser writes anywhere, so the save is tried in a child that has given that up.
    EXPECT_EXIT(
        {
            constexpr uid_t kNobody = testing::OrdinaryUser::kNobody;
            if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
                std::_Exit(2);
            const auto forFolder = WriteFileAtomically(writable, "new");
            const auto forFile = WriteFileAtomically(readOnly, "new");
            std::_Exit(forFolder && forFolder->stage == FileError::Stage::Folder && forFolder->code == EACCES && forFile
                        && forFile->stage == FileError::Stage::Open && forFile->code == EACCES
                    ? 0
                    : 1);
        },
        ::testing::ExitedWithCode(0), "");
    // Write permission comes back here so that TearDown can empty the folder.
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(Contents(writable), "the saved list");
    EXPECT_EQ(Contents(readOnly), "the saved list");
    EXPECT_EQ(FilesInFolder(), 2u);
    EXPECT_EQ(SaveFailureMessage(FileError{FileError::Stage::Folder, EACCES}, writable),
        messages::FolderTakesNoNewFile(writable, std::strerror(EACCES), false));
}
#endif

#if defined(__unix__)
TEST_F(FileAccessTest, AFileNameAsLongAsTheFolderTakesIsSavedAndReplaced)
{
    // The new copy's name adds 17 bytes to the file's: it is cut short to fit, between two
    // characters of a UTF-8 name.
    const std::size_t longest = static_cast<std::size_t>(::pathconf(folder.c_str(), _PC_NAME_MAX));
    // The lengths below subtract up to 20 from this unsigned number, which would wrap around if it
    // were smaller.
    ASSERT_GE(longest, 64u);
    // With a limit of 255 the loop stops at 250 bytes, and the leading c and .evl bring the name
    // to exactly 255. The c puts the start of each two-byte character at an odd offset. Cutting to
    // 255 - 17 = 238 bytes would therefore keep just the first byte of the character at offset
    // 237, so the cut has to fall one byte earlier.
    std::string umlauts;
    while (umlauts.size() + 2 + 4 <= longest)
        umlauts += "\xC3\xBC"; // ü
    // With a limit of 255 the first name has 235 + 4 = 239 bytes, and 17 more make 256, one too
    // many. The second fills all 255 bytes by itself.
    const std::string names[] = {
        std::string(longest - 16 - 4, 'a') + ".evl", // one byte longer than fitted before
        std::string(longest - 4, 'b') + ".evl",
        "c" + umlauts + ".evl",
    };
    // Each name is saved twice, since the first save creates the file and the second has to
    // replace it.
    for (const std::string& name : names) {
        ASSERT_LE(name.size(), longest);
        const std::string path = Path(name.c_str());
        EXPECT_FALSE(WriteFileAtomically(path, "first").has_value()) << name.size();
        EXPECT_FALSE(WriteFileAtomically(path, "second").has_value()) << name.size();
        EXPECT_EQ(Contents(path), "second") << name.size();
    }
    EXPECT_EQ(FilesInFolder(), 3u);
}
#endif

#if defined(__unix__)
TEST_F(FileAccessTest, CopiesLeftByASaveCutShortAreRemovedAtTheNextSaveAndNothingElse)
{
    const std::string path = Path("army.evl");
    std::ofstream(path, std::ios::binary) << "the saved list";
    // A save under way beside the others: its new copy is its own.
    PendingFile underWay(path);
    // This copy belongs to a save that is still alive. It stays pending to the end of the test,
    // and the save in between must tell it from the copy of a dead one and spare it.
    ASSERT_FALSE(underWay.Create().has_value());
    ASSERT_FALSE(underWay.Write("from the save under way").has_value());
    const std::vector<fs::path> before = OthersThan(path);
    // The copy's name is not known beforehand, so it is found as the one entry besides army.evl.
    ASSERT_EQ(before.size(), 1u);
    // A save killed in the middle of writing (the process may write no file beyond 64 bytes)
    // leaves its new copy, a full copy of the list once it was written.
    rlimit noCore{};
    rlimit small{};
    // The current values are read first so that the hard limit stays unchanged. Both limits are
    // set in the child alone, so nothing has to be put back here. noCore is all zero, which keeps
    // the killed child from writing a core file.
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &small), 0);
    small.rlim_cur = 64;
    // The child sets SIGXFSZ back to its default because a forked process inherits an ignored
    // signal, and the write would then merely fail. Exit status 1 would mean that the save
    // returned instead of being killed.
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_DFL);
            if (::setrlimit(RLIMIT_CORE, &noCore) != 0 || ::setrlimit(RLIMIT_FSIZE, &small) != 0)
                std::_Exit(2);
            WriteFileAtomically(path, std::string(4096, 'x'));
            std::_Exit(1);
        },
        ::testing::KilledBySignal(SIGXFSZ), "");
    std::vector<fs::path> killed = OthersThan(path);
    // Taking out the live save's copy leaves the one the killed child could not clean up.
    killed.erase(std::remove(killed.begin(), killed.end(), before[0]), killed.end());
    ASSERT_EQ(killed.size(), 1u);
    // As earlier versions named theirs, without leading zeros.
    std::ofstream(Path("army.evl.saving-4711"), std::ios::binary) << "an older copy";

    // Named otherwise, or no plain file: not ours.
    for (const char* name : {"army.evl.saving-1234567890", "army.evl.saving-12345678x", "army.evl.saving-",
             "other.evl.saving-123456789", "army.evl.saving-123456789.txt", "keep.txt"})
        std::ofstream(Path(name), std::ios::binary) << "kept";
    // Both names end in .saving- and nine digits, 8 + 9 = 17 bytes, so the name alone would make
    // them copies of army.evl. What has to protect them is their kind: a folder and a link.
    fs::create_directory(Path("army.evl.saving-000000001"));
    fs::create_symlink(Path("keep.txt"), Path("army.evl.saving-000000002"));

    // The expected result is the folder as it stands now, less the two leftovers; everything else
    // has to survive the save.
    std::vector<fs::path> expected = OthersThan(path);
    expected.erase(std::remove(expected.begin(), expected.end(), killed[0]), expected.end());
    expected.erase(std::remove(expected.begin(), expected.end(), folder / "army.evl.saving-4711"), expected.end());
    // Erasing a path that is not in the list does nothing and gives no sign, so the size proves
    // that both were found: 11 entries besides army.evl become 9.
    ASSERT_EQ(expected.size(), OthersThan(path).size() - 2);

    EXPECT_FALSE(WriteFileAtomically(path, "new").has_value());
    EXPECT_EQ(Contents(path), "new");
    std::vector<fs::path> left = OthersThan(path);
    // A directory iterator promises no order, so both lists are sorted before they are compared.
    std::sort(left.begin(), left.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
    // The link ending in 000000002 points here, so a clean-up that acted through the link would
    // show in this file.
    EXPECT_EQ(Contents(Path("keep.txt")), "kept");

    // The save begun first can still be finished after another has replaced the file, and the one
    // committed last decides the contents.
    EXPECT_FALSE(underWay.Commit().has_value());
    EXPECT_EQ(Contents(path), "from the save under way");
}
#endif

TEST_F(FileAccessTest, SameFileKnowsAFileByEachPathThatLeadsToIt)
{
    std::ofstream(Path("list.evl")) << "a list";
    std::ofstream(Path("other.evl")) << "another list";
    fs::create_hard_link(Path("list.evl"), Path("hard.evl"));
    // A relative target is resolved against the link's own folder, so this link leads to the same
    // place as Path("absent.pdf").
    fs::create_symlink("absent.pdf", Path("dangling.pdf"));
    // Joining paths does not normalise them, so the dot stays in the string and the two spellings
    // differ.
    const std::string dotted = (folder / "." / "absent.pdf").string();
    struct Case {
        std::string first;
        std::string second;
        bool same;
    };
    // The first three pairs are files that exist, where a hard link is the same file and equal
    // kind or folder is not enough. The others involve a file not yet there, which can be compared
    // by the place it would be created in and nothing else.
    const Case cases[] = {
        {Path("list.evl"), Path("list.evl"), true},
        {Path("list.evl"), Path("hard.evl"), true},
        {Path("list.evl"), Path("other.evl"), false},
        {Path("absent.pdf"), dotted, true}, // neither there yet
        {Path("absent.pdf"), Path("dangling.pdf"), true}, // written through the link, it is that file
        {Path("absent.pdf"), Path("absent.jsonl"), false},
        {Path("absent.pdf"), Path("list.evl"), false},
    };
    // Asked both ways round, since the answer must not depend on which path comes first.
    for (const Case& c : cases) {
        EXPECT_EQ(SameFile(c.first, c.second), c.same) << c.first << " and " << c.second;
        EXPECT_EQ(SameFile(c.second, c.first), c.same) << c.second << " and " << c.first;
    }
}

TEST_F(FileAccessTest, ReadingReportsTheSystemsErrorNumber)
{
    EXPECT_EQ(ReadWholeFile(Path("absent.evl"), kLimit).error->code, ENOENT);
    // Here it is enough that a folder gives an error; the next test checks which refusal it is.
    EXPECT_TRUE(ReadWholeFile(folder.string(), kLimit).error.has_value());
    // The length is passed because a string made from the bare literal would end at the zero byte
    // and hold just "a".
    std::ofstream(Path("list.evl"), std::ios::binary) << std::string("a\0b", 3);
    const FileText read = ReadWholeFile(Path("list.evl"), kLimit);
    EXPECT_FALSE(read.error.has_value());
    EXPECT_EQ(read.text, std::string("a\0b", 3));
}

#if defined(__unix__)
TEST_F(FileAccessTest, ReadingRefusesWhatIsNotARegularFileWithoutWaiting)
{
    const std::string pipe = Path("pipe.evl");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // A pipe without a writer and a device without an end would hold a reader for ever: the
    // child that reads gives up after ten seconds.
    for (const std::string& path : {pipe, std::string("/dev/zero"), folder.string()}) {
        // Should the read block, SIGALRM ends the child by its default action. That is no exit
        // with status 0, so the test fails instead of hanging.
        EXPECT_EXIT(
            {
                ::alarm(10);
                const FileText read = ReadWholeFile(path, kLimit);
                std::_Exit(read.error && read.error->refusal == FileError::Refusal::NotARegularFile ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "")
            << path;
    }
}
#endif

TEST_F(FileAccessTest, ReadingRefusesAFileLargerThanItsLimit)
{
    const std::string path = Path("big.evl");
    std::ofstream(path, std::ios::binary) << std::string(1000, 'x');
    // The limit itself is still allowed: 1000 bytes pass with a limit of 1000 and are refused with
    // 999.
    EXPECT_EQ(ReadWholeFile(path, 1000).text, std::string(1000, 'x'));
    const FileText refused = ReadWholeFile(path, 999);
    ASSERT_TRUE(refused.error.has_value());
    EXPECT_EQ(refused.error->refusal, FileError::Refusal::TooLarge);
    // A refused read hands back no partial text that a caller could take for the whole file.
    EXPECT_EQ(refused.text, "");

    // Far larger than the limit (8 GB, sparse): refused by its size alone.
    fs::resize_file(path, std::uintmax_t{8} << 30);
    // The size is 2^33 bytes, whose lower 32 bits are all zero: kept in 32 bits it would look like
    // an empty file. The 8 is widened before the shift because the result does not fit an int.
    EXPECT_EQ(ReadWholeFile(path, kLimit).error->refusal, FileError::Refusal::TooLarge);
#if defined(__linux__)
    // A file whose size says nothing (the system's own files say 0) is read only up to its limit.
    const FileText status = ReadWholeFile("/proc/self/maps", 16);
    ASSERT_TRUE(status.error.has_value());
    EXPECT_EQ(status.error->refusal, FileError::Refusal::TooLarge);
    // The same file is accepted under the larger limit, so a reported size of 0 is in itself no
    // reason for a refusal.
    EXPECT_FALSE(ReadWholeFile("/proc/self/maps", kLimit).error.has_value());
#endif
}

TEST_F(FileAccessTest, EachReadFailureHasItsMessage)
{
    // The number in brackets is the error code as Linux counts it, 2 for ENOENT and 40 for ELOOP,
    // followed by the system's text for it.
    EXPECT_EQ(ReadFailureMessage(FileError{FileError::Stage::Open, ENOENT}, "a.evl"),
        "There was an error(2) while reading from the file a.evl: No such file or directory.");
    EXPECT_EQ(ReadFailureMessage(FileError{FileError::Stage::Open, ELOOP}, "a.evl"),
        "There was an error(40) while reading from the file a.evl: Too many levels of symbolic links.");
    // A refusal takes precedence over the code: EINVAL is set as well, but neither its number nor
    // its text appears.
    EXPECT_EQ(
        ReadFailureMessage(FileError{FileError::Stage::Open, EINVAL, FileError::Refusal::NotARegularFile}, "a.evl"),
        "The file a.evl is not a regular file.");
    EXPECT_EQ(ReadFailureMessage(FileError{FileError::Stage::Open, EFBIG, FileError::Refusal::TooLarge}, "a.evl"),
        messages::FileTooLarge("a.evl"));
}

TEST_F(FileAccessTest, AByteOrderMarkAtTheStartIsNotPartOfTheText)
{
    std::ofstream(Path("marked.evl"), std::ios::binary) << "\xEF\xBB\xBFIron Legion\r\n";
    EXPECT_EQ(ReadWholeFile(Path("marked.evl"), kLimit).text, "Iron Legion\r\n");
    // The same three bytes further inside are ordinary text and stay.
    std::ofstream(Path("inside.evl"), std::ios::binary) << "Iron\xEF\xBB\xBF\r\n";
    EXPECT_EQ(ReadWholeFile(Path("inside.evl"), kLimit).text, "Iron\xEF\xBB\xBF\r\n");
    // Two of the three bytes are no mark, so they stay. The text is also shorter than the mark it
    // is compared with.
    std::ofstream(Path("short.evl"), std::ios::binary) << "\xEF\xBB";
    EXPECT_EQ(ReadWholeFile(Path("short.evl"), kLimit).text, "\xEF\xBB");
}

#if defined(__unix__)
TEST_F(FileAccessTest, AReadOnlyFileIsRefusedAsTheSystemRefusesIt)
{
    const std::string path = Path("army.evl");
    std::ofstream(path, std::ios::binary) << "the saved list";
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The folder is handed over as well, so that the refusal can come from nothing but the file's
    // own mode.
    ASSERT_TRUE(testing::OrdinaryUser::Own(folder.string()) && testing::OrdinaryUser::Own(path));

    // Declared outside the block so that the checks can run after the ordinary user's scope has
    // ended.
    std::optional<FileError> error;
    {
        const testing::OrdinaryUser user;
        error = WriteFileAtomically(path, "new");
    }
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->stage, FileError::Stage::Open);
    EXPECT_EQ(error->code, EACCES);
    EXPECT_EQ(Contents(path), "the saved list");
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(FileAccessTest, TheNewFileHasTheOldOnesModeAndOwnerFromTheStart)
{
    const std::string path = Path("private.evl");
    std::ofstream(path, std::ios::binary) << "the saved list";
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    // The superuser saves into another user's file.
    const bool superuser = ::geteuid() == 0;
    ASSERT_TRUE(testing::OrdinaryUser::Own(path));

    // The save dies in the middle of writing (the process may write no file beyond 64 bytes), so
    // the new file stays behind as it was made.
    rlimit noCore{};
    rlimit small{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &small), 0);
    small.rlim_cur = 64;
    // With a umask of 022 a file created in the usual way with 0666 would come out as 0644,
    // readable by everyone while the list is written. Finding 0600 afterwards shows that the mode
    // came from the old file.
    EXPECT_EXIT(
        {
            ::umask(022);
            std::signal(SIGXFSZ, SIG_DFL);
            if (::setrlimit(RLIMIT_CORE, &noCore) != 0 || ::setrlimit(RLIMIT_FSIZE, &small) != 0)
                std::_Exit(2);
            WriteFileAtomically(path, std::string(4096, 'x'));
            std::_Exit(1);
        },
        ::testing::KilledBySignal(SIGXFSZ), "");

    const std::vector<fs::path> left = OthersThan(path);
    ASSERT_EQ(left.size(), 1u);
    struct stat made { };
    ASSERT_EQ(::stat(left[0].c_str(), &made), 0);
    // The mask drops the file type and keeps the permission bits along with set-user-ID,
    // set-group-ID and sticky.
    EXPECT_EQ(made.st_mode & 07777, 0600u);
    // Giving a file to another user takes the superuser's rights, so the owner is checked only
    // when the test runs with them.
    if (superuser) {
        EXPECT_EQ(made.st_uid, testing::OrdinaryUser::kNobody);
        EXPECT_EQ(made.st_gid, testing::OrdinaryUser::kNobody);
    }
    EXPECT_EQ(Contents(path), "the saved list");
}

TEST_F(FileAccessTest, AReplacedFileKeepsItsModeOwnerAndGroup)
{
    const std::string path = Path("army.evl");
    std::ofstream(path, std::ios::binary) << "old";
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(testing::OrdinaryUser::Own(path));
    // Owner and group are compared with what they were before, since they depend on who runs the
    // test.
    struct stat before { };
    ASSERT_EQ(::stat(path.c_str(), &before), 0);

    EXPECT_FALSE(WriteFileAtomically(path, "new").has_value());
    struct stat after { };
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(Contents(path), "new");
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
}
#endif

TEST_F(FileAccessTest, SavingThroughADanglingLinkCreatesTheFileItPointsTo)
{
    fs::create_directory(folder / "lists");
    const std::string link = Path("link.evl");
    // Resolved against the working folder instead, the target would miss the lists folder made
    // above, and the save would fail or land elsewhere.
    fs::create_symlink(fs::path("lists") / "army.evl", link); // relative to the link's folder
    EXPECT_FALSE(WriteFileAtomically(link, "new").has_value());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Contents((folder / "lists" / "army.evl").string()), "new");
    // The link and the lists folder; the new file inside lists is not counted here.
    EXPECT_EQ(FilesInFolder(), 2u);
}

TEST_F(FileAccessTest, ALinkLoopIsRefusedWithTheSystemsErrorAndLeavesNothing)
{
    fs::create_symlink("b.evl", Path("a.evl"));
    fs::create_symlink("a.evl", Path("b.evl"));
    // Nothing may be left in the working folder either.
    const fs::path working = fs::current_path();
    // With the test folder as working folder, a file created under a bare relative name would land
    // here and show in the count below.
    fs::current_path(folder);
    const auto error = WriteFileAtomically(Path("a.evl"), "new");
    // Restored before the assertions, because a failed one returns at once and TearDown would then
    // remove the folder the process stands in.
    fs::current_path(working);

    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->stage, FileError::Stage::Open);
    EXPECT_EQ(error->code, ELOOP);
    EXPECT_EQ(error->Reason(), std::strerror(ELOOP));
    EXPECT_EQ(FilesInFolder(), 2u);
}

TEST_F(FileAccessTest, AFileLeftUncommittedLeavesNothing)
{
    const std::string path = Path("army.evl");
    std::ofstream(path, std::ios::binary) << "old";
    {
        PendingFile pending(path);
        ASSERT_FALSE(pending.Create().has_value());
        ASSERT_FALSE(pending.Write("new").has_value());
        // The old file and the new copy, side by side in the same folder until Commit.
        EXPECT_EQ(FilesInFolder(), 2u);
    }
    // The block has ended without Commit, so the destructor of pending has removed the copy and
    // the target was not touched.
    EXPECT_EQ(Contents(path), "old");
    EXPECT_EQ(FilesInFolder(), 1u);
}

} // namespace
} // namespace evenmarch
