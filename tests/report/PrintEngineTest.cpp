/*
 * Renders small army lists onto a recording surface and compares the labels, pages and drawing
 * calls it kept with positions worked out by hand. Box and Variable build template labels, Line
 * and Unit build the army, and the fixture holds the race, army, template and surface that an
 * engine is created from. A typical test fills the template, creates the engine, calls RenderUnit
 * or a whole print run, then EndPage where the page's closing matters, and reads the results back
 * from the surface. The surface serves twice, as drawing target and as the engine's observer. At
 * its default resolution and printer zoom one designer pixel is one device pixel, so expected
 * numbers are mostly plain sums of template coordinates and the 38 pixel margin.
 */
#include "RecordingSurface.h"
#include "model/Datafile.h"
#include "model/FileAccess.h"
#include "model/IniFile.h"
#include "model/ListFiles.h"
#include "model/Messages.h"
#include "report/PrintRun.h"
#include "report/TemplateFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace evenmarch {
namespace {

using testing::RecordingSurface;

// Builds a fixed-text label in designer pixels. The level decides how often it is repeated: a unit
// label once per unit, a model label once per model line. The default width of 100 is well below
// that of the page frame, which a later test relies on to tell the two apart.
TemplateLabel Box(std::int32_t top, std::int32_t bottom, std::int32_t level, const std::string& text,
    std::int32_t left = 0, std::int32_t right = 100)
{
    TemplateLabel label;
    label.top = top;
    label.bottom = bottom;
    label.left = left;
    label.right = right;
    label.level = level;
    label.text = text;
    return label;
}

// Builds a variable label by looking its code up in kVariables, which also supplies the level, so
// a test cannot put a variable on the wrong level by accident. The code must be in the table,
// because the search result is used without a check.
TemplateLabel Variable(
    std::int32_t top, std::int32_t bottom, const std::string& code, std::int32_t left = 0, std::int32_t right = 100)
{
    const auto found
        = std::find_if(kVariables.begin(), kVariables.end(), [&](const VariableInfo& v) { return code == v.code; });
    TemplateLabel label = Box(top, bottom, found->level, code, left, right);
    label.isVariable = true;
    // The position in the table is the variable's index, the same number that constants such as
    // kUnitNoteVariable hold.
    label.variableIndex = static_cast<std::int32_t>(found - kVariables.begin());
    return label;
}

// Builds one model line. The weapon and ability lists default to nullopt, meaning the line has no
// such list, so a test passes just the ones it is about.
ModelRec Line(const std::string& name, int count, OptionalStringList standard = std::nullopt,
    OptionalStringList replace = std::nullopt, OptionalStringList additional = std::nullopt,
    OptionalStringList abilities = std::nullopt)
{
    ModelRec model;
    model.name = name;
    // The count is held in eight bits, so a value above 255 would wrap round.
    model.count = static_cast<std::uint8_t>(count);
    model.points = 10;
    // Nine comma-separated values. The variables test reads the second one, 4, back from slot 15.
    model.characteristics = "3,4,3,3,1,3,1,7,4+";
    model.standardWeapons = std::move(standard);
    model.replaceWeapons = std::move(replace);
    model.additionalWeapons = std::move(additional);
    model.specialAbilities = std::move(abilities);
    return model;
}

// Builds a unit from nested lists, the outer one holding squads and the inner ones their model
// lines. The squads come in by value, so moving the lines out empties just this function's copy.
UnitRec Unit(
    const std::string& name, const std::string& type, std::vector<std::vector<ModelRec>> squads, int points = 50)
{
    UnitRec unit{name, type, points, {}};
    int number = 1;
    // Squads are named by position, Squad 1, Squad 2 and so on, and the casualty box test expects
    // these names. The model count is not summed from the lines: a test that prints it sets
    // modelCount itself.
    for (auto& models : squads)
        unit.squads.push_back(SquadRec{"Squad " + std::to_string(number++), 0, 0, std::move(models)});
    return unit;
}

// Shared setup for the engine tests. GoogleTest creates a new fixture for each test, so changes to
// the race, army or template do not carry over. Within one test the surface keeps collecting, so
// tests that print several times clear its lists or use a surface of their own.
class PrintEngineTest : public ::testing::Test {
protected:
    PrintEngineTest()
    {
        race.name = "Iron Legion";
        // Weapon and ability lines refer to these entries by the name before the first comma. The
        // second field is the range the weapon test looks for: 24, 12 and 0.
        race.weaponDescriptions
            = {"Rifle,24,3,6,Rapid Fire,Standard", "Pistol,12,3,6,Pistol,Sidearm", "Knife,0,3,-,Melee,Sharp"};
        race.abilityDescriptions = {"Grit,Keeps going"};
    }

    // Creates an engine on the fixture's members with the surface as observer. Tests fill the
    // template and the army before calling this. The total is passed as text and is not added up
    // from the army here.
    PrintEngine Engine(double zoom = PrintEngine::kPrinterZoom, bool fast = false, const std::string& total = "100")
    {
        PrintEngine engine(race, army, model, surface, zoom, fast, total);
        engine.SetObserver(&surface);
        return engine;
    }

    // Both helpers dereference the optional outer rectangle, so they may be used just for labels
    // that were recorded with one.
    static int Top(const RecordingSurface::Label& label) { return label.outer->top; }
    static int Bottom(const RecordingSurface::Label& label) { return label.outer->bottom; }

