/*
 * Turns the first failure notice from the settings store into a label in the main window's status
 * bar, with the label's own hidden state recording whether that has happened.
 */
#include "SettingsNotice.h"

#include "platform/UserSettings.h"
#include "windows/WindowLook.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

namespace evenmarch {

SettingsNotice::SettingsNotice(QMainWindow& mainWindow)
    : QObject(&mainWindow)
    , mainWindow_(mainWindow)
    , settingsNotKeptLabel(new QLabel(&mainWindow))
{
    settingsNotKeptLabel->setObjectName(QStringLiteral("settingsNotKeptLabel"));
    settingsNotKeptLabel->hide();
    mainWindow.statusBar()->addWidget(settingsNotKeptLabel);
    connect(&UserSettings::Notices(), &UserSettings::NotKept, this, &SettingsNotice::Show);
}

void SettingsNotice::Show(const QString& message)
{
    // Stays false once show has been called, so later notices leave the first message standing.
    if (!settingsNotKeptLabel->isHidden())
        return;
    settingsNotKeptLabel->setText(message);
    settingsNotKeptLabel->show();
    ShowStatusLineWhileUsed(*mainWindow_.statusBar());
}

} // namespace evenmarch
