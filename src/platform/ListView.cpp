/*
 * Shows one item model through either an icon view or a report tree, stacked so that one is
 * visible at a time. Both views share the model and the selection, so switching style keeps items
 * and selected row. The views run their normal event handling first and then call the Notify
 * methods, which turn mouse and keyboard input into the widget's signals. Edited captions pass
 * through the delegate, which asks the onEdited handler before the model changes. Keys map to
 * model items, so adding and removing rows must keep that map in step.
 */
#include "ListView.h"

#include "MenuKey.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QStackedLayout>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <utility>

namespace evenmarch {

namespace {

// The words an item shows after its caption (ListView::ItemLook).
constexpr int kAfterCaptionRole = Qt::UserRole + 3;

} // namespace

// Commits an in-place edit only when the owner accepts the new caption.
class CaptionDelegate : public QStyledItemDelegate {
public:
    CaptionDelegate(ListView* owner)
        : QStyledItemDelegate(owner)
        , owner_(owner)
    {
    }

    // The words after the caption are shown, never edited.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // Only the text to be painted is extended; the model's caption, which the editor loads,
        // stays as it was.
        QStyledItemDelegate::initStyleOption(option, index);
        const QString after = index.data(kAfterCaptionRole).toString();
        if (index.column() == 0 && !after.isEmpty())
            option->text += after;
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        const auto* line = qobject_cast<QLineEdit*>(editor);
        if (!line)
            return;
        // The handler runs before the model is written, so Caption(row) still gives it the old
        // text. Returning false keeps that text; with no handler every edit is accepted.
        if (!owner_->onEdited || owner_->onEdited(index.row(), line->text()))
            model->setData(index, line->text(), Qt::EditRole);
    }

private:
    ListView* owner_;
};

// Both views report presses after they have updated the selection, as the handlers expect.
template <typename View> class NotifyingView : public View {
public:
    explicit NotifyingView(ListView* owner)
        : View(owner)
        , owner_(owner)
    {
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        View::mousePressEvent(event);
        owner_->NotifyPress(this, event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        View::mouseReleaseEvent(event);
        owner_->NotifyRelease(event);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        View::mouseDoubleClickEvent(event);
        owner_->NotifyDoubleClick();
    }
    // The keyboard's ways to the same commands: Enter acts as a double click on the current item,
    // the menu key (or Shift+F10) as a right click on it.
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        // While a cell is being edited, Enter is left to the base class and does not count as a
        // double click.
        if (enter && View::state() != QAbstractItemView::EditingState && View::currentIndex().isValid()) {
            owner_->NotifyDoubleClick();
            return;
        }
        if (IsMenuKey(*event)) {
            MenuAtCurrentItem();
            return;
        }
        View::keyPressEvent(event);
    }
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        // A request made with the mouse goes to the base class, since the right press has already
        // been reported by mousePressEvent.
        if (event->reason() == QContextMenuEvent::Keyboard)
            MenuAtCurrentItem();
        else
            View::contextMenuEvent(event);
    }

private:
    void MenuAtCurrentItem()
    {
        // Without a current item the rectangle is invalid, and the menu is placed near the
        // viewport's top left corner.
        const QRect item = View::visualRect(View::currentIndex());
        const QPoint at = item.isValid() ? item.center() : QPoint(8, 8);
        owner_->NotifyMenuKey(View::viewport()->mapTo(owner_, at));
    }

    ListView* owner_;
};

namespace {

// These roles and kAfterCaptionRole share the same items, so their numbers must stay distinct.
constexpr int kImageIndexRole = Qt::UserRole + 1;
constexpr int kKeyRole = Qt::UserRole + 2;

void ConfigureCommon(QAbstractItemView* view, QStandardItemModel* model, QStyledItemDelegate* delegate)
{
    view->setModel(model);
    view->setItemDelegate(delegate); // one per view: a delegate's signals reach every view using it
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
}

} // namespace

ListView::ListView(QWidget* parent)
    : QWidget(parent)
    , model_(new QStandardItemModel(this))
    , iconView_(new NotifyingView<QListView>(this))
    , stack_(new QStackedLayout(this))
{
    // The icon view is made at once because its selection model serves both views; the tree waits
    // for ReportView.
    ConfigureCommon(iconView_, model_, new CaptionDelegate(this));
    iconView_->setWordWrap(false);
    iconView_->setResizeMode(QListView::Adjust);
    iconView_->setMovement(QListView::Static);

    stack_->setContentsMargins(0, 0, 0, 0);
    stack_->addWidget(iconView_);
    SetViewStyle(ViewStyle::List);
}

