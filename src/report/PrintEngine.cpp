#include "PrintEngine.h"

#include "model/Text.h"
#include "model/TroopTypes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace evenmarch {

namespace {

constexpr const char* kCreditLine = "Printed with The Evenmarch V" EVENMARCH_VERSION;
constexpr const char* kPageFont = "MS Sans Serif";
constexpr std::uint32_t kWhite = 16777215;
constexpr std::uint32_t kBlack = 0;

// Slots of the variables that the walk fills row by row.
enum Slot : int {
    kRaceName = 0,
    kArmyPoints = 1,
    kArmyUnits = 2,
    kArmySquads = 3,
    kArmyModels = 4,
    kTypeUnits = 5,
    kUnitSquads = 10,
    kUnitName = 11,
    kUnitPoints = 12,
    kUnitType = 13,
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
};

std::int32_t Sat(std::int64_t value)
{
    return ClampToInt32(value);
}

std::size_t ListSize(const OptionalStringList& list)
{
    return list ? list->size() : 0;
}

// The first count comma fields of a line in one pass, field n + 1 as FieldView(line, n + 1) gives it.
template <std::size_t count> std::array<std::string_view, count> Fields(std::string_view line)
{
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

} // namespace

int RoundHalfEven(double value)
{
    // Within the int range, adding and taking away 1.5 * 2^52 leaves the nearest integer, halves
    // to even, as nearbyint does, without a call into the maths library: every label pays a dozen.
    constexpr double kShift = 6755399441055744.0;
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
    for (const RepRec& label : model.HeaderLabels)
        headerBottom = std::max<double>(headerBottom, label.Bottom);
    const double bodyLimit = 250 * mm - model.FooterSpan;
    std::int64_t aboveTopmost = 1000;
    for (const RepRec& label : model.BodyLabels)
        aboveTopmost = std::min<std::int64_t>(aboveTopmost, std::int64_t{label.Top} - 1);
    for (const RepRec& label : model.BodyLabels) {
        const std::int64_t height = std::int64_t{label.Bottom} - label.Top;
        if (headerBottom + static_cast<double>(std::max(height + aboveTopmost, height - 1)) > bodyLimit)
            return false;
    }
    return true;
}

PrintEngine::PrintEngine(const ComVars& vars, const std::vector<UnitRec>& army, const TemplateModel& model,
    Surface& surface, double zoom, bool fastPrinting, std::string armyTotalText)
    : vars_(vars)
    , army_(army)
    , model_(model)
    , surface_(surface)
    , zoom_(zoom)
    , fastPrinting_(fastPrinting)
    , armyTotalText_(std::move(armyTotalText))
    , weaponSpecs_(IndexSpecLines(vars.WeaponSpecLines))
    , specialSpecs_(IndexSpecLines(vars.SpecialSpecLines))
{
    surface_.SetFont({kPageFont, 10, false, false, fontColour_});
    ratio_ = static_cast<double>(surface_.Resolution()) / kDesignerResolution;
    labelIndent_ = PrinterMode() ? MmToDevice(10) : 0;
    BuildBodyOrder();
    CountArmy();
    ResetPageState();
}

int PrintEngine::MmToDevice(double mm) const
{
    return RoundHalfEven(surface_.Resolution() * mm / 25.4);
}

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
    return Sat(std::int64_t{MmToDevice(250)} + margin_ - RoundHalfEven(model_.FooterSpan * ratio_));
}

int PrintEngine::BodyPosition(const RepRec& label) const
{
    return Sat(std::int64_t{bandY_} + RoundHalfEven((std::int64_t{label.Top} - 1) * ratio_));
}

int PrintEngine::DevicePixels(double designerPixels) const
{
    const int scaled = RoundHalfEven(designerPixels * ratio_);
    return designerPixels > 0 ? std::max(1, scaled) : scaled;
}

int PrintEngine::PageFramePen() const
{
    return DevicePixels(PrinterMode() ? 2 : 1);
}

