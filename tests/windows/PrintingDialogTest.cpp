/*
 * Drives the Printing dialog and the print preview through scripted user actions and checks what
 * comes out, mostly by reading the resulting PDFs back with poppler's command-line tools. A test
 * first queues its answers to the dialogs that will open, then triggers a menu action or slot,
 * which runs those dialogs before it returns, and only then inspects the PDF, the settings or the
 * document. PrintingDialogTest opens the sample list for each test and holds the PDF readers.
 * PrintPreviewTest builds on it with page images and a recording surface, so preview and print can
 * be compared.
 */
#include "EditorsFixture.h"
#include "RecordingSurface.h"
#include "model/FileAccess.h"
#include "model/ListFiles.h"
#include "model/Messages.h"
#include "platform/RadioGroup.h"
#include "report/PrintRun.h"
#include "report/TemplateFile.h"
#include "windows/printing/PrintPreview.h"

#include <QCheckBox>
#include <QDir>
#include <QGraphicsView>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>

#include <sys/resource.h>

namespace evenmarch {
namespace {

// The macro has to be a string literal. kList is built from kData, so kData must stay above it:
// globals of one source file are initialised in the order they are written.
const std::string kData = EVENMARCH_SAMPLE_DATA_DIR;
const std::string kList = kData + "/lists/ashen_host.evl";

// Every test starts with the main window shown, the sample race loaded and the sample list open,
// so the tests can name its units and count on six of them.
class PrintingDialogTest : public EditorsTest {
protected:
    void SetUp() override
    {
        windows.mainWindow.show();
        windows.mainWindow.LoadDatafile(kData + "/races/ashen_concord.ini");
        // The answer is queued before the action is triggered, because the action asks for its
        // file while it runs.
        dialogs.ExpectOpenFile(kList);
        Find<QAction>(windows.mainWindow, "openListAction")->trigger();
    }

    // Gives a path inside this test's own folder without creating anything there, so it also
    // serves for files that must be missing.
    std::string Path(const char* name) const { return QDir(folder.path()).filePath(QLatin1String(name)).toStdString(); }

    // A copy of the sample template with the page break set as asked.
    std::string Template(bool pageBreak)
    {
        TemplateModel model;
        EXPECT_TRUE(ReadTemplate(kData + "/templates/roster.evr", model));
        model.pageBreakOn = pageBreak;
        // The two variants have names of their own and can exist side by side. Asking for the same
        // variant again rewrites the same file, so the folder gains no further entry.
        const std::string path = Path(pageBreak ? "paged.evr" : "flowing.evr");
        EXPECT_FALSE(WriteTemplate(path, model).has_value());
        return path;
    }

    // Captions in index order, so one comparison checks both which choices are offered and the
    // index each one has for Choose.
    static QStringList Items(RadioGroup* group)
    {
        QStringList items;
        for (int i = 0; i < group->Count(); ++i)
            items << group->ItemText(i);
        return items;
    }

    static bool OrderEnabled(PrintingDialog& dialog)
    {
        return Find<QListWidget>(dialog, "printOrderList")->isEnabled();
    }

    // The text of each page of a PDF, as a reader extracts it.
    static QStringList PdfPages(const std::string& file)
    {
        QProcess extract;
        // The final "-" sends the text to standard output instead of a file beside the PDF.
        extract.start(QStringLiteral("pdftotext"), {QString::fromStdString(file), QStringLiteral("-")});
        EXPECT_TRUE(extract.waitForFinished(30000)) << "pdftotext did not run";
        QStringList pages = QString::fromUtf8(extract.readAllStandardOutput()).split(QLatin1Char('\f'));
        // pdftotext ends each page with a form feed, so two pages "a\fb\f" split into "a", "b" and
        // an empty tail. The tail has to go, or every page count would be one too high.
        if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
            pages.removeLast();
        return pages;
    }

    // What a poppler tool says of a PDF.
    static QString Poppler(const char* tool, const QStringList& arguments)
    {
        QProcess run;
        // A tool that cannot start or overruns its 30 seconds marks the test as failed, yet the
        // function still returns what it has read, so callers must cope with empty text.
        run.start(QString::fromLatin1(tool), arguments);
        EXPECT_TRUE(run.waitForFinished(30000)) << tool << " did not run";
        return QString::fromUtf8(run.readAllStandardOutput());
    }

