#pragma once

#include "model/IniFile.h"
#include "model/ListFiles.h"
#include "model/Race.h"

#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace evenmarch::cli {

inline constexpr int kDone = 0;
inline constexpr int kRefused = 1; // also: an output (standard output included) could not be written
inline constexpr int kWrongUsage = 2;
inline constexpr int kProblemsFound = 3; // lint: the datafile has problems; check: the army breaks a rule

extern const char* const kUsage;

// A command's arguments: the positional ones and the options given ("--json" holds "").
struct Arguments {
    std::vector<std::string> positional;
    std::map<std::string, std::string> options;
    bool valid = true;

    bool Has(const std::string& option) const { return options.count(option) != 0; }
    std::string Value(const std::string& option) const;
};

// Splits the arguments after the command. Flags stand alone; valued options take the next argument.
// An unknown option, or a valued one without its value, makes the arguments invalid.
Arguments Split(const std::vector<std::string>& arguments, const std::set<std::string>& flags,
    const std::set<std::string>& valued = {});

// A text from a file as the tool prints it: decoded as the windows show it, in UTF-8.
std::string Shown(std::string_view bytes);

// Prints the program's own message with its line breaks as the message box shows them.
void Tell(std::ostream& err, std::string message);
// Prints a refusal as Tell does.
int Refuse(std::ostream& err, std::string message);

// A race datafile as the main window reads it before loading, or nullopt after printing the
// refusal of a file that is none.
std::optional<IniFile> OpenDatafile(const std::string& path, std::ostream& err);

// Loads a race datafile as the main window does; false after printing the refusal.
bool LoadDatafile(Race& race, const std::string& path, std::ostream& err);

// Reads an army list file with the checks of the Open command: what was read (the list's limit with
// it), or nullopt after printing the refusal. Units the file holds but the list cannot take are
// reported and left out, and units kept under free names reported, as in the window.
std::optional<ArmyListRead> OpenArmyList(const Race& race, const std::string& path, std::ostream& err);

// The race datafile and the army list a command names first (DATAFILE LISTFILE), each loaded and
// checked as above; nullopt after printing the refusal.
std::optional<ArmyListRead> LoadDatafileAndList(Race& race, const Arguments& arguments, std::ostream& err);

// What a command printed, as a terminal may be given it: each line's control characters escaped as
// the messages show them, so a name in a file cannot drive the terminal. Line ends stay.
std::string ForTerminal(std::string_view output);

} // namespace evenmarch::cli
