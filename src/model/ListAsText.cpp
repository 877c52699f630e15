/*
 * Turns units and the reference sheet into text to share, plain or Markdown. A Writer appends to
 * one stream from the top down: Army calls Unit, Unit calls Squad and Squad calls Model, each
 * passing an indent one step deeper. Names and notes go through Name, which converts them to UTF-8
 * and escapes them for Markdown, so the text is ready once the last call returns. The reference
 * sheet is written without a Writer, with the same conversion.
 */
#include "ListAsText.h"

#include "ArmyTotals.h"
#include "Messages.h"
#include "PointsRule.h"
#include "Text.h"
#include "TextEncoding.h"
#include "TroopTypes.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace evenmarch {

namespace {

// Only a count of exactly 1 takes the singular; 0 takes the plural.
std::string Counted(std::int64_t count, const char* singular, const char* plural)
{
    return std::to_string(count) + ' ' + (count == 1 ? singular : plural);
}

// Markdown takes these characters as markup wherever they stand; a name that starts like a list
// item ("- ", "+ ", "3. ") would start one where a bullet holds it.
std::string MarkdownEscaped(const std::string& text)
{
    std::string escaped;
    // Going byte by byte is enough for UTF-8: the bytes of a longer character are all above the
    // ASCII range and match none of the tests.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool markup = std::string_view("\\`*_[]<>#|~").find(c) != std::string_view::npos;
        // For "3. Guard" the first character that is no digit is the '.' at 1, so it becomes "3\.
        // Guard". A '-' or '+' counts only at the very start with a blank after it, so "-x" and "a
        // - b" stay as they are.
        const bool startsItem = (i == 0 && (c == '-' || c == '+') && text.size() > 1 && text[1] == ' ')
            || ((c == '.' || c == ')') && i > 0 && text.find_first_not_of("0123456789") == i);
        if (markup || startsItem)
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

class Writer {
public:
    explicit Writer(TextStyle style)
        : style_(style)
    {
    }

    void Army(const std::string& raceName, const std::vector<UnitRec>& units, std::optional<std::int32_t> pointsLimit,
        const std::string& listNote)
    {
        const auto totals = TroopTypeTotals(units);
        const std::int64_t armyTotal = ArmyTotal(totals);
        // With 1520 points and a limit of 1500 the line shows 1520 of 1500 and then 20 over; at
        // exactly 1500 nothing is added. Without a limit the total stands alone.
        std::string total = "Army total: "
            + (pointsLimit ? std::to_string(armyTotal) + " of " + messages::Points(*pointsLimit)
                           : messages::Points(armyTotal));
        if (pointsLimit && armyTotal > *pointsLimit)
            total += ", " + messages::PointsOver(armyTotal - *pointsLimit);
        if (Markdown())
            out_ << "# " << Name(raceName) << "\n\n**" << total << "**\n";
        else
            out_ << Name(raceName) << '\n' << total << '\n';
        if (!listNote.empty()) {
            // The blank line sets the quote apart from the bold total above it.
            out_ << (Markdown() ? "\n" : "");
            Note(listNote, 0);
        }
        // totals is parallel to kTroopTypes. The heading waits for the first unit that fits, so a
        // type without units leaves no trace, and units keep their order in the list within their
        // type.
        for (std::size_t t = 0; t < kTroopTypes.size(); ++t) {
            const std::string heading = std::string(kTroopTypes[t].plural) + ": " + messages::Points(totals[t]);
            bool first = true;
            for (const UnitRec& unit : units) {
                if (!CountsInArmy(unit) || unit.troopType != kTroopTypes[t].code)
                    continue;
                if (first)
                    out_ << '\n' << (Markdown() ? "## " : "") << heading << '\n';
                first = false;
                // In Markdown the unit is a heading and its squads start at step 1, which Indent
                // turns into no blanks. In plain text the unit itself stands one step in, under
                // its troop type.
                Unit(unit, Name(unit.name), Markdown() ? 0 : 1);
            }
        }
        Reserve(units);
    }

    // The units in reserve, each named with its troop type; nothing when there are none.
    void Reserve(const std::vector<UnitRec>& units)
    {
        const std::int64_t points = ReservePoints(units);
        bool first = true;
        for (const UnitRec& unit : units) {
            // Only units passing this test reach the lookup in kTroopTypes below, which uses the
            // index as it comes and so needs a known troop type.
            if (!IsListedUnit(unit) || !unit.inReserve)
                continue;
            if (first)
                out_ << '\n' << (Markdown() ? "## " : "") << "Reserve: " << messages::Points(points) << '\n';
            first = false;
            Unit(unit,
                Name(unit.name) + " (" + kTroopTypes[static_cast<std::size_t>(TroopTypeIndex(unit.troopType))].plural
                    + ")",
                Markdown() ? 0 : 1);
        }
    }

    // A unit's line and its squads; indent counts steps of two blanks in plain text.
    void Unit(const UnitRec& unit, const std::string& caption, int indent)
    {
        // The caption is written as it stands, so callers pass names through Name first.
        if (Markdown())
            out_ << "\n### " << caption << ": " << messages::Points(unit.points) << "\n\n";
        else
            out_ << Indent(indent) << caption << ": " << messages::Points(unit.points) << '\n';
        // The note goes one step in, level with the squads. In Markdown the blank line after it
        // ends the quote before the bullets begin.
        if (!unit.note.empty()) {
            Note(unit.note, indent + 1);
            out_ << (Markdown() ? "\n" : "");
        }
        for (const SquadRec& squad : unit.squads)
            Squad(squad, indent + 1);
    }

    std::string Text() const { return out_.str(); }

    // Every text taken from a record has to pass through here before it reaches out_; otherwise a
    // '*' in a name would become markup and bytes of another encoding would spoil the UTF-8.
    std::string Name(const std::string& bytes) const
    {
        const std::string shown = ShownAsUtf8(bytes);
        return Markdown() ? MarkdownEscaped(shown) : shown;
    }

private:
    bool Markdown() const { return style_ == TextStyle::Markdown; }

    // Markdown nests bullets by two blanks under the one before; the squads are the outer bullets.
    std::string Indent(int steps) const
    {
        // In Markdown a squad at step 1 gets no blanks and its models at step 2 get two. Plain
        // text gives two blanks for each step. Markdown needs at least step 1 here, since 0 would
        // wrap around to a huge length.
        return std::string(2 * static_cast<std::size_t>(Markdown() ? steps - 1 : steps), ' ');
    }
    std::string Bullet(int steps) const { return Indent(steps) + (Markdown() ? "- " : ""); }

    // "Note: " before the first line, the others under it; a quote in Markdown, which keeps each
    // line as the player wrote it.
    void Note(const std::string& note, int indent)
    {
        std::size_t start = 0;
        // Running while start <= size also writes the empty line after a final '\n'. For "a\nb"
        // the ends are 1 and 3, and start then becomes 4 and stops the loop. An empty note would
        // still write its label, so callers test for that first.
        for (bool first = true; start <= note.size(); first = false) {
            const std::size_t end = std::min(note.find('\n', start), note.size());
            // Each line is escaped by itself, so one that begins like a list item is caught
            // wherever it stands in the note. The two blanks after every line but the last are
            // Markdown's forced line break; in plain text six blanks match the width of "Note: ".
            const std::string line = Name(note.substr(start, end - start));
            // An empty line of the note ends where it starts: no blanks trail it.
            if (Markdown() && (first || !line.empty()))
                out_ << "> " << (first ? "**Note:** " : "") << line << (end < note.size() ? "  " : "");
            else if (Markdown())
                out_ << '>';
            else if (first || !line.empty())
                out_ << std::string(2 * static_cast<std::size_t>(indent), ' ') << (first ? "Note: " : "      ") << line;
            out_ << '\n';
            start = end + 1;
        }
    }

    void Squad(const SquadRec& squad, int indent)
    {
        out_ << Bullet(indent) << Name(squad.name) << ": " << Counted(squad.modelCount, "model", "models") << ", "
             << messages::Points(squad.points);
        // A squad-wide ability stands on every line of the squad and is paid once, with the first.
        if (!squad.models.empty()) {
            // Model asks for the other abilities only, so the squad-wide ones are not repeated
            // under each model line.
            const std::string squadAbilities = Abilities(squad.models.front(), true);
            if (!squadAbilities.empty())
                out_ << "; for the whole squad: " << squadAbilities;
        }
        out_ << '\n';
        for (const ModelRec& model : squad.models)
            Model(model, indent + 1);
    }

    void Model(const ModelRec& model, int indent)
    {
        // int{} prints the count as a number even if its type is the size of a character.
        out_ << Bullet(indent) << int{model.count} << ' ' << Name(model.name);
        const std::string weapons = Weapons(model);
        const std::string abilities = Abilities(model, false);
        if (!weapons.empty())
            out_ << ": weapons " << weapons;
        // Both parts give ": weapons A, B; abilities C"; without weapons the colon moves to the
        // abilities, giving ": abilities C".
        if (!abilities.empty())
            out_ << (weapons.empty() ? ": " : "; ") << "abilities " << abilities;
        out_ << '\n';
    }

    // The standard weapons, then the weapons in the replace slots and the additional ones (name
    // and cost, of which the name is shown).
    std::string Weapons(const ModelRec& model) const
    {
        std::string joined;
        // Skipping empty names before the separator is added keeps stray commas out of the line.
        const auto add = [&](std::string_view name) {
            if (!name.empty())
                joined += (joined.empty() ? "" : ", ") + Name(std::string(name));
        };
        // A standard weapon's entry is its whole name, while the lines of the two lists below are
        // split into fields.
        if (model.standardWeapons) {
            for (const std::string& weapon : *model.standardWeapons)
                add(weapon);
        }
        for (const OptionalStringList* list : {&model.replaceWeapons, &model.additionalWeapons}) {
            if (*list) {
                for (const std::string& line : **list)
                    add(FieldView(line, 1));
            }
        }
        return joined;
    }

    std::string Abilities(const ModelRec& model, bool squadWide) const
    {
        std::string joined;
        if (model.specialAbilities) {
            for (const std::string& line : *model.specialAbilities) {
                // An ability line holds its name in field 2, where a weapon line has it in field
                // 1.
                const std::string_view name = FieldView(line, 2);
                // The calls with true and with false share the lines out between them: each named
                // ability of a model line belongs to exactly one of the two.
                if (IsSquadWide(line) == squadWide && !name.empty())
                    joined += (joined.empty() ? "" : ", ") + Name(std::string(name));
            }
        }
        return joined;
    }

    TextStyle style_;
    std::ostringstream out_;
};

} // namespace

std::string ArmyAsText(const std::string& raceName, const std::vector<UnitRec>& units, TextStyle style,
    std::optional<std::int32_t> pointsLimit, const std::string& listNote)
{
    // The stream only ever grows, so each text starts with a Writer of its own.
    Writer writer(style);
    writer.Army(raceName, units, pointsLimit, listNote);
    return writer.Text();
}

std::string ProposedTextFileName(const std::string& listFileName, const std::string& raceName)
{
    // stem() drops the folder and the last extension only: "lists/Red.Guard.abc" becomes
    // "Red.Guard.txt". A race name is taken whole, dots included.
    const std::string base = listFileName.empty() ? raceName : std::filesystem::path(listFileName).stem().string();
    return base + ".txt";
}

std::string ReferenceSheetAsText(const ReferenceSheet& sheet, TextStyle style)
{
    // Without this an empty sheet would still leave its title behind.
    if (sheet.Empty())
        return {};
    const bool markdown = style == TextStyle::Markdown;
    const auto shown
        = [&](const std::string& text) { return markdown ? MarkdownEscaped(ShownAsUtf8(text)) : ShownAsUtf8(text); };
    std::ostringstream out;
    out << '\n' << (markdown ? "## " : "") << kReferenceSheetTitle << '\n';
    const auto section = [&](const char* title, const auto& columns, const std::vector<ReferenceRow>& rows) {
        if (rows.empty())
            return;
        out << (markdown ? "\n### " : "") << title << (markdown ? "\n\n" : "\n");
        if (markdown) {
            // The rule under the headings is built in the same loop, so it has as many cells as
            // there are columns; Markdown needs that to see a table.
            std::string rule;
            for (const char* column : columns) {
                out << "| " << column << ' ';
                rule += "| --- ";
            }
            out << "|\n" << rule << "|\n";
        }
        for (const ReferenceRow& row : rows) {
            // The name comes first, then the row's fields, so cells[i] belongs to columns[i].
            std::vector<std::string> cells{shown(row.name)};
            for (const std::string& field : row.fields)
                cells.push_back(shown(field));
            if (!row.Described())
                cells.emplace_back(kNoDescription);
            if (markdown) {
                // Pads a short row with empty cells, or cuts a long one, so that every row is as
                // wide as the heading.
                cells.resize(columns.size());
                for (const std::string& cell : cells)
                    out << "| " << cell << (cell.empty() ? "" : " ");
                out << "|\n";
                continue;
            }
            // Plain text names each figure, as a table's heading would.
            out << "  " << cells[0] << ':';
            for (std::size_t i = 1; i < cells.size(); ++i) {
                if (cells[i].empty())
                    continue;
                // The weapon table is told by its number of columns, and its cells 1 to 3 are
                // named by their headings. Were kAbilityColumns to have as many columns, its cells
                // would be labelled too. A row without a description is left unlabelled, since its
                // text is no figure.
                const bool figure = row.Described() && columns.size() == kWeaponColumns.size() && i <= 3;
                out << (i == 1 ? " " : ", ") << (figure ? std::string(columns[i]) + ' ' : "") << cells[i];
            }
            out << '\n';
        }
    };
    section(kReferenceWeapons, kWeaponColumns, sheet.weapons);
    section(kReferenceAbilities, kAbilityColumns, sheet.abilities);
    return out.str();
}

std::string UnitAsText(const UnitRec& unit)
{
    Writer writer(TextStyle::Plain);
    const TroopTypeInfo* type = FindTroopType(unit.troopType);
    // A troop type that is not in the table is shown by its raw code instead of being looked up
    // through a null pointer.
    writer.Unit(unit, writer.Name(unit.name) + " (" + (type ? type->plural : writer.Name(unit.troopType)) + ")", 0);
    return writer.Text();
}

} // namespace evenmarch
