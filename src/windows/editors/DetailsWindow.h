#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QListWidget;
class QListWidgetItem;

namespace evenmarch {

class StringGrid;

// A small window showing one weapon's or ability's line from the race datafile in a one-row grid,
// beside the pointer; a click anywhere on it closes it.
class DetailsWindow : public QDialog {
protected:
    DetailsWindow(QWidget* parent, const QString& objectName, const QString& title, QSize size,
        const std::vector<int>& columnWidths);

    // The item of list under point (in the list's viewport), with the window moved beside it;
    // nullptr when no item is there.
    const QListWidgetItem* ItemAndPlace(const QListWidget& list, const QPoint& point);
    // The comma field of an item's bytes that names the weapon or ability, without trailing blanks.
    static std::string NameField(const QListWidgetItem& item, int field);
    void SetHeaders(const std::vector<const char*>& headers);
    // Called when a click on the grid is about to close the window.
    virtual void GridClicked() { }

    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    StringGrid* detailsGrid;
};

} // namespace evenmarch
