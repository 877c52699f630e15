#pragma once

// Every text the program shows in a message box, kept in one place so the windows and the
// command-line tool say the same words. "\r" starts a new line in the box.
namespace evenmarch::messages {

inline constexpr const char* kNotADatafile =
    "The choosen file does not appear to be an Evenmarch\rdatafile, or the name of the race is missing!";
inline constexpr const char* kRaceChange =
    "The datafile you've selected holds a different race then currently selected. If you continue the list will "
    "be cleared! Are you sure you want to continue?";
inline constexpr const char* kUnsavedBeforeDatafile =
    "The list is not saved! Are you sure you want to load a new datafile without saving the current list?";
inline constexpr const char* kUnsavedBeforeClose = "The list is not saved! Are you sure you want to close the unsaved list?";
inline constexpr const char* kUnitNameTaken =
    "The unitname already exists in the current trooptype! Please choose another name for this unit";
inline constexpr const char* kDeleteUnit = "Are you sure you want to delete this trooptype?";
inline constexpr const char* kHelpMissing =
    "The user guide could not be found. It belongs in share/evenmarch/help beside the program's folder.";
// Followed by the guide's file name.
inline constexpr const char* kHelpNotOpened = "The desktop has no program to show the user guide. Open it in a web browser: ";

} // namespace evenmarch::messages
