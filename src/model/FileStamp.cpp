/*
 * Remembers a file's size, time and content hash after a read or write, and later compares them
 * with the disk, reading the content again unless size and time both still match.
 */
#include "FileStamp.h"

#include "FileAccess.h"

#include <functional>
#include <system_error>
#include <utility>

namespace evenmarch {

FileStamp FileStamp::Of(std::string path, std::string_view content)
{
    FileStamp stamp;
    std::error_code error;
    stamp.size_ = std::filesystem::file_size(path, error);
    stamp.time_ = std::filesystem::last_write_time(path, error);
    stamp.hash_ = std::hash<std::string_view>{}(content);
    // Moved last, since the size and time above are still looked up through path.
    stamp.path_ = std::move(path);
    return stamp;
}

FileStamp FileStamp::Take(std::string path, std::size_t sizeLimit)
{
    const FileText file = ReadWholeFile(path, sizeLimit);
    if (file.error)
        return FileStamp();
    return Of(std::move(path), file.text);
}

bool FileStamp::ChangedOnDisk(std::size_t sizeLimit) const
{
    if (path_.empty())
        return false;
    std::error_code error;
    if (!std::filesystem::exists(path_, error))
        return false;
    const std::uintmax_t size = std::filesystem::file_size(path_, error);
    const std::filesystem::file_time_type time = std::filesystem::last_write_time(path_, error);
    if (!error && size == size_ && time == time_)
        return false;
    const FileText file = ReadWholeFile(path_, sizeLimit);
    // Compares the text as ReadWholeFile() returns it, so content given to Of() must be in that
    // form, without a byte order mark, to match.
    return file.error || std::hash<std::string_view>{}(file.text) != hash_;
}

} // namespace evenmarch
