/*
 * Keeps the list of recent files in order, without repeats and within its limit. Add takes out an
 * earlier mention before putting the file first, and lookups compare canonical paths, so the
 * constructor can simply replay the kept entries through Add.
 */
#include "RecentFiles.h"

#include "FileAccess.h"

#include <algorithm>

namespace evenmarch {

RecentFiles::RecentFiles(const std::vector<Entry>& kept)
{
    // Oldest first, so each file ends up where its most recent mention stands.
    for (auto entry = kept.rbegin(); entry != kept.rend(); ++entry)
        Add(entry->path, entry->datafile);
}

void RecentFiles::Add(const std::string& path, const std::string& datafile)
{
    if (path.empty())
        return;
    Remove(path);
    entries_.insert(entries_.begin(), Entry{CanonicalPath(path), CanonicalPath(datafile)});
    // One file more than kMost drops the last entry, the one used longest ago.
    if (entries_.size() > kMost)
        entries_.resize(kMost);
}

void RecentFiles::Remove(const std::string& path)
{
    const std::string canonical = CanonicalPath(path);
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& entry) { return entry.path == canonical; }),
        entries_.end());
}

std::optional<std::string> RecentFiles::DatafileOf(const std::string& path) const
{
    const std::string canonical = CanonicalPath(path);
    for (const Entry& entry : entries_) {
        if (entry.path == canonical)
            return entry.datafile.empty() ? std::nullopt : std::optional<std::string>(entry.datafile);
    }
    return std::nullopt;
}

} // namespace evenmarch
