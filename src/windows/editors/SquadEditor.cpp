/*
 * Builds the squad editor's window and runs one modal session on a squad draft. Edit takes the
 * draft over and shows the dialog; showing it runs onShown, which fills the name box, attaches the
 * draft to the grid's model and fills the lists and totals. After that each grid signal or button
 * changes the draft first and then refreshes what depends on it, mostly through AfterGridChange or
 * ModelsChanged. The current line is always derived from the grid's current row, while filledRow_
 * and filledSlot_ remember what the lists already show, so they must be reset whenever lines may
 * have moved. OK commits the draft, Cancel leaves it uncommitted, and Edit discards its copy
 * either way.
 */
#include "SquadEditor.h"

#include "AddModelsDialog.h"
#include "model/FileAccess.h"
#include "model/LineReader.h"
#include "model/Messages.h"
#include "model/Race.h"
#include "model/TroopTypes.h"
#include "platform/DataFiles.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Modal.h"
#include "platform/SquadLinesModel.h"
#include "platform/TextConversion.h"
#include "platform/TroopIcons.h"
#include "platform/WindowPlacement.h"
#include "windows/WindowLook.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

#include <algorithm>

namespace evenmarch {

namespace {

constexpr int kColumns = SquadLinesModel::kColumns;
constexpr int kCountColumn = SquadLinesModel::kCountColumn;
constexpr int kNameColumn = SquadLinesModel::kNameColumn;
// Widths in pixels by column. The name column's 139 is only a starting value, since the
// constructor lets that column stretch.
const int kWidths[kColumns] = {23, 139, 40, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32};

// A count as a model line holds it; empty while typing.
class CountValidator : public QValidator {
public:
    using QValidator::QValidator;

    // An empty text is Intermediate, so the user can clear the cell before typing a new count.
    // Other text is checked as a whole after each keystroke: with 25 in the cell, a further 6
    // would make 256, which is beyond one byte, and the keystroke is refused.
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
    // 1u << 20 is 1,048,576 bytes; a larger file comes back with an error and is skipped, while
    // the files after it are still read.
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

} // namespace

// Creates the widgets, lays them out, connects them and only then fixes the default size and how
// the window grows from it. No squad data is read here; that waits for onShown. The race is kept
// by reference and has to outlive the editor.
SquadEditor::SquadEditor(const Race& race, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , race_(race)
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
    linesModel_ = new SquadLinesModel(this);
    modelGrid = new GridView(this);
    modelGrid->setObjectName(QStringLiteral("modelGrid"));
    modelGrid->setModel(linesModel_);
    // Sums up the minimum width of the grid: the widths listed above come to 586, and with the 4
    // extra pixels the grid asks for at least 590.
    int gridWidth = 4;
    for (int column = 0; column < kColumns; ++column) {
        modelGrid->setColumnWidth(column, kWidths[column]);
        gridWidth += kWidths[column];
    }
    modelGrid->horizontalHeader()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
    modelGrid->setMinimumSize(gridWidth, 140);
    // A model line keeps its count in one byte: the count cell takes 0 to 255 and nothing else.
    modelGrid->SetColumnValidator(kCountColumn, new CountValidator(modelGrid));
    gridLabel->setBuddy(modelGrid);

    addModelsButton = MakeButton(this, "addModelsButton", QStringLiteral("&Add"));
    deleteLineButton = MakeButton(this, "deleteLineButton", QStringLiteral("&Delete"));
    defaultButton = MakeButton(this, "defaultButton", QStringLiteral("De&fault"));
    // Both buttons act on a current line, and there is none until onShown attaches a draft.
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
        // INT32_MIN has ten digits and a minus sign, which makes it the longest text a 32-bit
        // total can give. The frame on both sides and 8 pixels of air are added, and 80 is the
        // lower limit for small fonts.
        const int widest = panel->fontMetrics().horizontalAdvance(QString::number(INT32_MIN));
        panel->setFixedSize(std::max(80, widest + 2 * panel->frameWidth() + 8), 30);
        return panel;
    };
    modelTotalLabel = makeTotal("modelTotalLabel", Qt::black);
    squadTotalLabel = makeTotal("squadTotalLabel", kMaroon);
    unitTotalLabel = makeTotal("unitTotalLabel", Qt::white);
    // A plain child widget does not paint its palette's window colour unless auto-fill is on, and
    // the white digits need the dark background to be readable.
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
    // Puts a caption in the given row and its list in the row below, so captions take rows 0, 2
    // and 4 and lists rows 1, 3 and 5. Column 2 is left to the swap buttons, which stand between
    // what the model has and what it is offered. The stretch factors at the end of the constructor
    // depend on this numbering.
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
    // The tab order follows the way a swap is done: the list of what the model has, the swap
    // button, then the list on offer.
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
    // The loop leaves row at 4, just past the four totals, so the points left stand beneath the
    // army total.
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

