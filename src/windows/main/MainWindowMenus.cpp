// The main window's menus and the troop lists' popup menu.
#include "MainWindow.h"

#include "document/ArmyDocument.h"
#include "model/TroopTypes.h"
#include "platform/Modal.h"
#include "platform/UndoRedoActions.h"
#include "windows/about/AboutBox.h"
#include "windows/main/ArmyRulesView.h"
#include "windows/main/DatafileProblemsCommand.h"
#include "windows/main/DatafileReloadCommand.h"
#include "windows/main/NotesCommands.h"
#include "windows/main/PointsChartPanel.h"
#include "windows/main/RecentFilesMenus.h"
#include "windows/main/SettingsNotice.h"
#include "windows/printing/ReportDesigner.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

#include <array>
#include <utility>

namespace evenmarch {

namespace {

// Builds the menu bar and the unit popup menu, and connects their actions to the window's
// handlers. Items appear in the order they are added, and helper objects given a menu take their
// place in that same sequence. Some helpers built for the File menu are used again further down,
// for the View menu and the popup, so the order of the blocks matters. Actions that cannot be used
// from the start are created disabled.
QAction* MakeAction(QMenu* menu, const char* name, const char* caption, bool enabled = true)
{
    QAction* action = menu->addAction(QString::fromLatin1(caption));
    action->setObjectName(QLatin1String(name));
    action->setEnabled(enabled);
    return action;
}

} // namespace

// Needs armyTotalLabel, troopHeaders and the troop lists to exist already, since they are handed
// on or searched here. It must itself run before CreateFileGuards, which sets a callback on the
// datafileReload_ made here.
void MainWindow::CreateMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    loadDatafileAction = MakeAction(file, "loadDatafileAction", "&Load Datafile");
    datafileReload_ = new DatafileReloadCommand(*this, *file);
    datafileProblems_ = new DatafileProblemsCommand(*this, *file);
    openListAction = MakeAction(file, "openListAction", "&Open", false);
    openListAction->setShortcut(QKeySequence::Open);

    recentFiles_ = new RecentFilesMenus(*file, this);
    new SettingsNotice(*this);
    // Both callbacks lead to the variants that ask about unsaved changes. OpenRecentList may also
    // load another datafile first, when the chosen list belongs to another race.
    recentFiles_->onListChosen = [this](const std::string& fileName) { OpenRecentList(fileName); };
    recentFiles_->onDatafileChosen = [this](const std::string& fileName) { LoadRecentDatafile(fileName); };

    saveListAction = MakeAction(file, "saveListAction", "&Save", false);
    saveListAction->setShortcut(QKeySequence::Save);
    saveListAsAction = MakeAction(file, "saveListAsAction", "Save &as", false);
    saveListAsAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    storeAsUtf8Action = MakeAction(file, "storeAsUtf8Action", "Store List as &UTF-8", false);
    // Whether the list can become UTF-8 is worked out each time the menu is about to open. That is
    // enough because the action has no shortcut, so it is reached through this menu.
    connect(file, &QMenu::aboutToShow, this, [this] { storeAsUtf8Action->setEnabled(document_.CanBecomeUtf8()); });
    connect(storeAsUtf8Action, &QAction::triggered, this, &MainWindow::StoreListAsUtf8);
    armyRules_ = new ArmyRulesView(*this, document_, *armyTotalLabel, troopHeaders, *file);
    // Kept in a local because its unit commands can be added only at the end, once the popup menu
    // exists.
    auto* notes = new NotesCommands(*this, document_, *file, *armyTotalLabel);
    file->addSeparator();
    CreateListAsTextCommands(*file);
    file->addSeparator();
    closeListAction = MakeAction(file, "closeListAction", "&Close", false);
    quitAction = MakeAction(file, "quitAction", "&Quit");
    quitAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    connect(loadDatafileAction, &QAction::triggered, this, &MainWindow::onLoadDatafileClicked);
    connect(openListAction, &QAction::triggered, this, &MainWindow::OpenList);
    connect(saveListAction, &QAction::triggered, this, &MainWindow::onSaveClicked);
    connect(saveListAsAction, &QAction::triggered, this, [this] { SaveList(true); });
    connect(closeListAction, &QAction::triggered, this, &MainWindow::onCloseClicked);
    // Quit closes the window rather than ending the application outright, so the window still gets
    // its close event and can refuse. The Close item above is about the list, not the window.
    connect(quitAction, &QAction::triggered, this, &QWidget::close);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    AddUndoRedoActions(*edit, document_.UndoStack(), this);
    edit->addSeparator();
    // Also installs focus watchers on the views inside troopLists, so lists added after this call
    // would not be followed by keyboard focus.
    CreateUnitClipboardCommands(*edit);

