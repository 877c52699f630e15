#pragma once

#include "model/IniFile.h"

#include <QObject>

#include <cstddef>
#include <string>

class QAction;
class QLabel;
class QMainWindow;
class QMenu;

namespace evenmarch {

class DatafileProblemsWindow;

// Tells a datafile's author what is wrong in it without bothering players: after a load, the
// main window's status line says how many problems the datafile has (and is hidden when there
// are none), and File > Datafile Problems… opens their list.
class DatafileProblemsCommand : public QObject {
    Q_OBJECT

public:
    // Adds the menu item at the end of fileMenu.
    DatafileProblemsCommand(QMainWindow& mainWindow, QMenu& fileMenu);

    // Checks a datafile just loaded; the list follows it when it is open. Returns how many
    // problems it has.
    std::size_t DatafileLoaded(const std::string& fileName, const IniFile& file);

    void ShowProblems();

private:
    QMainWindow& mainWindow_;
    QAction* datafileProblemsAction;
    QLabel* problemCountLabel;
    DatafileProblemsWindow* problemsWindow_;
};

} // namespace evenmarch
