// The weapon and special ability specification windows.
#include "Specialspecs.h"
#include "SpecWindowPlacement.h"
#include "Weaponspecs.h"

#include "model/ComVars.h"
#include "model/Text.h"
#include "platform/Modal.h"
#include "platform/StringGrid.h"
#include "platform/TextConversion.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace evenmarch {

namespace {

// Cuts one comma field out of the item's text and trims the trailing spaces, since the result is
// the key that FindSpecLine looks up among the specification lines.
std::string NameField(const QListWidgetItem& item, int field)
{
    return TrimTrailingSpaces(ExtractField(FromQt(item.text()), field));
}

} // namespace

// Builds a modal window of fixed size that has a title but no close button, so a click is the way
// to dismiss it. The number of widths sets the number of grid columns; TForm8 passes six and
// TForm9 two, matching the headers each sets later.
SpecificationWindow::SpecificationWindow(QWidget* parent, const QString& objectName, const QString& title, QSize size,
    const std::vector<int>& columnWidths)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(objectName);
    setWindowTitle(title);
    setModal(true);
    setFixedSize(size);

    StringGrid1 = new StringGrid(static_cast<int>(columnWidths.size()), this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    QFont small(QStringLiteral("Arial"));
    small.setPointSize(7);
    StringGrid1->setFont(small);
    StringGrid1->horizontalHeader()->setFont(small);
    StringGrid1->horizontalHeader()->setFixedHeight(14);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    StringGrid1->setFocusPolicy(Qt::NoFocus);
    for (std::size_t column = 0; column < columnWidths.size(); ++column)
        StringGrid1->setColumnWidth(static_cast<int>(column), columnWidths[column]);
    // ShowFor writes its values into row 1, so the grid needs two rows before any cell is set or
    // aligned.
    StringGrid1->SetRowCount(2);
    for (std::size_t column = 0; column < columnWidths.size(); ++column)
        StringGrid1->SetCellAlignment(static_cast<int>(column), 1, Qt::AlignLeft | Qt::AlignVCenter);
    StringGrid1->clearSelection();
    // Mouse presses on an item view go to its viewport and not to the dialog, so without these two
    // filters mousePressEvent would miss clicks on the cells and on the header.
    StringGrid1->viewport()->installEventFilter(this);
    StringGrid1->horizontalHeader()->viewport()->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(StringGrid1);
}

// The list must not be longer than the widths given to the constructor, as each header goes to the
// column of its own index.
void SpecificationWindow::SetHeaders(const std::vector<const char*>& headers)
{
    for (std::size_t column = 0; column < headers.size(); ++column)
        StringGrid1->SetHeader(static_cast<int>(column), QString::fromLatin1(headers[column]), Qt::AlignLeft | Qt::AlignVCenter);
}

// Finds the item under a point given in the list's viewport coordinates and moves this window next
// to it. With no item there it returns null and leaves the window where it was, and ShowFor then
// shows nothing.
const QListWidgetItem* SpecificationWindow::ItemAndPlace(const QListWidget& list, const QPoint& point)
{
    const QListWidgetItem* item = list.itemAt(point);
    if (!item)
        return nullptr;
    const QPoint onScreen = list.viewport()->mapToGlobal(point);
    const QScreen* screen = QGuiApplication::screenAt(onScreen);
    // screenAt gives null for a point outside all screens; the primary screen then supplies the
    // geometry.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    move(SpecificationWindowPosition(onScreen, screen->geometry()));
    return item;
}

void SpecificationWindow::mousePressEvent(QMouseEvent*)
{
    accept();
}

bool SpecificationWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The header row is part of the grid: a click on it closes the window too.
    const bool onGrid = watched == StringGrid1->viewport() || watched == StringGrid1->horizontalHeader()->viewport();
    if (onGrid && event->type() == QEvent::MouseButtonPress) {
        // The derived window's own reaction runs before the dialog closes. Returning true
        // afterwards keeps the press from reaching the grid as well.
        GridClicked();
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

TForm8::TForm8(QWidget* parent)
    : SpecificationWindow(parent, QStringLiteral("Form8"), QStringLiteral("Weapon Specifications"), QSize(520, 52),
        {134, 23, 22, 20, 84, 212})
{
}

// Takes the weapon's name from the item itself and the rest from the specification line found
// under that name, then blocks in ShowModal until the window is closed.
void TForm8::ShowFor(const QListWidget& list, const QPoint& point)
{
    const QListWidgetItem* item = ItemAndPlace(list, point);
    if (!item)
        return;
    SetHeaders({"Name", "R", "S", "AP", "Type", "Description"});
    StringGrid1->SetCell(0, 1, ToQt(ExtractField(FromQt(item->text()), 1)));
    const std::string_view line = FindSpecLine(comVars().WeaponSpecLines, NameField(*item, 1));
    // Field 1 of the line is the name, so the columns are shifted by one: column 1 shows field 2
    // and column 5 shows field 6.
    for (int column = 1; column <= 5; ++column)
        StringGrid1->SetCell(column, 1, ToQt(ExtractField(line, column + 1)));
    ShowModal(*this);
}

void TForm8::GridClicked()
{
    StringGrid1->SetCol(0);
}

TForm9::TForm9(QWidget* parent)
    : SpecificationWindow(parent, QStringLiteral("Form9"), QStringLiteral("Special Ability Specification"), QSize(535, 52),
        {166, 332})
{
}

// Works like TForm8::ShowFor, but the caller says which field holds the name, because ability
// lines do not start with it. The trimmed name serves both as the first cell and as the lookup
// key, and field 2 of the line found is the description.
void TForm9::ShowFor(const QListWidget& list, const QPoint& point, int nameField)
{
    const QListWidgetItem* item = ItemAndPlace(list, point);
    if (!item)
        return;
    SetHeaders({"Name", "Description"});
    const std::string name = NameField(*item, nameField);
    StringGrid1->SetCell(0, 1, ToQt(name));
    StringGrid1->SetCell(1, 1, ToQt(ExtractField(FindSpecLine(comVars().SpecialSpecLines, name), 2)));
    ShowModal(*this);
}

} // namespace evenmarch
