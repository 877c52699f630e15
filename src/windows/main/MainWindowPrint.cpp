// The main window's print commands.
#include "MainWindow.h"

#include "document/ArmyDocument.h"
#include "model/ArmyList.h"
#include "model/FileAccess.h"
#include "model/Messages.h"
#include "model/Race.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/PdfInMemory.h"
#include "platform/PrintQueue.h"
#include "platform/QtSurface.h"
#include "platform/RadioGroup.h"
#include "platform/TextConversion.h"
#include "report/PrintRun.h"
#include "report/ReferenceSheetPrint.h"
#include "report/TemplateFile.h"
#include "windows/printing/PrintingDialog.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>

#include <optional>

namespace evenmarch {

namespace {

// One unit's run, with its reference sheet after it when the printing dialog asks for one.
std::function<void(PrintEngine&, const TemplateModel&)> UnitRun(
    const Race& race, const UnitRec* unit, const PrintSettings& settings)
{
    return [&race, unit, &settings](PrintEngine& engine, const TemplateModel& printTemplate) {
        PrintSingleUnit(engine, *unit);
        if (settings.referenceSheet)
            PrintReferenceSheet(engine, race, printTemplate, {unit});
    };
}

} // namespace

bool MainWindow::AnyUnitSelected() const
{
    return std::any_of(
        troopLists.begin(), troopLists.end(), [](const ListView* list) { return list->SelectedRow() >= 0; });
}

const UnitRec* MainWindow::SelectedUnitToPrint()
{
    const std::optional<UnitId> selected = SelectedUnit();
    const UnitRec* unit = selected ? list_.Find(*selected) : nullptr;
    if (!unit)
        dialogs().ErrorBox(messages::kNoUnitSelected);
    return unit;
}

void MainWindow::PrintOnChosenPrinter(const std::function<void(PrintEngine&, const TemplateModel&)>& print)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(ToQt(PrintJobTitle(race_.name, document_.FileName())));
    if (!dialogs().ChoosePrinter(printer))
        return;
    // The template is read before the document begins, so a missing file prints no empty pages. It
    // is read apart from the one the report generator designs, which printing leaves alone.
    TemplateModel printTemplate;
    const TemplateRead read = ReadTemplate(printDialog_->Settings().templateFile, printTemplate);
    if (!read) {
        dialogs().ErrorBox(read.refusal);
        return;
    }
    if (!BodyFitsOnPage(printTemplate)) {
        dialogs().ErrorBox(messages::kNoRoomForBody);
        return;
    }
    printer.setPageOrientation(QPageLayout::Portrait);
    // A PDF has no edge a printer cannot reach: its pages start at the sheet's corner, as the
    // command-line tool's do.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        printer.setPageMargins(QMarginsF());
    const std::string target = PrintTarget(printer);
    // A file is printed as the command-line tool prints it: drawn in memory, written beside the
    // file and put in its place only when complete, so a write that fails is said and leaves the
    // old file whole.
    std::optional<PendingFile> file;
    std::optional<PdfInMemory> pdf;
    if (!printer.outputFileName().isEmpty()) {
        file.emplace(QFile::encodeName(printer.outputFileName()).toStdString());
        if (file->Create()) {
            dialogs().ErrorBox(messages::PrintNotStarted(target));
            return;
        }
        pdf.emplace(printer.docName(), printer.pageLayout(), printer.resolution());
    } else if (const auto refusal = PrintQueueRefusal(target)) {
        dialogs().ErrorBox(*refusal);
        return;
    }
    QPagedPaintDevice& pages = pdf ? static_cast<QPagedPaintDevice&>(pdf->Writer()) : printer;
    QPainter painter;
    if (!painter.begin(&pages)) {
        dialogs().ErrorBox(messages::PrintNotStarted(target));
        return;
    }
    QtSurface surface(painter, &pages);
    PrintEngine engine(race_, list_.Units(), printTemplate, surface, PrintEngine::kPrinterZoom,
        printDialog_->Settings().fastPrinting, std::to_string(list_.ArmyTotal()));
    engine.SetPointsLimit(list_.Limit());
    engine.SetListNote(list_.Note());
    print(engine, printTemplate);
    const bool ended = painter.end();
    if (!ended || !surface.PagesFed() || printer.printerState() == QPrinter::Error) {
        dialogs().ErrorBox(messages::PrintFailed(target));
        return;
    }
    if (file) {
        std::optional<FileError> error = file->Write(pdf->Bytes());
        if (!error)
            error = file->Commit();
        if (error)
            dialogs().ErrorBox(messages::OutputNotWritten(target, error->Reason()));
    }
}

void MainWindow::onPrintClicked()
{
    if (!printDialog_)
        return;
    RadioGroup* selection = printDialog_->SelectionGroup();
    selection->Clear();
    selection->AddItem(QString::fromLatin1(PrintingDialog::kArmyListItem));
    if (ShowModal(*printDialog_) != QDialog::Accepted || list_.Empty())
        return;
    if (selection->ItemIndex() == 1) {
        if (const UnitRec* unit = SelectedUnitToPrint())
            PrintOnChosenPrinter(UnitRun(race_, unit, printDialog_->Settings()));
        return;
    }
    const std::vector<std::string>& order = printDialog_->Settings().order;
    const bool printReserve = printDialog_->Settings().printReserve;
    PrintOnChosenPrinter([this, &order, printReserve](PrintEngine& engine, const TemplateModel& printTemplate) {
        PrintArmyList(engine, list_.Units(), order, printTemplate.pageBreakOn);
        if (printReserve)
            PrintReserve(engine, list_.Units(), order, printTemplate.pageBreakOn);
        if (printDialog_->Settings().referenceSheet)
            PrintReferenceSheet(engine, race_, printTemplate, PrintedUnits(list_.Units(), order));
    });
}

void MainWindow::onPrintUnitClicked()
{
    if (!printDialog_)
        return;
    printDialog_->SelectionGroup()->Clear();
    if (ShowModal(*printDialog_) != QDialog::Accepted)
        return;
    if (const UnitRec* unit = SelectedUnitToPrint())
        PrintOnChosenPrinter(UnitRun(race_, unit, printDialog_->Settings()));
}

} // namespace evenmarch
