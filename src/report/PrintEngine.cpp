/*
 * Lays a roster out on a drawing surface: it walks each unit's squads, model lines, weapons and
 * abilities, fills the variables for the current row and draws the template's body labels with
 * them. The vertical place is shared state: bandY_ is where the band starts, the row offsets tell
 * how far repeated rows have grown below it, and maxBottom_ is the lowest label drawn.
 * BreakPageBefore compares a label's reach with the body's limit and, on a printer, closes the
 * page with EndPage and opens the next with StartPage. Variables must be filled before a page
 * starts, because its header labels print them too.
 */
#include "PrintEngine.h"

#include "model/Text.h"
#include "model/TroopTypes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace evenmarch {

namespace {

// The parts are joined as adjacent string literals, so EVENMARCH_VERSION has to be a quoted
// literal itself.
constexpr const char* kCreditLine = "Printed with The Evenmarch V" EVENMARCH_VERSION;
constexpr const char* kPageFont = "MS Sans Serif";
constexpr std::uint32_t kWhite = 16777215;
constexpr std::uint32_t kBlack = 0;

// Slots of the variables that the walk fills row by row.
enum Slot : int {
    // DrawLabel looks a label's variableIndex up in the array these slots index, so renumbering a
    // slot makes existing labels show another value.
    kRaceName = 0,
    kArmyPoints = 1,
    kArmyUnits = 2,
    kArmySquads = 3,
    kArmyModels = 4,
    // The first of a run with one slot per troop type, filled as kTypeUnits + type. The next named
    // slot is 10, which leaves room for five types; kTypePercent has the same room before 54.
    kTypeUnits = 5,
    kUnitSquads = 10,
    kUnitName = 11,
    kUnitPoints = 12,
    kUnitType = 13,
    // Nine characteristics follow one another from here, slots 14 to 22, right up to kFrontArmour.
    kFirstCharacteristic = 14,
    kFrontArmour = 23,
    kSideArmour = 24,
    kRearArmour = 25,
    kModelName = 26,
    kInitialPoints = 27,
    kAlteredPoints = 28,
    kModelSize = 29,
    kModelSpecials = 30,
    kModelWeapons = 31,
    kModelMin = 32,
    kModelMax = 33,
    kWeaponArmourPiercing = 34,
    kWeaponCost = 35,
    kWeaponDescription = 36,
    kWeaponName = 37,
    kWeaponRange = 38,
    kWeaponStrength = 39,
    kWeaponType = 40,
    kSpecialCost = 41,
    kSpecialName = 42,
    kSpecialDescription = 43,
    kSquadName = 44,
    kSquadSize = 45,
    kSquadPoints = 46,
    kSquadModels = 47,
    kUnitModels = 48,
    kTypePercent = 49,
    kPointsLimit = 54,
    kCasualtyBoxes = 55,
    kUnitSquadsAndModels = 56,
};

std::int32_t Sat(std::int64_t value)
{
    return ClampToInt32(value);
}

// A list that is absent and one that is empty both count as 0 here, though the row methods tell
// them apart.
std::size_t ListSize(const OptionalStringList& list)
{
    return list ? list->size() : 0;
}

// The first count comma fields of a line in one pass, field n + 1 as FieldView(line, n + 1) gives it.
template <std::size_t count> std::array<std::string_view, count> Fields(std::string_view line)
{
    // The fields are views into the line, so they are valid as long as its text is. Fields the
    // line does not have stay empty, and text after the last one asked for is dropped: two fields
    // of "a,b,c" are "a" and "b".
    std::array<std::string_view, count> fields{};
    std::size_t start = 0;
    for (std::size_t n = 0; n < count; ++n) {
        const std::size_t end = line.find(',', start);
        fields[n] = line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return fields;
}

// A ballot box for each model of a line, to tick as models fall.
std::string CasualtyBoxes(int count)
{
    std::string boxes;
    for (int i = 0; i < count; ++i)
        boxes += i == 0 ? "\u2610" : " \u2610";
    return boxes;
}

// "Command (1), Retinue (4)": the unit's squads on one line, for a roster of a line a unit.
std::string SquadsAndModels(const UnitRec& unit)
{
    // Shows the squad's stored modelCount, whereas kUnitModels adds up the counts of the model
    // lines.
    std::string text;
    for (const SquadRec& squad : unit.squads)
        text += (text.empty() ? "" : ", ") + squad.name + " (" + std::to_string(squad.modelCount) + ")";
    return text;
}

} // namespace

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Values beyond the int range
// saturate, since casting them directly would be undefined, and NaN gives 0.
int RoundHalfEven(double value)
{
    // Within the int range, adding and taking away 1.5 * 2^52 leaves the nearest integer, halves
    // to even, as nearbyint does, without a call into the maths library: every label pays a dozen.
    constexpr double kShift = 6755399441055744.0;
    // The sum must really be rounded to double before the shift is taken away again, so
    // floating-point options that let the compiler simplify the expression would break it. NaN
    // fails both comparisons and falls through.
    if (value > -2147483648.0 && value < 2147483647.0)
        return static_cast<int>((value + kShift) - kShift);
    if (std::isnan(value))
        return 0;
    const double rounded = std::nearbyint(value);
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

bool BodyFitsOnPage(const TemplateModel& model)
{
    // In designer pixels from the top of the printable area, as the engine places the bands: the
    // body begins below the lowest header box (at the top of the printable area, 10 mm above the
    // page frame, without a header) and ends 250 mm down less the footer's span. After a page
    // break a label lands where the topmost body label would, so it needs its own height plus
    // the room above that topmost label.
    const double mm = kDesignerResolution / 25.4;
    double headerBottom = -10 * mm;
    for (const TemplateLabel& label : model.headerLabels)
        headerBottom = std::max<double>(headerBottom, label.bottom);
    const double bodyLimit = 250 * mm - model.footerSpan;
    // Starts at 1000 as the same search in BreakPageBefore does, so both agree on where a label
    // lands after a break.
    std::int64_t aboveTopmost = 1000;
    for (const TemplateLabel& label : model.bodyLabels)
        aboveTopmost = std::min<std::int64_t>(aboveTopmost, std::int64_t{label.top} - 1);
    for (const TemplateLabel& label : model.bodyLabels) {
        const std::int64_t height = std::int64_t{label.bottom} - label.top;
        // With the topmost label at Top 11 there are 10 pixels above it, so a label from 51 to 81
        // needs 30 + 10 = 40. The other term, height - 1, is the reach the unit walk tests, and
        // counts when the topmost label lies above the area.
        if (headerBottom + static_cast<double>(std::max(height + aboveTopmost, height - 1)) > bodyLimit)
            return false;
    }
    return true;
}

PrintEngine::PrintEngine(const Race& race, const std::vector<UnitRec>& army, const TemplateModel& model,
    Surface& surface, double zoom, bool fastPrinting, std::string armyTotalText)
    : race_(race)
    , army_(army)
    , model_(model)
    , surface_(surface)
    , zoom_(zoom)
    , fastPrinting_(fastPrinting)
    , armyTotalText_(std::move(armyTotalText))
    , weaponSpecs_(IndexSpecLines(race.weaponDescriptions))
    , specialSpecs_(IndexSpecLines(race.abilityDescriptions))
{
    surface_.SetFont({kPageFont, 10, false, false, fontColour_});
    // Device pixels per designer pixel: a surface with twice the designer's resolution gives 2.
    // The footer, the body positions and the pen widths are all scaled by it, so it is set before
    // anything is laid out.
    ratio_ = static_cast<double>(surface_.Resolution()) / kDesignerResolution;
    labelIndent_ = PrinterMode() ? MmToDevice(10) : 0;
    BuildBodyOrder();
    CountArmy();
    ResetPageState();
}

// There are 25.4 mm to the inch: at 300 pixels an inch, 10 mm is 118.11 and becomes 118.
int PrintEngine::MmToDevice(double mm) const
{
    return RoundHalfEven(surface_.Resolution() * mm / 25.4);
}

// Only marks that a page is due; RenderUnit and RenderRows start it once they have something to
// render. firstPage_ and page_ are kept, so the next StartPage after a started one feeds a new
// sheet and goes on counting.
void PrintEngine::ResetPageState()
{
    startPending_ = true;
    bandY_ = 0;
    weaponRowOffset_ = 0;
    specialRowOffset_ = 0;
    maxBottom_ = 0;
}

int PrintEngine::BodyLimit() const
{
    return Sat(std::int64_t{MmToDevice(250)} + margin_ - RoundHalfEven(model_.footerSpan * ratio_));
}

// A label's Top counts from 1, so Top 1 lies exactly at bandY_. With bandY_ at 200 and a ratio of
// 2, Top 11 lands at 220.
int PrintEngine::BodyPosition(const TemplateLabel& label) const
{
    return Sat(std::int64_t{bandY_} + RoundHalfEven((std::int64_t{label.top} - 1) * ratio_));
}

int PrintEngine::DevicePixels(double designerPixels) const
{
    const int scaled = RoundHalfEven(designerPixels * ratio_);
    // Keeps a thin line visible on a coarse surface: 1 pixel at a ratio of 0.3 would round to 0
    // and is drawn as 1. A width of 0 stays 0, which DrawLabel takes as no border.
    return designerPixels > 0 ? std::max(1, scaled) : scaled;
}

int PrintEngine::PageFramePen() const
{
    return DevicePixels(PrinterMode() ? 2 : 1);
}

// A frame of 180 by 260 mm that begins one designer pixel inside the margin. StartPage and EndPage
// both set margin_ before they ask for it, so the two drawings of the frame coincide.
DeviceRect PrintEngine::PageFrame() const
{
    const int r = RoundHalfEven(ratio_ * zoom_);
    const int origin = Sat(std::int64_t{margin_} + r);
    return {origin, origin, Sat(std::int64_t{origin} + RoundHalfEven(MmToDevice(180) * zoom_)),
        Sat(std::int64_t{origin} + RoundHalfEven(MmToDevice(260) * zoom_))};
}

// Draws one label with its top edge at y and its sides taken from the template. The font and brush
// are set before the text is measured and drawn, and the lowest inner edge is noted in maxBottom_,
// from which the walk places what follows.
void PrintEngine::DrawLabel(Band band, const TemplateLabel& label, int y)
{
    // Static, so that the reference below can bind to it. A variable index outside the known range
    // shows this empty text instead of reading past the array.
    static const std::string kNoText;
    const bool knownVariable = label.variableIndex >= 0 && label.variableIndex < kVariableCount;
    const std::string& text = !label.isVariable ? label.text
        : knownVariable                         ? variables_[static_cast<std::size_t>(label.variableIndex)]
                                                : kNoText;

    // Remembered for the page furniture: StartPage writes the credit line in the latest label's
    // font colour, and the page frame takes its border colour.
    fontColour_ = label.fontColor;
    penColour_ = label.borderColor;
    // The size is cut, not rounded: 11 points at half zoom become 5.
    surface_.SetFont({label.fontName, static_cast<int>(std::trunc(label.fontSize * zoom_)), label.bold, label.italic,
        label.fontColor});
    surface_.SetBrush(label.fillColor);
    const double b = label.borderWidth;
    const int penWidth = DevicePixels(PrinterMode() ? 2 * b : b * zoom_);
    surface_.SetPen(label.borderColor, penWidth);

    const double h = labelIndent_;
    const double z = zoom_;
    const double scale = ratio_ * zoom_;
    // Kept as a double, so that the outer and the inner bottom are each rounded once from the
    // exact value.
    const double boxBottom = y * z + label.bottom * scale - label.top * scale;
    const DeviceRect outer{RoundHalfEven(h + label.left * scale), RoundHalfEven(y * z),
        RoundHalfEven(h + label.right * scale), RoundHalfEven(boxBottom)};
    std::optional<DeviceRect> drawnBox;
    // Without a border no outer box is drawn or reported to the observer, but the text and its
    // fill still are.
    if (penWidth > 0) {
        surface_.Rectangle(outer);
        drawnBox = outer;
    }

    // Inset by the border's width in designer pixels all round, so the fill leaves the frame's inner
    // half showing at every resolution.
    const DeviceRect inner{RoundHalfEven(h + (label.left + b) * scale), RoundHalfEven((y + b * ratio_) * z),
        RoundHalfEven(h + (label.right - b) * scale), RoundHalfEven(boxBottom - b * scale)};
    // Both halves are rounded separately. At zoom 1, an inner box from 100 to 201 and a text 31
    // wide give 100 + 50 - 16 = 134, as 50.5 goes to 50 and 15.5 to 16. A centred label's textX is
    // ignored.
    const int x = label.centerH ? Sat(std::int64_t{RoundHalfEven((std::int64_t{inner.right} - inner.left) / 2.0)}
                      + inner.left - RoundHalfEven(surface_.TextWidth(text) / 2.0 * z))
                                : Sat(std::int64_t{inner.left} + RoundHalfEven(label.textX * scale));
    const int textY = label.centerV
        ? Sat(std::int64_t{inner.top} + RoundHalfEven((std::int64_t{inner.bottom} - inner.top) / 2.0)
            - RoundHalfEven(surface_.TextHeight(text) / 2.0 * z))
        : Sat(std::int64_t{inner.top} + RoundHalfEven(label.textY * scale));
    surface_.TextRect(inner, x, textY, text);
    if (observer_)
        observer_->LabelDrawn(band, text, drawnBox, inner, x, textY);
    // Takes the inside of the frame, not its outer edge, so a box placed at this height overlaps
    // the frame above by the border's width instead of doubling it.
    maxBottom_ = std::max(maxBottom_, inner.bottom);
}

void PrintEngine::StartPage()
{
    // The first page is drawn on the surface as it stands; every later one is fed first.
    if (firstPage_) {
        firstPage_ = false;
    } else {
        surface_.NewPage();
        // page_ is raised below, so the observer gets the number of the page about to begin.
        if (observer_)
            observer_->PageFed(page_ + 1);
    }
    ++page_;
    startPending_ = false;
    margin_ = PrinterMode() ? MmToDevice(10) : 0;

    surface_.SetFont({kPageFont, static_cast<int>(std::trunc(10 * zoom_)), false, false, fontColour_});
    surface_.SetBrush(kWhite);
    surface_.SetPen(penColour_, PageFramePen());
    const DeviceRect frame = PageFrame();
    if (!fastPrinting_)
        surface_.Rectangle(frame);

    // The credit line, centred just below the frame.
    const int creditWidth = surface_.TextWidth(kCreditLine);
    // The credit line may be wider than the frame; creditX then lies left of it and the line still
    // centres.
    const int creditX = frame.left + (frame.right - frame.left - creditWidth) / 2;
    const int creditY = Sat(std::int64_t{frame.bottom} + RoundHalfEven(ratio_ * zoom_) + 1);
    surface_.TextRect({creditX, creditY, creditX + creditWidth, creditY + surface_.TextHeight(kCreditLine)}, creditX,
        creditY, kCreditLine);

    for (const TemplateLabel& label : model_.headerLabels) {
        DrawLabel(Band::Header, label, Sat(std::int64_t{RoundHalfEven(label.top * ratio_ * zoom_)} + margin_));
        // Puts the start of the body below the lowest header label. As this only ever raises
        // bandY_, the callers set it to 0 before a page starts; without header labels it stays
        // there.
        bandY_ = std::max(bandY_, Sat(std::int64_t{RoundHalfEven(label.bottom * ratio_ * zoom_)} + margin_));
    }
}

// Draws the footer labels and then the page frame again. The render methods reach it just through
// BreakPageBefore, so a page that does not overflow gets no footer from them.
void PrintEngine::EndPage()
{
    margin_ = PrinterMode() ? MmToDevice(10) : 0;
    if (model_.footerLabels.empty())
        return;
    // DrawLabel raises maxBottom_ for footer labels as well. Without putting the old value back,
    // whatever is placed from it next would start below the footer.
    const int rememberedBottom = maxBottom_;
    const std::int64_t base = std::int64_t{MmToDevice(260)} + margin_ - RoundHalfEven(model_.footerSpan * ratio_);
    for (const TemplateLabel& label : model_.footerLabels) {
        // The label's distance from the top of the footer's span: with footerBottom 90 and
        // footerSpan 60 the span starts at 30, and a label at Top 40 lies 10 below base.
        const std::int64_t offset = std::int64_t{label.top} - (std::int64_t{model_.footerBottom} - model_.footerSpan);
        DrawLabel(Band::Footer, label, Sat(base + RoundHalfEven(static_cast<double>(offset) * ratio_)));
    }
    surface_.SetPen(penColour_, PageFramePen());
    surface_.SetBrush(kBlack);
    // Drawn after the footer labels, whose filled boxes may have covered parts of the frame.
    if (!fastPrinting_)
        surface_.FrameRect(PageFrame(), DevicePixels(1));
    maxBottom_ = rememberedBottom;
}

// Starts a new page if the label would pass the body's limit. The result is true only when a page
// was started and bandY_ already allows for the label's own Top; a break without reanchor returns
// false too, so false does not mean that the page is unchanged.
bool PrintEngine::BreakPageBefore(const TemplateLabel& label, bool unitWalkReach, bool reanchor)
{
    // The unit walk counts just the label's height, the other walks everything from bandY_ to its
    // bottom. With bandY_ at 900, a ratio of 1 and a label from 41 to 61, that is 919 or 960, so a
    // limit of 950 breaks only in the second case.
    const std::int64_t reach = unitWalkReach ? RoundHalfEven((std::int64_t{label.bottom} - label.top - 1) * ratio_)
                                             : RoundHalfEven((std::int64_t{label.bottom} - 1) * ratio_);
    if (std::int64_t{bandY_} + reach <= BodyLimit())
        return false;

    EndPage();
    if (!PrinterMode()) {
        // The preview shows one page: what follows is drawn out of sight.
        bandY_ = 10000;
        return false;
    }
    // Cleared before StartPage, which builds on these values: the header labels raise bandY_ from
    // 0 to the start of the body.
    bandY_ = 0;
    weaponRowOffset_ = 0;
    specialRowOffset_ = 0;
    maxBottom_ = 0;
    StartPage();
    if (!reanchor)
        return false;
    std::int64_t lowest = 1000;
    for (const TemplateLabel& body : model_.bodyLabels)
        lowest = std::min<std::int64_t>(lowest, std::int64_t{body.top} - 1);
    // Moves the band up so that the label lands where the topmost body label would. At a ratio of
    // 1, with the header ending at 100, the topmost label at Top 11 and this one at Top 61, bandY_
    // becomes 50 and BodyPosition gives 110.
    bandY_ = Sat(bandY_ - std::int64_t{RoundHalfEven((std::int64_t{label.top} - 1 - lowest) * ratio_)});
    return true;
}

// Body labels by Top, lowest first, the earlier in the band first among equals. Labels from Top
// 1000 on come last in the same order, so none is lost.
void PrintEngine::BuildBodyOrder()
{
    bodyOrder_.clear();
    // Pointers into the model's own list, so the body labels must not be added to or moved while
    // the engine is in use.
    for (const TemplateLabel& label : model_.bodyLabels)
        bodyOrder_.push_back(&label);
    std::stable_sort(bodyOrder_.begin(), bodyOrder_.end(),
        [](const TemplateLabel* a, const TemplateLabel* b) { return a->top < b->top; });
}

PrintEngine::SpecLines PrintEngine::IndexSpecLines(const StringList& lines)
{
    SpecLines index;
    // Keyed by the first comma field, but the entry keeps the whole line: in the fields read from
    // it later the name is number 0 and the values start at 1.
    for (const std::string& line : lines)
        index.emplace(FieldView(line, 1), line);
    return index;
}

// An unknown name gives an empty view, from which Fields reads empty values, so a row without a
// description is still drawn.
std::string_view PrintEngine::Find(const SpecLines& lines, std::string_view name)
{
    const auto found = lines.find(name);
    return found == lines.end() ? std::string_view() : found->second;
}

void PrintEngine::CountArmy()
{
    armyVariables_[kRaceName] = race_.name;
    armyVariables_[kArmyPoints] = armyTotalText_;

    std::int64_t units = 0, squads = 0, models = 0;
    std::array<std::int64_t, kTroopTypeCount> typeUnits{};
    std::array<std::int64_t, kTroopTypeCount> typePoints{};
    for (const UnitRec& each : army_) {
        // Units in reserve count in none of the totals.
        if (each.inReserve)
            continue;
        ++units;
        const int type = TroopTypeIndex(each.troopType);
        // A troop type that is not known still counts among the army's units, squads and models,
        // but in no type's share.
        if (type >= 0) {
            ++typeUnits[static_cast<std::size_t>(type)];
            typePoints[static_cast<std::size_t>(type)] += each.points;
        }
        squads += static_cast<std::int64_t>(each.squads.size());
        for (const SquadRec& eachSquad : each.squads) {
            for (const ModelRec& line : eachSquad.models)
                models += line.count;
        }
    }
    armyVariables_[kArmyUnits] = std::to_string(units);
    armyVariables_[kArmySquads] = std::to_string(squads);
    armyVariables_[kArmyModels] = std::to_string(models);
    // Shares are taken of the total passed in as text, not of the points added up here. Each is
    // rounded by itself, so they need not add up to 100: three types with 100 of 300 points read
    // 33 each.
    const std::int64_t armyTotal = LeadingInteger(armyTotalText_);
    for (std::size_t type = 0; type < typeUnits.size(); ++type) {
        armyVariables_[kTypeUnits + type] = std::to_string(typeUnits[type]);
        // An army of no points has no shares to show: every percentage reads 0.
        armyVariables_[kTypePercent + type] = std::to_string(armyTotal == 0
                ? 0
                : RoundHalfEven(static_cast<double>(typePoints[type]) / static_cast<double>(armyTotal) * 100));
    }
}

// No limit shows as empty text. The value reaches the labels when FillVariables or RenderRows next
// copies the army's variables, so it has to be set before rendering.
void PrintEngine::SetPointsLimit(PointsLimit limit)
{
    armyVariables_[kPointsLimit] = limit ? std::to_string(*limit) : std::string();
}

void PrintEngine::SetListNote(const std::string& note)
{
    armyVariables_[kArmyNoteVariable] = note;
}

// Begins a page of its own at once instead of leaving it pending, so units rendered next follow on
// the same page under the heading.
void PrintEngine::RenderHeading(const std::string& text)
{
    ResetPageState();
    StartPage();
    // A borderless line of bold text as wide as the page frame, at the top of the body.
    constexpr std::int32_t kFrameWidth = 180 * kDesignerResolution * 10 / 254;
    TemplateLabel heading;
    // Top 1 puts the line right at the start of the body. With a border width of 0 DrawLabel
    // leaves the box out and shows the text over the full width.
    heading.top = 1;
    heading.bottom = 31;
    heading.right = kFrameWidth;
    heading.borderWidth = 0;
    heading.bold = true;
    heading.fontSize = 14;
    heading.centerH = false;
    heading.textX = 8;
    heading.text = text;
    DrawLabel(Band::Body, heading, BodyPosition(heading));
    bandY_ = maxBottom_;
}

void PrintEngine::FillVariables(
    const ModelRec* model, std::size_t modelIndex, const SquadRec* squad, const UnitRec& unit)
{
    // Starting from the army's values clears what the previous unit, squad or line left behind;
    // without a model or squad their slots keep just what the army's set holds.
    variables_ = armyVariables_;
    std::int64_t unitModels = 0;
    for (const SquadRec& eachSquad : unit.squads) {
        for (const ModelRec& line : eachSquad.models)
            unitModels += line.count;
    }
    variables_[kUnitSquads] = std::to_string(unit.squads.size());
    variables_[kUnitName] = unit.name;
    variables_[kUnitPoints] = std::to_string(unit.points);
    variables_[kUnitType] = unit.troopType;
    variables_[kUnitModels] = std::to_string(unitModels);
    variables_[kUnitSquadsAndModels] = SquadsAndModels(unit);
    variables_[kUnitNoteVariable] = unit.note;

    if (model) {
        const auto characteristics = Fields<9>(model->characteristics);
        for (std::size_t field = 0; field < characteristics.size(); ++field)
            variables_[kFirstCharacteristic + field].assign(characteristics[field]);
        variables_[kFrontArmour] = model->frontArmour;
        variables_[kSideArmour] = model->sideArmour;
        variables_[kRearArmour] = model->rearArmour;
        variables_[kModelName] = model->name;
        variables_[kAlteredPoints] = std::to_string(model->points);
        variables_[kModelSize] = std::to_string(model->count);
        variables_[kCasualtyBoxes] = CasualtyBoxes(model->count);
        variables_[kModelSpecials] = std::to_string(ListSize(model->specialAbilities));
        // Counts the entries of all three weapon lists, with an absent list as 0.
        variables_[kModelWeapons] = std::to_string(
            ListSize(model->standardWeapons) + ListSize(model->replaceWeapons) + ListSize(model->additionalWeapons));
        // A line whose entry is gone (another race's datafile) leaves the entry's slots empty.
        if (const int entry = race_.FindEntry(model->name, unit.troopType)) {
            variables_[kInitialPoints] = race_.Entry(entry).points;
            variables_[kModelMin] = std::to_string(race_.Entry(entry).minModels);
            variables_[kModelMax] = std::to_string(race_.Entry(entry).maxModels);
        }
    }
    if (squad) {
        variables_[kSquadName] = squad->name;
        variables_[kSquadSize] = std::to_string(squad->modelCount);
        variables_[kSquadPoints] = std::to_string(squad->points);
        // Counts from the given line to the end of the squad: lines of 1, 4 and 5 models show 10
        // on the first line, 9 on the second and 5 on the last.
        std::int64_t fromHere = 0;
        for (std::size_t i = modelIndex; i < squad->models.size(); ++i)
            fromHere += squad->models[i].count;
        variables_[kSquadModels] = std::to_string(fromHere);
    }
}

// Walks the sorted body labels once for each squad that has models. Army, unit and squad labels
// are drawn here; the first model label hands over to RenderModelBlock, which draws all model
// lines with their weapons and abilities, and the walk then goes on with the labels below them. A
// unit without squads starts a due page but draws no body label.
void PrintEngine::RenderUnit(const UnitRec& unit)
{
    const SquadRec* firstSquad = unit.squads.empty() ? nullptr : &unit.squads.front();
    const ModelRec* firstModel = firstSquad && !firstSquad->models.empty() ? &firstSquad->models.front() : nullptr;
    // Filled before the page may start, so the header can show this unit's values. A missing first
    // squad or model is passed as null.
    FillVariables(firstModel, 0, firstSquad, unit);
    if (startPending_)
        StartPage();

    bool armyFirst = true;
    bool unitFirst = true;
    for (std::size_t s = 0; s < unit.squads.size(); ++s) {
        const SquadRec& squad = unit.squads[s];
        bool modelsDone = false;
        // 1000 is the starting value for a minimum; the labels that are drawn once bring it down
        // to their own Tops.
        std::int64_t armyTop = 1000, unitTop = 1000;
        int armyHeight = 0, unitHeight = 0;
        collapsedHeight_ = 0;
        if (!squad.models.empty()) {
            const bool singleLine = squad.models.size() == 1;
            FillVariables(&squad.models.front(), 0, &squad, unit);
            for (std::size_t i = 0; i < bodyOrder_.size(); ++i) {
                const TemplateLabel& label = *bodyOrder_[i];
                BreakPageBefore(label, true, false);
                switch (label.level) {
                case level::kArmy:
                    if (label.everyIteration) {
                        DrawLabel(Band::Body, label, BodyPosition(label));
                    } else if (armyFirst) {
                        DrawLabel(Band::Body, label, BodyPosition(label));
                        armyTop = std::min<std::int64_t>(armyTop, std::int64_t{label.top} - 1);
                        // The height from the topmost army label so far to the bottom of this one:
                        // at a ratio of 1, labels from 1 to 21 and from 21 to 41 give 20 and then
                        // 40.
                        armyHeight = std::max(armyHeight, RoundHalfEven((label.bottom - armyTop - 1) * ratio_));
                    } else if (modelsDone && singleLine) {
                        DrawLabel(Band::Body, label, BodyPosition(label));
                    }
                    break;
                case level::kUnit:
                    if (label.everyIteration) {
                        DrawLabel(Band::Body, label, BodyPosition(label));
                    } else if (unitFirst) {
                        // Below the lines of a squad with several, the label is left out, yet its
                        // height is still counted.
                        if (!modelsDone || singleLine)
                            DrawLabel(Band::Body, label, BodyPosition(label));
                        unitTop = std::min<std::int64_t>(unitTop, std::int64_t{label.top} - 1);
                        unitHeight = std::max(unitHeight, RoundHalfEven((label.bottom - unitTop - 1) * ratio_));
                    }
                    break;
                case level::kSquad:
                    DrawLabel(Band::Body, label, BodyPosition(label));
                    break;
                case level::kModel:
                    if (!modelsDone) {
                        // Passes its own place in the order, so the block starts with this label.
                        // modelsDone keeps the model labels after it from running the lines again.
                        RenderModelBlock(i, unit, squad);
                        modelsDone = true;
                    }
                    break;
                // Weapon and ability labels are passed over here, because RenderModelBlock has
                // drawn them line by line.
                default:
                    break;
                }
            }
            armyFirst = false;
            unitFirst = false;
        }
        const bool anotherFollows = s + 1 < unit.squads.size();
        // Pulls the next squad up over the labels measured in this pass. If the first squad ends
        // at 500 with 40 of army and 20 of unit labels, the band starts at 440, and at a ratio of
        // 1 a squad label at Top 61 lands right at 500. After the last squad the next unit starts
        // below everything drawn.
        bandY_ = anotherFollows ? Sat(std::int64_t{maxBottom_} - unitHeight - armyHeight) : maxBottom_;
    }
}

// Goes through the labels from start on once for each model line. Rows of weapons and abilities
// grow downwards from one label, so their offsets are added to bandY_ before a label of another
// kind is placed, which moves it below them.
void PrintEngine::RenderModelBlock(std::size_t start, const UnitRec& unit, const SquadRec& squad)
{
    // True while bandY_ already allows for the labels' Tops, as it does for the squad's first
    // line. Later lines start at the bottom of the line before and have to be anchored anew.
    bool anchored = true;
    const bool squadLabelsEveryLine = bodyOrder_[start]->everyIteration;
    for (std::size_t m = 0; m < squad.models.size(); ++m) {
        const ModelRec& model = squad.models[m];
        FillVariables(&model, m, &squad, unit);
        weaponRowOffset_ = 0;
        specialRowOffset_ = 0;
        specialMinTop_ = 1000;
        // A list that exists but is empty counts as having weapons.
        const bool hasWeapons = model.standardWeapons || model.replaceWeapons || model.additionalWeapons;

        for (std::size_t i = start; i < bodyOrder_.size(); ++i) {
            const TemplateLabel& label = *bodyOrder_[i];
            switch (label.level) {
            case level::kSquad:
                if (!squadLabelsEveryLine)
                    break;
                // The offsets go into bandY_ before the page test, so that it sees the real
                // height, and are cleared afterwards so that they do not count twice.
                bandY_ = Sat(std::int64_t{bandY_} + weaponRowOffset_ + specialRowOffset_);
                BreakPageBefore(label, false, false);
                weaponRowOffset_ = specialRowOffset_ = 0;
                DrawLabel(Band::Body, label, BodyPosition(label));
                break;
            case level::kModel: {
                bandY_ = Sat(std::int64_t{bandY_} + weaponRowOffset_ + specialRowOffset_);
                const bool reanchored = BreakPageBefore(label, false, true);
                weaponRowOffset_ = specialRowOffset_ = 0;
                // Takes the label's own Top away so that it starts right under the line before: at
                // a ratio of 1, with bandY_ at 300 and Top 41, the band moves to 260 and the label
                // lands at 300. After a break that reanchored, this is done already.
                if (!anchored && !reanchored)
                    bandY_ = Sat(bandY_ - std::int64_t{RoundHalfEven((std::int64_t{label.top} - 1) * ratio_)});
                anchored = true;
                DrawLabel(Band::Body, label, BodyPosition(label));
                break;
            }
            case level::kWeapon:
                // Just the ability rows are added. Weapon labels side by side are columns of one
                // table, so each starts again at the first row, with weaponRowOffset_ back at 0.
                bandY_ = Sat(std::int64_t{bandY_} + specialRowOffset_);
                BreakPageBefore(label, false, true);
                weaponRowOffset_ = specialRowOffset_ = 0;
                if (hasWeapons) {
                    // Closes the gap that ability labels left for a model without abilities. It is
                    // taken once and then cleared, so the labels after this one do not move up
                    // again.
                    bandY_ = Sat(std::int64_t{bandY_} - collapsedHeight_);
                    collapsedHeight_ = 0;
                }
                RenderWeaponRows(model, label);
                break;
            case level::kSpecial:
                // The mirror of the weapon case: ability columns go below the weapon rows and
                // start again at their own first row.
                bandY_ = Sat(std::int64_t{bandY_} + weaponRowOffset_);
                BreakPageBefore(label, false, true);
                weaponRowOffset_ = specialRowOffset_ = 0;
                if (model.specialAbilities) {
                    bandY_ = Sat(std::int64_t{bandY_} - collapsedHeight_);
                    collapsedHeight_ = 0;
                }
                RenderSpecialRows(model, label);
                break;
            default:
                break;
            }
        }

        if (m + 1 < squad.models.size()) {
            anchored = false;
            // The next line starts under the lowest label drawn, whichever column reached
            // furthest.
            bandY_ = maxBottom_;
        } else {
            // After the last line the rows and any gap still open are settled, so that the labels
            // RenderUnit goes on with stand in the right place.
            bandY_ = Sat(std::int64_t{bandY_} + weaponRowOffset_ + specialRowOffset_ - collapsedHeight_);
        }
        collapsedHeight_ = 0;
    }
}

// Draws one weapon label, a column, once for each weapon of the model: standard ones first, then
// replacements, then additional ones. Nothing is drawn when all three lists are absent.
void PrintEngine::RenderWeaponRows(const ModelRec& model, const TemplateLabel& label)
{
    const OptionalStringList* lists[] = {&model.standardWeapons, &model.replaceWeapons, &model.additionalWeapons};
    if (!model.standardWeapons && !model.replaceWeapons && !model.additionalWeapons)
        return;
    // Fixed text, such as a caption, is drawn once and not for each weapon.
    if (!label.isVariable) {
        DrawLabel(Band::Body, label, BodyPosition(label));
        return;
    }
    const int rowHeight = RoundHalfEven((std::int64_t{label.bottom} - label.top - 1) * ratio_);
    for (std::size_t k = 0; k < 3; ++k) {
        if (!*lists[k])
            continue;
        // Looks just at the lists after this one, to tell whether the last row here will be
        // followed by more.
        const bool laterListExists
            = std::any_of(lists + k + 1, lists + 3, [](const OptionalStringList* list) { return list->has_value(); });
        const StringList& lines = **lists[k];
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const bool standard = k == 0;
            const auto line = Fields<2>(lines[i]);
            // A standard weapon's line is its name as a whole and has no cost; lines of the other
            // two lists hold the name and then the cost. A cost that is missing prints as 0.
            const std::string_view key = standard ? std::string_view(lines[i]) : line[0];
            const auto spec = Fields<6>(Find(weaponSpecs_, key));
            const std::string_view cost = standard ? std::string_view() : line[1];
            // Assigned in place: a row's values reuse the room of the row before.
            variables_[kWeaponArmourPiercing].assign(spec[3]);
            variables_[kWeaponCost].assign(cost.empty() ? std::string_view("0") : cost);
            variables_[kWeaponDescription].assign(spec[5]);
            variables_[kWeaponName].assign(spec[0]);
            variables_[kWeaponRange].assign(spec[1]);
            variables_[kWeaponStrength].assign(spec[2]);
            variables_[kWeaponType].assign(spec[4]);
            BreakPageBefore(label, false, true);
            DrawLabel(Band::Body, label, Sat(std::int64_t{BodyPosition(label)} + weaponRowOffset_));
            // Moves on between rows but not after the last, because bandY_ and the label's Top
            // already cover one row. Three rows of 19 pixels leave the offset at 38.
            if (i + 1 < lines.size() || laterListExists)
                weaponRowOffset_ = Sat(std::int64_t{weaponRowOffset_} + rowHeight);
        }
    }
}

// Draws one ability label once for each of the model's abilities. An absent list draws nothing and
// records the height to close up, while an empty one still draws fixed text and leaves the gap
// alone.
void PrintEngine::RenderSpecialRows(const ModelRec& model, const TemplateLabel& label)
{
    if (!model.specialAbilities) {
        // Spans all ability labels met so far, from the topmost one down: at a ratio of 1, labels
        // from 101 to 121 and from 121 to 141 give 20 and then 40.
        specialMinTop_ = std::min(specialMinTop_, Sat(std::int64_t{label.top} - 1));
        collapsedHeight_
            = std::max(collapsedHeight_, RoundHalfEven((std::int64_t{label.bottom} - specialMinTop_ - 1) * ratio_));
        return;
    }
    if (!label.isVariable) {
        DrawLabel(Band::Body, label, BodyPosition(label));
        return;
    }
    const StringList& lines = *model.specialAbilities;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto line = Fields<3>(lines[i]);
        // In an ability's line the second field is the name to look up and the third the cost.
        const auto spec = Fields<2>(Find(specialSpecs_, line[1]));
        variables_[kSpecialCost].assign(line[2]);
        variables_[kSpecialName].assign(spec[0]);
        variables_[kSpecialDescription].assign(spec[1]);
        BreakPageBefore(label, false, true);
        DrawLabel(Band::Body, label, Sat(std::int64_t{BodyPosition(label)} + specialRowOffset_));
        // As with weapons, the offset stays at the last row rather than past it.
        if (i + 1 < lines.size())
            specialRowOffset_ = Sat(
                std::int64_t{specialRowOffset_} + RoundHalfEven((std::int64_t{label.bottom} - label.top - 1) * ratio_));
    }
}

