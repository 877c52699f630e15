#pragma once

#include <QPoint>
#include <QRect>

namespace evenmarch {

// Where a specification window opens for a pointer at screenPoint: right of and above it, kept
// clear of the screen's right and bottom edges.
QPoint SpecificationWindowPosition(QPoint screenPoint, const QRect& screen);

} // namespace evenmarch