    // The words of a PDF's first page with the top-left corners of their boxes, in points.
    static QStringList PlacedWords(const std::string& file)
    {
        const QString page = Poppler("pdftotext",
            {QStringLiteral("-bbox"), QStringLiteral("-l"), QStringLiteral("1"), QString::fromStdString(file),
                QStringLiteral("-")});
        // The pattern takes xMin, yMin and the word itself, and skips the other attributes of the
        // tag with [^>]*.
        static const QRegularExpression word(
            QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
        QStringList placed;
        for (auto match = word.globalMatch(page); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            // Rounding to whole points hides tiny differences in the written coordinates: a word
            // at xMin 139.6 and yMin 37.2 becomes "... at 140,37".
            placed << QStringLiteral("%1 at %2,%3")
                          .arg(found.captured(3))
                          .arg(found.captured(1).toDouble(), 0, 'f', 0)
                          .arg(found.captured(2).toDouble(), 0, 'f', 0);
        }
        return placed;
    }

    static QString Title(const std::string& file)
    {
        // Title is one line among several in pdfinfo's output, and without the multiline option ^
        // would match only at the very start of the text. With no such line the capture is empty.
        static const QRegularExpression title(QStringLiteral("^Title: *(.*)$"), QRegularExpression::MultilineOption);
        return title.match(Poppler("pdfinfo", {QString::fromStdString(file)})).captured(1);
    }

    // The command-line tool prints the sample list through a template into a PDF.
    static void PrintWithTheTool(const std::string& templateFile, const std::string& pdf)
    {
        // The tool runs as a separate process and reads the race, list and template from disk, so
        // it knows nothing of unsaved changes in the window's documents.
        QProcess tool;
        tool.start(QStringLiteral(EVENMARCH_CLI_PROGRAM),
            {QStringLiteral("print"), QString::fromStdString(kData + "/races/ashen_concord.ini"),
                QString::fromStdString(kList), QString::fromStdString(templateFile), QStringLiteral("--pdf"),
                QString::fromStdString(pdf)});
        // An ASSERT macro returns from this helper only, which is why it returns void. The calling
        // test goes on after a failure here.
        ASSERT_TRUE(tool.waitForFinished(60000));
        ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    }

    // Scripts the Printing dialog: the template file is chosen with the browse button, then OK.
    void ScriptPrintingDialog(const std::string& templateFile, std::function<void(PrintingDialog&)> check = {})
    {
        dialogs.ExpectOpenFile(templateFile); // the answers come in the order the windows ask
        // The lambda runs later, when the test triggers its action, so it copies templateFile and
        // check. Capturing them by reference would leave it with arguments that are gone by then.
        modals.Expect<PrintingDialog>("PrintingDialog", [=](PrintingDialog& dialog) {
            // The check sees the dialog as it opened, before a template is picked, and whatever it
            // changes there is still in force when OK is clicked.
            if (check)
                check(dialog);
            Click(dialog, "browseTemplateButton");
            Click(dialog, "okButton");
        });
    }

    // Clicks the radio button as a user would, found by its object name: item 1 is the child named
    // "Item1". The item must be on offer, since the button found is used unchecked.
    static void Choose(PrintingDialog& dialog, int item)
    {
        dialog.SelectionGroup()->findChild<QRadioButton*>(QStringLiteral("Item%1").arg(item))->click();
    }

    // googletest makes a new fixture object for each test, so each test gets an empty folder, and
    // its contents are deleted with the object.
    QTemporaryDir folder;
};

// Opens the dialog twice from the same menu command, before and after a row is selected, and
// expects the second choice only the second time.
TEST_F(PrintingDialogTest, TheMenuCommandOffersTheSelectedUnitOnlyWhenOneIsSelected)
{
    const std::string paper = Path("army.pdf");
    modals.Expect<PrintingDialog>("PrintingDialog", [&](PrintingDialog& dialog) {
        EXPECT_EQ(Items(dialog.SelectionGroup()), QStringList{QString::fromLatin1(PrintingDialog::kArmyListItem)});
        EXPECT_EQ(dialog.SelectionGroup()->ItemIndex(), 0);
        EXPECT_TRUE(OrderEnabled(dialog));
        EXPECT_FALSE(Find<QPushButton>(dialog, "okButton")->isEnabled()); // no template yet
        Click(dialog, "cancelButton");
    });
    Find<QAction>(windows.mainWindow, "printAction")->trigger();

    windows.mainWindow.TroopList(0)->SetSelectedRow(0);
    modals.Expect<PrintingDialog>("PrintingDialog", [&](PrintingDialog& dialog) {
        RadioGroup* group = dialog.SelectionGroup();
        EXPECT_EQ(Items(group),
            (QStringList{QString::fromLatin1(PrintingDialog::kArmyListItem),
                QString::fromLatin1(PrintingDialog::kSelectedUnitItem)}));
        EXPECT_EQ(group->ItemIndex(), 0);
        // A single unit has no order to choose, so item 1 must switch off the order list and its
        // buttons, and going back to item 0 must switch the list on again.
        Choose(dialog, 1);
        EXPECT_FALSE(OrderEnabled(dialog));
        EXPECT_FALSE(Find<QPushButton>(dialog, "moveUpButton")->isEnabled());
        Choose(dialog, 0);
        EXPECT_TRUE(OrderEnabled(dialog));
        Click(dialog, "cancelButton");
    });
    Find<QAction>(windows.mainWindow, "printAction")->trigger();
}

// Unlike the menu command, the popup offers no army choice: the selected unit is item 0 here, not
// item 1, and the order list is disabled from the start.
TEST_F(PrintingDialogTest, ThePopupCommandOffersTheSelectedUnitAlone)
{
    SelectUnit(2, 1);
    modals.Expect<PrintingDialog>("PrintingDialog", [&](PrintingDialog& dialog) {
        EXPECT_EQ(Items(dialog.SelectionGroup()), QStringList{QString::fromLatin1(PrintingDialog::kSelectedUnitItem)});
        EXPECT_EQ(dialog.SelectionGroup()->ItemIndex(), 0);
        EXPECT_FALSE(OrderEnabled(dialog));
        Click(dialog, "cancelButton");
    });
    windows.mainWindow.onPrintUnitClicked();
}

TEST_F(PrintingDialogTest, ThePrintOrderMovesWithinItsEndsAndIsKept)
{
    modals.Expect<PrintingDialog>("PrintingDialog", [&](PrintingDialog& dialog) {
        auto* order = Find<QListWidget>(dialog, "printOrderList");
        // Moving the first row up and the last row down must change nothing, so after both clicks
        // the order is still the initial HQ, EL, TR, FA, HS.
        order->setCurrentRow(0);
        Click(dialog, "moveUpButton");
        order->setCurrentRow(4);
        Click(dialog, "moveDownButton");
        EXPECT_EQ(dialog.PrintOrder(), (std::vector<std::string>{"HQ", "EL", "TR", "FA", "HS"}));
        // The second click relies on the selection following the moved row: HS goes from index 4
        // to 3 to 2, giving HQ, EL, HS, TR, FA. Moving row 0 down then swaps HQ and EL.
        Click(dialog, "moveUpButton"); // Heavy Support up to fourth, then third
        Click(dialog, "moveUpButton");
        order->setCurrentRow(0);
        Click(dialog, "moveDownButton");
        EXPECT_EQ(dialog.PrintOrder(), (std::vector<std::string>{"EL", "HQ", "HS", "TR", "FA"}));
        Click(dialog, "cancelButton");
    });
    Find<QAction>(windows.mainWindow, "printAction")->trigger();
    // The dialog was left with Cancel, yet the new order must be there when it opens again: the
    // order is kept whichever way the dialog closes.
    modals.Expect<PrintingDialog>("PrintingDialog", [&](PrintingDialog& dialog) {
        EXPECT_EQ(dialog.PrintOrder(), (std::vector<std::string>{"EL", "HQ", "HS", "TR", "FA"}));
        Click(dialog, "cancelButton");
    });
    Find<QAction>(windows.mainWindow, "printAction")->trigger();
}

// Each row carries its troop type: the order never depends on the captions, even were two the same.
TEST_F(PrintingDialogTest, ThePrintOrderIsWhatTheRowsStandForWhateverTheyShow)
{
    modals.Expect<PrintingDialog>("PrintingDialog", [&](PrintingDialog& dialog) {
        auto* order = Find<QListWidget>(dialog, "printOrderList");
        // With all five captions alike, an order read back from the texts could not tell the rows
        // apart. Moving row 2 up twice must still yield TR first, then HQ, EL, FA, HS.
        for (int row = 0; row < order->count(); ++row)
            order->item(row)->setText(QStringLiteral("Troops"));
        order->setCurrentRow(2);
        Click(dialog, "moveUpButton");
        Click(dialog, "moveUpButton");
        EXPECT_EQ(dialog.PrintOrder(), (std::vector<std::string>{"TR", "HQ", "EL", "FA", "HS"}));
        Click(dialog, "cancelButton");
    });
    Find<QAction>(windows.mainWindow, "printAction")->trigger();
}

TEST_F(PrintingDialogTest, TheNumbersLineUpWithTheOrderRowsAtEverySize)
{
    // Each number's middle against the middle of its row, in the dialog's coordinates.
    const auto expectAligned = [](PrintingDialog& dialog) {
        // Pending events and the layout are settled first; otherwise positions read right after a
        // resize could still be the old ones.
        QCoreApplication::processEvents();
        dialog.layout()->activate();
        auto* order = Find<QListWidget>(dialog, "printOrderList");
        for (int row = 0; row < 5; ++row) {
            auto* number
                = Find<QLabel>(dialog, QStringLiteral("printOrderNumber%1").arg(row + 1).toLatin1().constData());
            // The label and the list's viewport have coordinate systems of their own, so both
            // middles are mapped into the dialog before they are compared. The tolerance of one
            // pixel absorbs the rounding of integer centres.
            const int numberMiddle = number->mapTo(&dialog, number->rect().center()).y();
            const int rowMiddle
                = order->viewport()->mapTo(&dialog, order->visualItemRect(order->item(row)).center()).y();
            EXPECT_NEAR(numberMiddle, rowMiddle, 1) << "row " << row + 1 << " at height " << dialog.height();
        }
    };
    // With a unit selected the menu's dialog shows two choices, while the popup's dialog further
    // down shows one. The numbers have to line up in both, and also after the dialog grows by 120
    // pixels.
    windows.mainWindow.TroopList(2)->SetSelectedRow(0);
    modals.Expect<PrintingDialog>("PrintingDialog", [&](PrintingDialog& dialog) {
        expectAligned(dialog);
        dialog.resize(dialog.width(), dialog.height() + 120);
        expectAligned(dialog);
        Click(dialog, "cancelButton");
    });
    Find<QAction>(windows.mainWindow, "printAction")->trigger();
    // Makes the third troop list the current one, so that the popup command finds the row selected
    // in it above.
    windows.mainWindow.onTroopListClicked(2);
    modals.Expect<PrintingDialog>("PrintingDialog", [&](PrintingDialog& dialog) {
        expectAligned(dialog);
        Click(dialog, "cancelButton");
    });
    windows.mainWindow.onPrintUnitClicked();
}

TEST_F(PrintingDialogTest, OkWaitsForATemplateFile)
{
    const std::string chosen = kData + "/templates/roster.evr";
    dialogs.ExpectOpenFile(chosen);
    dialogs.ExpectPrinter(std::nullopt); // the user then cancels the print dialog
    modals.Expect<PrintingDialog>("PrintingDialog", [&](PrintingDialog& dialog) {
        auto* ok = Find<QPushButton>(dialog, "okButton");
        EXPECT_FALSE(ok->isEnabled());
        // Only the browse button unlocks OK. The typed name is then replaced by the browsed one,
        // as the check on the field's text shows.
        QTest::keyClicks(Find<QLineEdit>(dialog, "templateFileEdit"), QStringLiteral("typed.evr"));
        EXPECT_FALSE(ok->isEnabled()); // typing does not enable it
        Click(dialog, "browseTemplateButton");
        EXPECT_EQ(dialogs.LastFileRequest().filter, "Evenmarch Templates|*.evr");
        EXPECT_EQ(Find<QLineEdit>(dialog, "templateFileEdit")->text().toStdString(), chosen);
        EXPECT_TRUE(ok->isEnabled());
        Find<QCheckBox>(dialog, "fastPrintingCheckBox")->setChecked(true);
        Click(dialog, "okButton");
    });
    Find<QAction>(windows.mainWindow, "printAction")->trigger();
    // The choices are stored when OK is clicked, even though the print dialog that follows was
    // cancelled and nothing was printed.
    EXPECT_EQ(windows.printSettings.templateFile, chosen);
    EXPECT_TRUE(windows.printSettings.fastPrinting);

    modals.Expect<PrintingDialog>("PrintingDialog", [&](PrintingDialog& dialog) {
        EXPECT_TRUE(Find<QPushButton>(dialog, "okButton")->isEnabled()); // the name is still there
        // Clearing the field is noticed at the click on OK, not before. The error is shown and the
        // dialog stays open, so the user can choose again or cancel.
        Find<QLineEdit>(dialog, "templateFileEdit")->clear();
        dialogs.ExpectError(messages::kNoTemplateChosen);
        Click(dialog, "okButton");
        EXPECT_TRUE(dialog.isVisible());
        Click(dialog, "cancelButton");
    });
    Find<QAction>(windows.mainWindow, "printAction")->trigger();
}

TEST_F(PrintingDialogTest, TheArmyListPrintsInTheChosenOrder)
{
    const std::string paper = Path("army.pdf");
    ScriptPrintingDialog(Template(false), [](PrintingDialog& dialog) {
        auto* order = Find<QListWidget>(dialog, "printOrderList");
        order->setCurrentRow(4); // Heavy Support to the top
        // Four moves take the last row from index 4 to 0; the other rows keep their order and each
        // slide down by one.
        for (int i = 0; i < 4; ++i)
            Click(dialog, "moveUpButton");
    });
    dialogs.ExpectPrinter(paper);
    Find<QAction>(windows.mainWindow, "printAction")->trigger();

    const QStringList pages = PdfPages(paper);
    ASSERT_EQ(pages.size(), 2);
    // The pages are joined into one text so that positions can be compared across the page
    // boundary.
    const QString all = pages.join(QString());
    const QStringList units{QStringLiteral("Kiln Crawler"), QStringLiteral("Marshal's Host"),
        QStringLiteral("Forgeguard"), QStringLiteral("First Line"), QStringLiteral("Outriders"),
        QStringLiteral("Cinder Riders")};
    // Each unit must appear after the one before it. indexOf gives -1 for a name it does not find,
    // and no position is less than that, so a missing name on the right-hand side fails its
    // comparison.
    for (int i = 1; i < units.size(); ++i)
        EXPECT_LT(all.indexOf(units[i - 1]), all.indexOf(units[i])) << units[i].toStdString();
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Ashen Concord")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Ashen Concord"))); // the header on every page
}

