#pragma once

#include <QDialog>

#include <vector>

class QListWidget;
class QListWidgetItem;
class QTableWidget;

namespace evenmarch {

// A small window showing one weapon's or ability's line from the race datafile in a one-row grid,
// beside the pointer; a click anywhere on it closes it.
class DetailsWindow : public QDialog {
protected:
    DetailsWindow(QWidget* parent, const QString& objectName, const QString& title, QSize size,
        const std::vector<int>& columnWidths);

    // The item of list under point (in the list's viewport), with the window moved beside it;
    // nullptr when no item is there.
    const QListWidgetItem* ItemAndPlace(const QListWidget& list, const QPoint& point);
    void SetHeaders(const std::vector<const char*>& headers);
    void SetCell(int column, const QString& text);
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QTableWidget* detailsGrid;
};

} // namespace evenmarch
