/*
 * Checks which name a print job's target goes by, and that a queue unknown to the printing system
 * is refused with a message naming it.
 */
#include "platform/PrintQueue.h"
#include "model/Messages.h"

#include <QPrinter>

#include <gtest/gtest.h>

namespace evenmarch {
namespace {

TEST(PrintQueue, AJobIntoAFileIsNamedByTheFile)
{
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("/tmp/army list.pdf"));
    EXPECT_EQ(PrintTarget(printer), "/tmp/army list.pdf");
}

TEST(PrintQueue, APrinterThePrintingSystemDoesNotKnowIsNamed)
{
#ifndef EVENMARCH_WITH_CUPS
    GTEST_SKIP() << "built without CUPS: the queue is not asked";
#endif
    // As when the printer was removed while the print dialog was open.
    const std::string gone = "Evenmarch test printer that is not there";
    EXPECT_EQ(PrintQueueRefusal(gone), messages::PrinterNotFound(gone));
    // The message must repeat the whole string, including the part after the slash, not just the
    // queue name before it.
    EXPECT_EQ(PrintQueueRefusal(gone + "/draft"), messages::PrinterNotFound(gone + "/draft"));
}

} // namespace
} // namespace evenmarch
