// Any bytes loaded as a report template, then printed through the Qt surface onto an image at a
// resolution the first byte chooses, up to the highest the command-line tool takes: whatever the
// template's fonts and boxes come to in device pixels, the drawing must not overflow.
#include "SmallArmy.h"
#include "platform/QtSurface.h"
#include "report/PrintRun.h"
#include "report/TemplateFile.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstddef>
#include <cstdint>

// The system's font library keeps what it allocates for a font name it has not matched before,
// beyond the reach of the leak checker: that is not ours to find.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace evenmarch;
    if (size == 0)
        return 0;
    static const fuzzing::Army army = fuzzing::SmallArmy();
    constexpr int kResolutions[] = {96, 300, 1200, 999999};
    const int resolution = kResolutions[data[0] % 4];
    TemplateModel model;
    ReadTemplateText(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1), model);

    // A small corner of the page: what lies beyond it is clipped, as on paper beyond the sheet.
    QImage page(120, 160, QImage::Format_RGB32);
    const int dotsPerMetre = qRound(resolution / 0.0254);
    page.setDotsPerMeterX(dotsPerMetre);
    page.setDotsPerMeterY(dotsPerMetre);
    QPainter painter(&page);
    QtSurface surface(painter, nullptr);
    // The print commands refuse a template whose body fits on no page; the preview draws any.
    if (BodyFitsOnPage(model)) {
        PrintEngine printer(army.race, army.units, model, surface, PrintEngine::kPrinterZoom, false, "120");
        PrintArmyList(printer, army.units, DefaultPrintOrder(), model.pageBreakOn);
    }
    PrintEngine preview(army.race, army.units, model, surface, PrintEngine::kPreviewZoom, false, "120");
    PrintSingleUnit(preview, army.units.front());
    return 0;
}
