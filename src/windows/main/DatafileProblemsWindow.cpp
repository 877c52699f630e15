/*
 * Lists a datafile's problems in a separate window and copies the place of an activated one to the
 * clipboard. SetProblems may come before the window was ever shown: it then just stores the path
 * and the problems, and the first setVisible(true) makes the controls and fills them. Once the
 * controls exist, SetProblems rebuilds the rows at once. A null problemList is the mark that the
 * controls are not made yet.
 */
#include "DatafileProblemsWindow.h"

#include "platform/TextConversion.h"
#include "windows/WindowLook.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace evenmarch {

namespace {

// The order is that of the header labels in CreateControls. kText must stay the last real column:
// it is the one that stretches and wraps, and ShowProblems fits the columns before it.
enum Column { kLine, kKind, kSection, kKey, kText, kColumnCount };

// A tree whose one column wraps a long text in its row rather than end it in "…". A tree asks its
// rows' heights without saying how wide their columns are, so nothing would wrap: that column's
// delegate tells its width, and the rows are measured again whenever a column's width changes.
class WrappingTreeWidget : public QTreeWidget {
public:
    WrappingTreeWidget(QWidget* parent, int wrappedColumn)
        : QTreeWidget(parent)
    {
        setWordWrap(true);
        // The view does not take ownership of a delegate; this one is a child of the tree and is
        // deleted with it.
        setItemDelegateForColumn(wrappedColumn, new ColumnWidthDelegate(*this));
        // The layout is put off to the event loop, so a drag that resizes a column many times does
        // not measure the rows at each step.
        connect(header(), &QHeaderView::sectionResized, this, [this] { scheduleDelayedItemsLayout(); });
    }

private:
    class ColumnWidthDelegate : public QStyledItemDelegate {
    public:
        explicit ColumnWidthDelegate(QTreeWidget& tree)
            : QStyledItemDelegate(&tree)
            , tree_(tree)
        {
        }

        QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
        {
            QStyleOptionViewItem inColumn(option);
            // The base class wraps at the width of the option's rectangle, so the column's present
            // width goes in there. The height is just a filler of one text line.
            inColumn.rect = QRect(0, 0, tree_.columnWidth(index.column()), option.fontMetrics.height());
            return QStyledItemDelegate::sizeHint(inColumn, index);
        }

    private:
        const QTreeWidget& tree_;
    };
};

} // namespace

DatafileProblemsWindow::DatafileProblemsWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("DatafileProblemsWindow"));
    setWindowTitle(QStringLiteral("Datafile Problems"));
    resize(760, 360);
}

void DatafileProblemsWindow::setVisible(bool visible)
{
    // The controls are made and filled before the base class shows the window, so it never appears
    // empty. Without a loaded datafile the path is empty and there is nothing to fill in.
    if (visible && !problemList) {
        CreateControls();
        if (!filePath_.isEmpty())
            ShowProblems();
    }
    QWidget::setVisible(visible);
}

void DatafileProblemsWindow::CreateControls()
{
    summaryLabel = MakeLabel(this, "summaryLabel", QString());
    summaryLabel->setWordWrap(true);
    problemList = new WrappingTreeWidget(this, kText);
    problemList->setObjectName(QStringLiteral("problemList"));
    problemList->setRootIsDecorated(false);
    problemList->setColumnCount(kColumnCount);
    problemList->setHeaderLabels({QStringLiteral("Line"), QStringLiteral("Kind"), QStringLiteral("Section"),
        QStringLiteral("Key"), QStringLiteral("Problem")});
    problemList->header()->setStretchLastSection(true);
    connect(problemList, &QTreeWidget::itemActivated, this, &DatafileProblemsWindow::CopyLocation);

    closeButton = MakeButton(this, "closeButton", QStringLiteral("&Close"));
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    auto* closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summaryLabel);
    layout->addWidget(problemList);
    layout->addLayout(closing);
}

void DatafileProblemsWindow::keyPressEvent(QKeyEvent* event)
{
    // A plain QWidget, unlike a QDialog, does not close on Escape by itself.
    if (event->matches(QKeySequence::Cancel))
        close();
    else
        QWidget::keyPressEvent(event);
}

void DatafileProblemsWindow::SetProblems(const std::string& fileName, const std::vector<DatafileProblem>& problems)
{
    // Made absolute at load time, so the copied location does not depend on the working directory
    // of the program or of the editor.
    filePath_ = QFileInfo(ToQt(fileName)).absoluteFilePath();
    problems_ = problems;
    if (problemList)
        ShowProblems();
}

void DatafileProblemsWindow::ShowProblems()
{
    // The word and the path go in with a single arg call: a path that itself contains "%2" is then
    // left as it is.
    summaryLabel->setText(problems_.empty()
            ? QStringLiteral("No problems in %1.").arg(filePath_)
            : QStringLiteral("%1 %2 in %3. Double-click a problem to copy its file:line.")
                  .arg(problems_.size())
                  .arg(problems_.size() == 1 ? QStringLiteral("problem") : QStringLiteral("problems"), filePath_));

    // Deletes the old rows, which the tree owns; the new ones pass to it in one call below.
    problemList->clear();
    QList<QTreeWidgetItem*> rows;
    for (const DatafileProblem& problem : problems_) {
        auto* row = new QTreeWidgetItem;
        row->setText(kLine, QString::number(problem.line));
        row->setTextAlignment(kLine, Qt::AlignRight | Qt::AlignVCenter);
        row->setText(kKind, QString::fromLatin1(ProblemKindName(problem.kind)));
        row->setText(kSection, ToQt(problem.section));
        // A problem without a key leaves the cell empty.
        row->setText(kKey, problem.key ? ToQt(*problem.key) : QString());
        row->setText(kText, ToQt(problem.text));
        row->setToolTip(kText, row->text(kText));
        rows.append(row);
    }
    problemList->addTopLevelItems(rows);
    // Fits Line to Key to their contents and leaves Problem the rest of the width.
    for (int column = kLine; column < kText; ++column)
        problemList->resizeColumnToContents(column);
}

void DatafileProblemsWindow::CopyLocation(const QTreeWidgetItem* item)
{
    QGuiApplication::clipboard()->setText(filePath_ + QLatin1Char(':') + item->text(kLine));
}

} // namespace evenmarch