    QMenu* newMenu = menuBar()->addMenu(QStringLiteral("&New"));
    // Names, captions, newUnitActions and kTroopTypes are matched by index: at i = 1,
    // newEliteAction gets "&Elite" and the code of kTroopTypes[1]. A change of order in one has to
    // be made in all four, and newUnitActions must not grow past the 5 entries here.
    const std::array<const char*, 5> newNames{
        "newHeadquarterAction", "newEliteAction", "newTroopAction", "newFastAttackAction", "newHeavySupportAction"};
    const std::array<const char*, 5> newCaptions{"&Headquarter", "&Elite", "&Troop", "&Fast Attack", "Heavy &Support"};
    for (std::size_t i = 0; i < newUnitActions.size(); ++i) {
        newUnitActions[i] = MakeAction(newMenu, newNames[i], newCaptions[i], false);
        // A string of its own, captured by value, so each action keeps its code after the loop has
        // ended.
        const std::string code = kTroopTypes[i].code;
        connect(newUnitActions[i], &QAction::triggered, this, [this, code] { onNewUnitClicked(code); });
    }

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    // An action group is exclusive by default, so checking one style unchecks the one before it.
    viewStyleActions = new QActionGroup(this);
    const std::array<std::pair<const char*, const char*>, 4> styleItems{
        {{"listStyleAction", "&List"}, {"detailedListStyleAction", "&Detailed List"},
            {"largeIconsStyleAction", "Large &Icons"}, {"smallIconsStyleAction", "&Small Icons"}}};
    // Runs parallel to styleItems: index 1 pairs "&Detailed List" with Report.
    const std::array<ListView::ViewStyle, 4> styles{ListView::ViewStyle::List, ListView::ViewStyle::Report,
        ListView::ViewStyle::LargeIcon, ListView::ViewStyle::SmallIcon};
    for (std::size_t i = 0; i < styles.size(); ++i) {
        QAction* item = MakeAction(view, styleItems[i].first, styleItems[i].second);
        item->setCheckable(true);
        // Marks List as the starting style. Setting the mark does not emit triggered, so
        // onViewStyleClicked does not run for it.
        item->setChecked(i == 0);
        viewStyleActions->addAction(item);
        const ListView::ViewStyle style = styles[i];
        connect(item, &QAction::triggered, this, [this, style] { onViewStyleClicked(style); });
    }
    datafileReload_->AddAutomaticItem(*view);
    // The chart gets a function rather than a value, because currentTroopType_ changes as the user
    // moves between the lists.
    pointsChart_ = new PointsChartPanel(list_, *this, *view, [this] { return currentTroopType_; });

