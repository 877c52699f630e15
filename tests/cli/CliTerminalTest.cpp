// The real evenmarch-cli writing to a terminal: names from a file cannot drive it.
#include "model/ListFiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <string>
#include <vector>

#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace evenmarch {
namespace {

const std::string kIronLegion = std::string(EVENMARCH_FIXTURES) + "/iron_legion.ini";

// Runs the tool with its standard output on a pseudo-terminal, or on a pipe; what it wrote there.
std::string RunWithOutputOn(bool terminal, const std::vector<std::string>& arguments)
{
    // execv takes an array of non-const char pointers, so the constness is cast away here. The
    // pointers borrow the text of the caller's strings, which must live until the fork has copied
    // them.
    std::vector<char*> argv{const_cast<char*>(EVENMARCH_CLI)};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);

    int reading = -1;
    int writing = -1;
    if (terminal) {
        if (openpty(&reading, &writing, nullptr, nullptr, nullptr) != 0)
            return "no pseudo-terminal";
    } else {
        int ends[2];
        if (pipe(ends) != 0)
            return "no pipe";
        reading = ends[0];
        writing = ends[1];
    }
    const pid_t child = fork();
    if (child == 0) {
        dup2(writing, STDOUT_FILENO);
        close(reading);
        close(writing);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stream buffers that the
        // child copied from the test process.
        _exit(127);
    }
    // While the parent still held this end open, read on a pipe would wait for more instead of
    // reporting the end.
    close(writing);
    std::string output;
    char chunk[4096];
    for (;;) {
        const ssize_t got = read(reading, chunk, sizeof chunk);
        if (got > 0)
            output.append(chunk, static_cast<std::size_t>(got));
        else if (got < 0 && errno == EINTR)
            continue;
        else
            break; // end of the pipe, or EIO once the terminal's last writer has gone
    }
    // The child is reaped only after its output is drained. Waiting first could hang, with the
    // child blocked on a full pipe.
    close(reading);
    waitpid(child, nullptr, 0);
    return output;
}

TEST(CliTerminal, ControlCharactersFromAFileReachATerminalEscapedAndAFileAsTheyAre)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string list = QDir(folder.path()).filePath(QStringLiteral("odd.evl")).toStdString();
    UnitRec unit{"\x1b]2;owned\x07\x1b[31mRed", "HQ", 50,
        {SquadRec{"Guard", 1, 50, {ModelRec{"Captain", 1, 50, "", "", "", "", {}, {}, {}, {}}}}}};
    // The stream is a temporary, closed at the end of this statement, so the list is complete on
    // disk before the tool opens it.
    std::ofstream(list, std::ios::binary) << ArmyListText("Iron Legion", {unit});

    for (const char* command : {"text", "summary"}) {
        const std::string onTerminal = RunWithOutputOn(true, {command, kIronLegion, list});
        EXPECT_NE(onTerminal.find("\\x1b]2;owned\\x07\\x1b[31mRed"), std::string::npos) << onTerminal;
        EXPECT_EQ(onTerminal.find('\x1b'), std::string::npos) << command;
        EXPECT_EQ(onTerminal.find('\x07'), std::string::npos) << command;

        // On a pipe the same name must arrive byte for byte, so redirected output keeps the data
        // unchanged.
        const std::string onPipe = RunWithOutputOn(false, {command, kIronLegion, list});
        EXPECT_NE(onPipe.find("\x1b]2;owned\x07\x1b[31mRed"), std::string::npos) << command;
    }
}

} // namespace
} // namespace evenmarch
