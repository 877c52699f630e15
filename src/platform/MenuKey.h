#pragma once

#include <QKeyEvent>

namespace evenmarch {

// The keyboard's way to what a right click opens: the Menu key, or Shift+F10.
inline bool IsMenuKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Menu || (event.key() == Qt::Key_F10 && event.modifiers() == Qt::ShiftModifier);
}

} // namespace evenmarch
