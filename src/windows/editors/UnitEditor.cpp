/*
 * Runs the modal unit dialog on a private draft: Edit takes the draft in, showing the window fills
 * the widgets from it, the handlers change it, and OK hands it to the army document. draft_ is the
 * shared state, and the grid's model holds a pointer into it, so that pointer is set once the
 * draft exists and cleared before the draft is destroyed. Adding, editing and deleting squads call
 * RefreshSquadGrid once something has changed, which brings grid, total, points left and buttons
 * back in line. SetSquadEditor has to be called before a squad can be added or edited.
 */
#include "UnitEditor.h"

#include "AbilityDetailsWindow.h"
#include "DetailsWindowPlacement.h"
#include "SquadEditor.h"
#include "WeaponDetailsWindow.h"
#include "document/ArmyDocument.h"
#include "model/Messages.h"
#include "model/Race.h"
#include "model/SquadDraft.h"
#include "model/TroopTypes.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/ListBoxes.h"
#include "platform/Modal.h"
#include "platform/TextConversion.h"
#include "platform/TroopIcons.h"
#include "platform/UnitSquadsModel.h"
#include "platform/WindowPlacement.h"
#include "windows/WindowLook.h"
#include "windows/editors/UnitNoteBox.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace evenmarch {

// CustomizeWindowHint with just the title hint drops the system menu and the close button, so the
// user leaves by OK, Cancel or Escape. Qt's tab order follows the order in which the widgets are
// created, so moving a creation line also moves its stop.
UnitEditor::UnitEditor(const Race& race, ArmyDocument& document, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , race_(race)
    , document_(document)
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
    pointsLeftLabel = MakePointsLeftLabel(this);
    squadsCaption = MakeLabel(this, "squadsCaption", QStringLiteral("Squads"));

    squadsModel_ = new UnitSquadsModel(this);
    squadGrid = new GridView(this);
    squadGrid->setObjectName(QStringLiteral("squadGrid"));
    squadGrid->setModel(squadsModel_);
    squadGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    const int widths[UnitSquadsModel::kColumns] = {155, 39, 402};
    for (int column = 0; column < UnitSquadsModel::kColumns; ++column)
        squadGrid->setColumnWidth(column, widths[column]);
    // A stretched section takes the width the other columns leave, so the width set above does not
    // hold for this one.
    squadGrid->horizontalHeader()->setSectionResizeMode(UnitSquadsModel::kNameColumn, QHeaderView::Stretch);
    squadGrid->setMinimumSize(620, 150);
    squadsCaption->setBuddy(squadGrid);

    addSquadButton = MakeButton(this, "addSquadButton", QStringLiteral("&Add"));
    editSquadButton = MakeButton(this, "editSquadButton", QStringLiteral("&Edit"));
    deleteSquadButton = MakeButton(this, "deleteSquadButton", QStringLiteral("&Delete"));
    // Off until RefreshSquadGrid finds a squad to work on.
    editSquadButton->setEnabled(false);
    deleteSquadButton->setEnabled(false);

    standardWeaponsList = MakeListBox(this, "standardWeaponsList");
    replaceWeaponsList = MakeListBox(this, "replaceWeaponsList");
    additionalWeaponsList = MakeListBox(this, "additionalWeaponsList");
    abilitiesList = MakeListBox(this, "abilitiesList");
    noteBox = new UnitNoteBox(this);

    okButton = MakeButton(this, "okButton", QStringLiteral("OK"));
    okButton->setDefault(true);
    cancelButton = MakeButton(this, "cancelButton", QStringLiteral("Cancel"));

    auto* heading = new QHBoxLayout;
    heading->addWidget(troopIcon);
    heading->addWidget(troopWordLabel);
    heading->addStretch();
    heading->addWidget(pointsLeftLabel);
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
    const std::pair<QListWidget*, const char*> captioned[]
        = {{standardWeaponsList, "Standard Weapons"}, {replaceWeaponsList, "Replace Weapons"},
            {additionalWeaponsList, "Additional Weapons"}, {abilitiesList, "Special Abilities"}};
    int column = 0;
    // Caption and list share a column, label in row 0 and list in row 1; the column moves on after
    // the second of them.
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
    layout->addWidget(noteBox);
    layout->addLayout(closing);

    // textChanged also fires for setText, so filling the field from the draft runs onNameEdited
    // too; the comparison there keeps the stored bytes from being rewritten.
    connect(unitNameEdit, &QLineEdit::textChanged, this, &UnitEditor::onNameEdited);
    connect(squadGrid, &GridView::CellClicked, this, &UnitEditor::onSquadClicked);
    connect(addSquadButton, &QPushButton::clicked, this, &UnitEditor::onAddSquadClicked);
    connect(editSquadButton, &QPushButton::clicked, this, &UnitEditor::onEditSquadClicked);
    connect(deleteSquadButton, &QPushButton::clicked, this, &UnitEditor::onDeleteSquadClicked);
    connect(okButton, &QPushButton::clicked, this, &UnitEditor::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &UnitEditor::onCancelClicked);
    // The reserve mark goes into the draft at once, while the note waits for OK. The points left
    // are read again because the draft's text for them may depend on the mark.
    connect(noteBox, &UnitNoteBox::reserveToggled, this, [this](bool inReserve) {
        if (!draft_)
            return;
        draft_->SetInReserve(inReserve);
        ShowPointsLeft(*pointsLeftLabel, draft_->PointsLeftText());
    });
    // Qt delivers mouse events to the viewport and key presses to the list itself, so both need
    // the filter.
    for (QListWidget* list : {standardWeaponsList, replaceWeaponsList, additionalWeaponsList, abilitiesList}) {
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
    }

    // Beyond its default size the squads and the lists below them share the extra height in
    // proportion to the heights they have, the lists the extra width in equal parts; the buttons
    // keep to their edges.
    OpenAtDefaultSize(*this);
    GrowFromDefaultSize({squadGrid, standardWeaponsList, replaceWeaponsList, additionalWeaponsList, abilitiesList});
    // A layout has a geometry only once it has been laid out, so the factors are read after the
    // window has its default size. With heights of 150 and 100, 50 extra pixels are split into 30
    // and 20.
    layout->setStretchFactor(squads, squads->geometry().height());
    layout->setStretchFactor(lists, lists->geometry().height());
    // Only the row of lists grows; the captions above keep their height.
    lists->setRowStretch(1, 1);
    for (column = 0; column < lists->columnCount(); ++column)
        lists->setColumnStretch(column, 1);
    new WindowPlacement(*this); // owned by the window
}

