#pragma once

#include "model/ArmyListObserver.h"
#include "model/Records.h"
#include "model/UnitId.h"
#include "platform/ListView.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QActionGroup;
class QFrame;
class QLabel;
class QMenu;

namespace evenmarch {

class ArmyDocument;
class ArmyList;
class ArmyRulesView;
struct ArmyWarning;
class WarningsPanel;
class PointsChartPanel;
class Race;
class DatafileProblemsCommand;
class DatafileReloadCommand;
class FileOnDiskGuard;
class HeaderLabel;
struct TemplateModel;
class RecentFilesMenus;
class UnitDraft;
class UnitEditor;
class PrintingDialog;
class AboutBox;
class ReportDesigner;
class PrintPreview;
struct PrintSettings;
class WindowPlacement;

// The main window: the loaded race, the army total and the five troop-type lists with their
// totals, the menus and the unit popup, showing the army document it is given. It changes the
// list only through the document, one call per command. It is the root every other window opens
// over.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // commandLineDatafile: the race datafile named on the command line, loaded on first activation.
    // race: the race the windows share, which this window loads; it and the document outlive the window.
    MainWindow(Race& race, ArmyDocument& document, std::optional<std::string> commandLineDatafile = std::nullopt,
        QWidget* parent = nullptr);
    ~MainWindow() override;

    void SetUnitEditor(UnitEditor* unitEditor) { unitEditor_ = unitEditor; }
    void SetPrintDialog(PrintingDialog* printDialog) { printDialog_ = printDialog; }
    void SetAboutBox(AboutBox* aboutBox) { aboutBox_ = aboutBox; }
    void SetReportDesigner(ReportDesigner* reportDesigner) { reportDesigner_ = reportDesigner; }
    void SetPrintPreview(PrintPreview* printPreview) { printPreview_ = printPreview; }

    // The troop type the user works on: the list last clicked, or the troop type of the unit
    // last read from a file.
    const std::string& CurrentTroopType() const { return currentTroopType_; }
    // The unit selected in the current troop type's list.
    std::optional<UnitId> SelectedUnit() const;

    // Makes the troop type current and selects the unit in its list (none: the list itself).
    void SelectInLists(const std::string& troopType, std::optional<UnitId> unit);

    // Operations the other windows and the file commands use.
    // True when the datafile was loaded; false when it was refused or the user kept the race.
    // unsavedListGivenUp: the user already agreed to lose the list's unsaved changes, so another
    // race clears the list without a second question.
    bool LoadDatafile(const std::string& fileName, bool unsavedListGivenUp = false);
    // File > Reload Datafile: the loaded datafile read again, the list kept as it stands. False
    // when the file was refused (the usual message said why) and everything stayed as it was.
    bool ReloadDatafile();
    void NewUnit();
    void EditUnit();

    // Printing: the army list in the chosen order, or the selected unit.
    void onPrintClicked();
    void onPrintUnitClicked();
    // The same choices shown in the preview instead of printed.
    void onPrintPreviewClicked();
    void onPreviewUnitClicked();
    // The printing dialog's preview of its choices: the whole army, or the selected unit alone.
    void PreviewPrintJob(const PrintSettings& settings, bool selectedUnitOnly);
    bool AnyUnitSelected() const;

    // Army list and troop files.
    void SaveList(bool askForName);
    void OpenList();
    void ExportUnit();
    void ImportUnit();

    // The selected unit copied in place and through the clipboard, between windows and programs.
    void DuplicateUnit();
    void CopyUnit();
    void PasteUnit();
    // The army list as text to share: on the clipboard, and in a plain text or Markdown file.
    void CopyListAsText();
    void ExportListAsText();
    // File > Store List as UTF-8: a list in Windows-1252, whose datafile is not, is written in
    // UTF-8 from then on, so that it can hold any character typed or pasted (one step of the history).
    void StoreListAsUtf8();
    // File > Recent Lists and Recent Datafiles: the same checks as Open and Load Datafile. A list
    // of a race not loaded first loads the datafile it was last opened or saved with.
    void OpenRecentList(const std::string& fileName);
    bool LoadRecentDatafile(const std::string& fileName);

    // Handlers.
    void onActivated();
    void onLoadDatafileClicked();
    void onSaveClicked();
    void onCloseClicked();
    void onNewUnitClicked(const std::string& troopType);
    void onViewStyleClicked(ListView::ViewStyle style);
    void onContentsClicked();
    void onTroopListClicked(int listIndex);
    void onTroopListDoubleClicked(int listIndex);
    void onTroopListRightPressed(int listIndex, const QPoint& position);
    bool onTroopListEdited(int listIndex, const QString& newName);
    void onEditUnitClicked();
    void onAddUnitClicked();
    void onDeleteUnitClicked();
    void onRenameUnitClicked();

    // The list view of a troop type in display order (0 = HQ ... 4 = HS).
    ListView* TroopList(int listIndex) const { return troopLists[static_cast<std::size_t>(listIndex)]; }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class ListObserver;

