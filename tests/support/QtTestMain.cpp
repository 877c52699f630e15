#include "platform/UserSettings.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test starts with nothing remembered, however many tests run in one process before it.
class ForgetSettings : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { QSettings().clear(); }
};

} // namespace

// Window tests run offscreen under one QApplication, as the program would run them.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Evenmarch"));
    QApplication::setApplicationName(QStringLiteral("The Evenmarch"));
    // Settings the windows remember (recent files, window places) go to a scratch folder, never
    // to the user's own.
    const QTemporaryDir settingsFolder;
    evenmarch::UserSettings::KeepIn(settingsFolder.path());
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ForgetSettings);
    return RUN_ALL_TESTS();
}
