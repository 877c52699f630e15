// The main window's unit commands: the troop lists' selection, the unit editor, rename, delete
// and close.
#include "MainWindow.h"

#include "document/ArmyDocument.h"
#include "model/Messages.h"
#include "model/Race.h"
#include "model/TroopTypes.h"
#include "model/UnitDraft.h"
#include "platform/Dialogs.h"
#include "platform/TextConversion.h"
#include "windows/editors/UnitEditor.h"
#include "windows/main/PointsChartPanel.h"

#include <QAction>
#include <QMenu>

#include <utility>

namespace evenmarch {

// The current list follows from the stored troop type code, not from keyboard focus. A code that
// matches no troop type gives null, so callers test the result before using it.
ListView* MainWindow::CurrentTroopList() const
{
    const int index = TroopTypeIndex(currentTroopType_);
    return index < 0 ? nullptr : TroopList(index);
}

// listIndex is not checked and must lie within kTroopTypes. The code is stored before the refresh
// because the chart asks for the troop type again each time it draws.
void MainWindow::SetCurrentTroopType(int listIndex)
{
    currentTroopType_ = kTroopTypes[static_cast<std::size_t>(listIndex)].code;
    pointsChart_->Refresh();
}

std::optional<UnitId> MainWindow::SelectedUnit() const
{
    const ListView* list = CurrentTroopList();
    const int row = list ? list->SelectedRow() : -1;
    if (row < 0)
        return std::nullopt;
    // The row is turned into the unit's id here, so that the commands name a unit by id and not by
    // its place in a list.
    return UnitId{list->KeyOf(row)};
}

void MainWindow::onCloseClicked()
{
    if (document_.HasUnsavedChanges() && !dialogs().Confirm(messages::kUnsavedBeforeClose))
        return;
    document_.CloseList();
}

void MainWindow::onNewUnitClicked(const std::string& troopType)
{
    // Set first, because NewUnit drafts a unit of the current troop type.
    currentTroopType_ = troopType;
    NewUnit();
}

void MainWindow::NewUnit()
{
    OpenUnitEditor(document_.NewUnitDraft(currentTroopType_), "Add a new ");
}

void MainWindow::EditUnit()
{
    const std::optional<UnitId> selected = SelectedUnit();
    // No selection and no draft from the document end alike: the editor stays closed and nothing
    // is said.
    std::optional<UnitDraft> draft = selected ? document_.EditUnitDraft(*selected) : std::nullopt;
    if (draft)
        OpenUnitEditor(std::move(*draft), "Edit ");
}

void MainWindow::OpenUnitEditor(UnitDraft draft, const std::string& prefix)
{
    if (!unitEditor_)
        return;
    // Read before the draft is moved. The order in which a call's arguments are evaluated is not
    // fixed, so reading it inside the call could find an emptied draft.
    const std::string troopType = draft.TroopType();
    unitEditor_->Edit(std::move(draft), ToQt(prefix + TroopWord(troopType) + race_.unitWord), TroopIconIndex(troopType),
        ToQt(TroopWord(troopType)));
}

void MainWindow::onTroopListClicked(int listIndex)
{
    SetCurrentTroopType(listIndex);
}

void MainWindow::onTroopListDoubleClicked(int listIndex)
{
    // A double click that leaves no row selected changes nothing, not even the current troop type.
    // Otherwise the type is set before EditUnit, which finds its unit through it.
    if (TroopList(listIndex)->SelectedRow() < 0)
        return;
    SetCurrentTroopType(listIndex);
    EditUnit();
}

void MainWindow::onTroopListRightPressed(int listIndex, const QPoint& position)
{
    if (!race_.datafileLoaded)
        return;
    const bool selected = TroopList(listIndex)->SelectedRow() >= 0;
    for (QAction* item : {editUnitAction, deleteUnitAction, renameUnitAction, duplicateUnitPopupAction,
             exportUnitAction, printUnitAction, previewUnitAction})
        item->setEnabled(selected);
    // Must come before the popup opens: NotesCommands::ShowForSelection and the entries' commands
    // find their unit through the current troop type.
    SetCurrentTroopType(listIndex);
    unitPopupMenu->popup(TroopList(listIndex)->mapToGlobal(position));
}

bool MainWindow::onTroopListEdited(int listIndex, const QString& newName)
{
    SetCurrentTroopType(listIndex);
    const std::optional<UnitId> unit = SelectedUnit();
    if (!unit)
        return false;
    // The typed name is converted before the document sees it; a failed conversion is reported and
    // the rename refused.
    const ResultWith<std::string> typed = TypedForList(newName, document_.ListEncoding(), race_.datafileEncoding);
    if (!typed.IsDone()) {
        dialogs().ErrorBox(typed.Message());
        return false;
    }
    const Result renamed = document_.RenameUnit(*unit, typed.Get());
    if (!renamed.IsDone()) {
        // A refusal without a message is still returned as false, but shows no empty error box.
        if (!renamed.Message().empty())
            dialogs().ErrorBox(renamed.Message());
        return false;
    }
    return true;
}

void MainWindow::onEditUnitClicked()
{
    EditUnit();
}

void MainWindow::onAddUnitClicked()
{
    NewUnit();
}

void MainWindow::onDeleteUnitClicked()
{
    if (!dialogs().Confirm(messages::kDeleteUnit))
        return;
    // The selection is looked up after the answer, and with none the confirmed command does
    // nothing.
    if (const std::optional<UnitId> unit = SelectedUnit())
        document_.RemoveUnit(*unit);
}

void MainWindow::onRenameUnitClicked()
{
    ListView* list = CurrentTroopList();
    // This only opens the row for typing; the document's RenameUnit is called from
    // onTroopListEdited.
    if (list && list->SelectedRow() >= 0)
        list->StartEditing(list->SelectedRow());
}

} // namespace evenmarch
