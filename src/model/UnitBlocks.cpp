#include "UnitBlocks.h"

#include "Messages.h"
#include "PointsRule.h"
#include "Text.h"
#include "TroopTypes.h"

#include <optional>
#include <utility>

namespace evenmarch {

namespace {

// Where written lines go: a text is first measured with a ByteCount, then built in one allocation
// of that size. A list's text grown piece by piece would be copied at every doubling and, once
// past the heap's threshold for mapping fresh memory, pay the system for new pages each time.
struct ByteCount {
    std::size_t bytes = 0;
    void Append(std::string_view text) { bytes += text.size(); }
};

struct TextEnd {
    std::string& text;
    void Append(std::string_view more) { text.append(more); }
};

template <class Out> void WriteLine(Out& out, std::string_view line)
{
    out.Append(line);
    out.Append(kLineEnd);
}

template <class Out> void WriteLines(Out& out, const OptionalStringList& lines)
{
    if (lines) {
        for (const std::string& line : *lines)
            WriteLine(out, line);
    }
}

template <class Out> void WriteModelBlock(Out& out, const ModelRec& model)
{
    WriteLine(out, model.name);
    WriteLine(out, std::to_string(model.count));
    WriteLine(out, std::to_string(model.points));
    WriteLine(out, model.frontArmour);
    WriteLine(out, model.sideArmour);
    WriteLine(out, model.rearArmour);
    WriteLine(out, model.characteristics);
    if (model.standardWeapons && !model.standardWeapons->empty()) {
        const char* separator = "";
        for (const std::string& weapon : *model.standardWeapons) {
            out.Append(std::exchange(separator, ","));
            out.Append(weapon);
        }
        out.Append(kLineEnd);
    }
    WriteLine(out, "RW$");
    WriteLines(out, model.replaceWeapons);
    WriteLine(out, "AW$");
    WriteLines(out, model.additionalWeapons);
    WriteLine(out, "SP$");
    WriteLines(out, model.specialAbilities);
}

template <class Out> void WriteBlock(Out& out, const UnitRec& unit)
{
    WriteLine(out, unit.troopType);
    WriteLine(out, unit.name);
    for (std::size_t s = 0; s < unit.squads.size(); ++s) {
        if (s > 0)
            WriteLine(out, "*");
        const SquadRec& squad = unit.squads[s];
        WriteLine(out, squad.name);
        for (std::size_t m = 0; m < squad.models.size(); ++m) {
            if (m > 0)
                WriteLine(out, "#");
            WriteModelBlock(out, squad.models[m]);
        }
    }
}

template <class Out> void WriteBlocks(Out& out, const std::vector<UnitRec>& units)
{
    for (std::size_t u = 0; u < units.size(); ++u) {
        if (u > 0)
            WriteLine(out, "**");
        WriteBlock(out, units[u]);
    }
}

// write(out) writes the same lines to any kind of Out.
template <class Write> void AppendMeasured(std::string& text, Write write)
{
    ByteCount count;
    write(count);
    text.reserve(text.size() + count.bytes);
    TextEnd end{text};
    write(end);
}

// Lists are gathered as views first and stored at their final size, one allocation each.
void Store(OptionalStringList& list, const std::vector<std::string_view>& lines)
{
    if (!lines.empty())
        list.emplace(lines.begin(), lines.end());
}

// Reads the lines before the marker into the list; false when the text ends before the marker.
bool ReadListUpTo(
    LineReader& reader, std::string_view marker, OptionalStringList& list, std::vector<std::string_view>& scratch)
{
    scratch.clear();
    std::string_view line = reader.ReadLineView();
    while (line != marker && !reader.AtEnd()) {
        scratch.push_back(line);
        line = reader.ReadLineView();
    }
    if (line != marker)
        return false;
    Store(list, scratch);
    return true;
}

// Reads one model block; returns the last line read, which tells what follows, or nothing when the
// text ends before the block's "SP$" marker (every block we write has it, so the file was cut short)
// or when a line is not what the format says (damage tells which). The returned view points into
// the reader's text; scratch is room for gathering a list.
std::optional<std::string_view> ReadModelBlock(
    LineReader& reader, ModelRec& model, std::vector<std::string_view>& scratch, std::optional<BlockDamage>& damage)
{
    model.name = reader.ReadLine();
    // A count is written as the decimal digits of one byte. Anything else is no count of ours:
    // keeping its low bits would read 300 models as 44.
    const bool countThere = !reader.AtEnd();
    const std::string_view count = reader.ReadLineView();
    const std::optional<int> countValue = WholeNumber(count);
    if (countThere && (!countValue || *countValue > 255)) {
        damage = BlockDamage{BlockDamage::Kind::BadCount, reader.LineNumber(), std::string(count)};
        return std::nullopt;
    }
    model.count = static_cast<std::uint8_t>(countValue.value_or(0));
    model.points = LenientNumber(reader.ReadLineView());
    model.frontArmour = reader.ReadLine();
    model.sideArmour = reader.ReadLine();
    model.rearArmour = reader.ReadLine();
    model.characteristics = reader.ReadLine();

    std::string_view line = reader.ReadLineView();
    if (line != "RW$") {
        // The standard weapons, up to the first empty field.
        scratch.clear();
        for (std::string_view rest = line;;) {
            const std::size_t comma = rest.find(',');
            const std::string_view weapon = rest.substr(0, comma);
            if (weapon.empty())
                break;
            scratch.push_back(weapon);
            if (comma == std::string_view::npos)
                break;
            rest.remove_prefix(comma + 1);
        }
        Store(model.standardWeapons, scratch);
        reader.ReadLineView(); // the "RW$" marker
    }

    if (!ReadListUpTo(reader, "AW$", model.replaceWeapons, scratch))
        return std::nullopt;
    if (!ReadListUpTo(reader, "SP$", model.additionalWeapons, scratch))
        return std::nullopt;

    scratch.clear();
    line = reader.ReadLineView();
    while (line != "*" && line != "**" && line != "#") {
        if (line.empty()) {
            // No ability line is empty, and an empty line separates nothing: it is damage, unless
            // only empty lines follow (an editor's line end after the last line).
            if (!reader.OnlyEmptyLinesLeft()) {
                damage = BlockDamage{BlockDamage::Kind::BlankLine, reader.LineNumber(), {}};
                return std::nullopt;
            }
            while (!reader.AtEnd())
                reader.ReadLineView();
            break;
        }
        scratch.push_back(line);
        if (reader.AtEnd())
            break;
        line = reader.ReadLineView();
    }
    Store(model.specialAbilities, scratch);
    return line;
}

bool IsSeparator(std::string_view line)
{
    return line == "#" || line == "*" || line == "**";
}

// Reads one squad block; returns the last line read, or nothing when the text was cut short (we
// write every squad with a model block, so a text that ends before one was cut) or damaged.
std::optional<std::string_view> ReadSquadBlock(
    LineReader& reader, SquadRec& squad, std::vector<std::string_view>& scratch, std::optional<BlockDamage>& damage)
{
    squad.name = reader.ReadLine();
    std::string_view last;
    while (!reader.AtEnd()) {
        const std::optional<std::string_view> end
            = ReadModelBlock(reader, squad.models.emplace_back(), scratch, damage);
        if (!end)
            return std::nullopt;
        last = *end;
        if (last == "*" || last == "**")
            break;
    }
    if (squad.models.empty())
        return std::nullopt;
    squad.points = SquadPoints(squad.models);
    squad.modelCount = SquadModelCount(squad.models);
    return last;
}

// Skips to the "**" that ends the block; false when the text ends right after that "**".
bool SkipRestOfBlock(LineReader& reader)
{
    while (!reader.AtEnd()) {
        if (reader.ReadLineView() == "**")
            return !reader.AtEnd();
    }
    return true;
}

} // namespace

void WriteUnitBlock(std::string& out, const UnitRec& unit)
{
    AppendMeasured(out, [&unit](auto& lines) { WriteBlock(lines, unit); });
}

void WriteUnits(std::string& out, const std::vector<UnitRec>& units)
{
    AppendMeasured(out, [&units](auto& lines) { WriteBlocks(lines, units); });
}

TakenUnitNames::TakenUnitNames(const std::vector<UnitRec>& units)
{
    for (const UnitRec& unit : units)
        Add(unit.troopType, unit.name);
}

std::string TakenUnitNames::Key(const std::string& troopType, const std::string& name)
{
    std::string key;
    key.reserve(troopType.size() + 1 + name.size());
    key.append(troopType).append(1, '\n').append(name);
    return key;
}

bool TakenUnitNames::Add(const std::string& troopType, const std::string& name)
{
    return keys_.insert(Key(troopType, name)).second;
}

bool TakenUnitNames::Contains(const std::string& troopType, const std::string& name) const
{
    return keys_.count(Key(troopType, name)) > 0;
}

void TakenUnitNames::Remove(const std::string& troopType, const std::string& name)
{
    keys_.erase(Key(troopType, name));
}

std::string TakenUnitNames::FreeName(const std::string& troopType, const std::string& name) const
{
    if (!Contains(troopType, name))
        return name;
    std::string base = name;
    const std::size_t open = name.rfind(" (");
    if (open != std::string::npos && name.size() > open + 3 && name.back() == ')'
        && name.find_first_not_of("0123456789", open + 2) == name.size() - 1)
        base.erase(open);
    // Of the numbers up to one more than the names held, one is free.
    for (std::size_t number = 2;; ++number) {
        std::string candidate = base + " (" + std::to_string(number) + ")";
        if (!Contains(troopType, candidate))
            return candidate;
    }
}

UnitBlockOutcome UnitBlockReader::Read(
    LineReader& reader, std::vector<UnitRec>& units, TakenUnitNames& taken, TakenName takenName)
{
    UnitRec unit;
    unit.troopType = reader.ReadLine();
    // A unit of an unknown troop type would be listed nowhere and could never be edited or
    // deleted, yet it would be saved with the list from then on.
    if (TroopTypeIndex(unit.troopType) < 0) {
        if (!SkipRestOfBlock(reader))
            return {UnitBlockOutcome::Status::CutShort, unit.troopType, {}, {}};
        return {UnitBlockOutcome::Status::UnknownTroopType, unit.troopType, {}, {}};
    }

    unit.name = reader.ReadLine();
    UnitBlockOutcome outcome{UnitBlockOutcome::Status::Added, unit.troopType, {}, {}};
    if (!taken.Add(unit.troopType, unit.name)) {
        if (takenName == TakenName::Refuse)
            return {UnitBlockOutcome::Status::NameTaken, unit.troopType, unit.name, {}};
        outcome = {UnitBlockOutcome::Status::AddedUnderFreeName, unit.troopType, unit.name,
            taken.FreeName(unit.troopType, unit.name)};
        taken.Add(unit.troopType, outcome.keptAs);
        unit.name = outcome.keptAs;
    }
    // A block cut short names the name it took, for a reader that gives it back.
    const auto cutShort = [&unit] {
        return UnitBlockOutcome{UnitBlockOutcome::Status::CutShort, unit.troopType, unit.name, {}};
    };

    std::string_view last;
    do {
        SquadRec squad;
        std::optional<BlockDamage> damage;
        const std::optional<std::string_view> end = ReadSquadBlock(reader, squad, lines_, damage);
        if (damage)
            return {UnitBlockOutcome::Status::Damaged, unit.troopType, unit.name, {}, std::move(damage)};
        if (!end)
            return cutShort();
        last = *end;
        unit.points = SaturatingAdd(unit.points, squad.points);
        unit.squads.push_back(std::move(squad));
    } while (!reader.AtEnd() && last != "**");
    // A separator always has a model, squad or unit after it: a text that ends on one was cut.
    if (reader.AtEnd() && IsSeparator(last))
        return cutShort();

    units.push_back(std::move(unit));
    return outcome;
}

UnitBlockOutcome ReadUnitBlock(LineReader& reader, std::vector<UnitRec>& units, TakenUnitNames& taken)
{
    return UnitBlockReader().Read(reader, units, taken);
}

std::string DamageText(const BlockDamage& damage)
{
    switch (damage.kind) {
    case BlockDamage::Kind::BlankLine:
        return messages::BlankLineInUnit(damage.line);
    case BlockDamage::Kind::BadReserveMark:
        return messages::BadReserveMark(damage.line, damage.text);
    case BlockDamage::Kind::BadNoteLine:
        return messages::BadNoteLine(damage.line);
    case BlockDamage::Kind::NoteTooLong:
        return messages::NoteTooLongInFile(damage.line, kMaxNoteBytes);
    case BlockDamage::Kind::NoteCutShort:
        return messages::NoteCutShort(damage.line);
    case BlockDamage::Kind::BadCount:
        break;
    }
    return messages::CountOutOfRange(damage.line, damage.text);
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
    case UnitBlockOutcome::Status::Damaged:
        return messages::NothingRead(DamageText(*outcome.damage));
    case UnitBlockOutcome::Status::Added:
    case UnitBlockOutcome::Status::AddedUnderFreeName:
        break;
    }
    return {};
}

} // namespace evenmarch
