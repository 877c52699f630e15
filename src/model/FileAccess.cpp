#include "FileAccess.h"

#include "Messages.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#if defined(_WIN32)
#include <io.h>
#else
#include <sys/file.h>
#include <unistd.h>
#endif

namespace evenmarch {

namespace fs = std::filesystem;

namespace {

// The few descriptor calls, under one name on every system.
#if defined(_WIN32)
constexpr unsigned kLargestTransfer = 1u << 30;
int OpenFile(const char* path, int flags, int mode)
{
    return ::_open(path, flags | _O_BINARY, mode);
}
long long WriteFile(int descriptor, const char* data, std::size_t size)
{
    return ::_write(descriptor, data, static_cast<unsigned>(std::min<std::size_t>(size, kLargestTransfer)));
}
long long ReadFile(int descriptor, char* data, std::size_t size)
{
    return ::_read(descriptor, data, static_cast<unsigned>(std::min<std::size_t>(size, kLargestTransfer)));
}
int CloseFile(int descriptor)
{
    return ::_close(descriptor);
}
int FlushFile(int descriptor)
{
    return ::_commit(descriptor);
}
constexpr int kReadFlags = _O_RDONLY;
constexpr int kCreateFlags = _O_WRONLY | _O_CREAT | _O_EXCL;
#else
int OpenFile(const char* path, int flags, int mode)
{
    return ::open(path, flags, mode);
}
long long WriteFile(int descriptor, const char* data, std::size_t size)
{
    return ::write(descriptor, data, size);
}
long long ReadFile(int descriptor, char* data, std::size_t size)
{
    return ::read(descriptor, data, size);
}
int CloseFile(int descriptor)
{
    return ::close(descriptor);
}
int FlushFile(int descriptor)
{
    return ::fsync(descriptor);
}
// Opened without blocking: a pipe without a writer would otherwise wait for one.
constexpr int kReadFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
constexpr int kCreateFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC;
#endif

int ErrorNumber()
{
    return errno ? errno : EIO;
}

// The file a path names once every link on the way is followed, also when that file does not
// exist yet. The system's own limit of links in a row stands for a loop.
std::optional<fs::path> FollowLinks(const fs::path& path, int& error)
{
    constexpr int kMostLinksInARow = 40;
    fs::path current = path;
    for (int links = 0; links <= kMostLinksInARow; ++links) {
        std::error_code code;
        const fs::file_status status = fs::symlink_status(current, code);
        if (status.type() == fs::file_type::not_found)
            return current;
        if (code) {
            error = code.value();
            return std::nullopt;
        }
        if (status.type() != fs::file_type::symlink)
            return current;
        const fs::path target = fs::read_symlink(current, code);
        if (code) {
            error = code.value();
            return std::nullopt;
        }
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    error = ELOOP;
    return std::nullopt;
}

// A file's new copy is named after it: "army.evl.saving-" and nine digits.
constexpr std::string_view kTemporaryMark = ".saving-";
constexpr std::size_t kTemporaryDigits = 9;

// The longest file name the folder takes.
std::size_t LongestNameIn(const fs::path& folder)
{
    constexpr std::size_t kUsualLongest = 255;
#if defined(_WIN32)
    static_cast<void>(folder);
    return kUsualLongest;
#else
    const long longest = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    return longest > 0 ? static_cast<std::size_t>(longest) : kUsualLongest;
#endif
}

// What the names of a file's new copies start with: its own name, cut short (between two UTF-8
// characters) where the whole name would leave the folder's longest name no room for the mark and
// the digits.
std::string TemporaryStem(const fs::path& target)
{
    std::string stem = target.filename().string();
    const std::size_t longest = LongestNameIn(target.parent_path());
    const std::size_t added = kTemporaryMark.size() + kTemporaryDigits;
    const std::size_t room = longest > added ? longest - added : 0;
    if (stem.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80)
            --cut;
        stem.resize(cut);
    }
    return stem;
}

std::string TemporaryName(const fs::path& target, const std::string& stem)
{
    static std::mt19937_64 random{std::random_device{}()};
    std::string digits = std::to_string(random() % 1000000000);
    digits.insert(0, kTemporaryDigits - digits.size(), '0');
    return (target.parent_path() / (stem + std::string(kTemporaryMark) + digits)).string();
}

#if !defined(_WIN32)
// Whether a file of the folder is named as the new copies of the file with this stem are (earlier
// versions wrote the digits without leading zeros).
bool IsTemporaryName(std::string_view name, std::string_view stem)
{
    if (name.size() <= stem.size() + kTemporaryMark.size() || name.substr(0, stem.size()) != stem
        || name.substr(stem.size(), kTemporaryMark.size()) != kTemporaryMark)
        return false;
    const std::string_view digits = name.substr(stem.size() + kTemporaryMark.size());
    return digits.size() <= kTemporaryDigits && digits.find_first_not_of("0123456789") == std::string_view::npos;
}

bool SameInode(const struct stat& first, const struct stat& second)
{
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// A save holds its new copy locked from its creation until it is in place, so a copy named as ours
// that nobody holds was left by a save cut short (the program killed, the machine stopped): a full
// copy of the file, which nothing will ever use. Locked here before removing, it is sure to be
// that one and no save's.
void RemoveIfLeftBehind(const std::string& path)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    struct stat opened { };
    struct stat named { };
    if (::fstat(descriptor, &opened) == 0 && S_ISREG(opened.st_mode) && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0
        && ::lstat(path.c_str(), &named) == 0 && SameInode(opened, named))
        ::unlink(path.c_str());
    ::close(descriptor);
}

void RemoveCopiesLeftBehind(const fs::path& target, const std::string& stem)
{
    std::error_code error;
    fs::directory_iterator entry(target.parent_path().empty() ? fs::path(".") : target.parent_path(), error);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (IsTemporaryName(name, stem))
            RemoveIfLeftBehind((target.parent_path() / name).string());
    }
}

// Locks a new copy just made as this save's; false when another save's clearing took it for one
// left behind before the lock, so that another name is needed. Without locks on the file system
// the copy is kept unlocked, and no clearing there ever takes one.
bool HoldAsOurs(int descriptor, const std::string& path)
{
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return false;
    struct stat opened { };
    struct stat named { };
    return ::fstat(descriptor, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && SameInode(opened, named);
}
#endif

} // namespace

std::string FileError::Reason() const
{
    if (refusal == Refusal::NotARegularFile)
        return "it is not a regular file";
    return std::strerror(code);
}

std::string SaveFailureMessage(const FileError& error, const std::string& fileName)
{
    if (error.stage == FileError::Stage::Folder)
        return messages::FolderTakesNoNewFile(fileName, error.Reason(), false);
    if (error.stage == FileError::Stage::Open && error.refusal == FileError::Refusal::None)
        return messages::WriteError(error.code, fileName, error.Reason());
    return messages::SaveFailed(error.Reason());
}

std::string ReadFailureMessage(const FileError& error, const std::string& fileName)
{
    switch (error.refusal) {
    case FileError::Refusal::NotARegularFile:
        return messages::NotARegularFile(fileName);
    case FileError::Refusal::TooLarge:
        return messages::FileTooLarge(fileName);
    case FileError::Refusal::None:
        break;
    }
    return messages::ReadError(error.code, fileName, error.Reason());
}

FileText ReadWholeFile(const std::string& path, std::size_t sizeLimit)
{
    FileText result;
    errno = 0;
    const int descriptor = OpenFile(path.c_str(), kReadFlags, 0);
    if (descriptor < 0) {
        result.error = FileError{FileError::Stage::Open, ErrorNumber()};
        return result;
    }
    struct stat info { };
    if (::fstat(descriptor, &info) != 0) {
        result.error = FileError{FileError::Stage::Open, ErrorNumber()};
    } else if ((info.st_mode & S_IFMT) != S_IFREG) {
        result.error = FileError{FileError::Stage::Open, EINVAL, FileError::Refusal::NotARegularFile};
    } else if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > sizeLimit) {
        result.error = FileError{FileError::Stage::Open, EFBIG, FileError::Refusal::TooLarge};
    } else {
        // Sized from the file, one byte more to see it end; a file that grows meanwhile is read
        // on only up to its limit.
        std::size_t length = 0;
        result.text.resize(static_cast<std::size_t>(info.st_size) + 1);
        for (;;) {
            const long long got = ReadFile(descriptor, result.text.data() + length, result.text.size() - length);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                result.error = FileError{FileError::Stage::Open, ErrorNumber()};
                break;
            }
            if (got == 0)
                break;
            length += static_cast<std::size_t>(got);
            if (length > sizeLimit) {
                result.error = FileError{FileError::Stage::Open, EFBIG, FileError::Refusal::TooLarge};
                break;
            }
            if (length == result.text.size())
                result.text.resize(std::min(2 * result.text.size(), sizeLimit + 1));
        }
        result.text.resize(result.error ? 0 : length);
    }
    CloseFile(descriptor);
    if (result.text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        result.text.erase(0, 3);
    return result;
}

