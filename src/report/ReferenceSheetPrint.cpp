/*
 * Builds the table of weapons and abilities that follows the printed units, and picks the units it
 * covers. PrintReferenceSheet collects the entries from the units, turns them into rows of
 * template labels and hands those to the engine, which places them and breaks pages. Every cell
 * starts from Cell, and title, headings and captions then override single properties. Column
 * positions come from the edge arrays.
 */
#include "ReferenceSheetPrint.h"

#include <algorithm>

namespace evenmarch {

namespace {

// In designer pixels, within the page frame as the shipped templates use it.
constexpr std::int32_t kSheetLeft = 8;
constexpr std::int32_t kSheetRight = 674;
constexpr std::int32_t kRowHeight = 18;
constexpr std::uint32_t kWhite = 16777215;
constexpr std::uint32_t kCaptionFill = 15259848;
// Neighbouring columns share an edge, so n columns need n + 1 edges: seven here for six weapon
// columns, three below for two ability columns.
constexpr std::array<std::int32_t, 7> kWeaponEdges{kSheetLeft, 190, 235, 270, 305, 410, kSheetRight};
constexpr std::array<std::int32_t, 3> kAbilityEdges{kSheetLeft, 190, kSheetRight};

// Top and bottom count from the cell's own row, not from the page; RenderRows stacks the rows. A
// height of 18 gives top 1 and bottom 19.
TemplateLabel Cell(
    const std::string& text, std::int32_t left, std::int32_t right, std::int32_t height, const std::string& fontName)
{
    TemplateLabel label;
    label.top = 1;
    label.bottom = 1 + height;
    label.left = left;
    label.right = right;
    label.fontName = fontName;
    label.fontSize = 8;
    label.centerH = false;
    label.textX = 3;
    label.text = text;
    label.level = level::kNotApplicable;
    return label;
}

// A line of the table: one cell per edge pair, the last cell of a shorter line running to the
// right edge.
template <std::size_t edges>
std::vector<TemplateLabel> Line(
    const std::vector<std::string>& texts, const std::array<std::int32_t, edges>& at, const std::string& fontName)
{
    std::vector<TemplateLabel> row;
    // Texts beyond the last column are dropped. With two texts on the weapon edges, the first cell
    // runs from 8 to 190 and the second from 190 to 674 instead of stopping at 235, which gives a
    // long text the whole remaining width.
    for (std::size_t i = 0; i < texts.size() && i + 1 < edges; ++i) {
        const std::int32_t right = i + 1 == texts.size() ? at[edges - 1] : at[i + 1];
        row.push_back(Cell(texts[i], at[i], right, kRowHeight, fontName));
    }
    return row;
}

template <std::size_t columns, std::size_t edges>
void AddSection(std::vector<std::vector<TemplateLabel>>& rows, const char* title,
    const std::array<const char*, columns>& captions, const std::array<std::int32_t, edges>& at,
    const std::vector<ReferenceRow>& entries, const std::string& fontName)
{
    // A sheet with only weapons or only abilities gets no heading or captions for the other kind.
    if (entries.empty())
        return;
    TemplateLabel heading = Cell(title, kSheetLeft, kSheetRight, 26, fontName);
    heading.borderWidth = 0;
    heading.bold = true;
    heading.fontSize = 10;
    heading.centerV = false;
    heading.textY = 8;
    rows.push_back({heading});
    std::vector<TemplateLabel> captionLine
        = Line(std::vector<std::string>(captions.begin(), captions.end()), at, fontName);
    for (TemplateLabel& caption : captionLine) {
        caption.bold = true;
        caption.fillColor = kCaptionFill;
    }
    rows.push_back(captionLine);
    for (const ReferenceRow& entry : entries) {
        std::vector<std::string> texts{entry.name};
        texts.insert(texts.end(), entry.fields.begin(), entry.fields.end());
        // The notice goes after whatever fields the entry has. When there are none it is the
        // second text, so Line stretches it across all the remaining columns.
        if (!entry.Described())
            texts.emplace_back(kNoDescription);
        rows.push_back(Line(texts, at, fontName));
    }
}

} // namespace

// Must keep the same filter and nesting as PrintArmyList followed by PrintReserve, or the
// reference sheet would describe other units than those printed. The first pass takes the units
// outside the reserve, the second those in it. The pointers lead into the caller's vector and hold
// only while it is neither changed nor destroyed.
std::vector<const UnitRec*> PrintedUnits(
    const std::vector<UnitRec>& units, const std::vector<std::string>& order, bool withReserve)
{
    std::vector<const UnitRec*> printed;
    for (const bool reserve : {false, true}) {
        if (reserve && !withReserve)
            break;
        for (const std::string& code : order) {
            for (const UnitRec& unit : units) {
                if (!code.empty() && unit.troopType == code && unit.inReserve == reserve)
                    printed.push_back(&unit);
            }
        }
    }
    return printed;
}

std::vector<std::vector<TemplateLabel>> ReferenceSheetRows(const ReferenceSheet& sheet, const std::string& fontName)
{
    std::vector<std::vector<TemplateLabel>> rows;
    if (sheet.Empty())
        return rows;
    TemplateLabel title = Cell(kReferenceSheetTitle, kSheetLeft, kSheetRight, 32, fontName);
    title.borderWidth = 0;
    title.bold = true;
    title.fontSize = 14;
    title.fillColor = kWhite;
    rows.push_back({title});
    AddSection(rows, kReferenceWeapons, kWeaponColumns, kWeaponEdges, sheet.weapons, fontName);
    AddSection(rows, kReferenceAbilities, kAbilityColumns, kAbilityEdges, sheet.abilities, fontName);
    return rows;
}

void PrintReferenceSheet(
    PrintEngine& engine, const Race& race, const TemplateModel& model, const std::vector<const UnitRec*>& units)
{
    const ReferenceSheet sheet = CollectReferenceSheet(race, units);
    // Leaves before the engine is touched, so an empty sheet adds no blank page.
    if (sheet.Empty())
        return;
    // The sheet speaks in the template's own type: that of its first body label.
    const std::string& fontName
        = model.bodyLabels.empty() ? model.defaultLabel.fontName : model.bodyLabels.front().fontName;
    // The reset comes first so the title does not land under the last unit; EndPage is needed
    // because RenderRows leaves its last page open.
    engine.ResetPageState();
    engine.RenderRows(ReferenceSheetRows(sheet, fontName));
    engine.EndPage();
}

} // namespace evenmarch
