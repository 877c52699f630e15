/*
 * The ground the commands share: splitting arguments, loading files and printing messages. Split
 * sorts the command line into Arguments, from which LoadDatafileAndList takes its two paths,
 * reading the datafile first and then the list for that race. A loader that fails prints its
 * refusal itself and returns an empty result, so its caller only has to return kRefused.
 * ForTerminal works at the other end, on output that is already finished.
 */
#include "CliSupport.h"

#include "model/Datafile.h"
#include "model/FileAccess.h"
#include "model/ListFiles.h"
#include "model/Text.h"
#include "model/TextEncoding.h"

#include <algorithm>
#include <utility>

namespace evenmarch::cli {

// Ends with a line break, so it is printed without adding one. The extern declaration in the
// header is what makes this const visible to the other sources.
const char* const kUsage = "Usage: evenmarch-cli COMMAND ...\n"
                           "\n"
                           "Commands:\n"
                           "  catalogue DATAFILE [--json]\n"
                           "      the race words, weapon and ability specifications and troop entries\n"
                           "  summary DATAFILE LISTFILE [--json]\n"
                           "      the totals and units of an army list, as the main window shows them\n"
                           "  text DATAFILE LISTFILE [--markdown] [--reference]\n"
                           "      the army list as plain text or Markdown, to share in a chat or a forum post;\n"
                           "      --reference adds the table of its weapons and abilities\n"
                           "  print DATAFILE LISTFILE TEMPLATE --pdf OUT.pdf [--order HQ,EL,TR,FA,HS] [--fast]\n"
                           "        [--unit CODE:NAME] [--layout-json FILE] [--dpi N] [--reference]\n"
                           "  print DATAFILE LISTFILE --template NAME|FILE --pdf OUT.pdf [...]\n"
                           "      prints the army list (or one unit) through a report template into a PDF;\n"
                           "      NAME is a shipped template: roster, compact-roster or unit-sheets;\n"
                           "      --reference adds a reference sheet of the weapons and abilities printed\n"
                           "  lint DATAFILE [--json]\n"
                           "      every problem of a race datafile, one a line: FILE:LINE: KIND: TEXT\n"
                           "  check DATAFILE LISTFILE [--limit N] [--json]\n"
                           "      the army list against its points limit (N instead of the list's own) and the\n"
                           "      race's force organisation chart: the counts and every warning, one a line\n"
                           "\n"
                           "Options:\n"
                           "  --help      show this text\n"
                           "  --version   show the program's version\n"
                           "\n"
                           "Exit status: 0 done, 1 a file was refused or what was printed could not be written,\n"
                           "2 wrong usage, 3 lint found problems or check found a broken rule.\n";

// An option not given and a flag both yield an empty text; only Has tells them apart.
std::string Arguments::Value(const std::string& option) const
{
    const auto found = options.find(option);
    return found == options.end() ? std::string() : found->second;
}

// Checks the options but not how many positional arguments there are, which must be settled before
// a command indexes them. For "check a b --limit 1500" the positional ones are a and b, and
// --limit holds "1500". An option given twice keeps its last value.
Arguments Split(
    const std::vector<std::string>& arguments, const std::set<std::string>& flags, const std::set<std::string>& valued)
{
    Arguments split;
    // Starts at 1 because the first entry is the command itself.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument.rfind("--", 0) != 0) {
            split.positional.push_back(argument);
        } else if (flags.count(argument)) {
            split.options[argument] = "";
        } else if (valued.count(argument) && i + 1 < arguments.size()) {
            // The next argument is taken whatever it looks like, even if it starts with "--", and
            // the increment keeps it from being read again as an argument of its own.
            split.options[argument] = arguments[++i];
        } else {
            split.valid = false;
        }
    }
    return split;
}

std::string Shown(std::string_view bytes)
{
    return ShownAsUtf8(bytes);
}

void Tell(std::ostream& err, std::string message)
{
    std::replace(message.begin(), message.end(), '\r', '\n');
    err << message << '\n';
}

// Returns kRefused so that a command can print its message and end in one statement.
int Refuse(std::ostream& err, std::string message)
{
    Tell(err, std::move(message));
    return kRefused;
}

std::optional<IniFile> OpenDatafile(const std::string& path, std::ostream& err)
{
    OpenedDatafile opened = OpenDatafileOrRefusal(path);
    if (!opened.file)
        Refuse(err, opened.refusal);
    // A member of a local is not moved by a plain return, so the move is spelt out to avoid a
    // copy.
    return std::move(opened.file);
}

bool LoadDatafile(Race& race, const std::string& path, std::ostream& err)
{
    const std::optional<IniFile> file = OpenDatafile(path, err);
    if (!file)
        return false;
    // Reached only with an opened file, so a refused one leaves race untouched.
    ReadDatafile(race, *file);
    return true;
}

std::optional<ArmyListRead> OpenArmyList(const Race& race, const std::string& path, std::ostream& err)
{
    const FileText list = ReadWholeFile(path, kMaxListFileSize);
    if (list.error) {
        Refuse(err, ReadFailureMessage(*list.error, path));
        return std::nullopt;
    }
    ArmyListRead read = ReadArmyList(list.text, race.name);
    if (read.status != ArmyListRead::Status::Read) {
        Refuse(err, ListRefusalMessage(read));
        return std::nullopt;
    }
    // These are reports, not failures: the list is still returned, and the exit status does not
    // show that units were left out or renamed.
    for (const UnitBlockOutcome& refused : read.refused)
        Tell(err, RefusalMessage(refused, UnitFileKind::ArmyList));
    if (!read.renamed.empty())
        Tell(err, RenamedUnitsMessage(read.renamed));
    return read;
}

std::optional<ArmyListRead> LoadDatafileAndList(Race& race, const Arguments& arguments, std::ostream& err)
{
    // The order matters: reading the list needs race.name, which the datafile supplies.
    if (!LoadDatafile(race, arguments.positional[0], err))
        return std::nullopt;
    return OpenArmyList(race, arguments.positional[1], err);
}

std::string ForTerminal(std::string_view output)
{
    std::string shown;
    shown.reserve(output.size());
    // Each line is escaped without its line break, which is put back only where there was one.
    // "a\nb" gives the lines at 0 and 2, and no break is added after b.
    for (std::size_t start = 0; start < output.size();) {
        const std::size_t end = std::min(output.find('\n', start), output.size());
        shown += EscapedForMessage(output.substr(start, end - start));
        if (end < output.size())
            shown += '\n';
        start = end + 1;
    }
    return shown;
}

} // namespace evenmarch::cli