TEST_F(PrintingDialogTest, WithThePageBreakEveryUnitHasAPageOfItsOwn)
{
    const std::string paper = Path("paged.pdf");
    ScriptPrintingDialog(Template(true));
    dialogs.ExpectPrinter(paper);
    Find<QAction>(windows.mainWindow, "printAction")->trigger();
    const QStringList pages = PdfPages(paper);
    // One page for each of the list's six units. The order is the initial one, so the HQ unit
    // comes first and the Heavy Support unit last.
    ASSERT_EQ(pages.size(), 6);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Marshal's Host")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Forgeguard")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Forgeguard")));
    EXPECT_TRUE(pages[5].contains(QStringLiteral("Kiln Crawler")));
}

TEST_F(PrintingDialogTest, PrintingReadsItsTemplateApartAndLeavesTheDesignAlone)
{
    // An unsaved design in the report generator: no labels, the page break on.
    windows.templateDocument.SetPageBreak(true);
    // A copy taken before printing, to compare the document with afterwards. Setting the page
    // break has already marked the document as modified, and printing must not clear that either.
    const TemplateModel designed = windows.templateDocument.Template();
    const std::string paper = Path("flowing.pdf");
    ScriptPrintingDialog(Template(false));
    dialogs.ExpectPrinter(paper);
    Find<QAction>(windows.mainWindow, "printAction")->trigger();
    const QStringList pages = PdfPages(paper);
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_LT(pages.size(), 6); // the chosen file's flowing units, not the design's page break
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Forgeguard")));
    EXPECT_TRUE(windows.templateDocument.Template() == designed);
    EXPECT_TRUE(windows.templateDocument.Modified());
}

