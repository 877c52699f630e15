#pragma once

#include "model/TroopTypes.h"

#include <QObject>

#include <array>

class QAction;
class QLabel;
class QMenu;
class QWidget;

namespace evenmarch {

class ArmyDocument;
class ArmyList;
class HeaderLabel;
class PointsLimitDialog;

// The main window's view of the army rules: the army total against the points limit, each troop
// type's number of units against the chart in its header, and the way to set the limit (a menu
// entry, or a click on the army total).
class ArmyRulesView : public QObject {
    Q_OBJECT

public:
    // Adds the menu entry at the end of menu; the total and the headers are the window's.
    ArmyRulesView(QWidget& window, ArmyDocument& document, QLabel& armyTotal,
        const std::array<HeaderLabel*, kTroopTypeCount>& headers, QMenu& menu);

    // Shows the total and the counts as the list has them now.
    void Show();
    void EditLimit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ArmyDocument& document_;
    const ArmyList& list_;
    QWidget& window_;
    QLabel& armyTotal_;
    std::array<HeaderLabel*, kTroopTypeCount> headers_;
    // The total's designed width; a longer total widens it to the left, its right edge staying
    // where the window keeps it.
    int plainWidth_;
    QAction* pointsLimitAction;
    PointsLimitDialog* pointsLimitDialog = nullptr;
};

} // namespace evenmarch
