/*
 * Checks how windows find their former place again. TitleBarReachable is tested alone with made-up
 * screens, then WindowPlacement with real widgets and QSettings. Places are stored under the
 * window's object name; a stored place is used only if it can be read and its title bar could be
 * grabbed on a screen, and otherwise the window opens at its default size.
 */
#include "platform/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace evenmarch {
namespace {

// Top-left corner and width of a window; its height plays no part in the answer.
struct ReachCase {
    const char* what;
    QPoint position;
    int width;
    bool reachable;
};

TEST(TitleBarReachable, NeedsAGrabbablePieceOfTheTopEdgeOnOneScreen)
{
    // Two screens side by side, the right one lower and with a panel along its top.
    const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 40, 1280, 984)};
    // A window 400 wide at x -340 shows 60 pixels and can be grabbed, while at -341 it shows 59
    // and can't. A window narrower than that needs to be shown whole. The top edge must lie 20
    // pixels or more above the screen's foot: 1060 passes on a screen 1080 high, 1061 doesn't.
    const ReachCase cases[] = {
        {"inside the first screen", {100, 100}, 400, true},
        {"at its top-left corner", {0, 0}, 400, true},
        {"mostly off to the left, 60 pixels shown", {-340, 100}, 400, true},
        {"off to the left, 59 pixels shown", {-341, 100}, 400, false},
        {"a narrow window wholly shown", {10, 10}, 40, true},
        {"its top edge above the screen", {100, -1}, 400, false},
        {"its top edge at the screen's foot", {100, 1061}, 400, false},
        {"its top edge just above the foot", {100, 1060}, 400, true},
        {"on the second screen", {2000, 500}, 400, true},
        {"under the second screen's panel", {2000, 39}, 400, false},
        {"far away where a screen used to be", {5000, 300}, 400, false},
        {"below every screen", {100, 3000}, 400, false},
    };
    for (const ReachCase& c : cases)
        EXPECT_EQ(TitleBarReachable(c.position, c.width, screens), c.reachable) << c.what;
    EXPECT_FALSE(TitleBarReachable({100, 100}, 400, {})) << "no screen at all";
}

// A window remembered under its object name (each test starts with nothing remembered).
class WindowPlacementTest : public ::testing::Test {
protected:
    // The object name is set before the WindowPlacement is made, as it is the key the place is
    // stored under. The placement becomes a child of the window, which deletes it, so the bare new
    // leaks nothing.
    static std::unique_ptr<QWidget> MakeWindow(const char* name)
    {
        auto window = std::make_unique<QWidget>();
        window->setObjectName(QLatin1String(name));
        window->setMinimumSize(200, 100);
        window->resize(300, 150);
        new WindowPlacement(*window);
        return window;
    }

    // The available geometry leaves out panels and taskbars, so offsets from it hold on
    // differently arranged desktops.
    static QRect ScreenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }
};

TEST_F(WindowPlacementTest, AWindowOpensWhereItWasLeftInAnEarlierRun)
{
    const QPoint place = ScreenArea().topLeft() + QPoint(30, 20);
    {
        // The inner scope destroys the first window before the second is made, as if the program
        // had ended in between.
        auto window = MakeWindow("Editor");
        window->show();
        window->resize(320, 170);
        window->move(place);
        window->close();
    }
    auto again = MakeWindow("Editor");
    again->show();
    EXPECT_EQ(again->size(), QSize(320, 170));
    EXPECT_EQ(again->pos(), place);

    auto other = MakeWindow("Other");
    other->show();
    EXPECT_EQ(other->size(), QSize(300, 150)) << "each window remembers its own place";
}

TEST_F(WindowPlacementTest, APlaceNoScreenShowsIsForgottenForTheDefault)
{
    const QRect area = ScreenArea();
    // One place lies beyond the bottom right corner, the other has its top edge 30 pixels above
    // the usable area.
    const QPoint offPlaces[] = {area.bottomRight() + QPoint(100, 100), area.topLeft() - QPoint(0, 30)};
    for (const QPoint& off : offPlaces) {
        QSettings settings;
        settings.setValue(kWindowPlacementGroup + QStringLiteral("/Editor/position"), off);
        settings.setValue(kWindowPlacementGroup + QStringLiteral("/Editor/size"), QSize(320, 170));
        settings.sync();

        auto window = MakeWindow("Editor");
        WindowPlacement* placement = window->findChild<WindowPlacement*>();
        window->show();
        EXPECT_FALSE(placement->Restored());
        EXPECT_EQ(window->size(), QSize(300, 150));
        EXPECT_NE(window->pos(), off);
    }
}

TEST_F(WindowPlacementTest, SettingsThatAreNoPlaceOrTooSmallAreHandledSafely)
{
    QSettings settings;
    // Text can't be converted to a point, and the valid size stored beside it must then be ignored
    // too.
    settings.setValue(kWindowPlacementGroup + QStringLiteral("/Editor/position"), QStringLiteral("somewhere"));
    settings.setValue(kWindowPlacementGroup + QStringLiteral("/Editor/size"), QSize(320, 170));
    auto window = MakeWindow("Editor");
    window->show();
    EXPECT_EQ(window->size(), QSize(300, 150));
    // Closed before the next values are written, so that whatever closing stores can't replace
    // them.
    window->close();

    settings.setValue(kWindowPlacementGroup + QStringLiteral("/Editor/position"), ScreenArea().topLeft());
    // The place is good this time, so only the size is corrected, from 50 by 20 up to the minimum
    // of 200 by 100.
    settings.setValue(kWindowPlacementGroup + QStringLiteral("/Editor/size"), QSize(50, 20));
    auto small = MakeWindow("Editor");
    small->show();
    EXPECT_EQ(small->size(), QSize(200, 100)) << "never below the window's minimum";
}

} // namespace
} // namespace evenmarch
