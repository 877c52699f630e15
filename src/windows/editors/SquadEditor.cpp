#include "SquadEditor.h"

#include "AbilityDetailsWindow.h"
#include "AddModelsDialog.h"
#include "DetailsWindowPlacement.h"
#include "WeaponDetailsWindow.h"
#include "model/ComVars.h"
#include "model/FileAccess.h"
#include "model/LineReader.h"
#include "model/Messages.h"
#include "model/ModelLines.h"
#include "model/TroopTypes.h"
#include "platform/DataFiles.h"
#include "platform/Dialogs.h"
#include "platform/ListBoxes.h"
#include "platform/Modal.h"
#include "platform/StringGrid.h"
#include "platform/TextConversion.h"
#include "platform/TroopIcons.h"
#include "platform/WindowPlacement.h"
#include "windows/WindowLook.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QValidator>

#include <algorithm>

namespace evenmarch {

namespace {

constexpr int kColumns = 15;
constexpr int kCountColumn = 0;
constexpr int kNameColumn = 1;
constexpr int kPointsColumn = 2;
constexpr int kFirstArmour = 12; // FA, SA, RA; the characteristics WS to Sv are 3 to 11

const char* const kHeaders[kColumns]
    = {"nr. ", " Name", "Points", "WS", "BS", "S", "T", "W", "I", "A", "Ld", "Sv", "FA", "SA", "RA"};
const int kWidths[kColumns] = {23, 139, 40, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32};

const QColor kBelowColour(Qt::red);
const QColor kPointsAboveColour(0, 128, 0);
const QColor kAboveColour(Qt::blue);

// A count as a model line holds it; empty while typing.
class CountValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        if (input.isEmpty())
            return Intermediate;
        return SquadDraft::AcceptsCount(FromQt(input)) ? Acceptable : Invalid;
    }
};

// The lines of the "Sqnames.ini" files there are (SquadNameFiles), in their order; a file that is
// missing or no list of names (not a regular file, or larger than any list of names) gives none.
StringList SquadNameSuggestions(const std::vector<std::string>& files)
{
    constexpr std::size_t kMaxSuggestionsSize = 1u << 20;
    StringList lines;
    for (const std::string& fileName : files) {
        const FileText file = ReadWholeFile(fileName, kMaxSuggestionsSize);
        if (file.error)
            continue;
        LineReader reader(file.text);
        while (!reader.AtEnd())
            lines.push_back(reader.ReadLine());
    }
    return lines;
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

void FillList(QListWidget* list, const StringList& lines)
{
    ShowTexts(list, lines);
}

void FillList(QListWidget* list, const OptionalStringList& lines)
{
    FillList(list, lines.value_or(StringList{}));
}

// The model line's value a grid column shows.
LineField FieldOf(int column)
{
    return column == kCountColumn ? LineField::Count : static_cast<LineField>(column - 1);
}

} // namespace

