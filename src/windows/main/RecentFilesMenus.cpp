/*
 * Keeps the recently used lists and datafiles in the user settings and shows each kind as a
 * submenu of the file menu. Every fill reads the settings afresh through Kept, and every change is
 * written back whole through Keep. DatafileLoaded remembers the datafile's path, which
 * ListOpenedOrSaved then stores beside the list, so the datafile has to be reported first.
 * Choosing an entry calls the callback for its kind, or removes the entry when its file is gone.
 */
#include "RecentFilesMenus.h"

#include "model/Messages.h"
#include "platform/Dialogs.h"
#include "platform/TextConversion.h"
#include "platform/UserSettings.h"

#include <QAction>
#include <QMenu>
#include <QSettings>

#include <filesystem>
#include <memory>

namespace evenmarch {

namespace {

constexpr const char* kGroup = "recent";

bool FileIsThere(const std::string& fileName)
{
    // With an error code exists does not throw; a path that cannot be examined counts as not
    // there.
    std::error_code error;
    return std::filesystem::exists(fileName, error);
}

} // namespace

RecentFilesMenus::RecentFilesMenus(QMenu& fileMenu, QObject* parent)
    : QObject(parent)
    , listsMenu(fileMenu.addMenu(QStringLiteral("&Recent Lists")))
    , datafilesMenu(fileMenu.addMenu(QStringLiteral("Recent Data&files")))
{
    listsMenu->setObjectName(QStringLiteral("recentListsMenu"));
    datafilesMenu->setObjectName(QStringLiteral("recentDatafilesMenu"));
    for (QMenu* menu : {listsMenu, datafilesMenu})
        menu->setToolTipsVisible(true);
    connect(&fileMenu, &QMenu::aboutToShow, this, &RecentFilesMenus::Refresh);
    Refresh();
}

// These names are part of the stored settings, shared by Kept and Keep; changing one would lose
// the entries kept under it.
QString RecentFilesMenus::ArrayName(Kind kind)
{
    return kind == Kind::Lists ? QStringLiteral("lists") : QStringLiteral("datafiles");
}

RecentFiles RecentFilesMenus::Kept(Kind kind)
{
    const std::unique_ptr<QSettings> settings = UserSettings::Read();
    if (!settings)
        return {};
    settings->beginGroup(QLatin1String(kGroup));
    std::vector<RecentFiles::Entry> entries;
    const int size = settings->beginReadArray(ArrayName(kind));
    for (int i = 0; i < size; ++i) {
        settings->setArrayIndex(i);
        // Keep writes no datafile value for the datafiles themselves, so for that kind this reads
        // back as an empty string.
        entries.push_back({settings->value(QStringLiteral("path")).toByteArray().toStdString(),
            settings->value(QStringLiteral("datafile")).toByteArray().toStdString()});
    }
    settings->endArray();
    return RecentFiles(entries);
}

// Paths are kept as the bytes the system names them by.
void RecentFilesMenus::Keep(Kind kind, const RecentFiles& files)
{
    UserSettings::Change([kind, &files](QSettings& settings) {
        settings.beginGroup(QLatin1String(kGroup));
        const QString name = ArrayName(kind);
        // The old array is removed first, because writing a shorter one would leave the surplus
        // entries in the settings: going from five to four would keep the fifth.
        settings.remove(name);
        settings.beginWriteArray(name, static_cast<int>(files.Entries().size()));
        for (std::size_t i = 0; i < files.Entries().size(); ++i) {
            const RecentFiles::Entry& entry = files.Entries()[i];
            settings.setArrayIndex(static_cast<int>(i));
            settings.setValue(QStringLiteral("path"), QByteArray::fromStdString(entry.path));
            if (kind == Kind::Lists)
                settings.setValue(QStringLiteral("datafile"), QByteArray::fromStdString(entry.datafile));
        }
        settings.endArray();
    });
}

RecentFiles RecentFilesMenus::PutFirst(Kind kind, const std::string& fileName, const std::string& datafile)
{
    const RecentFiles kept = Kept(kind);
    RecentFiles files = kept;
    files.Add(fileName, datafile);
    // The file most recently used, used again (the datafile of most starts), changes nothing, and
    // the settings are written only for a change.
    if (files.Entries() != kept.Entries())
        Keep(kind, files);
    Refresh();
    return files;
}

void RecentFilesMenus::DatafileLoaded(const std::string& fileName)
{
    // Relies on Add putting the file at the front, so that there is a first entry and it is the
    // one just loaded.
    datafile_ = PutFirst(Kind::Datafiles, fileName, {}).Entries().front().path;
}

void RecentFilesMenus::ListOpenedOrSaved(const std::string& fileName)
{
    PutFirst(Kind::Lists, fileName, datafile_);
}

std::optional<std::string> RecentFilesMenus::ExistingDatafileOf(const std::string& listFileName) const
{
    std::optional<std::string> datafile = Kept(Kind::Lists).DatafileOf(listFileName);
    // A kept datafile that has since been moved or deleted is treated like none at all.
    if (datafile && !FileIsThere(*datafile))
        return std::nullopt;
    return datafile;
}

void RecentFilesMenus::Refresh()
{
    Fill(*listsMenu, Kind::Lists);
    Fill(*datafilesMenu, Kind::Datafiles);
}

void RecentFilesMenus::Fill(QMenu& menu, Kind kind)
{
    // Not deleted at once: the entry being chosen may be the one that asks for this.
    for (QAction* old : menu.actions()) {
        // Taken out at once, so the new entries start from an empty menu and the isEmpty test
        // below does not count the old ones.
        menu.removeAction(old);
        old->deleteLater();
    }
    const RecentFiles files = Kept(kind);
    int number = 0;
    for (const RecentFiles::Entry& entry : files.Entries()) {
        const QString path = ToQt(entry.path);
        QString name = ToQt(std::filesystem::path(entry.path).filename().string());
        // A single ampersand would mark a shortcut letter and vanish from the name; "A&B" becomes
        // "A&&B" and is shown as "A&B".
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The number is the entry's shortcut key, as in "&1 name". The name is filled in last, so
        // a percent sign followed by a digit in it is not taken for a placeholder.
        QAction* item = menu.addAction(QStringLiteral("&%1 %2").arg(++number).arg(name));
        item->setStatusTip(path);
        item->setToolTip(path);
        // Copied for the lambda, since the entries belong to a local that is gone when the user
        // chooses.
        const std::string fileName = entry.path;
        connect(item, &QAction::triggered, this, [this, kind, fileName] { Choose(kind, fileName); });
    }
    menu.setEnabled(!menu.isEmpty());
}

void RecentFilesMenus::Choose(Kind kind, const std::string& fileName)
{
    if (!FileIsThere(fileName)) {
        RecentFiles files = Kept(kind);
        files.Remove(fileName);
        Keep(kind, files);
        // fileName refers to the copy held by the chosen entry's own connection and is still
        // needed for the message below, so that entry has to survive this call; Fill only
        // schedules its deletion.
        Refresh();
        dialogs().ErrorBox(
            messages::RecentFileGone(fileName, kind == Kind::Lists ? "Recent Lists" : "Recent Datafiles"));
        return;
    }
    const auto& chosen = kind == Kind::Lists ? onListChosen : onDatafileChosen;
    // Without a callback the choice does nothing. The order of the entries is not changed here but
    // when the file is reported as loaded, opened or saved.
    if (chosen)
        chosen(fileName);
}

} // namespace evenmarch