PendingFile::PendingFile(std::string path)
    : path_(std::move(path))
{
}

PendingFile::PendingFile(PendingFile&& other) noexcept
    : path_(std::move(other.path_))
    , target_(std::move(other.target_))
    , temporary_(std::exchange(other.temporary_, {}))
    , descriptor_(std::exchange(other.descriptor_, -1))
{
}

PendingFile::~PendingFile()
{
    if (descriptor_ >= 0)
        CloseFile(descriptor_);
    RemoveTemporary();
}

void PendingFile::RemoveTemporary()
{
    if (temporary_.empty())
        return;
    std::error_code ignored;
    fs::remove(temporary_, ignored);
    temporary_.clear();
}

std::optional<FileError> PendingFile::Fail(FileError::Stage stage, int code)
{
    if (descriptor_ >= 0)
        CloseFile(descriptor_);
    descriptor_ = -1;
    RemoveTemporary();
    return FileError{stage, code ? code : EIO};
}

std::optional<FileError> PendingFile::Create()
{
    int linkError = 0;
    const std::optional<fs::path> target = FollowLinks(path_, linkError);
    if (!target)
        return Fail(FileError::Stage::Open, linkError);
    target_ = target->string();

    // A file that may not be written is not replaced behind its owner's back.
    struct stat previous { };
    const bool replacing = ::stat(target_.c_str(), &previous) == 0;
    // Renaming over a device, a pipe or a folder would put a plain file in its place (/dev/null
    // replaced by a PDF, when run by the superuser).
    if (replacing && !S_ISREG(previous.st_mode)) {
        auto error = Fail(FileError::Stage::Open, EINVAL);
        error->refusal = FileError::Refusal::NotARegularFile;
        return error;
    }
#if !defined(_WIN32)
    errno = 0;
    if (replacing && ::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0)
        return Fail(FileError::Stage::Open, ErrorNumber());
#endif

    const std::string stem = TemporaryStem(*target);
#if !defined(_WIN32)
    RemoveCopiesLeftBehind(*target, stem);
#endif
    // Created with the old file's mode, so the new content is never more open than the old.
    const int mode = replacing ? static_cast<int>(previous.st_mode & 07777) : 0666;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary_ = TemporaryName(*target, stem);
        errno = 0;
        descriptor_ = OpenFile(temporary_.c_str(), kCreateFlags, mode);
#if !defined(_WIN32)
        if (descriptor_ >= 0 && !HoldAsOurs(descriptor_, temporary_)) {
            CloseFile(descriptor_);
            descriptor_ = -1;
            temporary_.clear();
            continue;
        }
#endif
        if (descriptor_ >= 0)
            break;
        const int error = ErrorNumber();
        temporary_.clear();
        // The file itself may be written (that was asked above), its folder not.
        if (replacing && (error == EACCES || error == EPERM))
            return Fail(FileError::Stage::Folder, error);
        if (error != EEXIST)
            return Fail(FileError::Stage::Open, error);
    }
    if (descriptor_ < 0)
        return Fail(FileError::Stage::Open, EEXIST);
