// Any bytes loaded as a report template, then printed: the engine lays a small army out through it.
#include "SmallArmy.h"
#include "report/PrintRun.h"
#include "report/TemplateFile.h"

#include <cstddef>
#include <cstdint>

namespace {

// Draws nothing and answers each measurement by a fixed rule, so the layout depends on the
// template and the army, not on installed fonts.
class NullSurface : public evenmarch::Surface {
public:
    int Resolution() const override { return 300; }
    void SetFont(const evenmarch::SurfaceFont&) override { }
    void SetBrush(std::uint32_t) override { }
    void SetPen(std::uint32_t, int) override { }
    void Rectangle(const evenmarch::DeviceRect&) override { }
    void FrameRect(const evenmarch::DeviceRect&, int) override { }
    void TextRect(const evenmarch::DeviceRect&, int, int, const std::string&) override { }
    // Every byte is 20 wide, so "Rifle" measures 100.
    int TextWidth(const std::string& text) override { return 20 * static_cast<int>(text.size()); }
    int TextHeight(const std::string&) override { return 40; }
    void NewPage() override { }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace evenmarch;
    // Built on the first input and only read afterwards, so later inputs print the same army.
    static const fuzzing::Army army = fuzzing::SmallArmy();
    TemplateModel model;
    ReadTemplateText(std::string_view(reinterpret_cast<const char*>(data), size), model);
    TemplateModel copy;
    // Writing out whatever was read and reading it again runs the template writer on odd models
    // too; the copy is not compared.
    ReadTemplateText(TemplateText(model), copy);

    NullSurface surface;
    for (double zoom : {PrintEngine::kPrinterZoom, PrintEngine::kPreviewZoom}) {
        PrintEngine engine(army.race, army.units, model, surface, zoom, false, "120");
        PrintArmyList(engine, army.units, DefaultPrintOrder(), model.pageBreakOn);
    }
    return 0;
}
