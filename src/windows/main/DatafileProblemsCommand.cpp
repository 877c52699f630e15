/*
 * Checks a datafile after its load, passes the problems to a list window and puts their count in
 * the main window's status line. The constructor leaves the menu item disabled and the label
 * hidden; DatafileLoaded brings both up to date and hands the list window its data, whether that
 * window is open or not.
 */
#include "DatafileProblemsCommand.h"

#include "model/DatafileCheck.h"
#include "windows/WindowLook.h"
#include "windows/main/DatafileProblemsWindow.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>

namespace evenmarch {

DatafileProblemsCommand::DatafileProblemsCommand(QMainWindow& mainWindow, QMenu& fileMenu)
    : QObject(&mainWindow)
    , mainWindow_(mainWindow)
    , problemsWindow_(new DatafileProblemsWindow(&mainWindow))
{
    datafileProblemsAction = fileMenu.addAction(QString::fromUtf8("Datafile &Problems\u2026"));
    datafileProblemsAction->setObjectName(QStringLiteral("datafileProblemsAction"));
    datafileProblemsAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+D")));
    datafileProblemsAction->setEnabled(false);
    connect(datafileProblemsAction, &QAction::triggered, this, &DatafileProblemsCommand::ShowProblems);

    problemCountLabel = new QLabel(&mainWindow);
    problemCountLabel->setObjectName(QStringLiteral("problemCountLabel"));
    problemCountLabel->hide();
    mainWindow.statusBar()->addWidget(problemCountLabel);
    mainWindow.statusBar()->setSizeGripEnabled(false);
    mainWindow.statusBar()->hide();
}

std::size_t DatafileProblemsCommand::DatafileLoaded(const std::string& fileName, const IniFile& file)
{
    const std::vector<DatafileProblem> problems = CheckDatafile(file);
    problemsWindow_->SetProblems(fileName, problems);
    datafileProblemsAction->setEnabled(true);
    // The number fills %1 first, then one call fills %2 and %3. One problem reads "1 problem …
    // lists it", three read "3 problems … lists them".
    problemCountLabel->setText(QString::fromUtf8("%1 %2 in this datafile: File > Datafile Problems\u2026 lists %3")
                                   .arg(problems.size())
                                   .arg(problems.size() == 1 ? QStringLiteral("problem") : QStringLiteral("problems"),
                                       problems.size() == 1 ? QStringLiteral("it") : QStringLiteral("them")));
    problemCountLabel->setVisible(!problems.empty());
    // Comes after the label is shown or hidden, as the status line is shared with other labels.
    ShowStatusLineWhileUsed(*mainWindow_.statusBar());
    return problems.size();
}

void DatafileProblemsCommand::ShowProblems()
{
    // An open window may lie behind others, where show() alone changes nothing; raising and
    // activating bring it forward.
    problemsWindow_->show();
    problemsWindow_->raise();
    problemsWindow_->activateWindow();
}

} // namespace evenmarch
