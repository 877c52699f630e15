/*
 * Offers or starts a reload when the loaded datafile changes on disk, and reports the outcome in
 * the status line. WatchedFile calls FileChangedOnDisk, which either calls onReload at once or
 * shows a link; the link, the menu item and F5 all go through the same action. After a reload,
 * DatafileLoaded has to come before ShowSummary, because it hides the label that the summary uses.
 */
#include "DatafileReloadCommand.h"

#include "model/Messages.h"
#include "platform/UserSettings.h"
#include "windows/WindowLook.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>

namespace evenmarch {

namespace {

const char* const kAutomaticKey = "Datafile/ReloadAutomatically";
const char* const kReloadLink = "reload";

} // namespace

DatafileReloadCommand::DatafileReloadCommand(QMainWindow& mainWindow, QMenu& fileMenu)
    : QObject(&mainWindow)
    , mainWindow_(mainWindow)
    , datafile_(this)
{
    reloadDatafileAction = fileMenu.addAction(QStringLiteral("Reloa&d Datafile"));
    reloadDatafileAction->setObjectName(QStringLiteral("reloadDatafileAction"));
    reloadDatafileAction->setShortcut(QKeySequence(Qt::Key_F5));
    reloadDatafileAction->setEnabled(false);
    // onReload is looked up when the action fires, so the owner may set it after construction.
    connect(reloadDatafileAction, &QAction::triggered, this, [this] {
        if (onReload)
            onReload();
    });

    reloadLabel = new QLabel(&mainWindow);
    reloadLabel->setObjectName(QStringLiteral("reloadLabel"));
    reloadLabel->hide();
    // Going through the action means that the link does nothing while the action is disabled.
    connect(reloadLabel, &QLabel::linkActivated, reloadDatafileAction, &QAction::trigger);
    // The line is shared with the problem count, which it must not push out of sight: what does
    // not fit goes on a second line.
    reloadLabel->setWordWrap(true);
    // The stretch of 1 gives this label the width that the problem count, added without stretch,
    // leaves over.
    mainWindow.statusBar()->addWidget(reloadLabel, 1);

    datafile_.onChanged = [this] { FileChangedOnDisk(); };
}

void DatafileReloadCommand::AddAutomaticItem(QMenu& viewMenu)
{
    viewMenu.addSeparator();
    reloadAutomaticallyAction = viewMenu.addAction(QStringLiteral("&Reload Datafile Automatically"));
    reloadAutomaticallyAction->setObjectName(QStringLiteral("reloadAutomaticallyAction"));
    reloadAutomaticallyAction->setCheckable(true);
    // The stored state is set before toggled is connected, so restoring it does not write the
    // setting back. Settings that cannot be read leave the item unchecked.
    if (const auto settings = UserSettings::Read())
        reloadAutomaticallyAction->setChecked(settings->value(QLatin1String(kAutomaticKey), false).toBool());
    connect(reloadAutomaticallyAction, &QAction::toggled, this, [](bool automatic) {
        UserSettings::Change(
            [automatic](QSettings& settings) { settings.setValue(QLatin1String(kAutomaticKey), automatic); });
    });
}

void DatafileReloadCommand::DatafileLoaded(const std::string& fileName)
{
    reloadDatafileAction->setEnabled(true);
    // A reload of the same file keeps the watch that is already running.
    if (fileName != datafile_.Path())
        datafile_.Watch(fileName);
    // Takes away an offer or summary that belongs to the state before this load.
    reloadLabel->hide();
    ShowStatusLineWhileUsed(*mainWindow_.statusBar());
}

void DatafileReloadCommand::ShowSummary(const std::string& summary)
{
    // Plain text shows a "<" in the summary as written instead of reading it as markup.
    ShowInStatusLine(QString::fromStdString(summary), Qt::PlainText);
}

void DatafileReloadCommand::FileChangedOnDisk()
{
    // An editor open over the main window works on the catalogue as it is; the change waits for
    // the user there.
    const bool automatic = reloadAutomaticallyAction && reloadAutomaticallyAction->isChecked();
    if (automatic && !QApplication::activeModalWidget() && onReload) {
        onReload();
        return;
    }
    // Rich text is needed for the link. Its target is not examined: activating it triggers the
    // reload action.
    ShowInStatusLine(QString::fromLatin1(messages::kDatafileChangedOnDisk)
            + QStringLiteral(" <a href=\"%1\">Reload Datafile</a> (F5)").arg(QLatin1String(kReloadLink)),
        Qt::RichText);
}

void DatafileReloadCommand::ShowInStatusLine(const QString& text, Qt::TextFormat format)
{
    reloadLabel->setTextFormat(format);
    reloadLabel->setText(text);
    reloadLabel->show();
    ShowStatusLineWhileUsed(*mainWindow_.statusBar());
}

} // namespace evenmarch
