/*
 * Runs the main window: a list and a total for each of five troop types, the menus, and the
 * loading of a datafile. The units live in the army list; handlers change it or open the unit
 * editor, and ListObserver carries the change back to the rows, totals and Save item. Commands on
 * a unit find it through currentTroopType_, which the clicks set, and the selected row of that
 * type's list. State of the loaded datafile is shared through comVars(). Controls and menus must
 * exist before the observer is registered, since its callbacks write to them.
 */
#include "Main.h"

#include "model/ArmyList.h"
#include "model/ArmyTotals.h"
#include "model/ComVars.h"
#include "model/Datafile.h"
#include "model/Messages.h"
#include "model/TroopTypes.h"
#include "model/UnitDraft.h"
#include "platform/DataFiles.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/HeaderLabel.h"
#include "platform/TextConversion.h"
#include "platform/TroopIcons.h"
#include "platform/Modal.h"
#include "platform/WaitCursor.h"
#include "windows/about/AboutBox.h"
#include "windows/WindowLook.h"
#include "windows/editors/UnitEditor.h"
#include "windows/main/ArmyRulesView.h"
#include "windows/main/DatafileProblemsCommand.h"
#include "windows/main/WarningsPanel.h"
#include "windows/printing/ReportDesigner.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace evenmarch {

namespace {

constexpr int kClientWidth = 649;
constexpr int kClientHeight = 611;
// The rows are 112 pixels apart. A list starts 17 below its header's top and is 85 high, so the
// first ends at 47 + 17 + 85 = 149, 10 above the next header; the last ends at 597, inside the
// client height of 611.
constexpr std::array<int, 5> kRowTops{47, 159, 271, 383, 495};
// The headers are indented with blanks, as the captions were designed.
constexpr std::array<int, 5> kHeaderIndent{16, 16, 17, 19, 19};

// Adds an item under a fixed object name; the caller connects it. Items whose command needs
// something loaded or selected are made disabled.
QAction* MakeAction(QMenu* menu, const char* name, const char* caption, bool enabled = true)
{
    QAction* action = menu->addAction(QString::fromLatin1(caption));
    action->setObjectName(QLatin1String(name));
    action->setEnabled(enabled);
    return action;
}

// A unit's identity as its list view item carries it.
QVariant ItemKey(UnitId id)
{
    // SelectedUnit reads the key back with toULongLong, so the two must keep the same number type.
    return QVariant::fromValue(static_cast<qulonglong>(id.value));
}

} // namespace

// What the army list tells the main window: a renamed or edited unit changes its row in place;
// any other change of the units shows the lists afresh.
class TForm1::ListObserver : public ArmyListObserver {
public:
    explicit ListObserver(TForm1& window) : window_(window) {}

    void UnitInserted(UnitId) override { window_.ShowList(); }
    void UnitChanged(UnitId id) override { window_.ShowUnit(id); }
    void UnitRemoved(UnitId, const UnitRec&, int) override { window_.ShowList(); }
    void ListReset() override { window_.ShowList(); }
    void TotalsChanged() override { window_.ShowTotals(); }
    void PointsLimitChanged() override { window_.ShowArmyRules(); }
    void ModifiedChanged(bool modified) override { window_.Save1->setEnabled(modified); }

private:
    TForm1& window_;
};

TForm1::TForm1(ArmyList& list, std::optional<std::string> commandLineDatafile, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
              | Qt::WindowCloseButtonHint)
    , list_(list)
    , observer_(std::make_unique<ListObserver>(*this))
    , commandLineDatafile_(std::move(commandLineDatafile))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("The Evenmarch  V" EVENMARCH_VERSION));
    // The menus come second because ArmyRulesView is made among them and takes Panel2 and the
    // header labels.
    CreateControls();
    CreateMenus();
    warningsPanel_ = new WarningsPanel(list_, *this);
    // Clicking a warning moves to the list of its troop type and, if it names a unit, selects that
    // unit.
    warningsPanel_->onWarningClicked = [this](const ArmyWarning& warning) { SelectInLists(warning.troopType, warning.unit); };
    // The window keeps to the size its layout asks for and the user cannot resize it; when the
    // status line appears, the window grows instead of squeezing the lists.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    FormCreate();
    // Registered late because a notification may reach any of the controls, the menus and the
    // warnings panel made above.
    list_.AddObserver(*observer_);
    ShowArmyRules();
}

