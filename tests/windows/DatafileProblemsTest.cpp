/*
 * Checks how the problems of a loaded datafile reach the user: as a count in the main window's
 * status bar, and as rows in a separate window that does not block the main one. The helpers find
 * the widgets by object name and read back what they display, so a renamed widget breaks the
 * tests. A successful load replaces both the count and the rows, while a refused one leaves the
 * count alone. The expected numbers rest on the data files: kTestLegion has six problems,
 * kIronLegion one and kSampleRace none, so an edit to those files has to be matched here.
 */
#include "MainWindowFixture.h"
#include "model/Messages.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTreeWidget>

#include <cerrno>
#include <cstring>

namespace evenmarch {
namespace {

const std::string kTestLegion = std::string(EVENMARCH_WINDOWS_FIXTURES) + "/test_legion.ini";

class DatafileProblemsTest : public MainWindowTest {
protected:
    QString CountText() const { return Text("problemCountLabel"); }
    // isVisibleTo asks whether the bar would be seen if the main window were shown, so the answer
    // does not depend on the window being on screen.
    bool CountShown() const { return window.statusBar()->isVisibleTo(&window); }
    // Gives null if no such child exists. The helpers below dereference the result, so they rely
    // on the window existing even while it is hidden, as the first test does before any load.
    QWidget* ProblemsWindow() const { return window.findChild<QWidget*>(QStringLiteral("DatafileProblemsWindow")); }
    QTreeWidget* ProblemList() const
    {
        return ProblemsWindow()->findChild<QTreeWidget*>(QStringLiteral("problemList"));
    }
    QString Summary() const { return ProblemsWindow()->findChild<QLabel*>(QStringLiteral("summaryLabel"))->text(); }

    // The texts of one row from left to right. A row past the end has a null item, which ends the
    // loop at once and gives an empty list, so a comparison fails instead of crashing.
    QStringList Row(int row) const
    {
        QStringList texts;
        const QTreeWidgetItem* item = ProblemList()->topLevelItem(row);
        for (int column = 0; item && column < item->columnCount(); ++column)
            texts << item->text(column);
        return texts;
    }

    void DoubleClickRow(int row)
    {
        QTreeWidget* list = ProblemList();
        // The rectangle is in viewport coordinates, which is why the events go to the viewport and
        // not to the list itself. The row must exist, since its item is not checked here.
        const QRect place = list->visualItemRect(list->topLevelItem(row));
        // The events of a real double click; mouseDClick alone sends only the second press.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, place.center());
    }
};

TEST_F(DatafileProblemsTest, NothingIsSaidBeforeADatafileLoads)
{
    EXPECT_FALSE(Action("datafileProblemsAction")->isEnabled());
    EXPECT_FALSE(CountShown());
    EXPECT_FALSE(ProblemsWindow()->isVisible());
}

TEST_F(DatafileProblemsTest, TheStatusLineCountsTheProblemsOfEachLoadWithoutABox)
{
    // The scripted dialogs fail the test on any box nobody expected.
    window.LoadDatafile(kTestLegion);
    EXPECT_TRUE(CountShown());
    EXPECT_EQ(CountText(), QString::fromUtf8("6 problems in this datafile: File > Datafile Problems\u2026 lists them"));
    EXPECT_TRUE(Action("datafileProblemsAction")->isEnabled());
    EXPECT_EQ(race.FindEntry("Recruit", "TR"), 6); // loaded as ever

    // A datafile without problems hides the count, yet the action stays enabled: it depends on a
    // datafile being loaded, not on there being something to list.
    window.LoadDatafile(kSampleRace);
    EXPECT_FALSE(CountShown());
    EXPECT_TRUE(Action("datafileProblemsAction")->isEnabled());

    window.LoadDatafile(kIronLegion);
    EXPECT_TRUE(CountShown());
    EXPECT_EQ(CountText(), QString::fromUtf8("1 problem in this datafile: File > Datafile Problems\u2026 lists it"));

    // A refused file changes nothing loaded, so the count stays.
    dialogs.ExpectError(messages::ReadError(ENOTDIR, kIronLegion + "/not-a-file", std::strerror(ENOTDIR)));
    window.LoadDatafile(kIronLegion + "/not-a-file");
    EXPECT_TRUE(CountShown());
    EXPECT_EQ(CountText(), QString::fromUtf8("1 problem in this datafile: File > Datafile Problems\u2026 lists it"));
}

TEST_F(DatafileProblemsTest, TheListStaysOpenFollowsEachLoadAndCopiesWhereAProblemStands)
{
    window.LoadDatafile(kIronLegion);
    Action("datafileProblemsAction")->trigger();

    ASSERT_TRUE(ProblemsWindow()->isVisible());
    // The list must not be modal, or the loads further down could not be made by a user while it
    // is open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(ProblemList()->topLevelItemCount(), 1);
    // The columns are line, kind, section, key and text. The key is empty here because the problem
    // concerns the whole section.
    EXPECT_EQ(Row(0),
        (QStringList{QStringLiteral("24"), QStringLiteral("troop-order"), QStringLiteral("Troop3"), QString(),
            QStringLiteral("[Troop3] is passed over: it stands before [Troop2]")}));
    EXPECT_EQ(Summary(),
        QStringLiteral("1 problem in %1. Double-click a problem to copy its file:line.")
            .arg(QString::fromStdString(kIronLegion)));

    // Emptied first, so that a text left over from elsewhere cannot pass for the copied one.
    QApplication::clipboard()->clear();
    DoubleClickRow(0);
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromStdString(kIronLegion + ":24"));

