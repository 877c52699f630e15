/*
 * Renders units through the print engine onto an in-memory A4 page and shrinks that to the width
 * asked for. The engine draws on a FirstPageSurface, which passes drawing on to the QtSurface
 * painting the image until a new page is begun and drops it afterwards. Measuring and the pen,
 * brush and font settings still go through, so the layout of later pages gets real answers.
 */
#include "TemplatePicture.h"

#include "QtSurface.h"
#include "model/ArmyTotals.h"
#include "report/PrintRun.h"

#include <QPainter>

namespace evenmarch {

namespace {

// Passes the first page on and lets every later one fall: a picture has one page.
class FirstPageSurface : public Surface {
public:
    explicit FirstPageSurface(Surface& page)
        : page_(page)
    {
    }

    int Resolution() const override { return page_.Resolution(); }
    void SetFont(const SurfaceFont& font) override { page_.SetFont(font); }
    void SetBrush(std::uint32_t colour) override { page_.SetBrush(colour); }
    void SetPen(std::uint32_t colour, int width) override { page_.SetPen(colour, width); }
    void Rectangle(const DeviceRect& rect) override
    {
        if (!past_)
            page_.Rectangle(rect);
    }
    void FrameRect(const DeviceRect& rect, int width) override
    {
        if (!past_)
            page_.FrameRect(rect, width);
    }
    void TextRect(const DeviceRect& clip, int x, int y, const std::string& text) override
    {
        if (!past_)
            page_.TextRect(clip, x, y, text);
    }
    int TextWidth(const std::string& text) override { return page_.TextWidth(text); }
    int TextHeight(const std::string& text) override { return page_.TextHeight(text); }
    // Nothing clears the flag, so one surface serves one print run.
    void NewPage() override { past_ = true; }

private:
    Surface& page_;
    bool past_ = false;
};

// Drawn at this resolution and scaled down smoothly: at the picture's own a few pixels a letter
// would round every measure of the page.
constexpr int kDrawingResolution = 48;
constexpr double kA4WidthInches = 210 / 25.4;
constexpr double kA4HeightInches = 297 / 25.4;

} // namespace

QImage TemplatePicture(const Race& race, const std::vector<UnitRec>& units, PointsLimit limit,
    const std::vector<std::string>& order, const TemplateModel& model, int width)
{
    // Fractions of a pixel are cut off: 210 mm at 48 dots an inch is 396.85, so the page is 396 by
    // 561 pixels.
    QImage page(static_cast<int>(kA4WidthInches * kDrawingResolution),
        static_cast<int>(kA4HeightInches * kDrawingResolution), QImage::Format_RGB32);
    // 48 / 0.0254 gives 1889 dots a metre, set before the painter opens so that it sees the page's
    // resolution.
    const int dotsPerMetre = static_cast<int>(kDrawingResolution / 0.0254);
    page.setDotsPerMeterX(dotsPerMetre);
    page.setDotsPerMeterY(dotsPerMetre);
    // A new QImage holds undefined pixels until it is filled.
    page.fill(Qt::white);
    {
        // The inner block ends the painting before the page is scaled.
        QPainter painter(&page);
        QtSurface drawn(painter, nullptr);
        FirstPageSurface surface(drawn);
        PrintEngine engine(race, units, model, surface, PrintEngine::kPrinterZoom, false,
            std::to_string(ArmyTotal(TroopTypeTotals(units))));
        engine.SetPointsLimit(limit);
        PrintArmyList(engine, units, order, model.pageBreakOn);
    }
    return page.scaledToWidth(width, Qt::SmoothTransformation);
}

} // namespace evenmarch