QTreeView* ListView::ReportView()
{
    if (reportView_)
        return reportView_;
    reportView_ = new NotifyingView<QTreeView>(this);
    ConfigureCommon(reportView_, model_, new CaptionDelegate(this));
    // Must follow ConfigureCommon, since setModel gives the view a new selection model of its own.
    // Sharing the icon view's lets SelectedRow and SetSelectedRow work on that one whichever view
    // is shown.
    reportView_->setSelectionModel(iconView_->selectionModel());
    reportView_->setRootIsDecorated(false);
    reportView_->setItemsExpandable(false);
    reportView_->setUniformRowHeights(true);
    // SetColumns may have run before the tree existed, so the widths it kept are applied now.
    for (int i = 0; i < columnWidths_.size(); ++i)
        reportView_->setColumnWidth(i, columnWidths_[i]);
    stack_->addWidget(reportView_);
    // Tab reaches it where it would have stood had it been made with the list.
    QWidget::setTabOrder(iconView_, reportView_);
    return reportView_;
}

void ListView::SetColumns(const QList<Column>& columns)
{
    // The columns must exist before their captions are set; the model refuses header data for a
    // column it does not have.
    model_->setColumnCount(static_cast<int>(columns.size()));
    columnWidths_.clear();
    for (int i = 0; i < columns.size(); ++i) {
        model_->setHeaderData(i, Qt::Horizontal, columns[i].caption);
        columnWidths_ << columns[i].width;
        if (reportView_)
            reportView_->setColumnWidth(i, columns[i].width);
    }
}

void ListView::SetIcons(std::function<QList<QIcon>()> makeIcons)
{
    // The pictures are made when the first item with an image index of 0 or more is inserted.
    // Dropping the old ones makes the next such item fetch the new set; items already in the list
    // keep their icons.
    makeIcons_ = std::move(makeIcons);
    icons_.clear();
}

void ListView::Clear()
{
    // The map holds pointers to items that the model deletes with its rows, so both are emptied
    // together.
    itemsByKey_.clear();
    model_->removeRows(0, model_->rowCount());
}

void ListView::AddItem(int imageIndex, const QString& caption, const QStringList& subItems, Key key)
{
    InsertItem(model_->rowCount(), imageIndex, caption, subItems, key);
}

void ListView::InsertItem(int row, int imageIndex, const QString& caption, const QStringList& subItems, Key key)
{
    QList<QStandardItem*> items;
    auto* item = new QStandardItem(caption);
    item->setData(imageIndex, kImageIndexRole);
    item->setData(key, kKeyRole);
    if (imageIndex >= 0 && icons_.isEmpty() && makeIcons_)
        icons_ = makeIcons_();
    // An index past the end of the pictures leaves the item without an icon, but ImageIndex still
    // returns it.
    if (imageIndex >= 0 && imageIndex < icons_.size())
        item->setIcon(icons_[imageIndex]);
    items << item;
    for (const QString& text : subItems) {
        auto* sub = new QStandardItem(text);
        // Only the caption in column 0 can be edited, so the row and text given to onEdited are
        // always about a caption.
        sub->setEditable(false);
        items << sub;
    }
    // Key 0 stands for no key: such items are not entered in the map, and RowOfKey(0) gives -1.
    if (key != 0)
        itemsByKey_.insert(key, item);
    // The model takes ownership of the items from here.
    model_->insertRow(row, items);
}

void ListView::RemoveItem(int row)
{
    if (row < 0 || row >= model_->rowCount())
        return;
    // Before the row goes, as KeyOf reads the key from the model and the map would otherwise keep
    // a pointer to a deleted item.
    itemsByKey_.remove(KeyOf(row));
    // The views would select a neighbour in place of a selected item; what is gone leaves none.
    const bool selected = SelectedRow() == row;
    model_->removeRow(row);
    // Clears the current index as well as the selection, so Enter has no item to act on until one
    // is chosen.
    if (selected)
        iconView_->selectionModel()->clear();
}

void ListView::SetItemTexts(int row, const QString& caption, const QStringList& subItems)
{
    model_->setData(model_->index(row, 0), caption);
    // Sub-item 0 lives in column 1, after the caption. Columns beyond the given texts keep what
    // they had.
    for (int i = 0; i < subItems.size(); ++i)
        model_->setData(model_->index(row, i + 1), subItems[i]);
}