DeviceRect PrintEngine::PageFrame() const
{
    const int r = RoundHalfEven(ratio_ * zoom_);
    const int origin = Sat(std::int64_t{margin_} + r);
    return {origin, origin, Sat(std::int64_t{origin} + RoundHalfEven(MmToDevice(180) * zoom_)),
        Sat(std::int64_t{origin} + RoundHalfEven(MmToDevice(260) * zoom_))};
}

void PrintEngine::DrawLabel(Band band, const RepRec& label, int y)
{
    static const std::string kNoText;
    const bool knownVariable = label.VariableIndex >= 0 && label.VariableIndex < kVariableCount;
    const std::string& text = !label.IsVariable ? label.Text
        : knownVariable                         ? variables_[static_cast<std::size_t>(label.VariableIndex)]
                                                : kNoText;

    fontColour_ = label.FontColor;
    penColour_ = label.BorderColor;
    surface_.SetFont({label.FontName, static_cast<int>(std::trunc(label.FontSize * zoom_)), label.Bold, label.Italic,
        label.FontColor});
    surface_.SetBrush(label.FillColor);
    const double b = label.BorderWidth;
    const int penWidth = DevicePixels(PrinterMode() ? 2 * b : b * zoom_);
    surface_.SetPen(label.BorderColor, penWidth);

    const double h = labelIndent_;
    const double z = zoom_;
    const double scale = ratio_ * zoom_;
    const double boxBottom = y * z + label.Bottom * scale - label.Top * scale;
    const DeviceRect outer{RoundHalfEven(h + label.Left * scale), RoundHalfEven(y * z),
        RoundHalfEven(h + label.Right * scale), RoundHalfEven(boxBottom)};
    std::optional<DeviceRect> drawnBox;
    if (penWidth > 0) {
        surface_.Rectangle(outer);
        drawnBox = outer;
    }

    // Inset by the border's width in designer pixels all round, so the fill leaves the frame's inner
    // half showing at every resolution.
    const DeviceRect inner{RoundHalfEven(h + (label.Left + b) * scale), RoundHalfEven((y + b * ratio_) * z),
        RoundHalfEven(h + (label.Right - b) * scale), RoundHalfEven(boxBottom - b * scale)};
    const int x = label.CenterH ? Sat(std::int64_t{RoundHalfEven((std::int64_t{inner.right} - inner.left) / 2.0)}
                      + inner.left - RoundHalfEven(surface_.TextWidth(text) / 2.0 * z))
                                : Sat(std::int64_t{inner.left} + RoundHalfEven(label.TextX * scale));
    const int textY = label.CenterV
        ? Sat(std::int64_t{inner.top} + RoundHalfEven((std::int64_t{inner.bottom} - inner.top) / 2.0)
            - RoundHalfEven(surface_.TextHeight(text) / 2.0 * z))
        : Sat(std::int64_t{inner.top} + RoundHalfEven(label.TextY * scale));
    surface_.TextRect(inner, x, textY, text);
    if (observer_)
        observer_->LabelDrawn(band, text, drawnBox, inner, x, textY);
    maxBottom_ = std::max(maxBottom_, inner.bottom);
}