TEST_F(PrintingDialogTest, ThePopupPrintsTheSelectedUnitAlone)
{
    const std::string paper = Path("unit.pdf");
    // Picks the second unit of the Troops list. First Line, its neighbour in the same list, must
    // then not appear in the PDF.
    SelectUnit(2, 1);
    ScriptPrintingDialog(Template(false));
    dialogs.ExpectPrinter(paper);
    windows.mainWindow.onPrintUnitClicked();
    const QStringList pages = PdfPages(paper);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Outriders")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("First Line")));
}

TEST_F(PrintingDialogTest, AMissingTemplateOrUnitIsSaidAndNothingIsPrinted)
{
    const std::string paper = Path("none.pdf");
    ScriptPrintingDialog(Path("missing.evr"));
    // A printer is still chosen here, but the unreadable template must stop the job before the
    // output file is created.
    dialogs.ExpectPrinter(paper);
    dialogs.ExpectError(messages::TemplateUnreadable(Path("missing.evr")));
    Find<QAction>(windows.mainWindow, "printAction")->trigger();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(paper)));

    // The selected-unit choice with no unit selected in the current troop type's list.
    windows.mainWindow.TroopList(0)->SetSelectedRow(0);
    windows.mainWindow.onTroopListClicked(1);
    dialogs.ExpectOpenFile(kData + "/templates/roster.evr");
    // No printer answer is queued this time: the missing unit is reported without a printer being
    // asked for.
    dialogs.ExpectError(messages::kNoUnitSelected);
    modals.Expect<PrintingDialog>("PrintingDialog", [&](PrintingDialog& dialog) {
        Choose(dialog, 1);
        Click(dialog, "browseTemplateButton");
        Click(dialog, "okButton");
    });
    Find<QAction>(windows.mainWindow, "printAction")->trigger();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(paper)));
}

TEST_F(PrintingDialogTest, TheWindowAndTheToolPrintAlike)
{
    const std::string fromWindow = Path("window.pdf");
    const std::string fromTool = Path("tool.pdf");
    ScriptPrintingDialog(Template(false));
    dialogs.ExpectPrinter(fromWindow);
    Find<QAction>(windows.mainWindow, "printAction")->trigger();
    PrintWithTheTool(Template(false), fromTool);

    const QStringList placed = PlacedWords(fromWindow);
    // Two empty lists would compare equal, so a good number of words is demanded before the
    // comparison. It also makes sure that first() below has an element to return.
    ASSERT_GT(placed.size(), 100);
    // From the sheet's corner: 10 mm and the label's own place, no margin of the PDF writer's.
    EXPECT_TRUE(placed.contains(QStringLiteral("Ashen at 140,37"))) << placed.first().toStdString();
    // Same words, same order and same positions to the point, so the window and the tool have to
    // lay out the page alike.
    EXPECT_EQ(placed, PlacedWords(fromTool));
}

TEST_F(PrintingDialogTest, APrintJobIsTitledWithTheRaceAndTheList)
{
    const std::string fromWindow = Path("window.pdf");
    ScriptPrintingDialog(Template(false));
    dialogs.ExpectPrinter(fromWindow);
    Find<QAction>(windows.mainWindow, "printAction")->trigger();
    // The title joins the race's name and the list's file name, less its folder and extension:
    // lists/ashen_host.evl gives "ashen_host".
    EXPECT_EQ(Title(fromWindow).toStdString(), "Ashen Concord - ashen_host");

    const std::string fromTool = Path("tool.pdf");
    PrintWithTheTool(Template(false), fromTool);
    EXPECT_EQ(Title(fromTool).toStdString(), "Ashen Concord - ashen_host");

    // A list not saved yet has no name: the race alone.
    windows.armyDocument.Open(std::vector<UnitRec>(Units()), windows.armyDocument.List().Limit(), std::string(),
        windows.armyDocument.FileEncoding(), true);
    // Printed over the earlier window.pdf, so the title read below can only be right if the file
    // was really replaced.
    ScriptPrintingDialog(Template(false));
    dialogs.ExpectPrinter(fromWindow);
    Find<QAction>(windows.mainWindow, "printAction")->trigger();
    EXPECT_EQ(Title(fromWindow).toStdString(), "Ashen Concord");
}

