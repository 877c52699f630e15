#pragma once

#include "model/ArmyListObserver.h"
#include "model/ArmyRules.h"

#include <QDockWidget>

#include <functional>
#include <vector>

class QListWidget;
class QMainWindow;
class QListWidgetItem;

namespace evenmarch {

class ArmyList;

// The army's warnings docked below the troop lists, out of the way: hidden while the list holds no unit
// or keeps every rule, refreshed on every change of the list, four rows high. Clicking a warning, or
// Enter or Space on it, hands it to onWarningClicked, which selects what it concerns.
class WarningsPanel : public QDockWidget, private WholeArmyObserver {
    Q_OBJECT

public:
    WarningsPanel(const ArmyList& list, QMainWindow& window);
    ~WarningsPanel() override;

    std::function<void(const ArmyWarning&)> onWarningClicked;

    void Refresh();
    void onItemClicked(QListWidgetItem* item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ArmyChanged() override { Refresh(); }

    const ArmyList& list_;
    std::vector<ArmyWarning> warnings_;
    QListWidget* warningsList;
};

} // namespace evenmarch
