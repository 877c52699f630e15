#include "MainWindow.h"

#include "document/ArmyDocument.h"
#include "model/ArmyList.h"
#include "model/ArmyTotals.h"
#include "model/Datafile.h"
#include "model/Messages.h"
#include "model/Race.h"
#include "model/TroopTypes.h"
#include "platform/DataFiles.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/HeaderLabel.h"
#include "platform/TextConversion.h"
#include "platform/TroopIcons.h"
#include "platform/WaitCursor.h"
#include "platform/WindowPlacement.h"
#include "windows/WindowLook.h"
#include "windows/main/ArmyRulesView.h"
#include "windows/main/DatafileProblemsCommand.h"
#include "windows/main/DatafileReloadCommand.h"
#include "windows/main/PointsChartPanel.h"
#include "windows/main/RecentFilesMenus.h"
#include "windows/main/UnitRow.h"
#include "windows/main/WarningsPanel.h"
#include "windows/printing/ReportDesigner.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace evenmarch {

namespace {

// The window's inside at its default size; the troop lists take whatever it has beyond that, and
// give up what the status line and the warnings panel take from it.
constexpr int kClientWidth = 649;
constexpr int kClientHeight = 611;
constexpr int kDesignedListHeight = 85;
constexpr int kSmallestListHeight = 40;
constexpr int kRightMargin = 16;
constexpr int kTroopTotalWidth = 57;
constexpr std::array<int, 5> kRowTops{47, 159, 271, 383, 495};
// The headers are indented with blanks, as the captions were designed.
constexpr std::array<int, 5> kHeaderIndent{16, 16, 17, 19, 19};
// What each troop type's header, total label and list are called ("headquartersList").
constexpr std::array<const char*, 5> kTroopNameStems{"headquarters", "elites", "troops", "fastAttack", "heavySupport"};

// A unit's identity as its list view item carries it.
ListView::Key ItemKey(UnitId id)
{
    return id.value;
}

} // namespace

// What the army list tells the main window: a unit added, changed or removed changes its own row;
// only a list cleared, opened or put back whole shows the lists afresh.
class MainWindow::ListObserver : public ArmyListObserver {
public:
    explicit ListObserver(MainWindow& window)
        : window_(window)
    {
    }

    void UnitInserted(UnitId id) override { window_.ShowUnit(id); }
    void UnitChanged(UnitId id) override { window_.ShowUnit(id); }
    void UnitRemoved(UnitId id, const UnitRec&, int) override { window_.ShowUnit(id); }
    void ListReset() override { window_.ShowList(); }
    void TotalsChanged() override { window_.ShowTotals(); }
    void PointsLimitChanged() override { window_.ShowArmyRules(); }

private:
    MainWindow& window_;
};

MainWindow::MainWindow(
    Race& race, ArmyDocument& document, std::optional<std::string> commandLineDatafile, QWidget* parent)
    : QMainWindow(parent,
        Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
            | Qt::WindowCloseButtonHint)
    , race_(race)
    , document_(document)
    , list_(document.List())
    , observer_(std::make_unique<ListObserver>(*this))
    , commandLineDatafile_(std::move(commandLineDatafile))
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("The Evenmarch  V" EVENMARCH_VERSION));
    CreateControls();
    CreateMenus();
    CreateFileGuards();
    warningsPanel_ = new WarningsPanel(list_, *this);
    warningsPanel_->onWarningClicked
        = [this](const ArmyWarning& warning) { SelectInLists(warning.troopType, warning.unit); };
    // The designed size is the smallest, and it stays when the status line or the warnings show:
    // they take their room from the troop lists, so the window never grows off the screen.
    const QSize designed = sizeHint();
    setMinimumSize(designed);
    resize(designed);
    pointsChart_->ShowAsLastChosen();
    const int listCount = static_cast<int>(troopLists.size());
    centralWidget()->setMinimumHeight(kClientHeight - listCount * (kDesignedListHeight - kSmallestListHeight));
    placement_ = new WindowPlacement(*this);
    list_.AddObserver(*observer_);
    connect(&document_, &ArmyDocument::stepShown, this, &MainWindow::SelectInLists);
    connect(&document_, &ArmyDocument::modifiedChanged, this, &MainWindow::ShowListCommands);
    ShowArmyRules();
}

MainWindow::~MainWindow()
{
    list_.RemoveObserver(*observer_);
}

