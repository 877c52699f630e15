#include "UserSettings.h"

#include "TextConversion.h"
#include "model/Messages.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <filesystem>

namespace evenmarch {

namespace {

// Where QSettings keeps an application's settings on Linux by default.
QString& Folder()
{
    static QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return folder;
}

// Not there yet is as good as a regular file: QSettings makes one.
bool RegularOrAbsent(const QString& fileName)
{
    std::error_code error;
    const std::filesystem::file_type type
        = std::filesystem::status(QFile::encodeName(fileName).toStdString(), error).type();
    return type == std::filesystem::file_type::regular || type == std::filesystem::file_type::not_found;
}

// QSettings also reads the lock file beside the settings when another program seems to hold it.
bool Usable()
{
    const QString fileName = UserSettings::FileName();
    return RegularOrAbsent(fileName) && RegularOrAbsent(fileName + QStringLiteral(".lock"));
}

void TellNotKept(bool notARegularFile)
{
    const std::string message = messages::SettingsNotKept(FromQt(UserSettings::FileName()), notARegularFile);
    emit UserSettings::Notices().NotKept(ToQt(message));
}

} // namespace

void UserSettings::KeepIn(const QString& folder)
{
    Folder() = folder;
    // What asks QSettings with its defaults finds the same file.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
}

QString UserSettings::FileName()
{
    return Folder() + QLatin1Char('/') + QCoreApplication::organizationName() + QLatin1Char('/')
        + QCoreApplication::applicationName() + QStringLiteral(".conf");
}

std::unique_ptr<QSettings> UserSettings::Read()
{
    if (!Usable())
        return nullptr;
    return std::make_unique<QSettings>(FileName(), QSettings::IniFormat);
}

void UserSettings::Change(const std::function<void(QSettings&)>& change)
{
    const std::unique_ptr<QSettings> settings = Read();
    if (!settings) {
        TellNotKept(true);
        return;
    }
    change(*settings);
    settings->sync();
    if (settings->status() == QSettings::AccessError)
        TellNotKept(false);
}

UserSettings& UserSettings::Notices()
{
    static UserSettings notices;
    return notices;
}

} // namespace evenmarch