SquadEditor::SquadEditor(const ComVars& race, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , vars_(race)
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
    modelGrid->StretchColumn(kNameColumn);
    modelGrid->setMinimumSize(gridWidth, 140);
    // A model line keeps its count in one byte: the count cell takes 0 to 255 and nothing else.
    modelGrid->SetColumnValidator(kCountColumn, new CountValidator(modelGrid));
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
    pointsLeftLabel = MakePointsLeftLabel(this);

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
    place(MakeLabel(this, "offeredWeaponsCaption", QStringLiteral("Available Additional Weapons")), offeredWeaponsList,
        2, 3);
    place(abilitiesCaption, abilitiesList, 4, 1);
    lists->addWidget(swapAbilityButton, 5, 2, Qt::AlignCenter);
    place(MakeLabel(this, "offeredAbilitiesCaption", QStringLiteral("Available Special Abilities")),
        offeredAbilitiesList, 4, 3);
    ChainTabOrder(
        {standardWeaponsList, replaceWeaponsList, swapReplacementButton, replacementsList, additionalWeaponsList,
            swapWeaponButton, offeredWeaponsList, abilitiesList, swapAbilityButton, offeredAbilitiesList, okButton});

    auto* totalsFrame = new QFrame(this);
    totalsFrame->setObjectName(QStringLiteral("totalsFrame"));
    totalsFrame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* totals = new QGridLayout(totalsFrame);
    const std::pair<QLabel*, const char*> captioned[]
        = {{modelTotalLabel, "Total points in 1 Model"}, {squadTotalLabel, "Total points in this Squad"},
            {unitTotalLabel, "Total points in this Unit"}, {armyTotalLabel, "Total Points in this Army"}};
    int row = 0;
    for (const auto& [panel, caption] : captioned) {
        totals->addWidget(MakeLabel(totalsFrame, nullptr, QString::fromLatin1(caption)), row, 0);
        totals->addWidget(panel, row++, 1);
    }
    totals->addWidget(pointsLeftLabel, row, 1);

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
    for (QListWidget* list : {standardWeaponsList, replaceWeaponsList, additionalWeaponsList, abilitiesList,
             replacementsList, offeredWeaponsList, offeredAbilitiesList}) {
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
    }

    // Beyond its default size the model lines and the lists below them share the extra height, and
    // the lists' columns the extra width, in proportion to the sizes they have (the three rows of
    // lists are of one height); the buttons and the totals keep to their edges.
    OpenAtDefaultSize(*this);
    GrowFromDefaultSize({modelGrid, standardWeaponsList, replaceWeaponsList, additionalWeaponsList, abilitiesList,
        replacementsList, offeredWeaponsList, offeredAbilitiesList});
    layout->setStretchFactor(models, models->geometry().height());
    layout->setStretchFactor(bottom, bottom->geometry().height());
    for (int listRow : {1, 3, 5})
        lists->setRowStretch(listRow, 1);
    for (int column : {0, 1, 3})
        lists->setColumnStretch(column, lists->itemAtPosition(1, column)->widget()->width());
    new WindowPlacement(*this); // owned by the window
}

bool SquadEditor::Edit(SquadDraft draft, const QString& caption, const QString& troopLabelText)
{
    if (draft.IsNew())
        modelGrid->SetRowCount(1);
    draft_.reset();
    draft_.emplace(std::move(draft));
    setWindowTitle(caption);
    troopLabel->setText(troopLabelText);
    const bool committed = ShowModal(*this) == QDialog::Accepted;
    draft_.reset();
    return committed;
}

void SquadEditor::SetGridEditable(bool editable)
{
    modelGrid->SetEditing(editable);
}

bool SquadEditor::SquadHasModels() const
{
    return draft_ && draft_->HasModels();
}

int SquadEditor::CurrentModelIndex() const
{
    const int index = modelGrid->Row() - 1;
    return SquadHasModels() && index >= 0 && index < static_cast<int>(draft_->Lines().size()) ? index : -1;
}

std::size_t SquadEditor::CurrentLine() const
{
    return static_cast<std::size_t>(CurrentModelIndex());
}

void SquadEditor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    onShown();
}

void SquadEditor::onShown()
{
    filledRow_ = -1;
    filledSlot_ = -1;
    for (int column = 0; column < kColumns; ++column) {
        modelGrid->SetHeader(column, QString::fromLatin1(kHeaders[column]),
            column == kNameColumn ? Qt::AlignLeft | Qt::AlignVCenter : Qt::Alignment(Qt::AlignCenter));
    }
    // Shown without a squad to work on (a test of the layout), it shows none.
    if (!draft_)
        return;
    troopIcon->setPixmap(TroopPixmap(TroopIconIndex(draft_->TroopType()), 32));

    squadNameBox->clear();
    nameSuggestions_ = draft_->NameSuggestions(
        SquadNameSuggestions(SquadNameFiles(QCoreApplication::applicationDirPath(), vars_.DatafileName)));
    for (const std::string& suggestion : nameSuggestions_)
        squadNameBox->addItem(ToQt(suggestion));
    squadNameBox->setCurrentIndex(0);
    squadNameBox->setEditText(ToQt(draft_->Name()));

    FillGrid();
    modelGrid->SetRow(1);
    modelGrid->SetCol(kCountColumn);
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
    const std::vector<ModelRec>& lines = draft_->Lines();
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const int row = static_cast<int>(line) + 1;
        modelGrid->SetRowCount(row + 1);
        for (int column = 0; column < kColumns; ++column) {
            modelGrid->SetCellAlignment(
                column, row, column == kNameColumn ? Qt::AlignLeft | Qt::AlignVCenter : Qt::Alignment(Qt::AlignCenter));
            modelGrid->SetCellReadOnly(column, row, column == kNameColumn);
        }
        modelGrid->SetCell(kNameColumn, row, ToQt(lines[line].Name));
        ShowValues(row);
    }
}

