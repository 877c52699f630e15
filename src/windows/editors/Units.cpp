/*
 * Edits one unit in the shared working copy comVars().WorkingUnit, which must be filled before the
 * window is shown, because showing it refreshes the grid from there. Row 0 of the grid holds the
 * headings, so row n shows squad n - 1, and row 1 remains as a blank row when there are no squads.
 * Squads travel to the squad editor through SquadUnderEdit and ModelsUnderEdit. The unit's total
 * is kept as text in Panel1, and BitBtn1Click reads it back from there when it moves the working
 * copy into the list of units.
 */
#include "Units.h"

#include "Specialspecs.h"
#include "SpecWindowPlacement.h"
#include "Squads.h"
#include "Weaponspecs.h"
#include "model/ArmyTotals.h"
#include "model/ComVars.h"
#include "model/Messages.h"
#include "model/ModelLines.h"
#include "model/Text.h"
#include "model/TroopTypes.h"
#include "platform/Dialogs.h"
#include "platform/ListBoxes.h"
#include "platform/Modal.h"
#include "platform/StringGrid.h"
#include "platform/TextConversion.h"
#include "platform/TroopIcons.h"
#include "windows/WindowLook.h"
#include "windows/main/Main.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace evenmarch {

namespace {

// Items of the four lists carry two trailing blanks, as they were always shown.
QString ListItem(const std::string& text)
{
    return ToQt(text) + QStringLiteral("  ");
}

} // namespace

