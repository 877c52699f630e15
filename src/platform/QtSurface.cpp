#include "QtSurface.h"

#include "TextConversion.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace evenmarch {

QColor TemplateColour(std::uint32_t colour)
{
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
        static_cast<int>((colour >> 16) & 0xFF));
}

namespace {

// Far beyond the edges of any page at any resolution, yet far inside what the painter computes
// with: what lies further out is drawn as if it ended there, which shows the same.
constexpr double kFarOffThePage = 1 << 28;

double OnDrawingScale(double coordinate)
{
    return std::clamp(coordinate, -kFarOffThePage, kFarOffThePage);
}

// A device rectangle for the painter, computed in floating point so no size overflows.
QRectF DeviceArea(const DeviceRect& rect)
{
    return QRectF(QPointF(OnDrawingScale(rect.left), OnDrawingScale(rect.top)),
        QPointF(OnDrawingScale(rect.right), OnDrawingScale(rect.bottom)));
}

// The path an outline of the given width is drawn along (right and bottom of the box are
// exclusive): an odd pen is centred on the box's edge pixels, an even one on the box's edge, so
// either covers whole pixels, the edge pixels and half its width outside them. The same outline
// then comes out alike at every resolution.
QRectF OutlinePath(const DeviceRect& rect, int width)
{
    const double inset = width % 2 != 0 ? 0.5 : 0.0;
    return DeviceArea(rect).adjusted(inset, inset, -inset, -inset);
}

// The tallest font drawn, in pixels: taller than a page at the resolutions printers use, and far
// inside the fixed-point range the font engine measures in.
constexpr double kTallestFontPixels = 1 << 16;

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
    const double pixels = std::round(static_cast<double>(font.pointSize) * Resolution() / 72.0);
    font_.setPixelSize(static_cast<int>(std::clamp(pixels, 1.0, kTallestFontPixels)));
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
    painter_.setPen(
        penWidth_ > 0 ? QPen(pen_, penWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin) : QPen(Qt::NoPen));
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
    const QRectF area = DeviceArea(clip);
    if (area.isEmpty())
        return;
    painter_.save();
    painter_.fillRect(area, brush_);
    painter_.setClipRect(area);
    painter_.setFont(font_);
    painter_.setPen(textColour_);
    // (x, y) is the text's top-left corner; Qt draws from the baseline.
    const double baseline = static_cast<double>(y) + QFontMetrics(font_, painter_.device()).ascent();
    painter_.drawText(QPointF(OnDrawingScale(x), OnDrawingScale(baseline)), ToQt(text));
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
