#pragma once

#include <QDialog>

class QListWidget;

namespace evenmarch {

class StringGrid;

// Shows one weapon's specification from the race datafile; a click closes it.
class TForm8 : public QDialog {
    Q_OBJECT

public:
    explicit TForm8(QWidget* parent = nullptr);

    // For the item of list under point (in the list's viewport); nothing when no item is there.
    void ShowFor(const QListWidget& list, const QPoint& point);

    StringGrid* Grid() const { return StringGrid1; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    StringGrid* StringGrid1;
};

} // namespace evenmarch
