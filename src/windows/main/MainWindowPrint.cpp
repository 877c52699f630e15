// The main window's print commands.
#include "MainWindow.h"

#include "document/ArmyDocument.h"
#include "model/ArmyList.h"
#include "model/Messages.h"
#include "model/Race.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/PrinterOutput.h"
#include "platform/RadioGroup.h"
#include "platform/TextConversion.h"
#include "report/PrintRun.h"
#include "report/TemplateFile.h"
#include "windows/printing/PrintPreview.h"
#include "windows/printing/PrintingDialog.h"

#include <QPrinter>

#include <optional>

namespace evenmarch {

// Prints or previews the whole army list or one selected unit. The four menu handlers let
// ChooseWhatToPrint run the dialog, then pass its settings and the chosen unit to
// PrintOnChosenPrinter or ShowPrintPreview; PreviewPrintJob gets there without the dialog.
// Throughout, a null unit means the whole army. Both outputs read and check the template before
// they produce anything.
bool MainWindow::AnyUnitSelected() const
{
    return std::any_of(
        troopLists.begin(), troopLists.end(), [](const ListView* list) { return list->SelectedRow() >= 0; });
}

// Null comes back only after the user has been told, so callers stop without a second message.
const UnitRec* MainWindow::SelectedUnitToPrint()
{
    const std::optional<UnitId> selected = SelectedUnit();
    const UnitRec* unit = selected ? list_.Find(*selected) : nullptr;
    if (!unit)
        dialogs().ErrorBox(messages::kNoUnitSelected);
    return unit;
}

bool MainWindow::ReadPrintTemplate(const std::string& templateFile, TemplateModel& printTemplate)
{
    const TemplateRead read = ReadTemplate(templateFile, printTemplate);
    if (!read) {
        dialogs().ErrorBox(read.refusal);
        return false;
    }
    // A template that was read without error is still refused if its body has no room on the page.
    if (!BodyFitsOnPage(printTemplate)) {
        dialogs().ErrorBox(messages::kNoRoomForBody);
        return false;
    }
    return true;
}

void MainWindow::PrintOnChosenPrinter(const PrintSettings& settings, const UnitRec* unit)
{
    QPrinter printer(QPrinter::HighResolution);
    PrepareJobPrinter(printer, ToQt(PrintJobTitle(race_.name, document_.FileName())));
    if (!dialogs().ChoosePrinter(printer))
        return;
    // The template is read before the document begins, so a missing file prints no empty pages.
    TemplateModel printTemplate;
    if (!ReadPrintTemplate(settings.templateFile, printTemplate))
        return;
    // The lambda below holds job by reference, so job has to live until PrintOnPrinter returns.
    const PrintJob job = ListPrintJob(race_, list_, printTemplate, settings, unit);
    if (const auto failure = PrintOnPrinter(printer, [&job](Surface& surface) { RunPrintJob(job, surface); }))
        dialogs().ErrorBox(*failure);
}

void MainWindow::ShowPrintPreview(const PrintSettings& settings, const UnitRec* unit)
{
    TemplateModel printTemplate;
    if (!printPreview_ || !ReadPrintTemplate(settings.templateFile, printTemplate))
        return;
    printPreview_->PreviewPrintJob(printTemplate, settings, unit);
    ShowModal(*printPreview_);
}

// Three outcomes: an empty optional means stop, a null pointer means the whole army, and any other
// pointer is the unit to print.
std::optional<const UnitRec*> MainWindow::ChooseWhatToPrint(bool armyOffered)
{
    if (!printDialog_)
        return std::nullopt;
    RadioGroup* selection = printDialog_->SelectionGroup();
    // The dialog is reused, so without clearing, the army item would be added again at each call.
    selection->Clear();
    if (armyOffered)
        selection->AddItem(QString::fromLatin1(PrintingDialog::kArmyListItem));
    // With the army not offered, an empty list passes this test and ends in SelectedUnitToPrint,
    // which tells the user that no unit is selected.
    if (ShowModal(*printDialog_) != QDialog::Accepted || (armyOffered && list_.Empty()))
        return std::nullopt;
    // This gives an optional that holds a null pointer, so the handlers' test succeeds and the
    // army is printed.
    if (printDialog_->ArmyListChosen())
        return nullptr;
    if (const UnitRec* unit = SelectedUnitToPrint())
        return unit;
    return std::nullopt;
}

void MainWindow::PreviewPrintJob(const PrintSettings& settings, bool selectedUnitOnly)
{
    if (!selectedUnitOnly && list_.Empty()) {
        dialogs().ErrorBox(messages::kNothingToPrint);
        return;
    }
    const UnitRec* unit = selectedUnitOnly ? SelectedUnitToPrint() : nullptr;
    // A null unit after asking for the selected one means none was found; going on would preview
    // the whole army instead.
    if (!selectedUnitOnly || unit)
        ShowPrintPreview(settings, unit);
}

void MainWindow::onPrintClicked()
{
    if (const auto chosen = ChooseWhatToPrint(true))
        PrintOnChosenPrinter(printDialog_->Settings(), *chosen);
}

void MainWindow::onPrintUnitClicked()
{
    if (const auto chosen = ChooseWhatToPrint(false))
        PrintOnChosenPrinter(printDialog_->Settings(), *chosen);
}

void MainWindow::onPrintPreviewClicked()
{
    if (const auto chosen = ChooseWhatToPrint(true))
        ShowPrintPreview(printDialog_->Settings(), *chosen);
}

void MainWindow::onPreviewUnitClicked()
{
    if (const auto chosen = ChooseWhatToPrint(false))
        ShowPrintPreview(printDialog_->Settings(), *chosen);
}

} // namespace evenmarch
