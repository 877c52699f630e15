#include <QApplication>

#include <gtest/gtest.h>

// Window tests run offscreen under one QApplication, as the program would run them.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("The Evenmarch"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
