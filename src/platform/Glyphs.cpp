/*
 * Paints small square icons in code: both functions draw on a transparent pixmap of size by size
 * pixels and return it as an icon.
 */
#include "Glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace evenmarch {

QIcon GlyphIcon(const QString& glyph, const QColor& tile, int size)
{
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(tile.darker(150));
    painter.setBrush(tile);
    // Half a pixel in, so the one-pixel outline falls on whole pixels: at size 20 it runs from 0.5
    // to 19.5.
    painter.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), 3, 3);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(size * 3 / 5);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, glyph);
    return QIcon(picture);
}

QIcon PadlockIcon(int size)
{
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The drawing below is laid out on a 16 by 16 square; size 32 doubles every coordinate and pen
    // width.
    painter.scale(size / 16.0, size / 16.0);
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.6));
    painter.setBrush(Qt::NoBrush);
    // Angles count in sixteenths of a degree, so this is the upper half.
    painter.drawArc(QRectF(4.5, 1.5, 7, 8), 0, 180 * 16);
    painter.drawLine(QPointF(4.5, 5.5), QPointF(4.5, 7.5));
    painter.drawLine(QPointF(11.5, 5.5), QPointF(11.5, 7.5));
    painter.setPen(QPen(QColor(0x8a, 0x6d, 0x1a), 1));
    painter.setBrush(QColor(0xe8, 0xc0, 0x40));
    painter.drawRoundedRect(QRectF(2.5, 7.5, 11, 7.5), 1.5, 1.5);
    return QIcon(picture);
}

} // namespace evenmarch
