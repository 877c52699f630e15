#pragma once

#include <QPoint>
#include <QRect>

#include <optional>

class QEvent;
class QListWidget;
class QObject;

namespace evenmarch {

// Where a specification window opens for a pointer at screenPoint: right of and above it, kept
// clear of the screen's right and bottom edges.
QPoint DetailsWindowPosition(QPoint screenPoint, const QRect& screen);

// Whether an event on a list (seen by a filter on the list and on its viewport) asks for an item's
// specification: the right button released over the items, or the menu key (or Shift+F10) on the
// current item. The answer is the place in the list's viewport.
std::optional<QPoint> DetailsRequest(const QListWidget& list, const QObject* watched, const QEvent* event);

} // namespace evenmarch
