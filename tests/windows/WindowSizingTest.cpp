/*
 * Shows the program's resizable windows, resizes them and compares where their controls stood
 * before and after. A table says how each control should follow the growth in either direction,
 * and Settle must run between a resize and a measurement. Other tests squeeze the main window's
 * lists with warnings and the status line, or make a second ProgramWindows to stand for the next
 * run, which finds sizes and places through the stored settings.
 */
#include "ScriptedDialogs.h"
#include "platform/WindowPlacement.h"
#include "windows/ProgramWindows.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace evenmarch {
namespace {

// How a control follows the window along one direction when the window grows by some amount.
enum class Follow {
    Stays, // same place, same size
    Moves, // same size, moved by all of the growth
    Centred, // same size, moved by half of it
    Drifts, // same size, moved by part of it (a control below a growing one)
    Grows, // same place, larger by all of the growth
    Shares, // larger by part of it
};

// The expected behaviour of one control, found by its object name: across is checked on x and
// width, down on y and height, each by itself.
struct Control {
    const char* name;
    Follow across;
    Follow down;
};

// An empty heightShares or widthShares means that no sum is checked in that direction.
struct SizingCase {
    const char* window;
    std::vector<Control> controls;
    // Controls stacked down the window, whose growths together make the window's.
    std::vector<const char*> heightShares;
    // Controls side by side, whose growths together make the window's.
    std::vector<const char*> widthShares;
};

// The resizable windows of the program; each test starts with nothing remembered.
class WindowSizingTest : public ::testing::Test {
protected:
    // Finds a window by the name that also serves as its group in the placement settings. An
    // unknown name makes at() throw, so a new entry in kResizable or in the table needs one here
    // too. The reference lives no longer than the ProgramWindows it came from.
    static QWidget& Window(ProgramWindows& windows, const std::string& name)
    {
        if (name == "MainWindow")
            return windows.mainWindow;
        OtherWindows& others = windows.Others();
        const std::map<std::string, QWidget*> byName{{"UnitEditor", &others.unitEditor},
            {"SquadEditor", &others.squadEditor}, {"ReportDesigner", &others.reportDesigner},
            {"PrintPreview", &others.printPreview}};
        return *byName.at(name);
    }

    // A resize may leave layout work waiting in the event queue. Handling the events and then
    // activating the layout puts the controls in their final places, so that a measurement does
    // not read old geometry.
    static void Settle(QWidget& window)
    {
        QCoreApplication::processEvents();
        if (window.layout())
            window.layout()->activate();
    }

    static QRect Place(QWidget& window, const char* name)
    {
        // The place is given in the window's own coordinates, however deeply the control is
        // nested. A missing control is reported and measured as an empty rectangle, so the test
        // goes on to the others; an ASSERT could not be used in a function that returns a value.
        auto* control = window.findChild<QWidget*>(QLatin1String(name));
        EXPECT_NE(control, nullptr) << name;
        return control ? QRect(control->mapTo(&window, QPoint(0, 0)), control->size()) : QRect();
    }

    // Checks one direction at a time. For a growth of 160, a control going from x 10, width 50 to
    // x 10, width 210 has moved 0 and grown 160, which fits Grows and nothing else.
    static void ExpectFollows(
        Follow follow, int before, int beforeSize, int after, int afterSize, int growth, const std::string& what)
    {
        const int moved = after - before;
        const int grown = afterSize - beforeSize;
        switch (follow) {
        case Follow::Stays:
            EXPECT_EQ(moved, 0) << what;
            EXPECT_EQ(grown, 0) << what;
            break;
        case Follow::Moves:
            EXPECT_EQ(moved, growth) << what;
            EXPECT_EQ(grown, 0) << what;
            break;
        case Follow::Centred:
            // The growths used are even, 160 and 100, so the halves 80 and 50 are exact.
            EXPECT_EQ(moved, growth / 2) << what;
            EXPECT_EQ(grown, 0) << what;
            break;
        case Follow::Drifts:
            // Both bounds are strict: standing still or moving by the whole growth is a failure,
            // as those are Stays and Moves.
            EXPECT_GT(moved, 0) << what;
            EXPECT_LT(moved, growth) << what;
            EXPECT_EQ(grown, 0) << what;
            break;
        case Follow::Grows:
            EXPECT_EQ(moved, 0) << what;
            EXPECT_EQ(grown, growth) << what;
            break;
        // The position is left unchecked here, because a control that shares the growth may also
        // be pushed along by a neighbour that grows.
        case Follow::Shares:
            EXPECT_GT(grown, 0) << what;
            EXPECT_LT(grown, growth) << what;
            break;
        }
    }