void SquadEditor::ShowValues(int row)
{
    const std::size_t line = static_cast<std::size_t>(row - 1);
    for (int column = 0; column < kColumns; ++column) {
        if (column != kNameColumn)
            modelGrid->SetCell(column, row, ToQt(draft_->Text(line, FieldOf(column))));
    }
    ColourRow(row);
}

void SquadEditor::ColourCell(int column, int row, Deviation deviation)
{
    const QColor above = column == kPointsColumn ? kPointsAboveColour : kAboveColour;
    modelGrid->SetCellFont(column, row, deviation != Deviation::Same,
        deviation == Deviation::Below       ? kBelowColour
            : deviation == Deviation::Above ? above
                                            : QColor());
}

void SquadEditor::ColourRow(int row)
{
    const std::size_t line = static_cast<std::size_t>(row - 1);
    for (int column = kPointsColumn; column < kColumns; ++column)
        ColourCell(column, row, draft_->Standing(line, FieldOf(column)));
}

bool SquadEditor::DefaultTest(int row) const
{
    const int index = row - 1;
    return SquadHasModels() && index >= 0 && index < static_cast<int>(draft_->Lines().size())
        && draft_->DiffersFromCatalogue(static_cast<std::size_t>(index));
}

void SquadEditor::RecomputeTotals()
{
    if (!draft_)
        return;
    const int index = CurrentModelIndex();
    modelTotalLabel->setText(QString::number(index < 0 ? 0 : draft_->ModelTotal(static_cast<std::size_t>(index))));
    squadTotalLabel->setText(QString::number(draft_->SquadTotal()));
    unitTotalLabel->setText(QString::number(draft_->UnitTotal()));
    armyTotalLabel->setText(QString::number(draft_->ArmyTotal()));
    ShowPointsLeft(*pointsLeftLabel, draft_->PointsLeftText());
}

// What a redraw of the grid did in the original design: the selected row's line becomes the current
// model, its lists are filled when the row changed, and the totals and Default follow.
void SquadEditor::AfterGridChange()
{
    if (modelGrid->Row() != filledRow_ || !SquadHasModels())
        FillListsForSelectedRow();
    RecomputeTotals();
    ShowDefaultState();
}

// Default is there while the current line differs from its datafile entry.
void SquadEditor::ShowDefaultState()
{
    defaultButton->setEnabled(DefaultTest(modelGrid->Row()));
}

void SquadEditor::onGridClicked()
{
    if (modelGrid->Editing())
        deleteLineButton->setEnabled(true);
    if (modelGrid->Col() == kNameColumn)
        modelGrid->SetCol(kCountColumn);
}

void SquadEditor::onCellSelected(int, int)
{
    AfterGridChange();
}

void SquadEditor::onCellEdited(int column, int row, const QString& text)
{
    const int index = row - 1;
    if (!SquadHasModels() || column == kNameColumn || index < 0 || index >= static_cast<int>(draft_->Lines().size()))
        return;
    const std::size_t line = static_cast<std::size_t>(index);
    const LineField field = FieldOf(column);
    const ResultWith<std::string> typedForList = TypedForList(text, draft_->ListEncoding(), vars_.DatafileEncoding);
    if (!typedForList.IsDone()) {
        dialogs().ErrorBox(typedForList.Message());
        ShowValues(row);
        return;
    }
    const std::string& typed = typedForList.Get();
    draft_->SetText(line, field, typed);
    if (column >= kFirstArmour) {
        for (int armour = kFirstArmour; armour < kColumns; ++armour)
            ColourCell(armour, row, draft_->Standing(line, FieldOf(armour)));
    } else if (column != kCountColumn) {
        ColourCell(column, row, draft_->Standing(line, field, typed));
    }
    RecomputeTotals();
    ShowDefaultState();
}

