#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

namespace evenmarch {

// Small pictures for tool buttons, drawn by the program: a glyph on a rounded tile.
QIcon GlyphIcon(const QString& glyph, const QColor& tile, int size = 20);

// A padlock, closed, for the lock toggles.
QIcon PadlockIcon(int size = 16);

} // namespace evenmarch