    Race race;
    std::vector<UnitRec> army;
    TemplateModel model;
    RecordingSurface surface;
};

// Follows one unit with two squads through header, unit, squad and model labels. The main rule it
// pins down is where a block starts after a model line: on that line's inner bottom, one pixel
// above its outer bottom, so that neighbouring boxes share a border.
TEST_F(PrintEngineTest, TheWorkedExampleToThePixel)
{
    model.headerLabels = {Box(10, 30, level::kArmy, "Header")};
    model.bodyLabels
        = {Box(1, 21, level::kUnit, "U"), Box(21, 41, level::kSquad, "S"), Box(41, 61, level::kModel, "M")};
    PrintEngine engine = Engine();
    // 10 mm at 96 pixels per inch is 10 / 25.4 * 96 = 37.795, rounded to 38. This is the margin in
    // the positions below.
    EXPECT_EQ(engine.MmToDevice(10), 38);

    engine.RenderUnit(Unit("Guard", "HQ", {{Line("A", 1), Line("B", 1)}, {Line("C", 1)}}));

    const auto header = surface.Drawn("Header");
    ASSERT_EQ(header.size(), 1u);
    // Margin plus designer top, 38 + 10 = 48, and likewise 38 + 30 = 68 for the bottom. The body
    // then starts at 68.
    EXPECT_EQ(Top(header[0]), 48);
    EXPECT_EQ(Bottom(header[0]), 68);
    EXPECT_EQ(header[0].outer->left, 38); // moved 10 mm right

    const auto u = surface.Drawn("U");
    ASSERT_EQ(u.size(), 1u);
    EXPECT_EQ(Top(u[0]), 68);
    EXPECT_EQ(Bottom(u[0]), 88);
    EXPECT_EQ(u[0].inner.bottom, 87);

    const auto s = surface.Drawn("S");
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(std::make_pair(Top(s[0]), Bottom(s[0])), std::make_pair(88, 108));
    // The second squad starts at 146, the inner bottom of model B's box (147 - 1), not at its
    // outer bottom.
    EXPECT_EQ(std::make_pair(Top(s[1]), Bottom(s[1])), std::make_pair(146, 166));

    const auto m = surface.Drawn("M");
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(std::make_pair(Top(m[0]), Bottom(m[0])), std::make_pair(108, 128));
    // Model B starts at 128 - 1 = 127, so repeated lines advance by 19 although the label is 20
    // high.
    EXPECT_EQ(std::make_pair(Top(m[1]), Bottom(m[1])), std::make_pair(127, 147));
    // After a squad label the designer distance counts in full: 146 + (41 - 21) = 166.
    EXPECT_EQ(std::make_pair(Top(m[2]), Bottom(m[2])), std::make_pair(166, 186));
    // The band ends on the inner bottom of the last label, 186 - 1, ready for whatever follows.
    EXPECT_EQ(engine.BandY(), 185);
}

// Layout numbers in the other tests depend on this rounding, such as 12.5 becoming 12 at 1200
// pixels per inch. Values outside the 32-bit range are clamped to its ends, since converting them
// directly would be undefined behaviour.
TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(-0.5), 0);
    EXPECT_EQ(RoundHalfEven(37.795), 38);
    EXPECT_EQ(RoundHalfEven(1e300), INT32_MAX);
    EXPECT_EQ(RoundHalfEven(-1e300), INT32_MIN);
}

// Just the last dot of the file name starts the extension, so "my army.final.evl" keeps ".final".
// A dot in a folder name, as in "lists.v2/army", must not cut anything off. An empty path gives
// the race alone, without the dash.
TEST(PrintJobTitle, TheRaceAndTheListsNameWithoutFolderAndExtension)
{
    EXPECT_EQ(PrintJobTitle("Ashen Concord", "/home/me/lists/ashen_host.evl"), "Ashen Concord - ashen_host");
    EXPECT_EQ(PrintJobTitle("Iron Legion", "lists.v2/army"), "Iron Legion - army");
    EXPECT_EQ(PrintJobTitle("Iron Legion", "my army.final.evl"), "Iron Legion - my army.final");
    EXPECT_EQ(PrintJobTitle("Iron Legion", ""), "Iron Legion");
}

// Labels that share a top form one table row, and the whole row repeats per weapon. All columns
// must advance together, or a range would stand beside the wrong weapon. The standard weapons come
// first, then the additional one.
TEST_F(PrintEngineTest, WeaponLabelsSideBySidePrintAlignedRowsAndPushTheAbilitiesDown)
{
    // Three weapon labels of one row, an ability label just below them in the designer.
    model.bodyLabels = {Box(1, 21, level::kModel, "Model"), Variable(21, 41, "WN%", 0, 100),
        Variable(21, 41, "WR%", 100, 150), Variable(21, 41, "WS%", 150, 200), Variable(41, 61, "SN%")};
    PrintEngine engine = Engine();
    engine.RenderUnit(Unit("Guard", "HQ",
        {{Line(
            "A", 1, StringList{"Rifle", "Pistol"}, std::nullopt, StringList{"Knife,2"}, StringList{"1,Grit,3,0"})}}));

    const auto names = surface.Drawn("Rifle");
    ASSERT_EQ(names.size(), 1u);
    const int firstRow = Top(names[0]);
    // Rows advance by 19, as model lines do: the 20 pixel label less the shared border. The third
    // row is therefore at 2 * 19 = 38.
    EXPECT_EQ(Top(surface.Drawn("Pistol")[0]), firstRow + 19);
    EXPECT_EQ(Top(surface.Drawn("Knife")[0]), firstRow + 38);
    EXPECT_EQ(Top(surface.Drawn("24")[0]), firstRow); // the range column, row 1
    EXPECT_EQ(Top(surface.Drawn("12")[0]), firstRow + 19);
    EXPECT_EQ(Top(surface.Drawn("0")[0]), firstRow + 38);
    // The ability label comes out just below the last weapon row.
    EXPECT_EQ(Top(surface.Drawn("Grit")[0]), firstRow + 38 + 20);
    EXPECT_EQ(engine.Variables()[35], "2"); // the knife's cost stays from the last row
}

