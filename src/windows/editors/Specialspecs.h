#pragma once

#include <QDialog>

class QListWidget;

namespace evenmarch {

class StringGrid;

// Shows one special ability's description from the race datafile; a click closes it.
class TForm9 : public QDialog {
    Q_OBJECT

public:
    explicit TForm9(QWidget* parent = nullptr);

    // For the item of list under point (in the list's viewport); nameField is the comma field of the
    // item that holds the ability's name. Nothing when no item is there.
    void ShowFor(const QListWidget& list, const QPoint& point, int nameField);

    StringGrid* Grid() const { return StringGrid1; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    StringGrid* StringGrid1;
};

} // namespace evenmarch
