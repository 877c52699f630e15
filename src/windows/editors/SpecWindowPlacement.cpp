/*
 * Caps the pointer against the screen's right and bottom, then shifts it 10 right and 55 up.
 */
#include "SpecWindowPlacement.h"

#include <algorithm>

namespace evenmarch {

QPoint SpecificationWindowPosition(QPoint screenPoint, const QRect& screen)
{
    const int x = std::min(screenPoint.x(), screen.x() + screen.width() - 538);
    const int y = std::min(screenPoint.y(), screen.y() + screen.height() - 23);
    return {x + 10, y - 55};
}

} // namespace evenmarch