// Takes over the draft and blocks until the window closes. The outcome is not returned: after OK
// it is in the army document, after Cancel nowhere.
void UnitEditor::Edit(UnitDraft draft, const QString& caption, int iconIndex, const QString& troopWord)
{
    // Asked before the move below, after which the parameter no longer holds a usable draft.
    const bool newUnit = !draft.StoredUnit();
    // The model lets go of the old draft before that is destroyed; onShown gives it the new one.
    squadsModel_->SetDraft(nullptr);
    draft_.reset();
    draft_.emplace(std::move(draft));
    if (newUnit)
        ClearSquadLists();
    setWindowTitle(caption);
    troopIcon->setPixmap(TroopPixmap(iconIndex, 32));
    troopWordLabel->setText(troopWord);
    ShowModal(*this);
    // Reached after OK and Cancel alike. The pointer goes first again, and from here on Draft()
    // gives null.
    squadsModel_->SetDraft(nullptr);
    draft_.reset();
}

// The widgets are filled at showing, so the draft must be in place before the window is shown.
void UnitEditor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    onShown();
}

// The captions are built from the race's own words: a unit word of "Unit" gives "Unitname". The
// name is selected last, once RefreshSquadGrid has put it in the field.
void UnitEditor::onShown()
{
    unitNameCaption->setText(ToQt(race_.unitWord) + QStringLiteral("name"));
    squadsCaption->setText(ToQt(race_.squadWord) + QStringLiteral("s"));
    ClearSquadLists();
    // The address stays good as long as draft_ keeps this draft. It must be set before
    // RefreshSquadGrid, which tells the model that its squads changed.
    squadsModel_->SetDraft(draft_ ? &*draft_ : nullptr);
    RefreshSquadGrid(0);
    if (draft_)
        noteBox->Show(*draft_);
    unitNameEdit->setFocus();
    unitNameEdit->selectAll();
}

