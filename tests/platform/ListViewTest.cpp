/*
 * Drives the platform ListView as a user would, through synthetic key and mouse events on
 * whichever view it currently shows, and reads the outcome back from the list's own accessors. The
 * fixture gives each test a visible list with two rows, so item rectangles and editors exist. The
 * tests pin that an edit is stored only with the onEdited callback's consent, that a change of
 * style keeps the selection, and that a right press selects before it is signalled.
 */
#include "platform/ListView.h"
#include "QtPrinters.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace evenmarch {
namespace {

class ListViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        list.resize(400, 120);
        list.SetColumns(
            {{QStringLiteral("Name"), 150}, {QStringLiteral("Points"), 45}, {QStringLiteral("Content"), 200}});
        list.AddItem(0, QStringLiteral("Alpha"), {QStringLiteral("10"), QStringLiteral("5 Team")});
        list.AddItem(0, QStringLiteral("Beta"), {QStringLiteral("20"), QStringLiteral("1 Tank")});
        list.show();
    }

    // Starts an edit and finds its line edit among the view's children. Only a visible one counts,
    // since a closed editor may still be a hidden child awaiting deletion. Returns null when no
    // editor opened, so callers assert first.
    QLineEdit* OpenEditor(int row)
    {
        list.StartEditing(row);
        for (QLineEdit* editor : list.CurrentView()->findChildren<QLineEdit*>())
            if (editor->isVisible())
                return editor;
        return nullptr;
    }

    ListView list;
};

TEST_F(ListViewTest, InPlaceEditKeepsTheNewTextOnlyWhenAccepted)
{
    std::vector<std::pair<int, QString>> asked;
    bool accept = false;
    list.onEdited = [&](int row, const QString& text) {
        asked.emplace_back(row, text);
        return accept;
    };

    // The refusal comes first: row 1 must still read Beta afterwards, which also leaves the second
    // round its original text to replace.
    for (bool answer : {false, true}) {
        accept = answer;
        QLineEdit* editor = OpenEditor(1);
        ASSERT_NE(editor, nullptr);
        editor->setText(QStringLiteral("Gamma"));
        QTest::keyClick(editor, Qt::Key_Return);
        // Qt's item delegates queue the commit that Return causes, so events must run before the
        // caption is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(list.Caption(1), answer ? QStringLiteral("Gamma") : QStringLiteral("Beta"));
    }
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], (std::pair<int, QString>{1, QStringLiteral("Gamma")}));
}

TEST_F(ListViewTest, EscapeAbandonsTheEditWithoutAsking)
{
    bool asked = false;
    // The assignment also returns true, so a callback made by mistake would accept the text and
    // fail both checks below.
    list.onEdited = [&](int, const QString&) { return asked = true; };
    QLineEdit* editor = OpenEditor(0);
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("Changed"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(asked);
    EXPECT_EQ(list.Caption(0), QStringLiteral("Alpha"));
}

TEST_F(ListViewTest, ReportStyleShowsTheColumnsAndKeepsTheSelection)
{
    list.SetSelectedRow(1);
    list.SetViewStyle(ListView::ViewStyle::Report);
    // The view is fetched after the style change, as the cast only succeeds on the tree view that
    // Report shows.
    auto* report = qobject_cast<QTreeView*>(list.CurrentView());
    ASSERT_NE(report, nullptr);
    EXPECT_FALSE(report->isHeaderHidden());
    EXPECT_EQ(report->header()->sectionSize(1), 45);
    EXPECT_EQ(list.SelectedRow(), 1);
    EXPECT_EQ(list.SubItem(1, 1), QStringLiteral("1 Tank"));

    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.SelectedRow(), -1);
}

TEST_F(ListViewTest, ReportsClicksAndRightPressesAfterSelecting)
{
    QSignalSpy clicks(&list, &ListView::Clicked);
    QSignalSpy rightPresses(&list, &ListView::RightButtonDown);
    // Neither a row nor the -1 that means no selection, so a handler that never ran can't pass for
    // either.
    int selectedAtRightPress = -2;
    QObject::connect(&list, &ListView::RightButtonDown, [&] { selectedAtRightPress = list.SelectedRow(); });

    QWidget* viewport = list.CurrentView()->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, list.ItemRect(0).center());
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(list.SelectedRow(), 0);

    const QPoint onBeta = list.ItemRect(1).center();
    QTest::mousePress(viewport, Qt::RightButton, {}, onBeta);
    ASSERT_EQ(rightPresses.count(), 1);
    EXPECT_EQ(selectedAtRightPress, 1);
    // The press is made in viewport coordinates, but the signal carries the point in the list
    // widget's own.
    EXPECT_EQ(rightPresses.constFirst().constFirst().toPoint(), viewport->mapTo(&list, onBeta));
}

} // namespace
} // namespace evenmarch
