#include "DataFiles.h"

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

} // namespace evenmarch
