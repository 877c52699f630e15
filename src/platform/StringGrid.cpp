/*
 * Wraps a table widget for callers who count rows from 1, with 0 standing for the header, while
 * the widget counts its rows from 0: rows lose one on the way in and gain one on the way out. The
 * delegate opens a line editor on a cell, and each change typed there passes through ReportEdit
 * into the cell and then out as a signal. Cells come into being when first written to, so the
 * reading methods give defaults for a missing one. The grid and its editor both ask LeavesGrid
 * about keys, as either may have the focus.
 */
#include "StringGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QStyledItemDelegate>
#include <QValidator>

namespace evenmarch {

// Opens a line editor that reports every change at once and keeps the cell's text in step.
class GridCellDelegate : public QStyledItemDelegate {
public:
    explicit GridCellDelegate(StringGrid* grid)
        : QStyledItemDelegate(grid)
        , grid_(grid)
    {
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        editor->setAlignment(grid_->CellAlignment(index.column(), index.row() + 1));
        if (QValidator* validator = grid_->ColumnValidator(index.column()))
            editor->setValidator(validator);
        const int column = index.column();
        const int row = index.row() + 1;
        // textEdited reports only what the user types, not setText(), so filling the editor in
        // setEditorData does not come back as an edit.
        connect(editor, &QLineEdit::textEdited, grid_,
            [this, column, row](const QString& text) { grid_->ReportEdit(column, row, text); });
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // The cell follows the editor while typing; writing the same text back would move the cursor.
        auto* line = static_cast<QLineEdit*>(editor);
        const QString text = index.data(Qt::EditRole).toString();
        if (line->text() != text)
            line->setText(text);
    }

    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override
    {
        // Every change already reached the cell.
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Asked before the base class, which would take Tab as the order to close this editor and
        // go on to the next cell.
        if (event->type() == QEvent::KeyPress && grid_->LeavesGrid(*static_cast<QKeyEvent*>(event)))
            return true;
        return QStyledItemDelegate::eventFilter(watched, event);
    }

private:
    StringGrid* grid_;
};

StringGrid::StringGrid(int columns, QWidget* parent)
    : QTableWidget(0, columns, parent)
    , validators_(columns, nullptr)
{
    setItemDelegate(new GridCellDelegate(this));
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(16);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(true);
    SetEditing(false);

    // When the table loses its current cell the row and column arrive as -1, which is not passed
    // on as a selection.
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int column, int, int) {
        if (row >= 0 && column >= 0)
            emit SelectedCellChanged(column, row + 1);
    });
}

void StringGrid::SetRowCount(int count)
{
    // The count includes the header: 4 makes three table rows, while 1, 0 or less makes none.
    setRowCount(std::max(count, 1) - 1);
    // Once there are rows, one cell is made current, which also emits SelectedCellChanged. A grid
    // going from no rows to three reports column 0, row 1.
    if (rowCount() > 0 && currentRow() < 0)
        setCurrentCell(0, std::max(currentColumn(), 0));
}

void StringGrid::DeleteRow(int row)
{
    // Row 0 is the header and cannot be deleted; a row out of range is ignored.
    if (row >= 1 && row < RowCount())
        removeRow(row - 1);
}

// Returns the cell's item, making a centred one if there is none; the table then owns it. The row
// is not checked here, so callers make sure it is at least 1 and within the table.
QTableWidgetItem* StringGrid::Item(int column, int row)
{
    QTableWidgetItem* cell = item(row - 1, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        cell->setTextAlignment(Qt::AlignCenter);
        setItem(row - 1, column, cell);
    }
    return cell;
}

QString StringGrid::Cell(int column, int row) const
{
    const QTableWidgetItem* cell = item(row - 1, column);
    return cell ? cell->text() : QString();
}

void StringGrid::SetCell(int column, int row, const QString& text)
{
    if (row >= 1 && row < RowCount())
        Item(column, row)->setText(text);
}

void StringGrid::SetHeader(int column, const QString& text, Qt::Alignment alignment)
{
    auto* header = new QTableWidgetItem(text);
    header->setTextAlignment(alignment);
    setHorizontalHeaderItem(column, header);
}

void StringGrid::StretchColumn(int column)
{
    horizontalHeader()->setSectionResizeMode(column, QHeaderView::Stretch);
}

void StringGrid::SetCellAlignment(int column, int row, Qt::Alignment alignment)
{
    if (row >= 1 && row < RowCount())
        Item(column, row)->setTextAlignment(alignment);
}

Qt::Alignment StringGrid::CellAlignment(int column, int row) const
{
    const QTableWidgetItem* cell = item(row - 1, column);
    // A cell without an item counts as centred, just as Item() would make it.
    return cell ? Qt::Alignment(cell->textAlignment()) : Qt::Alignment(Qt::AlignCenter);
}

void StringGrid::SetCellReadOnly(int column, int row, bool readOnly)
{
    if (row < 1 || row >= RowCount())
        return;
    QTableWidgetItem* cell = Item(column, row);
    cell->setFlags(readOnly ? cell->flags() & ~Qt::ItemIsEditable : cell->flags() | Qt::ItemIsEditable);
}

