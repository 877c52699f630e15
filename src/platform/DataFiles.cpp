/*
 * Builds the paths of the program's shipped files from the folder that holds the program. All go
 * through DataFolder except the squad names beside the loaded race. Only FindHelpDocument looks
 * whether its file exists; the others return a path the caller must be ready to find missing.
 */
#include "DataFiles.h"

#include "TextConversion.h"

#include <QDir>
#include <QFileInfo>

namespace evenmarch {

QString DataFolder(const QString& programFolder)
{
    return QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral(EVENMARCH_DATA_FROM_BIN)));
}

std::optional<QString> FindHelpDocument(const QString& programFolder)
{
    const QFileInfo guide(QDir(DataFolder(programFolder)).filePath(QStringLiteral("help/index.html")));
    if (!guide.isFile())
        return std::nullopt;
    return guide.absoluteFilePath();
}

std::string SampleListFile(const QString& programFolder)
{
    return FromQt(QDir(DataFolder(programFolder)).filePath(QStringLiteral("lists/ashen_host.evl")));
}

std::vector<std::string> SquadNameFiles(const QString& programFolder, const std::string& datafileName)
{
    const QString fileName = QStringLiteral("Sqnames.ini");
    std::vector<std::string> files;
    // Without this check an empty name would resolve to the current folder.
    if (!datafileName.empty())
        files.push_back(FromQt(QFileInfo(QString::fromLocal8Bit(datafileName.c_str())).dir().filePath(fileName)));
    files.push_back(FromQt(QDir(DataFolder(programFolder)).filePath(fileName)));
    return files;
}

std::string ShippedTemplateFile(const QString& programFolder, const std::string& name)
{
    return FromQt(QDir(DataFolder(programFolder)).filePath(QStringLiteral("templates/%1.evr").arg(ToQt(name))));
}

} // namespace evenmarch
