/*
 * Checks how the places of the data files follow from the folder the program runs in: the data
 * folder, the guide inside it, and the squad names, which are looked for beside the datafile
 * first.
 */
#include "platform/DataFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace evenmarch {
namespace {

TEST(DataFiles, TheGuideIsFoundBesideTheProgramInTheBuildTree)
{
    // Needs the guide to be in place in the build tree already.
    const std::optional<QString> guide = FindHelpDocument(QCoreApplication::applicationDirPath());
    ASSERT_TRUE(guide.has_value());
    EXPECT_TRUE(QFile::exists(*guide));
    EXPECT_TRUE(guide->endsWith(QStringLiteral("/share/evenmarch/help/index.html")));
}

TEST(DataFiles, TheGuideIsFoundInAnInstallationWhereverItWasInstalled)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const QDir root(prefix.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("bin")));
    const QString program = root.filePath(QStringLiteral("bin"));
    EXPECT_FALSE(FindHelpDocument(program).has_value()); // no guide installed: none found

    ASSERT_TRUE(root.mkpath(QStringLiteral("share/evenmarch/help")));
    QFile guide(root.filePath(QStringLiteral("share/evenmarch/help/index.html")));
    ASSERT_TRUE(guide.open(QIODevice::WriteOnly));
    // An empty file will do, since only its presence counts.
    guide.close();
    EXPECT_EQ(FindHelpDocument(program), QFileInfo(guide).absoluteFilePath());
    EXPECT_EQ(DataFolder(program), QDir::cleanPath(root.filePath(QStringLiteral("share/evenmarch"))));
}

TEST(DataFiles, SquadNamesAreReadBesideTheDatafileThenFromTheDataFolder)
{
    // These folders need not exist: the result is a list of places to try, in order.
    const QString program = QStringLiteral("/opt/evenmarch/bin");
    const std::string installed = QDir(DataFolder(program)).filePath(QStringLiteral("Sqnames.ini")).toStdString();
    EXPECT_EQ(SquadNameFiles(program, "/home/player/races/orcs.ini"),
        (std::vector<std::string>{"/home/player/races/Sqnames.ini", installed}));
    // Without a datafile only the installed place is left.
    EXPECT_EQ(SquadNameFiles(program, ""), std::vector<std::string>{installed});
}

} // namespace
} // namespace evenmarch