// Prints ready-made rows, each a set of labels sharing one band, below one another. Only the
// army's variables are set, so labels here can show values for the army but none of a single unit.
void PrintEngine::RenderRows(const std::vector<std::vector<TemplateLabel>>& rows)
{
    // Copied before the first page starts, since the header labels read them.
    variables_ = armyVariables_;
    for (const std::vector<TemplateLabel>& row : rows) {
        if (row.empty())
            continue;
        if (startPending_)
            StartPage();
        const TemplateLabel& tallest = *std::max_element(row.begin(), row.end(),
            [](const TemplateLabel& a, const TemplateLabel& b) { return a.bottom - a.top < b.bottom - b.top; });
        // Tested once for the row with its tallest label, so that a break comes before the row and
        // does not split it.
        BreakPageBefore(tallest, false, false);
        for (const TemplateLabel& label : row)
            DrawLabel(Band::Body, label, BodyPosition(label));
        // Steps to the tallest label's bottom, counted from the start of the band, so the room
        // above it is kept in each row: a label from 1 to 21 moves the band on by 20 at a ratio of
        // 1.
        bandY_ = Sat(std::int64_t{bandY_} + RoundHalfEven((std::int64_t{tallest.bottom} - 1) * ratio_));
    }
}

} // namespace evenmarch
