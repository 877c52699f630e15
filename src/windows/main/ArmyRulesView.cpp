/*
 * Shows the army total and the unit counts against the army rules, and opens the points limit
 * dialog from a menu action or a click on the total. Show reads everything from the list anew,
 * while EditLimit hands the document to the dialog and does not refresh the display itself.
 */
#include "ArmyRulesView.h"

#include "document/ArmyDocument.h"
#include "platform/HeaderLabel.h"
#include "windows/WindowLook.h"
#include "windows/main/PointsLimitDialog.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

#include <cstdint>

namespace evenmarch {

// The label's width is read here, so it must already have its designed width.
ArmyRulesView::ArmyRulesView(QWidget& window, ArmyDocument& document, QLabel& armyTotal,
    const std::array<HeaderLabel*, kTroopTypeCount>& headers, QMenu& menu)
    : QObject(&window)
    , document_(document)
    , list_(document.List())
    , window_(window)
    , armyTotal_(armyTotal)
    , headers_(headers)
    , plainWidth_(armyTotal.width())
{
    pointsLimitAction = menu.addAction(QString::fromUtf8("Points Li&mit\u2026"));
    pointsLimitAction->setObjectName(QStringLiteral("pointsLimitAction"));
    pointsLimitAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+L")));
    connect(pointsLimitAction, &QAction::triggered, this, &ArmyRulesView::EditLimit);

    armyTotal_.setToolTip(QStringLiteral("Click to set the points limit"));
    armyTotal_.setCursor(Qt::PointingHandCursor);
    armyTotal_.installEventFilter(this);
}

void ArmyRulesView::Show()
{
    const std::int64_t total = list_.ArmyTotal();
    const PointsLimit limit = list_.Limit();
    const QString text = limit ? QStringLiteral("%1 / %2").arg(total).arg(*limit) : QString::number(total);
    ShowNumberText(armyTotal_, text, plainWidth_);
    // With a limit of 1000, a total of 1250 reads "1250 / 1000" in red, while exactly 1000 stays
    // navy.
    SetTextColour(&armyTotal_, limit && total > *limit ? kWarningRed : kNavy);

    const std::array<int, kTroopTypeCount> counts = list_.UnitCounts();
    for (std::size_t i = 0; i < headers_.size(); ++i) {
        // Headers, counts and ranges share one index, so the headers must come in troop type
        // order.
        const UnitRange& range = list_.Organisation().ranges[i];
        const QString note = QStringLiteral("%1 (%2\u2013%3)").arg(counts[i]).arg(range.least).arg(range.most);
        // Both ends are allowed: for a range of 1 to 3, counts 0 and 4 are flagged, 1 and 3 are
        // not.
        headers_[i]->SetNote(note, counts[i] < range.least || counts[i] > range.most);
    }
}

void ArmyRulesView::EditLimit()
{
    // Made on first use: the main window's first paint does not wait for a dialog nobody opened.
    if (!pointsLimitDialog)
        pointsLimitDialog = new PointsLimitDialog(&window_);
    pointsLimitDialog->Edit(document_);
}

bool ArmyRulesView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &armyTotal_ && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // Only the left button's release is consumed; other events go on to the label.
        EditLimit();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace evenmarch
