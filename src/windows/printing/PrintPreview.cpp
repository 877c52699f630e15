/*
 * Shows the pages of a print job on screen and sends the same job to a printer or a PDF file.
 * PreviewDesign or PreviewPrintJob fills job_ and the members it draws from, then calls
 * updatePreview. The widget answers with paintRequested, which reaches RenderPages through
 * onPaintRequested, and with previewChanged, which refreshes the page label, the zoom box and the
 * tools. Printing and exporting run RenderPages again on a printer of their own. One of the two
 * Preview methods has to run before the window is shown, since the title and the pages come from
 * what it stored.
 */
#include "PrintPreview.h"

#include "document/ArmyDocument.h"
#include "document/TemplateDocument.h"
#include "model/ArmyList.h"
#include "model/ArmyTotals.h"
#include "model/FileAccess.h"
#include "model/ListFiles.h"
#include "model/Race.h"
#include "platform/DataFiles.h"
#include "platform/Dialogs.h"
#include "platform/PrinterOutput.h"
#include "platform/QtSurface.h"
#include "platform/TextConversion.h"
#include "platform/WindowPlacement.h"
#include "windows/WindowLook.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

namespace evenmarch {

PrintPreview::PrintPreview(const Race& race, const PrintSettings& printSettings, const TemplateDocument& document,
    const ArmyDocument& armyDocument, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint)
    , race_(race)
    , printSettings_(printSettings)
    , document_(document)
    , armyDocument_(armyDocument)
    , printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("PrintPreview"));
    setModal(true);
    // The pages as a PDF export or a file printed from the print dialog lays them out: from the
    // sheet's corner, on the default paper.
    printer_->setPageOrientation(QPageLayout::Portrait);
    printer_->setPageMargins(QMarginsF());
    pagesView = new QPrintPreviewWidget(printer_.get(), this);
    pagesView->setObjectName(QStringLiteral("pagesView"));
    pagesView->setMinimumSize(701, 737);

    auto* tools = new QToolBar(this);
    tools->setObjectName(QStringLiteral("previewToolBar"));
    auto* output = new QToolBar(this);
    output->setObjectName(QStringLiteral("outputToolBar"));
    output->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const auto add = [&](QToolBar* bar, QAction* action) {
        bar->addAction(action);
        addAction(action); // so its shortcut works wherever the focus is in the window
        return action;
    };
    // Both helpers return the action they are given, so making it, giving it an icon and adding it
    // nest in one expression.
    const auto icon = [&](QAction* action, QStyle::StandardPixmap pixmap) {
        action->setIcon(style()->standardIcon(pixmap));
        return action;
    };
    firstPageAction = add(tools,
        icon(MakeTool("firstPageAction", QStringLiteral("First Page"), Qt::Key_Home), QStyle::SP_MediaSkipBackward));
    previousPageAction = add(tools,
        icon(MakeTool("previousPageAction", QStringLiteral("Previous Page"), Qt::Key_PageUp), QStyle::SP_ArrowLeft));
    nextPageAction = add(
        tools, icon(MakeTool("nextPageAction", QStringLiteral("Next Page"), Qt::Key_PageDown), QStyle::SP_ArrowRight));
    lastPageAction = add(
        tools, icon(MakeTool("lastPageAction", QStringLiteral("Last Page"), Qt::Key_End), QStyle::SP_MediaSkipForward));
    pageLabel = MakeLabel(this, "pageLabel", QString());
    pageLabel->setContentsMargins(6, 0, 6, 0);
    // Wide enough for any count, so the tools beside it stay in place.
    pageLabel->setMinimumWidth(pageLabel->fontMetrics().horizontalAdvance(QStringLiteral("Page 9999 of 9999")) + 12);
    tools->addWidget(pageLabel);
    tools->addSeparator();
    fitWidthAction = add(tools, MakeTool("fitWidthAction", QStringLiteral("Fit Width"), Qt::Key_W));
    fitPageAction = add(tools, MakeTool("fitPageAction", QStringLiteral("Fit Page"), Qt::Key_F));
    zoomOutAction = add(tools, MakeTool("zoomOutAction", QStringLiteral("Zoom Out"), QKeySequence::ZoomOut));
    // The toolbar button shows the icon text, while the tooltip set by MakeTool keeps the full
    // name and the shortcut.
    zoomOutAction->setIconText(QStringLiteral("\u2212"));
    zoomCombo = new QComboBox(this);
    zoomCombo->setObjectName(QStringLiteral("zoomCombo"));
    // Without the focus the combo box cannot take keys typed in the window as its own and change
    // the zoom by them.
    zoomCombo->setFocusPolicy(Qt::NoFocus);
    // The number goes in as item data, which onZoomChosen and onPreviewChanged work with; the text
    // is for the eye only.
    for (const int percent : kZoomSteps)
        zoomCombo->addItem(QStringLiteral("%1 %").arg(percent), percent);
    tools->addWidget(zoomCombo);
    zoomInAction = add(tools, MakeTool("zoomInAction", QStringLiteral("Zoom In"), QKeySequence::ZoomIn));
    zoomInAction->setIconText(QStringLiteral("+"));
    tools->addSeparator();
    onePageAction = add(tools, MakeTool("onePageAction", QStringLiteral("One Page"), Qt::Key_1));
    twoPagesAction = add(tools, MakeTool("twoPagesAction", QStringLiteral("Two Pages"), Qt::Key_2));
    // Every tool in sight from the start, none behind the toolbar's extension button.
    tools->setMinimumWidth(tools->sizeHint().width());
    printAction = add(output, MakeTool("printAction", QStringLiteral("Print\u2026"), QKeySequence::Print));
    exportPdfAction
        = add(output, MakeTool("exportPdfAction", QStringLiteral("Export PDF\u2026"), Qt::CTRL | Qt::Key_E));
    okButton = MakeButton(this, "okButton", QStringLiteral("OK"));
    okButton->setDefault(true);

    auto* closing = new QHBoxLayout;
    closing->addWidget(output);
    closing->addStretch();
    closing->addWidget(okButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(pagesView, 1);
    layout->addLayout(closing);

    connect(pagesView, &QPrintPreviewWidget::paintRequested, this, &PrintPreview::onPaintRequested);
    connect(pagesView, &QPrintPreviewWidget::previewChanged, this, &PrintPreview::onPreviewChanged);
    // The widget says nothing when scrolling, or going to a page, changes its current page.
    if (auto* view = pagesView->findChild<QGraphicsView*>())
        connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this, &PrintPreview::onPreviewChanged);
    connect(firstPageAction, &QAction::triggered, this, [this] { pagesView->setCurrentPage(1); });
    // onPreviewChanged disables this action on page 1 and the next one on the last page, so the
    // page asked for stays within 1 and the page count.
    connect(previousPageAction, &QAction::triggered, this,
        [this] { pagesView->setCurrentPage(pagesView->currentPage() - 1); });
    connect(
        nextPageAction, &QAction::triggered, this, [this] { pagesView->setCurrentPage(pagesView->currentPage() + 1); });
    connect(lastPageAction, &QAction::triggered, this, [this] { pagesView->setCurrentPage(pagesView->pageCount()); });
    connect(fitWidthAction, &QAction::triggered, pagesView, &QPrintPreviewWidget::fitToWidth);
    connect(fitPageAction, &QAction::triggered, pagesView, &QPrintPreviewWidget::fitInView);
    connect(zoomOutAction, &QAction::triggered, this, &PrintPreview::onZoomOutClicked);
    connect(zoomInAction, &QAction::triggered, this, &PrintPreview::onZoomInClicked);
    // activated comes only from a choice by the user, not from setCurrentIndex. onPreviewChanged
    // sets index -1 for a zoom between the steps; with a signal that also fired then, onZoomChosen
    // would read no data, get 0 and set a zoom of 0.
    connect(zoomCombo, qOverload<int>(&QComboBox::activated), this, &PrintPreview::onZoomChosen);
    connect(onePageAction, &QAction::triggered, pagesView, &QPrintPreviewWidget::setSinglePageViewMode);
    connect(twoPagesAction, &QAction::triggered, pagesView, &QPrintPreviewWidget::setFacingPagesViewMode);
    connect(printAction, &QAction::triggered, this, &PrintPreview::onPrintClicked);
    connect(exportPdfAction, &QAction::triggered, this, &PrintPreview::onExportPdfClicked);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    new WindowPlacement(*this); // owned by the window
}