void MainWindow::CreateControls()
{
    auto* client = new QWidget(this);
    client->setMinimumSize(kClientWidth, kClientHeight);
    client->resize(kClientWidth, kClientHeight);
    client->installEventFilter(this);
    setCentralWidget(client);

    raceNameLabel = MakePanel(client, "raceNameLabel", kPurple);
    raceNameLabel->setGeometry(16, 8, 89, 30);
    armyTotalLabel = MakePanel(client, "armyTotalLabel", kNavy);
    armyTotalLabel->setGeometry(576, 8, 57, 30);
    armyTotalLabel->setText(QStringLiteral("0"));

    // Drawn when a list first shows a unit, once for the five lists.
    const auto troopIcons = [this] {
        if (troopIcons_.isEmpty()) {
            for (const TroopTypeInfo& type : kTroopTypes)
                troopIcons_ << TroopIcon(type.iconIndex);
        }
        return troopIcons_;
    };

    for (std::size_t i = 0; i < kTroopTypes.size(); ++i) {
        const QString header = QString(kHeaderIndent[i], QLatin1Char(' ')) + QString::fromLatin1(kTroopTypes[i].header);
        auto* headerLabel = new HeaderLabel(header, client);
        headerLabel->setObjectName(QLatin1String(kTroopNameStems[i]) + QStringLiteral("Header"));
        troopHeaders[i] = headerLabel;

        auto* total = new QLabel(QStringLiteral("0"), client);
        total->setObjectName(QLatin1String(kTroopNameStems[i]) + QStringLiteral("TotalLabel"));
        total->resize(kTroopTotalWidth, 18);
        total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        total->setFont(BoldFont(total->font()));
        SetTextColour(total, kNavy);
        troopTotalLabels[i] = total;

        auto* list = new ListView(client);
        list->setObjectName(QLatin1String(kTroopNameStems[i]) + QStringLiteral("List"));
        list->SetColumns({{QStringLiteral("Name"), 150}, {QStringLiteral("Points"), 45},
            {QStringLiteral("Content"), 400}, {QStringLiteral("Note"), 200}});
        list->SetIcons(troopIcons);
        const int listIndex = static_cast<int>(i);
        connect(list, &ListView::Clicked, this, [this, listIndex] { onTroopListClicked(listIndex); });
        connect(list, &ListView::DoubleClicked, this, [this, listIndex] { onTroopListDoubleClicked(listIndex); });
        connect(list, &ListView::RightButtonDown, this,
            [this, listIndex](const QPoint& position) { onTroopListRightPressed(listIndex, position); });
        list->onEdited = [this, listIndex](int, const QString& text) { return onTroopListEdited(listIndex, text); };
        headerLabel->FollowFocusOf(*list);
        troopLists[i] = list;
    }

    loadingPanel = new QFrame(client);
    loadingPanel->setObjectName(QStringLiteral("loadingPanel"));
    loadingPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    loadingPanel->setAutoFillBackground(true);
    loadingPanel->setGeometry(8, 208, 633, 153);
    loadingLabel = new QLabel(QStringLiteral("Loading the Datafile. Please wait..."), loadingPanel);
    loadingLabel->setObjectName(QStringLiteral("loadingLabel"));
    loadingLabel->setFont(PanelFont());
    loadingLabel->setGeometry(0, 24, 633, 30);
    loadingLabel->setAlignment(Qt::AlignCenter);
    loadingRaceLabel = new QLabel(QStringLiteral("Race:"), loadingPanel);
    loadingRaceLabel->setObjectName(QStringLiteral("loadingRaceLabel"));
    loadingRaceLabel->setGeometry(40, 72, 553, 20);
    loadingTroopsLabel = new QLabel(QStringLiteral("Troops:"), loadingPanel);
    loadingTroopsLabel->setObjectName(QStringLiteral("loadingTroopsLabel"));
    loadingTroopsLabel->setGeometry(40, 100, 553, 20);
    loadingPanel->hide();
    ArrangeClient();
}

