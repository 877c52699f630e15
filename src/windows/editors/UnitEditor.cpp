#include "UnitEditor.h"

#include "AbilityDetailsWindow.h"
#include "DetailsWindowPlacement.h"
#include "SquadEditor.h"
#include "WeaponDetailsWindow.h"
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

UnitEditor::UnitEditor(TForm1& mainWindow, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , mainWindow_(mainWindow)
{
    setObjectName(QStringLiteral("UnitEditor"));
    setModal(true);

    unitNameCaption = MakeLabel(this, "unitNameCaption", QStringLiteral("Unitname"));
    unitNameEdit = new QLineEdit(this);
    unitNameEdit->setObjectName(QStringLiteral("unitNameEdit"));
    unitNameCaption->setBuddy(unitNameEdit);
    troopIcon = new QLabel(this);
    troopIcon->setObjectName(QStringLiteral("troopIcon"));
    troopIcon->setFixedSize(32, 32);
    troopWordLabel = MakeLabel(this, "troopWordLabel", QString());
    troopWordLabel->setFont(BoldFont(troopWordLabel->font()));
    unitTotalLabel = MakePanel(this, "unitTotalLabel", kPurple);
    unitTotalLabel->setFixedSize(89, 30);
    squadsCaption = MakeLabel(this, "squadsCaption", QStringLiteral("Squads"));

    squadGrid = new StringGrid(3, this);
    squadGrid->setObjectName(QStringLiteral("squadGrid"));
    squadGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    const int widths[] = {155, 39, 402};
    for (int column = 0; column < 3; ++column)
        squadGrid->setColumnWidth(column, widths[column]);
    squadGrid->setMinimumSize(620, 150);
    squadGrid->SetRowCount(2);
    squadsCaption->setBuddy(squadGrid);

    addSquadButton = MakeButton(this, "addSquadButton", QStringLiteral("&Add"));
    editSquadButton = MakeButton(this, "editSquadButton", QStringLiteral("&Edit"));
    deleteSquadButton = MakeButton(this, "deleteSquadButton", QStringLiteral("&Delete"));
    editSquadButton->setEnabled(false);
    deleteSquadButton->setEnabled(false);

    standardWeaponsList = MakeListBox(this, "standardWeaponsList");
    replaceWeaponsList = MakeListBox(this, "replaceWeaponsList");
    additionalWeaponsList = MakeListBox(this, "additionalWeaponsList");
    abilitiesList = MakeListBox(this, "abilitiesList");

    okButton = MakeButton(this, "okButton", QStringLiteral("OK"));
    okButton->setDefault(true);
    cancelButton = MakeButton(this, "cancelButton", QStringLiteral("Cancel"));

    auto* heading = new QHBoxLayout;
    heading->addWidget(troopIcon);
    heading->addWidget(troopWordLabel);
    heading->addStretch();
    heading->addWidget(unitTotalLabel);

    auto* squadButtons = new QVBoxLayout;
    squadButtons->addWidget(addSquadButton);
    squadButtons->addWidget(editSquadButton);
    squadButtons->addWidget(deleteSquadButton);
    squadButtons->addStretch();
    auto* squads = new QHBoxLayout;
    squads->addWidget(squadGrid, 1);
    squads->addLayout(squadButtons);

    auto* lists = new QGridLayout;
    const std::pair<QListWidget*, const char*> captioned[] = {{standardWeaponsList, "Standard Weapons"},
        {replaceWeaponsList, "Replace Weapons"}, {additionalWeaponsList, "Additional Weapons"}, {abilitiesList, "Special Abilities"}};
    int column = 0;
    for (const auto& [list, caption] : captioned) {
        QLabel* label = MakeLabel(this, nullptr, QString::fromLatin1(caption));
        label->setBuddy(list);
        lists->addWidget(label, 0, column);
        lists->addWidget(list, 1, column++);
    }

    auto* closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(okButton);
    closing->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addWidget(unitNameCaption);
    layout->addWidget(unitNameEdit);
    layout->addWidget(squadsCaption);
    layout->addLayout(squads);
    layout->addLayout(lists);
    layout->addLayout(closing);

    connect(unitNameEdit, &QLineEdit::textChanged, this, &UnitEditor::onNameEdited);
    connect(squadGrid, &StringGrid::CellClicked, this, &UnitEditor::onSquadClicked);
    connect(addSquadButton, &QPushButton::clicked, this, &UnitEditor::onAddSquadClicked);
    connect(editSquadButton, &QPushButton::clicked, this, &UnitEditor::onEditSquadClicked);
    connect(deleteSquadButton, &QPushButton::clicked, this, &UnitEditor::onDeleteSquadClicked);
    connect(okButton, &QPushButton::clicked, this, &UnitEditor::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &UnitEditor::onCancelClicked);
    for (QListWidget* list : {standardWeaponsList, replaceWeaponsList, additionalWeaponsList, abilitiesList}) {
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
    }
}

void UnitEditor::Reset()
{
    squadGrid->SetRowCount(2);
    squadGrid->ClearRow(1);
    unitNameEdit->setText(ToQt(comVars().UnitWord));
    ClearSquadLists();
}

void UnitEditor::PrepareOpening(const QString& caption, int iconIndex, const QString& troopWord)
{
    setWindowTitle(caption);
    troopIcon->setPixmap(TroopPixmap(iconIndex, 32));
    troopWordLabel->setText(troopWord);
}

void UnitEditor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    onShown();
}