void PrintEngine::StartPage()
{
    if (firstPage_) {
        firstPage_ = false;
    } else {
        surface_.NewPage();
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
    const int creditX = frame.left + (frame.right - frame.left - creditWidth) / 2;
    const int creditY = Sat(std::int64_t{frame.bottom} + RoundHalfEven(ratio_ * zoom_) + 1);
    surface_.TextRect({creditX, creditY, creditX + creditWidth, creditY + surface_.TextHeight(kCreditLine)}, creditX,
        creditY, kCreditLine);

    for (const RepRec& label : model_.HeaderLabels) {
        DrawLabel(Band::Header, label, Sat(std::int64_t{RoundHalfEven(label.Top * ratio_ * zoom_)} + margin_));
        bandY_ = std::max(bandY_, Sat(std::int64_t{RoundHalfEven(label.Bottom * ratio_ * zoom_)} + margin_));
    }
}

void PrintEngine::EndPage()
{
    margin_ = PrinterMode() ? MmToDevice(10) : 0;
    if (model_.FooterLabels.empty())
        return;
    const int rememberedBottom = maxBottom_;
    const std::int64_t base = std::int64_t{MmToDevice(260)} + margin_ - RoundHalfEven(model_.FooterSpan * ratio_);
    for (const RepRec& label : model_.FooterLabels) {
        const std::int64_t offset = std::int64_t{label.Top} - (std::int64_t{model_.FooterBottom} - model_.FooterSpan);
        DrawLabel(Band::Footer, label, Sat(base + RoundHalfEven(static_cast<double>(offset) * ratio_)));
    }
    surface_.SetPen(penColour_, PageFramePen());
    surface_.SetBrush(kBlack);
    if (!fastPrinting_)
        surface_.FrameRect(PageFrame(), DevicePixels(1));
    maxBottom_ = rememberedBottom;
}

bool PrintEngine::PageTest(const RepRec& label, bool unitWalkReach, bool reanchor)
{
    const std::int64_t reach = unitWalkReach ? RoundHalfEven((std::int64_t{label.Bottom} - label.Top - 1) * ratio_)
                                             : RoundHalfEven((std::int64_t{label.Bottom} - 1) * ratio_);
    if (std::int64_t{bandY_} + reach <= BodyLimit())
        return false;

    EndPage();
    if (!PrinterMode()) {
        // The preview shows one page: what follows is drawn out of sight.
        bandY_ = 10000;
        return false;
    }
    bandY_ = 0;
    weaponRowOffset_ = 0;
    specialRowOffset_ = 0;
    maxBottom_ = 0;
    StartPage();
    if (!reanchor)
        return false;
    std::int64_t lowest = 1000;
    for (const RepRec& body : model_.BodyLabels)
        lowest = std::min<std::int64_t>(lowest, std::int64_t{body.Top} - 1);
    bandY_ = Sat(bandY_ - std::int64_t{RoundHalfEven((std::int64_t{label.Top} - 1 - lowest) * ratio_)});
    return true;
}

// Body labels by Top, lowest first, the earlier in the band first among equals. Labels from Top
// 1000 on come last in the same order, so none is lost.
void PrintEngine::BuildBodyOrder()
{
    bodyOrder_.clear();
    for (const RepRec& label : model_.BodyLabels)
        bodyOrder_.push_back(&label);
    std::stable_sort(
        bodyOrder_.begin(), bodyOrder_.end(), [](const RepRec* a, const RepRec* b) { return a->Top < b->Top; });
}

PrintEngine::SpecLines PrintEngine::IndexSpecLines(const StringList& lines)
{
    SpecLines index;
    for (const std::string& line : lines)
        index.emplace(FieldView(line, 1), line);
    return index;
}

std::string_view PrintEngine::Find(const SpecLines& lines, std::string_view name)
{
    const auto found = lines.find(name);
    return found == lines.end() ? std::string_view() : found->second;
}

void PrintEngine::CountArmy()
{
    armyVariables_[kRaceName] = vars_.RaceName;
    armyVariables_[kArmyPoints] = armyTotalText_;

    std::int64_t units = 0, squads = 0, models = 0;
    std::array<std::int64_t, kTroopTypeCount> typeUnits{};
    std::array<std::int64_t, kTroopTypeCount> typePoints{};
    for (const UnitRec& each : army_) {
        ++units;
        const int type = TroopTypeIndex(each.TroopType);
        if (type >= 0) {
            ++typeUnits[static_cast<std::size_t>(type)];
            typePoints[static_cast<std::size_t>(type)] += each.Points;
        }
        squads += static_cast<std::int64_t>(each.Squads.size());
        for (const SquadRec& eachSquad : each.Squads) {
            for (const ModelRec& line : eachSquad.Models)
                models += line.Count;
        }
    }
    armyVariables_[kArmyUnits] = std::to_string(units);
    armyVariables_[kArmySquads] = std::to_string(squads);
    armyVariables_[kArmyModels] = std::to_string(models);
    const std::int64_t armyTotal = LeadingInteger(armyTotalText_);
    for (std::size_t type = 0; type < typeUnits.size(); ++type) {
        armyVariables_[kTypeUnits + type] = std::to_string(typeUnits[type]);
        // An army of no points has no shares to show: every percentage reads 0.
        armyVariables_[kTypePercent + type] = std::to_string(armyTotal == 0
                ? 0
                : RoundHalfEven(static_cast<double>(typePoints[type]) / static_cast<double>(armyTotal) * 100));
    }
}

void PrintEngine::SetPointsLimit(PointsLimit limit)
{
    armyVariables_[kPointsLimit] = limit ? std::to_string(*limit) : std::string();
}

void PrintEngine::FillVariables(
    const ModelRec* model, std::size_t modelIndex, const SquadRec* squad, const UnitRec& unit)
{
    variables_ = armyVariables_;
    std::int64_t unitModels = 0;
    for (const SquadRec& eachSquad : unit.Squads) {
        for (const ModelRec& line : eachSquad.Models)
            unitModels += line.Count;
    }
    variables_[kUnitSquads] = std::to_string(unit.Squads.size());
    variables_[kUnitName] = unit.Name;
    variables_[kUnitPoints] = std::to_string(unit.Points);
    variables_[kUnitType] = unit.TroopType;
    variables_[kUnitModels] = std::to_string(unitModels);

    if (model) {
        const auto characteristics = Fields<9>(model->Chars);
        for (std::size_t field = 0; field < characteristics.size(); ++field)
            variables_[kFirstCharacteristic + field].assign(characteristics[field]);
        variables_[kFrontArmour] = model->FrontArmour;
        variables_[kSideArmour] = model->SideArmour;
        variables_[kRearArmour] = model->RearArmour;
        variables_[kModelName] = model->Name;
        variables_[kAlteredPoints] = std::to_string(model->Points);
        variables_[kModelSize] = std::to_string(model->Count);
        variables_[kModelSpecials] = std::to_string(ListSize(model->SpecialAbilities));
        variables_[kModelWeapons] = std::to_string(
            ListSize(model->StandardWeapons) + ListSize(model->ReplaceWeapons) + ListSize(model->AdditionalWeapons));
        // A line whose entry is gone (another race's datafile) leaves the entry's slots empty.
        if (const int entry = vars_.FindEntry(model->Name, unit.TroopType)) {
            variables_[kInitialPoints] = vars_.Entry(entry).Points;
            variables_[kModelMin] = std::to_string(vars_.Entry(entry).MinModels);
            variables_[kModelMax] = std::to_string(vars_.Entry(entry).MaxModels);
        }
    }
    if (squad) {
        variables_[kSquadName] = squad->Name;
        variables_[kSquadSize] = std::to_string(squad->ModelCount);
        variables_[kSquadPoints] = std::to_string(squad->Points);
        std::int64_t fromHere = 0;
        for (std::size_t i = modelIndex; i < squad->Models.size(); ++i)
            fromHere += squad->Models[i].Count;
        variables_[kSquadModels] = std::to_string(fromHere);
    }
}

void PrintEngine::RenderUnit(const UnitRec& unit)
{
    const SquadRec* firstSquad = unit.Squads.empty() ? nullptr : &unit.Squads.front();
    const ModelRec* firstModel = firstSquad && !firstSquad->Models.empty() ? &firstSquad->Models.front() : nullptr;
    FillVariables(firstModel, 0, firstSquad, unit);
    if (startPending_)
        StartPage();

    bool armyFirst = true;
    bool unitFirst = true;
    for (std::size_t s = 0; s < unit.Squads.size(); ++s) {
        const SquadRec& squad = unit.Squads[s];
        bool modelsDone = false;
        std::int64_t armyTop = 1000, unitTop = 1000;
        int armyHeight = 0, unitHeight = 0;
        collapsedHeight_ = 0;
        if (!squad.Models.empty()) {
            const bool singleLine = squad.Models.size() == 1;
            FillVariables(&squad.Models.front(), 0, &squad, unit);
            for (std::size_t i = 0; i < bodyOrder_.size(); ++i) {
                const RepRec& label = *bodyOrder_[i];
                PageTest(label, true, false);
                switch (label.Level) {
                case level::kArmy:
                    if (label.EveryIteration) {
                        DrawLabel(Band::Body, label, BodyPosition(label));
                    } else if (armyFirst) {
                        DrawLabel(Band::Body, label, BodyPosition(label));
                        armyTop = std::min<std::int64_t>(armyTop, std::int64_t{label.Top} - 1);
                        armyHeight = std::max(armyHeight, RoundHalfEven((label.Bottom - armyTop - 1) * ratio_));
                    } else if (modelsDone && singleLine) {
                        DrawLabel(Band::Body, label, BodyPosition(label));
                    }
                    break;
                case level::kUnit:
                    if (label.EveryIteration) {
                        DrawLabel(Band::Body, label, BodyPosition(label));
                    } else if (unitFirst) {
                        if (!modelsDone || singleLine)
                            DrawLabel(Band::Body, label, BodyPosition(label));
                        unitTop = std::min<std::int64_t>(unitTop, std::int64_t{label.Top} - 1);
                        unitHeight = std::max(unitHeight, RoundHalfEven((label.Bottom - unitTop - 1) * ratio_));
                    }
                    break;
                case level::kSquad:
                    DrawLabel(Band::Body, label, BodyPosition(label));
                    break;
                case level::kModel:
                    if (!modelsDone) {
                        RenderModelBlock(i, unit, squad);
                        modelsDone = true;
                    }
                    break;
                default:
                    break;
                }
            }
            armyFirst = false;
            unitFirst = false;
        }
        const bool anotherFollows = s + 1 < unit.Squads.size();
        bandY_ = anotherFollows ? Sat(std::int64_t{maxBottom_} - unitHeight - armyHeight) : maxBottom_;
    }
}

void PrintEngine::RenderModelBlock(std::size_t start, const UnitRec& unit, const SquadRec& squad)
{
    bool anchored = true;
    const bool squadLabelsEveryLine = bodyOrder_[start]->EveryIteration;
    for (std::size_t m = 0; m < squad.Models.size(); ++m) {
        const ModelRec& model = squad.Models[m];
        FillVariables(&model, m, &squad, unit);
        weaponRowOffset_ = 0;
        specialRowOffset_ = 0;
        specialMinTop_ = 1000;
        const bool hasWeapons = model.StandardWeapons || model.ReplaceWeapons || model.AdditionalWeapons;

        for (std::size_t i = start; i < bodyOrder_.size(); ++i) {
            const RepRec& label = *bodyOrder_[i];
            switch (label.Level) {
            case level::kSquad:
                if (!squadLabelsEveryLine)
                    break;
                bandY_ = Sat(std::int64_t{bandY_} + weaponRowOffset_ + specialRowOffset_);
                PageTest(label, false, false);
                weaponRowOffset_ = specialRowOffset_ = 0;
                DrawLabel(Band::Body, label, BodyPosition(label));
                break;
            case level::kModel: {
                bandY_ = Sat(std::int64_t{bandY_} + weaponRowOffset_ + specialRowOffset_);
                const bool reanchored = PageTest(label, false, true);
                weaponRowOffset_ = specialRowOffset_ = 0;
                if (!anchored && !reanchored)
                    bandY_ = Sat(bandY_ - std::int64_t{RoundHalfEven((std::int64_t{label.Top} - 1) * ratio_)});
                anchored = true;
                DrawLabel(Band::Body, label, BodyPosition(label));
                break;
            }
            case level::kWeapon:
                bandY_ = Sat(std::int64_t{bandY_} + specialRowOffset_);
                PageTest(label, false, true);
                weaponRowOffset_ = specialRowOffset_ = 0;
                if (hasWeapons) {
                    bandY_ = Sat(std::int64_t{bandY_} - collapsedHeight_);
                    collapsedHeight_ = 0;
                }
                RenderWeaponRows(model, label);
                break;
            case level::kSpecial:
                bandY_ = Sat(std::int64_t{bandY_} + weaponRowOffset_);
                PageTest(label, false, true);
                weaponRowOffset_ = specialRowOffset_ = 0;
                if (model.SpecialAbilities) {
                    bandY_ = Sat(std::int64_t{bandY_} - collapsedHeight_);
                    collapsedHeight_ = 0;
                }
                RenderSpecialRows(model, label);
                break;
            default:
                break;
            }
        }

        if (m + 1 < squad.Models.size()) {
            anchored = false;
            bandY_ = maxBottom_;
        } else {
            bandY_ = Sat(std::int64_t{bandY_} + weaponRowOffset_ + specialRowOffset_ - collapsedHeight_);
        }
        collapsedHeight_ = 0;
    }
}

void PrintEngine::RenderWeaponRows(const ModelRec& model, const RepRec& label)
{
    const OptionalStringList* lists[] = {&model.StandardWeapons, &model.ReplaceWeapons, &model.AdditionalWeapons};
    if (!model.StandardWeapons && !model.ReplaceWeapons && !model.AdditionalWeapons)
        return;
    if (!label.IsVariable) {
        DrawLabel(Band::Body, label, BodyPosition(label));
        return;
    }
    const int rowHeight = RoundHalfEven((std::int64_t{label.Bottom} - label.Top - 1) * ratio_);
    for (std::size_t k = 0; k < 3; ++k) {
        if (!*lists[k])
            continue;
        const bool laterListExists
            = std::any_of(lists + k + 1, lists + 3, [](const OptionalStringList* list) { return list->has_value(); });
        const StringList& lines = **lists[k];
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const bool standard = k == 0;
            const auto line = Fields<2>(lines[i]);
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
            PageTest(label, false, true);
            DrawLabel(Band::Body, label, Sat(std::int64_t{BodyPosition(label)} + weaponRowOffset_));
            if (i + 1 < lines.size() || laterListExists)
                weaponRowOffset_ = Sat(std::int64_t{weaponRowOffset_} + rowHeight);
        }
    }
}