// The window flags leave a title bar without system menu or close button. Tab order follows the
// order of creation, which is why Edit is made before Delete although their button numbers run the
// other way.
TForm2::TForm2(TForm1& mainWindow, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , mainWindow_(mainWindow)
{
    setObjectName(QStringLiteral("Form2"));
    setModal(true);

    CoolLabel1 = MakeLabel(this, "CoolLabel1", QStringLiteral("Unitname"));
    CoolEdit1 = new QLineEdit(this);
    CoolEdit1->setObjectName(QStringLiteral("CoolEdit1"));
    CoolLabel1->setBuddy(CoolEdit1);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(32, 32);
    Label1 = MakeLabel(this, "Label1", QString());
    Label1->setFont(BoldFont(Label1->font()));
    Panel1 = MakePanel(this, "Panel1", kPurple);
    Panel1->setFixedSize(89, 30);
    CoolLabel2 = MakeLabel(this, "CoolLabel2", QStringLiteral("Squads"));

    CoolStringGrid1 = new StringGrid(3, this);
    CoolStringGrid1->setObjectName(QStringLiteral("CoolStringGrid1"));
    CoolStringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    const int widths[] = {155, 39, 402};
    for (int column = 0; column < 3; ++column)
        CoolStringGrid1->setColumnWidth(column, widths[column]);
    CoolStringGrid1->setMinimumSize(620, 150);
    // The heading row and one blank row: the smallest size the grid takes in this code.
    CoolStringGrid1->SetRowCount(2);
    CoolLabel2->setBuddy(CoolStringGrid1);

    CoolBtn1 = MakeButton(this, "CoolBtn1", QStringLiteral("&Add"));
    CoolBtn3 = MakeButton(this, "CoolBtn3", QStringLiteral("&Edit"));
    CoolBtn2 = MakeButton(this, "CoolBtn2", QStringLiteral("&Delete"));
    CoolBtn3->setEnabled(false);
    CoolBtn2->setEnabled(false);

    ListBox1 = MakeListBox(this, "ListBox1");
    ListBox2 = MakeListBox(this, "ListBox2");
    ListBox3 = MakeListBox(this, "ListBox3");
    ListBox4 = MakeListBox(this, "ListBox4");

    BitBtn1 = MakeButton(this, "BitBtn1", QStringLiteral("OK"));
    BitBtn1->setDefault(true);
    BitBtn2 = MakeButton(this, "BitBtn2", QStringLiteral("Cancel"));

    auto* heading = new QHBoxLayout;
    heading->addWidget(Image1);
    heading->addWidget(Label1);
    heading->addStretch();
    heading->addWidget(Panel1);

    auto* squadButtons = new QVBoxLayout;
    squadButtons->addWidget(CoolBtn1);
    squadButtons->addWidget(CoolBtn3);
    squadButtons->addWidget(CoolBtn2);
    squadButtons->addStretch();
    auto* squads = new QHBoxLayout;
    squads->addWidget(CoolStringGrid1, 1);
    squads->addLayout(squadButtons);

    auto* lists = new QGridLayout;
    const std::pair<QListWidget*, const char*> captioned[] = {{ListBox1, "Standard Weapons"},
        {ListBox2, "Replace Weapons"}, {ListBox3, "Additional Weapons"}, {ListBox4, "Special Abilities"}};
    int column = 0;
    for (const auto& [list, caption] : captioned) {
        QLabel* label = MakeLabel(this, nullptr, QString::fromLatin1(caption));
        label->setBuddy(list);
        lists->addWidget(label, 0, column);
        lists->addWidget(list, 1, column++);
    }

    auto* closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(BitBtn1);
    closing->addWidget(BitBtn2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addWidget(CoolLabel1);
    layout->addWidget(CoolEdit1);
    layout->addWidget(CoolLabel2);
    layout->addLayout(squads);
    layout->addLayout(lists);
    layout->addLayout(closing);

    // Fires for setText as well as for typing, so Reset and RefreshSquadGrid also pass through
    // CoolEdit1Change.
    connect(CoolEdit1, &QLineEdit::textChanged, this, &TForm2::CoolEdit1Change);
    connect(CoolStringGrid1, &StringGrid::CellClicked, this, &TForm2::CoolStringGrid1Click);
    connect(CoolBtn1, &QPushButton::clicked, this, &TForm2::CoolBtn1Click);
    connect(CoolBtn3, &QPushButton::clicked, this, &TForm2::CoolBtn3Click);
    connect(CoolBtn2, &QPushButton::clicked, this, &TForm2::CoolBtn2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm2::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm2::BitBtn2Click);
    // Mouse events go to a list's viewport and key presses to the list, so the filter is set on
    // both.
    for (QListWidget* list : {ListBox1, ListBox2, ListBox3, ListBox4}) {
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
    }
}

// Goes back to headings and one blank row. Changing the field's text also renames a working unit
// that already exists, so a unit whose name matters has to be put in place after this call.
void TForm2::Reset()
{
    CoolStringGrid1->SetRowCount(2);
    CoolStringGrid1->ClearRow(1);
    CoolEdit1->setText(ToQt(comVars().UnitWord));
    ClearSquadLists();
}

void TForm2::PrepareOpening(const QString& caption, int iconIndex, const QString& troopWord)
{
    setWindowTitle(caption);
    Image1->setPixmap(TroopPixmap(iconIndex, 32));
    Label1->setText(troopWord);
}

void TForm2::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

// Runs at each showing. RefreshSquadGrid has to come before the subtraction, since it writes the
// unit's total into Panel1, and before selectAll, since it sets the name.
void TForm2::FormActivate()
{
    ComVars& vars = comVars();
    CoolLabel1->setText(ToQt(vars.UnitWord) + QStringLiteral("name"));
    CoolLabel2->setText(ToQt(vars.SquadWord) + QStringLiteral("s"));
    CoolStringGrid1->SetHeader(0, QStringLiteral(" Name"), Qt::AlignLeft | Qt::AlignVCenter);
    CoolStringGrid1->SetHeader(1, QStringLiteral("Points"));
    CoolStringGrid1->SetHeader(2, QStringLiteral("Content"), Qt::AlignLeft | Qt::AlignVCenter);
    ClearSquadLists();
    RefreshSquadGrid();
    // The rest of the army, to which OK adds the unit's new total: an army of 1500 with this unit
    // at 300 leaves 1200. The subtraction is done in 64 bits and brought back to 32 afterwards.
    vars.ArmyTotalWithoutUnit = ClampToInt32(
        std::int64_t{LenientNumber(FromQt(mainWindow_.ArmyTotalText()))} - LenientNumber(FromQt(Panel1->text())));
    CoolEdit1->setFocus();
    CoolEdit1->selectAll();
}

// The field can change while there is no working unit, as in Reset, hence the check.
void TForm2::CoolEdit1Change(const QString& text)
{
    if (comVars().WorkingUnit)
        comVars().WorkingUnit->Name = FromQt(text);
}

// Goes by the name cell. Squads fill the rows from 1 without gaps, so asking about row 1 tells
// whether the unit has any.
bool TForm2::RowHoldsSquad(int row) const
{
    return !CoolStringGrid1->Cell(0, row).isEmpty();
}

int TForm2::SelectedRow() const
{
    return CoolStringGrid1->Row();
}

QString TForm2::UnitTotalText() const
{
    return Panel1->text();
}

void TForm2::SetUnitTotalText(const QString& text)
{
    Panel1->setText(text);
}

void TForm2::ClearSquadLists()
{
    for (QListWidget* list : {ListBox1, ListBox2, ListBox3, ListBox4})
        list->clear();
}

// Takes a squad index counted from 0, not a grid row, and needs a working unit. An index out of
// range leaves the lists empty.
void TForm2::FillSquadLists(int squadIndex)
{
    ClearSquadLists();
    const auto& squads = comVars().WorkingUnit->Squads;
    if (squadIndex < 0 || squadIndex >= static_cast<int>(squads.size()))
        return;
    // Field 0 stands for the whole line; another number is the field to cut out with ExtractField.
    // A model whose list is not set adds nothing.
    const auto addFields = [](QListWidget* list, const OptionalStringList& lines, int field) {
        if (!lines)
            return;
        for (const std::string& line : *lines)
            AddSortedItem(list, ListItem(field == 0 ? line : ExtractField(line, field)));
    };
    for (const ModelRec& model : squads[static_cast<std::size_t>(squadIndex)].Models) {
        addFields(ListBox1, model.StandardWeapons, 0);
        addFields(ListBox2, model.ReplaceWeapons, 1);
        addFields(ListBox3, model.AdditionalWeapons, 1);
        addFields(ListBox4, model.SpecialAbilities, 2);
    }
}

// Row 3 shows squad 2, hence the subtraction. A click on the blank row leaves the lists empty.
void TForm2::CoolStringGrid1Click()
{
    ClearSquadLists();
    if (RowHoldsSquad(SelectedRow()))
        FillSquadLists(SelectedRow() - 1);
}

// Redraws name, rows, lists, total and buttons from the working unit, which must exist.
void TForm2::RefreshSquadGrid()
{
    ComVars& vars = comVars();
    UnitRec& unit = *vars.WorkingUnit;
    CoolEdit1->setText(ToQt(unit.Name));
    // An empty name is replaced by UnitWord, and textChanged carries that on into the working
    // unit.
    if (CoolEdit1->text().isEmpty())
        CoolEdit1->setText(ToQt(vars.UnitWord));

    // Row 1 is blanked rather than removed, and the buttons go off here; the end of the method
    // only ever turns them on.
    if (unit.Squads.empty()) {
        CoolStringGrid1->ClearRow(1);
        CoolBtn3->setEnabled(false);
        CoolBtn2->setEnabled(false);
    } else {
        // Sized once, so the row the squad editor just placed its squad in stays selected.
        const int selected = SelectedRow();
        CoolStringGrid1->SetRowCount(static_cast<int>(unit.Squads.size()) + 1);
        // The old row may now lie past the end: with row 3 selected and two squads left, RowCount
        // is 3 and row 2 is chosen.
        CoolStringGrid1->SetRow(std::min(selected, CoolStringGrid1->RowCount() - 1));
    }
    for (std::size_t i = 0; i < unit.Squads.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const SquadRec& squad = unit.Squads[i];
        CoolStringGrid1->SetCell(0, row, ToQt(squad.Name));
        CoolStringGrid1->SetCell(1, row, QString::number(squad.Points));
        CoolStringGrid1->SetCell(2, row, ToQt(SquadContentText(squad)));
        CoolStringGrid1->SetCellAlignment(0, row, Qt::AlignLeft | Qt::AlignVCenter);
        CoolStringGrid1->SetCellAlignment(2, row, Qt::AlignLeft | Qt::AlignVCenter);
        // The selection was settled above, so the lists are filled once, as the loop passes that
        // row.
        if (row == SelectedRow())
            FillSquadLists(row - 1);
    }
    // Shows the stored unit.Points without adding up the squads, except that a unit without squads
    // shows 0.
    Panel1->setText(unit.Squads.empty() ? QStringLiteral("0") : QString::number(unit.Points));
    if (SelectedRow() >= 1 && RowHoldsSquad(1)) {
        CoolBtn3->setEnabled(true);
        CoolBtn2->setEnabled(true);
    }
}

// Erases the squad but leaves unit.Points as it was, so a caller has to bring the total up to date
// itself, as CoolBtn2Click does.
void TForm2::RemoveSelectedSquad()
{
    auto& squads = comVars().WorkingUnit->Squads;
    const int index = SelectedRow() - 1;
    if (index >= 0 && index < static_cast<int>(squads.size()))
        squads.erase(squads.begin() + index);
    RefreshSquadGrid();
    ClearSquadLists();
}

// Takes back a row that was added for a squad which was never placed. With two squads, adding
// makes row 3 and RowCount 4, and row 3 goes again; for a first squad RowCount is 2 and the blank
// row stays.
void TForm2::DropUnplacedRow()
{
    if (!RowHoldsSquad(SelectedRow()) && CoolStringGrid1->RowCount() > 2)
        CoolStringGrid1->DeleteRow(SelectedRow());
}

// Blocks until the squad editor closes. The squad is not passed along, so callers fill
// SquadUnderEdit and ModelsUnderEdit first.
void TForm2::OpenSquadEditor(const QString& caption)
{
    squadEditor_->setWindowTitle(caption);
    squadEditor_->SetTroopLabel(ToQt(TroopWordWithoutBlank(comVars().CurrentTroopType)));
    ShowModal(*squadEditor_);
}

void TForm2::CoolBtn1Click()
{
    ComVars& vars = comVars();
    squadEditor_->Reset();
    // A new squad starts with one placeholder line and no points.
    vars.ModelsUnderEdit = {PlaceholderModel()};
    vars.SquadUnderEdit = SquadRec{vars.SquadWord, 0, 0, {}};
    // The first squad uses the blank row 1. With two squads RowCount goes from 3 to 4, and the new
    // row 3 is selected for the squad to be placed in.
    if (RowHoldsSquad(1))
        CoolStringGrid1->SetRowCount(CoolStringGrid1->RowCount() + 1);
    CoolStringGrid1->SetRow(CoolStringGrid1->RowCount() - 1);
    OpenSquadEditor(QStringLiteral("Add to the ") + ToQt(vars.SquadWord));
}

void TForm2::CoolBtn3Click()
{
    ComVars& vars = comVars();
    const auto& squads = vars.WorkingUnit->Squads;
    // On the blank row of a unit without squads this gives 0, which the bounds check below
    // refuses.
    const int index = SelectedRow() - 1;
    if (index < 0 || index >= static_cast<int>(squads.size()))
        return;
    // Squad and models are copied, so the working unit keeps its own while the squad editor
    // changes these.
    vars.SquadUnderEdit = squads[static_cast<std::size_t>(index)];
    vars.ModelsUnderEdit = vars.SquadUnderEdit->Models;
    squadEditor_->SetGridEditable(true);
    OpenSquadEditor(QStringLiteral("Edit the ") + ToQt(vars.SquadWord));
}

void TForm2::CoolBtn2Click()
{
    if (!RowHoldsSquad(SelectedRow()))
        return;
    if (!dialogs().Confirm(messages::DeleteSquad(comVars().SquadWord)))
        return;
    RemoveSelectedSquad();
    // Summed afresh, because the refresh inside RemoveSelectedSquad showed the stored points,
    // which still include the removed squad.
    std::int32_t total = 0;
    for (const SquadRec& squad : comVars().WorkingUnit->Squads)
        total = SaturatingAdd(total, squad.Points);
    Panel1->setText(QString::number(total));
}

void TForm2::BitBtn1Click()
{
    ComVars& vars = comVars();
    const std::string name = FromQt(CoolEdit1->text());
    // An edited unit may keep its own name, so its row is left out of the search. For a new unit
    // -1 leaves none out.
    const int exceptPosition = vars.EditMode ? mainWindow_.SelectedRowOfCurrentTroopType() : -1;
    if (vars.UnitNameTaken(name, exceptPosition)) {
        dialogs().ErrorBox(messages::kUnitNameTaken);
        return;
    }

    if (RowHoldsSquad(1)) {
        // Moved out and cleared before the main window is refreshed, so no working unit remains
        // once this one is stored.
        UnitRec unit = std::move(*vars.WorkingUnit);
        vars.WorkingUnit.reset();
        unit.Name = name;
        // Read from the panel because CoolBtn2Click and SetUnitTotalText change the total there
        // without touching unit.Points.
        unit.Points = LenientNumber(FromQt(Panel1->text()));
        // Continuing the example from FormActivate: 1200 for the rest and 350 for the changed unit
        // make 1550.
        mainWindow_.SetArmyTotalText(QString::number(SaturatingAdd(vars.ArmyTotalWithoutUnit, unit.Points)));
        // Looked up by SelectedUnitName, since the name in the field may have been changed. A unit
        // that is found is overwritten in its place; otherwise this one goes to the end of the
        // list.
        UnitRec* stored = vars.EditMode ? vars.FindUnit(vars.SelectedUnitName) : nullptr;
        if (stored)
            *stored = std::move(unit);
        else
            vars.Units.push_back(std::move(unit));
        vars.ListModified = true;
        mainWindow_.RefreshLists();
        accept();
        return;
    }

    // Reached when the unit has no squads. An edited unit is deleted after a confirmation, and
    // declining keeps the window open; a new one is simply not stored.
    if (vars.EditMode) {
        if (!dialogs().Confirm(messages::kDeleteEditedUnit))
            return;
        vars.WorkingUnit.reset();
        // Removing the unit is a change to save like any other deletion.
        if (vars.RemoveUnit())
            vars.ListModified = true;
    }
    mainWindow_.RefreshLists();
    accept();
}

// Dropping the working copy is all the undo needed, as the stored unit is written only by OK. The
// base class is named because reject() leads back here.
void TForm2::BitBtn2Click()
{
    comVars().WorkingUnit.reset();
    QDialog::reject();
}

// Escape comes in here and must clear the working unit just as the button does.
void TForm2::reject()
{
    BitBtn2Click();
}

// A right button released over an item, or the menu key on it, shows its specification.
bool TForm2::eventFilter(QObject* watched, QEvent* event)
{
    // Asks list by list whether the event is a request for one of its items; an event that is none
    // goes to the base class.
    for (QListWidget* list : {ListBox1, ListBox2, ListBox3, ListBox4}) {
        const std::optional<QPoint> at = SpecificationRequest(*list, watched, event);
        if (!at)
            continue;
        // ListBox4 holds the abilities and has its own window, the other three share the weapons
        // window. With the pointer unset nothing opens, though the menu key is still consumed.
        if (list == ListBox4 && abilitySpecs_)
            abilitySpecs_->ShowFor(*ListBox4, *at, 1);
        else if (list != ListBox4 && weaponSpecs_)
            weaponSpecs_->ShowFor(*list, *at);
        return event->type() == QEvent::KeyPress;   // the mouse release goes on to the list
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace evenmarch
