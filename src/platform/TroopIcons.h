#pragma once

#include <QIcon>
#include <QPixmap>

namespace evenmarch {

// The troop type pictures, index 0 to 4 = HQ, EL, TR, FA, HS, drawn by the program itself.
// The icon holds a 16-pixel and a 32-pixel picture, so small and large views pick their own.
QPixmap TroopPixmap(int index, int size);
QIcon TroopIcon(int index);

} // namespace evenmarch
