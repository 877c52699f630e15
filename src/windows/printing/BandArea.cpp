/*
 * Paints one band of a report template and forwards input on it to the designer, which owns the
 * labels, the selection and the grid setting. Painting goes from back to front: white ground,
 * grid, labels, handles of the selected label, focus frame. The area keeps no copy of the labels,
 * so each repaint reads them from the designer again. Mouse positions are passed on in the area's
 * own coordinates together with its band.
 */
#include "BandArea.h"

#include "ReportDesigner.h"
#include "platform/DesignerText.h"
#include "platform/MenuKey.h"
#include "platform/QtSurface.h"
#include "platform/TextConversion.h"
#include "report/DesignerGeometry.h"
#include "report/PrintEngine.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdint>

namespace evenmarch {

namespace {

const QColor kGridColour(221, 221, 255);

// The rectangle through the centres of the outermost pixels of a box, right and bottom exclusive.
QRectF EdgePixels(const PixelRect& box)
{
    // A box from 10 to 20 gives a line from 10.5 to 19.5, so a pen one pixel wide covers pixels 10
    // to 19.
    return QRectF(static_cast<double>(box.left) + 0.5, static_cast<double>(box.top) + 0.5,
        static_cast<double>(box.right - box.left - 1), static_cast<double>(box.bottom - box.top - 1));
}

QRect Pixels(const PixelRect& rect)
{
    return QRect(QPoint(static_cast<int>(rect.left), static_cast<int>(rect.top)),
        QPoint(static_cast<int>(rect.right), static_cast<int>(rect.bottom)));
}

} // namespace

BandArea::BandArea(Band band, ReportDesigner& designer, QWidget* parent)
    : QWidget(parent)
    , band_(band)
    , designer_(designer)
{
    setFixedSize(kBandAreaWidth, BandAreaHeight(band));
    // Moves are reported with no button held as well.
    setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent has to cover the whole area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

std::vector<int> BandArea::GridPositions(int limit)
{
    std::vector<int> positions;
    // The sum stays unrounded so that rounding errors do not pile up: the sixth line is at 113
    // (113.4), where steps of 19 would give 114.
    double sum = 18.9;
    for (int position = 19; position < limit; position = RoundHalfEven(sum)) {
        positions.push_back(position);
        sum += 18.9;
    }
    return positions;
}

void PaintDesignerLabel(QPainter& painter, const TemplateLabel& label, const QSize& area)
{
    // A template may place a label anywhere in the 32-bit range: what is drawn is held near the area.
    const auto near = [&](const PixelRect& rect, std::int64_t margin) {
        return DrawableNear(rect, area.width(), area.height(), kBeyondAnyScreen + margin);
    };
    const QColor fill = TemplateColour(label.fillColor);
    const int width = label.borderWidth;
    painter.setPen(width > 0
            ? QPen(TemplateColour(label.borderColor), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
            : QPen(TemplateColour(label.borderColor), 0)); // 0: the thinnest line
    painter.setBrush(fill);
    painter.drawRect(EdgePixels(near(LabelBox(label), std::max(width, 0)))); // the pen's reach too

    const PixelRect inner = InnerBox(label);
    // A frame that leaves no room inside it leaves none for text either.
    if (inner.IsEmpty())
        return;
    const PixelRect shown = near(inner, 0);
    // The clip must not outlast this label, as the same painter goes on to draw the next one.
    painter.save();
    painter.fillRect(Pixels(shown), fill);
    painter.setClipRect(Pixels(shown));
    if (TextMayShowIn(label, LabelTextExtent(label), shown)) {
        const QFont font = DesignerFont(label);
        painter.setFont(font);
        painter.setPen(TemplateColour(label.fontColor));
        // drawText takes the baseline, so the font's ascent is added to the top of the text. The
        // sums are made in 64 bits because a label near the end of the 32-bit range would
        // overflow.
        painter.drawText(QPointF(static_cast<double>(std::int64_t{label.left} + label.textX),
                             static_cast<double>(std::int64_t{label.top} + label.textY + QFontMetrics(font).ascent())),
            ToQt(label.text));
    }
    painter.restore();
}

void BandArea::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (designer_.GridOn()) {
        painter.setPen(QPen(kGridColour, 1, Qt::DotLine));
        for (int x : GridPositions(width()))
            painter.drawLine(x, 1, x, height());
        for (int y : GridPositions(height()))
            painter.drawLine(1, y, width(), y);
    }
    const std::vector<TemplateLabel>& labels = designer_.Labels(band_);
    for (const TemplateLabel& label : labels)
        PaintDesignerLabel(painter, label, size());

    // Drawn after all the labels, so none of them covers the handles, and only in the band the
    // selection belongs to.
    const TemplateLabel* selected = designer_.SelectedLabel();
    if (selected && designer_.CurrentBand() == band_) {
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::NoBrush);
        for (int handle = 1; handle <= 4; ++handle) {
            const QRect square = ReportDesigner::HandleSquare(*selected, handle);
            // Right and bottom bounds are exclusive in the drawn frame.
            painter.drawRect(QRect(square.left(), square.top(), square.width() - 2, square.height() - 2));
        }
    }
    // The band the keyboard works on shows a dotted frame.
    if (hasFocus()) {
        painter.setPen(QPen(Qt::darkGray, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // An outline reaches one pixel past the width and height it is given, so both are reduced
        // to keep it inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void BandArea::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    designer_.onBandMousePressed(band_, event->button(), at.x(), at.y());
}

void BandArea::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    designer_.onBandMouseMoved(band_, at.x(), at.y());
}

void BandArea::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    designer_.onBandMouseReleased(band_, event->button(), at.x(), at.y());
}

void BandArea::keyPressEvent(QKeyEvent* event)
{
    // Shift+F10 reaches the designer as the Menu key it stands for.
    const int key = IsMenuKey(*event) ? Qt::Key_Menu : event->key();
    // A key the designer does not take goes to the base class, which lets it travel on to the
    // parent widget.
    if (!designer_.onBandKey(band_, key, event->modifiers()))
        QWidget::keyPressEvent(event);
}

void BandArea::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Brings up the dotted focus frame, which focusOutEvent takes away in the same way.
    update();
}

void BandArea::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

} // namespace evenmarch