// Defined here because the header only declares QPrinter, and the unique_ptr needs the complete
// type to delete it.
PrintPreview::~PrintPreview() = default;

// The window owns the action. The tooltip joins text and shortcut, so Fit Width on the W key gives
// "Fit Width (W)".
QAction* PrintPreview::MakeTool(const char* name, const QString& text, const QKeySequence& shortcut)
{
    auto* action = new QAction(text, this);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    action->setToolTip(QStringLiteral("%1 (%2)").arg(text, shortcut.toString(QKeySequence::NativeText)));
    return action;
}

// Builds the job from the design as it stands at the call: the template is copied first, then the
// job is made on that copy, and for an empty list the army is swapped for the sample one. Later
// changes to the design show only after another call.
void PrintPreview::PreviewDesign()
{
    printTemplate_ = document_.Template();
    // Named as the report generator names the template it designs.
    templateFile_ = document_.FileName().empty() ? std::string("No File") : document_.FileName();
    const ArmyList& list = armyDocument_.List();
    job_ = ListPrintJob(race_, list, printTemplate_, printSettings_, nullptr);
    // An empty sampleListFile_ tells JobTitle that the army list itself is shown, so what an
    // earlier preview left must go even when the list has units.
    sampleArmy_.clear();
    sampleListFile_.clear();
    if (list.Empty()) {
        // A design is seen best on an army: the sample one, when it is of the race loaded.
        const std::string sample = SampleListFile(QCoreApplication::applicationDirPath());
        const FileText file = ReadWholeFile(sample, kMaxListFileSize);
        // After a failed read nothing is parsed; the blank result only gives the test below
        // something to look at.
        ArmyListRead read = file.error ? ArmyListRead{} : ReadArmyList(file.text, race_.name);
        // With any other status the sample stays empty and the design is shown on an army without
        // units, under the name of the army document.
        if (!file.error && read.status == ArmyListRead::Status::Read) {
            sampleArmy_ = std::move(read.units);
            sampleListFile_ = sample;
            job_.pointsLimit = read.pointsLimit;
            job_.listNote = read.listNote;
        }
        // The job points at the member, not at a local, because it is drawn again long after this
        // method returns, by printing and exporting. The total is worked out anew so that it
        // agrees with the units now pointed to; for an unread sample it is the total of no units.
        job_.army = &sampleArmy_;
        job_.armyTotalText = std::to_string(ArmyTotal(TroopTypeTotals(sampleArmy_)));
    }
    // Has to come last: the widget asks for the pages during this call, so job_ must be complete.
    pagesView->updatePreview();
}

