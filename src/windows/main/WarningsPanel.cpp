#include "WarningsPanel.h"

#include "model/ArmyList.h"
#include "platform/TextConversion.h"
#include "windows/WindowLook.h"

#include <QListWidget>
#include <QMainWindow>
#include <QStyle>

namespace evenmarch {

namespace {

constexpr int kVisibleRows = 4;

} // namespace

WarningsPanel::WarningsPanel(ArmyList& list, QMainWindow& window)
    : QDockWidget(QStringLiteral("Warnings"), &window)
    , list_(list)
{
    setObjectName(QStringLiteral("warningsPanel"));
    setFeatures(QDockWidget::NoDockWidgetFeatures);
    warningsList = MakeListBox(this, "warningsList");
    warningsList->setFixedHeight(kVisibleRows * warningsList->fontMetrics().height() + 2 * warningsList->frameWidth() + 4);
    setWidget(warningsList);
    connect(warningsList, &QListWidget::itemClicked, this, &WarningsPanel::onItemClicked);
    window.addDockWidget(Qt::BottomDockWidgetArea, this);
    list_.AddObserver(*this);
    Refresh();
}

WarningsPanel::~WarningsPanel()
{
    list_.RemoveObserver(*this);
}

void WarningsPanel::Refresh()
{
    warnings_ = list_.Empty() ? std::vector<ArmyWarning>{} : list_.Warnings();
    warningsList->clear();
    const QIcon icon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    for (std::size_t i = 0; i < warnings_.size(); ++i) {
        auto* item = new QListWidgetItem(icon, ToQt(warnings_[i].text), warningsList);
        item->setData(Qt::UserRole, static_cast<qulonglong>(i));
    }
    setVisible(!warnings_.empty());
}

void WarningsPanel::onItemClicked(QListWidgetItem* item)
{
    const std::size_t index = item ? item->data(Qt::UserRole).toULongLong() : warnings_.size();
    if (index >= warnings_.size() || !onWarningClicked)
        return;
    const ArmyWarning warning = warnings_[index];
    onWarningClicked(warning);
}

} // namespace evenmarch