    void CreateControls();
    // Places the controls for the window's present size.
    void ArrangeClient();
    void CreateMenus();
    void CreateUnitClipboardCommands(QMenu& edit);
    void CreateListAsTextCommands(QMenu& file);
    // The datafile's reload and the list file's guard against being written over unseen.
    void CreateFileGuards();
    // The whole list, the totals, and the commands that depend on what the list holds.
    void ShowList();
    // A unit added, changed or removed: its row alone.
    void ShowUnit(UnitId id);
    // The row at which the unit at the army position goes into its troop type's list.
    int RowForNewItem(std::size_t position) const;
    void ShowTotals();
    void ShowListCommands();
    // The army total against the limit, the troop types' counts against the chart, the warnings.
    void ShowArmyRules();
    void OpenUnitEditor(UnitDraft draft, const std::string& prefix);
    void SetCurrentTroopType(int listIndex);
    ListView* CurrentTroopList() const;
    // The unit selected in the current troop type's list, or nullptr after saying so.
    const UnitRec* SelectedUnitToPrint();
    // Shows the printing dialog, offering the army list or not, and says what it chose to print:
    // the selected unit, or nullptr for the army. Nothing when it was cancelled or there is
    // nothing to print.
    std::optional<const UnitRec*> ChooseWhatToPrint(bool armyOffered);
    // Reads the template a print job prints through, apart from the one the report generator
    // designs; false after saying why it cannot be printed.
    bool ReadPrintTemplate(const std::string& templateFile, TemplateModel& printTemplate);
    // Lets the user choose a printer, then prints the unit (nullptr: the army) on it as one
    // document with the settings chosen.
    void PrintOnChosenPrinter(const PrintSettings& settings, const UnitRec* unit);
    void ShowPrintPreview(const PrintSettings& settings, const UnitRec* unit);
    // Opens the list file after the questions were asked: read whole, or the units whole before
    // its damage when the user wants them.
    void OpenListFile(const std::string& fileName);
    // Writes a list or troop file; on failure shows why and returns false. saveElsewhere, when
    // given, is offered when the file's folder takes no new copy of it.
    bool WriteReporting(
        const std::string& fileName, const std::string& content, const std::function<void()>& saveElsewhere = {});

    Race& race_;
    ArmyDocument& document_;
    const ArmyList& list_;
    std::unique_ptr<ListObserver> observer_;
    std::string currentTroopType_;
    std::optional<std::string> commandLineDatafile_;
    UnitEditor* unitEditor_ = nullptr;
    PrintingDialog* printDialog_ = nullptr;
    AboutBox* aboutBox_ = nullptr;
    ReportDesigner* reportDesigner_ = nullptr;
    PrintPreview* printPreview_ = nullptr;
    RecentFilesMenus* recentFiles_ = nullptr;
    ArmyRulesView* armyRules_ = nullptr;
    WarningsPanel* warningsPanel_ = nullptr;
    PointsChartPanel* pointsChart_ = nullptr;
    WindowPlacement* placement_ = nullptr;

    QLabel* raceNameLabel;
    QLabel* armyTotalLabel;
    QFrame* loadingPanel; // shown while a datafile loads
    QLabel* loadingLabel;
    QLabel* loadingRaceLabel;
    QLabel* loadingTroopsLabel;
    // In display order; their object names are the troop type's stem and the control's kind,
    // "headquartersHeader", "headquartersTotalLabel", "headquartersList".
    std::array<HeaderLabel*, 5> troopHeaders{};
    std::array<QLabel*, 5> troopTotalLabels{};
    std::array<ListView*, 5> troopLists{};
    QList<QIcon> troopIcons_; // by image index, shared by the lists

    QAction* loadDatafileAction;
    DatafileProblemsCommand* datafileProblems_;
    DatafileReloadCommand* datafileReload_;
    FileOnDiskGuard* listOnDisk_ = nullptr;
    QAction* openListAction;
    QAction* saveListAction;
    QAction* saveListAsAction;
    QAction* storeAsUtf8Action;
    QAction* closeListAction;
    QAction* quitAction;
    QAction* copyUnitAction;
    QAction* pasteUnitAction;
    QAction* duplicateAction;
    QAction* copyListAsTextAction;
    QAction* exportAsTextAction;
    std::array<QAction*, 5> newUnitActions{};
    QActionGroup* viewStyleActions;
    QAction* printAction;
    QAction* printPreviewAction;
    QAction* reportDesignerAction;
    QAction* helpContentsAction;
    QAction* aboutAction;

    QMenu* unitPopupMenu;
    QAction* editUnitAction;
    QAction* addUnitAction;
    QAction* deleteUnitAction;
    QAction* renameUnitAction;
    QAction* duplicateUnitPopupAction;
    QAction* exportUnitAction;
    QAction* importUnitAction;
    QAction* printUnitAction;
    QAction* previewUnitAction;
};

} // namespace evenmarch