void PrintEngine::RenderSpecialRows(const ModelRec& model, const RepRec& label)
{
    if (!model.SpecialAbilities) {
        specialMinTop_ = std::min(specialMinTop_, Sat(std::int64_t{label.Top} - 1));
        collapsedHeight_
            = std::max(collapsedHeight_, RoundHalfEven((std::int64_t{label.Bottom} - specialMinTop_ - 1) * ratio_));
        return;
    }
    if (!label.IsVariable) {
        DrawLabel(Band::Body, label, BodyPosition(label));
        return;
    }
    const StringList& lines = *model.SpecialAbilities;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto line = Fields<3>(lines[i]);
        const auto spec = Fields<2>(Find(specialSpecs_, line[1]));
        variables_[kSpecialCost].assign(line[2]);
        variables_[kSpecialName].assign(spec[0]);
        variables_[kSpecialDescription].assign(spec[1]);
        PageTest(label, false, true);
        DrawLabel(Band::Body, label, Sat(std::int64_t{BodyPosition(label)} + specialRowOffset_));
        if (i + 1 < lines.size())
            specialRowOffset_ = Sat(
                std::int64_t{specialRowOffset_} + RoundHalfEven((std::int64_t{label.Bottom} - label.Top - 1) * ratio_));
    }
}

} // namespace evenmarch
