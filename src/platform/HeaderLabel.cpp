#include "HeaderLabel.h"

#include <QLinearGradient>
#include <QPainter>

namespace evenmarch {

HeaderLabel::HeaderLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
}

void HeaderLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    QLinearGradient shade(area.topLeft(), area.topRight());
    shade.setColorAt(0.0, QColor(0x1f, 0x2f, 0x6b));
    shade.setColorAt(1.0, QColor(0x9a, 0xa8, 0xd8));
    painter.fillRect(area, shade);

    painter.setPen(QColor(255, 255, 255, 160));
    painter.drawLine(area.topLeft(), area.topRight());
    painter.drawLine(area.topLeft(), area.bottomLeft());
    painter.setPen(QColor(0, 0, 0, 160));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.topRight(), area.bottomRight());

    painter.setPen(Qt::white);
    painter.setFont(font());
    // Captions carry their own leading blanks for indentation; keep them.
    painter.drawText(area.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextDontClip, text());
}

} // namespace evenmarch
