/*
 * Fills the seven lists beside the model grid and carries out the swaps between what a model has
 * and what it is offered. A selection handler only decides which swap button is enabled; the click
 * then reads the selection, changes the draft and redraws the lists from it, so the draft and not
 * the widgets holds the truth. For weapons and abilities a selection on one side clears the other,
 * which lets a single button both take and drop. Replacements need a selection on both sides and
 * use offer_, which is fetched for a slot and kept until another slot is chosen or the lists are
 * refilled. Selections made by the code itself block the list's signals, so handlers do not run
 * inside one another.
 */
#include "SquadEditor.h"

#include "AbilityDetailsWindow.h"
#include "DetailsWindowPlacement.h"
#include "WeaponDetailsWindow.h"
#include "platform/GridView.h"
#include "platform/ListBoxes.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

// The squad editor's weapon and ability lists of the current model line: what the line holds,
// what its entry offers, and the swaps between them.

namespace evenmarch {

namespace {

// Asks for the selected item and not for the current one, since Qt can keep a current row that is
// not selected. Gives -1 when nothing is selected.
int SelectedIndex(const QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.constFirst());
}

// Clears the current row along with the selection, so no item stays current. The blocker keeps
// itemSelectionChanged from running the list's own handler in the middle of the caller's.
void Deselect(QListWidget* list)
{
    const QSignalBlocker quiet(list);
    list->clearSelection();
    list->setCurrentRow(-1, QItemSelectionModel::Clear);
}

// Selects without a signal, so the caller has to set the swap button itself where its state should
// change. A row of -1, as for an empty list, selects nothing.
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
    // The button is left alone here. If a taken item is selected, it remains selected and can
    // still be dropped, which is the way to make room.
    if (picksLeft <= 0) {
        Deselect(offered);
        return;
    }
    // The same rule with the roles exchanged: an item on offer is selected, so the taken list
    // loses its selection.
    SelectTaken(offered, taken, swap);
}

// A weapon's line begins with its name; an ability's line with how it counts, then its name.
constexpr int kWeaponNameField = 1;
constexpr int kAbilityNameField = 2;

void FillList(QListWidget* list, const StringList& lines, int nameField = kWeaponNameField)
{
    ShowTexts(list, lines, QString(), nameField);
}

// A list the model does not have is shown like an empty one.
void FillList(QListWidget* list, const OptionalStringList& lines, int nameField = kWeaponNameField)
{
    FillList(list, lines.value_or(StringList{}), nameField);
}

} // namespace

// Shows 0 for both when there is no current line, and in that case does not touch the draft, which
// may not be set.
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
    // The slot number belongs to the previous line. Without this reset, choosing slot 0 on a new
    // line after slot 0 on the old one would keep the old line's alternatives.
    filledSlot_ = -1;
    for (QListWidget* list : {standardWeaponsList, replaceWeaponsList, additionalWeaponsList, abilitiesList,
             replacementsList, offeredWeaponsList, offeredAbilitiesList}) {
        const QSignalBlocker quiet(list);
        list->clear();
    }
    for (QPushButton* swap : {swapReplacementButton, swapWeaponButton, swapAbilityButton})
        swap->setEnabled(false);

    // The lists and swap buttons are already cleared at this point, so an empty squad leaves
    // nothing of the former line on show.
    if (CurrentModelIndex() < 0) {
        deleteLineButton->setEnabled(false);
        return;
    }
    // Recorded only once a real line is being shown; AfterGridChange compares against it to skip
    // needless refills.
    filledRow_ = modelGrid->CurrentRow();
    const ModelRec& model = draft_->Lines()[CurrentLine()];
    FillList(standardWeaponsList, model.standardWeapons);
    FillList(replaceWeaponsList, model.replaceWeapons);
    ShowHeldAndOffered();
    UpdateCounters();
    deleteLineButton->setEnabled(true);
}

// Rebuilds the four lists that taking or dropping can change and leaves the replace lists with
// their contents and selection. It needs a current line, as it indexes the draft's lines without a
// check.
void SquadEditor::ShowHeldAndOffered()
{
    const ModelRec& model = draft_->Lines()[CurrentLine()];
    for (QListWidget* list : {additionalWeaponsList, abilitiesList, offeredWeaponsList, offeredAbilitiesList}) {
        const QSignalBlocker quiet(list);
        list->clear();
    }
    FillList(additionalWeaponsList, model.additionalWeapons);
    FillList(abilitiesList, model.specialAbilities, kAbilityNameField);
    FillList(offeredWeaponsList, draft_->OfferedWeapons(CurrentLine()));
    FillList(offeredAbilitiesList, draft_->OfferedAbilities(CurrentLine()), kAbilityNameField);
}

void SquadEditor::onSlotSelected()
{
    const int slot = SelectedIndex(replaceWeaponsList);
    // Asks for an offer only when the slot really changed. Selecting the same slot again keeps
    // offer_, including what earlier swaps have made of it.
    if (slot >= 0 && slot != filledSlot_ && CurrentModelIndex() >= 0) {
        filledSlot_ = slot;
        offer_ = draft_->OfferReplacements(CurrentLine(), static_cast<std::size_t>(slot));
        const QSignalBlocker quiet(replacementsList);
        FillList(replacementsList, offer_.alternatives);
    }
    // Worked out here because the refill above is silent and onReplacementSelected does not run
    // for it.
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
    // The index refers to offer_.alternatives, so the list must show exactly that offer. If the
    // draft refuses the swap, the lists and totals stay as they are.
    if (!draft_->SwapReplacement(offer_, static_cast<std::size_t>(offered)))
        return;
    {
        const QSignalBlocker quietSlots(replaceWeaponsList);
        const QSignalBlocker quietOffer(replacementsList);
        FillList(replaceWeaponsList, draft_->Lines()[CurrentLine()].replaceWeapons);
        FillList(replacementsList, offer_.alternatives);
    }
    // Refilling lost both selections. The last alternative and the same slot are selected again
    // without signals, so the swap button stays enabled and offer_ is not fetched anew.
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
    // Without a current line the room counts as 0, so the selection is undone and the draft is not
    // asked.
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

// The selection handlers leave at most one of the two lists with a selection, and that decides the
// direction: only an offered weapon selected means take it, a held one means drop it. Room is not
// checked again, because SelectOffered lets no offered item stay selected without it.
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

// Refilling the lists clears their selections, so the button goes off until the user selects
// again. Captions and totals are read from the draft after the change.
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
        // The kind of list decides the window, since ability lines carry the name in another
        // field. If that window was not set, nothing is shown, but the request still counts as
        // handled.
        const bool abilities = list == abilitiesList || list == offeredAbilitiesList;
        if (abilities && abilityDetails_)
            abilityDetails_->ShowFor(*list, *at);
        else if (!abilities && weaponDetails_)
            weaponDetails_->ShowFor(*list, *at);
        return event->type() == QEvent::KeyPress; // the mouse release goes on to the list
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace evenmarch
