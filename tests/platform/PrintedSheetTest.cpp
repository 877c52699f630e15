#include "model/Datafile.h"
#include "model/FileAccess.h"
#include "model/IniFile.h"
#include "model/ListFiles.h"
#include "platform/QtSurface.h"
#include "report/PrintEngine.h"
#include "report/TemplateFile.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace evenmarch {
namespace {

const std::string kData = EVENMARCH_SAMPLE_DATA_DIR;

// The sample army's first unit through the sample template, printed onto a picture of the given
// resolution; only the part of the sheet at 96 pixels per inch inside `area` is kept, scaled.
// Every text is written in its label's fill colour, so only the frames show.
class PrintedSheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto datafile = IniFile::Load(kData + "/races/ashen_concord.ini");
        ASSERT_TRUE(datafile);
        ReadDatafile(race, *datafile);
        army = ReadArmyList(ReadWholeFile(kData + "/lists/ashen_host.evl", kMaxListFileSize).text, race.name).units;
        ASSERT_FALSE(army.empty());
        ASSERT_TRUE(ReadTemplate(kData + "/templates/roster.evr", model));
        for (Band band : {Band::Header, Band::Body, Band::Footer}) {
            for (TemplateLabel& label : model.Labels(band))
                label.fontColor = label.fillColor;
        }
    }

    QImage Print(int dpi, const QRect& area) const
    {
        const double scale = dpi / 96.0;
        QImage sheet(qRound(area.width() * scale), qRound(area.height() * scale), QImage::Format_Grayscale8);
        sheet.setDotsPerMeterX(qRound(dpi / 0.0254));
        sheet.setDotsPerMeterY(qRound(dpi / 0.0254));
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        painter.translate(-area.left() * scale, -area.top() * scale);
        QtSurface surface(painter, nullptr);
        EXPECT_EQ(surface.Resolution(), dpi);
        PrintEngine engine(race, army, model, surface, PrintEngine::kPrinterZoom, false, "817");
        engine.RenderUnit(army.front());
        engine.EndPage();
        return sheet;
    }

    static bool Dark(const QImage& sheet, int x, int y) { return qGray(sheet.pixel(x, y)) < 128; }

    Race race;
    std::vector<UnitRec> army;
    TemplateModel model;
};

TEST_F(PrintedSheet, FramesAtThePrintersResolutionAreThoseOfTheScreenScaled)
{
    // The page frame's left edge and the unit's first rows across the sheet: the cells of its model
    // lines and the rows of their weapons and abilities.
    const QRect area(30, 130, 700, 220);
    const QImage screen = Print(96, area);
    const QImage printer = Print(1200, area);
    const double scale = 1200 / 96.0;

    // Each screen pixel against the block of printer pixels it becomes: a frame pixel must come
    // out mostly dark, a blank one mostly blank. A block only partly covered (the edge of a line
    // half a screen pixel off) counts either way.
    int framePixels = 0;
    int lost = 0;
    int added = 0;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            const int left = static_cast<int>(std::floor(x * scale));
            const int top = static_cast<int>(std::floor(y * scale));
            const int right = static_cast<int>(std::floor((x + 1) * scale));
            const int bottom = static_cast<int>(std::floor((y + 1) * scale));
            int dark = 0;
            for (int py = top; py < bottom; ++py) {
                for (int px = left; px < right; ++px)
                    dark += Dark(printer, px, py) ? 1 : 0;
            }
            const double covered = static_cast<double>(dark) / ((right - left) * (bottom - top));
            if (Dark(screen, x, y)) {
                ++framePixels;
                lost += covered < 0.25 ? 1 : 0;
            } else {
                added += covered > 0.75 ? 1 : 0;
            }
        }
    }
    ASSERT_GT(framePixels, 2000); // the area holds frames
    EXPECT_EQ(lost, 0) << "of " << framePixels << " frame pixels";
    EXPECT_EQ(added, 0);
}

// Qt places a text by its font's measures; measured wrong, the text is left off the page. The
// largest size a label may be given still measures true at the 1200 dpi printers are driven at.
TEST(PrintedText, TheLargestLabelFontSizeMeasuresTrueAtThePrintersResolution)
{
    QImage sheet(16, 16, QImage::Format_Grayscale8);
    sheet.setDotsPerMeterX(qRound(1200 / 0.0254));
    sheet.setDotsPerMeterY(qRound(1200 / 0.0254));
    QPainter painter(&sheet);
    QtSurface surface(painter, nullptr);
    const auto height = [&](int points) {
        surface.SetFont({"DejaVu Sans", points, false, false, 0});
        return static_cast<double>(surface.TextHeight("Hg"));
    };
    const double expected = height(10) / 10 * kLargestLabelFontSize;
    EXPECT_NEAR(height(kLargestLabelFontSize), expected, expected * 0.02);
}

} // namespace
} // namespace evenmarch
