#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace evenmarch {

// A failed file operation with the operating system's error number.
struct FileError {
    enum class Stage {
        Open, // the file could not be created or opened: nothing was touched
        Folder, // the file may be written, but its folder takes no new copy beside it: nothing was touched
        Write, // writing, flushing or replacing failed after that: the old file is still whole
    };
    // A file the system opened but the readers do not take.
    enum class Refusal {
        None,
        NotARegularFile, // a folder, a pipe, a device: reading it could wait for ever or never end
        TooLarge, // larger than the limit of its kind
    };
    Stage stage;
    int code;
    Refusal refusal = Refusal::None;

    // The system's description of the error number.
    std::string Reason() const;
};

// What the windows and the command-line tool say when a file could not be read.
std::string ReadFailureMessage(const FileError& error, const std::string& fileName);

// What the windows say when a file could not be saved: the system's error number and its reason
// when it could not be created, its reason when it was refused or failed after that.
std::string SaveFailureMessage(const FileError& error, const std::string& fileName);

// Reads a whole regular file into memory, without a UTF-8 byte order mark at its start. A file
// larger than sizeLimit bytes is refused, and never takes more memory than the limit.
struct FileText {
    std::string text;
    std::optional<FileError> error;
};
FileText ReadWholeFile(const std::string& path, std::size_t sizeLimit);

// Writes the whole content to an open descriptor (standard output, say), going on after short and
// interrupted writes: 0, or the system's error number of the write that failed.
int WriteToDescriptor(int descriptor, std::string_view content);

// A file's new content, written beside it and put in its place only by Commit(), so a failure at
// any point leaves the file that was there before whole. Links are followed, so saving through
// one updates (or creates) the file it points to. An existing file that may not be written is
// refused as the system refuses it; the replacement keeps its mode from the start, and its owner
// and group where the system allows. Left without Commit(), nothing remains of it; what a save
// cut short left beside the same file (the program killed, the machine stopped) is removed by
// Create().
class PendingFile {
public:
    explicit PendingFile(std::string path);
    ~PendingFile();
    PendingFile(PendingFile&& other) noexcept;
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    PendingFile& operator=(PendingFile&&) = delete;

    // The path as given.
    const std::string& Path() const { return path_; }

    // Creates the new file beside the target.
    std::optional<FileError> Create();
    // Writes the content and flushes it to the disk.
    std::optional<FileError> Write(std::string_view content);
    // Renames the new file over the target.
    std::optional<FileError> Commit();

private:
    std::optional<FileError> Fail(FileError::Stage stage, int code);
    void RemoveTemporary();

    std::string path_;
    std::string target_;
    std::string temporary_;
    int descriptor_ = -1;
};

// Create, Write and Commit in one.
std::optional<FileError> WriteFileAtomically(const std::string& path, const std::string& content);

// The one name of a file, whatever path leads to it: absolute, with ".", ".." and links resolved
// as far as the path exists.
std::string CanonicalPath(const std::string& path);

// Whether two paths lead to one file: the same file when both exist, the same place once links are
// followed when either does not exist yet.
bool SameFile(const std::string& first, const std::string& second);

} // namespace evenmarch
