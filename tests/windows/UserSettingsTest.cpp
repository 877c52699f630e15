// The user's settings file when it cannot be used: a pipe put in its place, a place that cannot be
// written.
#include "platform/UserSettings.h"
#include "MainWindowFixture.h"
#include "model/Messages.h"
#include "platform/TextConversion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace evenmarch {
namespace {

// Keeps the user's settings in another folder for as long as it lives.
class SettingsElsewhere {
public:
    explicit SettingsElsewhere(const QString& folder)
        : kept_(QFileInfo(QFileInfo(UserSettings::FileName()).path()).path())
    {
        UserSettings::KeepIn(folder);
    }
    ~SettingsElsewhere() { UserSettings::KeepIn(kept_); }
    SettingsElsewhere(const SettingsElsewhere&) = delete;
    SettingsElsewhere& operator=(const SettingsElsewhere&) = delete;

private:
    QString kept_;
};

// Counts the times the program opened the pipe to read from it, where it would wait for a writer
// for ever: each such reader is let go at once, by opening the pipe's other end and closing it.
class PipeWatch {
public:
    explicit PipeWatch(std::string pipe)
        : pipe_(std::move(pipe))
        , thread_([this] { Watch(); })
    {
    }
    ~PipeWatch()
    {
        stop_ = true;
        thread_.join();
    }
    PipeWatch(const PipeWatch&) = delete;
    PipeWatch& operator=(const PipeWatch&) = delete;

    int Readers() const { return readers_; }

private:
    void Watch()
    {
        while (!stop_) {
            // Opened without waiting: that succeeds only while a reader has the pipe open.
            const int writer = ::open(pipe_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0) {
                struct stat info { };
                if (::fstat(writer, &info) == 0 && S_ISFIFO(info.st_mode))
                    ++readers_;
                ::close(writer);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    std::string pipe_;
    std::atomic<bool> stop_{false};
    std::atomic<int> readers_{0};
    std::thread thread_;
};

class UserSettingsTest : public MainWindowTest {
protected:
    static QLabel* SettingsLabel(const MainWindow& shown)
    {
        return shown.findChild<QLabel*>(QStringLiteral("settingsNotKeptLabel"));
    }
    static std::string SettingsFile() { return QFile::encodeName(UserSettings::FileName()).toStdString(); }

    QTemporaryDir scratch;
};

TEST_F(UserSettingsTest, SettingsThatCannotBeWrittenAreSaidOnceInTheStatusLine)
{
    // The settings' folder is a file: nobody, not even the superuser, can write them there.
    const QString blocked = scratch.path() + QStringLiteral("/settings");
    std::ofstream(QFile::encodeName(blocked).toStdString()) << "a file, no folder";
    const SettingsElsewhere elsewhere(blocked);
    QStatusBar* statusLine = window.statusBar();
    QLabel* label = SettingsLabel(window);
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(statusLine->isVisibleTo(&window));

    window.LoadDatafile(kSampleRace); // no problems in it; kept as the most recent datafile
    EXPECT_TRUE(statusLine->isVisibleTo(&window));
    EXPECT_TRUE(label->isVisibleTo(&window));
    const QString said = ToQt(messages::SettingsNotKept(SettingsFile(), false));
    EXPECT_EQ(label->text(), said);

    // Said once: what is not kept later says nothing more, and no box interrupts the work (the
    // scripted dialogs fail the test at any box). The datafile's problems show beside it.
    window.LoadDatafile(kIronLegion);
    window.hide();
    window.show();
    EXPECT_EQ(label->text(), said);
    const auto* problems = window.findChild<QLabel*>(QStringLiteral("problemCountLabel"));
    EXPECT_TRUE(problems->isVisibleTo(&window));
    window.LoadDatafile(kSampleRace);
    EXPECT_FALSE(problems->isVisibleTo(&window));
    EXPECT_TRUE(statusLine->isVisibleTo(&window));
}

TEST_F(UserSettingsTest, APipeInPlaceOfTheSettingsFileIsNeverWaitedOn)
{
    const SettingsElsewhere elsewhere(scratch.path());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(UserSettings::FileName()).path()));
    const std::string pipe = SettingsFile();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    {
        const PipeWatch watch(pipe);
        // A window made, shown, used and hidden reads and writes its settings at every step.
        Race nextVars;
        ArmyDocument nextDocument{nextVars};
        MainWindow next{nextVars, nextDocument};
        next.show();
        next.LoadDatafile(kSampleRace);
        emit next.menuBar()->actions().front()->menu()->aboutToShow(); // the recent files shown afresh
        next.hide();
        EXPECT_EQ(watch.Readers(), 0);
        EXPECT_EQ(SettingsLabel(next)->text(), ToQt(messages::SettingsNotKept(pipe, true)));
        EXPECT_TRUE(next.statusBar()->isVisibleTo(&next));
    }
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    ::unlink(pipe.c_str());
}

} // namespace
} // namespace evenmarch
