#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QSettings;

namespace evenmarch {

// The user's settings (recent files, window places): one file, kept by QSettings, used only
// through here. The file is used only while it is a regular file or not there yet: QSettings would
// open a pipe put in its place and wait for a writer for ever. A change is written at once, and a
// file that cannot take it is told of (NotKept) instead of passed over.
class UserSettings : public QObject {
    Q_OBJECT

public:
    // Keeps the settings in a folder other than the user's configuration folder (a scratch folder
    // in tests).
    static void KeepIn(const QString& folder);
    static QString FileName();

    // The settings as kept; nullptr when the file is no regular file, so there is nothing to read.
    static std::unique_ptr<QSettings> Read();
    // Makes a change to the settings and writes it.
    static void Change(const std::function<void(QSettings&)>& change);

    // What tells of settings that could not be written.
    static UserSettings& Notices();

signals:
    // A change could not be written; the message says so for the user.
    void NotKept(const QString& message);

private:
    UserSettings() = default;
};

} // namespace evenmarch
