/*
 * Builds the texts and look of one unit's row from its record alone, with nothing kept between
 * calls.
 */
#include "UnitRow.h"

#include "model/ArmyTotals.h"
#include "model/Notes.h"
#include "platform/TextConversion.h"

namespace evenmarch {

namespace {

// A pencil: the note mark after a unit's name.
const QString kNoteMark = QStringLiteral(" \u270E");

} // namespace

UnitRow UnitRowOf(const UnitRec& unit)
{
    const QString points = QString::number(unit.points);
    // A unit of 120 points reads "120", or "(120)" in reserve.
    UnitRow row{ToQt(unit.name),
        {unit.inReserve ? QStringLiteral("(%1)").arg(points) : points, ToQt(UnitContentText(unit)),
            ToQt(std::string(FirstLine(unit.note)))},
        {}};
    row.look.greyed = unit.inReserve;
    if (unit.inReserve)
        row.look.afterCaption = QStringLiteral(" (reserve)");
    if (!unit.note.empty()) {
        // Appended, so a reserve unit with a note keeps "(reserve)" before the pencil.
        row.look.afterCaption += kNoteMark;
        row.look.toolTip = ToQt(unit.note);
    }
    return row;
}

} // namespace evenmarch
