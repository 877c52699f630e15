#pragma once

#include "platform/WatchedFile.h"

#include <QObject>

#include <functional>
#include <string>

class QAction;
class QLabel;
class QMainWindow;
class QMenu;

namespace evenmarch {

// File > Reload Datafile (F5) and View > Reload Datafile Automatically, for a datafile's author
// who edits the race beside the program: the loaded datafile's file is watched, a change on disk
// is offered in the status line, or reloaded at once when the user chose so (kept as a setting).
// What a reload did is said in the status line too.
class DatafileReloadCommand : public QObject {
    Q_OBJECT

public:
    // Adds the menu item at the end of fileMenu.
    DatafileReloadCommand(QMainWindow& mainWindow, QMenu& fileMenu);

    // Adds the setting's item at the end of viewMenu.
    void AddAutomaticItem(QMenu& viewMenu);

    // A datafile was loaded: it is the one watched and reloaded from now on.
    void DatafileLoaded(const std::string& fileName);
    // What the reload just done changed, shown in the status line in place of the offer.
    void ShowSummary(const std::string& summary);

    // Reads the loaded datafile again.
    std::function<void()> onReload;

private:
    void FileChangedOnDisk();
    void ShowInStatusLine(const QString& text, Qt::TextFormat format);

    QMainWindow& mainWindow_;
    QAction* reloadDatafileAction;
    QAction* reloadAutomaticallyAction = nullptr;
    QLabel* reloadLabel;
    WatchedFile datafile_;
};

} // namespace evenmarch
