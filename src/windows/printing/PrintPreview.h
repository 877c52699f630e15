#pragma once

#include "model/Records.h"
#include "model/Template.h"
#include "report/PrintRun.h"
#include "report/PrintSettings.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;

namespace evenmarch {

class ArmyDocument;
class Race;
class Surface;
class TemplateDocument;

// The print preview: every page of a print job as printing lays it out, drawn by the print engine
// on the preview's printer, with page navigation, zoom, one or two pages side by side, and printing
// or exporting a PDF of the same job.
class PrintPreview : public QDialog {
    Q_OBJECT

public:
    // The zoom steps, in percent.
    static constexpr int kZoomSteps[] = {25, 50, 75, 100, 125, 150, 200, 300, 400};

    PrintPreview(const Race& race, const PrintSettings& printSettings, const TemplateDocument& document,
        const ArmyDocument& armyDocument, QWidget* parent = nullptr);
    ~PrintPreview() override;

    // The report generator's preview: the template being designed, with the printing dialog's last
    // fast printing and order, on the army list, or on the sample army while the list is empty.
    void PreviewDesign();
    // A print job of the army list: the template read to print with, the settings and the unit
    // chosen (nullptr: the whole army).
    void PreviewPrintJob(const TemplateModel& printTemplate, const PrintSettings& settings, const UnitRec* unit);

    // Lays out every page of the job shown, as each preview, print and PDF export does.
    void RenderPages(Surface& surface) const;
    const PrintJob& Job() const { return job_; }

    QPrintPreviewWidget* PagesView() const { return pagesView; }

    // Handlers.
    void onShown();
    void onPaintRequested(QPrinter* printer);
    void onPreviewChanged();
    void onZoomChosen(int index);
    void onZoomInClicked();
    void onZoomOutClicked();
    void onPrintClicked();
    void onExportPdfClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QAction* MakeTool(const char* name, const QString& text, const QKeySequence& shortcut);
    void GoToPage(int page);
    // Zooms to the step next to the current zoom, up (+1) or down (-1).
    void StepZoom(int direction);
    // Reports a print or export that failed.
    void ShowOutcome(const std::optional<std::string>& failure);
    // The name the job carries in print queues and PDF files.
    QString JobTitle() const;

    const Race& race_;
    const PrintSettings& printSettings_;
    const TemplateDocument& document_;
    const ArmyDocument& armyDocument_;
    // What the job shown draws from: its own copy of the template, and the sample army when the
    // report generator previews an empty list.
    TemplateModel printTemplate_;
    std::string templateFile_;
    std::vector<UnitRec> sampleArmy_;
    std::string sampleListFile_;
    PrintJob job_;

    std::unique_ptr<QPrinter> printer_;
    QPrintPreviewWidget* pagesView;
    QAction* firstPageAction;
    QAction* previousPageAction;
    QAction* nextPageAction;
    QAction* lastPageAction;
    QLabel* pageLabel;
    QAction* fitWidthAction;
    QAction* fitPageAction;
    QAction* zoomOutAction;
    QComboBox* zoomCombo;
    QAction* zoomInAction;
    QAction* onePageAction;
    QAction* twoPagesAction;
    QAction* printAction;
    QAction* exportPdfAction;
    QPushButton* okButton;
};

} // namespace evenmarch
