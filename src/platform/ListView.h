#pragma once

#include <QHash>
#include <QIcon>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <functional>

class QAbstractItemView;
class QListView;
class QStackedLayout;
class QStandardItem;
class QStandardItemModel;
class QTreeView;

namespace evenmarch {

// A list of items with an icon, a caption and sub-items, shown in one of four styles (list, report
// with columns, large icons, small icons), single selection, captions editable in place.
class ListView : public QWidget {
    Q_OBJECT

public:
    enum class ViewStyle { List, Report, LargeIcon, SmallIcon };

    struct Column {
        QString caption;
        int width;
    };

    explicit ListView(QWidget* parent = nullptr);

    void SetColumns(const QList<Column>& columns);
    // The pictures of the items by image index, asked for when the first item with a picture comes.
    void SetIcons(std::function<QList<QIcon>()> makeIcons);

    // What the item shows, as the owner knows it (an identity of its own), so that an item is never
    // found by its caption; 0 for none.
    using Key = quint64;

    void Clear();
    void AddItem(int imageIndex, const QString& caption, const QStringList& subItems, Key key = 0);
    // Puts the item in before the one at row; the items after it move down one row.
    void InsertItem(int row, int imageIndex, const QString& caption, const QStringList& subItems, Key key = 0);
    // Removing the selected item leaves no item selected.
    void RemoveItem(int row);
    // Shows new texts in an item, keeping its place and selection.
    void SetItemTexts(int row, const QString& caption, const QStringList& subItems);
    // How an item looks beyond its texts: greyed, with words shown after its caption (which the
    // in-place editor leaves out) and a tooltip; an item starts plain.
    struct ItemLook {
        bool greyed = false;
        QString afterCaption;
        QString toolTip;
    };
    void SetItemLook(int row, const ItemLook& look);
    // The caption as shown, with the words after it.
    QString ShownCaption(int row) const;
    bool Greyed(int row) const;
    QString ToolTip(int row) const;
    int Count() const;
    QString Caption(int row) const;
    QString SubItem(int row, int subIndex) const;
    int ImageIndex(int row) const;
    Key KeyOf(int row) const;
    // The row of the item with that key, -1 for none; found without looking through the items.
    int RowOfKey(Key key) const;

    int SelectedRow() const; // -1 when no item is selected
    void SetSelectedRow(int row);

    void SetViewStyle(ViewStyle style);
    ViewStyle CurrentViewStyle() const { return style_; }

    // Opens the in-place editor on the item's caption.
    void StartEditing(int row);

    // Decides the end of an in-place edit: true keeps the new text, false the old caption.
    std::function<bool(int row, const QString& text)> onEdited;

    // The view of the current style and where an item lies in its viewport, for pointer input.
    QAbstractItemView* CurrentView() const;
    QRect ItemRect(int row) const;

signals:
    void Clicked();
    void DoubleClicked();
    void RightButtonDown(const QPoint& position); // in this widget's coordinates; the menu key too

private:
    friend class CaptionDelegate;
    template <typename View> friend class NotifyingView;

    void NotifyPress(QAbstractItemView* view, QMouseEvent* event);
    void NotifyRelease(QMouseEvent* event);
    void NotifyDoubleClick();
    void NotifyMenuKey(const QPoint& position);
    // The report style's view, made when that style is first chosen.
    QTreeView* ReportView();

    QStandardItemModel* model_;
    QListView* iconView_;
    QTreeView* reportView_ = nullptr;
    QStackedLayout* stack_;
    QList<int> columnWidths_;
    std::function<QList<QIcon>()> makeIcons_;
    QList<QIcon> icons_;
    QHash<Key, QStandardItem*> itemsByKey_;
    ViewStyle style_ = ViewStyle::List;
};

} // namespace evenmarch
