/*
 * Runs one command of the command-line tool and returns its exit code. Run picks the command from
 * the first argument, splits the rest into files and options, and answers a wrong shape with the
 * usage text on err. The catalogue, summary and text commands are carried out here: they load
 * their files into a Race that lives for the one call, return kRefused if that fails, and
 * otherwise write to out. The first two have a text writer and a JSON writer fed from the same
 * data. Check, lint and print are handed on with the split arguments.
 */
#include "Cli.h"

#include "CliCheck.h"
#include "CliLint.h"
#include "CliPrint.h"
#include "CliSupport.h"
#include "Json.h"
#include "model/ArmyTotals.h"
#include "model/Datafile.h"
#include "model/FileAccess.h"
#include "model/ListAsText.h"
#include "model/ListFiles.h"
#include "model/Messages.h"
#include "model/Race.h"
#include "model/TroopTypes.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <optional>
#include <utility>

namespace evenmarch::cli {

namespace {

// Keeps an absent list apart from an empty one: the first gives nullopt, the second a list without
// lines.
std::optional<StringList> Lines(const OptionalSortedList& list)
{
    if (!list)
        return std::nullopt;
    return list->lines();
}

// An absent list leaves no trace in the output, while one that is present but empty still prints
// its title.
void PrintListText(std::ostream& out, const char* title, const OptionalSortedList& list)
{
    if (!list)
        return;
    out << "  " << title << ":\n";
    for (const std::string_view line : *list)
        out << "    " << Shown(line) << '\n';
}

void PrintCatalogueText(std::ostream& out, const Race& race)
{
    out << "Race: " << Shown(race.name) << "\nUnit word: " << Shown(race.unitWord)
        << "\nSquad word: " << Shown(race.squadWord) << '\n';
    out << "Weapon specifications:\n";
    for (const std::string& line : race.weaponDescriptions)
        out << "  " << Shown(line) << '\n';
    out << "Special ability specifications:\n";
    for (const std::string& line : race.abilityDescriptions)
        out << "  " << Shown(line) << '\n';
    // Entries count from 1 up to and including kCatalogueSize. One without a name is an unused
    // place and is skipped, but the others keep their numbers: with place 2 unused, Entry 1 is
    // followed by Entry 3.
    for (int index = 1; index <= Race::kCatalogueSize; ++index) {
        const CatalogueEntry& entry = race.Entry(index);
        if (entry.name.empty())
            continue;
        out << "Entry " << index << ": " << Shown(entry.name) << " (" << Shown(entry.troopType) << ")\n"
            << "  Points: " << Shown(entry.points) << "  Models: " << entry.minModels << " to " << entry.maxModels
            << "  Weapons: " << int{entry.weaponCapacity} << "  Abilities: " << int{entry.abilityLimit} << '\n'
            << "  Characteristics: " << Shown(entry.characteristics) << '\n';
        // One filled side is enough for the line, and the other sides then stay blank between the
        // slashes.
        if (!entry.frontArmour.empty() || !entry.sideArmour.empty() || !entry.rearArmour.empty())
            out << "  Armour: " << Shown(entry.frontArmour) << " / " << Shown(entry.sideArmour) << " / "
                << Shown(entry.rearArmour) << '\n';
        PrintListText(out, "Standard weapons", entry.standardWeapons);
        PrintListText(out, "Replace weapons", entry.replaceWeapons);
        PrintListText(out, "Additional weapons", entry.additionalWeapons);
        PrintListText(out, "Special abilities", entry.specialAbilities);
    }
}

// Walks the same places as the text form and skips the same unnamed ones. Fields the text leaves
// out when empty, such as the armour, are written for every entry here, and specialsText appears
// in this form alone.
void PrintCatalogueJson(std::ostream& out, const Race& race)
{
    QJsonArray entries;
    for (int index = 1; index <= Race::kCatalogueSize; ++index) {
        const CatalogueEntry& entry = race.Entry(index);
        if (entry.name.empty())
            continue;
        entries.append(JsonObject({{"index", index}, {"name", JsonText(entry.name)}, {"points", JsonText(entry.points)},
            {"troopType", JsonText(entry.troopType)}, {"minModels", entry.minModels}, {"maxModels", entry.maxModels},
            {"frontArmour", JsonText(entry.frontArmour)}, {"sideArmour", JsonText(entry.sideArmour)},
            {"rearArmour", JsonText(entry.rearArmour)}, {"chars", JsonText(entry.characteristics)},
            {"weaponCapacity", int{entry.weaponCapacity}}, {"abilityLimit", int{entry.abilityLimit}},
            {"specialsText", JsonText(entry.specialsText)}, {"standardWeapons", JsonList(Lines(entry.standardWeapons))},
            {"replaceWeapons", JsonList(Lines(entry.replaceWeapons))},
            {"additionalWeapons", JsonList(Lines(entry.additionalWeapons))},
            {"specialAbilities", JsonList(Lines(entry.specialAbilities))}}));
    }
    WriteJsonLine(out,
        JsonObject({{"race", JsonText(race.name)}, {"unitWord", JsonText(race.unitWord)},
            {"squadWord", JsonText(race.squadWord)}, {"weaponSpecs", JsonList(race.weaponDescriptions)},
            {"specialSpecs", JsonList(race.abilityDescriptions)}, {"entries", entries}}));
}

// A note's lines under what it belongs to, each as a message shows it.
void PrintNoteText(std::ostream& out, const std::string& note, const char* indent)
{
    if (note.empty())
        return;
    // The note is cut at its line breaks, and later lines are indented by the width of "Note: ".
    // With an indent of four blanks, "a\n\nb" prints "    Note: a", an empty line, and "b" after
    // ten blanks.
    std::size_t start = 0;
    // The test is <= so that a note ending in a line break still yields its last, empty line.
    // After the final piece, start is size + 1 and the loop ends.
    for (bool first = true; start <= note.size(); first = false) {
        // Without a further line break find returns npos, which min turns into the end of the
        // note.
        const std::size_t end = std::min(note.find('\n', start), note.size());
        const std::string line = Shown(note.substr(start, end - start));
        // An empty line of the note ends where it starts: no blanks trail it.
        if (first || !line.empty())
            out << indent << (first ? "Note: " : "      ") << line;
        out << '\n';
        start = end + 1;
    }
}

// The prefix stays empty under a troop type's heading, which already names the type; reserve units
// pass theirs, as they are listed together.
void PrintSummaryUnit(std::ostream& out, const UnitRec& unit, const std::string& prefix = {})
{
    out << "  " << prefix << Shown(unit.name) << "  " << unit.points << "  " << Shown(UnitContentText(unit)) << '\n';
    PrintNoteText(out, unit.note, "    ");
}

void PrintSummaryText(std::ostream& out, const Race& race, const ArmyListRead& list)
{
    const std::vector<UnitRec>& army = list.units;
    const auto totals = TroopTypeTotals(army);
    out << "Race: " << Shown(race.name) << "\nArmy total: " << ArmyTotal(totals) << '\n';
    PrintNoteText(out, list.listNote, "");
    // The index t ties totals[t] to kTroopTypes[t], so the two must keep the same order. A troop
    // type without units still prints its line.
    for (std::size_t t = 0; t < kTroopTypes.size(); ++t) {
        out << kTroopTypes[t].code << ' ' << kTroopTypes[t].plural << ": " << totals[t] << '\n';
        for (const UnitRec& unit : army) {
            if (CountsInArmy(unit) && unit.troopType == kTroopTypes[t].code)
                PrintSummaryUnit(out, unit);
        }
    }
    // The reserve counts in no figure above: its units follow apart, each with its troop type.
    bool first = true;
    for (const UnitRec& unit : army) {
        if (!IsListedUnit(unit) || !unit.inReserve)
            continue;
        // The exchange is true once, so the heading with the reserve's points comes before the
        // first reserve unit, and a list without any prints no heading.
        if (std::exchange(first, false))
            out << "Reserve: " << ReservePoints(army) << '\n';
        PrintSummaryUnit(out, unit, unit.troopType + ' ');
    }
}

// A note and a reserve mark are only written for a unit that has them, so the output of lists
// without them stays as it was.
void AddNotes(QJsonObject& object, const UnitRec& unit)
{
    if (!unit.note.empty())
        object.insert(QStringLiteral("note"), JsonText(unit.note));
    if (unit.inReserve)
        object.insert(QStringLiteral("inReserve"), true);
}

// Shares its keys with the catalogue's entries where the fields match, but points is a number here
// and text there.
QJsonObject ModelJson(const ModelRec& model)
{
    return JsonObject({{"name", JsonText(model.name)}, {"count", int{model.count}}, {"points", model.points},
        {"frontArmour", JsonText(model.frontArmour)}, {"sideArmour", JsonText(model.sideArmour)},
        {"rearArmour", JsonText(model.rearArmour)}, {"chars", JsonText(model.characteristics)},
        {"standardWeapons", JsonList(model.standardWeapons)}, {"replaceWeapons", JsonList(model.replaceWeapons)},
        {"additionalWeapons", JsonList(model.additionalWeapons)},
        {"specialAbilities", JsonList(model.specialAbilities)}});
}

// Built from the inside out: appending or inserting stores a copy of the value, so models must be
// complete before it goes into its squad, and squads before it goes into the unit.
QJsonObject UnitJson(const UnitRec& unit)
{
    QJsonArray squads;
    for (const SquadRec& squad : unit.squads) {
        QJsonArray models;
        for (const ModelRec& model : squad.models)
            models.append(ModelJson(model));
        squads.append(JsonObject({{"name", JsonText(squad.name)}, {"modelCount", squad.modelCount},
            {"points", squad.points}, {"models", models}}));
    }
    QJsonObject object = JsonObject({{"troopType", JsonText(unit.troopType)}, {"name", JsonText(unit.name)},
        {"points", unit.points}, {"squads", squads}});
    AddNotes(object, unit);
    return object;
}

// Gives the army twice: under troopTypes as short entries grouped by code, and under units in
// full, in the list's order and without any filter.
void PrintSummaryJson(std::ostream& out, const Race& race, const ArmyListRead& list)
{
    const std::vector<UnitRec>& army = list.units;
    const auto totals = TroopTypeTotals(army);
    QJsonObject troopTypes;
    for (std::size_t t = 0; t < kTroopTypes.size(); ++t) {
        QJsonArray units;
        for (const UnitRec& unit : army) {
            // Unlike the text form, this keeps reserve units among their troop type, marked by
            // AddNotes. The points listed under a type can therefore add up to more than its
            // total.
            if (!IsListedUnit(unit) || unit.troopType != kTroopTypes[t].code)
                continue;
            QJsonObject listed = JsonObject(
                {{"name", JsonText(unit.name)}, {"points", unit.points}, {"content", JsonText(UnitContentText(unit))}});
            AddNotes(listed, unit);
            units.append(listed);
        }
        // The braces around the total refuse, at compile time, a conversion to qint64 that could
        // lose digits.
        troopTypes.insert(
            QLatin1String(kTroopTypes[t].code), JsonObject({{"total", qint64{totals[t]}}, {"units", units}}));
    }
    QJsonArray units;
    for (const UnitRec& unit : army)
        units.append(UnitJson(unit));
    QJsonObject summary = JsonObject({{"race", JsonText(race.name)}, {"armyTotal", qint64{ArmyTotal(totals)}},
        {"troopTypes", troopTypes}, {"units", units}});
    if (!list.listNote.empty())
        summary.insert(QStringLiteral("note"), JsonText(list.listNote));
    // This asks for the mark and not for points, so a reserve worth 0 still gets its reserveTotal.
    if (std::any_of(army.begin(), army.end(), [](const UnitRec& unit) { return unit.inReserve; }))
        summary.insert(QStringLiteral("reserveTotal"), qint64{ReservePoints(army)});
    WriteJsonLine(out, summary);
}

// Relies on Run having checked that there is exactly one positional argument.
int Catalogue(const Arguments& arguments, std::ostream& out, std::ostream& err)
{
    Race race;
    if (!LoadDatafile(race, arguments.positional[0], err))
        return kRefused;
    arguments.Has("--json") ? PrintCatalogueJson(out, race) : PrintCatalogueText(out, race);
    return kDone;
}

int Summary(const Arguments& arguments, std::ostream& out, std::ostream& err)
{
    Race race;
    // One call fills race and returns the list; an empty result means one could not be used, and
    // nothing has been written to out by then.
    const std::optional<ArmyListRead> list = LoadDatafileAndList(race, arguments, err);
    if (!list)
        return kRefused;
    arguments.Has("--json") ? PrintSummaryJson(out, race, *list) : PrintSummaryText(out, race, *list);
    return kDone;
}

int Text(const Arguments& arguments, std::ostream& out, std::ostream& err)
{
    Race race;
    const std::optional<ArmyListRead> read = LoadDatafileAndList(race, arguments, err);
    if (!read)
        return kRefused;
    const TextStyle style = arguments.Has("--markdown") ? TextStyle::Markdown : TextStyle::Plain;
    out << ArmyAsText(race.name, read->units, style, read->pointsLimit, read->listNote);
    if (arguments.Has("--reference")) {
        // Holds pointers into read->units, which stays unchanged until the function returns.
        std::vector<const UnitRec*> listed;
        for (const UnitRec& unit : read->units) {
            if (IsListedUnit(unit))
                listed.push_back(&unit);
        }
        // The sheet follows the army in the same style and covers listed units, those in reserve
        // included.
        out << ReferenceSheetAsText(CollectReferenceSheet(race, listed), style);
    }
    return kDone;
}

} // namespace

int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    // Recognised only as the sole argument: "--help" followed by another word is taken as a
    // command name, matches none, and ends as wrong usage.
    if (arguments.size() == 1 && arguments[0] == "--help") {
        out << kUsage;
        return kDone;
    }
    if (arguments.size() == 1 && arguments[0] == "--version") {
        out << "evenmarch-cli " << EVENMARCH_VERSION << '\n';
        return kDone;
    }
    // With no arguments the command is empty, matches no branch and falls through to the usage
    // text.
    const std::string command = arguments.empty() ? std::string() : arguments[0];
    // These three share one option but not the number of files: summary needs two, the others one.
    // A wrong number passes every test and reaches the end of the function.
    if (command == "catalogue" || command == "summary" || command == "lint") {
        const Arguments split = Split(arguments, {"--json"});
        if (split.valid && command == "catalogue" && split.positional.size() == 1)
            return Catalogue(split, out, err);
        if (split.valid && command == "summary" && split.positional.size() == 2)
            return Summary(split, out, err);
        if (split.valid && command == "lint" && split.positional.size() == 1)
            return Lint(split, out, err);
    } else if (command == "check") {
        const Arguments split = Split(arguments, {"--json"}, {"--limit"});
        if (split.valid && split.positional.size() == 2)
            return Check(split, out, err);
    } else if (command == "print") {
        const Arguments split = Split(arguments, {"--fast", "--reference"},
            {"--pdf", "--order", "--unit", "--layout-json", "--dpi", "--template"});
        // The template is given once: as the third file, or by --template.
        const std::size_t files = split.Has("--template") ? 2 : 3;
        // An output file is required, so print without --pdf is wrong usage even when
        // --layout-json is given.
        if (split.valid && split.positional.size() == files && split.Has("--pdf"))
            return Print(split, err);
    } else if (command == "text") {
        const Arguments split = Split(arguments, {"--markdown", "--reference"});
        if (split.valid && split.positional.size() == 2)
            return Text(split, out, err);
    }
    // Reached by an unknown command and by a known one whose options or file count did not fit.
    // The text goes to err here but to out for --help, so redirected output stays free of it after
    // a mistake.
    err << kUsage;
    return kWrongUsage;
}

} // namespace evenmarch::cli
