#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <functional>
#include <string>

namespace evenmarch {

// One file watched for changes on disk. Many editors save by writing a new file and renaming it
// over the old one, which ends a watch on the old one: the path is watched again after each
// change, and while it is missing, until it is back. A burst of changes (a file written in
// several pieces) is told of once, when it has settled.
class WatchedFile : public QObject {
public:
    explicit WatchedFile(QObject* parent = nullptr);

    // Watches the path from now on; an empty path watches nothing.
    void Watch(const std::string& path);
    const std::string& Path() const { return path_; }

    // Called once a change has settled, the file being there.
    std::function<void()> onChanged;

private:
    void Changed();
    void Settled();

    QFileSystemWatcher watcher_;
    QTimer settling_;
    std::string path_;
};

} // namespace evenmarch