// The plain label is designed 61 - 21 = 40 below the weapon label. With no abilities to print, the
// ability label's 20 pixels drop out and 20 remain, so no gap is left on the sheet.
TEST_F(PrintEngineTest, AnAbilityLabelWithoutAbilitiesGivesItsHeightBack)
{
    model.bodyLabels = {Box(1, 21, level::kModel, "Model"), Variable(21, 41, "WN%"), Variable(41, 61, "SN%"),
        Box(61, 81, level::kWeapon, "Plain weapon label")};
    PrintEngine engine = Engine();
    engine.RenderUnit(Unit("Guard", "HQ", {{Line("A", 1, StringList{"Rifle"})}}));

    EXPECT_TRUE(surface.Drawn("").empty()); // nothing for the ability label
    const int weaponRow = Top(surface.Drawn("Rifle")[0]);
    EXPECT_EQ(Top(surface.Drawn("Plain weapon label")[0]), weaponRow + 20);
}

TEST_F(PrintEngineTest, APageBreakInTheModelBlockPutsTheNextLineAtTheTopOfTheBody)
{
    model.headerLabels = {Box(10, 30, level::kArmy, "Header")};
    model.bodyLabels = {Box(1, 21, level::kSquad, "S"), Box(21, 41, level::kModel, "M")};
    std::vector<ModelRec> lines;
    for (int i = 0; i < 60; ++i)
        lines.push_back(Line("L" + std::to_string(i), 1));
    PrintEngine engine = Engine();
    engine.RenderUnit(Unit("Guard", "HQ", {lines}));
    engine.EndPage();

    const auto m = surface.Drawn("M");
    ASSERT_EQ(m.size(), 60u);
    const auto firstOnPage2 = std::find_if(m.begin(), m.end(), [](const auto& label) { return label.page == 2; });
    ASSERT_NE(firstOnPage2, m.end());
    // The body band begins under the header (bottom 68); the label lands where the topmost body
    // label would, not above it over the header.
    EXPECT_EQ(Top(*firstOnPage2), 68);
    // The second line on the page advances by 19 again, so the usual spacing resumes after the
    // break.
    EXPECT_EQ(Top(*(firstOnPage2 + 1)), 68 + 19);
    EXPECT_LE(Bottom(*(firstOnPage2 - 1)), 983); // the last one on page 1 fitted
    EXPECT_EQ(std::count(surface.calls.begin(), surface.calls.end(), "new page"), 1);
}

// The header ends at 38 + 900 = 938, the squad label at 958 and the first line at 978. The second
// line would cover 977 to 997, past the body's end at 983, so it moves to page 2.
TEST_F(PrintEngineTest, ASecondModelLineThatNoLongerFitsStartsTheNextPageBelowTheHeader)
{
    // A header reaching to 938 leaves room for the squad label and one model line only.
    model.headerLabels = {Box(10, 900, level::kArmy, "Tall header")};
    model.bodyLabels = {Box(1, 21, level::kSquad, "S"), Box(21, 41, level::kModel, "M")};
    PrintEngine engine = Engine();
    engine.RenderUnit(Unit("Guard", "HQ", {{Line("A", 1), Line("B", 1)}}));

    const auto m = surface.Drawn("M");
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].page, 1);
    EXPECT_EQ(m[1].page, 2);
    // Where the topmost body label would land: on the header's bottom, not over the header.
    EXPECT_EQ(Top(m[1]), 938);
}

// Checks BodyFitsOnPage against what the engine really draws, so the two cannot drift apart
// unnoticed. If one of them changes how it computes the body's start or end, the other has to
// follow.
TEST_F(PrintEngineTest, TheBodyFitsOnAPageExactlyWhenTheEngineCanDrawItThere)
{
    // Where a body label fits on no page, the engine breaks the page before it every time and
    // draws it past the body's end anyway: such a template is refused before printing.
    struct Case {
        // No value means the template has no header label at all, which also removes the 10 mm at
        // the top of the body.
        std::optional<int> headerBottom;
        int footerSpan;
        bool fits;
    };
    // The body ends at 983 less the footer span. A header bottom of 930 ends at 968 and leaves 15.
    // Without a header the body starts at 0, so a footer of 900 leaves 83, enough for a 20 pixel
    // line, while 970 leaves 13.
    const Case cases[] = {
        {900, 0, true}, // one model line a page
        {930, 0, false}, // a model line is 20 high, 15 are left
        {10, 1000, false}, // the footer is taller than the page
        {std::nullopt, 900, true}, // without a header the body starts 10 mm higher
        {std::nullopt, 970, false},
    };
    model.bodyLabels = {Box(1, 21, level::kSquad, "S"), Box(21, 41, level::kModel, "M")};
    for (const Case& c : cases) {
        // The template is shared by all cases, so the previous case's header has to go before a
        // case without one.
        model.headerLabels.clear();
        if (c.headerBottom)
            model.headerLabels = {Box(10, *c.headerBottom, level::kArmy, "Header")};
        model.footerSpan = c.footerSpan;
        EXPECT_EQ(BodyFitsOnPage(model), c.fits) << c.headerBottom.value_or(0) << ' ' << c.footerSpan;

        // A surface per case keeps the lines of earlier cases out of the loop below.
        RecordingSurface drawn;
        PrintEngine engine(race, army, model, drawn, PrintEngine::kPrinterZoom, false, "100");
        engine.SetObserver(&drawn);
        engine.RenderUnit(Unit("Guard", "HQ", {{Line("A", 1), Line("B", 1), Line("C", 1)}}));
        // The same sum the body limit is made of: 945 + 38 less the scaled footer span. For a
        // template that does not fit, each drawn line has to end beyond it, not merely one of
        // them.
        const int bodyEnd = engine.MmToDevice(250) + engine.Margin() - RoundHalfEven(c.footerSpan * engine.Ratio());
        for (const RecordingSurface::Label& line : drawn.Drawn("M"))
            EXPECT_EQ(Bottom(line) <= bodyEnd, c.fits) << c.headerBottom.value_or(0) << ' ' << c.footerSpan;
    }
}

