/*
 * Turns a right click or a menu key on a list into a point in its viewport, and a point on the
 * screen into a window position.
 */
#include "DetailsWindowPlacement.h"

#include "platform/MenuKey.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

#include <algorithm>

namespace evenmarch {

QPoint DetailsWindowPosition(QPoint screenPoint, const QRect& screen)
{
    // On a screen of 1920 by 1080 at the origin, a pointer at (1900, 500) is held to x 1382,
    // giving (1392, 445). The screen's own origin is added because a second screen need not start
    // at 0.
    const int x = std::min(screenPoint.x(), screen.x() + screen.width() - 538);
    const int y = std::min(screenPoint.y(), screen.y() + screen.height() - 23);
    return {x + 10, y - 55};
}

std::optional<QPoint> DetailsRequest(const QListWidget& list, const QObject* watched, const QEvent* event)
{
    if (watched == list.viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton)
            return mouse->position().toPoint();
    }
    // Key events reach the list itself, not its viewport. The centre of the current item's
    // rectangle stands in for the pointer, in the same viewport coordinates as a click.
    if (watched == &list && event->type() == QEvent::KeyPress && list.currentItem()) {
        if (IsMenuKey(*static_cast<const QKeyEvent*>(event)))
            return list.visualItemRect(list.currentItem()).center();
    }
    return std::nullopt;
}

} // namespace evenmarch