    static QRect ScreenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // Declared before the windows, so the scripted dialogs are in place first and outlive them.
    testing::ScriptedDialogs dialogs;
    ProgramWindows windows;
};

const std::string kSampleRaceFile = std::string(EVENMARCH_SAMPLE_DATA_DIR) + "/races/ashen_concord.ini";
// These names must be known to Window() and are the names under which the placements are stored.
const std::vector<const char*> kResizable{"MainWindow", "UnitEditor", "SquadEditor", "ReportDesigner", "PrintPreview"};

TEST_F(WindowSizingTest, GrowingAWindowGrowsItsListsAndKeepsTheRestToTheirEdges)
{
    // Expectations for each window, followed by the controls that must use up its extra height and
    // width. With the five troop lists taking 20 each, for example, troopsHeader drifts by 40 of
    // the 100, being below two of them.
    const std::vector<SizingCase> cases{
        {"MainWindow",
            {{"raceNameLabel", Follow::Stays, Follow::Stays}, {"armyTotalLabel", Follow::Moves, Follow::Stays},
                {"headquartersHeader", Follow::Grows, Follow::Stays},
                {"headquartersTotalLabel", Follow::Moves, Follow::Stays},
                {"headquartersList", Follow::Grows, Follow::Shares}, {"troopsHeader", Follow::Grows, Follow::Drifts},
                {"troopsTotalLabel", Follow::Moves, Follow::Drifts}, {"troopsList", Follow::Grows, Follow::Shares},
                {"heavySupportList", Follow::Grows, Follow::Shares},
                {"loadingPanel", Follow::Centred, Follow::Centred}},
            {"headquartersList", "elitesList", "troopsList", "fastAttackList", "heavySupportList"}, {}},
        {"UnitEditor",
            {{"troopIcon", Follow::Stays, Follow::Stays}, {"unitTotalLabel", Follow::Moves, Follow::Stays},
                {"unitNameEdit", Follow::Grows, Follow::Stays}, {"squadGrid", Follow::Grows, Follow::Shares},
                {"addSquadButton", Follow::Moves, Follow::Stays}, {"deleteSquadButton", Follow::Moves, Follow::Stays},
                {"standardWeaponsList", Follow::Shares, Follow::Shares},
                {"abilitiesList", Follow::Shares, Follow::Shares}, {"okButton", Follow::Moves, Follow::Moves},
                {"cancelButton", Follow::Moves, Follow::Moves}},
            {"squadGrid", "standardWeaponsList"},
            {"standardWeaponsList", "replaceWeaponsList", "additionalWeaponsList", "abilitiesList"}},
        {"SquadEditor",
            {{"squadNameBox", Follow::Stays, Follow::Stays}, {"troopIcon", Follow::Moves, Follow::Stays},
                {"modelGrid", Follow::Grows, Follow::Shares}, {"addModelsButton", Follow::Moves, Follow::Stays},
                {"defaultButton", Follow::Moves, Follow::Stays},
                {"standardWeaponsList", Follow::Shares, Follow::Shares},
                {"offeredAbilitiesList", Follow::Shares, Follow::Shares},
                {"totalsFrame", Follow::Moves, Follow::Drifts}, {"okButton", Follow::Moves, Follow::Moves},
                {"cancelButton", Follow::Moves, Follow::Moves}},
            {"modelGrid", "replacementsList", "offeredWeaponsList", "offeredAbilitiesList"},
            {"standardWeaponsList", "replaceWeaponsList", "replacementsList"}},
        {"ReportDesigner",
            {{"toolBar", Follow::Grows, Follow::Stays}, {"bandScrollArea", Follow::Grows, Follow::Grows},
                {"headerBandArea", Follow::Centred, Follow::Stays}, {"bodyBandArea", Follow::Centred, Follow::Stays},
                {"pageBreakButton", Follow::Centred, Follow::Stays}, {"closeButton", Follow::Centred, Follow::Moves}},
            {}, {}},
        {"PrintPreview",
            {{"previewToolBar", Follow::Grows, Follow::Stays}, {"pagesView", Follow::Grows, Follow::Grows},
                {"okButton", Follow::Moves, Follow::Moves}},
            {}, {}},
    };
    // Divisible by the five troop lists and the four lists of the unit editor.
    const QSize growth(160, 100);
    for (const SizingCase& c : cases) {
        QWidget& window = Window(windows, c.window);
        window.show();
        Settle(window);
        const QSize defaultSize = window.size();
        // The windows can therefore only be made larger, and growth is the one direction to test.
        EXPECT_EQ(window.minimumSize(), defaultSize) << c.window << ": the default is the smallest";
        std::map<std::string, QRect> before;
        for (const Control& control : c.controls)
            before[control.name] = Place(window, control.name);
        // The shares name controls that the table above leaves out, elitesList for one. Without an
        // entry here, before[name] would later yield an empty rectangle of height 0 and spoil the
        // sum.
        for (const char* name : c.heightShares)
            before[name] = Place(window, name);
        for (const char* name : c.widthShares)
            before[name] = Place(window, name);

        window.resize(defaultSize + growth);
        Settle(window);
        // The checks below count on the exact growth, so the test stops if the window did not take
        // the size asked for.
        ASSERT_EQ(window.size(), defaultSize + growth) << c.window;
        for (const Control& control : c.controls) {
            const QRect was = before[control.name];
            const QRect is = Place(window, control.name);
            const std::string what = std::string(c.window) + " " + control.name;
            ExpectFollows(control.across, was.x(), was.width(), is.x(), is.width(), growth.width(), what + " across");
            ExpectFollows(control.down, was.y(), was.height(), is.y(), is.height(), growth.height(), what + " down");
        }
        // Shares alone allows any part of the growth; the sum proves that no height is lost or
        // taken twice. Five lists growing by 20 each make the full 100.
        int heightGrowth = 0;
        for (const char* name : c.heightShares)
            heightGrowth += Place(window, name).height() - before[name].height();
        // Without this condition a window with no shares would compare a sum of 0 with the growth
        // and fail.
        if (!c.heightShares.empty()) {
            EXPECT_EQ(heightGrowth, growth.height()) << c.window << ": the stacked lists take all the extra height";
        }
        int widthGrowth = 0;
        for (const char* name : c.widthShares)
            widthGrowth += Place(window, name).width() - before[name].width();
        if (!c.widthShares.empty()) {
            EXPECT_EQ(widthGrowth, growth.width()) << c.window << ": the lists side by side take all the extra width";
        }
        window.hide();
    }
}

TEST_F(WindowSizingTest, TheTroopListsShareTheExtraHeightEquallyAndTheTotalKeepsToTheRightWithALimit)
{
    MainWindow& window = windows.mainWindow;
    window.show();
    Settle(window);
    // 100 more in height over five lists is 20 for each, on top of their default 85.
    window.resize(window.size() + QSize(100, 100));
    Settle(window);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(window.TroopList(i)->height(), 85 + 20) << i;

    auto* armyTotal = window.findChild<QLabel*>(QStringLiteral("armyTotalLabel"));
    // The total's right edge lies 16 pixels in from the edge of the central widget, whatever the
    // text's length.
    const int right = window.centralWidget()->width() - 16;
    ASSERT_TRUE(windows.armyDocument.SetLimit(1500).IsDone());
    // QRect::right() is the last pixel inside, left + width - 1, hence the 1 added to get the
    // edge.
    EXPECT_EQ(armyTotal->geometry().right() + 1, right);
    // The longer text with a limit widens the label beyond 57; as the right edge is fixed, it
    // extends to the left.
    EXPECT_GT(armyTotal->width(), 57);
    ASSERT_TRUE(windows.armyDocument.SetLimit(std::nullopt).IsDone());
    // Taking the limit away must bring back the exact default rectangle, not just the right edge.
    EXPECT_EQ(armyTotal->geometry(), QRect(right - 57, 8, 57, 30));
}

TEST_F(WindowSizingTest, TheMainWindowKeepsItsSizeAndItsListsMakeRoomForTheWarningsAndTheStatusLine)
{
    MainWindow& window = windows.mainWindow;
    window.show();
    Settle(window);
    const QSize size = window.size();
    // Taken before anything is shown below the lists; both the shrinking and the return to full
    // height are measured against these.
    std::vector<int> heights;
    for (int i = 0; i < 5; ++i)
        heights.push_back(window.TroopList(i)->height());
    // Mapped to the window, since the list, the panel and the status line need not share a parent
    // and their own y values could not be compared.
    const auto top = [&](const QWidget* widget) { return widget->mapTo(&window, QPoint(0, 0)).y(); };
    const auto bottom = [&](const QWidget* widget) { return top(widget) + widget->height(); };
    const QWidget* lastList = window.TroopList(4);
    const QWidget* panel = window.findChild<QWidget*>(QStringLiteral("warningsPanel"));
    const QWidget* statusLine = window.statusBar();

    window.LoadDatafile(std::string(EVENMARCH_FIXTURES) + "/iron_legion.ini"); // one problem in it
    Settle(window);
    ASSERT_TRUE(statusLine->isVisible());
    EXPECT_EQ(window.size(), size);
    // Touching is allowed, overlapping is not: the list must end where the status line begins or
    // above it.
    EXPECT_LE(bottom(lastList), top(statusLine));
    EXPECT_LE(bottom(statusLine), window.height());

    // The army has one HQ unit and nothing else, which brings up the warnings panel while the
    // datafile's problem still holds the status line open. Both then need room at once.
    windows.armyDocument.Open({UnitRec{"Guard", "HQ", 50, {SquadRec{"Team", 5, 50, {}}}}}, std::nullopt, std::string(),
        std::nullopt, true); // too few Troops
    Settle(window);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(window.size(), size);
    EXPECT_LE(bottom(lastList), top(panel));
    EXPECT_LE(bottom(panel), top(statusLine));
    // Each of the five lists must give up some height, so that the loss does not fall on one
    // alone.
    for (int i = 0; i < 5; ++i)
        EXPECT_LT(window.TroopList(i)->height(), heights[static_cast<std::size_t>(i)]) << i;

    // Each gives its room back when it hides.
    windows.armyDocument.Discard();
    window.LoadDatafile(kSampleRaceFile); // no problems in it
    Settle(window);
    // Checked before the heights, which can be back to their old values only when both have gone.
    ASSERT_FALSE(panel->isVisible());
    ASSERT_FALSE(statusLine->isVisible());
    EXPECT_EQ(window.size(), size);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(window.TroopList(i)->height(), heights[static_cast<std::size_t>(i)]) << i;
}

TEST_F(WindowSizingTest, EachWindowReopensWithTheSizeAndPlaceItWasLeftAt)
{
    // Counted from the corner of the usable screen area, so the place stays valid where a task bar
    // takes the top or left edge.
    const QPoint place = ScreenArea().topLeft() + QPoint(20, 30);
    const QSize larger(50, 40);
    std::map<std::string, QSize> defaults;
    {
        // The inner block destroys these windows before the next set is made, so the sizes and
        // places must come from what was stored, not from live windows.
        ProgramWindows firstRun;
        for (const char* name : kResizable) {
            QWidget& window = Window(firstRun, name);
            window.show();
            // Read before the resize: the later check expects this size plus 50 by 40.
            defaults[name] = window.size();
            window.resize(window.size() + larger);
            window.move(place);
            window.close();
        }
    }
    ProgramWindows nextRun;
    for (const char* name : kResizable) {
        QWidget& window = Window(nextRun, name);
        window.show();
        EXPECT_EQ(window.size(), defaults[name] + larger) << name;
        // pos() and move() both count the window's frame, so the two places can be compared
        // directly.
        EXPECT_EQ(window.pos(), place) << name;
        window.hide();
    }
}

TEST_F(WindowSizingTest, APlaceOffEveryScreenGivesTheDefaultSizeAndPlace)
{
    // The smallest rectangle around all the screens; a point beyond its bottom right corner is on
    // none of them, however they are arranged.
    QRect everyScreen;
    for (const QScreen* screen : QGuiApplication::screens())
        everyScreen |= screen->geometry();
    std::map<std::string, QRect> defaults;
    for (const char* name : kResizable) {
        QWidget& window = Window(windows, name);
        window.show();
        // The position includes the window's frame and the size does not, so this is no true
        // outline; it serves only for comparison with a rectangle built the same way.
        defaults[name] = QRect(window.pos(), window.size());
        window.hide();
    }
    // Written after the windows have been shown and hidden, so that these values replace anything
    // stored on the way.
    QSettings settings;
    for (const char* name : kResizable) {
        const QString group = kWindowPlacementGroup + QLatin1Char('/') + QLatin1String(name);
        settings.setValue(group + QStringLiteral("/position"), everyScreen.bottomRight() + QPoint(200, 200));
        // The stored size differs from the default by 50 by 40, so a window that refused the place
        // but still took the size would be caught.
        settings.setValue(group + QStringLiteral("/size"), defaults[name].size() + QSize(50, 40));
    }
    // Made after the settings are written, so that its windows meet the unusable place when they
    // are first shown.
    ProgramWindows nextRun;
    for (const char* name : kResizable) {
        QWidget& window = Window(nextRun, name);
        window.show();
        EXPECT_EQ(QRect(window.pos(), window.size()), defaults[name]) << name;
        window.hide();
    }
}

} // namespace
} // namespace evenmarch