TEST_F(PrintingDialogTest, APrintJobThatCannotBeginIsSaidNamingWhereItWentAndTheListStays)
{
    // The folder in this path is never created, so the output cannot be opened and the job fails
    // at its start, not in the middle.
    const std::string unreachable = Path("no such folder/army.pdf");
    // The list as opened, with a change not saved.
    windows.armyDocument.Open(std::vector<UnitRec>(Units()), windows.armyDocument.List().Limit(), kList,
        windows.armyDocument.FileEncoding(), false);
    const std::size_t units = Units().size();
    ScriptPrintingDialog(Template(false));
    dialogs.ExpectPrinter(unreachable);
    dialogs.ExpectError(messages::PrintNotStarted(unreachable));
    Find<QAction>(windows.mainWindow, "printAction")->trigger();
    // A failed print must leave the document untouched: the same number of units, still marked as
    // unsaved and still under its own name.
    EXPECT_EQ(Units().size(), units);
    EXPECT_TRUE(windows.armyDocument.HasUnsavedChanges());
    EXPECT_EQ(windows.armyDocument.FileName(), kList);
}

TEST_F(PrintingDialogTest, APdfThatCannotBeWrittenIsSaidAndTheOldOneStaysWhole)
{
    const std::string paper = Path("army.pdf");
    std::ofstream(paper, std::ios::binary) << "the old PDF";
    ScriptPrintingDialog(Template(false));
    // Listed after the template and the old PDF have been written, so that both are in it. Any
    // partial or temporary file left behind by the failed print would make the later comparison
    // fail.
    const QStringList before = QDir(folder.path()).entryList(QDir::Files);
    dialogs.ExpectPrinter(paper);
    // EFBIG is the error a write gets when it passes the process's file size limit, so the message
    // has to carry the system's own text for it.
    dialogs.ExpectError(messages::OutputNotWritten(paper, std::strerror(EFBIG)));
    {
        // No file may grow beyond 16 KB while printing, a third of the PDF: its write fails as on
        // a full disk.
        const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit previous{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
        // Only the soft limit is lowered. The hard limit is carried over from the copy, because a
        // process without privileges could not raise it again afterwards.
        rlimit small = previous;
        small.rlim_cur = 16384;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        Find<QAction>(windows.mainWindow, "printAction")->trigger();
        // The limit holds for every file the process writes, the test's own included, so it is
        // lifted before anything else is checked.
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousSignal);
    }
    std::ifstream kept(paper, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), std::istreambuf_iterator<char>()), "the old PDF");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), before);

    // With room, the same print replaces it.
    ScriptPrintingDialog(Template(false));
    dialogs.ExpectPrinter(paper);
    Find<QAction>(windows.mainWindow, "printAction")->trigger();
    EXPECT_EQ(PdfPages(paper).size(), 2);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), before);
}

TEST_F(PrintingDialogTest, ATemplateThatCannotBePrintedIsRefusedAndNothingIsPrinted)
{
    // A footer taller than the page leaves the body no room; a label text longer than any label shows.
    std::ifstream sample(kData + "/templates/roster.evr", std::ios::binary);
    // The braces are needed: with parentheses this line would be read as the declaration of a
    // function.
    const std::string roster{std::istreambuf_iterator<char>(sample), std::istreambuf_iterator<char>()};
    std::ofstream(Path("tall.evr"), std::ios::binary)
        << roster << "F,0,8,2000,200,16777215,0,1,DejaVu Sans,0,9,0,0,0,TRUE,TRUE,Footer,FALSE,-1,0,FALSE\r\n";
    std::ofstream(Path("long.evr"), std::ios::binary)
        << "Evenmarch Template\r\nFALSE\r\nB,1,10,21,80,16777215,0,1,DejaVu Sans,0,10,0,0,0,TRUE,TRUE,"
        << std::string(kMaxLabelTextLength + 1, 'x') << ",FALSE,-1,1,FALSE\r\n";
    const std::string paper = Path("none.pdf");
    const std::pair<std::string, std::string> cases[] = {
        {Path("tall.evr"), messages::kNoRoomForBody},
        {Path("long.evr"), messages::LabelTextTooLong(3, kMaxLabelTextLength)},
    };
    // Both cases share one output path. It must still not exist after each of them, so neither
    // refusal may create the file.
    for (const auto& [templateFile, message] : cases) {
        ScriptPrintingDialog(templateFile);
        dialogs.ExpectPrinter(paper);
        dialogs.ExpectError(message);
        Find<QAction>(windows.mainWindow, "printAction")->trigger();
        EXPECT_FALSE(QFile::exists(QString::fromStdString(paper)));
    }
}

// Adds the means to compare the preview with the printed PDF in two ways: as images of whole
// pages, and as the labels the preview's job draws.
class PrintPreviewTest : public PrintingDialogTest {
protected:
    // Both the PDF's pages and the preview's are brought to this size, so that they can be
    // compared cell by cell.
    static constexpr QSize kPageImage{170, 240};

    // Counts pages from pdfinfo's report, independently of the images rendered by PdfImages. If no
    // such line is found the empty capture converts to 0.
    static int PdfPageCount(const std::string& file)
    {
        static const QRegularExpression pages(
            QStringLiteral("^Pages: *([0-9]+)$"), QRegularExpression::MultilineOption);
        return pages.match(Poppler("pdfinfo", {QString::fromStdString(file)})).captured(1).toInt();
    }

    // Every page of a PDF as a reader renders it, in grey at kPageImage's size.
    std::vector<QImage> PdfImages(const std::string& file)
    {
        const QString prefix = QDir(folder.path()).filePath(QStringLiteral("rendered"));
        // Rendered at four times the target size, 680 by 960 pixels, and scaled down smoothly
        // below.
        Poppler("pdftoppm",
            {QStringLiteral("-gray"), QStringLiteral("-scale-to-x"), QString::number(4 * kPageImage.width()),
                QStringLiteral("-scale-to-y"), QString::number(4 * kPageImage.height()), QString::fromStdString(file),
                prefix});
        std::vector<QImage> images;
        QDir dir(folder.path());
        // pdftoppm numbers the pages with as many digits as the last one needs.
        for (const QString& name : dir.entryList({QStringLiteral("rendered-*.pgm")}, QDir::Files, QDir::Name)) {
            // Rendered larger and scaled down, as the preview's page is, so that hairlines come out alike.
            images.push_back(QImage(dir.filePath(name))
                                 .scaled(kPageImage, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_Grayscale8));
            // The files are removed once loaded. Otherwise a later call for a shorter PDF would
            // pick up the surplus pages of a longer one.
            dir.remove(name);
        }
        return images;
    }

