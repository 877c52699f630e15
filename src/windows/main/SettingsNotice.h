#pragma once

#include <QObject>

class QLabel;
class QMainWindow;

namespace evenmarch {

// Says once, in the main window's status line, that the user's settings could not be written, so
// the recent files and the windows' places are not kept: no box interrupts the work for it, and
// it is not passed over in silence either.
class SettingsNotice : public QObject {
public:
    explicit SettingsNotice(QMainWindow& mainWindow);

private:
    void Show(const QString& message);

    QMainWindow& mainWindow_;
    QLabel* settingsNotKeptLabel;
};

} // namespace evenmarch
