/*
 * Draws the five troop pictures as vector shapes and hands them out as pixmaps or as one icon.
 * TroopPixmap prepares the painter with scale, smoothing and outline pen, then the index picks a
 * drawing function. Those functions set only brushes, so they rely on the pen and the scale being
 * in place, and later shapes cover earlier ones.
 */
#include "TroopIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>

namespace evenmarch {

namespace {

// Each picture is drawn on a 32 x 32 design grid and scaled to the size asked for.
void DrawHeadquarters(QPainter& p)
{
    p.setBrush(QColor(0x24, 0x36, 0x7a));
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 5, 5);
    QPolygonF crown;
    crown << QPointF(6, 23) << QPointF(6, 10) << QPointF(11, 16) << QPointF(16, 7) << QPointF(21, 16) << QPointF(26, 10)
          << QPointF(26, 23);
    p.setBrush(QColor(0xf2, 0xc1, 0x2e));
    p.drawPolygon(crown);
    p.drawRect(QRectF(6, 24, 20, 3));
}

void DrawElites(QPainter& p)
{
    QPainterPath shield;
    shield.moveTo(16, 2);
    shield.lineTo(29, 7);
    // The two curves mirror each other about x = 16, the middle of the grid: 29 pairs with 3, and
    // 23 with 9.
    shield.cubicTo(29, 19, 23, 26, 16, 30);
    shield.cubicTo(9, 26, 3, 19, 3, 7);
    shield.closeSubpath();
    p.setBrush(QColor(0xa8, 0x1c, 0x1c));
    p.drawPath(shield);
    QPolygonF chevron;
    chevron << QPointF(8, 11) << QPointF(16, 17) << QPointF(24, 11) << QPointF(24, 16) << QPointF(16, 22)
            << QPointF(8, 16);
    p.setBrush(QColor(0xf5, 0xf0, 0xe0));
    p.drawPolygon(chevron);
}

void DrawTroops(QPainter& p)
{
    p.setBrush(QColor(0x2e, 0x6b, 0x2e));
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 5, 5);
    p.setBrush(QColor(0xd8, 0xe8, 0xc8));
    for (const QPointF& centre : {QPointF(9, 11), QPointF(23, 11), QPointF(16, 22)})
        p.drawEllipse(centre, 5, 5);
}

void DrawFastAttack(QPainter& p)
{
    p.setBrush(QColor(0xe0, 0x7a, 0x10));
    p.drawEllipse(QRectF(1, 1, 30, 30));
    QPolygonF bolt;
    bolt << QPointF(18, 3) << QPointF(8, 18) << QPointF(15, 18) << QPointF(12, 29) << QPointF(24, 13) << QPointF(17, 13)
         << QPointF(21, 3);
    p.setBrush(QColor(0xff, 0xf4, 0xc0));
    p.drawPolygon(bolt);
}

void DrawHeavySupport(QPainter& p)
{
    p.setBrush(QColor(0x55, 0x5a, 0x60));
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 5, 5);
    p.setBrush(QColor(0xc8, 0xcc, 0xd0));
    p.drawRect(QRectF(5, 15, 18, 9));
    // This overlaps the body by one unit, from y = 15 to 16, and the bar after it starts one unit
    // inside this one, so no gap shows between the parts.
    p.drawRect(QRectF(9, 10, 9, 6));
    p.drawRect(QRectF(17, 11, 11, 3));
    p.setBrush(QColor(0x2a, 0x2c, 0x30));
    for (qreal x : {8.0, 14.0, 20.0})
        p.drawEllipse(QPointF(x, 26), 2.5, 2.5);
}

} // namespace

QPixmap TroopPixmap(int index, int size)
{
    QPixmap picture(size, size);
    // A new pixmap's content is undefined; the transparent fill also keeps the corners outside the
    // shapes clear.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // At size 16 the factor is 0.5, so the 30-unit square covers 15 pixels and the 1-unit outline
    // half a pixel.
    painter.scale(size / 32.0, size / 32.0);
    painter.setPen(QPen(QColor(0x10, 0x10, 0x10), 1.0));
    // An index out of range takes the nearest picture: -1 draws the first, 7 the last.
    switch (std::clamp(index, 0, 4)) {
    case 0:
        DrawHeadquarters(painter);
        break;
    case 1:
        DrawElites(painter);
        break;
    case 2:
        DrawTroops(painter);
        break;
    case 3:
        DrawFastAttack(painter);
        break;
    default:
        DrawHeavySupport(painter);
        break;
    }
    return picture;
}

QIcon TroopIcon(int index)
{
    QIcon icon;
    icon.addPixmap(TroopPixmap(index, 16));
    icon.addPixmap(TroopPixmap(index, 32));
    return icon;
}

} // namespace evenmarch
