#include "UnitBlocks.h"

#include "Messages.h"
#include "PointsRule.h"
#include "Text.h"
#include "TroopTypes.h"

#include <optional>

namespace evenmarch {

namespace {

void WriteLine(std::ostream& out, const std::string& line)
{
    out << line << kLineEnd;
}

void WriteLines(std::ostream& out, const OptionalStringList& lines)
{
    if (lines) {
        for (const std::string& line : *lines)
            WriteLine(out, line);
    }
}

void WriteModelBlock(std::ostream& out, const ModelRec& model)
{
    WriteLine(out, model.Name);
    WriteLine(out, std::to_string(model.Count));
    WriteLine(out, std::to_string(model.Points));
    WriteLine(out, model.FrontArmour);
    WriteLine(out, model.SideArmour);
    WriteLine(out, model.RearArmour);
    WriteLine(out, model.Chars);
    if (model.StandardWeapons && !model.StandardWeapons->empty()) {
        std::string joined;
        for (const std::string& weapon : *model.StandardWeapons)
            joined += (joined.empty() ? "" : ",") + weapon;
        WriteLine(out, joined);
    }
    WriteLine(out, "RW$");
    WriteLines(out, model.ReplaceWeapons);
    WriteLine(out, "AW$");
    WriteLines(out, model.AdditionalWeapons);
    WriteLine(out, "SP$");
    WriteLines(out, model.SpecialAbilities);
}

void Append(OptionalStringList& list, std::string line)
{
    if (!list)
        list.emplace();
    list->push_back(std::move(line));
}

// Reads one model block; returns the last line read, which tells what follows, or nothing when the
// text ends before the block's "SP$" marker: every block we write has it, so the file was cut short.
std::optional<std::string> ReadModelBlock(LineReader& reader, ModelRec& model)
{
    model.Name = reader.ReadLine();
    model.Count = static_cast<std::uint8_t>(LenientNumber(reader.ReadLine()) & 0xFF);
    model.Points = LenientNumber(reader.ReadLine());
    model.FrontArmour = reader.ReadLine();
    model.SideArmour = reader.ReadLine();
    model.RearArmour = reader.ReadLine();
    model.Chars = reader.ReadLine();

    std::string line = reader.ReadLine();
    if (line != "RW$") {
        for (int field = 1;; ++field) {
            std::string weapon = ExtractField(line, field);
            if (weapon.empty())
                break;
            Append(model.StandardWeapons, std::move(weapon));
        }
        reader.ReadLine();   // the "RW$" marker
    }

    line = reader.ReadLine();
    while (line != "AW$" && !reader.AtEnd()) {
        Append(model.ReplaceWeapons, std::move(line));
        line = reader.ReadLine();
    }
    if (line != "AW$")
        return std::nullopt;
    line = reader.ReadLine();
    while (line != "SP$" && !reader.AtEnd()) {
        Append(model.AdditionalWeapons, std::move(line));
        line = reader.ReadLine();
    }
    if (line != "SP$")
        return std::nullopt;
    line = reader.ReadLine();
    while (line != "*" && line != "**" && line != "#" && !line.empty()) {
        Append(model.SpecialAbilities, std::move(line));
        if (reader.AtEnd())
            break;
        line = reader.ReadLine();
    }
    return line;
}

// Reads one squad block; returns the last line read, or nothing when the text was cut short.
std::optional<std::string> ReadSquadBlock(LineReader& reader, SquadRec& squad)
{
    squad.Name = reader.ReadLine();
    std::string last;
    while (!reader.AtEnd()) {
        ModelRec model;
        std::optional<std::string> end = ReadModelBlock(reader, model);
        if (!end)
            return std::nullopt;
        last = std::move(*end);
        squad.Models.push_back(std::move(model));
        if (last == "*" || last == "**")
            break;
    }
    squad.Points = SquadPoints(squad.Models);
    squad.ModelCount = SquadModelCount(squad.Models);
    return last;
}

void SkipRestOfBlock(LineReader& reader)
{
    while (!reader.AtEnd() && reader.ReadLine() != "**") {
    }
}

} // namespace

void WriteUnitBlock(std::ostream& out, const UnitRec& unit)
{
    WriteLine(out, unit.TroopType);
    WriteLine(out, unit.Name);
    for (std::size_t s = 0; s < unit.Squads.size(); ++s) {
        if (s > 0)
            WriteLine(out, "*");
        const SquadRec& squad = unit.Squads[s];
        WriteLine(out, squad.Name);
        for (std::size_t m = 0; m < squad.Models.size(); ++m) {
            if (m > 0)
                WriteLine(out, "#");
            WriteModelBlock(out, squad.Models[m]);
        }
    }
}

void WriteUnits(std::ostream& out, const std::vector<UnitRec>& units)
{
    for (std::size_t u = 0; u < units.size(); ++u) {
        if (u > 0)
            WriteLine(out, "**");
        WriteUnitBlock(out, units[u]);
    }
}

TakenUnitNames::TakenUnitNames(const std::vector<UnitRec>& units)
{
    for (const UnitRec& unit : units)
        Add(unit.TroopType, unit.Name);
}

bool TakenUnitNames::Add(const std::string& troopType, const std::string& name)
{
    return keys_.insert(troopType + '\n' + name).second;
}

UnitBlockOutcome ReadUnitBlock(LineReader& reader, std::vector<UnitRec>& units, TakenUnitNames& taken)
{
    UnitRec unit;
    unit.TroopType = reader.ReadLine();
    // A unit of an unknown troop type would be listed nowhere and could never be edited or
    // deleted, yet it would be saved with the list from then on.
    if (TroopTypeIndex(unit.TroopType) < 0) {
        SkipRestOfBlock(reader);
        return {UnitBlockOutcome::Status::UnknownTroopType, unit.TroopType, {}};
    }

    unit.Name = reader.ReadLine();
    if (!taken.Add(unit.TroopType, unit.Name))
        return {UnitBlockOutcome::Status::NameTaken, unit.TroopType, unit.Name};

    std::string last;
    do {
        SquadRec squad;
        std::optional<std::string> end = ReadSquadBlock(reader, squad);
        if (!end)
            return {UnitBlockOutcome::Status::CutShort, unit.TroopType, unit.Name};
        last = std::move(*end);
        unit.Points = SaturatingAdd(unit.Points, squad.Points);
        unit.Squads.push_back(std::move(squad));
    } while (!reader.AtEnd() && last != "**");

    UnitBlockOutcome outcome{UnitBlockOutcome::Status::Added, unit.TroopType, unit.Name};
    units.push_back(std::move(unit));
    return outcome;
}

std::string RefusalMessage(const UnitBlockOutcome& outcome, UnitFileKind kind)
{
    switch (outcome.status) {
    case UnitBlockOutcome::Status::NameTaken:
        return messages::TroopfileNameTaken(TroopWordWithoutBlank(outcome.troopType), outcome.name);
    case UnitBlockOutcome::Status::UnknownTroopType:
        return kind == UnitFileKind::TroopFile ? messages::NotATroopFile(outcome.troopType)
                                               : messages::UnknownTroopTypeInList(outcome.troopType);
    case UnitBlockOutcome::Status::CutShort:
        return messages::kFileCutShort;
    case UnitBlockOutcome::Status::Added:
        break;
    }
    return {};
}

} // namespace evenmarch