TForm1::~TForm1()
{
    // The list is held by reference and can outlive the window; it must not go on calling an
    // observer that is about to be destroyed.
    list_.RemoveObserver(*observer_);
}

void TForm1::CreateControls()
{
    auto* client = new QWidget(this);
    client->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client);

    Panel1 = MakePanel(client, "Panel1", kPurple);
    Panel1->setGeometry(16, 8, 89, 30);
    Panel2 = MakePanel(client, "Panel2", kNavy);
    Panel2->setGeometry(576, 8, 57, 30);
    Panel2->setText(QStringLiteral("0"));

    QList<QIcon> icons;
    for (const TroopTypeInfo& type : kTroopTypes)
        icons << TroopIcon(type.iconIndex);

    for (std::size_t i = 0; i < kTroopTypes.size(); ++i) {
        const QString header = QString(kHeaderIndent[i], QLatin1Char(' ')) + QString::fromLatin1(kTroopTypes[i].header);
        auto* headerLabel = new HeaderLabel(header, client);
        headerLabel->setObjectName(QStringLiteral("CoolLabel%1").arg(i + 1));
        // The header ends at 16 + 561 = 577, where its total begins; the total ends at 576 + 57 =
        // 633, level with the list's right edge at 16 + 617.
        headerLabel->setGeometry(16, kRowTops[i], 561, 18);
        HeaderLabels_[i] = headerLabel;

        auto* total = new QLabel(QStringLiteral("0"), client);
        // Numbered on from the five headers: the first type has header CoolLabel1 and total
        // CoolLabel6.
        total->setObjectName(QStringLiteral("CoolLabel%1").arg(i + 6));
        total->setGeometry(576, kRowTops[i], 57, 18);
        total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        total->setFont(BoldFont(total->font()));
        SetTextColour(total, kNavy);
        TotalLabels_[i] = total;

        auto* list = new ListView(client);
        list->setObjectName(QStringLiteral("ListView%1").arg(i + 1));
        list->setGeometry(16, kRowTops[i] + 17, 617, 85);
        list->SetColumns({{QStringLiteral("Name"), 150}, {QStringLiteral("Points"), 45}, {QStringLiteral("Content"), 400}});
        list->SetIcons(icons);
        // Captured by value in the handlers below, which run long after the loop has ended.
        const int listIndex = static_cast<int>(i);
        connect(list, &ListView::Clicked, this, [this, listIndex] { ListViewClick(listIndex); });
        connect(list, &ListView::DoubleClicked, this, [this, listIndex] { ListViewDblClick(listIndex); });
        connect(list, &ListView::RightButtonDown, this,
            [this, listIndex](const QPoint& position) { ListViewMouseDown(listIndex, position); });
        // The result tells the list whether the new name was taken.
        list->onEdited = [this, listIndex](int, const QString& text) { return ListViewEdited(listIndex, text); };
        ListViews_[i] = list;
    }

    Panel3 = new QFrame(client);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel3->setAutoFillBackground(true);
    // Lies over the middle of the lists and stays hidden except while LoadDatafile reads a file.
    Panel3->setGeometry(8, 208, 633, 153);
    Label2 = new QLabel(QStringLiteral("Loading the Datafile. Please wait..."), Panel3);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(PanelFont());
    Label2->setGeometry(0, 24, 633, 30);
    Label2->setAlignment(Qt::AlignCenter);
    Label3 = new QLabel(QStringLiteral("Race:"), Panel3);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(40, 72, 553, 20);
    Label4 = new QLabel(QStringLiteral("Troops:"), Panel3);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setGeometry(40, 100, 553, 20);
    Panel3->hide();
}