// The vertical margin comes with the header, the horizontal one does not. The label's designer top
// of 1 lands on 0 because body positions are counted from 1.
TEST_F(PrintEngineTest, EmptyHeaderAndFooter)
{
    model.bodyLabels = {Box(1, 21, level::kUnit, "U")};
    PrintEngine engine = Engine();
    engine.RenderUnit(Unit("Guard", "HQ", {{Line("A", 1)}}));
    engine.EndPage();
    const auto u = surface.Drawn("U")[0];
    EXPECT_EQ(Top(u), 0); // no 10 mm down without a header
    EXPECT_EQ(u.outer->left, 38); // but 10 mm to the right
    EXPECT_EQ(std::count_if(surface.calls.begin(), surface.calls.end(),
                  [](const std::string& call) { return call.rfind("frame", 0) == 0; }),
        0); // no footer, no closing frame
}

// Fast printing leaves out the page frame, both the rectangle drawn first and the closing frame,
// but still prints the footer. EndPage is needed here, as the footer and the closing frame belong
// to the end of the page.
TEST_F(PrintEngineTest, FastPrintingDrawsNoPageFrames)
{
    model.footerLabels = {Box(10, 30, level::kArmy, "Footer")};
    for (bool fast : {false, true}) {
        // The calls are cleared for each round but the labels are not, which is why the footer
        // check below looks at the last one recorded.
        surface.calls.clear();
        PrintEngine engine = Engine(PrintEngine::kPrinterZoom, fast);
        engine.RenderUnit(Unit("Guard", "HQ", {{Line("A", 1)}}));
        engine.EndPage();
        const bool frameOpened
            = std::count(surface.calls.begin(), surface.calls.end(), "rectangle 39,39,719,1022 pen 2") > 0;
        const bool frameClosed
            = std::count(surface.calls.begin(), surface.calls.end(), "frame 39,39,719,1022 width 1") > 0;
        EXPECT_EQ(frameOpened, !fast);
        EXPECT_EQ(frameClosed, !fast);
        EXPECT_EQ(surface.Drawn("Footer").back().outer.has_value(), true);
    }
}

// Guards against line widths fixed in device pixels, which would be hairlines on a fine printer.
// 1200 / 96 gives the factor 12.5, so a pen of 2 becomes 25 and an inset of 1 becomes 12, as
// halves round to the even neighbour.
TEST_F(PrintEngineTest, LineWidthsAndInsetsAreDesignerPixelsAtEveryResolution)
{
    // At 1200 pixels per inch a designer pixel is 12.5 device pixels.
    RecordingSurface printer(1200);
    model.bodyLabels = {Box(1, 21, level::kUnit, "U")};
    model.footerLabels = {Box(10, 30, level::kArmy, "Footer")};
    PrintEngine engine(race, army, model, printer, PrintEngine::kPrinterZoom, false, "100");
    engine.SetObserver(&printer);
    engine.RenderUnit(Unit("Guard", "HQ", {{Line("A", 1)}}));
    engine.EndPage();

    const auto u = printer.Drawn("U")[0];
    EXPECT_EQ(u.inner.top - u.outer->top, 12); // Round(12.5), as at the sides
    EXPECT_EQ(u.inner.left - u.outer->left, 12);
    EXPECT_EQ(u.outer->bottom - u.inner.bottom, 12);
    const auto has = [&](const std::string& call) {
        return std::find(printer.calls.begin(), printer.calls.end(), call) != printer.calls.end();
    };
    EXPECT_TRUE(has("rectangle " + RecordingSurface::Text(*u.outer) + " pen 25")); // 2 designer pixels
    // The left edge is the margin, 10 mm or 472 pixels here, plus one scaled pixel of 12. The
    // width, 8988 - 484 = 8504, is 180 mm.
    EXPECT_TRUE(has("rectangle 484,484,8988,12767 pen 25")); // the page frame
    EXPECT_TRUE(has("frame 484,484,8988,12767 width 12")); // and its closing line
}

