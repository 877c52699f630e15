#include "PrinterOutput.h"

#include "PdfInMemory.h"
#include "PrintQueue.h"
#include "QtSurface.h"
#include "model/FileAccess.h"
#include "model/Messages.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>

namespace evenmarch {

void PrepareJobPrinter(QPrinter& printer, const QString& title)
{
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(title);
}

std::optional<std::string> PrintOnPrinter(QPrinter& printer, const std::function<void(Surface&)>& draw)
{
    printer.setPageOrientation(QPageLayout::Portrait);
    // A PDF has no edge a printer cannot reach: its pages start at the sheet's corner, as the
    // command-line tool's do.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        printer.setPageMargins(QMarginsF());
    const std::string target = PrintTarget(printer);
    // A file is printed as the command-line tool prints it, so that a failed write is said.
    std::optional<PendingFile> file;
    std::optional<PdfInMemory> pdf;
    if (!printer.outputFileName().isEmpty()) {
        file.emplace(QFile::encodeName(printer.outputFileName()).toStdString());
        if (file->Create())
            return messages::PrintNotStarted(target);
        pdf.emplace(printer.docName(), printer.pageLayout(), printer.resolution());
    } else if (auto refusal = PrintQueueRefusal(target)) {
        return refusal;
    }
    QPagedPaintDevice& pages = pdf ? static_cast<QPagedPaintDevice&>(pdf->Writer()) : printer;
    QPainter painter;
    if (!painter.begin(&pages))
        return messages::PrintNotStarted(target);
    QtSurface surface(painter, &pages);
    draw(surface);
    const bool ended = painter.end();
    if (!ended || !surface.PagesFed() || printer.printerState() == QPrinter::Error)
        return messages::PrintFailed(target);
    if (file) {
        std::optional<FileError> error = file->Write(pdf->Bytes());
        if (!error)
            error = file->Commit();
        if (error)
            return messages::OutputNotWritten(target, error->Reason());
    }
    return std::nullopt;
}

} // namespace evenmarch