#if !defined(_WIN32)
    if (replacing) {
        // Owner and group as before where the system allows it (a save by the superuser into
        // another user's file); failing that the group alone. A change of owner clears the
        // set-id bits, so the mode is set again after it.
        if (previous.st_uid != ::geteuid() || previous.st_gid != ::getegid()) {
            if (::fchown(descriptor_, previous.st_uid, previous.st_gid) != 0)
                static_cast<void>(::fchown(descriptor_, static_cast<uid_t>(-1), previous.st_gid));
        }
        if (::fchmod(descriptor_, static_cast<mode_t>(mode)) != 0)
            return Fail(FileError::Stage::Write, ErrorNumber());
    }
#endif
    return std::nullopt;
}

std::optional<FileError> PendingFile::Write(std::string_view content)
{
    if (const int error = WriteToDescriptor(descriptor_, content))
        return Fail(FileError::Stage::Write, error);
    errno = 0;
    if (FlushFile(descriptor_) != 0)
        return Fail(FileError::Stage::Write, ErrorNumber());
    return std::nullopt;
}

std::optional<FileError> PendingFile::Commit()
{
#if defined(_WIN32)
    // An open file cannot be renamed there.
    errno = 0;
    const int closed = CloseFile(descriptor_);
    descriptor_ = -1;
    if (closed != 0)
        return Fail(FileError::Stage::Write, ErrorNumber());
#endif
    std::error_code renameError;
    fs::rename(temporary_, target_, renameError);
    if (renameError)
        return Fail(FileError::Stage::Write, renameError.value());
    temporary_.clear();
    // Closed only now, so the lock keeps other saves off the new copy until it is in place; its
    // content reached the disk with the flush, so closing has nothing left that could fail.
    if (descriptor_ >= 0)
        CloseFile(descriptor_);
    descriptor_ = -1;
    return std::nullopt;
}

int WriteToDescriptor(int descriptor, std::string_view content)
{
    std::size_t written = 0;
    while (written < content.size()) {
        errno = 0;
        const long long put = WriteFile(descriptor, content.data() + written, content.size() - written);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return ErrorNumber();
        written += static_cast<std::size_t>(put);
    }
    return 0;
}

std::optional<FileError> WriteFileAtomically(const std::string& path, const std::string& content)
{
    PendingFile file(path);
    if (auto error = file.Create())
        return error;
    if (auto error = file.Write(content))
        return error;
    return file.Commit();
}

bool SameFile(const std::string& first, const std::string& second)
{
    std::error_code error;
    if (fs::equivalent(first, second, error))
        return true;
    int linkError = 0;
    const std::optional<fs::path> firstPlace = FollowLinks(first, linkError);
    const std::optional<fs::path> secondPlace = FollowLinks(second, linkError);
    return firstPlace && secondPlace && CanonicalPath(firstPlace->string()) == CanonicalPath(secondPlace->string());
}

std::string CanonicalPath(const std::string& path)
{
    if (path.empty())
        return path;
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    if (error)
        return fs::path(path).lexically_normal().string();
    const fs::path canonical = fs::weakly_canonical(absolute, error);
    return (error ? absolute.lexically_normal() : canonical).string();
}

} // namespace evenmarch