// The same 60 lines that need two pages in print must not start a new page here.
TEST_F(PrintEngineTest, ThePreviewHasNoMarginsSmallerFontsAndOnePage)
{
    model.headerLabels = {Box(10, 30, level::kArmy, "Header")};
    model.bodyLabels = {Box(1, 21, level::kSquad, "S"), Box(21, 41, level::kModel, "M")};
    std::vector<ModelRec> lines;
    for (int i = 0; i < 60; ++i)
        lines.push_back(Line("L", 1));
    PrintEngine engine = Engine(PrintEngine::kPreviewZoom);
    engine.RenderUnit(Unit("Guard", "HQ", {lines}));
    engine.EndPage();

    const auto header = surface.Drawn("Header")[0];
    EXPECT_EQ(Top(header), 10); // Round(10 * 0.999)
    EXPECT_EQ(header.outer->left, 0);
    EXPECT_NE(std::find(surface.calls.begin(), surface.calls.end(), "text 32,14 'Header' size 9"), surface.calls.end());
    EXPECT_EQ(std::count(surface.calls.begin(), surface.calls.end(), "new page"), 0);
    EXPECT_GE(engine.BandY(), 10000); // past the first page everything lies out of sight
}

// Fills each group of variables with a different number so that a mix-up shows. The army has 3 + 2
// + 4 = 9 models in two units, and the unit being printed has 5 of them.
TEST_F(PrintEngineTest, VariablesOfTheArmyUnitSquadAndModel)
{
    // The entry carries the name of line A. The line "Gone" deliberately has no entry of its name,
    // so its entry variables have to print empty instead of repeating A's values.
    race.Entry(1).name = "A";
    race.Entry(1).troopType = "HQ";
    race.Entry(1).points = "12";
    race.Entry(1).minModels = 1;
    race.Entry(1).maxModels = 5;
    army = {Unit("First", "HQ", {{Line("A", 3), Line("Gone", 2)}}, 60), Unit("Second", "TR", {{Line("B", 4)}}, 40)};
    // Set by hand, since Unit does not fill it in. It equals the squad's 3 + 2 models.
    army[0].squads[0].modelCount = 5;
    // The same squad variable stands above and below the model labels, because the two places
    // print different values: 5 above and 2 below. The two in the middle share a top and so form
    // one row.
    model.bodyLabels = {Variable(1, 21, "SQM%"), Variable(21, 41, "MIP%"), Variable(21, 41, "MMA%", 100, 150),
        Variable(41, 61, "SQM%")};
    PrintEngine engine = Engine(PrintEngine::kPrinterZoom, false, "100");
    engine.RenderUnit(army[0]);

    const auto& slots = engine.Variables();
    EXPECT_EQ(slots[0], "Iron Legion");
    EXPECT_EQ(slots[1], "100");
    EXPECT_EQ(slots[2], "2"); // units
    EXPECT_EQ(slots[4], "9"); // models of the army
    EXPECT_EQ(slots[5], "1"); // HQ units
    EXPECT_EQ(slots[11], "First");
    EXPECT_EQ(slots[13], "HQ");
    EXPECT_EQ(slots[15], "4"); // BS of the last line
    EXPECT_EQ(slots[48], "5"); // models of the unit
    // 60 of the army's 100 points are in HQ units and 40 in TR units, so the shares are 60 and 40.
    EXPECT_EQ(slots[49], "60"); // HQ's share
    EXPECT_EQ(slots[51], "40");
    // In drawing order: the squad's models above the lines (all five), each line's entry values
    // (none for a line whose entry is gone), and below the lines the count from the last line on.
    std::vector<std::string> printed;
    for (const auto& label : surface.labels)
        printed.push_back(label.text);
    EXPECT_EQ(printed, (std::vector<std::string>{"5", "12", "5", "", "", "2"}));
}

// A share is a division by the total, so an army of zero points needs its own answer, "0". The
// label with an unknown index is still drawn, with empty text, and keeps its place in the layout.
TEST_F(PrintEngineTest, AnArmyOfNoPointsShowsNoSharesAndUnknownVariablesPrintEmpty)
{
    army = {Unit("First", "HQ", {{Line("A", 1)}}, 0)};
    TemplateLabel unknown = Variable(21, 41, "UN%");
    // One past the last valid index, the nearest value that must not be looked up in the table.
    unknown.variableIndex = kVariableCount;
    model.bodyLabels = {Variable(1, 21, "PQ%"), unknown};
    PrintEngine engine = Engine(PrintEngine::kPrinterZoom, false, "0");
    engine.RenderUnit(army[0]);
    EXPECT_EQ(engine.Variables()[49], "0");
    EXPECT_EQ(surface.labels.size(), 2u);
    EXPECT_EQ(surface.labels[0].text, "0");
    EXPECT_EQ(surface.labels[1].text, "");
}

// A default-constructed PointsLimit means no limit and must print as an empty text, not as "0".
// The limit has to be set before rendering, since the header label takes its text then.
TEST_F(PrintEngineTest, ThePointsLimitIsAnArmyVariableEmptyWithoutALimit)
{
    army = {Unit("First", "HQ", {{Line("A", 1)}})};
    model.headerLabels = {Variable(1, 21, "AL%")};
    for (const PointsLimit limit : {PointsLimit(1500), PointsLimit()}) {
        surface.labels.clear();
        PrintEngine engine = Engine();
        engine.SetPointsLimit(limit);
        engine.RenderUnit(army[0]);
        ASSERT_EQ(surface.labels.size(), 1u);
        EXPECT_EQ(surface.labels[0].text, limit ? "1500" : "");
    }
    EXPECT_EQ(VariableLevel(54), level::kArmy);
}

