/*
 * Base for the small modal windows that show one row of details beside the pointer. The
 * constructor builds a fixed grid with one empty cell per column width. A derived class then calls
 * ItemAndPlace to find the list item and move the window, fills the grid through SetHeaders and
 * SetCell, and shows the window. A mouse press on the dialog or on its grid closes it.
 */
#include "DetailsWindow.h"

#include "DetailsWindowPlacement.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QMouseEvent>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

namespace evenmarch {

DetailsWindow::DetailsWindow(
    QWidget* parent, const QString& objectName, const QString& title, QSize size, const std::vector<int>& columnWidths)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(objectName);
    setWindowTitle(title);
    setModal(true);
    setFixedSize(size);

    // The number of widths decides the number of columns, and there is exactly one row.
    detailsGrid = new QTableWidget(1, static_cast<int>(columnWidths.size()), this);
    detailsGrid->setObjectName(QStringLiteral("detailsGrid"));
    QFont small(QStringLiteral("Arial"));
    small.setPointSize(7);
    detailsGrid->setFont(small);
    detailsGrid->horizontalHeader()->setFont(small);
    detailsGrid->horizontalHeader()->setFixedHeight(14);
    detailsGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    detailsGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    detailsGrid->setSelectionMode(QAbstractItemView::NoSelection);
    // The grid takes no focus, so keys such as Escape stay with the dialog.
    detailsGrid->setFocusPolicy(Qt::NoFocus);
    detailsGrid->verticalHeader()->hide();
    detailsGrid->verticalHeader()->setDefaultSectionSize(16);
    detailsGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    detailsGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    detailsGrid->horizontalHeader()->setHighlightSections(false);
    detailsGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (std::size_t column = 0; column < columnWidths.size(); ++column) {
        detailsGrid->setColumnWidth(static_cast<int>(column), columnWidths[column]);
        // A table has no items until they are set, and item() returns null for such a cell;
        // SetCell relies on the ones made here.
        auto* cell = new QTableWidgetItem;
        cell->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        detailsGrid->setItem(0, static_cast<int>(column), cell);
    }
    // Mouse presses over the grid go to these viewports and not to the dialog, so mousePressEvent
    // alone would miss them.
    detailsGrid->viewport()->installEventFilter(this);
    detailsGrid->horizontalHeader()->viewport()->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(detailsGrid);
}

void DetailsWindow::SetHeaders(const std::vector<const char*>& headers)
{
    for (std::size_t column = 0; column < headers.size(); ++column) {
        // The table takes ownership of the new item and deletes the one it replaces, so headers
        // can be set again for each showing.
        auto* header = new QTableWidgetItem(QString::fromLatin1(headers[column]));
        header->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        detailsGrid->setHorizontalHeaderItem(static_cast<int>(column), header);
    }
}

void DetailsWindow::SetCell(int column, const QString& text)
{
    // The column must be one of those the constructor made, counted from 0.
    detailsGrid->item(0, column)->setText(text);
}

const QListWidgetItem* DetailsWindow::ItemAndPlace(const QListWidget& list, const QPoint& point)
{
    // With no item under the point the window is not moved, and the caller is expected not to show
    // it.
    const QListWidgetItem* item = list.itemAt(point);
    if (!item)
        return nullptr;
    const QPoint onScreen = list.viewport()->mapToGlobal(point);
    // screenAt gives null for a point that lies on no screen; the primary screen then serves for
    // the placement.
    const QScreen* screen = QGuiApplication::screenAt(onScreen);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    move(DetailsWindowPosition(onScreen, screen->geometry()));
    return item;
}

void DetailsWindow::mousePressEvent(QMouseEvent*)
{
    accept();
}

bool DetailsWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The header row is part of the grid: a click on it closes the window too.
    const bool onGrid = watched == detailsGrid->viewport() || watched == detailsGrid->horizontalHeader()->viewport();
    if (onGrid && event->type() == QEvent::MouseButtonPress) {
        accept();
        // The press ends here, so the grid does not handle it as well.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace evenmarch
