#pragma once

#include <optional>
#include <string>

namespace evenmarch {

// A failed file operation with the operating system's error number.
struct FileError {
    enum class Stage {
        Open,     // the file could not be created or opened: nothing was touched
        Write,    // writing, flushing or replacing failed after that: the old file is still whole
    };
    Stage stage;
    int code;

    // The system's description of the error number.
    std::string Reason() const;
};

// Reads a whole file into memory.
struct FileText {
    std::string text;
    std::optional<FileError> error;
};
FileText ReadWholeFile(const std::string& path);

// Writes the content to a new file beside the target and renames it over the target, so a failure
// at any point leaves the file that was there before whole. A link is followed, so saving through
// it updates the file it points to.
std::optional<FileError> WriteFileAtomically(const std::string& path, const std::string& content);

} // namespace evenmarch