    connect(modelGrid, &GridView::CellClicked, this, &SquadEditor::onGridClicked);
    connect(modelGrid, &GridView::CurrentCellChanged, this, &SquadEditor::onCellSelected);
    // This connection is what keeps the totals and the Default button in step with counts typed
    // into the grid.
    connect(linesModel_, &QAbstractItemModel::dataChanged, this, &SquadEditor::onLineEdited);
    connect(linesModel_, &SquadLinesModel::TypedTextRefused, this,
        [](const std::string& message) { dialogs().ErrorBox(message); });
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
        // Both are watched because Qt sends key events to the list itself but mouse events to its
        // viewport.
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
    }

    // Beyond its default size the model lines and the lists below them share the extra height, and
    // the lists' columns the extra width, in proportion to the sizes they have (the three rows of
    // lists are of one height); the buttons and the totals keep to their edges.
    OpenAtDefaultSize(*this);
    // This and the stretch factors below come after OpenAtDefaultSize because they go by the sizes
    // the widgets have at the default size.
    GrowFromDefaultSize({modelGrid, standardWeaponsList, replaceWeaponsList, additionalWeaponsList, abilitiesList,
        replacementsList, offeredWeaponsList, offeredAbilitiesList});
    // The heights in pixels serve directly as stretch factors: heights of 150 and 450, for
    // instance, would share the space one to three.
    layout->setStretchFactor(models, models->geometry().height());
    layout->setStretchFactor(bottom, bottom->geometry().height());
    for (int listRow : {1, 3, 5})
        lists->setRowStretch(listRow, 1);
    // Row 1 is the one to measure, as it holds a list in each of the columns 0, 1 and 3. Column 2
    // gets no stretch, so the swap buttons' column does not widen with the lists.
    for (int column : {0, 1, 3})
        lists->setColumnStretch(column, lists->itemAtPosition(1, column)->widget()->width());
    new WindowPlacement(*this); // owned by the window
}

// Runs one editing session and returns after the dialog is closed. The draft is moved in and lives
// in draft_ just for this call, so a pointer from Draft() must not be kept beyond it.
bool SquadEditor::Edit(SquadDraft draft, const QString& caption, const QString& troopLabelText)
{
    // The lines model is given the address of the draft inside draft_, so it is detached before
    // that object is destroyed. The same order is kept after the dialog closes.
    linesModel_->SetDraft(nullptr);
    draft_.reset();
    draft_.emplace(std::move(draft));
    setWindowTitle(caption);
    troopLabel->setText(troopLabelText);
    // Showing the dialog triggers showEvent and so onShown, which needs draft_ to be in place
    // already. Only onOkClicked accepts, and it commits first, so Accepted means committed.
    const bool committed = ShowModal(*this) == QDialog::Accepted;
    linesModel_->SetDraft(nullptr);
    draft_.reset();
    return committed;
}

void SquadEditor::SetGridEditable(bool editable)
{
    modelGrid->SetEditing(editable);
}

// False both for a squad without lines and when there is no draft at all, so callers need no
// separate null check.
bool SquadEditor::SquadHasModels() const
{
    return draft_ && draft_->HasModels();
}

// Gives an index only when the grid's row is a real line of the draft. With three lines, rows 0 to
// 2 are returned as they are, while row 3 or an empty squad gives -1. A result of 0 or more
// therefore also proves that draft_ is set.
int SquadEditor::CurrentModelIndex() const
{
    const int index = modelGrid->CurrentRow();
    return SquadHasModels() && index >= 0 && index < static_cast<int>(draft_->Lines().size()) ? index : -1;
}

