#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace evenmarch {

// The program's shared data (sample races, templates, the user guide) lives in share/evenmarch
// beside the folder holding the program, in the build tree and in an installation alike.
QString DataFolder(const QString& programFolder);

// The user guide's first page, if it is there.
std::optional<QString> FindHelpDocument(const QString& programFolder);

// The sample army list shipped with the program, of the sample race.
std::string SampleListFile(const QString& programFolder);

// Where the squad editor's name suggestions ("Sqnames.ini") are read from, in this order: beside
// the loaded race datafile, where players keep their races, then the program's data folder. Never
// the folder the program was started in, which says nothing of the player's files.
std::vector<std::string> SquadNameFiles(const QString& programFolder, const std::string& datafileName);

// The file of a template shipped with the program, named as kShippedTemplates names it.
std::string ShippedTemplateFile(const QString& programFolder, const std::string& name);

} // namespace evenmarch