void TForm1::CreateMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    LoadDatafile1 = MakeAction(file, "LoadDatafile1", "&Load Datafile");
    // The command appends its item when it is made, so its place here puts Datafile Problems right
    // below Load Datafile.
    datafileProblems_ = new DatafileProblemsCommand(*this, *file);
    Open1 = MakeAction(file, "Open1", "&Open", false);
    Open1->setShortcut(QKeySequence::Open);
    Save1 = MakeAction(file, "Save1", "&Save", false);
    Save1->setShortcut(QKeySequence::Save);
    SaveAs1 = MakeAction(file, "SaveAs1", "Save &as", false);
    SaveAs1->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    // Uses the points panel and headers from CreateControls and keeps adding to the same File
    // menu, so moving this line may change the order of the items.
    armyRules_ = new ArmyRulesView(*this, list_, *Panel2, HeaderLabels_, *file);
    file->addSeparator();
    Close1 = MakeAction(file, "Close1", "&Close", false);
    Quit1 = MakeAction(file, "Quit1", "&Quit");
    Quit1->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    connect(LoadDatafile1, &QAction::triggered, this, &TForm1::LoadDatafileClick);
    connect(Open1, &QAction::triggered, this, &TForm1::OpenList);
    connect(Save1, &QAction::triggered, this, &TForm1::SaveClick);
    connect(SaveAs1, &QAction::triggered, this, [this] { SaveList(true); });
    connect(Close1, &QAction::triggered, this, &TForm1::CloseClick);
    // Quit closes the window and so passes through closeEvent, which asks about unsaved changes.
    connect(Quit1, &QAction::triggered, this, &QWidget::close);

    QMenu* newMenu = menuBar()->addMenu(QStringLiteral("&New"));
    // Names, captions and kTroopTypes are matched by position: item i creates a unit of type i, so
    // the three must keep one order.
    const std::array<const char*, 5> newNames{"Headquarter1", "Elite1", "Troop1", "FastAttack1", "HeavySupport1"};
    const std::array<const char*, 5> newCaptions{"&Headquarter", "&Elite", "&Troop", "&Fast Attack", "Heavy &Support"};
    for (std::size_t i = 0; i < NewItems_.size(); ++i) {
        NewItems_[i] = MakeAction(newMenu, newNames[i], newCaptions[i], false);
        const std::string code = kTroopTypes[i].code;
        connect(NewItems_[i], &QAction::triggered, this, [this, code] { NewUnitClick(code); });
    }

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    // An action group is exclusive by default: checking one style unchecks the one before. List is
    // checked at the start.
    ViewStyles = new QActionGroup(this);
    const std::array<std::pair<const char*, const char*>, 4> styleItems{{{"List1", "&List"},
        {"DetailedList1", "&Detailed List"}, {"LargeIcons1", "Large &Icons"}, {"SmallIcons1", "&Small Icons"}}};
    // Same order as styleItems, as one index reads both.
    const std::array<ListView::ViewStyle, 4> styles{ListView::ViewStyle::List, ListView::ViewStyle::Report,
        ListView::ViewStyle::LargeIcon, ListView::ViewStyle::SmallIcon};
    for (std::size_t i = 0; i < styles.size(); ++i) {
        QAction* item = MakeAction(view, styleItems[i].first, styleItems[i].second);
        item->setCheckable(true);
        item->setChecked(i == 0);
        ViewStyles->addAction(item);
        const ListView::ViewStyle style = styles[i];
        connect(item, &QAction::triggered, this, [this, style] { ViewStyleClick(style); });
    }

    QMenu* printer = menuBar()->addMenu(QStringLiteral("Printer"));
    Print1 = MakeAction(printer, "Print1", "&Print", false);
    Print1->setShortcut(QKeySequence::Print);
    printer->addSeparator();
    ReportGenerator1 = MakeAction(printer, "ReportGenerator1", "&Report Generator");
    connect(ReportGenerator1, &QAction::triggered, this, [this] {
        // Tested when the item is chosen, so the window may be supplied after the menus are made;
        // without one the item does nothing.
        if (reportGenerator_)
            ShowModal(*reportGenerator_);
    });

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    Contents1 = MakeAction(help, "Contents1", "&Contents");
    Contents1->setShortcut(QKeySequence::HelpContents);
    connect(Contents1, &QAction::triggered, this, &TForm1::ContentsClick);
    help->addSeparator();
    About1 = MakeAction(help, "About1", "&About");
    connect(About1, &QAction::triggered, this, [this] {
        if (aboutBox_)
            ShowModal(*aboutBox_);
    });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Items that need a unit start disabled, and ListViewMouseDown sets them anew before each
    // popup. Add and Load need no selected row and stay enabled.
    PopupEdit = MakeAction(PopupMenu1, "PopupEdit", "&Edit", false);
    PopupAdd = MakeAction(PopupMenu1, "PopupAdd", "&Add");
    PopupDelete = MakeAction(PopupMenu1, "PopupDelete", "&Delete", false);
    PopupRename = MakeAction(PopupMenu1, "PopupRename", "&Rename", false);
    PopupMenu1->addSeparator();
    PopupSave = MakeAction(PopupMenu1, "PopupSave", "&Save", false);
    PopupLoad = MakeAction(PopupMenu1, "PopupLoad", "&Load");
    PopupMenu1->addSeparator();
    PopupPrint = MakeAction(PopupMenu1, "PopupPrint", "Pr&int", false);
    connect(Print1, &QAction::triggered, this, &TForm1::Print1Click);
    connect(PopupPrint, &QAction::triggered, this, &TForm1::Print2Click);
    connect(PopupEdit, &QAction::triggered, this, &TForm1::PopupEditClick);
    connect(PopupAdd, &QAction::triggered, this, &TForm1::PopupAddClick);
    connect(PopupDelete, &QAction::triggered, this, &TForm1::PopupDeleteClick);
    connect(PopupRename, &QAction::triggered, this, &TForm1::PopupRenameClick);
    connect(PopupSave, &QAction::triggered, this, &TForm1::ExportUnit);
    connect(PopupLoad, &QAction::triggered, this, &TForm1::ImportUnit);
}

