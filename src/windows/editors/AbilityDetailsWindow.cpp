/*
 * Fills the one-row grid with an ability's name and its description, which is looked up in the
 * race's ability lines by the name the list item carries; the race is held by reference and must
 * outlive the window.
 */
#include "AbilityDetailsWindow.h"

#include "model/Race.h"
#include "model/Text.h"
#include "platform/ListBoxes.h"
#include "platform/Modal.h"
#include "platform/TextConversion.h"

#include <QListWidget>

namespace evenmarch {

AbilityDetailsWindow::AbilityDetailsWindow(const Race& race, QWidget* parent)
    : DetailsWindow(parent, QStringLiteral("AbilityDetailsWindow"), QStringLiteral("Special Ability Specification"),
        QSize(535, 52), {166, 332})
    , race_(race)
{
}

void AbilityDetailsWindow::ShowFor(const QListWidget& list, const QPoint& point)
{
    // Finding the item also moves the window, so it already stands beside the pointer when it
    // opens.
    const QListWidgetItem* item = ItemAndPlace(list, point);
    if (!item)
        return;
    SetHeaders({"Name", "Description"});
    const std::string name = ItemName(*item);
    SetCell(0, ToQt(name));
    SetCell(1, ToQt(ExtractField(FindSpecLine(race_.abilityDescriptions, name), 2)));
    ShowModal(*this);
}

} // namespace evenmarch
