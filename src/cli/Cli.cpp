#include "Cli.h"

#include "CliLint.h"
#include "CliPrint.h"
#include "CliSupport.h"
#include "Json.h"
#include "model/ArmyTotals.h"
#include "model/ComVars.h"
#include "model/Datafile.h"
#include "model/FileAccess.h"
#include "model/ListFiles.h"
#include "model/Messages.h"
#include "model/TroopTypes.h"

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
    for (const std::string& line : *list)
        out << "    " << line << '\n';
}

void PrintCatalogueText(std::ostream& out, const ComVars& vars)
{
    out << "Race: " << vars.RaceName << "\nUnit word: " << vars.UnitWord << "\nSquad word: " << vars.SquadWord << '\n';
    out << "Weapon specifications:\n";
    for (const std::string& line : vars.WeaponSpecLines)
        out << "  " << line << '\n';
    out << "Special ability specifications:\n";
    for (const std::string& line : vars.SpecialSpecLines)
        out << "  " << line << '\n';
    for (int index = 1; index <= ComVars::kCatalogueSize; ++index) {
        const AllModelRec& entry = vars.Entry(index);
        if (entry.Name.empty())
            continue;
        out << "Entry " << index << ": " << entry.Name << " (" << entry.TroopType << ")\n"
            << "  Points: " << entry.Points << "  Models: " << entry.MinModels << " to " << entry.MaxModels
            << "  Weapons: " << int{entry.WeaponCapacity} << "  Abilities: " << int{entry.AbilityLimit} << '\n'
            << "  Characteristics: " << entry.Chars << '\n';
        if (!entry.FrontArmour.empty() || !entry.SideArmour.empty() || !entry.RearArmour.empty())
            out << "  Armour: " << entry.FrontArmour << " / " << entry.SideArmour << " / " << entry.RearArmour << '\n';
        PrintListText(out, "Standard weapons", entry.StandardWeapons);
        PrintListText(out, "Replace weapons", entry.ReplaceWeapons);
        PrintListText(out, "Additional weapons", entry.AdditionalWeapons);
        PrintListText(out, "Special abilities", entry.SpecialAbilities);
    }
}

void PrintCatalogueJson(std::ostream& out, const ComVars& vars)
{
    out << "{\"race\":" << JsonString(vars.RaceName) << ",\"unitWord\":" << JsonString(vars.UnitWord)
        << ",\"squadWord\":" << JsonString(vars.SquadWord) << ",\"weaponSpecs\":" << JsonList(vars.WeaponSpecLines)
        << ",\"specialSpecs\":" << JsonList(vars.SpecialSpecLines) << ",\"entries\":[";
    bool first = true;
    for (int index = 1; index <= ComVars::kCatalogueSize; ++index) {
        const AllModelRec& entry = vars.Entry(index);
        if (entry.Name.empty())
            continue;
        out << (first ? "" : ",") << "{\"index\":" << index << ",\"name\":" << JsonString(entry.Name)
            << ",\"points\":" << JsonString(entry.Points) << ",\"troopType\":" << JsonString(entry.TroopType)
            << ",\"minModels\":" << entry.MinModels << ",\"maxModels\":" << entry.MaxModels
            << ",\"frontArmour\":" << JsonString(entry.FrontArmour) << ",\"sideArmour\":" << JsonString(entry.SideArmour)
            << ",\"rearArmour\":" << JsonString(entry.RearArmour) << ",\"chars\":" << JsonString(entry.Chars)
            << ",\"weaponCapacity\":" << int{entry.WeaponCapacity} << ",\"abilityLimit\":" << int{entry.AbilityLimit}
            << ",\"specialsText\":" << JsonString(entry.SpecialsText)
            << ",\"standardWeapons\":" << JsonList(Lines(entry.StandardWeapons))
            << ",\"replaceWeapons\":" << JsonList(Lines(entry.ReplaceWeapons))
            << ",\"additionalWeapons\":" << JsonList(Lines(entry.AdditionalWeapons))
            << ",\"specialAbilities\":" << JsonList(Lines(entry.SpecialAbilities)) << '}';
        first = false;
    }
    out << "]}\n";
}

