#include "QtSurface.h"

#include "TextConversion.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace evenmarch {

QColor TemplateColour(std::uint32_t colour)
{
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
        static_cast<int>((colour >> 16) & 0xFF));
}

namespace {

// The path an outline of the given width is drawn along (right and bottom of the box are
// exclusive): an odd pen is centred on the box's edge pixels, an even one on the box's edge, so
// either covers whole pixels, the edge pixels and half its width outside them. The same outline
// then comes out alike at every resolution.
QRectF OutlinePath(const DeviceRect& rect, int width)
{
    const double inset = width % 2 != 0 ? 0.5 : 0.0;
    return QRectF(rect.left + inset, rect.top + inset, rect.right - rect.left - 2 * inset,
        rect.bottom - rect.top - 2 * inset);
}

} // namespace

QtSurface::QtSurface(QPainter& painter, QPagedPaintDevice* pages)
    : painter_(painter)
    , pages_(pages)
{
}

int QtSurface::Resolution() const
{
    return painter_.device()->logicalDpiY();
}

void QtSurface::SetFont(const SurfaceFont& font)
{
    font_ = QFont(ToQt(font.name));
    // Points to pixels by the device's own resolution; a size below one pixel still shows.
    font_.setPixelSize(std::max(1, qRound(font.pointSize * Resolution() / 72.0)));
    font_.setBold(font.bold);
    font_.setItalic(font.italic);
    // Unshaped, a font joins no letters into ligatures: a PDF then holds the words as written, so
    // they can be searched and copied.
    font_.setStyleStrategy(QFont::PreferNoShaping);
    textColour_ = TemplateColour(font.colour);
}

void QtSurface::SetBrush(std::uint32_t colour)
{
    brush_ = TemplateColour(colour);
}

void QtSurface::SetPen(std::uint32_t colour, int width)
{
    pen_ = TemplateColour(colour);
    penWidth_ = width;
}

void QtSurface::Rectangle(const DeviceRect& rect)
{
    // The box is filled with the brush inside its outline.
    painter_.setPen(penWidth_ > 0 ? QPen(pen_, penWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin) : QPen(Qt::NoPen));
    painter_.setBrush(brush_);
    painter_.drawRect(OutlinePath(rect, penWidth_));
}

void QtSurface::FrameRect(const DeviceRect& rect, int width)
{
    painter_.setPen(QPen(brush_, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(OutlinePath(rect, width));
}

void QtSurface::TextRect(const DeviceRect& clip, int x, int y, const std::string& text)
{
    const QRect area(clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top);
    if (area.isEmpty())
        return;
    painter_.save();
    painter_.fillRect(area, brush_);
    painter_.setClipRect(area);
    painter_.setFont(font_);
    painter_.setPen(textColour_);
    // (x, y) is the text's top-left corner; Qt draws from the baseline.
    painter_.drawText(QPoint(x, y + QFontMetrics(font_, painter_.device()).ascent()), ToQt(text));
    painter_.restore();
}

int QtSurface::TextWidth(const std::string& text)
{
    return QFontMetrics(font_, painter_.device()).horizontalAdvance(ToQt(text));
}

int QtSurface::TextHeight(const std::string&)
{
    return QFontMetrics(font_, painter_.device()).height();
}

void QtSurface::NewPage()
{
    if (pages_ && !pages_->newPage())
        pagesFed_ = false;
}

} // namespace evenmarch
