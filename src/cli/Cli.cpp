#include "Cli.h"

#include "CliCheck.h"
#include "CliLint.h"
#include "CliPrint.h"
#include "CliSupport.h"
#include "Json.h"
#include "model/ArmyTotals.h"
#include "model/ComVars.h"
#include "model/Datafile.h"
#include "model/FileAccess.h"
#include "model/ListAsText.h"
#include "model/ListFiles.h"
#include "model/Messages.h"
#include "model/TroopTypes.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <optional>

namespace evenmarch::cli {

namespace {

std::optional<StringList> Lines(const OptionalSortedList& list)
{
    if (!list)
        return std::nullopt;
    return list->lines();
}

void PrintListText(std::ostream& out, const char* title, const OptionalSortedList& list)
{
    if (!list)
        return;
    out << "  " << title << ":\n";
    for (const std::string_view line : *list)
        out << "    " << Shown(line) << '\n';
}

void PrintCatalogueText(std::ostream& out, const ComVars& vars)
{
    out << "Race: " << Shown(vars.RaceName) << "\nUnit word: " << Shown(vars.UnitWord)
        << "\nSquad word: " << Shown(vars.SquadWord) << '\n';
    out << "Weapon specifications:\n";
    for (const std::string& line : vars.WeaponSpecLines)
        out << "  " << Shown(line) << '\n';
    out << "Special ability specifications:\n";
    for (const std::string& line : vars.SpecialSpecLines)
        out << "  " << Shown(line) << '\n';
    for (int index = 1; index <= ComVars::kCatalogueSize; ++index) {
        const AllModelRec& entry = vars.Entry(index);
        if (entry.Name.empty())
            continue;
        out << "Entry " << index << ": " << Shown(entry.Name) << " (" << Shown(entry.TroopType) << ")\n"
            << "  Points: " << Shown(entry.Points) << "  Models: " << entry.MinModels << " to " << entry.MaxModels
            << "  Weapons: " << int{entry.WeaponCapacity} << "  Abilities: " << int{entry.AbilityLimit} << '\n'
            << "  Characteristics: " << Shown(entry.Chars) << '\n';
        if (!entry.FrontArmour.empty() || !entry.SideArmour.empty() || !entry.RearArmour.empty())
            out << "  Armour: " << Shown(entry.FrontArmour) << " / " << Shown(entry.SideArmour) << " / "
                << Shown(entry.RearArmour) << '\n';
        PrintListText(out, "Standard weapons", entry.StandardWeapons);
        PrintListText(out, "Replace weapons", entry.ReplaceWeapons);
        PrintListText(out, "Additional weapons", entry.AdditionalWeapons);
        PrintListText(out, "Special abilities", entry.SpecialAbilities);
    }
}

void PrintCatalogueJson(std::ostream& out, const ComVars& vars)
{
    QJsonArray entries;
    for (int index = 1; index <= ComVars::kCatalogueSize; ++index) {
        const AllModelRec& entry = vars.Entry(index);
        if (entry.Name.empty())
            continue;
        entries.append(JsonObject({{"index", index}, {"name", JsonText(entry.Name)}, {"points", JsonText(entry.Points)},
            {"troopType", JsonText(entry.TroopType)}, {"minModels", entry.MinModels}, {"maxModels", entry.MaxModels},
            {"frontArmour", JsonText(entry.FrontArmour)}, {"sideArmour", JsonText(entry.SideArmour)},
            {"rearArmour", JsonText(entry.RearArmour)}, {"chars", JsonText(entry.Chars)},
            {"weaponCapacity", int{entry.WeaponCapacity}}, {"abilityLimit", int{entry.AbilityLimit}},
            {"specialsText", JsonText(entry.SpecialsText)}, {"standardWeapons", JsonList(Lines(entry.StandardWeapons))},
            {"replaceWeapons", JsonList(Lines(entry.ReplaceWeapons))},
            {"additionalWeapons", JsonList(Lines(entry.AdditionalWeapons))},
            {"specialAbilities", JsonList(Lines(entry.SpecialAbilities))}}));
    }
    WriteJsonLine(out,
        JsonObject({{"race", JsonText(vars.RaceName)}, {"unitWord", JsonText(vars.UnitWord)},
            {"squadWord", JsonText(vars.SquadWord)}, {"weaponSpecs", JsonList(vars.WeaponSpecLines)},
            {"specialSpecs", JsonList(vars.SpecialSpecLines)}, {"entries", entries}}));
}

void PrintSummaryText(std::ostream& out, const ComVars& vars, const std::vector<UnitRec>& army)
{
    const auto totals = TroopTypeTotals(army);
    out << "Race: " << Shown(vars.RaceName) << "\nArmy total: " << ArmyTotal(totals) << '\n';
    for (std::size_t t = 0; t < kTroopTypes.size(); ++t) {
        out << kTroopTypes[t].code << ' ' << kTroopTypes[t].plural << ": " << totals[t] << '\n';
        for (const UnitRec& unit : army) {
            if (IsListedUnit(unit) && unit.TroopType == kTroopTypes[t].code)
                out << "  " << Shown(unit.Name) << "  " << unit.Points << "  " << Shown(UnitContentText(unit)) << '\n';
        }
    }
}

QJsonObject ModelJson(const ModelRec& model)
{
    return JsonObject({{"name", JsonText(model.Name)}, {"count", int{model.Count}}, {"points", model.Points},
        {"frontArmour", JsonText(model.FrontArmour)}, {"sideArmour", JsonText(model.SideArmour)},
        {"rearArmour", JsonText(model.RearArmour)}, {"chars", JsonText(model.Chars)},
        {"standardWeapons", JsonList(model.StandardWeapons)}, {"replaceWeapons", JsonList(model.ReplaceWeapons)},
        {"additionalWeapons", JsonList(model.AdditionalWeapons)},
        {"specialAbilities", JsonList(model.SpecialAbilities)}});
}

QJsonObject UnitJson(const UnitRec& unit)
{
    QJsonArray squads;
    for (const SquadRec& squad : unit.Squads) {
        QJsonArray models;
        for (const ModelRec& model : squad.Models)
            models.append(ModelJson(model));
        squads.append(JsonObject({{"name", JsonText(squad.Name)}, {"modelCount", squad.ModelCount},
            {"points", squad.Points}, {"models", models}}));
    }
    return JsonObject({{"troopType", JsonText(unit.TroopType)}, {"name", JsonText(unit.Name)}, {"points", unit.Points},
        {"squads", squads}});
}

void PrintSummaryJson(std::ostream& out, const ComVars& vars, const std::vector<UnitRec>& army)
{
    const auto totals = TroopTypeTotals(army);
    QJsonObject troopTypes;
    for (std::size_t t = 0; t < kTroopTypes.size(); ++t) {
        QJsonArray units;
        for (const UnitRec& unit : army) {
            if (IsListedUnit(unit) && unit.TroopType == kTroopTypes[t].code)
                units.append(JsonObject({{"name", JsonText(unit.Name)}, {"points", unit.Points},
                    {"content", JsonText(UnitContentText(unit))}}));
        }
        troopTypes.insert(
            QLatin1String(kTroopTypes[t].code), JsonObject({{"total", qint64{totals[t]}}, {"units", units}}));
    }
    QJsonArray units;
    for (const UnitRec& unit : army)
        units.append(UnitJson(unit));
    WriteJsonLine(out,
        JsonObject({{"race", JsonText(vars.RaceName)}, {"armyTotal", qint64{ArmyTotal(totals)}},
            {"troopTypes", troopTypes}, {"units", units}}));
}

int Catalogue(const Arguments& arguments, std::ostream& out, std::ostream& err)
{
    ComVars vars;
    if (!LoadDatafile(vars, arguments.positional[0], err))
        return kRefused;
    arguments.Has("--json") ? PrintCatalogueJson(out, vars) : PrintCatalogueText(out, vars);
    return kDone;
}

int Summary(const Arguments& arguments, std::ostream& out, std::ostream& err)
{
    ComVars vars;
    const std::optional<ArmyListRead> list = LoadDatafileAndList(vars, arguments, err);
    if (!list)
        return kRefused;
    arguments.Has("--json") ? PrintSummaryJson(out, vars, list->units) : PrintSummaryText(out, vars, list->units);
    return kDone;
}

int Text(const Arguments& arguments, std::ostream& out, std::ostream& err)
{
    ComVars vars;
    const std::optional<ArmyListRead> read = LoadDatafileAndList(vars, arguments, err);
    if (!read)
        return kRefused;
    out << ArmyAsText(vars.RaceName, read->units, arguments.Has("--markdown") ? TextStyle::Markdown : TextStyle::Plain,
        read->pointsLimit);
    return kDone;
}

} // namespace

int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    if (arguments.size() == 1 && arguments[0] == "--help") {
        out << kUsage;
        return kDone;
    }
    if (arguments.size() == 1 && arguments[0] == "--version") {
        out << "evenmarch-cli " << EVENMARCH_VERSION << '\n';
        return kDone;
    }
    const std::string command = arguments.empty() ? std::string() : arguments[0];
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
        const Arguments split = Split(arguments, {"--fast"}, {"--pdf", "--order", "--unit", "--layout-json", "--dpi"});
        if (split.valid && split.positional.size() == 3 && split.Has("--pdf"))
            return Print(split, err);
    } else if (command == "text") {
        const Arguments split = Split(arguments, {"--markdown"});
        if (split.valid && split.positional.size() == 2)
            return Text(split, out, err);
    }
    err << kUsage;
    return kWrongUsage;
}

} // namespace evenmarch::cli
