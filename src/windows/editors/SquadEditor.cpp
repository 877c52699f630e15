#include "SquadEditor.h"

#include "AddModelsDialog.h"
#include "DetailsWindowPlacement.h"
#include "AbilityDetailsWindow.h"
#include "UnitEditor.h"
#include "WeaponDetailsWindow.h"
#include "model/ComVars.h"
#include "model/FileAccess.h"
#include "model/LineReader.h"
#include "model/Messages.h"
#include "model/ModelLines.h"
#include "model/PointsRule.h"
#include "model/Text.h"
#include "model/TroopTypes.h"
#include "platform/Dialogs.h"
#include "platform/ListBoxes.h"
#include "platform/Modal.h"
#include "platform/StringGrid.h"
#include "platform/TextConversion.h"
#include "platform/TroopIcons.h"
#include "windows/WindowLook.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QValidator>
#include <QLabel>
#include <QLineEdit>
#include <QEvent>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace evenmarch {

namespace {

constexpr int kColumns = 15;
constexpr int kCountColumn = 0;
constexpr int kNameColumn = 1;
constexpr int kPointsColumn = 2;
constexpr int kFirstCharacteristic = 3;   // WS; the save Sv is column 11
constexpr int kSaveColumn = 11;
constexpr int kFirstArmour = 12;          // FA, SA, RA

const char* const kHeaders[kColumns] = {"nr. ", " Name", "Points", "WS", "BS", "S", "T", "W", "I", "A", "Ld", "Sv",
    "FA", "SA", "RA"};
const int kWidths[kColumns] = {23, 139, 40, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32};

const QColor kBelowColour(Qt::red);
const QColor kPointsAboveColour(0, 128, 0);
const QColor kAboveColour(Qt::blue);

// Digits for a number from 0 to 255; empty while typing.
class CountValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        if (input.isEmpty())
            return Intermediate;
        bool number = false;
        const int value = input.toInt(&number);
        const bool digitsOnly = std::all_of(input.cbegin(), input.cend(), [](QChar c) { return c.isDigit(); });
        return number && digitsOnly && input.size() <= 3 && value <= 255 ? Acceptable : Invalid;
    }
};

// The "Sqnames.ini" suggestions beside the program's working folder; none when it is missing or
// is no list of names (not a regular file, or larger than any list of names).
StringList SquadNameSuggestions()
{
    constexpr std::size_t kMaxSuggestionsSize = 1u << 20;
    const FileText file = ReadWholeFile("Sqnames.ini", kMaxSuggestionsSize);
    StringList lines;
    if (file.error)
        return lines;
    LineReader reader(file.text);
    while (!reader.AtEnd())
        lines.push_back(reader.ReadLine());
    return lines;
}

std::string ItemText(const QListWidget* list, int index)
{
    return FromQt(list->item(index)->text());
}

int SelectedIndex(const QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.constFirst());
}

void Deselect(QListWidget* list)
{
    const QSignalBlocker quiet(list);
    list->clearSelection();
    list->setCurrentRow(-1, QItemSelectionModel::Clear);
}

void SelectRow(QListWidget* list, int row)
{
    const QSignalBlocker quiet(list);
    list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

// A taken item selected: the swap button will drop it, so nothing stays selected on offer.
void SelectTaken(QListWidget* taken, QListWidget* offered, QPushButton* swap)
{
    const bool selected = SelectedIndex(taken) >= 0;
    if (selected)
        Deselect(offered);
    swap->setEnabled(selected);
}

// An offered item selected: the swap button will take it, unless the model has no room left, in
// which case the click is undone.
void SelectOffered(QListWidget* offered, QListWidget* taken, QPushButton* swap, int picksLeft)
{
    if (picksLeft <= 0) {
        Deselect(offered);
        return;
    }
    SelectTaken(offered, taken, swap);
}

void FillList(QListWidget* list, const OptionalStringList& lines)
{
    if (lines) {
        for (const std::string& line : *lines)
            list->addItem(ToQt(line));
    }
}

void RemoveLine(OptionalStringList& lines, int index)
{
    if (!lines || index < 0 || index >= static_cast<int>(lines->size()))
        return;
    lines->erase(lines->begin() + index);
}

} // namespace

