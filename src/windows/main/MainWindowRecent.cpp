// The main window's recent files: lists and datafiles opened again from File > Recent Lists and
// File > Recent Datafiles.
#include "MainWindow.h"

#include "document/ArmyDocument.h"
#include "model/ArmyList.h"
#include "model/FileAccess.h"
#include "model/ListFiles.h"
#include "model/Messages.h"
#include "model/Race.h"
#include "platform/Dialogs.h"
#include "windows/main/RecentFilesMenus.h"

namespace evenmarch {

void MainWindow::OpenRecentList(const std::string& fileName)
{
    const FileText file = ReadWholeFile(fileName, kMaxListFileSize);
    if (!file.error && ArmyListRaceName(file.text) != race_.name) {
        // Loaded as File > Load Datafile loads it, with its questions; without it the list is
        // refused as any list of another race.
        if (const std::optional<std::string> datafile = recentFiles_->ExistingDatafileOf(fileName)) {
            if (!LoadRecentDatafile(*datafile))
                return;
        }
    }
    if (document_.HasUnsavedChanges() && !dialogs().Confirm(messages::kListNotSaved))
        return;
    OpenListFile(fileName);
}

bool MainWindow::LoadRecentDatafile(const std::string& fileName)
{
    const bool unsaved = document_.HasUnsavedChanges();
    if (unsaved && !dialogs().Confirm(messages::kUnsavedBeforeDatafile))
        return false;
    return LoadDatafile(fileName, unsaved);
}

} // namespace evenmarch
