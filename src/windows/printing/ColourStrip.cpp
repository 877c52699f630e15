/*
 * Paints a small box filled with a template colour, repainted when the colour is set.
 */
#include "ColourStrip.h"

#include "platform/QtSurface.h"

#include <QPainter>

namespace evenmarch {

ColourStrip::ColourStrip(int width, QWidget* parent)
    : QWidget(parent)
    , width_(width)
{
    setFixedSize(width + 1, 17);
}

void ColourStrip::SetColour(std::uint32_t colour)
{
    colour_ = colour;
    update();
}

void ColourStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(TemplateColour(colour_));
    // The outline adds a pixel: width 96 covers columns 0 to 95.
    painter.drawRect(QRect(0, 0, width_ - 1, 15));
}

} // namespace evenmarch