    // Every page as the preview shows it, one at a time fitted into the window, cut out of the
    // window's grab and scaled to the size the PDF's pages are rendered at.
    static std::vector<QImage> PreviewImages(PrintPreview& preview)
    {
        QPrintPreviewWidget* pages = preview.PagesView();
        auto* view = pages->findChild<QGraphicsView*>();
        EXPECT_NE(view, nullptr);
        if (!view)
            return {};
        pages->setSinglePageViewMode();
        pages->fitInView();
        std::vector<QImage> images;
        for (int page = 1; page <= pages->pageCount(); ++page) {
            pages->setCurrentPage(page);
            // Lets the view take in the new page before it is grabbed; without this the picture
            // could still show the previous one.
            QCoreApplication::processEvents();
            // Converted to RGB32 so that every pixel is opaque and can be compared directly with
            // qRgb's white.
            const QImage grab = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            // The paper is the only white of the view: the bounds of its white pixels.
            QRect paper;
            for (int y = 0; y < grab.height(); ++y)
                for (int x = 0; x < grab.width(); ++x)
                    if (grab.pixel(x, y) == qRgb(255, 255, 255))
                        paper |= QRect(x, y, 1, 1);
            images.push_back(grab.copy(paper)
                                 .scaled(kPageImage, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_Grayscale8));
        }
        return images;
    }