    QMenu* printer = menuBar()->addMenu(QStringLiteral("&Printer"));
    printAction = MakeAction(printer, "printAction", "&Print", false);
    printAction->setShortcut(QKeySequence::Print);
    printPreviewAction = MakeAction(printer, "printPreviewAction", "", false);
    // Set here and not through MakeAction, which reads captions as Latin-1: the ellipsis lies
    // outside Latin-1, and its UTF-8 bytes would show as three wrong characters.
    printPreviewAction->setText(QStringLiteral("Print Pre&view\u2026"));
    printPreviewAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+P")));
    connect(printPreviewAction, &QAction::triggered, this, &MainWindow::onPrintPreviewClicked);
    printer->addSeparator();
    reportDesignerAction = MakeAction(printer, "reportDesignerAction", "&Report Generator");
    connect(reportDesignerAction, &QAction::triggered, this, [this] {
        // Checked at the click, not when the menu is built, so the dialog may be created later;
        // without one the command does nothing.
        if (reportDesigner_)
            ShowModal(*reportDesigner_);
    });

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    helpContentsAction = MakeAction(help, "helpContentsAction", "&Contents");
    helpContentsAction->setShortcut(QKeySequence::HelpContents);
    connect(helpContentsAction, &QAction::triggered, this, &MainWindow::onContentsClicked);
    help->addSeparator();
    aboutAction = MakeAction(help, "aboutAction", "&About");
    connect(aboutAction, &QAction::triggered, this, [this] {
        if (aboutBox_)
            ShowModal(*aboutBox_);
    });

    unitPopupMenu = new QMenu(this);
    unitPopupMenu->setObjectName(QStringLiteral("unitPopupMenu"));
    editUnitAction = MakeAction(unitPopupMenu, "editUnitAction", "&Edit", false);
    // Add and Load stay enabled because neither needs a selected unit.
    addUnitAction = MakeAction(unitPopupMenu, "addUnitAction", "&Add");
    deleteUnitAction = MakeAction(unitPopupMenu, "deleteUnitAction", "&Delete", false);
    renameUnitAction = MakeAction(unitPopupMenu, "renameUnitAction", "&Rename", false);
    // Runs the same DuplicateUnit as the Edit menu's command. U is the mnemonic because Delete has
    // D in this menu, and Ctrl+D stays on the Edit action alone, since Qt treats a shortcut shared
    // by two active actions as ambiguous.
    duplicateUnitPopupAction = MakeAction(unitPopupMenu, "duplicateUnitPopupAction", "D&uplicate", false);
    unitPopupMenu->addSeparator();
    // Save and Load here write and read a single unit's troop file, through ExportUnit and
    // ImportUnit, not the army list.
    exportUnitAction = MakeAction(unitPopupMenu, "exportUnitAction", "&Save", false);
    importUnitAction = MakeAction(unitPopupMenu, "importUnitAction", "&Load");
    unitPopupMenu->addSeparator();
    printUnitAction = MakeAction(unitPopupMenu, "printUnitAction", "&Print", false);
    previewUnitAction = MakeAction(unitPopupMenu, "previewUnitAction", "Print Previe&w", false);
    connect(previewUnitAction, &QAction::triggered, this, &MainWindow::onPreviewUnitClicked);
    connect(printAction, &QAction::triggered, this, &MainWindow::onPrintClicked);
    connect(printUnitAction, &QAction::triggered, this, &MainWindow::onPrintUnitClicked);
    connect(editUnitAction, &QAction::triggered, this, &MainWindow::onEditUnitClicked);
    connect(addUnitAction, &QAction::triggered, this, &MainWindow::onAddUnitClicked);
    connect(deleteUnitAction, &QAction::triggered, this, &MainWindow::onDeleteUnitClicked);
    connect(renameUnitAction, &QAction::triggered, this, &MainWindow::onRenameUnitClicked);
    connect(duplicateUnitPopupAction, &QAction::triggered, this, &MainWindow::DuplicateUnit);
    connect(exportUnitAction, &QAction::triggered, this, &MainWindow::ExportUnit);
    connect(importUnitAction, &QAction::triggered, this, &MainWindow::ImportUnit);
    notes->AddUnitCommands(*unitPopupMenu);
}

} // namespace evenmarch