void SquadEditor::onAddModelsClicked()
{
    if (addModels_ && draft_ && addModels_->Choose(*draft_))
        ModelsChanged();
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
    draft_->DeleteLine(static_cast<std::size_t>(row - 1));
    modelGrid->DeleteRow(row);
    deleteLineButton->setEnabled(false);
    ModelsChanged();
}

void SquadEditor::onDefaultClicked()
{
    const int index = CurrentModelIndex();
    if (index < 0 || !draft_->RestoreDefaults(static_cast<std::size_t>(index)))
        return;
    ShowValues(modelGrid->Row());
    RecomputeTotals();
    ShowDefaultState();
}

void SquadEditor::onOkClicked()
{
    if (!SquadHasModels() && !dialogs().Confirm(messages::DeleteWholeSquad(vars_.SquadWord, vars_.UnitWord)))
        return;
    // A suggestion taken as it stands keeps its bytes; typed text goes in the list file's encoding.
    const QString name = squadNameBox->currentText();
    const int suggestion = squadNameBox->currentIndex();
    const bool suggested = suggestion >= 0 && static_cast<std::size_t>(suggestion) < nameSuggestions_.size()
        && squadNameBox->itemText(suggestion) == name;
    if (suggested) {
        draft_->SetName(nameSuggestions_[static_cast<std::size_t>(suggestion)]);
    } else {
        const ResultWith<std::string> typed = TypedForList(name, draft_->ListEncoding(), vars_.DatafileEncoding);
        if (!typed.IsDone()) {
            dialogs().ErrorBox(typed.Message());
            return;
        }
        draft_->SetName(typed.Get());
    }
    draft_->Commit();
    defaultButton->setEnabled(false);
    accept();
}

void SquadEditor::onCancelClicked()
{
    defaultButton->setEnabled(false);
    QDialog::reject();
}

void SquadEditor::reject()
{
    onCancelClicked();
}

// ---- The weapon and ability lists of the current model line ----

void SquadEditor::UpdateCounters()
{
    const int index = CurrentModelIndex();
    const int weapons = index < 0 ? 0 : draft_->WeaponCounter(CurrentLine());
    const int abilities = index < 0 ? 0 : draft_->AbilityCounter(CurrentLine());
    additionalWeaponsCaption->setText(QStringLiteral("Additional Weapons[%1]").arg(weapons));
    abilitiesCaption->setText(QStringLiteral("Special Abilities[%1]").arg(abilities));
}

void SquadEditor::FillListsForSelectedRow()
{
    filledSlot_ = -1;
    for (QListWidget* list : {standardWeaponsList, replaceWeaponsList, additionalWeaponsList, abilitiesList,
             replacementsList, offeredWeaponsList, offeredAbilitiesList}) {
        const QSignalBlocker quiet(list);
        list->clear();
    }
    for (QPushButton* swap : {swapReplacementButton, swapWeaponButton, swapAbilityButton})
        swap->setEnabled(false);

    if (modelGrid->Row() < 1 || CurrentModelIndex() < 0) {
        deleteLineButton->setEnabled(false);
        return;
    }
    filledRow_ = modelGrid->Row();
    const ModelRec& model = draft_->Lines()[CurrentLine()];
    FillList(standardWeaponsList, model.StandardWeapons);
    FillList(replaceWeaponsList, model.ReplaceWeapons);
    ShowHeldAndOffered();
    UpdateCounters();
    deleteLineButton->setEnabled(true);
}