// Covers both ways of having no lines: a unit without squads, and a unit whose one squad is empty.
// Neither has a last line to read values from, yet the unit's name in the header must still
// appear.
TEST_F(PrintEngineTest, AUnitWithoutModelLinesStillPrintsItsOwnValues)
{
    model.headerLabels = {Variable(10, 30, "UN%")};
    model.bodyLabels = {Variable(1, 21, "MN%")};
    UnitRec bare{"Bare", "EL", 0, {}};
    UnitRec emptySquad = Unit("Empty", "EL", {{}});
    PrintEngine engine = Engine();
    engine.RenderUnit(bare);
    EXPECT_EQ(surface.Drawn("Bare").size(), 1u);
    // The name is a header label, so the second unit's name shows up only if the header is drawn
    // again. The reset prepares the engine for that.
    engine.ResetPageState();
    engine.RenderUnit(emptySquad);
    EXPECT_EQ(surface.Drawn("Empty").size(), 1u);
    EXPECT_EQ(engine.Variables()[26], "");
}

// The labels are given in reverse order on purpose: the printed order has to come from their tops,
// not from the template's list. 1000 itself is included because it is the edge named in the rule.
TEST_F(PrintEngineTest, LabelsFromTop1000OnComeLastInTopOrder)
{
    model.bodyLabels = {Box(1200, 1220, level::kSquad, "Far"), Box(1000, 1020, level::kSquad, "Edge"),
        Box(1, 21, level::kSquad, "Near")};
    PrintEngine engine = Engine();
    engine.RenderUnit(Unit("Guard", "HQ", {{Line("A", 1)}}));
    ASSERT_EQ(surface.labels.size(), 3u);
    EXPECT_EQ(surface.labels[0].text, "Near");
    EXPECT_EQ(surface.labels[1].text, "Edge");
    EXPECT_EQ(surface.labels[2].text, "Far");
}

// With two model lines the unit label designed under them is left out altogether. With one line it
// is printed below that line.
TEST_F(PrintEngineTest, AUnitLabelBelowTheModelsPrintsOnlyForASingleLine)
{
    model.bodyLabels = {Box(1, 21, level::kModel, "M"), Box(21, 41, level::kUnit, "Unit below")};
    PrintEngine engine = Engine();
    engine.RenderUnit(Unit("Two", "HQ", {{Line("A", 1), Line("B", 1)}}));
    EXPECT_TRUE(surface.Drawn("Unit below").empty());
    engine.RenderUnit(Unit("One", "HQ", {{Line("A", 1)}}));
    const auto below = surface.Drawn("Unit below");
    ASSERT_EQ(below.size(), 1u);
    // Taking the last "M" matters, because the first unit's lines are still on the surface.
    EXPECT_GT(Top(below[0]), Top(surface.Drawn("M").back()));
}

// EndPage closes the page without starting a new one, so a further RenderUnit continues below the
// first unit. The designer gap above the label, 5 - 1 = 4, is kept between units.
TEST_F(PrintEngineTest, TheNextUnitFollowsOnTheSamePage)
{
    model.bodyLabels = {Box(5, 25, level::kUnit, "U")};
    PrintEngine engine = Engine();
    engine.RenderUnit(Unit("One", "HQ", {{Line("A", 1)}}));
    engine.EndPage();
    engine.RenderUnit(Unit("Two", "HQ", {{Line("A", 1)}}));
    const auto u = surface.Drawn("U");
    ASSERT_EQ(u.size(), 2u);
    EXPECT_EQ(Top(u[1]), u[0].inner.bottom + 4); // Round((5 - 1) * Ratio) below the first
}

// Units are grouped by troop type in the given order, and inside a type they keep their order in
// the army: Hq1 stays before Hq2. With the page break on, three units need two new pages, since
// none is started before the first.
TEST_F(PrintEngineTest, APrintRunFollowsTheOrderAndThePageBreak)
{
    army = {
        Unit("Hq1", "HQ", {{Line("A", 1)}}), Unit("Hs1", "HS", {{Line("A", 1)}}), Unit("Hq2", "HQ", {{Line("A", 1)}})};
    model.bodyLabels = {Variable(1, 21, "UN%")};
    {
        PrintEngine engine = Engine();
        PrintArmyList(engine, army, {"HS", "HQ", "EL", "TR", "FA"}, false);
    }
    std::vector<std::string> printed;
    for (const auto& label : surface.labels)
        printed.push_back(label.text);
    EXPECT_EQ(printed, (std::vector<std::string>{"Hs1", "Hq1", "Hq2"}));
    EXPECT_EQ(std::count(surface.calls.begin(), surface.calls.end(), "new page"), 0);

    // The calls are not cleared here. The first run left no "new page" among them, as just
    // checked, so the 2 below counts the paged run alone.
    surface.labels.clear();
    PrintEngine paged = Engine();
    PrintArmyList(paged, army, DefaultPrintOrder(), true);
    EXPECT_EQ(std::count(surface.calls.begin(), surface.calls.end(), "new page"), 2);
    EXPECT_EQ(surface.labels.back().page, 3);
}

