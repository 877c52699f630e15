#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace evenmarch {

// What the program last read from a file or wrote to it: its size, its time and a hash of its
// content. Another program (or another copy of this one) that writes the file since leaves it
// changed on disk, which a save asks about before writing over it.
class FileStamp {
public:
    // Of no file: nothing of it was read or written.
    FileStamp() = default;

    // content: what was just read from the file or written to it.
    static FileStamp Of(std::string path, std::string_view content);
    // Reads the file for its content (up to sizeLimit bytes); of no file when it cannot be read.
    static FileStamp Take(std::string path, std::size_t sizeLimit);

    // The path as given; empty for no file.
    const std::string& Path() const { return path_; }
    bool IsOf(const std::string& path) const { return !path_.empty() && path_ == path; }

    // Whether the file now holds other bytes than were read or written. Size and time unchanged
    // are taken as no change; otherwise the content is compared, so a file touched, or written
    // again with the same bytes, has not changed. A file gone holds nothing to write over, and
    // one that cannot be read now is taken as changed.
    bool ChangedOnDisk(std::size_t sizeLimit) const;

private:
    std::string path_;
    std::uintmax_t size_ = 0;
    std::filesystem::file_time_type time_{};
    std::size_t hash_ = 0;
};

} // namespace evenmarch