// Converting -1 to std::size_t gives the largest value of that type, so callers check
// CurrentModelIndex before they use this as an index.
std::size_t SquadEditor::CurrentLine() const
{
    return static_cast<std::size_t>(CurrentModelIndex());
}

// The base class handles the event first, so onShown works on a dialog that Qt already treats as
// being shown.
void SquadEditor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    onShown();
}

void SquadEditor::onShown()
{
    // The same window serves one squad after another. Without this reset, row 0 of a new squad
    // would pass for the row already filled, and the lists of the previous squad would stay.
    filledRow_.reset();
    filledSlot_ = -1;
    // Shown without a squad to work on (a test of the layout), it shows none.
    if (!draft_)
        return;
    troopIcon->setPixmap(TroopPixmap(TroopIconIndex(draft_->TroopType()), 32));

    squadNameBox->clear();
    // Kept in the same order as the box's items, because onOkClicked uses the item's index to get
    // back the original bytes of a suggestion.
    nameSuggestions_ = draft_->NameSuggestions(
        SquadNameSuggestions(SquadNameFiles(QCoreApplication::applicationDirPath(), race_.datafileName)));
    for (const std::string& suggestion : nameSuggestions_)
        squadNameBox->addItem(ToQt(suggestion));
    // Selecting an item also overwrites the edit text, so the squad's own name has to be set after
    // it.
    squadNameBox->setCurrentIndex(0);
    squadNameBox->setEditText(ToQt(draft_->Name()));

    // The model has to know the lines before a current cell can be chosen among them.
    linesModel_->SetDraft(&*draft_);
    modelGrid->SetCurrentCell(0, kCountColumn);
    SetGridEditable(SquadHasModels());
    // Called directly because choosing the cell gives no change signal if it was current already.
    // If the signal did come, filledRow_ now matches and the lists are not filled a second time.
    AfterGridChange();
    // Last: opening the grid's editor would otherwise take the focus from the name.
    squadNameBox->setFocus();
    squadNameBox->lineEdit()->selectAll();
}

// Without a current line the answer is false, which is what turns Default off for an empty squad.
bool SquadEditor::CurrentLineDiffersFromCatalogue() const
{
    const int index = CurrentModelIndex();
    return index >= 0 && draft_->DiffersFromCatalogue(static_cast<std::size_t>(index));
}

// Reads all values anew from the draft, so it can be called after any change without knowing what
// changed. It does nothing before a draft is set.
void SquadEditor::RecomputeTotals()
{
    if (!draft_)
        return;
    const int index = CurrentModelIndex();
    // With no current line the model total shows 0; the squad, unit and army totals do not depend
    // on the row and are still asked of the draft.
    modelTotalLabel->setText(QString::number(index < 0 ? 0 : draft_->ModelTotal(static_cast<std::size_t>(index))));
    squadTotalLabel->setText(QString::number(draft_->SquadTotal()));
    unitTotalLabel->setText(QString::number(draft_->UnitTotal()));
    armyTotalLabel->setText(QString::number(draft_->ArmyTotal()));
    ShowPointsLeft(*pointsLeftLabel, draft_->PointsLeftText());
}

// The current row's line becomes the current model: its lists are filled when the row changed, and
// the totals and Default follow.
void SquadEditor::AfterGridChange()
{
    // An unset filledRow_ differs from every row, so a reset forces a refill. Moving within a row
    // keeps the lists and the selections in them. A squad without models always goes through the
    // fill, which then empties the lists and turns their buttons off.
    if (modelGrid->CurrentRow() != filledRow_ || !SquadHasModels())
        FillListsForSelectedRow();
    RecomputeTotals();
    ShowDefaultState();
}

// Default is there while the current line differs from its datafile entry.
void SquadEditor::ShowDefaultState()
{
    defaultButton->setEnabled(CurrentLineDiffersFromCatalogue());
}

// A click enables Delete only while the grid is editable, which onShown and ModelsChanged allow
// only for a squad with models.
void SquadEditor::onGridClicked()
{
    if (modelGrid->Editing())
        deleteLineButton->setEnabled(true);
    // A click on a name moves on to the count in the same row. The row stays the same, so the
    // lists are not refilled.
    if (modelGrid->CurrentColumn() == kNameColumn)
        modelGrid->SetCurrentColumn(kCountColumn);
}

