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

class ArmyList;
class ArmyRulesView;
struct ArmyWarning;
class WarningsPanel;
class DatafileProblemsCommand;
class HeaderLabel;
class PrintEngine;
class UnitDraft;
class UnitEditor;
class PrintingDialog;
class AboutBox;
class ReportDesigner;

// The main window: the loaded race, the army total and the five troop-type lists with their
// totals, the menus and the unit popup, showing the army list it is given. It is the root every
// other window opens over.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    // commandLineDatafile: the race datafile named on the command line, loaded on first activation.
    explicit TForm1(ArmyList& list, std::optional<std::string> commandLineDatafile = std::nullopt, QWidget* parent = nullptr);
    ~TForm1() override;

    void SetUnitEditor(UnitEditor* unitEditor) { unitEditor_ = unitEditor; }
    void SetPrintDialog(PrintingDialog* printDialog) { printDialog_ = printDialog; }
    void SetAboutBox(AboutBox* aboutBox) { aboutBox_ = aboutBox; }
    void SetReportGenerator(ReportDesigner* reportGenerator) { reportGenerator_ = reportGenerator; }

    // The troop type the user works on: the list last clicked, or the troop type of the unit
    // last read from a file.
    const std::string& CurrentTroopType() const { return currentTroopType_; }
    // The unit selected in the current troop type's list.
    std::optional<UnitId> SelectedUnit() const;

    // Makes the troop type current and selects the unit in its list (none: the list itself).
    void SelectInLists(const std::string& troopType, std::optional<UnitId> unit);

    // Operations the other windows and the file commands use.
    void ClearArmyList();
    void LoadDatafile(const std::string& fileName);
    void NewUnit();
    void EditUnit();

    // Printing: the army list in the chosen order, or the selected unit.
    void Print1Click();
    void Print2Click();
    bool AnyUnitSelected() const;

    // Army list and troop files.
    void SaveList(bool askForName);
    void OpenList();
    void ExportUnit();
    void ImportUnit();

    // Handlers, named after their control and event.
    void FormCreate();
    void FormActivate();
    void LoadDatafileClick();
    void SaveClick();
    void CloseClick();
    void NewUnitClick(const std::string& troopType);
    void ViewStyleClick(ListView::ViewStyle style);
    void ContentsClick();
    void ListViewClick(int listIndex);
    void ListViewDblClick(int listIndex);
    void ListViewMouseDown(int listIndex, const QPoint& position);
    bool ListViewEdited(int listIndex, const QString& newName);
    void PopupEditClick();
    void PopupAddClick();
    void PopupDeleteClick();
    void PopupRenameClick();

    // The list view of a troop type in display order (0 = HQ ... 4 = HS).
    ListView* TroopList(int listIndex) const { return ListViews_[static_cast<std::size_t>(listIndex)]; }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    class ListObserver;

    void CreateControls();
    void CreateMenus();
    // The whole list, one unit's row, the totals, and the commands that depend on what the list holds.
    void ShowList();
    void ShowUnit(UnitId id);
    void ShowTotals();
    void ShowListCommands();
    // The army total against the limit, the troop types' counts against the chart, the warnings.
    void ShowArmyRules();
    void OpenUnitEditor(UnitDraft draft, const std::string& prefix);
    void SetCurrentTroopType(int listIndex);
    ListView* CurrentTroopList() const;
    // The unit selected in the current troop type's list, or nullptr after saying so.
    const UnitRec* SelectedUnitToPrint();
    // Lets the user choose a printer, then runs print on it as one document.
    void PrintOnChosenPrinter(const std::function<void(PrintEngine&)>& print);
    // Writes a list or troop file; on failure shows why and returns false.
    bool WriteReporting(const std::string& fileName, const std::string& content);

    ArmyList& list_;
    std::unique_ptr<ListObserver> observer_;
    std::string currentTroopType_;
    std::optional<std::string> commandLineDatafile_;
    UnitEditor* unitEditor_ = nullptr;
    PrintingDialog* printDialog_ = nullptr;
    AboutBox* aboutBox_ = nullptr;
    ReportDesigner* reportGenerator_ = nullptr;
    ArmyRulesView* armyRules_ = nullptr;
    WarningsPanel* warningsPanel_ = nullptr;

    QLabel* Panel1;                     // race name
    QLabel* Panel2;                     // army total
    QFrame* Panel3;                     // loading panel
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    // CoolLabel1..5, CoolLabel6..10 and ListView1..5 in display order; their object names are
    // the numbered names.
    std::array<HeaderLabel*, 5> HeaderLabels_{};
    std::array<QLabel*, 5> TotalLabels_{};
    std::array<ListView*, 5> ListViews_{};

    QAction* LoadDatafile1;
    DatafileProblemsCommand* datafileProblems_;
    QAction* Open1;
    QAction* Save1;
    QAction* SaveAs1;
    QAction* Close1;
    QAction* Quit1;
    std::array<QAction*, 5> NewItems_{};
    QActionGroup* ViewStyles;
    QAction* Print1;
    QAction* ReportGenerator1;
    QAction* Contents1;
    QAction* About1;

    QMenu* PopupMenu1;
    QAction* PopupEdit;
    QAction* PopupAdd;
    QAction* PopupDelete;
    QAction* PopupRename;
    QAction* PopupSave;
    QAction* PopupLoad;
    QAction* PopupPrint;
};

} // namespace evenmarch