// At the default size the controls stand where they were designed. What the window has beyond it
// goes to the troop lists: all the extra width to each, a fifth of the extra height to each (or of
// the height it lacks); the totals keep to the right edge and the loading panel to the middle.
void MainWindow::ArrangeClient()
{
    const QWidget* client = centralWidget();
    const int extraWidth = client->width() - kClientWidth;
    const int extraHeight = client->height() - kClientHeight;
    const int rows = static_cast<int>(troopLists.size());
    const auto shift = [&](std::size_t row) { return extraHeight * static_cast<int>(row) / rows; };
    armyTotalLabel->move(client->width() - kRightMargin - armyTotalLabel->width(), armyTotalLabel->y());
    for (std::size_t i = 0; i < troopLists.size(); ++i) {
        const int top = kRowTops[i] + shift(i);
        troopHeaders[i]->setGeometry(16, top, 561 + extraWidth, 18);
        troopTotalLabels[i]->move(client->width() - kRightMargin - troopTotalLabels[i]->width(), top);
        troopLists[i]->setGeometry(16, top + 17, 617 + extraWidth, kDesignedListHeight + shift(i + 1) - shift(i));
    }
    loadingPanel->move(8 + extraWidth / 2, 208 + extraHeight / 2);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == centralWidget() && event->type() == QEvent::Resize)
        ArrangeClient();
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        onActivated();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    const QScreen* screen = this->screen();
    if (!placement_->Restored() && screen)
        move(screen->availableGeometry().center() - rect().center());
    // A window manager may never activate the window (a bare X server); the first showing
    // counts as the first activation then.
    QTimer::singleShot(0, this, &MainWindow::onActivated);
}

void MainWindow::onActivated()
{
    if (!commandLineDatafile_ || race_.datafileLoaded)
        return;
    // Taken before loading: the load's own message boxes re-activate this window.
    const std::string fileName = std::exchange(commandLineDatafile_, std::nullopt).value();
    LoadDatafile(fileName);
    race_.datafileLoaded = true;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (document_.HasUnsavedChanges() && !dialogs().Confirm(messages::kUnsavedBeforeClose)) {
        event->ignore();
        return;
    }
    // The report generator keeps its design when it closes; quitting is when it would be lost.
    if (reportDesigner_ && !reportDesigner_->DesignMayBeDropped()) {
        event->ignore();
        return;
    }
    event->accept();
}

void MainWindow::ShowList()
{
    for (ListView* list : troopLists)
        list->Clear();
    for (std::size_t i = 0; i < list_.Size(); ++i) {
        const UnitRec& unit = list_.Units()[i];
        if (!IsListedUnit(unit))
            continue;
        ListView* view = TroopList(TroopTypeIndex(unit.troopType));
        const UnitRow row = UnitRowOf(unit);
        view->AddItem(TroopIconIndex(unit.troopType), row.caption, row.subItems, ItemKey(list_.IdAt(i)));
        // A new item is plain: only a unit with a note or in reserve needs a look of its own.
        if (row.look.greyed || !row.look.afterCaption.isEmpty())
            view->SetItemLook(view->Count() - 1, row.look);
    }
    ShowTotals();
    ShowListCommands();
}

void MainWindow::ShowUnit(UnitId id)
{
    const UnitRec* unit = list_.Find(id);
    const int listIndex = unit && IsListedUnit(*unit) ? TroopTypeIndex(unit->troopType) : -1;
    // Where the unit's row is now: in its troop type's list, or in another when its type changed.
    int shownIn = listIndex;
    int row = listIndex < 0 ? -1 : TroopList(listIndex)->RowOfKey(ItemKey(id));
    for (int i = 0; row < 0 && i < static_cast<int>(troopLists.size()); ++i) {
        row = TroopList(i)->RowOfKey(ItemKey(id));
        shownIn = i;
    }
    if (row >= 0 && shownIn != listIndex) {
        TroopList(shownIn)->RemoveItem(row);
        row = -1;
    }
    if (listIndex >= 0) {
        const UnitRow shown = UnitRowOf(*unit);
        ListView* view = TroopList(listIndex);
        if (row >= 0) {
            view->SetItemTexts(row, shown.caption, shown.subItems);
        } else {
            row = RowForNewItem(*list_.PositionOf(id));
            view->InsertItem(row, TroopIconIndex(unit->troopType), shown.caption, shown.subItems, ItemKey(id));
        }
        view->SetItemLook(row, shown.look);
    }
    ShowListCommands();
}

int MainWindow::RowForNewItem(std::size_t position) const
{
    // Rows keep army order: the new row follows the row of the nearest listed unit of its type before it.
    const std::string& troopType = list_.Units()[position].troopType;
    const ListView* view = TroopList(TroopTypeIndex(troopType));
    for (std::size_t before = position; before-- > 0;) {
        const UnitRec& unit = list_.Units()[before];
        if (unit.troopType == troopType && IsListedUnit(unit))
            return view->RowOfKey(ItemKey(list_.IdAt(before))) + 1;
    }
    return 0;
}