bool StringGrid::CellReadOnly(int column, int row) const
{
    const QTableWidgetItem* cell = item(row - 1, column);
    // A cell without an item counts as editable, since a new item has the editable flag set.
    return cell && !(cell->flags() & Qt::ItemIsEditable);
}

void StringGrid::SetCellFont(int column, int row, bool bold, const QColor& colour)
{
    if (row < 1 || row >= RowCount())
        return;
    QTableWidgetItem* cell = Item(column, row);
    // Starts from the grid's font, so that weight is the only difference. An invalid colour clears
    // the cell's own, and CellColour then answers with the palette's text colour.
    QFont cellFont = font();
    cellFont.setBold(bold);
    cell->setFont(cellFont);
    cell->setForeground(colour.isValid() ? QBrush(colour) : QBrush());
}

bool StringGrid::CellBold(int column, int row) const
{
    const QTableWidgetItem* cell = item(row - 1, column);
    return cell && cell->font().bold();
}

QColor StringGrid::CellColour(int column, int row) const
{
    const QTableWidgetItem* cell = item(row - 1, column);
    const QBrush brush = cell ? cell->foreground() : QBrush();
    return brush.style() == Qt::NoBrush ? palette().color(QPalette::Text) : brush.color();
}

int StringGrid::Row() const
{
    // With no current cell this gives -1 + 1 = 0, which SetCol takes as having no row to move in.
    return currentRow() + 1;
}

int StringGrid::Col() const
{
    return std::max(currentColumn(), 0);
}

void StringGrid::SetRow(int row)
{
    if (row >= 1 && row < RowCount())
        setCurrentCell(row - 1, Col());
}

void StringGrid::SetCol(int column)
{
    if (column >= 0 && column < columnCount() && Row() >= 1)
        setCurrentCell(Row() - 1, column);
}

void StringGrid::SetEditing(bool editing)
{
    editing_ = editing;
    if (editing) {
        setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::AnyKeyPressed
            | QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
        // The triggers act only on later events, so the cell that is already current has its
        // editor opened here, unless one is open.
        if (isVisible() && currentIndex().isValid() && (currentIndex().flags() & Qt::ItemIsEditable) && !Editor())
            edit(currentIndex());
    } else {
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Closing without a commit loses nothing, because each change typed is already in the
        // cell. NoHint keeps the view from opening another editor.
        if (QLineEdit* editor = Editor())
            closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void StringGrid::SetColumnValidator(int column, QValidator* validator)
{
    // The column must be one the grid was built with, as the list has one place for each. The grid
    // becomes the validator's parent and deletes it with itself.
    validators_[column] = validator;
    if (validator)
        validator->setParent(this);
}

QValidator* StringGrid::ColumnValidator(int column) const
{
    return column >= 0 && column < validators_.size() ? validators_[column] : nullptr;
}

QLineEdit* StringGrid::Editor() const
{
    for (QLineEdit* editor : viewport()->findChildren<QLineEdit*>()) {
        // A closed editor is hidden first and deleted later, so one that is still a child but no
        // longer visible must not count.
        if (editor->isVisible())
            return editor;
    }
    return nullptr;
}

// Every click on a cell counts, also the one that closes an editor open on another cell, which
// the view itself does not report.
void StringGrid::mouseReleaseEvent(QMouseEvent* event)
{
    QTableWidget::mouseReleaseEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && event->button() == Qt::LeftButton)
        emit CellClicked(index.column(), index.row() + 1);
}

void StringGrid::ReportEdit(int column, int row, const QString& text)
{
    // The cell is written before the signal, so a listener that reads Cell() already finds the new
    // text.
    Item(column, row)->setText(text);
    emit EditTextChanged(column, row, text);
}

// Moves the focus out of the grid on Ctrl+Tab, or backwards on Ctrl+Shift+Tab, and returns whether
// the key was used up. Plain Tab gives false and is left to move between cells.
bool StringGrid::LeavesGrid(const QKeyEvent& event)
{
    const bool tab = event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
    if (!tab || !(event.modifiers() & Qt::ControlModifier))
        return false;
    // Shift+Tab may arrive as Backtab or as Tab with Shift held, and either means backwards.
    const bool forward = event.key() == Qt::Key_Tab && !(event.modifiers() & Qt::ShiftModifier);
    // The first control outside the grid along the focus chain, either way.
    for (QWidget* w = forward ? nextInFocusChain() : previousInFocusChain(); w && w != this;
         w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
        // The grid's own children, such as an open editor, are in the focus chain too and must be
        // passed over, or the focus would stay inside.
        if (isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisible())
            continue;
        w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    // With nowhere else to go the key still counts as used, so it does not move between cells
    // instead.
    return true;
}

void StringGrid::keyPressEvent(QKeyEvent* event)
{
    if (!LeavesGrid(*event))
        QTableWidget::keyPressEvent(event);
}

} // namespace evenmarch
