#pragma once

#include <QString>

#include <optional>

namespace evenmarch {

// The program's shared data (sample races, templates, the user guide) lives in share/evenmarch
// beside the folder holding the program, in the build tree and in an installation alike.
QString DataFolder(const QString& programFolder);

// The user guide's first page, if it is there.
std::optional<QString> FindHelpDocument(const QString& programFolder);

} // namespace evenmarch
