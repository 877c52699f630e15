#include "DetailsWindow.h"

#include "DetailsWindowPlacement.h"
#include "model/Text.h"
#include "platform/ListBoxes.h"
#include "platform/StringGrid.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QMouseEvent>
#include <QScreen>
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

    detailsGrid = new StringGrid(static_cast<int>(columnWidths.size()), this);
    detailsGrid->setObjectName(QStringLiteral("detailsGrid"));
    QFont small(QStringLiteral("Arial"));
    small.setPointSize(7);
    detailsGrid->setFont(small);
    detailsGrid->horizontalHeader()->setFont(small);
    detailsGrid->horizontalHeader()->setFixedHeight(14);
    detailsGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    detailsGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    detailsGrid->setSelectionMode(QAbstractItemView::NoSelection);
    detailsGrid->setFocusPolicy(Qt::NoFocus);
    for (std::size_t column = 0; column < columnWidths.size(); ++column)
        detailsGrid->setColumnWidth(static_cast<int>(column), columnWidths[column]);
    detailsGrid->SetRowCount(2);
    for (std::size_t column = 0; column < columnWidths.size(); ++column)
        detailsGrid->SetCellAlignment(static_cast<int>(column), 1, Qt::AlignLeft | Qt::AlignVCenter);
    detailsGrid->clearSelection();
    detailsGrid->viewport()->installEventFilter(this);
    detailsGrid->horizontalHeader()->viewport()->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(detailsGrid);
}

std::string DetailsWindow::NameField(const QListWidgetItem& item, int field)
{
    return TrimTrailingSpaces(ExtractField(ItemBytes(item), field));
}

void DetailsWindow::SetHeaders(const std::vector<const char*>& headers)
{
    for (std::size_t column = 0; column < headers.size(); ++column)
        detailsGrid->SetHeader(
            static_cast<int>(column), QString::fromLatin1(headers[column]), Qt::AlignLeft | Qt::AlignVCenter);
}

const QListWidgetItem* DetailsWindow::ItemAndPlace(const QListWidget& list, const QPoint& point)
{
    const QListWidgetItem* item = list.itemAt(point);
    if (!item)
        return nullptr;
    const QPoint onScreen = list.viewport()->mapToGlobal(point);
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
        GridClicked();
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace evenmarch