void UnitEditor::onShown()
{
    ComVars& vars = comVars();
    unitNameCaption->setText(ToQt(vars.UnitWord) + QStringLiteral("name"));
    squadsCaption->setText(ToQt(vars.SquadWord) + QStringLiteral("s"));
    squadGrid->SetHeader(0, QStringLiteral(" Name"), Qt::AlignLeft | Qt::AlignVCenter);
    squadGrid->SetHeader(1, QStringLiteral("Points"));
    squadGrid->SetHeader(2, QStringLiteral("Content"), Qt::AlignLeft | Qt::AlignVCenter);
    ClearSquadLists();
    RefreshSquadGrid();
    vars.ArmyTotalWithoutUnit = ClampToInt32(
        std::int64_t{LenientNumber(FromQt(mainWindow_.ArmyTotalText()))} - LenientNumber(FromQt(unitTotalLabel->text())));
    unitNameEdit->setFocus();
    unitNameEdit->selectAll();
}

void UnitEditor::onNameEdited(const QString& text)
{
    if (comVars().WorkingUnit)
        comVars().WorkingUnit->Name = FromQt(text);
}

bool UnitEditor::RowHoldsSquad(int row) const
{
    return !squadGrid->Cell(0, row).isEmpty();
}

int UnitEditor::SelectedRow() const
{
    return squadGrid->Row();
}

QString UnitEditor::UnitTotalText() const
{
    return unitTotalLabel->text();
}

void UnitEditor::SetUnitTotalText(const QString& text)
{
    unitTotalLabel->setText(text);
}

void UnitEditor::ClearSquadLists()
{
    for (QListWidget* list : {standardWeaponsList, replaceWeaponsList, additionalWeaponsList, abilitiesList})
        list->clear();
}

void UnitEditor::FillSquadLists(int squadIndex)
{
    ClearSquadLists();
    const auto& squads = comVars().WorkingUnit->Squads;
    if (squadIndex < 0 || squadIndex >= static_cast<int>(squads.size()))
        return;
    const auto addFields = [](QListWidget* list, const OptionalStringList& lines, int field) {
        if (!lines)
            return;
        for (const std::string& line : *lines)
            AddSortedItem(list, ListItem(field == 0 ? line : ExtractField(line, field)));
    };
    for (const ModelRec& model : squads[static_cast<std::size_t>(squadIndex)].Models) {
        addFields(standardWeaponsList, model.StandardWeapons, 0);
        addFields(replaceWeaponsList, model.ReplaceWeapons, 1);
        addFields(additionalWeaponsList, model.AdditionalWeapons, 1);
        addFields(abilitiesList, model.SpecialAbilities, 2);
    }
}

void UnitEditor::onSquadClicked()
{
    ClearSquadLists();
    if (RowHoldsSquad(SelectedRow()))
        FillSquadLists(SelectedRow() - 1);
}

void UnitEditor::RefreshSquadGrid()
{
    ComVars& vars = comVars();
    // Shown without a unit to work on (a test of the layout), it shows none.
    if (!vars.WorkingUnit)
        return;
    UnitRec& unit = *vars.WorkingUnit;
    unitNameEdit->setText(ToQt(unit.Name));
    if (unitNameEdit->text().isEmpty())
        unitNameEdit->setText(ToQt(vars.UnitWord));

    if (unit.Squads.empty()) {
        squadGrid->ClearRow(1);
        editSquadButton->setEnabled(false);
        deleteSquadButton->setEnabled(false);
    } else {
        // Sized once, so the row the squad editor just placed its squad in stays selected.
        const int selected = SelectedRow();
        squadGrid->SetRowCount(static_cast<int>(unit.Squads.size()) + 1);
        squadGrid->SetRow(std::min(selected, squadGrid->RowCount() - 1));
    }
    for (std::size_t i = 0; i < unit.Squads.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const SquadRec& squad = unit.Squads[i];
        squadGrid->SetCell(0, row, ToQt(squad.Name));
        squadGrid->SetCell(1, row, QString::number(squad.Points));
        squadGrid->SetCell(2, row, ToQt(SquadContentText(squad)));
        squadGrid->SetCellAlignment(0, row, Qt::AlignLeft | Qt::AlignVCenter);
        squadGrid->SetCellAlignment(2, row, Qt::AlignLeft | Qt::AlignVCenter);
        if (row == SelectedRow())
            FillSquadLists(row - 1);
    }
    unitTotalLabel->setText(unit.Squads.empty() ? QStringLiteral("0") : QString::number(unit.Points));
    if (SelectedRow() >= 1 && RowHoldsSquad(1)) {
        editSquadButton->setEnabled(true);
        deleteSquadButton->setEnabled(true);
    }
}