// Takes the template file name for the title from the settings given, not from the template
// document. Clearing the sample makes JobTitle go back to the army list's file; a job left by
// PreviewDesign may point at sampleArmy_ until it is replaced below, and nothing draws in between.
void PrintPreview::PreviewPrintJob(
    const TemplateModel& printTemplate, const PrintSettings& settings, const UnitRec* unit)
{
    printTemplate_ = printTemplate;
    templateFile_ = settings.templateFile;
    sampleArmy_.clear();
    sampleListFile_.clear();
    job_ = ListPrintJob(race_, armyDocument_.List(), printTemplate_, settings, unit);
    pagesView->updatePreview();
}

// A job without a race draws nothing, which covers a paint request that comes before a job has
// been set.
void PrintPreview::RenderPages(Surface& surface) const
{
    if (job_.race)
        RunPrintJob(job_, surface);
}

void PrintPreview::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    onShown();
}

// The window can be shown again for another job, so the title is set and the view goes back to the
// first page at each showing. A design without a file name gives "Preview <No File>".
void PrintPreview::onShown()
{
    setWindowTitle(QStringLiteral("Preview <") + ToQt(templateFile_) + QStringLiteral(">"));
    GoToPage(1);
}

// The locals end in reverse order: the surface goes first, then the painter, which finishes the
// painting on the printer. Both are gone when the handler returns, and the widget then collects
// the pages.
void PrintPreview::onPaintRequested(QPrinter* printer)
{
    QPainter painter(printer);
    QtSurface surface(painter, printer);
    RenderPages(surface);
}

