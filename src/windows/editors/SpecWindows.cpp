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

StringGrid* MakeSpecificationGrid(QDialog* window, const std::vector<int>& widths)
{
    auto* grid = new StringGrid(static_cast<int>(widths.size()), window);
    grid->setObjectName(QStringLiteral("StringGrid1"));
    QFont small(QStringLiteral("Arial"));
    small.setPointSize(7);
    grid->setFont(small);
    grid->horizontalHeader()->setFont(small);
    grid->horizontalHeader()->setFixedHeight(14);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFocusPolicy(Qt::NoFocus);
    for (std::size_t column = 0; column < widths.size(); ++column)
        grid->setColumnWidth(static_cast<int>(column), widths[column]);
    grid->SetRowCount(2);
    for (std::size_t column = 0; column < widths.size(); ++column)
        grid->SetCellAlignment(static_cast<int>(column), 1, Qt::AlignLeft | Qt::AlignVCenter);
    grid->clearSelection();
    grid->viewport()->installEventFilter(window);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid);
    return grid;
}

void SetHeaders(StringGrid* grid, const std::vector<const char*>& headers)
{
    for (std::size_t column = 0; column < headers.size(); ++column)
        grid->SetHeader(static_cast<int>(column), QString::fromLatin1(headers[column]), Qt::AlignLeft | Qt::AlignVCenter);
}

// The item under the point, or nullptr; the window is placed beside the pointer when there is one.
const QListWidgetItem* ItemAndPlace(QDialog& window, const QListWidget& list, const QPoint& point)
{
    const QListWidgetItem* item = list.itemAt(point);
    if (!item)
        return nullptr;
    const QPoint onScreen = list.viewport()->mapToGlobal(point);
    const QScreen* screen = QGuiApplication::screenAt(onScreen);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    window.move(SpecificationWindowPosition(onScreen, screen->geometry()));
    return item;
}

std::string NameField(const QListWidgetItem& item, int field)
{
    return TrimTrailingSpaces(ExtractField(FromQt(item.text()), field));
}

bool IsClickOn(QObject* watched, QEvent* event, const StringGrid* grid)
{
    return watched == grid->viewport() && event->type() == QEvent::MouseButtonPress;
}

} // namespace

TForm8::TForm8(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Weapon Specifications"));
    setModal(true);
    setFixedSize(520, 52);
    StringGrid1 = MakeSpecificationGrid(this, {134, 23, 22, 20, 84, 212});
}

void TForm8::ShowFor(const QListWidget& list, const QPoint& point)
{
    const QListWidgetItem* item = ItemAndPlace(*this, list, point);
    if (!item)
        return;
    SetHeaders(StringGrid1, {"Name", "R", "S", "AP", "Type", "Description"});
    StringGrid1->SetCell(0, 1, ToQt(ExtractField(FromQt(item->text()), 1)));
    const std::string_view line = FindSpecLine(comVars().WeaponSpecLines, NameField(*item, 1));
    for (int column = 1; column <= 5; ++column)
        StringGrid1->SetCell(column, 1, ToQt(ExtractField(line, column + 1)));
    ShowModal(*this);
}

void TForm8::mousePressEvent(QMouseEvent*)
{
    accept();
}

bool TForm8::eventFilter(QObject* watched, QEvent* event)
{
    if (IsClickOn(watched, event, StringGrid1)) {
        StringGrid1->SetCol(0);
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

TForm9::TForm9(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(QStringLiteral("Special Ability Specification"));
    setModal(true);
    setFixedSize(535, 52);
    StringGrid1 = MakeSpecificationGrid(this, {166, 332});
}

void TForm9::ShowFor(const QListWidget& list, const QPoint& point, int nameField)
{
    const QListWidgetItem* item = ItemAndPlace(*this, list, point);
    if (!item)
        return;
    SetHeaders(StringGrid1, {"Name", "Description"});
    const std::string name = NameField(*item, nameField);
    StringGrid1->SetCell(0, 1, ToQt(name));
    StringGrid1->SetCell(1, 1, ToQt(ExtractField(FindSpecLine(comVars().SpecialSpecLines, name), 2)));
    ShowModal(*this);
}

void TForm9::mousePressEvent(QMouseEvent*)
{
    accept();
}

bool TForm9::eventFilter(QObject* watched, QEvent* event)
{
    if (IsClickOn(watched, event, StringGrid1)) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace evenmarch