// The second unit has no note, so its label must print empty. "rides in the wagon" appearing twice
// would mean that a value is kept from one unit to the next.
TEST_F(PrintEngineTest, TheNotesAreVariablesOfTheUnitAndTheArmy)
{
    army = {Unit("First", "HQ", {{Line("A", 1)}}), Unit("Second", "HQ", {{Line("A", 1)}})};
    army[0].note = "rides in the wagon";
    TemplateLabel unitNote = Variable(1, 21, kVariables[kUnitNoteVariable].code);
    TemplateLabel armyNote = Variable(1, 21, kVariables[kArmyNoteVariable].code);
    EXPECT_EQ(unitNote.variableIndex, kUnitNoteVariable);
    EXPECT_EQ(unitNote.level, level::kUnit);
    EXPECT_EQ(armyNote.level, level::kArmy);
    unitNote.everyIteration = true;
    model.headerLabels = {armyNote};
    model.bodyLabels = {unitNote};
    PrintEngine engine = Engine();
    engine.SetListNote("the ford");
    PrintArmyList(engine, army, DefaultPrintOrder(), false);
    std::vector<std::string> printed;
    for (const auto& label : surface.labels)
        printed.push_back(label.text);
    EXPECT_EQ(printed, (std::vector<std::string>{"the ford", "rides in the wagon", ""}));
}

// Reserve units stay out of the army's counts and out of its print run. PrintArmyList skips them
// and PrintReserve prints them afterwards, each on the same engine and with the same type order.
TEST_F(PrintEngineTest, UnitsInReserveCountNowhereAndPrintAfterTheArmyUnderAHeading)
{
    army = {Unit("Hq1", "HQ", {{Line("A", 1)}}), Unit("Tr1", "TR", {{Line("A", 4)}}),
        Unit("Tr2", "TR", {{Line("A", 2)}}), Unit("Hs1", "HS", {{Line("A", 1)}})};
    army[1].inReserve = true;
    army[3].inReserve = true;
    // The army's unit and model counts are printed beside each name. They must read 2 and 3, that
    // is Hq1 with 1 model and Tr2 with 2, even beside the reserve units themselves.
    model.bodyLabels = {Variable(1, 21, "UN%"), Variable(1, 21, "AU%", 100, 200), Variable(1, 21, "AM%", 200, 300)};
    for (const bool paged : {false, true}) {
        surface.labels.clear();
        surface.calls.clear();
        {
            PrintEngine engine = Engine();
            PrintArmyList(engine, army, {"HS", "HQ", "EL", "TR", "FA"}, paged);
            PrintReserve(engine, army, {"HS", "HQ", "EL", "TR", "FA"}, paged);
        }
        std::vector<std::string> printed;
        for (const auto& label : surface.labels)
            printed.push_back(label.text);
        // Two units and three models in the army; the reserve's units follow in the same order.
        EXPECT_EQ(printed,
            (std::vector<std::string>{
                "Hq1", "2", "3", "Tr2", "2", "3", messages::kReserveHeading, "Hs1", "2", "3", "Tr1", "2", "3"}))
            << paged;
        const auto heading = surface.Drawn(messages::kReserveHeading);
        ASSERT_EQ(heading.size(), 1u);
        EXPECT_EQ(heading[0].page, surface.Drawn("Tr2")[0].page + 1) << "the reserve begins a page";
        // Pages are compared with one another, not with fixed numbers, because both rounds print
        // on the same surface. The reserve starts a page in either round, while the two army units
        // are on separate pages just with the page break on.
        EXPECT_EQ(surface.Drawn("Tr2")[0].page, surface.Drawn("Hq1")[0].page + (paged ? 1 : 0));
        EXPECT_EQ(surface.Drawn("Hs1")[0].page, heading[0].page) << "its first unit shares the heading's page";
        EXPECT_GT(surface.Drawn("Hs1")[0].inner.top, heading[0].inner.top);
    }

    // Without a unit in reserve nothing is printed, not even the heading.
    for (UnitRec& unit : army)
        unit.inReserve = false;
    surface.labels.clear();
    PrintEngine engine = Engine();
    PrintReserve(engine, army, DefaultPrintOrder(), false);
    EXPECT_TRUE(surface.labels.empty());
}

