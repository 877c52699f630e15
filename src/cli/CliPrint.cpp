#include "CliPrint.h"

#include "Json.h"
#include "model/ArmyTotals.h"
#include "model/Messages.h"
#include "model/TroopTypes.h"
#include "platform/QtSurface.h"
#include "platform/TextConversion.h"
#include "report/PrintRun.h"
#include "report/TemplateFile.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <fstream>
#include <optional>

namespace evenmarch::cli {

namespace {

int WrongUsage(std::ostream& err)
{
    err << kUsage;
    return kWrongUsage;
}

// "HQ,EL,TR": troop type codes, each one of the five.
std::optional<std::vector<std::string>> ParseOrder(const std::string& text)
{
    std::vector<std::string> order;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string code = text.substr(start, comma - start);
        if (TroopTypeIndex(code) < 0)
            return std::nullopt;
        order.push_back(code);
        start = comma + 1;
    }
    return order;
}

// Writes one JSON object per line for every label drawn and every page fed.
class JsonLayout : public LayoutObserver {
public:
    explicit JsonLayout(std::ostream& out)
        : out_(out)
    {
    }

    void LabelDrawn(Band band, const std::string& text, const std::optional<DeviceRect>& outer, const DeviceRect& inner,
        int originX, int originY) override
    {
        const char* letter = band == Band::Header ? "H" : band == Band::Body ? "B" : "F";
        out_ << "{\"page\":" << page_ << ",\"band\":\"" << letter << "\",\"text\":" << JsonString(text);
        if (outer)
            out_ << ",\"outer\":" << Rect(*outer);
        out_ << ",\"inner\":" << Rect(inner) << ",\"origin\":[" << originX << ',' << originY << "]}\n";
    }

    void PageFed(int page) override
    {
        page_ = page;
        out_ << "{\"newPage\":" << page << "}\n";
    }

private:
    static std::string Rect(const DeviceRect& r)
    {
        return "[" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + ","
            + std::to_string(r.bottom) + "]";
    }

    std::ostream& out_;
    int page_ = 1;
};

} // namespace

int Print(const Arguments& arguments, std::ostream& err)
{
    std::vector<std::string> order = DefaultPrintOrder();
    if (arguments.Has("--order")) {
        const auto parsed = ParseOrder(arguments.Value("--order"));
        if (!parsed)
            return WrongUsage(err);
        order = *parsed;
    }
    std::optional<std::pair<std::string, std::string>> wantedUnit;
    if (arguments.Has("--unit")) {
        const std::string value = arguments.Value("--unit");
        const std::size_t colon = value.find(':');
        if (colon == std::string::npos || TroopTypeIndex(value.substr(0, colon)) < 0)
            return WrongUsage(err);
        wantedUnit.emplace(value.substr(0, colon), value.substr(colon + 1));
    }
    int dpi = 0;
    if (arguments.Has("--dpi")) {
        const std::string value = arguments.Value("--dpi");
        dpi = value.empty() || value.find_first_not_of("0123456789") != std::string::npos || value.size() > 6
            ? 0
            : std::stoi(value);
        if (dpi < 1)
            return WrongUsage(err);
    }

    ComVars vars;
    const std::string& templateFile = arguments.positional[2];
    if (!LoadDatafile(vars, arguments.positional[0], err) || !OpenArmyList(vars, arguments.positional[1], err))
        return kRefused;
    TemplateModel model;
    if (!ReadTemplate(templateFile, model))
        return Refuse(err, messages::TemplateUnreadable(templateFile));
    const UnitRec* unit = nullptr;
    if (wantedUnit) {
        vars.CurrentTroopType = wantedUnit->first;
        unit = vars.FindUnit(wantedUnit->second);
        if (!unit)
            return Refuse(err, messages::UnitNotFound(TroopWordWithoutBlank(wantedUnit->first), wantedUnit->second));
    } else if (vars.Units.empty()) {
        return Refuse(err, messages::kNothingToPrint);
    }

    const std::string pdfFile = arguments.Value("--pdf");
    QSaveFile pdf(ToQt(pdfFile));
    if (!pdf.open(QIODevice::WriteOnly))
        return Refuse(err, messages::OutputNotWritten(pdfFile, FromQt(pdf.errorString())));
    std::ofstream layoutFile;
    if (arguments.Has("--layout-json")) {
        layoutFile.open(arguments.Value("--layout-json"), std::ios::binary | std::ios::trunc);
        if (!layoutFile)
            return Refuse(err, messages::OutputNotWritten(arguments.Value("--layout-json"), "it cannot be created"));
    }

    QPdfWriter writer(&pdf);
    writer.setCreator(QStringLiteral("The Evenmarch"));
    writer.setTitle(ToQt(PrintJobTitle(vars.RaceName, arguments.positional[1])));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    if (dpi)
        writer.setResolution(dpi);
    QPainter painter;
    if (!painter.begin(&writer))
        return Refuse(err, messages::OutputNotWritten(pdfFile, "the PDF writer refused it"));
    QtSurface surface(painter, &writer);
    const std::string armyTotal = std::to_string(ArmyTotal(TroopTypeTotals(vars.Units)));
    PrintEngine engine(vars, model, surface, PrintEngine::kPrinterZoom, arguments.Has("--fast"), armyTotal);
    JsonLayout layout(layoutFile);
    if (layoutFile.is_open())
        engine.SetObserver(&layout);
    if (unit)
        PrintSingleUnit(engine, *unit);
    else
        PrintArmyList(engine, vars.Units, order, model.PageBreakOn);
    painter.end();

    if (!surface.PagesFed() || !pdf.commit())
        return Refuse(err, messages::OutputNotWritten(pdfFile, FromQt(pdf.errorString())));
    if (layoutFile.is_open() && !layoutFile.flush())
        return Refuse(err, messages::OutputNotWritten(arguments.Value("--layout-json"), "writing it failed"));
    return kDone;
}

} // namespace evenmarch::cli
