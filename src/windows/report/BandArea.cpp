/*
 * Paints one band of the report design and hands the mouse and key input it receives to the
 * designer. The widget keeps no labels: each paint asks the designer for the band's labels, the
 * selected label and the grid setting. Painting runs from back to front, with white paper, grid,
 * labels in list order, selection handles and focus frame, so later labels cover earlier ones. The
 * input handlers add the band and whole-pixel positions and leave the decisions to the designer.
 */
#include "BandArea.h"

#include "Report.h"
#include "platform/DesignerText.h"
#include "platform/MenuKey.h"
#include "platform/QtSurface.h"
#include "platform/TextConversion.h"
#include "report/PrintEngine.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace evenmarch {

namespace {

const QColor kGridColour(221, 221, 255);

// The rectangle through the centres of the outermost pixels of (left, top) to (right, bottom),
// right and bottom exclusive.
QRectF EdgePixels(int left, int top, int right, int bottom)
{
    // For 0 to 10 this gives 0.5 with a length of 9, so the line runs through the centres of
    // pixels 0 and 9.
    return QRectF(left + 0.5, top + 0.5, right - left - 1, bottom - top - 1);
}

} // namespace

BandArea::BandArea(Band band, int height, TForm10& designer, QWidget* parent)
    : QWidget(parent)
    , band_(band)
    , designer_(designer)
{
    setFixedSize(682, height);
    // Without tracking, Qt sends move events only while a button is held.
    setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent has to fill the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

std::vector<int> BandArea::GridPositions(int limit)
{
    std::vector<int> positions;
    double sum = 18.9;
    // The step is added to the unrounded sum, giving 19, 38, 57, 76 and so on. Adding a rounded 19
    // each time would drift: the twentieth line would lie at 380 instead of 378.
    for (int position = 19; position < limit; position = RoundHalfEven(sum)) {
        positions.push_back(position);
        sum += 18.9;
    }
    return positions;
}

void PaintDesignerLabel(QPainter& painter, const RepRec& label)
{
    const QColor fill = TemplateColour(label.FillColor);
    const int width = label.BorderWidth;
    painter.setPen(width > 0 ? QPen(TemplateColour(label.BorderColor), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
                             : QPen(TemplateColour(label.BorderColor), 0));   // 0: the thinnest line
    painter.setBrush(fill);
    painter.drawRect(EdgePixels(label.Left, label.Top, label.Right, label.Bottom));

    // QRect includes both corner points, hence the - 1. With Left 10, Right 50 and a border of 2,
    // the inside runs from 12 to 47.
    const QRect inner(QPoint(label.Left + width, label.Top + width), QPoint(label.Right - width - 1, label.Bottom - width - 1));
    // A border that takes up the whole box leaves no room, and the text is not drawn.
    if (inner.isEmpty())
        return;
    painter.save();
    painter.fillRect(inner, fill);
    // Long text is cut off at the border. The save and restore around it keep the clip from
    // affecting the next label.
    painter.setClipRect(inner);
    const QFont font = DesignerFont(label);
    painter.setFont(font);
    painter.setPen(TemplateColour(label.FontColor));
    // drawText expects the baseline, so the font's ascent is added to the top of the text.
    painter.drawText(QPoint(label.Left + label.TextX, label.Top + label.TextY + QFontMetrics(font).ascent()), ToQt(label.Text));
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
    const std::vector<RepRec>& labels = designer_.Labels(band_);
    for (const RepRec& label : labels)
        PaintDesignerLabel(painter, label);

    const RepRec* selected = designer_.SelectedLabel();
    // The selection belongs to the current band, so the other bands draw no handles.
    if (selected && designer_.CurrentBand() == band_) {
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::NoBrush);
        for (int handle = 1; handle <= 4; ++handle) {
            const QRect square = TForm10::HandleSquare(*selected, handle);
            // Right and bottom bounds are exclusive in the drawn frame.
            painter.drawRect(QRect(square.left(), square.top(), square.width() - 2, square.height() - 2));
        }
    }
    // The band the keyboard works on shows a dotted frame.
    if (hasFocus()) {
        painter.setPen(QPen(Qt::darkGray, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // An outline covers one pixel more than its rectangle's size; without the - 1 the right
        // and bottom lines would fall outside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void BandArea::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    designer_.PaintBoxMouseDown(band_, event->button(), at.x(), at.y());
}

void BandArea::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    designer_.PaintBoxMouseMove(band_, at.x(), at.y());
}

void BandArea::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    designer_.PaintBoxMouseUp(band_, event->button(), at.x(), at.y());
}

void BandArea::keyPressEvent(QKeyEvent* event)
{
    // Shift+F10 reaches the designer as the Menu key it stands for.
    const int key = IsMenuKey(*event) ? Qt::Key_Menu : event->key();
    // Keys the designer does not take go to QWidget, which lets them travel on to the parent.
    if (!designer_.PaintBoxKey(band_, key, event->modifiers()))
        QWidget::keyPressEvent(event);
}

void BandArea::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The repaint makes the dotted frame appear; focusOutEvent repaints to remove it.
    update();
}

void BandArea::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

} // namespace evenmarch
