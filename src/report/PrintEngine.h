#pragma once

#include "Surface.h"
#include "model/ArmyRules.h"
#include "model/Race.h"
#include "model/Template.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace evenmarch {

// Hears of every label the engine draws and every page it feeds, so a layout can be checked
// without looking at the drawing.
class LayoutObserver {
public:
    virtual ~LayoutObserver() = default;
    // outer is absent when no box is drawn.
    virtual void LabelDrawn(Band band, const std::string& text, const std::optional<DeviceRect>& outer,
        const DeviceRect& inner, int originX, int originY)
        = 0;
    // A new page begins; pages are counted from 1.
    virtual void PageFed(int page) = 0;
};

// The pixels per inch of the designer's band areas: template coordinates are designer pixels.
inline constexpr int kDesignerResolution = 96;

// Round to the nearest integer, halves to the even neighbour; saturates to the int range.
int RoundHalfEven(double value);

// Whether every body label fits on a printed page below the header band and above the footer
// band. One that does not fits on no page: it breaks the page each time it is drawn, so the
// print commands refuse such a template.
bool BodyFitsOnPage(const TemplateModel& model);

// Lays units out on a surface through a template: page frame, credit line and header at each page
// start, the body band for every squad, model line, weapon and special ability of a unit, the
// footer at each page end, and a page break whenever the next label would reach below the body.
// One engine serves one run; printer mode (zoom 1.0) adds 10 mm margins, preview mode (any other
// zoom) has none, draws fonts smaller by the zoom and draws past the first page out of sight.
class PrintEngine {
public:
    static constexpr double kPrinterZoom = 1.0;
    static constexpr double kPreviewZoom = 0.999;

    // army: every unit of the list, counted for the army's variables unless it is in reserve;
    // armyTotalText is the army total as the main window shows it.
    PrintEngine(const Race& race, const std::vector<UnitRec>& army, const TemplateModel& model, Surface& surface,
        double zoom, bool fastPrinting, std::string armyTotalText);

    void SetObserver(LayoutObserver* observer) { observer_ = observer; }

    // The next unit starts a new page.
    void ResetPageState();
    // Prints one unit, starting a page first when one is pending; does not close the last page.
    void RenderUnit(const UnitRec& unit);
    // Draws the footer and the closing frame of the current page.
    void EndPage();

    // Rows of labels the program lays out itself, as the reference sheet's, one under another from
    // where the page stands, each label's top and bottom taken within its row. The header and
    // footer show the army's variables; a row that would reach below the body begins the next
    // page. Does not close the last page.
    void RenderRows(const std::vector<std::vector<TemplateLabel>>& rows);

    // The list's points limit, which the army's variables show (empty without one).
    void SetPointsLimit(PointsLimit limit);
    // The list's note, which the army's variables show.
    void SetListNote(const std::string& note);
    // A heading across the body on a page of its own, for what follows it (the units in reserve).
    void RenderHeading(const std::string& text);

    int MmToDevice(double mm) const;

    // The engine's state, for the drivers and the tests.
    double Ratio() const { return ratio_; }
    int BandY() const { return bandY_; }
    int MaxBottom() const { return maxBottom_; }
    int Margin() const { return margin_; }
    bool StartPending() const { return startPending_; }
    const std::array<std::string, kVariableCount>& Variables() const { return variables_; }

private:
    bool PrinterMode() const { return zoom_ == kPrinterZoom; }
    int BodyLimit() const;
    int BodyPosition(const TemplateLabel& label) const;

    void StartPage();
    void DrawLabel(Band band, const TemplateLabel& label, int y);
    // The page test before a label; true when it broke the page and re-anchored the band.
    bool BreakPageBefore(const TemplateLabel& label, bool unitWalkReach, bool reanchor);
    void BuildBodyOrder();
    // The weapons' and abilities' description lines by name, the first of each name, as
    // FindSpecLine finds them: every weapon and ability row looks its line up here.
    using SpecLines = std::unordered_map<std::string_view, std::string_view>;
    static SpecLines IndexSpecLines(const StringList& lines);
    static std::string_view Find(const SpecLines& lines, std::string_view name);
    // The army's figures do not change while it prints: they are counted once, into armyVariables_.
    void CountArmy();
    void FillVariables(const ModelRec* model, std::size_t modelIndex, const SquadRec* squad, const UnitRec& unit);
    void RenderModelBlock(std::size_t start, const UnitRec& unit, const SquadRec& squad);
    void RenderWeaponRows(const ModelRec& model, const TemplateLabel& label);
    void RenderSpecialRows(const ModelRec& model, const TemplateLabel& label);
    DeviceRect PageFrame() const;
    // A line width in designer pixels on this surface, scaled with its resolution so the sheet
    // looks alike at every one; a line of any width keeps at least one device pixel.
    int DevicePixels(double designerPixels) const;
    int PageFramePen() const;

    const Race& race_;
    const std::vector<UnitRec>& army_;
    const TemplateModel& model_;
    Surface& surface_;
    const double zoom_;
    const bool fastPrinting_;
    const std::string armyTotalText_;
    LayoutObserver* observer_ = nullptr;

    double ratio_ = 1.0;
    double labelIndent_ = 0; // the printer's 10 mm margin, in device pixels
    bool firstPage_ = true;
    int page_ = 0;
    int margin_ = 0;
    bool startPending_ = true;
    int bandY_ = 0;
    int maxBottom_ = 0;
    int weaponRowOffset_ = 0;
    int specialRowOffset_ = 0;
    int collapsedHeight_ = 0;
    int specialMinTop_ = 1000;
    std::uint32_t fontColour_ = 0; // the surface keeps the last label's font and pen colours
    std::uint32_t penColour_ = 0;
    std::vector<const TemplateLabel*> bodyOrder_;
    SpecLines weaponSpecs_;
    SpecLines specialSpecs_;
    std::array<std::string, kVariableCount> armyVariables_; // only the army's slots filled
    std::array<std::string, kVariableCount> variables_;
};

} // namespace evenmarch