    // How far two renderings of a page lie apart: the mean difference of their grey levels, 0 to 1,
    // over cells large enough that anti-aliasing and hinting do not count.
    static double Difference(const QImage& a, const QImage& b)
    {
        // Each cell averages 5 by 5 pixels of a page image of 170 by 240.
        const QSize cells(34, 48);
        const QImage x = a.scaled(cells, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage y = b.scaled(cells, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        double sum = 0;
        for (int row = 0; row < cells.height(); ++row)
            for (int column = 0; column < cells.width(); ++column)
                sum += std::abs(qGray(x.pixel(column, row)) - qGray(y.pixel(column, row)));
        // The sum is divided by the largest it can be, so black against white gives 1. One cell of
        // the 1632 that is wrong from black to white adds about 0.0006.
        return sum / (255.0 * cells.width() * cells.height());
    }

    // The preview the Printer menu opens through the printing dialog with a template.
    void InPreview(const std::string& templateFile, const std::function<void(PrintPreview&)>& check)
    {
        ScriptPrintingDialog(templateFile);
        modals.Expect<PrintPreview>("PrintPreview", [&](PrintPreview& preview) {
            check(preview);
            Click(preview, "okButton");
        });
        Find<QAction>(windows.mainWindow, "printPreviewAction")->trigger();
    }

    // The sample list's units the preview's job draws, each once, in the order first drawn.
    static std::vector<std::string> UnitsDrawn(const PrintPreview& preview)
    {
        testing::RecordingSurface surface;
        RecordingRun(preview, surface);
        const std::set<std::string> units{
            "Marshal's Host", "Forgeguard", "First Line", "Outriders", "Cinder Riders", "Kiln Crawler"};
        std::vector<std::string> names;
        // Only labels whose whole text is a unit's name count. A name drawn again is skipped, so
        // the result gives the order of first appearance.
        for (const auto& label : surface.labels)
            if (units.count(label.text) && std::find(names.begin(), names.end(), label.text) == names.end())
                names.push_back(label.text);
        return names;
    }

    static void RecordingRun(const PrintPreview& preview, testing::RecordingSurface& surface)
    {
        // The preview's own job is run against a recorder that notes the labels in the order they
        // are drawn, so the drawn text can be checked without a PDF or an image.
        RunPrintJob(preview.Job(), surface, &surface);
    }
};

TEST_F(PrintPreviewTest, EveryPageIsShownAsItPrints)
{
    for (const bool pageBreak : {false, true}) {
        const std::string paper = Path("printed.pdf");
        ScriptPrintingDialog(Template(pageBreak));
        dialogs.ExpectPrinter(paper);
        Find<QAction>(windows.mainWindow, "printAction")->trigger();
        const std::vector<QImage> printed = PdfImages(paper);
        // Checks the rendered images against pdfinfo's page count first, so that a lost or
        // left-over image file is not mistaken for a difference in the print.
        ASSERT_EQ(static_cast<int>(printed.size()), PdfPageCount(paper));
        ASSERT_EQ(printed.size(), pageBreak ? 6u : 2u);

        InPreview(Template(pageBreak), [&](PrintPreview& preview) {
            EXPECT_EQ(preview.PagesView()->pageCount(), static_cast<int>(printed.size()));
            const std::vector<QImage> shown = PreviewImages(preview);
            // If this fails, only the lambda is left; InPreview still clicks OK, so the preview
            // does not stay open.
            ASSERT_EQ(shown.size(), printed.size());
            for (std::size_t page = 0; page < shown.size(); ++page) {
                // Like the page printed (text is smoothed apart on screen and in the reader, some 0.025
                // on the densest page), and likest that page of all.
                const double own = Difference(shown[page], printed[page]);
                EXPECT_LT(own, 0.035) << "page " << page + 1;
                // The fixed bound alone could be met by a wrong page that looks similar. Being
                // closer to its own page than to any other shows that the pages also come in the
                // right order.
                for (std::size_t other = 0; other < printed.size(); ++other) {
                    if (other != page) {
                        EXPECT_LT(own, Difference(shown[page], printed[other])) << page + 1 << " and " << other + 1;
                    }
                }
            }
        });
    }
}

TEST_F(PrintPreviewTest, PrintAndExportFromThePreviewWriteWhatPrintWrites)
{
    const std::string printed = Path("printed.pdf");
    ScriptPrintingDialog(Template(true));
    dialogs.ExpectPrinter(printed);
    Find<QAction>(windows.mainWindow, "printAction")->trigger();

    const std::string exported = Path("exported.pdf");
    const std::string printedAgain = Path("again.pdf");
    InPreview(Template(true), [&](PrintPreview& preview) {
        // Each answer is queued just before its shortcut, since Ctrl+E and Ctrl+P open their
        // dialogs during the key press.
        dialogs.ExpectSaveFile(exported);
        QTest::keyClick(&preview, Qt::Key_E, Qt::ControlModifier);
        dialogs.ExpectPrinter(printedAgain);
        QTest::keyClick(&preview, Qt::Key_P, Qt::ControlModifier);
    });
    // The name offered for the export is the print job's title with .pdf added.
    EXPECT_EQ(dialogs.LastFileRequest().fileName, "Ashen Concord - ashen_host.pdf");
    // Two runs of Qt's PDF writer differ in their dates and in how they name the font subsets, so the
    // files are compared as a reader sees them: title, pages and every word in its place.
    const auto asRead = [](const std::string& file) {
        QStringList kept;
        for (const QString& line :
            Poppler("pdftotext", {QStringLiteral("-bbox"), QString::fromStdString(file), QStringLiteral("-")})
                .split(QLatin1Char('\n'))) {
            const QString trimmed = line.trimmed();
            // The title, page and word lines are enough to compare. The word lines keep their full
            // coordinates here, unlike in PlacedWords, which rounds them.
            if (trimmed.startsWith(QLatin1String("<title>")) || trimmed.startsWith(QLatin1String("<page"))
                || trimmed.startsWith(QLatin1String("<word")))
                kept << trimmed;
        }
        return kept;
    };
    // The print from the menu is the reference, and both files made in the preview must read the
    // same. The size check keeps empty results from passing as equal.
    const QStringList expected = asRead(printed);
    ASSERT_GT(expected.size(), 100);
    EXPECT_EQ(expected.filter(QRegularExpression(QStringLiteral("^<page "))).size(), 6);
    EXPECT_EQ(asRead(exported), expected);
    EXPECT_EQ(asRead(printedAgain), expected);
    EXPECT_EQ(PdfImages(exported).size(), 6u);
}

TEST_F(PrintPreviewTest, NavigationAndZoomWorkFromTheKeyboard)
{
    InPreview(Template(true), [&](PrintPreview& preview) {
        QPrintPreviewWidget* pages = preview.PagesView();
        const auto pageLabel = [&] { return Text(preview, "pageLabel"); };
        EXPECT_EQ(pageLabel(), QStringLiteral("Page 1 of 6"));
        EXPECT_FALSE(Find<QAction>(preview, "previousPageAction")->isEnabled());
        struct Step {
            QKeyCombination key;
            int page;
        };
        // Walks through the pages and also tries to pass both ends: Page Down on page 6 stays at
        // 6, and Page Up on page 1 stays at 1.
        const std::vector<Step> moves{{Qt::Key_PageDown, 2}, {Qt::Key_PageDown, 3}, {Qt::Key_PageUp, 2},
            {Qt::Key_End, 6}, {Qt::Key_PageDown, 6}, {Qt::Key_Home, 1}, {Qt::Key_PageUp, 1}};
        for (const Step& step : moves) {
            // keyClick takes the key and its modifiers apart, so the combination is split up
            // again.
            QTest::keyClick(&preview, step.key.key(), step.key.keyboardModifiers());
            EXPECT_EQ(pages->currentPage(), step.page) << QKeySequence(step.key).toString().toStdString();
            EXPECT_EQ(pageLabel(), QStringLiteral("Page %1 of 6").arg(step.page));
            // The actions must follow the page: next is enabled on every page but the sixth, first
            // on every page but page 1.
            EXPECT_EQ(Find<QAction>(preview, "nextPageAction")->isEnabled(), step.page < 6);
            EXPECT_EQ(Find<QAction>(preview, "firstPageAction")->isEnabled(), step.page > 1);
        }

        QTest::keyClick(&preview, Qt::Key_W);
        EXPECT_EQ(pages->zoomMode(), QPrintPreviewWidget::FitToWidth);
        QTest::keyClick(&preview, Qt::Key_F);
        EXPECT_EQ(pages->zoomMode(), QPrintPreviewWidget::FitInView);
        QTest::keyClick(&preview, Qt::Key_2);
        EXPECT_EQ(pages->viewMode(), QPrintPreviewWidget::FacingPagesView);
        QTest::keyClick(&preview, Qt::Key_1);
        EXPECT_EQ(pages->viewMode(), QPrintPreviewWidget::SinglePageView);

        // From wherever fitting left it, the steps up to 400 % and down to 25 %, and no further.
        const auto percent = [&] { return static_cast<int>(std::lround(pages->zoomFactor() * 100)); };
        std::vector<int> seen;
        // The starting zoom depends on the window's size, so only the end is checked. Twelve
        // presses are enough to arrive at the top step and then press against it.
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(&preview, Qt::Key_Plus, Qt::ControlModifier);
            seen.push_back(percent());
        }
        EXPECT_EQ(seen.back(), 400);
        EXPECT_FALSE(Find<QAction>(preview, "zoomInAction")->isEnabled());
        EXPECT_EQ(Find<QComboBox>(preview, "zoomCombo")->currentText(), QStringLiteral("400 %"));
        seen.clear();
        for (int i = 0; i < 9; ++i) {
            QTest::keyClick(&preview, Qt::Key_Minus, Qt::ControlModifier);
            seen.push_back(percent());
        }
        // Eight presses walk down from 400 to 25, and the ninth must leave it at 25.
        EXPECT_EQ(seen, (std::vector<int>{300, 200, 150, 125, 100, 75, 50, 25, 25}));
        EXPECT_FALSE(Find<QAction>(preview, "zoomOutAction")->isEnabled());
        EXPECT_EQ(pages->zoomMode(), QPrintPreviewWidget::CustomZoom);
    });
}

TEST_F(PrintPreviewTest, ThePrintingDialogPreviewsItsChoicesBeforeOk)
{
    const std::string paged = Template(true);
    dialogs.ExpectOpenFile(paged);
    modals.Expect<PrintingDialog>("PrintingDialog", [&](PrintingDialog& dialog) {
        EXPECT_FALSE(Find<QPushButton>(dialog, "previewButton")->isEnabled()); // no template yet
        Click(dialog, "browseTemplateButton");
        Find<QCheckBox>(dialog, "fastPrintingCheckBox")->setChecked(true);
        // Queued from inside the dialog's own script, because this preview opens on top of the
        // dialog while it is still running.
        modals.Expect<PrintPreview>("PrintPreview", [&](PrintPreview& preview) {
            EXPECT_EQ(preview.windowTitle(), QStringLiteral("Preview <%1>").arg(QString::fromStdString(paged)));
            // The preview works from what the dialog shows at that moment, although OK has not
            // been clicked. The null unit stands for the whole army.
            EXPECT_TRUE(preview.Job().settings.fastPrinting);
            EXPECT_EQ(preview.Job().unit, nullptr);
            EXPECT_EQ(preview.PagesView()->pageCount(), 6);
            Click(preview, "okButton");
        });
        Click(dialog, "previewButton");
        Click(dialog, "cancelButton");
    });
    Find<QAction>(windows.mainWindow, "printAction")->trigger();
    EXPECT_TRUE(windows.printSettings.templateFile.empty()); // the preview kept nothing

    // The unit popup's preview: the selected unit alone, on one page.
    SelectUnit(2, 1);
    dialogs.ExpectOpenFile(paged);
    // Here the order is the other way round: the dialog is closed with OK first, and the preview
    // opens after it.
    modals.Expect<PrintingDialog>("PrintingDialog", [&](PrintingDialog& dialog) {
        Click(dialog, "browseTemplateButton");
        Click(dialog, "okButton");
    });
    modals.Expect<PrintPreview>("PrintPreview", [&](PrintPreview& preview) {
        EXPECT_EQ(preview.PagesView()->pageCount(), 1);
        EXPECT_EQ(UnitsDrawn(preview), std::vector<std::string>{"Outriders"});
        Click(preview, "okButton");
    });
    windows.mainWindow.onPreviewUnitClicked();
}

TEST_F(PrintPreviewTest, AMissingTemplateIsSaidAndNoPreviewOpens)
{
    ScriptPrintingDialog(Path("missing.evr"));
    dialogs.ExpectError(messages::TemplateUnreadable(Path("missing.evr")));
    Find<QAction>(windows.mainWindow, "printPreviewAction")->trigger();
    // No preview was scripted, so none may appear, and no window may be left waiting.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(PrintPreviewTest, TheDesignIsShownOnTheListOrOnTheSampleArmyAndOpensOnItsFirstPage)
{
    ASSERT_TRUE(windows.templateDocument.Open(kData + "/templates/roster.evr"));
    windows.templateDocument.SetPageBreak(true);
    PrintPreview& preview = windows.Others().printPreview;
    preview.PreviewDesign();
    // Leaves the preview on page 3 before it is shown, so the check for page 1 would fail if the
    // window kept its old place.
    preview.PagesView()->setCurrentPage(3);
    modals.Expect<PrintPreview>("PrintPreview", [&](PrintPreview& shown) {
        EXPECT_EQ(shown.windowTitle(),
            QStringLiteral("Preview <%1/templates/roster.evr>").arg(QString::fromStdString(kData)));
        EXPECT_EQ(shown.PagesView()->currentPage(), 1);
        Click(shown, "okButton");
    });
    // Returns when the script above has clicked OK. The preview object outlives its closing, so
    // its pages and its job can still be read below.
    ShowModal(preview);
    // The design's page break, unsaved: every unit of the list on a page of its own.
    EXPECT_EQ(preview.PagesView()->pageCount(), 6);
    const std::vector<std::string> onTheList = UnitsDrawn(preview);
    EXPECT_EQ(onTheList.size(), 6u);

    // The list edited down to one unit, then emptied: the sample army stands in for it.
    windows.armyDocument.Open(
        std::vector<UnitRec>{Units().front()}, std::nullopt, std::string(), windows.armyDocument.FileEncoding(), true);
    // The design is previewed again after each change to the list, before the units drawn are
    // read.
    preview.PreviewDesign();
    EXPECT_EQ(UnitsDrawn(preview), std::vector<std::string>{"Marshal's Host"});
    windows.armyDocument.CloseList();
    preview.PreviewDesign();
    EXPECT_EQ(preview.PagesView()->pageCount(), 6);
    // Drawing the same six names in the same order as the sample list is how the sample army shows
    // itself once the list is closed.
    EXPECT_EQ(UnitsDrawn(preview), onTheList);
}

} // namespace
} // namespace evenmarch