// Brings the label, the navigation tools and the zoom tools in line with the widget. It runs on
// previewChanged, on vertical scrolling and from GoToPage, and it only reads the widget's page and
// zoom, so it starts no new preview.
void PrintPreview::onPreviewChanged()
{
    const int page = pagesView->currentPage();
    const int count = pagesView->pageCount();
    pageLabel->setText(QStringLiteral("Page %1 of %2").arg(page).arg(count));
    firstPageAction->setEnabled(page > 1);
    previousPageAction->setEnabled(page > 1);
    nextPageAction->setEnabled(page < count);
    lastPageAction->setEnabled(page < count);
    // Rounded to a whole percent so that it can match the item data. A factor of 1.0 gives 100 and
    // index 3; a fitted 0.874 gives 87, which no item holds, so the index is -1 and the box shows
    // the placeholder "87 %".
    const int percent = static_cast<int>(std::lround(pagesView->zoomFactor() * 100));
    const int step = zoomCombo->findData(percent);
    // A fitted zoom between the steps is shown as it is.
    zoomCombo->setPlaceholderText(QStringLiteral("%1 %").arg(percent));
    zoomCombo->setCurrentIndex(step);
    // A fitted zoom can lie outside the steps: at 18 percent zooming out is off and zooming in
    // stays on.
    zoomOutAction->setEnabled(percent > kZoomSteps[0]);
    zoomInAction->setEnabled(percent < std::end(kZoomSteps)[-1]);
}

// Refreshes the tools itself, because going to the page already shown moves no scroll bar and so
// may bring no signal.
void PrintPreview::GoToPage(int page)
{
    pagesView->setCurrentPage(page);
    onPreviewChanged();
}

void PrintPreview::onZoomChosen(int index)
{
    pagesView->setZoomFactor(zoomCombo->itemData(index).toInt() / 100.0);
}

// Looks for the nearest step in the direction given, by narrowing from the far end. From 87
// percent upwards, chosen starts at 400 and drops to 100, and no later step is lower; downwards it
// starts at 25 and rises through 50 to 75. From 100.2 upwards, 100 is not above 100.7, so 125 is
// taken.
void PrintPreview::StepZoom(int direction)
{
    const double percent = pagesView->zoomFactor() * 100;
    // This start value is also the result when no step lies further on, so zooming in at 400 stays
    // at 400.
    int chosen = direction > 0 ? std::end(kZoomSteps)[-1] : kZoomSteps[0];
    for (const int step : kZoomSteps) {
        // A zoom within half a percent of a step stands on it, so a step is never taken twice.
        if (direction > 0 && step > percent + 0.5 && step < chosen)
            chosen = step;
        if (direction < 0 && step < percent - 0.5 && step > chosen)
            chosen = step;
    }
    pagesView->setZoomFactor(chosen / 100.0);
}

void PrintPreview::onZoomInClicked()
{
    StepZoom(+1);
}

void PrintPreview::onZoomOutClicked()
{
    StepZoom(-1);
}

// sampleListFile_ is filled only when the sample army was read, so the title follows the army that
// is really shown.
QString PrintPreview::JobTitle() const
{
    const std::string& listFile = sampleListFile_.empty() ? armyDocument_.FileName() : sampleListFile_;
    return ToQt(PrintJobTitle(race_.name, listFile));
}

// Says nothing on success; an empty optional means there was no failure.
void PrintPreview::ShowOutcome(const std::optional<std::string>& failure)
{
    if (failure)
        dialogs().ErrorBox(*failure);
}

// Uses a printer of its own, so that what the user picks in the print dialog leaves the preview's
// printer and its page layout alone. It is prepared before the dialog opens, which then starts
// from those settings, and cancelling prints nothing.
void PrintPreview::onPrintClicked()
{
    QPrinter printer(QPrinter::HighResolution);
    PrepareJobPrinter(printer, JobTitle());
    if (!dialogs().ChoosePrinter(printer))
        return;
    ShowOutcome(PrintOnPrinter(printer, [this](Surface& surface) { RenderPages(surface); }));
}

void PrintPreview::onExportPdfClicked()
{
    // The suggested name is the job title with ".pdf". File names pass through the dialogs as
    // encoded bytes, so encodeName here and decodeName below belong together; changing one alone
    // would garble names outside ASCII.
    const auto file = dialogs().SaveFile(
        {"PDF Files|*.pdf", QFile::encodeName(JobTitle() + QStringLiteral(".pdf")).toStdString(), true});
    if (!file)
        return;
    QPrinter printer(QPrinter::HighResolution);
    PrepareJobPrinter(printer, JobTitle());
    // Set outright, so a PDF is written even when the name chosen does not end in ".pdf".
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QFile::decodeName(QByteArray::fromStdString(*file)));
    ShowOutcome(PrintOnPrinter(printer, [this](Surface& surface) { RenderPages(surface); }));
}

} // namespace evenmarch
