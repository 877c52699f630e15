#pragma once

#include "model/ArmyListObserver.h"

#include <QDockWidget>
#include <QSize>

#include <functional>
#include <string>

class QAction;
class QChartView;
class QMainWindow;
class QMenu;

namespace evenmarch {

class ArmyList;
struct PointsChartFigures;

// View > Points Chart: a panel beside the troop lists that draws where the army's points go, the
// army and each troop type with the reserve apart and the limit as a line, and the units of the
// troop type worked on. Each bar carries its number, so colour is never needed to read it. Whether
// it shows is the user's choice, kept in the settings for the next start.
class PointsChartPanel : public QDockWidget, private WholeArmyObserver {
    Q_OBJECT

public:
    // troopType: the troop type whose units are drawn, asked at each drawing.
    PointsChartPanel(
        const ArmyList& list, QMainWindow& window, QMenu& viewMenu, std::function<std::string()> troopType);
    ~PointsChartPanel() override;

    // Shows or hides the panel as the user last chose. Apart from the constructor, so that the main
    // window's designed size is taken without it.
    void ShowAsLastChosen();
    // Draws the list as it stands; a hidden panel waits until it is shown.
    void Refresh();

private:
    void ArmyChanged() override { Refresh(); }

    void onShowChosen(bool shown);
    void Show(bool shown);
    void DrawArmy(const PointsChartFigures& figures);
    void DrawUnits(const PointsChartFigures& figures, const std::string& troopType);

    const ArmyList& list_;
    QMainWindow& window_;
    // The window's size before the panel made room for itself, given back when it hides.
    QSize sizeWithoutPanel_;
    std::function<std::string()> troopType_;
    QAction* pointsChartAction;
    QChartView* armyChartView;
    QChartView* unitsChartView;
};

} // namespace evenmarch