void UnitEditor::RemoveSelectedSquad()
{
    auto& squads = comVars().WorkingUnit->Squads;
    const int index = SelectedRow() - 1;
    if (index >= 0 && index < static_cast<int>(squads.size()))
        squads.erase(squads.begin() + index);
    RefreshSquadGrid();
    ClearSquadLists();
}

void UnitEditor::DropUnplacedRow()
{
    if (!RowHoldsSquad(SelectedRow()) && squadGrid->RowCount() > 2)
        squadGrid->DeleteRow(SelectedRow());
}

void UnitEditor::OpenSquadEditor(const QString& caption)
{
    squadEditor_->setWindowTitle(caption);
    squadEditor_->SetTroopLabel(ToQt(TroopWordWithoutBlank(comVars().CurrentTroopType)));
    ShowModal(*squadEditor_);
}

void UnitEditor::onAddSquadClicked()
{
    ComVars& vars = comVars();
    squadEditor_->Reset();
    vars.ModelsUnderEdit = {PlaceholderModel()};
    vars.SquadUnderEdit = SquadRec{vars.SquadWord, 0, 0, {}};
    if (RowHoldsSquad(1))
        squadGrid->SetRowCount(squadGrid->RowCount() + 1);
    squadGrid->SetRow(squadGrid->RowCount() - 1);
    OpenSquadEditor(QStringLiteral("Add to the ") + ToQt(vars.SquadWord));
}

void UnitEditor::onEditSquadClicked()
{
    ComVars& vars = comVars();
    const auto& squads = vars.WorkingUnit->Squads;
    const int index = SelectedRow() - 1;
    if (index < 0 || index >= static_cast<int>(squads.size()))
        return;
    vars.SquadUnderEdit = squads[static_cast<std::size_t>(index)];
    vars.ModelsUnderEdit = vars.SquadUnderEdit->Models;
    squadEditor_->SetGridEditable(true);
    OpenSquadEditor(QStringLiteral("Edit the ") + ToQt(vars.SquadWord));
}

void UnitEditor::onDeleteSquadClicked()
{
    if (!RowHoldsSquad(SelectedRow()))
        return;
    if (!dialogs().Confirm(messages::DeleteSquad(comVars().SquadWord)))
        return;
    RemoveSelectedSquad();
    std::int32_t total = 0;
    for (const SquadRec& squad : comVars().WorkingUnit->Squads)
        total = SaturatingAdd(total, squad.Points);
    unitTotalLabel->setText(QString::number(total));
}

void UnitEditor::onOkClicked()
{
    ComVars& vars = comVars();
    const std::string name = FromQt(unitNameEdit->text());
    const int exceptPosition = vars.EditMode ? mainWindow_.SelectedRowOfCurrentTroopType() : -1;
    if (vars.UnitNameTaken(name, exceptPosition)) {
        dialogs().ErrorBox(messages::kUnitNameTaken);
        return;
    }

    if (RowHoldsSquad(1)) {
        UnitRec unit = std::move(*vars.WorkingUnit);
        vars.WorkingUnit.reset();
        unit.Name = name;
        unit.Points = LenientNumber(FromQt(unitTotalLabel->text()));
        mainWindow_.SetArmyTotalText(QString::number(SaturatingAdd(vars.ArmyTotalWithoutUnit, unit.Points)));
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

void UnitEditor::onCancelClicked()
{
    comVars().WorkingUnit.reset();
    QDialog::reject();
}

void UnitEditor::reject()
{
    onCancelClicked();
}

// A right button released over an item, or the menu key on it, shows its specification.
bool UnitEditor::eventFilter(QObject* watched, QEvent* event)
{
    for (QListWidget* list : {standardWeaponsList, replaceWeaponsList, additionalWeaponsList, abilitiesList}) {
        const std::optional<QPoint> at = DetailsRequest(*list, watched, event);
        if (!at)
            continue;
        if (list == abilitiesList && abilityDetails_)
            abilityDetails_->ShowFor(*abilitiesList, *at, 1);
        else if (list != abilitiesList && weaponDetails_)
            weaponDetails_->ShowFor(*list, *at);
        return event->type() == QEvent::KeyPress;   // the mouse release goes on to the list
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace evenmarch