void TForm1::FormCreate()
{
    comVars().Reset();
    Panel1->setText(QString());
}

void TForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // The event comes both when the window gains and when it loses the activation; just the gain
    // counts.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    // A window manager may never activate the window (a bare X server); the first showing
    // counts as the first activation then.
    QTimer::singleShot(0, this, &TForm1::FormActivate);
}

void TForm1::FormActivate()
{
    ComVars& vars = comVars();
    // Lets the command line's datafile through once: the name is taken out below, so later
    // activations find none and return here.
    if (!commandLineDatafile_ || vars.DatafileLoaded)
        return;
    // Taken before loading: the load's own message boxes re-activate this window.
    const std::string fileName = std::exchange(commandLineDatafile_, std::nullopt).value();
    LoadDatafile(fileName);
    vars.DatafileLoaded = true;
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // Asks just when there are changes to lose. Ignoring the event is what keeps the window open.
    if (list_.Modified() && !dialogs().Confirm(messages::kUnsavedBeforeClose)) {
        event->ignore();
        return;
    }
    event->accept();
}

ListView* TForm1::CurrentTroopList() const
{
    // A code that is not in the troop type table gives null, so callers must test the result.
    const int index = TroopTypeIndex(currentTroopType_);
    return index < 0 ? nullptr : TroopList(index);
}

void TForm1::SetCurrentTroopType(int listIndex)
{
    currentTroopType_ = kTroopTypes[static_cast<std::size_t>(listIndex)].code;
}

