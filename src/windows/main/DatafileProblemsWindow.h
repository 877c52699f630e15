#pragma once

#include "model/DatafileCheck.h"

#include <QWidget>

#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace evenmarch {

// The problems of the loaded datafile, one a row, in a window that stays open beside the main
// window while the author edits the file. Activating a row (double click, Enter) copies its
// "file:line" for the author's editor; Escape or Close closes the window.
class DatafileProblemsWindow : public QWidget {
    Q_OBJECT

public:
    explicit DatafileProblemsWindow(QWidget* parent);

    // fileName: the datafile as it was loaded.
    void SetProblems(const std::string& fileName, const std::vector<DatafileProblem>& problems);

    // The controls are made when the window is first shown: the main window's first paint does not
    // wait for a list nobody has opened.
    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateControls();
    void ShowProblems();
    // Where the problem of a row stands: "file:line".
    void CopyLocation(const QTreeWidgetItem* item);

    QLabel* summaryLabel = nullptr;
    QTreeWidget* problemList = nullptr;
    QPushButton* closeButton = nullptr;
    QString filePath_; // empty until a datafile is loaded
    std::vector<DatafileProblem> problems_;
};

} // namespace evenmarch