void PrintSummaryText(std::ostream& out, const ComVars& vars)
{
    const auto totals = TroopTypeTotals(vars.Units);
    out << "Race: " << vars.RaceName << "\nArmy total: " << ArmyTotal(totals) << '\n';
    for (std::size_t t = 0; t < kTroopTypes.size(); ++t) {
        out << kTroopTypes[t].code << ' ' << kTroopTypes[t].plural << ": " << totals[t] << '\n';
        for (const UnitRec& unit : vars.Units) {
            if (IsListedUnit(unit) && unit.TroopType == kTroopTypes[t].code)
                out << "  " << unit.Name << "  " << unit.Points << "  " << UnitContentText(unit) << '\n';
        }
    }
}

void PrintModelJson(std::ostream& out, const ModelRec& model)
{
    out << "{\"name\":" << JsonString(model.Name) << ",\"count\":" << int{model.Count} << ",\"points\":" << model.Points
        << ",\"frontArmour\":" << JsonString(model.FrontArmour) << ",\"sideArmour\":" << JsonString(model.SideArmour)
        << ",\"rearArmour\":" << JsonString(model.RearArmour) << ",\"chars\":" << JsonString(model.Chars)
        << ",\"standardWeapons\":" << JsonList(model.StandardWeapons)
        << ",\"replaceWeapons\":" << JsonList(model.ReplaceWeapons)
        << ",\"additionalWeapons\":" << JsonList(model.AdditionalWeapons)
        << ",\"specialAbilities\":" << JsonList(model.SpecialAbilities) << '}';
}

void PrintSummaryJson(std::ostream& out, const ComVars& vars)
{
    const auto totals = TroopTypeTotals(vars.Units);
    out << "{\"race\":" << JsonString(vars.RaceName) << ",\"armyTotal\":" << ArmyTotal(totals) << ",\"troopTypes\":{";
    for (std::size_t t = 0; t < kTroopTypes.size(); ++t) {
        out << (t ? "," : "") << '"' << kTroopTypes[t].code << "\":{\"total\":" << totals[t] << ",\"units\":[";
        bool first = true;
        for (const UnitRec& unit : vars.Units) {
            if (!IsListedUnit(unit) || unit.TroopType != kTroopTypes[t].code)
                continue;
            out << (first ? "" : ",") << "{\"name\":" << JsonString(unit.Name) << ",\"points\":" << unit.Points
                << ",\"content\":" << JsonString(UnitContentText(unit)) << '}';
            first = false;
        }
        out << "]}";
    }
    out << "},\"units\":[";
    for (std::size_t u = 0; u < vars.Units.size(); ++u) {
        const UnitRec& unit = vars.Units[u];
        out << (u ? "," : "") << "{\"troopType\":" << JsonString(unit.TroopType) << ",\"name\":" << JsonString(unit.Name)
            << ",\"points\":" << unit.Points << ",\"squads\":[";
        for (std::size_t s = 0; s < unit.Squads.size(); ++s) {
            const SquadRec& squad = unit.Squads[s];
            out << (s ? "," : "") << "{\"name\":" << JsonString(squad.Name) << ",\"modelCount\":" << squad.ModelCount
                << ",\"points\":" << squad.Points << ",\"models\":[";
            for (std::size_t m = 0; m < squad.Models.size(); ++m) {
                out << (m ? "," : "");
                PrintModelJson(out, squad.Models[m]);
            }
            out << "]}";
        }
        out << "]}";
    }
    out << "]}\n";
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
    if (!LoadDatafile(vars, arguments.positional[0], err) || !OpenArmyList(vars, arguments.positional[1], err))
        return kRefused;
    arguments.Has("--json") ? PrintSummaryJson(out, vars) : PrintSummaryText(out, vars);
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
    } else if (command == "print") {
        const Arguments split = Split(arguments, {"--fast"}, {"--pdf", "--order", "--unit", "--layout-json", "--dpi"});
        if (split.valid && split.positional.size() == 3 && split.Has("--pdf"))
            return Print(split, err);
    }
    err << kUsage;
    return kWrongUsage;
}

} // namespace evenmarch::cli