std::optional<UnitId> TForm1::SelectedUnit() const
{
    const ListView* list = CurrentTroopList();
    const int row = list ? list->SelectedRow() : -1;
    if (row < 0)
        return std::nullopt;
    // The key is the unit's id, not its position, so it stays right when rows and units are
    // numbered differently.
    return UnitId{list->Key(row).toULongLong()};
}

// Rebuilds all the lists from the army list, then brings the totals, rules, warnings and commands
// up to date. It is the answer to changes that may add, remove or move rows.
void TForm1::ShowList()
{
    for (ListView* list : ListViews_)
        list->Clear();
    for (std::size_t i = 0; i < list_.Size(); ++i) {
        const UnitRec& unit = list_.Units()[i];
        // Skipped units still count in i, so row numbers and unit numbers drift apart. If the
        // second of three units of one type is not listed, the third stands in row 1; its key is
        // what leads back to it.
        if (!IsListedUnit(unit))
            continue;
        TroopList(TroopTypeIndex(unit.TroopType))->AddItem(TroopIconIndex(unit.TroopType), ToQt(unit.Name),
            {QString::number(unit.Points), ToQt(UnitContentText(unit))}, ItemKey(list_.IdAt(i)));
    }
    ShowTotals();
    ShowListCommands();
    Save1->setEnabled(list_.Modified());
}

void TForm1::ShowUnit(UnitId id)
{
    // An unknown id makes unit null and, through listIndex, row -1. The test below checks row
    // first, so the null unit is not dereferenced.
    const UnitRec* unit = list_.Find(id);
    const int listIndex = unit ? TroopTypeIndex(unit->TroopType) : -1;
    const int row = listIndex < 0 ? -1 : TroopList(listIndex)->RowOfKey(ItemKey(id));
    // A unit that was not listed (one without squads) may be now, or the reverse.
    if (row < 0 || !IsListedUnit(*unit)) {
        // This also catches a unit whose troop type has changed: its key is not found in the new
        // type's list, and a full rebuild moves it.
        ShowList();
        return;
    }
    TroopList(listIndex)->SetItemTexts(row, ToQt(unit->Name), {QString::number(unit->Points), ToQt(UnitContentText(*unit))});
    ShowListCommands();
}

void TForm1::ShowTotals()
{
    const auto totals = list_.TroopTypeTotals();
    for (std::size_t i = 0; i < totals.size(); ++i)
        TotalLabels_[i]->setText(QString::number(totals[i]));
    // The rules and warnings are refreshed with the totals, so whatever calls ShowTotals, such as
    // ShowList, need not do it again.
    ShowArmyRules();
}

void TForm1::ShowArmyRules()
{
    armyRules_->Show();
    warningsPanel_->Refresh();
}

void TForm1::SelectInLists(const std::string& troopType, std::optional<UnitId> unit)
{
    const int listIndex = TroopTypeIndex(troopType);
    if (listIndex < 0)
        return;
    // Makes the type current first, so that commands used after the jump work on this list.
    SetCurrentTroopType(listIndex);
    ListView* list = TroopList(listIndex);
    // A warning that names no unit leaves the selected row alone and just moves the focus to the
    // list.
    if (unit)
        list->SetSelectedRow(list->RowOfKey(ItemKey(*unit)));
    list->setFocus();
}

void TForm1::ShowListCommands()
{
    // Save As looks at the first unit's squads, while Close and Print need just one unit in the
    // list, with squads or not. Empty() is tested first because front() needs an element.
    const bool firstHasSquads = !list_.Empty() && !list_.Units().front().Squads.empty();
    SaveAs1->setEnabled(firstHasSquads);
    Close1->setEnabled(!list_.Empty());
    Print1->setEnabled(!list_.Empty());
}

void TForm1::ClearArmyList()
{
    // The file is forgotten together with the units, so the next list does not stay tied to the
    // file of the old one.
    list_.Clear();
    comVars().ForgetListFile();
}

