/*
 * Looks up the weapon under a point of a list and shows it modally: the name comes from the list
 * item, the other cells from the line found for that name in the race's weapon descriptions.
 */
#include "WeaponDetailsWindow.h"

#include "model/Race.h"
#include "model/Text.h"
#include "platform/ListBoxes.h"
#include "platform/Modal.h"
#include "platform/TextConversion.h"

#include <QListWidget>

namespace evenmarch {

WeaponDetailsWindow::WeaponDetailsWindow(const Race& race, QWidget* parent)
    : DetailsWindow(parent, QStringLiteral("WeaponDetailsWindow"), QStringLiteral("Weapon Specifications"),
        QSize(520, 52), {134, 23, 22, 20, 84, 212})
    , race_(race)
{
}

void WeaponDetailsWindow::ShowFor(const QListWidget& list, const QPoint& point)
{
    const QListWidgetItem* item = ItemAndPlace(list, point);
    if (!item)
        return;
    SetHeaders({"Name", "R", "S", "AP", "Type", "Description"});
    // The name as the list shows it, blanks and all.
    SetCell(0, ShownItemName(*item));
    const std::string_view line = FindSpecLine(race_.weaponDescriptions, ItemName(*item));
    // Cells count from 0 but the line's fields from 1, so column 1 reads field 2 and column 5
    // field 6.
    for (int column = 1; column <= 5; ++column)
        SetCell(column, ToQt(ExtractField(line, column + 1)));
    ShowModal(*this);
}

} // namespace evenmarch