void UnitEditor::onNameEdited(const QString& text)
{
    // The name shown as it stands keeps its bytes; typed text goes in the list file's encoding.
    // What that encoding cannot hold is left out of the draft's name, and OK refuses it.
    if (draft_ && text != ToQt(draft_->Name()))
        draft_->SetName(FromQt(text, draft_->ListEncoding()).bytes);
}

// Grid rows count from 0 and equal squad indexes. False without a draft, so a caller that got true
// may use draft_ unchecked.
bool UnitEditor::RowHoldsSquad(int row) const
{
    return draft_ && row >= 0 && row < static_cast<int>(draft_->Squads().size());
}

int UnitEditor::SelectedRow() const
{
    return squadGrid->CurrentRow();
}

void UnitEditor::ClearSquadLists()
{
    for (QListWidget* list : {standardWeaponsList, replaceWeaponsList, additionalWeaponsList, abilitiesList})
        list->clear();
}

// Clears first, so an index outside the squads, or no draft at all, leaves the four lists empty.
void UnitEditor::FillSquadLists(int squadIndex)
{
    ClearSquadLists();
    if (!draft_ || squadIndex < 0 || squadIndex >= static_cast<int>(draft_->Squads().size()))
        return;
    const SquadEquipment equipment = draft_->EquipmentOf(static_cast<std::size_t>(squadIndex));
    // Items carry two trailing blanks, as they were always shown.
    const QString blanks = QStringLiteral("  ");
    ShowTexts(standardWeaponsList, equipment.standardWeapons.lines(), blanks);
    ShowTexts(replaceWeaponsList, equipment.replaceWeapons.lines(), blanks);
    ShowTexts(additionalWeaponsList, equipment.additionalWeapons.lines(), blanks);
    ShowTexts(abilitiesList, equipment.abilities.lines(), blanks);
}

void UnitEditor::onSquadClicked()
{
    ClearSquadLists();
    if (RowHoldsSquad(SelectedRow()))
        FillSquadLists(SelectedRow());
}

// Redraws everything that depends on the draft's squads. When no squad is left the four lists are
// not touched here; the callers clear them.
void UnitEditor::RefreshSquadGrid(int rowToSelect)
{
    // Shown without a unit to work on (a test of the layout), it shows none.
    if (!draft_)
        return;
    unitNameEdit->setText(ToQt(draft_->Name()));

    squadsModel_->SquadsChanged();
    const int squads = static_cast<int>(draft_->Squads().size());
    if (squads > 0) {
        // After the last of three squads is deleted, row 2 is clamped to row 1. The guard around
        // it matters: with no squads the upper bound would be -1, below the lower one, which
        // std::clamp does not allow.
        squadGrid->SetCurrentRow(std::clamp(rowToSelect, 0, squads - 1));
        FillSquadLists(SelectedRow());
    }
    unitTotalLabel->setText(QString::number(draft_->Total()));
    ShowPointsLeft(*pointsLeftLabel, draft_->PointsLeftText());
    editSquadButton->setEnabled(squads > 0);
    deleteSquadButton->setEnabled(squads > 0);
}

void UnitEditor::OpenSquadEditor(SquadDraft draft, const QString& caption)
{
    // The squads there will be when the squad editor keeps its squad; a new one goes after the
    // last and is selected there, an edited one stays selected in its place.
    const std::size_t squadsKept = draft_->Squads().size() + (draft.IsNew() ? 1 : 0);
    // With three squads a new one gives squadsKept 4 and row 3, an edited one 3 and its own row.
    // Both are worked out before the draft is moved into the squad editor.
    const int rowAfter = draft.IsNew() ? static_cast<int>(squadsKept) - 1 : SelectedRow();
    const bool committed
        = squadEditor_->Edit(std::move(draft), caption, ToQt(TroopWordWithoutBlank(draft_->TroopType())));
    if (!committed)
        return;
    // Selects the nearest row and fills the lists for it even when the edited squad is gone. The
    // check below then empties them, for instance when 2 squads remain where 3 were expected.
    RefreshSquadGrid(rowAfter);
    // The squad went with its last model line.
    if (draft_->Squads().size() < squadsKept)
        ClearSquadLists();
}

