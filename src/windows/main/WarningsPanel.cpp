/*
 * Keeps a docked list in step with the warnings the army reports and passes a chosen one to the
 * owner's callback. A change of the army leads to Refresh, which fetches the warnings anew,
 * adjusts the rows and then replaces warnings_. A row's user data is its index in warnings_, and
 * that is how a click or key finds its warning.
 */
#include "WarningsPanel.h"

#include "model/ArmyList.h"
#include "platform/TextConversion.h"
#include "windows/WindowLook.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMainWindow>
#include <QStyle>

namespace evenmarch {

namespace {

constexpr int kVisibleRows = 4;

} // namespace

WarningsPanel::WarningsPanel(const ArmyList& list, QMainWindow& window)
    : QDockWidget(QStringLiteral("Warnings"), &window)
    , list_(list)
{
    setObjectName(QStringLiteral("warningsPanel"));
    setFeatures(QDockWidget::NoDockWidgetFeatures);
    warningsList = MakeListBox(this, "warningsList");
    warningsList->installEventFilter(this);
    setWidget(warningsList);
    connect(warningsList, &QListWidget::itemClicked, this, &WarningsPanel::onItemClicked);
    window.addDockWidget(Qt::BottomDockWidgetArea, this);
    // Registered once warningsList exists, since a reported change runs Refresh, which uses it.
    list_.AddObserver(*this);
    Refresh();
}

WarningsPanel::~WarningsPanel()
{
    // The army list must outlive the panel, as it is still called here.
    list_.RemoveObserver(*this);
}

void WarningsPanel::Refresh()
{
    std::vector<ArmyWarning> warnings = list_.Empty() ? std::vector<ArmyWarning>{} : list_.Warnings();
    // Most changes leave the warnings as they were: only the rows whose text differs are touched.
    const int shown = warningsList->count();
    // warnings_ still holds what the rows show, one entry for each row.
    for (int row = 0; row < shown && static_cast<std::size_t>(row) < warnings.size(); ++row) {
        if (warnings[static_cast<std::size_t>(row)].text != warnings_[static_cast<std::size_t>(row)].text)
            warningsList->item(row)->setText(ToQt(warnings[static_cast<std::size_t>(row)].text));
    }
    // Going from 5 rows to 2 removes rows 4, 3 and 2, so the rows that stay keep their indexes.
    // takeItem gives up ownership, hence the delete.
    for (int row = shown; row > static_cast<int>(warnings.size()); --row)
        delete warningsList->takeItem(row - 1);
    if (warnings.size() > static_cast<std::size_t>(shown)) {
        const QIcon icon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
        for (std::size_t i = static_cast<std::size_t>(shown); i < warnings.size(); ++i) {
            auto* item = new QListWidgetItem(icon, ToQt(warnings[i].text), warningsList);
            item->setData(Qt::UserRole, static_cast<qulonglong>(i));
        }
    }
    warnings_ = std::move(warnings);
    // Rows are as tall as their icon, which may be taller than a line of text.
    if (!warnings_.empty())
        warningsList->setFixedHeight(kVisibleRows * warningsList->sizeHintForRow(0) + 2 * warningsList->frameWidth());
    setVisible(!warnings_.empty());
}

bool WarningsPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == warningsList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && warningsList->currentItem()) {
            onItemClicked(warningsList->currentItem());
            return true;
        }
    }
    return QDockWidget::eventFilter(watched, event);
}

void WarningsPanel::onItemClicked(QListWidgetItem* item)
{
    // A null item gets an index past the end, which the next test turns away.
    const std::size_t index = item ? item->data(Qt::UserRole).toULongLong() : warnings_.size();
    if (index >= warnings_.size() || !onWarningClicked)
        return;
    // A copy, because the callback may change the army and so make Refresh replace warnings_.
    const ArmyWarning warning = warnings_[index];
    onWarningClicked(warning);
}

} // namespace evenmarch