void SquadEditor::onCellSelected()
{
    AfterGridChange();
}

// A value typed into the current line: the totals and Default follow it.
void SquadEditor::onLineEdited()
{
    RecomputeTotals();
    ShowDefaultState();
}

// The dialog works on the draft directly and reports whether it changed anything; if it was
// cancelled or never set, the editor stays as it is.
void SquadEditor::onAddModelsClicked()
{
    if (addModels_ && draft_ && addModels_->Choose(*draft_))
        ModelsChanged();
}

void SquadEditor::ModelsChanged()
{
    // Adding or deleting lines can put another model under the same row number: after row 1 of
    // three is deleted, row 1 holds the former row 2. Comparing rows would miss that, so the
    // remembered row and slot are dropped first.
    filledRow_.reset();
    filledSlot_ = -1;
    linesModel_->LinesChanged();
    SetGridEditable(SquadHasModels());
    AfterGridChange();
}

// Asks for confirmation only when there is a current line, and refusing leaves the draft
// untouched.
void SquadEditor::onDeleteLineClicked()
{
    const int index = CurrentModelIndex();
    if (index < 0 || !dialogs().Confirm(messages::kDeleteModel))
        return;
    draft_->DeleteLine(static_cast<std::size_t>(index));
    // Turned off before the refresh, because FillListsForSelectedRow turns it on again if a
    // current line remains. After the last line is deleted it stays off.
    deleteLineButton->setEnabled(false);
    ModelsChanged();
}

// Stops if there is no current line or if RestoreDefaults reports false, so the grid is told of a
// change only when the draft made one.
void SquadEditor::onDefaultClicked()
{
    const int index = CurrentModelIndex();
    if (index < 0 || !draft_->RestoreDefaults(static_cast<std::size_t>(index)))
        return;
    // The totals and the Default button are not refreshed here; they follow through onLineEdited
    // when the model reports changed data.
    linesModel_->LineChanged(index);
}

// Goes through everything that can stop it before anything is committed: a refused confirmation or
// a name that cannot be stored leaves the editor open with the draft as it was.
void SquadEditor::onOkClicked()
{
    if (!SquadHasModels() && !dialogs().Confirm(messages::DeleteWholeSquad(race_.squadWord, race_.unitWord)))
        return;
    // A suggestion taken as it stands keeps its bytes; typed text goes in the list file's encoding.
    const QString name = squadNameBox->currentText();
    // Editing the text does not change the box's current index, so the index alone proves nothing.
    // If item 2 was picked and a letter then added, the index is still 2 but the texts differ, and
    // the name counts as typed.
    const int suggestion = squadNameBox->currentIndex();
    const bool suggested = suggestion >= 0 && static_cast<std::size_t>(suggestion) < nameSuggestions_.size()
        && squadNameBox->itemText(suggestion) == name;
    if (suggested) {
        draft_->SetName(nameSuggestions_[static_cast<std::size_t>(suggestion)]);
    } else {
        // A typed name may not be expressible in the list's encoding. The user then sees the
        // message and can correct the name, as the dialog has not been closed.
        const ResultWith<std::string> typed = TypedForList(name, draft_->ListEncoding(), race_.datafileEncoding);
        if (!typed.IsDone()) {
            dialogs().ErrorBox(typed.Message());
            return;
        }
        draft_->SetName(typed.Get());
    }
    // The name is set before this call, so it is committed together with the lines, and accept
    // comes last because it ends the modal loop in Edit.
    draft_->Commit();
    defaultButton->setEnabled(false);
    accept();
}

// Undoes nothing itself: the changes exist only in draft_, which Edit discards after the dialog
// has closed.
void SquadEditor::onCancelClicked()
{
    defaultButton->setEnabled(false);
    // Named with its class on purpose. A plain reject() would call the override below, which calls
    // this method again without end.
    QDialog::reject();
}

// Qt calls this for the Escape key, so that way out goes through the same steps as the Cancel
// button.
void SquadEditor::reject()
{
    onCancelClicked();
}

} // namespace evenmarch
