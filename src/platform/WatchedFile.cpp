#include "WatchedFile.h"

#include <QFile>
#include <QFileInfo>

namespace evenmarch {

namespace {

constexpr int kSettlingMs = 200;
// How often a missing file is looked for: an editor's rename takes a moment, a deleted file may
// never come back.
constexpr int kMissingMs = 1000;

QString PathToQt(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

} // namespace

WatchedFile::WatchedFile(QObject* parent)
    : QObject(parent)
{
    settling_.setSingleShot(true);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &WatchedFile::Changed);
    connect(&settling_, &QTimer::timeout, this, &WatchedFile::Settled);
}

void WatchedFile::Watch(const std::string& path)
{
    if (!watcher_.files().isEmpty())
        watcher_.removePaths(watcher_.files());
    settling_.stop();
    path_ = path;
    if (!path_.empty())
        watcher_.addPath(PathToQt(path_));
}

void WatchedFile::Changed()
{
    settling_.start(kSettlingMs);
}

void WatchedFile::Settled()
{
    const QString path = PathToQt(path_);
    if (!QFileInfo::exists(path)) {
        settling_.start(kMissingMs);
        return;
    }
    if (!watcher_.files().contains(path))
        watcher_.addPath(path);
    if (onChanged)
        onChanged();
}

} // namespace evenmarch