void UnitEditor::onAddSquadClicked()
{
    OpenSquadEditor(SquadDraft::NewSquad(*draft_), QStringLiteral("Add to the ") + ToQt(race_.squadWord));
}

void UnitEditor::onEditSquadClicked()
{
    const int index = SelectedRow();
    // A negative row must not reach the cast, where -1 would turn into a huge index. EditSquad may
    // also give nothing, and then no editor opens.
    std::optional<SquadDraft> squad
        = index < 0 ? std::nullopt : SquadDraft::EditSquad(*draft_, static_cast<std::size_t>(index));
    if (!squad)
        return;
    squadEditor_->SetGridEditable(true);
    OpenSquadEditor(std::move(*squad), QStringLiteral("Edit the ") + ToQt(race_.squadWord));
}

// RowHoldsSquad also rules out a missing draft, so the lines after it can use draft_ directly.
void UnitEditor::onDeleteSquadClicked()
{
    if (!RowHoldsSquad(SelectedRow()))
        return;
    if (!dialogs().Confirm(messages::DeleteSquad(race_.squadWord)))
        return;
    draft_->RemoveSquad(static_cast<std::size_t>(SelectedRow()));
    // The squad that followed the removed one now has its index and is selected, but the lists
    // stay empty until a row is clicked.
    RefreshSquadGrid(SelectedRow());
    ClearSquadLists();
}

// Checks run before anything is committed, and each refusal returns with the window open and the
// draft still there to correct.
void UnitEditor::onOkClicked()
{
    // onNameEdited keeps the draft's name in step with the field, so a difference left here means
    // that the list's encoding dropped characters. TypedForList supplies the message for it.
    if (const QString typed = unitNameEdit->text(); typed != ToQt(draft_->Name())) {
        if (const ResultWith<std::string> held = TypedForList(typed, draft_->ListEncoding(), race_.datafileEncoding);
            !held.IsDone()) {
            dialogs().ErrorBox(held.Message());
            return;
        }
    }
    const Result name = draft_->CheckName();
    if (!name.IsDone()) {
        dialogs().ErrorBox(name.Message());
        return;
    }
    // The note reaches the draft only here, so this has to come before CommitUnit.
    if (const Result note = noteBox->TakeNote(*draft_, race_.datafileEncoding); !note.IsDone()) {
        dialogs().ErrorBox(note.Message());
        return;
    }
    // Asked after name and note have passed, so a confirmed deletion is not then stopped by either
    // of them.
    if (draft_->CommitDeletesUnit() && !dialogs().Confirm(messages::kDeleteEditedUnit))
        return;
    const Result committed = document_.CommitUnit(*draft_);
    if (!committed.IsDone()) {
        dialogs().ErrorBox(committed.Message());
        return;
    }
    accept();
}

// Calls the base class by name: a plain reject() would come back here through the override below
// and never end.
void UnitEditor::onCancelClicked()
{
    QDialog::reject();
}

// Escape arrives as reject(), so it takes the same path as the Cancel button.
void UnitEditor::reject()
{
    onCancelClicked();
}

// A right button released over an item, or the menu key on it, shows its specification.
bool UnitEditor::eventFilter(QObject* watched, QEvent* event)
{
    // Sees every event of the four lists and their viewports. DetailsRequest gives a position for
    // a request on the list asked about; without one for any list the event goes to the base
    // class.
    for (QListWidget* list : {standardWeaponsList, replaceWeaponsList, additionalWeaponsList, abilitiesList}) {
        const std::optional<QPoint> at = DetailsRequest(*list, watched, event);
        if (!at)
            continue;
        // The three weapon lists share one window, abilities have their own. Either pointer may be
        // null: nothing is shown then, but a menu key press is still consumed.
        if (list == abilitiesList && abilityDetails_)
            abilityDetails_->ShowFor(*abilitiesList, *at);
        else if (list != abilitiesList && weaponDetails_)
            weaponDetails_->ShowFor(*list, *at);
        return event->type() == QEvent::KeyPress; // the mouse release goes on to the list
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace evenmarch
