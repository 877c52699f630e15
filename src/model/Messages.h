#pragma once

#include "Text.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Every text the program shows in a message box, kept in one place so the windows and the
// command-line tool say the same words. "\r" starts a new line in the box. Text taken from a file
// is shown escaped (EscapedForMessage).
// The misspellings in them ("choosen", "then" for "than", "race in not") are deliberate: they are
// the program's established texts, so leave them as they are.
namespace evenmarch::messages {

inline constexpr const char* kNotADatafile
    = "The choosen file does not appear to be an Evenmarch\rdatafile, or the name of the race is missing!";
inline constexpr const char* kRaceChange
    = "The datafile you've selected holds a different race then currently selected. If you continue the list will "
      "be cleared! Are you sure you want to continue?";
inline constexpr const char* kUnsavedBeforeDatafile
    = "The list is not saved! Are you sure you want to load a new datafile without saving the current list?";
inline constexpr const char* kUnsavedBeforeClose
    = "The list is not saved! Are you sure you want to close the unsaved list?";
inline constexpr const char* kUnitNameTaken
    = "The unitname already exists in the current trooptype! Please choose another name for this unit";
inline constexpr const char* kDeleteUnit = "Are you sure you want to delete this trooptype?";
inline constexpr const char* kHelpMissing
    = "The user guide could not be found. It belongs in share/evenmarch/help beside the program's folder.";
// Followed by the guide's file name.
inline constexpr const char* kHelpNotOpened
    = "The desktop has no program to show the user guide. Open it in a web browser: ";

// Unit and squad editors
inline constexpr const char* kDeleteEditedUnit
    = "This will delete the current choosen trooptype! Are you sure you want to do this?";
inline constexpr const char* kDeleteModel = "Are you sure you want to delete this model?";
inline std::string DeleteSquad(const std::string& squadWord)
{
    return "Are you sure you want to delete this " + squadWord;
}
inline std::string DeleteWholeSquad(const std::string& squadWord, const std::string& unitWord)
{
    return "This will delete the entire " + squadWord + " from this " + unitWord
        + ". Are you sure you want to do this?";
}

// Army list and troop files
inline constexpr const char* kListNotSaved
    = "The current list is not saved! Are you sure you want to discard the changes and load a new list?";
inline constexpr const char* kNotThisRace
    = "This is not an Evenmarch list or the race in not the one in the current datafile";
inline constexpr const char* kWrongVersion = "This is not an Evenmarch list or it is an older/incompatible version";
// What is wrong with a damaged list or troop file, then what became of it: nothing read, or the
// whole units before the damage offered.
inline constexpr const char* kCutShort = "The file ends in the middle of a unit: it was cut short or is damaged.";
inline std::string BlankLineInUnit(std::size_t line)
{
    return "Line " + std::to_string(line)
        + " of the file is empty inside a unit, where no line may be: the file is "
          "damaged or was edited by hand.";
}
inline std::string CountOutOfRange(std::size_t line, const std::string& count)
{
    return "Line " + std::to_string(line) + " of the file holds the model count '" + EscapedForMessage(count)
        + "', where a count is a whole number from 0 to 255: the file is damaged or was edited by hand.";
}
inline std::string BadReserveMark(std::size_t line, const std::string& text)
{
    return "Line " + std::to_string(line) + " of the file holds '" + EscapedForMessage(text)
        + "', where a unit's reserve mark is \"In reserve\" or \"In army\": the file is damaged or was edited by hand.";
}
inline std::string BadNoteLine(std::size_t line)
{
    return "Line " + std::to_string(line)
        + " of the file does not begin a note with \"Note\" and its number of lines: the file is damaged or was "
          "edited by hand.";
}
inline std::string NoteTooLongInFile(std::size_t line, std::size_t most)
{
    return "The note that begins on line " + std::to_string(line) + " of the file holds more than "
        + std::to_string(most) + " bytes, the most a note may hold: the file is damaged or was edited by hand.";
}
inline std::string NoteCutShort(std::size_t line)
{
    return "The file ends on line " + std::to_string(line) + ", inside a note: the file was cut short.";
}
inline std::string NothingRead(const std::string& damage)
{
    return damage + " Nothing was read from it.";
}
inline const std::string kFileCutShort = NothingRead(kCutShort);
inline constexpr const char* kNotAUnitToPaste = "What was pasted is not a unit of the loaded race: nothing was added. "
                                                "Copy a unit in a window with this race loaded.";
inline constexpr const char* kNoUnitReadable
    = "What follows the race and version lines of this file is not an Evenmarch list: no unit could be read from it.";

// A damaged list whose first units are whole: what was read of it, and the offer to open that.
inline std::string OpenWholeUnits(const std::string& damage, std::size_t count)
{
    const std::string units = std::to_string(count) + (count == 1 ? " whole unit" : " whole units");
    return damage + " " + units + (count == 1 ? " was" : " were") + " read before the damage.\rOpen the " + units + "?";
}

// A file chosen from File > Recent Lists or Recent Datafiles that is no longer there.
inline std::string RecentFileGone(const std::string& fileName, const std::string& menuName)
{
    return "The file " + fileName + " is no longer there: it was moved, renamed or deleted. It has been taken off "
        + menuName + ".";
}

// The operating system's error number when a file cannot be created or opened, then the file and
// the system's words for the number.
inline std::string WriteError(int code, const std::string& fileName, const std::string& reason)
{
    return "There was an error(" + std::to_string(code) + ") while writing to the file " + fileName + ": " + reason
        + ".";
}
inline std::string ReadError(int code, const std::string& fileName, const std::string& reason)
{
    return "There was an error(" + std::to_string(code) + ") while reading from the file " + fileName + ": " + reason
        + ".";
}

// Files the readers refuse before reading them: nothing waits on a pipe or a device, and nothing
// larger than any file of its kind is taken into memory.
inline std::string NotARegularFile(const std::string& fileName)
{
    return "The file " + fileName + " is not a regular file.";
}
inline std::string FileTooLarge(const std::string& fileName)
{
    return "The file " + fileName
        + " is too large: no file of its kind is anywhere near that size, so it was not read.";
}

// Before a save would write over a file another program (or another copy of this one) wrote.
inline std::string ChangedOnDisk(const std::string& fileName)
{
    return "The file " + fileName
        + " was changed on disk since it was opened here. Overwrite it, save under another name, or cancel?";
}
// A list or template without unsaved changes whose file another program wrote: opened again on Yes.
inline std::string OpenChangedFileAgain(const std::string& fileName)
{
    return "The file " + fileName + " was changed on disk. Do you want to open it again?";
}

// File > Reload Datafile
inline constexpr const char* kReloadAnotherRace
    = "The datafile now holds another race. Use Load Datafile to load it; reloading keeps the list of its race.";
inline std::string DatafileReloaded(int added, int changed, int removed, std::size_t problems)
{
    return "Datafile reloaded: " + std::to_string(added) + (added == 1 ? " entry" : " entries") + " added, "
        + std::to_string(changed) + " changed, " + std::to_string(removed) + " removed, " + std::to_string(problems)
        + (problems == 1 ? " problem" : " problems");
}
inline constexpr const char* kDatafileChangedOnDisk = "The datafile was changed on disk.";

// A failure after the file was created: the file that was there before is left as it was.
inline std::string SaveFailed(const std::string& reason)
{
    return "The file could not be saved: " + reason + ". The file that was there before is unchanged.";
}
// A file that may be written in a folder that takes no new file, so no new copy can be made beside it.
inline std::string FolderTakesNoNewFile(const std::string& fileName, const std::string& reason, bool offerAnotherName)
{
    return "The file " + fileName + " could not be saved: its folder takes no new file (" + reason
        + "). A file is saved as a new copy beside the old one, which replaces it only when complete, so that a "
          "failed save never destroys the old one. The file that was there before is unchanged."
        + (offerAnotherName ? "\rSave the list under another name or in another folder?" : "");
}

inline std::string TroopfileNameTaken(const std::string& troopWord, const std::string& name)
{
    return "This troopfile is a " + troopWord + " type that allready contains a unit with the name '"
        + EscapedForMessage(name)
        + "'! Please rename this unit before loading this troopfile or pick another troopfile";
}
inline std::string NotATroopFile(const std::string& troopType)
{
    return "This is not a troop file of the loaded race: its unit's troop type '" + EscapedForMessage(troopType)
        + "' is none of HQ, EL, TR, FA and HS. Nothing was added.";
}
inline std::string UnknownTroopTypeInList(const std::string& troopType)
{
    return "This list holds a unit of the unknown troop type '" + EscapedForMessage(troopType)
        + "'. That unit was left out.";
}

// A list whose file holds units of one name in one troop type, which no list may: each repeated
// unit is kept under a free name, one line each ("Troop unit 'Iron Guard' as 'Iron Guard (2)'").
inline std::string RepeatedUnitKept(const std::string& troopWord, const std::string& name, const std::string& keptAs)
{
    return troopWord + " unit '" + EscapedForMessage(name) + "' as '" + EscapedForMessage(keptAs) + "'";
}
inline std::string RepeatedUnitsKept(const std::string& keptLines)
{
    return "This list holds units of one troop type that share a name. Each repeated unit was kept under a free "
           "name:\r"
        + keptLines + "\rSave the list to keep these names.";
}
inline std::string MoreRepeatedUnits(std::size_t count)
{
    return "and " + std::to_string(count) + " more";
}

// A note typed in the unit editor or the note dialog.
inline std::string NoteTooLong(std::size_t bytes, std::size_t most)
{
    return "A note may hold at most " + std::to_string(most) + " bytes; this one holds " + std::to_string(bytes)
        + ". Make it shorter.";
}

// Typed or pasted text that a list written in Windows-1252 cannot hold; characters: "'Ω', 'Ж'".
inline std::string CharactersNotHeld(const std::string& characters, bool listCanBecomeUtf8)
{
    return "The list is written in Windows-1252, which cannot hold " + characters + ". "
        + (listCanBecomeUtf8
                ? "Choose File > Store List as UTF-8 to keep any character from then on, and try again."
                : "Its race's datafile is written in Windows-1252 too, and a list keeps to the encoding of its "
                  "datafile: leave these characters out.");
}

// A list file of the version that holds a points limit, whose limit line is missing or wrong.
inline constexpr const char* kBadPointsLimitLine = "The points limit line of this list is not a whole number of 1 or "
                                                   "more: the file is damaged. Nothing was read from it.";

// The points limit and the force organisation chart. Warnings, never refusals: a list is built in
// any order. Counts are the list's own figures.
inline constexpr const char* kNotAPointsLimit
    = "The points limit must be a whole number of 1 or more, up to 2147483647.";
inline std::string PointsLeft(std::int64_t points)
{
    return std::to_string(points) + " left";
}
inline std::string PointsOver(std::int64_t points)
{
    return std::to_string(points) + " over";
}
inline std::string Points(std::int64_t points)
{
    return std::to_string(points) + (points == 1 ? " point" : " points");
}
inline std::string OverPointsLimit(std::int64_t over, std::int32_t limit)
{
    return "The army is " + Points(over) + " over the limit of " + Points(limit) + ".";
}
inline std::string UnitCount(int units)
{
    return std::to_string(units) + (units == 1 ? " unit" : " units");
}
inline std::string TooFewUnits(const std::string& troopTypePlural, int units, int least)
{
    return "Too few " + troopTypePlural + ": " + UnitCount(units) + " where the chart asks for at least "
        + std::to_string(least) + ".";
}
inline std::string TooManyUnits(const std::string& troopTypePlural, int units, int most)
{
    return "Too many " + troopTypePlural + ": " + UnitCount(units) + " where the chart allows at most "
        + std::to_string(most) + ".";
}
inline std::string UnitWithoutModels(const std::string& troopTypeSingular, const std::string& name)
{
    return "The " + troopTypeSingular + " unit '" + name + "' has no models: every count is 0.";
}

// The report generator, asked with Save, Discard and Cancel before its design would be dropped.
inline constexpr const char* kUnsavedTemplate
    = "The report template has changes that are not saved. Do you want to save them first?";

// Label properties; the field is named as the dialog captions it.
inline std::string NotASize(const std::string& field)
{
    return "The " + field + " must be a whole number of 0 or more.";
}
// A size the dialog takes as a number but that would not print.
inline std::string SizeOutOfRange(const std::string& field, int least, int most)
{
    return "The " + field + " must be a whole number from " + std::to_string(least) + " to " + std::to_string(most)
        + ".";
}
// A text field holding more than a template file can read back.
inline std::string TextTooLong(const std::string& field, std::size_t limit)
{
    return "The " + field + " may be at most " + std::to_string(limit) + " characters long.";
}

// Printing
inline constexpr const char* kReserveHeading = "Units in Reserve";
inline constexpr const char* kNoTemplateChosen = "Choose the template file to print with.";
inline constexpr const char* kNoUnitSelected
    = "Select the unit to print in its list first: no unit of the list is selected.";
// A print job's target is the printer's name or the file printed to.
inline std::string PrintNotStarted(const std::string& target)
{
    return "Printing to '" + target + "' could not be started; nothing was printed.";
}
inline std::string PrintFailed(const std::string& target)
{
    return "Printing to '" + target + "' reported an error; the document was ended and may be incomplete.";
}
inline std::string PrinterNotFound(const std::string& printer)
{
    return "The printer '" + printer + "' was not found; nothing was printed.";
}
inline std::string PrinterRefusesJobs(const std::string& printer)
{
    return "The printer '" + printer + "' does not accept print jobs now; nothing was printed.";
}

// Templates the print paths refuse
inline std::string LabelTextTooLong(std::size_t lineNumber, std::size_t limit)
{
    return "The template's label on line " + std::to_string(lineNumber) + " has a text of more than "
        + std::to_string(limit) + " characters, more than any label can show, so the template was not read.";
}
inline constexpr const char* kNoRoomForBody
    = "The template's header and footer leave no room for its body on the page, so every label of the body "
      "would need a page of its own. Make the header or the footer smaller.";

// The command-line tool's print run
inline constexpr const char* kNothingToPrint = "The army list is empty: there is nothing to print.";
inline std::string TemplateUnreadable(const std::string& fileName)
{
    return "The template file could not be read: " + fileName;
}
inline std::string NotATemplate(const std::string& fileName)
{
    return "The file " + fileName + " is not a report template: its first line is not \"Evenmarch Template\".";
}
inline std::string OutputIsAnInput(const std::string& fileName)
{
    return "The output file " + fileName + " is one of the files the command reads; choose another name for it.";
}
inline std::string UnitNotFound(const std::string& troopWord, const std::string& name)
{
    return "The army list has no " + troopWord + " unit named '" + name + "'.";
}
inline std::string OutputNotWritten(const std::string& fileName, const std::string& reason)
{
    return "The file " + fileName + " could not be written: " + reason + ".";
}
inline std::string OutputsAreOneFile(const std::string& pdfFile, const std::string& layoutFile)
{
    return "The PDF file " + pdfFile + " and the layout file " + layoutFile
        + " are one file; choose another name for one of them.";
}
inline std::string StandardOutputNotWritten(const std::string& reason)
{
    return "The standard output could not be written: " + reason + ". What was printed is incomplete.";
}

// The user's settings file (recent files, window places) could not take a change.
inline std::string SettingsNotKept(const std::string& fileName, bool notARegularFile)
{
    return "The settings file " + fileName + (notARegularFile ? " is not a regular file" : " could not be written")
        + ": recent files and window places are not kept.";
}

} // namespace evenmarch::messages
