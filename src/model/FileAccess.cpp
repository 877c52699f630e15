#include "FileAccess.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

namespace evenmarch {

namespace fs = std::filesystem;

namespace {

// A name beside the target that no other file has: the "x" mode refuses an existing file.
std::FILE* CreateTemporaryBeside(const fs::path& target, fs::path& temporary)
{
    static std::mt19937_64 random{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target;
        temporary += ".saving-" + std::to_string(random() % 1000000000);
        if (std::FILE* file = std::fopen(temporary.string().c_str(), "wbx"))
            return file;
        if (errno != EEXIST)
            return nullptr;
    }
    return nullptr;
}

bool FlushToDisk(std::FILE* file)
{
    if (std::fflush(file) != 0)
        return false;
#if defined(__unix__) || defined(__APPLE__)
    if (::fsync(::fileno(file)) != 0)
        return false;
#endif
    return true;
}

} // namespace

std::string FileError::Reason() const
{
    return std::strerror(code);
}

FileText ReadWholeFile(const std::string& path)
{
    FileText result;
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        result.error = FileError{FileError::Stage::Open, errno ? errno : EIO};
        return result;
    }
    // The text is read straight into its string, sized once from the file's size; stdio's own
    // buffer would only add a copy. The size is a hint: a file that changes meanwhile is still
    // read to its end.
    std::setvbuf(file, nullptr, _IONBF, 0);
    std::error_code noSize;
    const std::uintmax_t expected = fs::file_size(path, noSize);
    std::size_t length = 0;
    result.text.resize(noSize ? std::size_t{1} << 16 : static_cast<std::size_t>(expected) + 1);
    for (;;) {
        const std::size_t got = std::fread(result.text.data() + length, 1, result.text.size() - length, file);
        length += got;
        if (length < result.text.size())
            break;
        result.text.resize(2 * result.text.size());
    }
    result.text.resize(length);
    if (std::ferror(file))
        result.error = FileError{FileError::Stage::Open, errno ? errno : EIO};
    std::fclose(file);
    return result;
}

std::optional<FileError> WriteFileAtomically(const std::string& path, const std::string& content)
{
    std::error_code ignored;
    fs::path target = path;
    if (fs::is_symlink(target, ignored))
        target = fs::weakly_canonical(target, ignored);

    fs::path temporary;
    errno = 0;
    std::FILE* file = CreateTemporaryBeside(target, temporary);
    if (!file)
        return FileError{FileError::Stage::Open, errno ? errno : EIO};

    const auto fail = [&](int code) {
        std::error_code removeError;
        fs::remove(temporary, removeError);
        return FileError{FileError::Stage::Write, code ? code : EIO};
    };

    errno = 0;
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size() && FlushToDisk(file);
    const int writeError = errno;
    if (std::fclose(file) != 0 || !written)
        return fail(written ? errno : writeError);

    // A replaced file keeps the permissions it had.
    const fs::file_status previous = fs::status(target, ignored);
    if (fs::exists(previous))
        fs::permissions(temporary, previous.permissions(), ignored);

    std::error_code renameError;
    fs::rename(temporary, target, renameError);
    if (renameError)
        return fail(renameError.value());
    return std::nullopt;
}

} // namespace evenmarch