void SquadEditor::ShowHeldAndOffered()
{
    const ModelRec& model = draft_->Lines()[CurrentLine()];
    for (QListWidget* list : {additionalWeaponsList, abilitiesList, offeredWeaponsList, offeredAbilitiesList}) {
        const QSignalBlocker quiet(list);
        list->clear();
    }
    FillList(additionalWeaponsList, model.AdditionalWeapons);
    FillList(abilitiesList, model.SpecialAbilities);
    FillList(offeredWeaponsList, draft_->OfferedWeapons(CurrentLine()));
    FillList(offeredAbilitiesList, draft_->OfferedAbilities(CurrentLine()));
}

void SquadEditor::onSlotSelected()
{
    const int slot = SelectedIndex(replaceWeaponsList);
    if (slot >= 0 && slot != filledSlot_ && CurrentModelIndex() >= 0) {
        filledSlot_ = slot;
        offer_ = draft_->OfferReplacements(CurrentLine(), static_cast<std::size_t>(slot));
        const QSignalBlocker quiet(replacementsList);
        FillList(replacementsList, offer_.alternatives);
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
    if (slot < 0 || offered < 0 || CurrentModelIndex() < 0)
        return;
    if (!draft_->SwapReplacement(offer_, static_cast<std::size_t>(offered)))
        return;
    {
        const QSignalBlocker quietSlots(replaceWeaponsList);
        const QSignalBlocker quietOffer(replacementsList);
        FillList(replaceWeaponsList, draft_->Lines()[CurrentLine()].ReplaceWeapons);
        FillList(replacementsList, offer_.alternatives);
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
    SelectOffered(offeredWeaponsList, additionalWeaponsList, swapWeaponButton,
        CurrentModelIndex() < 0 ? 0 : draft_->FreeWeaponPicks(CurrentLine()));
}

void SquadEditor::onHeldAbilitySelected()
{
    SelectTaken(abilitiesList, offeredAbilitiesList, swapAbilityButton);
}

void SquadEditor::onOfferedAbilitySelected()
{
    SelectOffered(offeredAbilitiesList, abilitiesList, swapAbilityButton,
        CurrentModelIndex() < 0 ? 0 : draft_->FreeAbilityPicks(CurrentLine()));
}

void SquadEditor::onSwapWeaponClicked()
{
    if (CurrentModelIndex() < 0)
        return;
    const int dropped = SelectedIndex(additionalWeaponsList);
    const int taken = SelectedIndex(offeredWeaponsList);
    if (dropped < 0 && taken >= 0)
        draft_->TakeWeapon(CurrentLine(), static_cast<std::size_t>(taken));
    else if (dropped >= 0)
        draft_->DropWeapon(CurrentLine(), static_cast<std::size_t>(dropped));
    AfterSwap(swapWeaponButton);
}

void SquadEditor::onSwapAbilityClicked()
{
    if (CurrentModelIndex() < 0)
        return;
    const int dropped = SelectedIndex(abilitiesList);
    const int taken = SelectedIndex(offeredAbilitiesList);
    if (dropped < 0 && taken >= 0)
        draft_->TakeAbility(CurrentLine(), static_cast<std::size_t>(taken));
    else if (dropped >= 0)
        draft_->DropAbility(CurrentLine(), static_cast<std::size_t>(dropped));
    AfterSwap(swapAbilityButton);
}

void SquadEditor::AfterSwap(QPushButton* swap)
{
    ShowHeldAndOffered();
    UpdateCounters();
    swap->setEnabled(false);
    RecomputeTotals();
}

// A right button released over an item, or the menu key on it, shows its specification.
bool SquadEditor::eventFilter(QObject* watched, QEvent* event)
{
    for (QListWidget* list : {standardWeaponsList, replaceWeaponsList, additionalWeaponsList, abilitiesList,
             replacementsList, offeredWeaponsList, offeredAbilitiesList}) {
        const std::optional<QPoint> at = DetailsRequest(*list, watched, event);
        if (!at)
            continue;
        const bool abilities = list == abilitiesList || list == offeredAbilitiesList;
        if (abilities && abilityDetails_)
            abilityDetails_->ShowFor(*list, *at, 2);
        else if (!abilities && weaponDetails_)
            weaponDetails_->ShowFor(*list, *at);
        return event->type() == QEvent::KeyPress; // the mouse release goes on to the list
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace evenmarch