SquadEditor::SquadEditor(UnitEditor& unitEditor, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , unitEditor_(unitEditor)
{
    setObjectName(QStringLiteral("SquadEditor"));
    setModal(true);

    QLabel* nameLabel = MakeLabel(this, "squadNameCaption", QStringLiteral("Squad name"));
    squadNameBox = new QComboBox(this);
    squadNameBox->setObjectName(QStringLiteral("squadNameBox"));
    squadNameBox->setEditable(true);
    squadNameBox->setMaxVisibleItems(6);
    squadNameBox->setInsertPolicy(QComboBox::NoInsert);
    // The name is taken as typed: completing it inline would store a catalogue name instead.
    squadNameBox->setCompleter(nullptr);
    squadNameBox->setMinimumWidth(250);
    nameLabel->setBuddy(squadNameBox);
    troopIcon = new QLabel(this);
    troopIcon->setObjectName(QStringLiteral("troopIcon"));
    troopIcon->setFixedSize(32, 32);
    troopLabel = MakeLabel(this, "troopLabel", QString());
    troopLabel->setFont(BoldFont(troopLabel->font()));

    QLabel* gridLabel = MakeLabel(this, "modelsCaption", QStringLiteral("Models in Squad"));
    modelGrid = new StringGrid(kColumns, this);
    modelGrid->setObjectName(QStringLiteral("modelGrid"));
    int gridWidth = 4;
    for (int column = 0; column < kColumns; ++column) {
        modelGrid->setColumnWidth(column, kWidths[column]);
        gridWidth += kWidths[column];
    }
    modelGrid->setMinimumSize(gridWidth, 140);
    // A model line keeps its count in one byte: the count cell takes 0 to 255 and nothing else.
    modelGrid->SetColumnValidator(kCountColumn, new CountValidator(modelGrid));
    modelGrid->SetRowCount(2);
    gridLabel->setBuddy(modelGrid);

    addModelsButton = MakeButton(this, "addModelsButton", QStringLiteral("&Add"));
    deleteLineButton = MakeButton(this, "deleteLineButton", QStringLiteral("&Delete"));
    defaultButton = MakeButton(this, "defaultButton", QStringLiteral("De&fault"));
    deleteLineButton->setEnabled(false);
    defaultButton->setEnabled(false);

    standardWeaponsList = MakeListBox(this, "standardWeaponsList");
    replaceWeaponsList = MakeListBox(this, "replaceWeaponsList");
    additionalWeaponsList = MakeListBox(this, "additionalWeaponsList");
    abilitiesList = MakeListBox(this, "abilitiesList");
    replacementsList = MakeListBox(this, "replacementsList");
    offeredWeaponsList = MakeListBox(this, "offeredWeaponsList");
    offeredAbilitiesList = MakeListBox(this, "offeredAbilitiesList");
    additionalWeaponsCaption = MakeLabel(this, "additionalWeaponsCaption", QStringLiteral("Additional Weapons [0]"));
    abilitiesCaption = MakeLabel(this, "abilitiesCaption", QStringLiteral("Special Abilities [0]"));
    swapReplacementButton = MakeButton(this, "swapReplacementButton", QStringLiteral("<-->"));
    swapWeaponButton = MakeButton(this, "swapWeaponButton", QStringLiteral("<-->"));
    swapAbilityButton = MakeButton(this, "swapAbilityButton", QStringLiteral("<-->"));
    for (QPushButton* swap : {swapReplacementButton, swapWeaponButton, swapAbilityButton})
        swap->setEnabled(false);

    // Wide enough for any 32-bit total, so a large one neither widens the panels nor moves the lists.
    const auto makeTotal = [this](const char* name, const QColor& colour) {
        QLabel* panel = MakePanel(this, name, colour);
        const int widest = panel->fontMetrics().horizontalAdvance(QString::number(INT32_MIN));
        panel->setFixedSize(std::max(80, widest + 2 * panel->frameWidth() + 8), 30);
        return panel;
    };
    modelTotalLabel = makeTotal("modelTotalLabel", Qt::black);
    squadTotalLabel = makeTotal("squadTotalLabel", kMaroon);
    unitTotalLabel = makeTotal("unitTotalLabel", Qt::white);
    unitTotalLabel->setAutoFillBackground(true);
    QPalette darkBehindWhite = unitTotalLabel->palette();
    darkBehindWhite.setColor(QPalette::Window, QColor(0x3a, 0x4a, 0x7a));
    unitTotalLabel->setPalette(darkBehindWhite);
    armyTotalLabel = makeTotal("armyTotalLabel", kNavy);

    okButton = MakeButton(this, "okButton", QStringLiteral("OK"));
    okButton->setDefault(true);
    cancelButton = MakeButton(this, "cancelButton", QStringLiteral("Cancel"));

    // Layout: name and troop type, the model grid with its buttons, the weapon and ability lists
    // with their swap buttons, the four totals and the closing buttons.
    auto* heading = new QHBoxLayout;
    heading->addWidget(nameLabel);
    heading->addWidget(squadNameBox);
    heading->addStretch();
    heading->addWidget(troopIcon);
    heading->addWidget(troopLabel);

    auto* gridButtons = new QVBoxLayout;
    gridButtons->addWidget(addModelsButton);
    gridButtons->addWidget(deleteLineButton);
    gridButtons->addWidget(defaultButton);
    gridButtons->addStretch();
    auto* models = new QHBoxLayout;
    models->addWidget(modelGrid, 1);
    models->addLayout(gridButtons);

    auto* lists = new QGridLayout;
    const auto place = [&](QWidget* caption, QListWidget* list, int row, int column) {
        if (auto* label = qobject_cast<QLabel*>(caption))
            label->setBuddy(list);
        lists->addWidget(caption, row, column);
        lists->addWidget(list, row + 1, column);
    };
    place(MakeLabel(this, "standardWeaponsCaption", QStringLiteral("Standard Weapons")), standardWeaponsList, 0, 0);
    place(MakeLabel(this, "replaceWeaponsCaption", QStringLiteral("Replace Weapons")), replaceWeaponsList, 0, 1);
    lists->addWidget(swapReplacementButton, 1, 2, Qt::AlignCenter);
    place(MakeLabel(this, "replacementsCaption", QStringLiteral("Available Repace Weapons")), replacementsList, 0, 3);
    place(additionalWeaponsCaption, additionalWeaponsList, 2, 1);
    lists->addWidget(swapWeaponButton, 3, 2, Qt::AlignCenter);
    place(MakeLabel(this, "offeredWeaponsCaption", QStringLiteral("Available Additional Weapons")), offeredWeaponsList, 2, 3);
    place(abilitiesCaption, abilitiesList, 4, 1);
    lists->addWidget(swapAbilityButton, 5, 2, Qt::AlignCenter);
    place(MakeLabel(this, "offeredAbilitiesCaption", QStringLiteral("Available Special Abilities")), offeredAbilitiesList, 4, 3);
    ChainTabOrder({standardWeaponsList, replaceWeaponsList, swapReplacementButton, replacementsList, additionalWeaponsList, swapWeaponButton, offeredWeaponsList, abilitiesList, swapAbilityButton, offeredAbilitiesList, okButton});

    auto* totalsFrame = new QFrame(this);
    totalsFrame->setObjectName(QStringLiteral("totalsFrame"));
    totalsFrame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* totals = new QGridLayout(totalsFrame);
    const std::pair<QLabel*, const char*> captioned[] = {{modelTotalLabel, "Total points in 1 Model"},
        {squadTotalLabel, "Total points in this Squad"}, {unitTotalLabel, "Total points in this Unit"},
        {armyTotalLabel, "Total Points in this Army"}};
    int row = 0;
    for (const auto& [panel, caption] : captioned) {
        totals->addWidget(MakeLabel(totalsFrame, nullptr, QString::fromLatin1(caption)), row, 0);
        totals->addWidget(panel, row++, 1);
    }

    auto* closing = new QVBoxLayout;
    closing->addStretch();
    closing->addWidget(okButton);
    closing->addWidget(cancelButton);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(lists, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(totalsFrame);
    right->addLayout(closing);
    bottom->addLayout(right);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addWidget(gridLabel);
    layout->addLayout(models);
    layout->addLayout(bottom);

    connect(modelGrid, &StringGrid::CellClicked, this, &SquadEditor::onGridClicked);
    connect(modelGrid, &StringGrid::SelectedCellChanged, this, &SquadEditor::onCellSelected);
    connect(modelGrid, &StringGrid::EditTextChanged, this, &SquadEditor::onCellEdited);
    connect(addModelsButton, &QPushButton::clicked, this, &SquadEditor::onAddModelsClicked);
    connect(deleteLineButton, &QPushButton::clicked, this, &SquadEditor::onDeleteLineClicked);
    connect(defaultButton, &QPushButton::clicked, this, &SquadEditor::onDefaultClicked);
    connect(okButton, &QPushButton::clicked, this, &SquadEditor::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &SquadEditor::onCancelClicked);
    connect(replaceWeaponsList, &QListWidget::itemSelectionChanged, this, &SquadEditor::onSlotSelected);
    connect(replacementsList, &QListWidget::itemSelectionChanged, this, &SquadEditor::onReplacementSelected);
    connect(additionalWeaponsList, &QListWidget::itemSelectionChanged, this, &SquadEditor::onHeldWeaponSelected);
    connect(offeredWeaponsList, &QListWidget::itemSelectionChanged, this, &SquadEditor::onOfferedWeaponSelected);
    connect(abilitiesList, &QListWidget::itemSelectionChanged, this, &SquadEditor::onHeldAbilitySelected);
    connect(offeredAbilitiesList, &QListWidget::itemSelectionChanged, this, &SquadEditor::onOfferedAbilitySelected);
    connect(swapReplacementButton, &QPushButton::clicked, this, &SquadEditor::onSwapReplacementClicked);
    connect(swapWeaponButton, &QPushButton::clicked, this, &SquadEditor::onSwapWeaponClicked);
    connect(swapAbilityButton, &QPushButton::clicked, this, &SquadEditor::onSwapAbilityClicked);
    for (QListWidget* list : {standardWeaponsList, replaceWeaponsList, additionalWeaponsList, abilitiesList, replacementsList, offeredWeaponsList, offeredAbilitiesList}) {
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
    }
}

void SquadEditor::Reset()
{
    modelGrid->SetRowCount(2);
    modelGrid->ClearRow(1);
}

void SquadEditor::SetTroopLabel(const QString& text)
{
    troopLabel->setText(text);
}

void SquadEditor::SetGridEditable(bool editable)
{
    modelGrid->SetEditing(editable);
}

QString SquadEditor::GridCell(int column, int row) const
{
    return modelGrid->Cell(column, row);
}

int SquadEditor::GridRowCount() const
{
    return modelGrid->RowCount();
}

bool SquadEditor::SquadHasModels() const
{
    const auto& models = comVars().ModelsUnderEdit;
    return !models.empty() && !IsPlaceholder(models.front());
}

bool SquadEditor::GridHoldsModels() const
{
    return !modelGrid->Cell(kCountColumn, 1).isEmpty();
}

int SquadEditor::CurrentModelIndex() const
{
    const int index = modelGrid->Row() - 1;
    return SquadHasModels() && index < static_cast<int>(comVars().ModelsUnderEdit.size()) ? index : -1;
}

int SquadEditor::CurrentEntry() const
{
    const int index = CurrentModelIndex();
    if (index < 0)
        return 0;
    const ComVars& vars = comVars();
    return vars.FindEntry(vars.ModelsUnderEdit[static_cast<std::size_t>(index)].Name, vars.CurrentTroopType);
}

void SquadEditor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    onShown();
}

void SquadEditor::onShown()
{
    ComVars& vars = comVars();
    filledRow_ = -1;
    filledSlot_ = -1;
    for (int column = 0; column < kColumns; ++column) {
        modelGrid->SetHeader(column, QString::fromLatin1(kHeaders[column]),
            column == kNameColumn ? Qt::AlignLeft | Qt::AlignVCenter : Qt::Alignment(Qt::AlignCenter));
    }
    troopIcon->setPixmap(TroopPixmap(TroopIconIndex(vars.CurrentTroopType), 32));

    squadNameBox->clear();
    const QString squadName = ToQt(vars.SquadUnderEdit ? vars.SquadUnderEdit->Name : std::string());
    squadNameBox->addItem(squadName);
    squadNameBox->setEditText(squadName);

    FillGrid();
    modelGrid->SetRow(1);

    // The unit's total less this squad as it stands now, so the squad's own share always comes
    // from the grid.
    const std::int32_t unitTotal = LenientNumber(FromQt(unitEditor_.UnitTotalText()));
    unitTotalWithoutSquad_ = 0;
    unitTotalWithoutSquad_ = ClampToInt32(std::int64_t{unitTotal} - RecomputeTotals());
    modelGrid->SetCol(kCountColumn);
    defaultButton->setEnabled(SquadHasModels() && DefaultTest(modelGrid->Row()));

    for (const std::string& suggestion : SquadNameSuggestions())
        squadNameBox->addItem(ToQt(suggestion));
    for (int index = 1; index <= ComVars::kCatalogueSize && !vars.Entry(index).Name.empty(); ++index) {
        const AllModelRec& entry = vars.Entry(index);
        if (entry.TroopType == vars.CurrentTroopType && ToQt(entry.Name) != squadNameBox->currentText())
            squadNameBox->addItem(ToQt(entry.Name));
    }
    SetGridEditable(SquadHasModels());
    AfterGridChange();
    // Last: opening the grid's editor would otherwise take the focus from the name.
    squadNameBox->setFocus();
    squadNameBox->lineEdit()->selectAll();
}

void SquadEditor::FillGrid()
{
    if (!SquadHasModels())
        return;
    const auto& models = comVars().ModelsUnderEdit;
    for (std::size_t i = 0; i < models.size(); ++i) {
        const ModelRec& model = models[i];
        const int row = static_cast<int>(i) + 1;
        modelGrid->SetRowCount(row + 1);
        for (int column = 0; column < kColumns; ++column) {
            modelGrid->SetCellAlignment(column, row,
                column == kNameColumn ? Qt::AlignLeft | Qt::AlignVCenter : Qt::Alignment(Qt::AlignCenter));
            modelGrid->SetCellReadOnly(column, row, column == kNameColumn);
        }
        modelGrid->SetCell(kCountColumn, row, QString::number(model.Count));
        modelGrid->SetCell(kNameColumn, row, ToQt(model.Name));
        modelGrid->SetCell(kPointsColumn, row, QString::number(model.Points));
        for (int field = 1; field <= 9; ++field)
            modelGrid->SetCell(kFirstCharacteristic + field - 1, row, ToQt(ExtractField(model.Chars, field)));
        modelGrid->SetCell(kFirstArmour, row, ToQt(model.FrontArmour));
        modelGrid->SetCell(kFirstArmour + 1, row, ToQt(model.SideArmour));
        modelGrid->SetCell(kFirstArmour + 2, row, ToQt(model.RearArmour));
        ColourRow(row);
    }
}

void SquadEditor::ColourPointsCell(int row)
{
    const ComVars& vars = comVars();
    const int entry = vars.FindEntry(FromQt(modelGrid->Cell(kNameColumn, row)), vars.CurrentTroopType);
    const Deviation deviation = entry ? CompareNumber(FromQt(modelGrid->Cell(kPointsColumn, row)),
                                            vars.Entry(entry).Points)
                                      : Deviation::Same;
    modelGrid->SetCellFont(kPointsColumn, row, deviation != Deviation::Same,
        deviation == Deviation::Below ? kBelowColour : deviation == Deviation::Above ? kPointsAboveColour : QColor());
}

void SquadEditor::ColourCharacteristicCell(int column, int row)
{
    const ComVars& vars = comVars();
    const int entry = vars.FindEntry(FromQt(modelGrid->Cell(kNameColumn, row)), vars.CurrentTroopType);
    Deviation deviation = Deviation::Same;
    if (entry) {
        const AllModelRec& listed = vars.Entry(entry);
        const std::string shown = FromQt(modelGrid->Cell(column, row));
        if (column >= kFirstArmour) {
            const std::string* armour[] = {&listed.FrontArmour, &listed.SideArmour, &listed.RearArmour};
            deviation = CompareNumber(shown, *armour[column - kFirstArmour]);
        } else {
            const std::string field = ExtractField(listed.Chars, column - kFirstCharacteristic + 1);
            deviation = column == kSaveColumn ? CompareSave(shown, field) : CompareNumber(shown, field);
        }
    }
    modelGrid->SetCellFont(column, row, deviation != Deviation::Same,
        deviation == Deviation::Below ? kBelowColour : deviation == Deviation::Above ? kAboveColour : QColor());
}

void SquadEditor::ColourArmourCells(int row)
{
    for (int column = kFirstArmour; column < kColumns; ++column)
        ColourCharacteristicCell(column, row);
}

void SquadEditor::ColourRow(int row)
{
    ColourPointsCell(row);
    for (int column = kFirstCharacteristic; column < kFirstArmour; ++column)
        ColourCharacteristicCell(column, row);
    ColourArmourCells(row);
}

bool SquadEditor::DefaultTest(int row) const
{
    const ComVars& vars = comVars();
    const int index = row - 1;
    if (index < 0 || index >= static_cast<int>(vars.ModelsUnderEdit.size()))
        return false;
    const int entry = vars.FindEntry(FromQt(modelGrid->Cell(kNameColumn, row)), vars.CurrentTroopType);
    return entry && DiffersFromEntry(vars.ModelsUnderEdit[static_cast<std::size_t>(index)], vars.Entry(entry));
}

std::int32_t SquadEditor::RecomputeTotals()
{
    const ComVars& vars = comVars();
    const auto& models = vars.ModelsUnderEdit;
    std::vector<LineFigures> figures;
    std::int32_t modelTotal = 0;
    for (int row = 1; row - 1 < static_cast<int>(models.size()) && row < modelGrid->RowCount() && GridHoldsModels();
         ++row) {
        const LineFigures line{LenientNumber(FromQt(modelGrid->Cell(kCountColumn, row))),
            LenientNumber(FromQt(modelGrid->Cell(kPointsColumn, row)))};
        figures.push_back(line);
        if (row == modelGrid->Row())
            modelTotal = LineValue(line.points, models[static_cast<std::size_t>(row - 1)]);
    }
    const std::int32_t squadTotal = SquadPoints(models, figures);
    modelTotalLabel->setText(QString::number(modelTotal));
    squadTotalLabel->setText(QString::number(squadTotal));
    unitTotalLabel->setText(QString::number(SaturatingAdd(squadTotal, unitTotalWithoutSquad_)));
    armyTotalLabel->setText(QString::number(
        ClampToInt32(std::int64_t{vars.ArmyTotalWithoutUnit} + unitTotalWithoutSquad_ + squadTotal)));
    return squadTotal;
}

// What a redraw of the grid did in the original design: the selected row's line becomes the current
// model, its lists are filled when the row changed, and the totals follow.
void SquadEditor::AfterGridChange()
{
    if (modelGrid->Row() != filledRow_ || !GridHoldsModels())
        FillListsForSelectedRow();
    RecomputeTotals();
}

void SquadEditor::onGridClicked()
{
    if (modelGrid->Editing())
        deleteLineButton->setEnabled(true);
    if (modelGrid->Col() == kNameColumn)
        modelGrid->SetCol(kCountColumn);
    defaultButton->setEnabled(SquadHasModels() && DefaultTest(modelGrid->Row()));
}

void SquadEditor::onCellSelected(int, int)
{
    AfterGridChange();
}

void SquadEditor::onCellEdited(int column, int row, const QString& text)
{
    auto& models = comVars().ModelsUnderEdit;
    const int index = row - 1;
    if (!SquadHasModels() || index < 0 || index >= static_cast<int>(models.size()))
        return;
    ModelRec& model = models[static_cast<std::size_t>(index)];
    const std::string value = FromQt(text);
    if (column == kCountColumn) {
        model.Count = static_cast<std::uint8_t>(LenientNumber(value) & 0xFF);
    } else if (column == kPointsColumn) {
        model.Points = LenientNumber(value);
        ColourPointsCell(row);
    } else if (column >= kFirstCharacteristic && column < kFirstArmour) {
        model.Chars = ReplaceCharacteristic(model.Chars, column - kFirstCharacteristic + 1, value);
        ColourCharacteristicCell(column, row);
    } else if (column >= kFirstArmour) {
        std::string* armour[] = {&model.FrontArmour, &model.SideArmour, &model.RearArmour};
        *armour[column - kFirstArmour] = value;
        ColourArmourCells(modelGrid->Row());
    }
    RecomputeTotals();
}

void SquadEditor::onAddModelsClicked()
{
    if (addModels_)
        ShowModal(*addModels_);
}

void SquadEditor::ModelsChanged()
{
    filledRow_ = -1;
    filledSlot_ = -1;
    FillGrid();
    SetGridEditable(SquadHasModels());
    AfterGridChange();
}

void SquadEditor::onDeleteLineClicked()
{
    const int row = modelGrid->Row();
    if (row < 1 || !dialogs().Confirm(messages::kDeleteModel))
        return;
    auto& models = comVars().ModelsUnderEdit;
    if (row - 1 < static_cast<int>(models.size()))
        models.erase(models.begin() + (row - 1));
    if (models.empty())
        models.push_back(PlaceholderModel());

    modelGrid->ClearRow(row);
    if (row != modelGrid->RowCount() - 1)
        modelGrid->DeleteRow(row);
    else if (modelGrid->RowCount() == 2)
        SetGridEditable(false);
    else
        modelGrid->SetRowCount(modelGrid->RowCount() - 1);

    deleteLineButton->setEnabled(false);
    ModelsChanged();
}

void SquadEditor::onDefaultClicked()
{
    ComVars& vars = comVars();
    const int row = modelGrid->Row();
    const int index = CurrentModelIndex();
    const int entry = vars.FindEntry(FromQt(modelGrid->Cell(kNameColumn, row)), vars.CurrentTroopType);
    if (index < 0 || !entry)
        return;
    const AllModelRec& listed = vars.Entry(entry);
    modelGrid->SetCell(kPointsColumn, row, ToQt(listed.Points));
    for (int field = 1; field <= 9; ++field)
        modelGrid->SetCell(kFirstCharacteristic + field - 1, row, ToQt(ExtractField(listed.Chars, field)));
    modelGrid->SetCell(kFirstArmour, row, ToQt(listed.FrontArmour));
    modelGrid->SetCell(kFirstArmour + 1, row, ToQt(listed.SideArmour));
    modelGrid->SetCell(kFirstArmour + 2, row, ToQt(listed.RearArmour));
    ModelRec& model = vars.ModelsUnderEdit[static_cast<std::size_t>(index)];
    model.Chars = listed.Chars;
    model.Points = LenientNumber(listed.Points);
    model.FrontArmour = listed.FrontArmour;
    model.SideArmour = listed.SideArmour;
    model.RearArmour = listed.RearArmour;
    ColourRow(row);
    defaultButton->setEnabled(false);
    RecomputeTotals();
}

void SquadEditor::onOkClicked()
{
    ComVars& vars = comVars();
    if (SquadHasModels()) {
        SquadRec squad = std::move(*vars.SquadUnderEdit);
        squad.Name = FromQt(squadNameBox->currentText());
        std::int64_t modelCount = 0;
        for (int row = 1; row < modelGrid->RowCount(); ++row)
            modelCount += LenientNumber(FromQt(modelGrid->Cell(kCountColumn, row)));
        squad.ModelCount = ClampToInt32(modelCount);
        squad.Points = RecomputeTotals();
        squad.Models = std::move(vars.ModelsUnderEdit);
        auto& squads = vars.WorkingUnit->Squads;
        const std::size_t position = static_cast<std::size_t>(std::max(unitEditor_.SelectedRow(), 1) - 1);
        if (position < squads.size())
            squads[position] = std::move(squad);
        else
            squads.push_back(std::move(squad));
        vars.SquadUnderEdit.reset();
        vars.ModelsUnderEdit.clear();
        unitEditor_.RefreshSquadGrid();
    } else {
        if (!dialogs().Confirm(messages::DeleteWholeSquad(vars.SquadWord, vars.UnitWord)))
            return;
        unitEditor_.RemoveSelectedSquad();
    }
    unitEditor_.SetUnitTotalText(unitTotalLabel->text());
    defaultButton->setEnabled(false);
    accept();
}

void SquadEditor::onCancelClicked()
{
    unitEditor_.DropUnplacedRow();
    defaultButton->setEnabled(false);
    comVars().SquadUnderEdit.reset();
    comVars().ModelsUnderEdit.clear();
    QDialog::reject();
}

void SquadEditor::reject()
{
    onCancelClicked();
}

// ---- The weapon and ability lists of the current model line ----

int SquadEditor::FreeWeaponPicks() const
{
    const int entry = CurrentEntry();
    const int capacity = entry ? comVars().Entry(entry).WeaponCapacity : 0;
    return capacity - standardWeaponsList->count() - additionalWeaponsList->count();
}

int SquadEditor::FreeAbilityPicks() const
{
    const int entry = CurrentEntry();
    const int limit = entry ? comVars().Entry(entry).AbilityLimit : 0;
    return limit - abilitiesList->count();
}

void SquadEditor::UpdateCounters()
{
    additionalWeaponsCaption->setText(QStringLiteral("Additional Weapons[%1]").arg(std::max(0, FreeWeaponPicks() - replaceWeaponsList->count())));
    abilitiesCaption->setText(QStringLiteral("Special Abilities[%1]").arg(std::max(0, FreeAbilityPicks())));
}

void SquadEditor::FillListsForSelectedRow()
{
    filledSlot_ = -1;
    for (QListWidget* list : {standardWeaponsList, replaceWeaponsList, additionalWeaponsList, abilitiesList, replacementsList, offeredWeaponsList, offeredAbilitiesList}) {
        const QSignalBlocker quiet(list);
        list->clear();
    }
    for (QPushButton* swap : {swapReplacementButton, swapWeaponButton, swapAbilityButton})
        swap->setEnabled(false);

    const int index = CurrentModelIndex();
    if (modelGrid->Row() < 1 || !GridHoldsModels() || index < 0) {
        deleteLineButton->setEnabled(false);
        return;
    }
    filledRow_ = modelGrid->Row();
    const ModelRec& model = comVars().ModelsUnderEdit[static_cast<std::size_t>(index)];
    FillList(standardWeaponsList, model.StandardWeapons);
    FillList(replaceWeaponsList, model.ReplaceWeapons);
    FillList(additionalWeaponsList, model.AdditionalWeapons);
    FillList(abilitiesList, model.SpecialAbilities);
    if (const int entry = CurrentEntry()) {
        const AllModelRec& listed = comVars().Entry(entry);
        const auto offer = [](QListWidget* available, QListWidget* taken, const OptionalSortedList& lines) {
            if (!lines)
                return;
            for (const std::string& line : *lines) {
                if (!HasItemIgnoringCase(taken, ToQt(line)))
                    AddSortedItem(available, ToQt(line));
            }
        };
        offer(offeredWeaponsList, additionalWeaponsList, listed.AdditionalWeapons);
        offer(offeredAbilitiesList, abilitiesList, listed.SpecialAbilities);
    }
    UpdateCounters();
    deleteLineButton->setEnabled(true);
}

void SquadEditor::onSlotSelected()
{
    const int slot = SelectedIndex(replaceWeaponsList);
    if (slot >= 0 && slot != filledSlot_) {
        filledSlot_ = slot;
        const QSignalBlocker quiet(replacementsList);
        replacementsList->clear();
        const int entry = CurrentEntry();
        const OptionalSortedList* slotLines = entry ? &comVars().Entry(entry).ReplaceWeapons : nullptr;
        if (slotLines && *slotLines && slot < static_cast<int>((*slotLines)->size())) {
            const std::string& line = (**slotLines)[static_cast<std::size_t>(slot)];
            const std::string defaultWeapon = ExtractField(line, 2);
            if (!HasItemIgnoringCase(replaceWeaponsList, ToQt(defaultWeapon)))
                replacementsList->addItem(ToQt(defaultWeapon));
            const std::string held = ExtractField(ItemText(replaceWeaponsList, slot), 1);
            for (int field = 3; !ExtractField(line, field).empty(); field += 2) {
                const std::string alternative = ExtractField(line, field);
                if (alternative != held)
                    replacementsList->addItem(ToQt(alternative + "," + ExtractField(line, field + 1)));
            }
        }
    }
    swapReplacementButton->setEnabled(SelectedIndex(replacementsList) >= 0);
}

void SquadEditor::onReplacementSelected()
{
    swapReplacementButton->setEnabled(SelectedIndex(replaceWeaponsList) >= 0 && SelectedIndex(replacementsList) >= 0);
}

void SquadEditor::onSwapReplacementClicked()
{
    const int slot = SelectedIndex(replaceWeaponsList);
    const int offered = SelectedIndex(replacementsList);
    const int index = CurrentModelIndex();
    if (slot < 0 || offered < 0 || index < 0)
        return;
    OptionalStringList& held = comVars().ModelsUnderEdit[static_cast<std::size_t>(index)].ReplaceWeapons;
    const QString old = replaceWeaponsList->item(slot)->text();
    const QString chosen = replacementsList->item(offered)->text();
    {
        const QSignalBlocker quietSlots(replaceWeaponsList);
        const QSignalBlocker quietOffer(replacementsList);
        RemoveLine(held, slot);
        delete replaceWeaponsList->takeItem(slot);
        replaceWeaponsList->insertItem(slot, chosen);
        if (!held)
            held.emplace();
        held->insert(held->begin() + std::min<std::ptrdiff_t>(slot, static_cast<std::ptrdiff_t>(held->size())), FromQt(chosen));
        delete replacementsList->takeItem(offered);
        replacementsList->addItem(old);
    }
    SelectRow(replacementsList, replacementsList->count() - 1);
    SelectRow(replaceWeaponsList, slot);
    RecomputeTotals();
}

void SquadEditor::onHeldWeaponSelected()
{
    SelectTaken(additionalWeaponsList, offeredWeaponsList, swapWeaponButton);
}

void SquadEditor::onOfferedWeaponSelected()
{
    SelectOffered(offeredWeaponsList, additionalWeaponsList, swapWeaponButton, FreeWeaponPicks());
}

void SquadEditor::onHeldAbilitySelected()
{
    SelectTaken(abilitiesList, offeredAbilitiesList, swapAbilityButton);
}

void SquadEditor::onOfferedAbilitySelected()
{
    SelectOffered(offeredAbilitiesList, abilitiesList, swapAbilityButton, FreeAbilityPicks());
}

void SquadEditor::onSwapWeaponClicked()
{
    const int index = CurrentModelIndex();
    if (index < 0)
        return;
    OptionalStringList& weapons = comVars().ModelsUnderEdit[static_cast<std::size_t>(index)].AdditionalWeapons;
    const int dropped = SelectedIndex(additionalWeaponsList);
    const int taken = SelectedIndex(offeredWeaponsList);
    {
        const QSignalBlocker quietTaken(additionalWeaponsList);
        const QSignalBlocker quietOffer(offeredWeaponsList);
        if (dropped < 0 && taken >= 0) {
            const QString weapon = offeredWeaponsList->item(taken)->text();
            additionalWeaponsList->addItem(weapon);
            if (!weapons)
                weapons.emplace();
            weapons->push_back(FromQt(weapon));
            delete offeredWeaponsList->takeItem(taken);
        } else if (dropped >= 0) {
            AddSortedItem(offeredWeaponsList, additionalWeaponsList->item(dropped)->text());
            RemoveLine(weapons, dropped);
            delete additionalWeaponsList->takeItem(dropped);
            if (additionalWeaponsList->count() == 0)
                weapons.reset();
        }
        additionalWeaponsList->clearSelection();
        offeredWeaponsList->clearSelection();
    }
    UpdateCounters();
    swapWeaponButton->setEnabled(false);
    RecomputeTotals();
}

void SquadEditor::onSwapAbilityClicked()
{
    auto& models = comVars().ModelsUnderEdit;
    const int index = CurrentModelIndex();
    if (index < 0)
        return;
    OptionalStringList& abilities = models[static_cast<std::size_t>(index)].SpecialAbilities;
    const int dropped = SelectedIndex(abilitiesList);
    const int taken = SelectedIndex(offeredAbilitiesList);
    {
        const QSignalBlocker quietTaken(abilitiesList);
        const QSignalBlocker quietOffer(offeredAbilitiesList);
        if (dropped < 0 && taken >= 0) {
            const std::string ability = ItemText(offeredAbilitiesList, taken);
            abilitiesList->addItem(ToQt(ability));
            if (!abilities)
                abilities.emplace();
            abilities->push_back(ability);
            // A squad-wide ability is held by every line of the squad.
            if (IsSquadWide(ability)) {
                for (std::size_t other = 0; other < models.size(); ++other) {
                    if (static_cast<int>(other) == index)
                        continue;
                    if (!models[other].SpecialAbilities)
                        models[other].SpecialAbilities.emplace();
                    models[other].SpecialAbilities->push_back(ability);
                }
            }
            delete offeredAbilitiesList->takeItem(taken);
        } else if (dropped >= 0) {
            const std::string ability = ItemText(abilitiesList, dropped);
            AddSortedItem(offeredAbilitiesList, ToQt(ability));
            RemoveLine(abilities, dropped);
            if (IsSquadWide(ability)) {
                for (std::size_t other = 0; other < models.size(); ++other) {
                    OptionalStringList& held = models[other].SpecialAbilities;
                    if (static_cast<int>(other) == index || !held)
                        continue;
                    const auto found = std::find_if(held->begin(), held->end(),
                        [&](const std::string& line) { return EqualsIgnoreCase(line, ability); });
                    if (found != held->end())
                        held->erase(found);
                    if (held->empty())
                        held.reset();
                }
            }
            delete abilitiesList->takeItem(dropped);
            if (abilitiesList->count() == 0)
                abilities.reset();
        }
        abilitiesList->clearSelection();
        offeredAbilitiesList->clearSelection();
    }
    UpdateCounters();
    swapAbilityButton->setEnabled(false);
    RecomputeTotals();
}

// A right button released over an item, or the menu key on it, shows its specification.
bool SquadEditor::eventFilter(QObject* watched, QEvent* event)
{
    for (QListWidget* list : {standardWeaponsList, replaceWeaponsList, additionalWeaponsList, abilitiesList, replacementsList, offeredWeaponsList, offeredAbilitiesList}) {
        const std::optional<QPoint> at = DetailsRequest(*list, watched, event);
        if (!at)
            continue;
        const bool abilities = list == abilitiesList || list == offeredAbilitiesList;
        if (abilities && abilityDetails_)
            abilityDetails_->ShowFor(*list, *at, 2);
        else if (!abilities && weaponDetails_)
            weaponDetails_->ShowFor(*list, *at);
        return event->type() == QEvent::KeyPress;   // the mouse release goes on to the list
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace evenmarch
