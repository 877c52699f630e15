#pragma once

#include "SpecificationWindow.h"

namespace evenmarch {

// Shows one weapon's specification from the race datafile; a click closes it.
class TForm8 : public SpecificationWindow {
    Q_OBJECT

public:
    explicit TForm8(QWidget* parent = nullptr);

    // For the item of list under point (in the list's viewport); nothing when no item is there.
    void ShowFor(const QListWidget& list, const QPoint& point);

protected:
    void GridClicked() override;
};

} // namespace evenmarch
