/*
 * Prints an army list, or one unit of it, through a report template into a PDF, with an optional
 * JSON record of what was drawn where. Print checks the options first, then loads the datafile,
 * the list and the template, finds the unit and creates the pending output files. The run draws
 * into memory, and the finished bytes are written to the pending files and committed at the end.
 * Each step returns on failure, so a refusal before the commits leaves earlier output files in
 * place.
 */
#include "CliPrint.h"

#include "Json.h"
#include "model/ArmyTotals.h"
#include "model/FileAccess.h"
#include "model/Messages.h"
#include "model/TroopTypes.h"
#include "platform/DataFiles.h"
#include "platform/PdfInMemory.h"
#include "platform/QtSurface.h"
#include "platform/TextConversion.h"
#include "report/PrintRun.h"
#include "report/ReferenceSheetPrint.h"
#include "report/ShippedTemplates.h"
#include "report/TemplateFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>

#include <algorithm>
#include <optional>
#include <sstream>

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
    // The last code has no comma after it, so find's npos is cut to the size. With "HQ,EL" the
    // codes start at 0 and 3, then start becomes 6, past the size of 5, and the loop ends. The
    // test is <= so that a trailing comma, as in "HQ,", still has the empty code after it looked
    // up rather than dropped.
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

// --template names a shipped template or a file; a file of a shipped template's name wins, as
// the user typed a path to it.
std::string TemplateFile(const Arguments& arguments)
{
    // Without --template the third positional argument must be there; it is not checked here.
    if (!arguments.Has("--template"))
        return arguments.positional[2];
    const std::string value = arguments.Value("--template");
    if (FindShippedTemplate(value) && !QFileInfo::exists(QString::fromLocal8Bit(value.c_str())))
        return ShippedTemplateFile(QCoreApplication::applicationDirPath(), value);
    return value;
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
        QJsonObject label = JsonObject({{"page", page_}, {"band", QLatin1String(letter)}, {"text", JsonText(text)},
            {"inner", Rect(inner)}, {"origin", QJsonArray{originX, originY}}});
        // A label without an outer rectangle has no such member at all, rather than a null.
        if (outer)
            label.insert(QLatin1String("outer"), Rect(*outer));
        WriteJsonLine(out_, label);
    }

    void PageFed(int page) override
    {
        // LabelDrawn is not told its page, so the number is kept here: labels belong to page 1
        // until a feed is reported, then to the page of the latest feed.
        page_ = page;
        WriteJsonLine(out_, JsonObject({{"newPage", page}}));
    }