namespace evenmarch {
namespace {

// A unit in reserve is left out of the army's pages, and printed after them under a heading
// when the printing dialog's choice asks for it.
TEST_F(PrintingDialogTest, UnitsInReservePrintAfterTheArmyOnlyWhenAsked)
{
    SelectUnit(2, 0); // the first Troops unit, "First Line"
    Find<QAction>(windows.mainWindow, "reserveAction")->trigger();
    // Index 1 is a place in the list's own sequence, where First Line follows Marshal's Host. In
    // print, Forgeguard comes between them.
    ASSERT_TRUE(windows.armyDocument.List().Units()[1].inReserve);
    const QString reserved = QStringLiteral("First Line");
    const QString heading = QString::fromLatin1(messages::kReserveHeading);

    const std::string without = Path("without.pdf");
    // The choice has to be off until the user turns it on, and this first print leaves it so.
    ScriptPrintingDialog(Template(false),
        [](PrintingDialog& dialog) { EXPECT_FALSE(Find<QCheckBox>(dialog, "printReserveCheckBox")->isChecked()); });
    dialogs.ExpectPrinter(without);
    Find<QAction>(windows.mainWindow, "printAction")->trigger();
    // Joined into one text, so that the reserved unit is looked for on every page.
    const QString army = PdfPages(without).join(QString());
    EXPECT_TRUE(army.contains(QStringLiteral("Outriders")));
    EXPECT_FALSE(army.contains(reserved));
    EXPECT_FALSE(army.contains(heading));

    const std::string with = Path("with.pdf");
    ScriptPrintingDialog(Template(false),
        [](PrintingDialog& dialog) { Find<QCheckBox>(dialog, "printReserveCheckBox")->setChecked(true); });
    dialogs.ExpectPrinter(with);
    Find<QAction>(windows.mainWindow, "printAction")->trigger();
    const QStringList pages = PdfPages(with);
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_TRUE(pages.back().contains(heading));
    EXPECT_LT(pages.back().indexOf(heading), pages.back().indexOf(reserved));
    // All pages but the last are searched, so the reserved unit may not also appear among the
    // army's. With a single page this text is empty and the check holds.
    EXPECT_FALSE(pages.mid(0, pages.size() - 1).join(QString()).contains(reserved));
    EXPECT_TRUE(windows.Others().printingDialog.Settings().printReserve) << "kept for the next print";
}

} // namespace
} // namespace evenmarch
