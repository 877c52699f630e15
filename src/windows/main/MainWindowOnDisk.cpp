// The main window's files as other programs change them: the datafile read again in place, and
// the list's file guarded against being written over unseen.
#include "MainWindow.h"

#include "document/ArmyDocument.h"
#include "model/CatalogueChanges.h"
#include "model/Datafile.h"
#include "model/ListFiles.h"
#include "model/Messages.h"
#include "model/Race.h"
#include "platform/Dialogs.h"
#include "windows/FileOnDiskGuard.h"
#include "windows/main/DatafileProblemsCommand.h"
#include "windows/main/DatafileReloadCommand.h"

#include <utility>

namespace evenmarch {

void MainWindow::CreateFileGuards()
{
    datafileReload_->onReload = [this] { ReloadDatafile(); };
    listOnDisk_ = new FileOnDiskGuard(
        *this, [this]() -> const FileStamp& { return document_.FileOnDisk(); }, kMaxListFileSize);
    listOnDisk_->hasUnsavedChanges = [this] { return document_.Modified(); };
    listOnDisk_->openAgain = [this](const std::string& fileName) { OpenListFile(fileName); };
}

bool MainWindow::ReloadDatafile()
{
    if (!race_.datafileLoaded || race_.datafileName.empty())
        return false;
    const std::string fileName = race_.datafileName;
    const OpenedDatafile opened = OpenDatafileOrRefusal(fileName);
    if (!opened.file) {
        dialogs().ErrorBox(opened.refusal);
        return false;
    }
    if (DatafileRaceName(opened.file) != race_.name) {
        dialogs().ErrorBox(messages::kReloadAnotherRace);
        return false;
    }
    // Read beside the race in use, so the summary can compare them. The list's models name their
    // entries by name and troop type, and the windows share this one race object: its values are
    // replaced, never the object.
    Race reread;
    ReadDatafile(reread, *opened.file);
    const CatalogueChanges changes = CompareCatalogues(race_, reread);
    reread.datafileLoaded = true;
    reread.datafileName = fileName;
    race_ = std::move(reread);

    const std::size_t problems = datafileProblems_->DatafileLoaded(fileName, *opened.file);
    datafileReload_->DatafileLoaded(fileName);
    datafileReload_->ShowSummary(messages::DatafileReloaded(changes.added, changes.changed, changes.removed, problems));
    ShowArmyRules(); // the chart may have changed
    return true;
}

} // namespace evenmarch