// Opens the file, settles a change of race with the user, reads the data into comVars() and
// updates what depends on it. Both early returns come before ReadDatafile, so a refused file or a
// declined question leaves the data already loaded in place.
void TForm1::LoadDatafile(const std::string& fileName)
{
    ComVars& vars = comVars();
    const OpenedDatafile opened = OpenDatafileOrRefusal(fileName);
    if (!opened.file) {
        dialogs().ErrorBox(opened.refusal);
        Open1->setEnabled(false);
        return;
    }
    const std::string race = DatafileRaceName(opened.file);
    // Asks just when units of another race would be lost. The first load finds RaceName empty and
    // a reload finds the same race, so neither asks, and the army list is kept.
    if (!vars.RaceName.empty() && race != vars.RaceName && !list_.Empty()) {
        if (!dialogs().Confirm(messages::kRaceChange))
            return;
        ClearArmyList();
    }

    {
        // Lives until the end of this block, which covers the reading and the problem check.
        WaitCursor wait;
        Label3->setText(QStringLiteral("Race: ") + ToQt(race));
        Panel3->show();
        Panel3->raise();
        // Paints at once: an ordinary update would wait for the event loop, which gets no turn
        // before the reading below is done. The troop counter in the callback is painted the same
        // way.
        Panel3->repaint();
        ReadDatafile(vars, *opened.file, [this](int index) {
            Label4->setText(QStringLiteral("Troops: %1").arg(index));
            Label4->repaint();
        });
        Panel3->hide();
        // Checks the file object that was just read, so the problem list describes the very
        // contents now in use.
        datafileProblems_->DatafileLoaded(fileName, *opened.file);
    }

    for (QAction* item : NewItems_)
        item->setEnabled(true);
    Open1->setEnabled(true);
    // Allows 14 pixels for each byte of the name and 30 for the margins: a name of 10 bytes gives
    // 170.
    Panel1->resize(14 * static_cast<int>(vars.RaceName.size()) + 30, Panel1->height());
    Panel1->setText(ToQt(vars.RaceName));
    vars.DatafileLoaded = true;
    ShowArmyRules();   // the race may bring its own chart
}

void TForm1::LoadDatafileClick()
{
    // Asked before the file dialog, so declining costs no choice of a file. Cancelling the dialog
    // changes nothing either.
    if (list_.Modified() && !dialogs().Confirm(messages::kUnsavedBeforeDatafile))
        return;
    const auto chosen = dialogs().OpenFile({"Ini Files(*.ini)|*.ini|All Files(*.*)|*.*", "*.ini"});
    if (!chosen)
        return;
    // Comes before the load, because LoadDatafile disables the item again when it refuses the
    // file.
    Open1->setEnabled(true);
    LoadDatafile(*chosen);
}

void TForm1::CloseClick()
{
    if (list_.Modified() && !dialogs().Confirm(messages::kUnsavedBeforeClose))
        return;
    ClearArmyList();
}

void TForm1::NewUnitClick(const std::string& troopType)
{
    // The type stays current afterwards, so Add in the popup menu makes another unit of it until a
    // list of another type is used.
    currentTroopType_ = troopType;
    NewUnit();
}

void TForm1::NewUnit()
{
    // The editor gets a draft; this method itself adds nothing to the army list. The prefix ends
    // in a blank because the words of the title are simply joined.
    OpenUnitEditor(UnitDraft::NewUnit(list_, currentTroopType_), "Add a new ");
}

void TForm1::EditUnit()
{
    const std::optional<UnitId> selected = SelectedUnit();
    // Stays empty when no row is selected or no draft can be made of the unit; the command then
    // does nothing.
    std::optional<UnitDraft> draft = selected ? UnitDraft::EditUnit(list_, *selected) : std::nullopt;
    if (draft)
        OpenUnitEditor(std::move(*draft), "Edit ");
}

