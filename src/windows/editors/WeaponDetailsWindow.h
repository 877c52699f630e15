#pragma once

#include "DetailsWindow.h"

namespace evenmarch {

class Race;

// Shows one weapon's specification from the race datafile; a click closes it.
class WeaponDetailsWindow : public DetailsWindow {
    Q_OBJECT

public:
    explicit WeaponDetailsWindow(const Race& race, QWidget* parent = nullptr);

    // For the item of list under point (in the list's viewport), by the name it carries; nothing
    // when no item is there.
    void ShowFor(const QListWidget& list, const QPoint& point);

private:
    const Race& race_;
};

} // namespace evenmarch
