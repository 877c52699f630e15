#pragma once

#include "model/RecentFiles.h"

#include <QObject>

#include <functional>
#include <optional>
#include <string>

class QMenu;

namespace evenmarch {

// File > Recent Lists and File > Recent Datafiles: the files last opened, kept in the user's
// settings, so every run (and every running copy) offers the same ones. Choosing an entry whose
// file has gone takes it off with a message.
class RecentFilesMenus : public QObject {
    Q_OBJECT

public:
    // Adds the two submenus at the end of fileMenu.
    RecentFilesMenus(QMenu& fileMenu, QObject* parent);

    // An entry was chosen and its file is there.
    std::function<void(const std::string& fileName)> onListChosen;
    std::function<void(const std::string& fileName)> onDatafileChosen;

    // A datafile was loaded: it is the most recent, and the lists opened or saved from now on go
    // with it.
    void DatafileLoaded(const std::string& fileName);
    // A list was opened or saved, with the datafile loaded last.
    void ListOpenedOrSaved(const std::string& fileName);
    // The datafile the list was last opened or saved with, when that file is still there.
    std::optional<std::string> ExistingDatafileOf(const std::string& listFileName) const;

    // Shows the entries as kept now (another running copy may have changed them).
    void Refresh();

private:
    enum class Kind { Lists, Datafiles };

    static QString ArrayName(Kind kind);
    static RecentFiles Kept(Kind kind);
    static void Keep(Kind kind, const RecentFiles& files);
    // Makes the file the most recent of its kind and shows the menus so.
    RecentFiles PutFirst(Kind kind, const std::string& fileName, const std::string& datafile);
    void Fill(QMenu& menu, Kind kind);
    void Choose(Kind kind, const std::string& fileName);

    QMenu* listsMenu;
    QMenu* datafilesMenu;
    std::string datafile_; // the datafile loaded last
};

} // namespace evenmarch
