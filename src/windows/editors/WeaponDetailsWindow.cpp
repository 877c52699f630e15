#include "WeaponDetailsWindow.h"

#include "model/ComVars.h"
#include "model/Text.h"
#include "platform/Modal.h"
#include "platform/StringGrid.h"
#include "platform/TextConversion.h"

#include <QListWidget>

namespace evenmarch {

WeaponDetailsWindow::WeaponDetailsWindow(const ComVars& race, QWidget* parent)
    : DetailsWindow(parent, QStringLiteral("WeaponDetailsWindow"), QStringLiteral("Weapon Specifications"),
        QSize(520, 52), {134, 23, 22, 20, 84, 212})
    , vars_(race)
{
}

void WeaponDetailsWindow::ShowFor(const QListWidget& list, const QPoint& point)
{
    const QListWidgetItem* item = ItemAndPlace(list, point);
    if (!item)
        return;
    SetHeaders({"Name", "R", "S", "AP", "Type", "Description"});
    // The name as the list shows it, blanks and all.
    detailsGrid->SetCell(0, 1, item->text().section(QLatin1Char(','), 0, 0));
    const std::string_view line = FindSpecLine(vars_.WeaponSpecLines, NameField(*item, 1));
    for (int column = 1; column <= 5; ++column)
        detailsGrid->SetCell(column, 1, ToQt(ExtractField(line, column + 1)));
    ShowModal(*this);
}

void WeaponDetailsWindow::GridClicked()
{
    detailsGrid->SetCol(0);
}

} // namespace evenmarch