private:
    static QJsonArray Rect(const DeviceRect& r) { return QJsonArray{r.left, r.top, r.right, r.bottom}; }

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
        // Split at the first colon only, so a name may hold colons itself: "HQ:A:B" asks for the
        // HQ unit "A:B".
        wantedUnit.emplace(value.substr(0, colon), value.substr(colon + 1));
    }
    int dpi = 0;
    if (arguments.Has("--dpi")) {
        const std::string value = arguments.Value("--dpi");
        // Everything unusable becomes 0 and is refused just below: an empty value, a sign or other
        // non-digit, and more than six digits. Six digits reach 999999 at most, so stoi cannot
        // overflow and throw. "300" gives 300, "-5" and "1000000" give 0.
        dpi = value.empty() || value.find_first_not_of("0123456789") != std::string::npos || value.size() > 6
            ? 0
            : std::stoi(value);
        if (dpi < 1)
            return WrongUsage(err);
    }

    Race race;
    const std::string templateFile = TemplateFile(arguments);
    const std::optional<ArmyListRead> list = LoadDatafileAndList(race, arguments, err);
    if (!list)
        return kRefused;
    const std::vector<UnitRec>& army = list->units;
    TemplateModel model;
    const TemplateRead read = ReadTemplate(templateFile, model);
    if (!read)
        return Refuse(err, read.refusal);
    // The windows print an empty template; the tool says the file was wrong rather than report
    // a blank page as done.
    if (read.status == TemplateRead::Status::NotATemplate)
        return Refuse(err, messages::NotATemplate(templateFile));
    if (!BodyFitsOnPage(model))
        return Refuse(err, messages::kNoRoomForBody);
    // Points into list->units, which is const and stays in place until Print returns; null means
    // the whole army is printed.
    const UnitRec* unit = nullptr;
    if (wantedUnit) {
        const auto find = [&](const std::string& name) -> const UnitRec* {
            const auto found = std::find_if(army.begin(), army.end(),
                [&](const UnitRec& each) { return each.troopType == wantedUnit->first && each.name == name; });
            return found == army.end() ? nullptr : &*found;
        };
        unit = find(wantedUnit->second);
        // The name as typed on the command line, as it would be written into the list; no unit has
        // a name with a character the list's encoding cannot hold.
        if (!unit) {
            // The first search compared the bytes as typed. This one converts them to the list's
            // encoding, or the datafile's when the list has none: an accented letter typed as two
            // UTF-8 bytes may be a single byte in the file.
            const EncodedText typed = FromQt(
                QString::fromLocal8Bit(wantedUnit->second.c_str()), list->encoding.value_or(race.datafileEncoding));
            if (typed.unheld.empty())
                unit = find(typed.bytes);
        }
        if (!unit)
            return Refuse(err, messages::UnitNotFound(TroopWordWithoutBlank(wantedUnit->first), wantedUnit->second));
    } else if (army.empty()) {
        return Refuse(err, messages::kNothingToPrint);
    }

    // Both files are written whole or not at all: each is made beside its place first, and only
    // when both are complete do they replace what was there.
    std::vector<PendingFile> outputs;
    // The PDF is always the first entry and the layout, if wanted, the second; the contents
    // written below are matched by that order.
    outputs.reserve(2);
    outputs.emplace_back(arguments.Value("--pdf"));
    if (arguments.Has("--layout-json"))
        outputs.emplace_back(arguments.Value("--layout-json"));
    // Every clash is looked for before Create is called on any output, so that printing cannot
    // replace the datafile, the list or the template it reads.
    for (PendingFile& output : outputs) {
        for (const std::string& input : arguments.positional) {
            if (SameFile(output.Path(), input))
                return Refuse(err, messages::OutputIsAnInput(output.Path()));
        }
        if (SameFile(output.Path(), templateFile))
            return Refuse(err, messages::OutputIsAnInput(output.Path()));
    }
    if (outputs.size() > 1 && SameFile(outputs[0].Path(), outputs[1].Path()))
        return Refuse(err, messages::OutputsAreOneFile(outputs[0].Path(), outputs[1].Path()));
    // Created before the run, so a place that cannot be written to is reported before any drawing
    // is done.
    for (PendingFile& output : outputs) {
        if (const auto error = output.Create())
            return Refuse(err, messages::OutputNotWritten(output.Path(), error->Reason()));
    }

    PdfInMemory pdf(ToQt(PrintJobTitle(race.name, arguments.positional[1])),
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()), dpi);
    QPainter painter;
    if (!painter.begin(&pdf.Writer()))
        return Refuse(err, messages::OutputNotWritten(outputs[0].Path(), "the PDF writer refused it"));
    QtSurface surface(painter, &pdf.Writer());
    // The job points at race, army, model and unit rather than owning them; they are locals of
    // Print and outlive the run.
    PrintJob job;
    job.race = &race;
    job.army = &army;
    // The total is the whole army's, even when a single unit is printed.
    job.armyTotalText = std::to_string(ArmyTotal(TroopTypeTotals(army)));
    job.pointsLimit = list->pointsLimit;
    job.printTemplate = &model;
    job.listNote = list->listNote;
    job.settings.templateFile = templateFile;
    job.settings.fastPrinting = arguments.Has("--fast");
    job.settings.order = order;
    job.settings.referenceSheet = arguments.Has("--reference");
    job.unit = unit;
    std::ostringstream layoutText;
    JsonLayout layout(layoutText);
    RunPrintJob(job, surface, outputs.size() > 1 ? &layout : nullptr);
    // The PDF is complete only once the painter has ended, so this must come before pdf.Bytes() is
    // read.
    painter.end();
    if (!surface.PagesFed())
        return Refuse(err, messages::OutputNotWritten(outputs[0].Path(), "the PDF writer refused a page"));

    // Kept in a variable because contents holds only views; a view of the temporary that str()
    // returns would dangle.
    const std::string layoutContent = layoutText.str();
    const std::string_view contents[] = {pdf.Bytes(), layoutContent};
    // All writes come before the first commit, so a failed write of the layout does not leave a
    // new PDF beside an old layout. Without --layout-json the loop stops after the PDF and the
    // empty second text is not used.
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        if (const auto error = outputs[i].Write(contents[i]))
            return Refuse(err, messages::OutputNotWritten(outputs[i].Path(), error->Reason()));
    }
    for (PendingFile& output : outputs) {
        if (const auto error = output.Commit())
            return Refuse(err, messages::OutputNotWritten(output.Path(), error->Reason()));
    }
    return kDone;
}

} // namespace evenmarch::cli