    // While it is open the main window goes on working, and the list follows the next load.
    window.LoadDatafile(kTestLegion);
    ASSERT_EQ(ProblemList()->topLevelItemCount(), 6);
    // The first four columns identify the problem; mid(0, 4) leaves its wording out of the
    // comparison.
    EXPECT_EQ(Row(5).mid(0, 4),
        (QStringList{
            QStringLiteral("89"), QStringLiteral("min-above-max"), QStringLiteral("Troop6"), QStringLiteral("Min")}));
    DoubleClickRow(5);
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromStdString(kTestLegion + ":89"));
    // Enter copies too.
    ProblemList()->setCurrentItem(ProblemList()->topLevelItem(2));
    // Enter acts on the current item, so row 2 was made current first; otherwise the key would
    // concern row 5, which was double-clicked last.
    QTest::keyClick(ProblemList(), Qt::Key_Return);
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromStdString(kTestLegion + ":29"));

    window.LoadDatafile(kSampleRace);
    EXPECT_TRUE(ProblemsWindow()->isVisible());
    EXPECT_EQ(ProblemList()->topLevelItemCount(), 0);
    EXPECT_EQ(Summary(), QStringLiteral("No problems in %1.").arg(QString::fromStdString(kSampleRace)));
}

TEST_F(DatafileProblemsTest, TheListOpenedAfterSeveralLoadsShowsTheLastAndFollowsAfterClosing)
{
    // Both loads happen before the list is first opened, so it has to show the one problem of the
    // last load and not seven from the two together.
    window.LoadDatafile(kTestLegion);
    window.LoadDatafile(kIronLegion);
    Action("datafileProblemsAction")->trigger();
    ASSERT_EQ(ProblemList()->topLevelItemCount(), 1);
    EXPECT_EQ(Row(0).at(0), QStringLiteral("24"));
    EXPECT_EQ(Summary(),
        QStringLiteral("1 problem in %1. Double-click a problem to copy its file:line.")
            .arg(QString::fromStdString(kIronLegion)));

    // The load falls while the window is closed, and the reopened list must still have moved on
    // from one row to six.
    ProblemsWindow()->close();
    window.LoadDatafile(kTestLegion);
    Action("datafileProblemsAction")->trigger();
    EXPECT_EQ(ProblemList()->topLevelItemCount(), 6);
}

TEST_F(DatafileProblemsTest, EscapeOrCloseClosesTheList)
{
    window.LoadDatafile(kIronLegion);
    Action("datafileProblemsAction")->trigger();
    ASSERT_TRUE(ProblemsWindow()->isVisible());
    // The key goes to the list, where the focus would be, so Escape has to work from there and not
    // just on the window itself.
    QTest::keyClick(ProblemList(), Qt::Key_Escape);
    EXPECT_FALSE(ProblemsWindow()->isVisible());

    Action("datafileProblemsAction")->trigger();
    ASSERT_TRUE(ProblemsWindow()->isVisible());
    auto* close = ProblemsWindow()->findChild<QPushButton*>(QStringLiteral("closeButton"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(QKeySequence::mnemonic(close->text()), QKeySequence(QStringLiteral("Alt+C")));
    close->click();
    EXPECT_FALSE(ProblemsWindow()->isVisible());
}

TEST_F(DatafileProblemsTest, ALongProblemIsShownWholeInANarrowWindow)
{
    window.LoadDatafile(kTestLegion);
    Action("datafileProblemsAction")->trigger();
    // This pointer is used again after the window is closed and reopened below, so closing must
    // hide the window and not delete it.
    QTreeWidget* list = ProblemList();
    const int textColumn = list->columnCount() - 1;
    // The blank space Qt's item views leave on either side of a cell's text, so the wrapping
    // worked out below uses the same width as the painting.
    const int textMargin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    // Narrower after it was shown, and narrower still when shown again.
    for (const int width : {440, 400}) {
        ProblemsWindow()->resize(width, 600);
        if (width == 400) {
            ProblemsWindow()->close();
            Action("datafileProblemsAction")->trigger();
        }
        // Lets pending resize and layout events run, since row heights may be settled only after
        // the resize returns.
        QCoreApplication::processEvents();
        int wrapped = 0;
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            const QModelIndex index = list->model()->index(row, textColumn);
            const QRect cell = list->visualRect(index);
            const QString text = index.data().toString();
            // Measures the text wrapped to the cell's inner width. The height of 100000 is merely
            // a bound too large to matter, so the result is the full height the text needs.
            const QRect needed = list->fontMetrics().boundingRect(
                QRect(0, 0, cell.width() - 2 * textMargin, 100000), Qt::TextWordWrap, text);
            EXPECT_LE(needed.height(), cell.height()) << width << ": " << text.toStdString();
            EXPECT_LE(cell.right(), list->viewport()->width()) << width << ": the column is in sight";
            EXPECT_EQ(index.data(Qt::ToolTipRole).toString(), text);
            // Counts the rows taller than one line. Without at least one of them the height check
            // would pass even if the view did not wrap at all.
            if (needed.height() > list->fontMetrics().height())
                ++wrapped;
        }
        EXPECT_GT(wrapped, 0) << width << ": some problem needs more than one line";
    }
}

} // namespace
} // namespace evenmarch
