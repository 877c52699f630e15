/*
 * Connects a table view to its model so that typing in a cell changes the model key by key. The
 * delegate makes the line editor, sends each edit to setData and puts the model's text back when
 * it is refused; the commit a view normally makes when an editor closes does nothing. The grid
 * supplies the delegate with column validators and with the test for the keys that leave the grid,
 * which both the open editor and the grid itself consult. Around a model reset the grid remembers
 * the current cell and restores it.
 */
#include "GridView.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QValidator>

#include <algorithm>

namespace evenmarch {

namespace {

// A line editor that hands each change to the model as it is typed. The model's answer shows in
// the cell; the editor keeps the text as typed unless the model refused it.
class TypingDelegate : public QStyledItemDelegate {
public:
    explicit TypingDelegate(GridView* grid)
        : QStyledItemDelegate(grid)
        , grid_(grid)
    {
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        const QVariant alignment = index.data(Qt::TextAlignmentRole);
        editor->setAlignment(alignment.isValid() ? Qt::Alignment(alignment.toInt()) : Qt::AlignCenter);
        if (QValidator* validator = grid_->ColumnValidator(index.column()))
            editor->setValidator(validator);
        // The editor may stay open while rows are inserted or removed; the persistent index
        // follows its cell and turns invalid when the cell is gone.
        const QPersistentModelIndex cell(index);
        // textEdited is emitted for the user's edits and not for setText, so putting the model's
        // text back below does not call this again.
        connect(editor, &QLineEdit::textEdited, grid_, [this, editor, cell](const QString& text) {
            if (!cell.isValid())
                return;
            // setData makes the model announce the change, and the view answers by calling
            // setEditorData on this open editor before setData returns. The flag tells that call
            // from one caused elsewhere.
            typing_ = true;
            const bool taken = grid_->model()->setData(cell, text, Qt::EditRole);
            typing_ = false;
            if (!taken)
                editor->setText(cell.data(Qt::EditRole).toString());
        });
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // While typing, the model's text of the value may differ from the keys pressed; the editor
        // keeps the keys. A change from elsewhere (a default brought back) shows in it.
        auto* line = static_cast<QLineEdit*>(editor);
        const QString text = index.data(Qt::EditRole).toString();
        // Equal text is left alone because setText would move the cursor to the end.
        if (!typing_ && line->text() != text)
            line->setText(text);
    }

    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override
    {
        // Every change already reached the model.
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Asked before the base class, which takes Tab in an editor as a move to the next cell.
        if (event->type() == QEvent::KeyPress && grid_->LeavesGrid(*static_cast<QKeyEvent*>(event)))
            return true;
        return QStyledItemDelegate::eventFilter(watched, event);
    }

private:
    GridView* grid_;
    mutable bool typing_ = false;
};

} // namespace

GridView::GridView(QWidget* parent)
    : QTableView(parent)
{
    setItemDelegate(new TypingDelegate(this));
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(16);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(true);
    // The view's default triggers would open editors, so they are turned off to agree with
    // editing_.
    SetEditing(false);
}

void GridView::setModel(QAbstractItemModel* model)
{
    // The base connects its own reset handling first, so the modelReset handler below runs after
    // it, when the view has already dropped its current index.
    QTableView::setModel(model);
    if (!model)
        return;
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        rowBeforeReset_ = CurrentRow();
        columnBeforeReset_ = CurrentColumn();
    });
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        const int rows = this->model()->rowCount();
        // With row 7 remembered and 5 rows left, the clamp gives 4; with no current cell before,
        // -1 becomes row 0. An empty model gets no current cell.
        if (rows > 0)
            SetCurrentCell(std::clamp(rowBeforeReset_, 0, rows - 1), std::max(columnBeforeReset_, 0));
    });
}

int GridView::CurrentRow() const
{
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

int GridView::CurrentColumn() const
{
    // Column 0 when nothing is current, unlike the row's -1, so SetCurrentRow works on a grid
    // without a current cell.
    return currentIndex().isValid() ? currentIndex().column() : 0;
}

void GridView::SetCurrentCell(int row, int column)
{
    // A cell outside the model is ignored and the current one stays.
    if (model() && row >= 0 && row < model()->rowCount() && column >= 0 && column < model()->columnCount())
        setCurrentIndex(model()->index(row, column));
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (current.isValid())
        emit CurrentCellChanged(current.row(), current.column());
}

void GridView::SetEditing(bool editing)
{
    editing_ = editing;
    if (editing) {
        setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::AnyKeyPressed
            | QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
        // The triggers act on the next move or key; the cell that is already current has to be
        // opened here.
        if (isVisible() && currentIndex().isValid() && (currentIndex().flags() & Qt::ItemIsEditable) && !Editor())
            edit(currentIndex());
    } else {
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Nothing needs committing first, as the typed text is already in the model.
        if (QLineEdit* editor = Editor())
            closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void GridView::SetColumnValidator(int column, QValidator* validator)
{
    // Columns skipped over get no validator: setting column 3 first makes four entries, three of
    // them null. The grid becomes the validator's parent, and an editor takes the validator when
    // it is created.
    if (column >= validators_.size())
        validators_.resize(column + 1, nullptr);
    validators_[column] = validator;
    if (validator)
        validator->setParent(this);
}

QValidator* GridView::ColumnValidator(int column) const
{
    return column >= 0 && column < validators_.size() ? validators_[column] : nullptr;
}

QLineEdit* GridView::Editor() const
{
    for (QLineEdit* editor : viewport()->findChildren<QLineEdit*>()) {
        // A closed editor is hidden at once but deleted later, so it can still be among the
        // children.
        if (editor->isVisible())
            return editor;
    }
    return nullptr;
}

void GridView::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && event->button() == Qt::LeftButton)
        emit CellClicked(index.row(), index.column());
}

bool GridView::LeavesGrid(const QKeyEvent& event)
{
    const bool tab = event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
    if (!tab || !(event.modifiers() & Qt::ControlModifier))
        return false;
    // Shift+Tab normally arrives as Key_Backtab; a Key_Tab with Shift held is also taken as
    // backward. The focus chain is a ring, so the loop ends when it comes round to the grid.
    const bool forward = event.key() == Qt::Key_Tab && !(event.modifiers() & Qt::ShiftModifier);
    // The first control outside the grid along the focus chain, either way.
    for (QWidget* w = forward ? nextInFocusChain() : previousInFocusChain(); w && w != this;
         w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
        // The grid's own children, such as the viewport and an open editor, are in the chain too
        // and are passed over.
        if (isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisible())
            continue;
        w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    // With nowhere to go the key is still used up, so it does not become a move between cells.
    return true;
}

void GridView::keyPressEvent(QKeyEvent* event)
{
    if (!LeavesGrid(*event))
        QTableView::keyPressEvent(event);
}

} // namespace evenmarch