void ListView::SetItemLook(int row, const ItemLook& look)
{
    if (row < 0 || row >= model_->rowCount())
        return;
    // An empty value removes the role, so the view falls back to its normal text colour. Greyed
    // relies on this: it takes any foreground set on column 0 as greyed.
    const QVariant foreground
        = look.greyed ? QVariant(palette().brush(QPalette::Disabled, QPalette::Text)) : QVariant();
    for (int column = 0; column < model_->columnCount(); ++column) {
        const QModelIndex index = model_->index(row, column);
        model_->setData(index, foreground, Qt::ForegroundRole);
        model_->setData(index, look.toolTip.isEmpty() ? QVariant() : QVariant(look.toolTip), Qt::ToolTipRole);
    }
    model_->setData(model_->index(row, 0), look.afterCaption, kAfterCaptionRole);
}

QString ListView::ShownCaption(int row) const
{
    return Caption(row) + model_->index(row, 0).data(kAfterCaptionRole).toString();
}

bool ListView::Greyed(int row) const
{
    return model_->index(row, 0).data(Qt::ForegroundRole).isValid();
}

QString ListView::ToolTip(int row) const
{
    return model_->index(row, 0).data(Qt::ToolTipRole).toString();
}

int ListView::Count() const
{
    return model_->rowCount();
}

QString ListView::Caption(int row) const
{
    return model_->index(row, 0).data().toString();
}

QString ListView::SubItem(int row, int subIndex) const
{
    return model_->index(row, subIndex + 1).data().toString();
}

int ListView::ImageIndex(int row) const
{
    return model_->index(row, 0).data(kImageIndexRole).toInt();
}

ListView::Key ListView::KeyOf(int row) const
{
    // A row outside the list gives 0, the same as an item without a key.
    return model_->index(row, 0).data(kKeyRole).toULongLong();
}

int ListView::RowOfKey(Key key) const
{
    // The item knows its present row, so the map needs no update when others move: an item at row
    // 3 is found at 4 after an insertion at row 0.
    const QStandardItem* item = key == 0 ? nullptr : itemsByKey_.value(key);
    return item ? item->row() : -1;
}

int ListView::SelectedRow() const
{
    // Single selection allows at most one row here.
    const QModelIndexList rows = iconView_->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.constFirst().row();
}

void ListView::SetSelectedRow(int row)
{
    const QModelIndex index = model_->index(row, 0);
    // The Rows flag selects across all columns; selectedRows, which SelectedRow reads, reports
    // only rows selected in full.
    iconView_->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void ListView::SetViewStyle(ViewStyle style)
{
    style_ = style;
    if (style == ViewStyle::Report) {
        // ReportView creates the tree on first use. As style_ becomes Report only here,
        // CurrentView has a tree to return once this is done.
        stack_->setCurrentWidget(ReportView());
        return;
    }
    const bool large = style == ViewStyle::LargeIcon;
    iconView_->setViewMode(large ? QListView::IconMode : QListView::ListMode);
    // List fills a column downwards and then starts the next one; the other icon styles fill a row
    // from left to right and wrap below.
    iconView_->setFlow(style == ViewStyle::List ? QListView::TopToBottom : QListView::LeftToRight);
    iconView_->setWrapping(true);
    iconView_->setIconSize(large ? QSize(32, 32) : QSize(16, 16));
    iconView_->setMovement(QListView::Static);
    stack_->setCurrentWidget(iconView_);
}

void ListView::StartEditing(int row)
{
    QAbstractItemView* view = CurrentView();
    const QModelIndex index = model_->index(row, 0);
    view->setCurrentIndex(index);
    // Opens the editor by direct request, whatever the edit triggers are; the result still goes
    // through CaptionDelegate.
    view->edit(index);
}

QAbstractItemView* ListView::CurrentView() const
{
    return style_ == ViewStyle::Report ? static_cast<QAbstractItemView*>(reportView_) : iconView_;
}

QRect ListView::ItemRect(int row) const
{
    // The rectangle is in the coordinates of the current view's viewport, whereas RightButtonDown
    // carries positions in this widget's. A row that does not exist gives an empty rectangle.
    return CurrentView()->visualRect(model_->index(row, 0));
}

void ListView::NotifyPress(QAbstractItemView* view, QMouseEvent* event)
{
    // The view has handled the press by now, so a handler that asks for SelectedRow gets the
    // selection the press left.
    if (event->button() == Qt::RightButton)
        emit RightButtonDown(view->viewport()->mapTo(this, event->position().toPoint()));
}

void ListView::NotifyRelease(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit Clicked();
}

void ListView::NotifyDoubleClick()
{
    emit DoubleClicked();
}

void ListView::NotifyMenuKey(const QPoint& position)
{
    // The same signal as a right press, with the position already mapped to this widget, so one
    // handler serves mouse and keyboard.
    emit RightButtonDown(position);
}

} // namespace evenmarch
