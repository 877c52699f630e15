#pragma once

#include "model/Records.h"
#include "platform/ListView.h"

#include <QString>
#include <QStringList>

namespace evenmarch {

// How a troop list shows a unit: its name, its points, content and note's first line, greyed with
// "(reserve)" and its points in brackets when it is in reserve, with a note mark and the note as
// its tooltip when it has one.
struct UnitRow {
    QString caption;
    QStringList subItems;
    ListView::ItemLook look;
};

UnitRow UnitRowOf(const UnitRec& unit);

} // namespace evenmarch