void MainWindow::ShowTotals()
{
    const auto totals = list_.TroopTypeTotals();
    for (std::size_t i = 0; i < totals.size(); ++i)
        ShowNumberText(*troopTotalLabels[i], QString::number(totals[i]), kTroopTotalWidth);
    ShowArmyRules();
}

void MainWindow::ShowArmyRules()
{
    armyRules_->Show();
    warningsPanel_->Refresh();
}

void MainWindow::SelectInLists(const std::string& troopType, std::optional<UnitId> unit)
{
    const int listIndex = TroopTypeIndex(troopType);
    if (listIndex < 0)
        return;
    SetCurrentTroopType(listIndex);
    ListView* list = TroopList(listIndex);
    if (unit)
        list->SetSelectedRow(list->RowOfKey(ItemKey(*unit)));
    list->setFocus();
}

void MainWindow::ShowListCommands()
{
    saveListAction->setEnabled(document_.HasUnsavedChanges());
    const bool firstHasSquads = !list_.Empty() && !list_.Units().front().squads.empty();
    saveListAsAction->setEnabled(firstHasSquads);
    closeListAction->setEnabled(!list_.Empty());
    printAction->setEnabled(!list_.Empty());
    printPreviewAction->setEnabled(!list_.Empty());
    for (QAction* item : {duplicateAction, copyUnitAction, copyListAsTextAction, exportAsTextAction})
        item->setEnabled(!list_.Empty());
}

bool MainWindow::LoadDatafile(const std::string& fileName, bool unsavedListGivenUp)
{
    const OpenedDatafile opened = OpenDatafileOrRefusal(fileName);
    if (!opened.file) {
        dialogs().ErrorBox(opened.refusal);
        openListAction->setEnabled(false);
        return false;
    }
    const std::string race = DatafileRaceName(opened.file);
    const bool anotherRace = race != race_.name;
    if (!race_.name.empty() && anotherRace && !list_.Empty()) {
        if (!unsavedListGivenUp && !dialogs().Confirm(messages::kRaceChange))
            return false;
        document_.Discard();
    }

    {
        WaitCursor wait;
        loadingRaceLabel->setText(QStringLiteral("Race: ") + ToQt(race));
        loadingPanel->show();
        loadingPanel->raise();
        loadingPanel->repaint();
        ReadDatafile(race_, *opened.file, [this](int index) {
            loadingTroopsLabel->setText(QStringLiteral("Troops: %1").arg(index));
            loadingTroopsLabel->repaint();
        });
        loadingPanel->hide();
        datafileProblems_->DatafileLoaded(fileName, *opened.file);
    }
    datafileReload_->DatafileLoaded(fileName);

    for (QAction* item : newUnitActions)
        item->setEnabled(true);
    pasteUnitAction->setEnabled(true);
    openListAction->setEnabled(true);
    raceNameLabel->resize(14 * static_cast<int>(race_.name.size()) + 30, raceNameLabel->height());
    raceNameLabel->setText(ToQt(race_.name));
    race_.datafileLoaded = true;
    race_.datafileName = fileName;
    // The same race again keeps its list, and the list its history.
    if (anotherRace)
        document_.StartNewHistory();
    ShowArmyRules(); // the race may bring its own chart
    recentFiles_->DatafileLoaded(fileName);
    return true;
}

void MainWindow::onLoadDatafileClicked()
{
    const bool unsaved = document_.HasUnsavedChanges();
    if (unsaved && !dialogs().Confirm(messages::kUnsavedBeforeDatafile))
        return;
    const auto chosen = dialogs().OpenFile({"Ini Files(*.ini)|*.ini|All Files(*.*)|*.*", "*.ini"});
    if (!chosen)
        return;
    openListAction->setEnabled(true);
    LoadDatafile(*chosen, unsaved);
}

void MainWindow::onViewStyleClicked(ListView::ViewStyle style)
{
    for (ListView* list : troopLists)
        list->SetViewStyle(style);
}

void MainWindow::onContentsClicked()
{
    const std::optional<QString> guide = FindHelpDocument(QCoreApplication::applicationDirPath());
    if (!guide) {
        dialogs().ErrorBox(messages::kHelpMissing);
        return;
    }
    if (!desktop().OpenUrl(QUrl::fromLocalFile(*guide)))
        dialogs().ErrorBox(messages::kHelpNotOpened + FromQt(*guide));
}

} // namespace evenmarch