void TForm1::OpenUnitEditor(UnitDraft draft, const std::string& prefix)
{
    if (!unitEditor_)
        return;
    // Read before the draft is moved away: the order in which call arguments are evaluated is not
    // fixed, so asking the draft within the call could come too late.
    const std::string troopType = draft.TroopType();
    unitEditor_->Edit(std::move(draft), ToQt(prefix + TroopWord(troopType) + comVars().UnitWord),
        TroopIconIndex(troopType), ToQt(TroopWord(troopType)));
}

void TForm1::ViewStyleClick(ListView::ViewStyle style)
{
    for (ListView* list : ListViews_)
        list->SetViewStyle(style);
}

void TForm1::ContentsClick()
{
    // A guide that is not found and one that the desktop cannot open give different messages; the
    // second names the file.
    const std::optional<QString> guide = FindHelpDocument(QCoreApplication::applicationDirPath());
    if (!guide) {
        dialogs().ErrorBox(messages::kHelpMissing);
        return;
    }
    if (!desktop().OpenUrl(QUrl::fromLocalFile(*guide)))
        dialogs().ErrorBox(messages::kHelpNotOpened + FromQt(*guide));
}

void TForm1::ListViewClick(int listIndex)
{
    // Commands now look at this list alone; a row still selected in another list does not count
    // for them.
    SetCurrentTroopType(listIndex);
}

void TForm1::ListViewDblClick(int listIndex)
{
    // A double click with no row selected neither opens the editor nor changes the current type.
    if (TroopList(listIndex)->SelectedRow() < 0)
        return;
    SetCurrentTroopType(listIndex);
    EditUnit();
}

void TForm1::ListViewMouseDown(int listIndex, const QPoint& position)
{
    // Before a datafile is loaded there is no popup, as its commands work with the datafile's
    // units.
    if (!comVars().DatafileLoaded)
        return;
    const bool selected = TroopList(listIndex)->SelectedRow() >= 0;
    for (QAction* item : {PopupEdit, PopupDelete, PopupRename, PopupSave, PopupPrint})
        item->setEnabled(selected);
    // Must come before the popup: its commands do not know which list was clicked and go by the
    // current type.
    SetCurrentTroopType(listIndex);
    // popup() returns at once and the chosen action fires later. The position is relative to the
    // list, while the menu needs screen coordinates.
    PopupMenu1->popup(TroopList(listIndex)->mapToGlobal(position));
}

bool TForm1::ListViewEdited(int listIndex, const QString& newName)
{
    // The edited list becomes the current one first, so that SelectedUnit looks for the row there.
    SetCurrentTroopType(listIndex);
    const std::optional<UnitId> unit = SelectedUnit();
    if (!unit)
        return false;
    // The typed text is converted to the encoding of the army list. A rename that fails with an
    // empty message returns false without a message box.
    const auto renamed = list_.Rename(*unit, FromQt(newName, comVars().ListEncoding()));
    if (!renamed.IsDone() && !renamed.Message().empty())
        dialogs().ErrorBox(renamed.Message());
    return renamed.IsDone();
}

void TForm1::PopupEditClick()
{
    EditUnit();
}

void TForm1::PopupAddClick()
{
    NewUnit();
}

void TForm1::PopupDeleteClick()
{
    if (!dialogs().Confirm(messages::kDeleteUnit))
        return;
    // Without a selected unit nothing is removed. The lists are not redrawn here: the army list
    // reports the removal to ListObserver.
    if (const std::optional<UnitId> unit = SelectedUnit())
        list_.Remove(*unit);
}

void TForm1::PopupRenameClick()
{
    ListView* list = CurrentTroopList();
    // Just opens the editor in the row; the new name arrives later through onEdited in
    // ListViewEdited, which does the renaming.
    if (list && list->SelectedRow() >= 0)
        list->StartEditing(list->SelectedRow());
}

} // namespace evenmarch
