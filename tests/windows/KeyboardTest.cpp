#include "ScriptedDialogs.h"
#include "windows/ProgramWindows.h"

#include <QTest>

#include <gtest/gtest.h>

namespace evenmarch {
namespace {

struct Stop {
    QWidget* widget;
    QRect place; // in the window's coordinates
};

// The controls Tab visits in a window, in the order it visits them.
std::vector<Stop> TabStops(QWidget& window)
{
    std::vector<Stop> stops;
    for (QWidget* w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain()) {
        // A control whose focus goes to a part of it (an editable combo box) is visited as that part.
        if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() || !w->isVisibleTo(&window)
            || !window.isAncestorOf(w))
            continue;
        stops.push_back({w, QRect(w->mapTo(&window, QPoint(0, 0)), w->size())});
    }
    return stops;
}

std::string Describe(const Stop& stop)
{
    return stop.widget->metaObject()->className() + std::string(" ") + stop.widget->objectName().toStdString() + " at "
        + std::to_string(stop.place.x()) + "," + std::to_string(stop.place.y());
}

// Reading order: the next stop lies further down, or on the same band further right.
void ExpectReadingOrder(QWidget& window)
{
    window.show();
    QCoreApplication::processEvents();
    const std::vector<Stop> stops = TabStops(window);
    EXPECT_FALSE(stops.empty()) << window.objectName().toStdString();
    for (std::size_t i = 1; i < stops.size(); ++i) {
        const QRect& a = stops[i - 1].place;
        const QRect& b = stops[i].place;
        const bool sameBand = b.top() < a.bottom() && a.top() < b.bottom();
        const bool inOrder = sameBand ? b.left() > a.left() : b.top() >= a.top();
        EXPECT_TRUE(inOrder) << window.objectName().toStdString() << ": " << Describe(stops[i - 1]) << " then "
                             << Describe(stops[i]);
    }
    window.hide();
}

class KeyboardTest : public ::testing::Test {
protected:
    testing::ScriptedDialogs dialogs;
    ProgramWindows windows;
};

TEST_F(KeyboardTest, TabFollowsTheLayoutOfEveryWindow)
{
    OtherWindows& others = windows.Others();
    for (QWidget* window : std::initializer_list<QWidget*>{&windows.mainWindow, &others.unitEditor, &others.squadEditor,
             &others.addModelsDialog, &others.printingDialog, &others.aboutBox, &others.reportDesigner,
             &others.labelPropertiesDialog, &others.printPreview})
        ExpectReadingOrder(*window);
}

} // namespace
} // namespace evenmarch
