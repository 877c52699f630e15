// The main window's file commands: army list files and troop files.
#include "MainWindow.h"

#include "document/ArmyDocument.h"
#include "model/ArmyList.h"
#include "model/FileAccess.h"
#include "model/FileStamp.h"
#include "model/ListEncoding.h"
#include "model/ListFiles.h"
#include "model/Messages.h"
#include "model/Race.h"
#include "platform/Dialogs.h"
#include "windows/FileOnDiskGuard.h"
#include "windows/main/RecentFilesMenus.h"

#include <QAction>

#include <utility>

namespace evenmarch {

namespace {

// Moves army lists and single units between the document and the disk. Reads go through
// ReadReporting and writes through WriteReporting, so a failure is shown to the user there and the
// callers just stop. Saving settles the name, asks the on-disk guard, writes, and only then tells
// the document, the guard and the recent files about the file. Opening parses the text for the
// race in use, lets the user decide about a damaged file, and then replaces the document's units
// in one call.
const char* const kListFilter = "Evenmarch lists|*.evl|Any files|*.*";
const char* const kOpenListFilter = "Evenmarch lists(*.evl)|*.evl|Any files(*.*)|*.*";
const char* const kTroopFilter = "Evenmarch Troopfiles(*.evu)|*.evu|Any files(*.*)|*.*";

// The file's text, or nullopt after telling the user why it could not be read.
std::optional<std::string> ReadReporting(const std::string& fileName)
{
    FileText file = ReadWholeFile(fileName, kMaxListFileSize);
    if (file.error) {
        dialogs().ErrorBox(ReadFailureMessage(*file.error, fileName));
        return std::nullopt;
    }
    return std::move(file.text);
}

} // namespace

// Returns true only when the content reached fileName. The saveElsewhere callback may be empty, as
// for an exported unit; a folder error is then reported like any other failure.
bool MainWindow::WriteReporting(
    const std::string& fileName, const std::string& content, const std::function<void()>& saveElsewhere)
{
    const std::optional<FileError> error = WriteFileAtomically(fileName, content);
    if (!error)
        return true;
    // A file whose folder takes no new copy is not written over in place: a write failing halfway
    // (a full disk) would destroy the only copy. Saved elsewhere, the old file stays whole.
    if (error->stage == FileError::Stage::Folder && saveElsewhere) {
        if (dialogs().Confirm(messages::FolderTakesNoNewFile(fileName, error->Reason(), true)))
            saveElsewhere();
        // False even if saveElsewhere succeeded: the nested SaveList has already recorded its own
        // file, and the outer one must not go on to record the name that failed.
        return false;
    }
    dialogs().ErrorBox(SaveFailureMessage(*error, fileName));
    return false;
}

void MainWindow::onSaveClicked()
{
    SaveList(document_.FileName().empty());
}

void MainWindow::SaveList(bool askForName)
{
    std::string fileName = document_.FileName();
    if (askForName) {
        const auto chosen = dialogs().SaveFile({kListFilter, race_.name + ".evl"});
        if (!chosen)
            return;
        fileName = *chosen;
    }
    // Choosing SaveAs starts over with the name question, so the new name passes through this same
    // check. The return after it matters, since the nested call has done the whole save.
    switch (listOnDisk_->AskBeforeWritingOver(fileName)) {
    case OverwriteChoice::Overwrite:
        break;
    case OverwriteChoice::SaveAs:
        SaveList(true);
        return;
    case OverwriteChoice::Cancel:
        return;
    }
    const std::string text = ArmyListText(race_.name, list_.Units(), list_.Limit(), list_.Note());
    if (!WriteReporting(fileName, text, [this] { SaveList(true); }))
        return;
    // The stamp is made from the very text just written. It is remembered before Watch because the
    // guard takes its stamp from the document.
    document_.RememberFile(FileStamp::Of(fileName, text));
    listOnDisk_->Watch(fileName);
    document_.Saved(fileName);
    recentFiles_->ListOpenedOrSaved(fileName);
}

void MainWindow::OpenList()
{
    // OpenListFile replaces the list without asking, so a caller that could lose changes has to
    // ask first, as OpenRecentList does too.
    if (document_.HasUnsavedChanges() && !dialogs().Confirm(messages::kListNotSaved))
        return;
    const auto chosen = dialogs().OpenFile({kOpenListFilter, "*.evl"});
    if (chosen)
        OpenListFile(*chosen);
}

void MainWindow::OpenListFile(const std::string& fileName)
{
    const std::optional<std::string> text = ReadReporting(fileName);
    if (!text)
        return;

    ArmyListRead read = ReadArmyList(*text, race_.name);
    const bool whole = read.status == ArmyListRead::Status::Read;
    if (!whole) {
        if (read.wholeUnits.empty()) {
            dialogs().ErrorBox(ListRefusalMessage(read));
            return;
        }
        // For a damaged file with 3 whole units, the question names 3; on yes those 3 become the
        // list, opened with an empty file name. On no, the current list stays as it was.
        if (!dialogs().Confirm(messages::OpenWholeUnits(DamageDescription(read), read.wholeUnits.size())))
            return;
        read.units = std::move(read.wholeUnits);
    }
    for (const UnitBlockOutcome& refused : read.refused)
        dialogs().ErrorBox(RefusalMessage(refused, UnitFileKind::ArmyList));
    if (!read.renamed.empty())
        dialogs().ErrorBox(RenamedUnitsMessage(read.renamed));
    if (!read.lastTroopType.empty())
        currentTroopType_ = read.lastTroopType;
    // What was saved of a damaged file has no file: Save asks for a name, so the damaged file
    // is never written over. Units kept under new names are not what the file holds either.
    document_.Open(std::move(read.units), read.pointsLimit, whole ? fileName : std::string(), read.encoding,
        whole && read.renamed.empty(), std::move(read.listNote));
    if (whole) {
        document_.RememberFile(FileStamp::Of(fileName, *text));
        listOnDisk_->Watch(fileName);
        recentFiles_->ListOpenedOrSaved(fileName);
    }
}

void MainWindow::StoreListAsUtf8()
{
    document_.StoreAsUtf8();
}

void MainWindow::ExportUnit()
{
    const std::optional<UnitId> selected = SelectedUnit();
    const UnitRec* unit = selected ? list_.Find(*selected) : nullptr;
    if (!unit)
        return;
    const auto chosen = dialogs().SaveFile({kTroopFilter, ProposedTroopFileName(*unit)});
    if (!chosen)
        return;
    // The result is not needed: exporting a unit changes neither the document's file name nor its
    // saved state.
    WriteReporting(*chosen, TroopFileText(race_.name, *unit));
}

void MainWindow::ImportUnit()
{
    const auto chosen = dialogs().OpenFile({kTroopFilter, "*.evu"});
    if (!chosen)
        return;
    const std::optional<std::string> text = ReadReporting(*chosen);
    if (!text)
        return;
    const TroopFileImport imported = document_.ImportUnit(*text);
    // Tested apart from the result, so a refused import that names a troop type still switches to
    // it.
    if (!imported.troopType.empty())
        currentTroopType_ = imported.troopType;
    if (!imported.result.IsDone())
        dialogs().ErrorBox(imported.result.Message());
}

} // namespace evenmarch
