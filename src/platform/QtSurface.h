#pragma once

#include "report/Surface.h"

#include <QColor>
#include <QFont>

class QPagedPaintDevice;
class QPainter;

namespace evenmarch {

// The font sizes, in points, a label may be given so that it prints. Qt places a text by its font's
// ascent, which it stops measuring once that passes 16383 device pixels: printing at 1200 dpi, DejaVu
// Sans gets there at 1060 points and faces with taller ascents sooner, and the text is then left
// off the page. Ten inches keeps well clear of that and is more than a page's body holds.
inline constexpr int kSmallestLabelFontSize = 1;
inline constexpr int kLargestLabelFontSize = 720;

// The print engine's surface on a QPainter: a printer, a PDF writer or a widget. Fonts are sized
// by the device's resolution, so a point is a point on paper and on screen.
class QtSurface : public Surface {
public:
    // pages is the device that feeds new pages (a printer or PDF writer), or nullptr for a widget.
    QtSurface(QPainter& painter, QPagedPaintDevice* pages);

    int Resolution() const override;
    void SetFont(const SurfaceFont& font) override;
    void SetBrush(std::uint32_t colour) override;
    void SetPen(std::uint32_t colour, int width) override;
    void Rectangle(const DeviceRect& rect) override;
    void FrameRect(const DeviceRect& rect, int width) override;
    void TextRect(const DeviceRect& clip, int x, int y, const std::string& text) override;
    int TextWidth(const std::string& text) override;
    int TextHeight(const std::string& text) override;
    void NewPage() override;

    // False once the device refused a page (a printer gone offline, a file that cannot be written).
    bool PagesFed() const { return pagesFed_; }

private:
    QPainter& painter_;
    QPagedPaintDevice* pages_;
    QFont font_;
    QColor textColour_;
    QColor brush_ = Qt::white;
    QColor pen_ = Qt::black;
    int penWidth_ = 1;
    bool pagesFed_ = true;
};

// A colour of the template files, red in the lowest byte.
QColor TemplateColour(std::uint32_t colour);

} // namespace evenmarch
