#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace evenmarch {

// The files a menu offers again: the most recent first, each file once (by its canonical path,
// whatever path it was chosen by), eight at the most. A list keeps beside it the datafile it was
// last opened or saved with.
class RecentFiles {
public:
    static constexpr std::size_t kMost = 8;

    struct Entry {
        std::string path;
        std::string datafile; // empty for none

        bool operator==(const Entry& other) const { return path == other.path && datafile == other.datafile; }
        bool operator!=(const Entry& other) const { return !(*this == other); }
    };

    RecentFiles() = default;
    // The entries as kept, most recent first: a later mention of a file and any beyond the
    // eighth are dropped.
    explicit RecentFiles(const std::vector<Entry>& kept);

    // Puts the file first, with the datafile it goes with.
    void Add(const std::string& path, const std::string& datafile = {});
    void Remove(const std::string& path);

    const std::vector<Entry>& Entries() const { return entries_; }
    // The datafile the file was last opened or saved with; nullopt when it is not here or has none.
    std::optional<std::string> DatafileOf(const std::string& path) const;

private:
    std::vector<Entry> entries_;
};

} // namespace evenmarch