// Runs the whole job through RunPrintJob instead of setting up an engine by hand, so a setting
// that is lost on the way to the engine shows up here.
TEST_F(PrintEngineTest, APrintJobCarriesItsSettingsSelectionAndArmyToTheEngine)
{
    army = {
        Unit("Hq1", "HQ", {{Line("A", 1)}}), Unit("Hs1", "HS", {{Line("A", 1)}}), Unit("Hq2", "HQ", {{Line("A", 1)}})};
    model.headerLabels = {Variable(1, 21, "AP%"), Variable(1, 21, "AL%", 200, 300)};
    model.bodyLabels = {Variable(1, 21, "UN%")};
    struct Case {
        const char* what;
        std::vector<std::string> order;
        bool fast;
        bool pageBreak;
        // Null prints the whole army, otherwise this one unit. It points into the army vector, so
        // the army must not be changed once the cases are built.
        const UnitRec* unit;
        std::vector<std::string> printed;
        int pages;
    };
    const std::vector<Case> cases{
        {"the chosen order", {"HS", "HQ", "EL", "TR", "FA"}, false, false, nullptr, {"Hs1", "Hq1", "Hq2"}, 1},
        {"no order chosen yet: the default one", {}, false, false, nullptr, {"Hq1", "Hq2", "Hs1"}, 1},
        {"fast printing, the page break", {}, true, true, nullptr, {"Hq1", "Hq2", "Hs1"}, 3},
        {"one unit alone", {"HS", "HQ", "EL", "TR", "FA"}, false, false, &army[2], {"Hq2"}, 1},
    };
    for (const Case& c : cases) {
        // The page break is a property of the template, unlike fast printing and the order, which
        // travel in the job's settings.
        model.pageBreakOn = c.pageBreak;
        RecordingSurface recorded;
        PrintJob job;
        job.race = &race;
        job.army = &army;
        // The units add up to 150 points, so finding 345 in the header proves that the text given
        // to the job is printed and not a sum made again.
        job.armyTotalText = "345";
        job.pointsLimit = 1500;
        job.printTemplate = &model;
        job.settings.templateFile = "roster.evr";
        job.settings.fastPrinting = c.fast;
        job.settings.order = c.order;
        job.unit = c.unit;
        RunPrintJob(job, recorded, &recorded);
        std::vector<std::string> printed;
        std::vector<std::string> header;
        // The template has no footer, so what is not in the body belongs to the header. A paged
        // run repeats the header, which is why at least two header texts are asked for, not
        // exactly two.
        for (const auto& label : recorded.labels)
            (label.band == Band::Body ? printed : header).push_back(label.text);
        EXPECT_EQ(printed, c.printed) << c.what;
        EXPECT_EQ(std::count(recorded.calls.begin(), recorded.calls.end(), "new page"), c.pages - 1) << c.what;
        ASSERT_GE(header.size(), 2u) << c.what;
        EXPECT_EQ(header[0], "345") << c.what;
        EXPECT_EQ(header[1], "1500") << c.what;
        // The page frame, 180 mm wide, is left off in fast printing only.
        const bool framed = std::any_of(recorded.calls.begin(), recorded.calls.end(), [](const std::string& call) {
            int left = 0, top = 0, right = 0, bottom = 0;
            // 180 mm at 96 pixels per inch is 680 pixels. The label boxes here are 100 wide, so a
            // width of 680 picks out the page frame among the recorded rectangles.
            return std::sscanf(call.c_str(), "rectangle %d,%d,%d,%d", &left, &top, &right, &bottom) == 4
                && right - left == 680;
        });
        EXPECT_EQ(framed, !c.fast) << c.what;
    }
}

// Prints a unit with the sample race, list and template as shipped, so a change in those files can
// fail this test as well as a change in the engine. The data directory is a string macro that the
// build has to define.
TEST(SampleTemplate, AModelLineShowsItsCharacteristicsArmourAndPoints)
{
    const std::string data = EVENMARCH_SAMPLE_DATA_DIR;
    Race race;
    const auto datafile = IniFile::Load(data + "/races/ashen_concord.ini");
    ASSERT_TRUE(datafile);
    // The race has to be read first, because its name is passed on to the reading of the army
    // list.
    ReadDatafile(race, *datafile);
    const std::vector<UnitRec> army
        = ReadArmyList(ReadWholeFile(data + "/lists/ashen_host.evl", kMaxListFileSize).text, race.name).units;
    TemplateModel model;
    ASSERT_TRUE(ReadTemplate(data + "/templates/roster.evr", model));
    const auto crawler = std::find_if(army.begin(), army.end(),
        [](const UnitRec& unit) { return unit.troopType == "HS" && unit.name == "Kiln Crawler"; });
    ASSERT_NE(crawler, army.end());

    RecordingSurface surface;
    PrintEngine engine(race, army, model, surface, PrintEngine::kPrinterZoom, false, "817");
    engine.SetObserver(&surface);
    engine.RenderUnit(*crawler);

    // The vehicle's model line, left to right: name, count, characteristics, armour, points.
    const auto name = surface.Drawn("Kiln Crawler").back();
    std::vector<std::pair<int, std::string>> row;
    for (const auto& label : surface.labels) {
        // Cells belong to the row if they share the name's inner top. Sorting by left edge then
        // gives the reading order on paper, whatever order the labels were drawn in.
        if (label.inner.top == name.inner.top)
            row.emplace_back(label.inner.left, label.text);
    }
    std::sort(row.begin(), row.end());
    std::vector<std::string> texts;
    for (const auto& cell : row)
        texts.push_back(cell.second);
    // After the name and count come nine characteristics, three armour values and the points.
    // Unset characteristics print as "0" and are not skipped, so the columns stay in place.
    EXPECT_EQ(texts,
        (std::vector<std::string>{
            "Kiln Crawler", "1", "0", "3", "0", "0", "0", "0", "0", "0", "0", "13", "12", "10", "160"}));
}

// The variables for sheets at the table: a box per model of each line, and the unit's squads
// with their models on one line.
TEST_F(PrintEngineTest, CasualtyBoxesAndTheSquadsOfAUnitOnOneLine)
{
    // The first label is on the unit level and prints once with all squads joined by commas. The
    // second is on the model level and prints per line, with as many boxes as the line has models.
    model.bodyLabels = {Variable(1, 21, "USM%"), Variable(21, 41, "MCB%")};
    army = {Unit("Guard", "TR", {{Line("A", 3), Line("B", 1)}, {Line("C", 2)}})};
    // The numbers in brackets come from modelCount, so it is set to match the lines: 3 + 1 = 4 and
    // 2.
    army[0].squads[0].modelCount = 4;
    army[0].squads[1].modelCount = 2;
    PrintEngine engine = Engine();
    engine.RenderUnit(army[0]);
    std::vector<std::string> texts;
    for (const RecordingSurface::Label& label : surface.labels)
        texts.push_back(label.text);
    EXPECT_EQ(texts,
        (std::vector<std::string>{"Squad 1 (4), Squad 2 (2)", "\u2610 \u2610 \u2610", "\u2610", "\u2610 \u2610"}));
}

} // namespace
} // namespace evenmarch
