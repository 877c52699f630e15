#pragma once

#include "DetailsWindow.h"

namespace evenmarch {

class Race;

// Shows one special ability's description from the race datafile; a click closes it.
class AbilityDetailsWindow : public DetailsWindow {
    Q_OBJECT

public:
    explicit AbilityDetailsWindow(const Race& race, QWidget* parent = nullptr);

    // For the item of list under point (in the list's viewport), by the name it carries; nothing
    // when no item is there.
    void ShowFor(const QListWidget& list, const QPoint& point);

private:
    const Race& race_;
};

} // namespace evenmarch
