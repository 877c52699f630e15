// The real evenmarch-cli, started as a user starts it, on files a careless or hostile file system
// holds: what it refuses, how quickly, and what it leaves written.
#include "model/IniFile.h"
#include "model/ListFiles.h"
#include "model/Messages.h"
#include "report/TemplateFile.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>

namespace evenmarch {
namespace {

namespace fs = std::filesystem;

// Tests that need a changed race, list or template write their own copy into the temporary folder.
const std::string kData = EVENMARCH_SAMPLE_DATA_DIR;
const std::string kRace = kData + "/races/ashen_concord.ini";
const std::string kList = kData + "/lists/ashen_host.evl";
const std::string kTemplate = kData + "/templates/roster.evr";

// Starts the tool as a process of its own, so that a test can limit its file sizes, replace its
// standard output or kill it without touching the test program.
class CliProcessTest : public ::testing::Test {
protected:
    struct ToolRun {
        bool finished; // within the time given; a tool left waiting is killed
        int status; // the exit code, -1 after a crash
        std::string out;
        std::string err;
    };

    // inChild runs in the tool's process before it starts, to set its limits; what it prints goes
    // to outputFile when one is given.
    ToolRun Run(const std::vector<std::string>& arguments, const std::function<void()>& inChild = {},
        const std::string& outputFile = {}) const
    {
        QStringList list;
        for (const std::string& argument : arguments)
            list << QString::fromStdString(argument);
        QProcess tool;
        // A runtime folder of its own, so Qt has nothing to say about a missing one.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        tool.setProcessEnvironment(environment);
        // The function runs between fork and exec, so a limit set in it holds for the tool and not
        // for the tests.
        if (inChild)
            tool.setChildProcessModifier(inChild);
        // With a file set, nothing arrives through QProcess and the returned out is empty.
        if (!outputFile.empty())
            tool.setStandardOutputFile(QString::fromStdString(outputFile));
        tool.start(QString::fromUtf8(EVENMARCH_CLI), list);
        // Two minutes is far more than a run needs; it ends a tool that hangs, for instance on a
        // pipe nobody writes to.
        const bool finished = tool.waitForFinished(120000);
        if (!finished) {
            tool.kill();
            // The second wait collects the killed process, so that its exit status is known before
            // the result is put together.
            tool.waitForFinished();
        }
        // A killed tool counts as crashed, so a run that was not finished in time has status -1 as
        // well.
        return {finished, tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
            tool.readAllStandardOutput().toStdString(), tool.readAllStandardError().toStdString()};
    }

    std::string Path(const char* name) const { return QDir(folder.path()).filePath(QLatin1String(name)).toStdString(); }

    static void WriteText(const std::string& path, const std::string& text)
    {
        std::ofstream(path, std::ios::binary) << text;
    }

    static std::string Contents(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // A file of the given size that takes no room on the disk.
    std::string Huge(const char* name, std::uintmax_t size) const
    {
        const std::string path = Path(name);
        WriteText(path, "");
        // resize_file works on an existing file, hence the empty one written first. Growing it
        // adds a hole instead of written bytes.
        fs::resize_file(path, size);
        return path;
    }

    std::vector<std::string> FilesInFolder() const
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.path().toStdString()))
            names.push_back(entry.path().filename().string());
        // A directory is read in no set order; sorted names make two listings comparable.
        std::sort(names.begin(), names.end());
        return names;
    }

    QTemporaryDir folder;
    // Kept apart from folder, so that nothing put there turns up in FilesInFolder.
    QTemporaryDir runtime;
};

TEST_F(CliProcessTest, PipesDevicesAndFilesLargerThanAnyOfTheirKindAreRefusedAtOnce)
{
    const std::string pipe = Path("pipe");
    // No one writes to this pipe. Merely opening it for reading would block, so the tool has to
    // look at the kind of file first.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // One byte over the limit is the smallest size that must be refused; the same holds for the
    // list and the template.
    const std::string hugeRace = Huge("huge.ini", IniFile::kMaxFileSize + 1);
    const std::string hugeList = Huge("huge.evl", kMaxListFileSize + 1);
    const std::string hugeTemplate = Huge("huge.evr", kMaxTemplateFileSize + 1);
    const std::string pdf = Path("out.pdf");
    // The pipe takes the place of the race, the list and the template in turn, since each is read
    // by its own command argument. The device would deliver bytes without end, and the folder is
    // no file at all.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"catalogue", pipe}, messages::NotARegularFile(pipe)},
        {{"catalogue", "/dev/zero"}, messages::NotARegularFile("/dev/zero")},
        {{"catalogue", folder.path().toStdString()}, messages::NotARegularFile(folder.path().toStdString())},
        {{"summary", kRace, pipe}, messages::NotARegularFile(pipe)},
        {{"print", kRace, pipe, kTemplate, "--pdf", pdf}, messages::NotARegularFile(pipe)},
        {{"print", kRace, kList, pipe, "--pdf", pdf}, messages::NotARegularFile(pipe)},
        {{"catalogue", hugeRace}, messages::FileTooLarge(hugeRace)},
        {{"summary", kRace, hugeList}, messages::FileTooLarge(hugeList)},
        {{"print", kRace, kList, hugeTemplate, "--pdf", pdf}, messages::FileTooLarge(hugeTemplate)},
    };
    for (const auto& [arguments, message] : cases) {
        const ToolRun run = Run(arguments);
        // Stops the test at the first hang, so that it does not wait two minutes for each
        // remaining case.
        ASSERT_TRUE(run.finished) << arguments[0] << ' ' << arguments.back();
        EXPECT_EQ(run.status, 1) << arguments.back();
        EXPECT_EQ(run.err, message + "\n");
        EXPECT_EQ(run.out, "");
    }
    EXPECT_FALSE(fs::exists(pdf));
}

TEST_F(CliProcessTest, PrintRefusesWhatIsNoTemplateOrCannotBePrinted)
{
    const std::string header = "Evenmarch Template\r\nFALSE\r\n";
    WriteText(Path("passwd"), "root:x:0:0:root:/root:/bin/bash\n");
    // The text is one character longer than the limit, in a label line that follows the usual
    // form.
    WriteText(Path("long.evr"),
        header + "B,1,10,21,80,16777215,0,1,DejaVu Sans,0,10,0,0,0,TRUE,TRUE,"
            + std::string(kMaxLabelTextLength + 1, 'x') + ",FALSE,-1,1,FALSE\r\n");
    // A footer taller than the page leaves the body no room: every label would take a page.
    WriteText(Path("tall.evr"),
        Contents(kTemplate)
            + "F,0,8,2000,200,16777215,0,1,DejaVu Sans,0,9,0,0,0,TRUE,TRUE,"
              "Footer,FALSE,-1,0,FALSE\r\n");
    const std::string pdf = Path("out.pdf");
    // The three fail for different reasons: the first is not a template, the second breaks a limit
    // when read, and the third reads as a template but cannot be laid out.
    const std::vector<std::pair<std::string, std::string>> cases{
        {Path("passwd"), messages::NotATemplate(Path("passwd"))},
        {Path("long.evr"), messages::LabelTextTooLong(3, kMaxLabelTextLength)},
        {Path("tall.evr"), messages::kNoRoomForBody},
    };
    for (const auto& [templateFile, message] : cases) {
        const ToolRun run = Run({"print", kRace, kList, templateFile, "--pdf", pdf});
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.status, 1) << templateFile;
        EXPECT_EQ(run.err, message + "\n");
        // Checked after each case, since a PDF left by one would hide which template caused it.
        EXPECT_FALSE(fs::exists(pdf));
    }
}

TEST_F(CliProcessTest, AByteOrderMarkIsSkippedByEveryReader)
{
    // The three bytes of the UTF-8 byte order mark. They come before the first line, where a
    // reader that kept them would see a different opening word.
    const std::string bom = "\xEF\xBB\xBF";
    WriteText(Path("race.ini"), bom + Contents(kRace));
    WriteText(Path("army.evl"), bom + Contents(kList));
    WriteText(Path("roster.evr"), bom + Contents(kTemplate));

    const ToolRun summary = Run({"summary", Path("race.ini"), Path("army.evl")});
    EXPECT_EQ(summary.status, 0) << summary.err;
    // The run on the unmarked files gives the expected text, so nothing is written out here that
    // would have to follow the sample data.
    EXPECT_EQ(summary.out, Run({"summary", kRace, kList}).out);
    const ToolRun print = Run({"print", Path("race.ini"), Path("army.evl"), Path("roster.evr"), "--pdf", Path("a.pdf"),
        "--layout-json", Path("a.jsonl")});
    EXPECT_EQ(print.status, 0) << print.err;
    ASSERT_EQ(
        Run({"print", kRace, kList, kTemplate, "--pdf", Path("b.pdf"), "--layout-json", Path("b.jsonl")}).status, 0);
    // The layouts are compared, which covers the texts and places of the labels.
    EXPECT_EQ(Contents(Path("a.jsonl")), Contents(Path("b.jsonl")));
}

TEST_F(CliProcessTest, AnOutputThatIsOneOfTheInputsIsRefused)
{
    WriteText(Path("copy.evl"), Contents(kList));
    WriteText(Path("copy.evr"), Contents(kTemplate));
    // A hard link is a second name for the same file, and nothing in either path shows it; the
    // files themselves have to be compared.
    fs::create_hard_link(Path("copy.evr"), Path("layout.jsonl"));
    // Writing to this link would overwrite the list it points to.
    fs::create_symlink(Path("copy.evl"), Path("link.pdf"));
    // The offending output is the last argument in each case, because the checks below take the
    // path for the message from there. In the third case the PDF's own path is harmless, and it
    // must still not be written.
    const std::vector<std::vector<std::string>> cases{
        {"print", kRace, Path("copy.evl"), Path("copy.evr"), "--pdf", Path("copy.evl")},
        {"print", kRace, Path("copy.evl"), Path("copy.evr"), "--pdf", Path("link.pdf")},
        {"print", kRace, Path("copy.evl"), Path("copy.evr"), "--pdf", Path("out.pdf"), "--layout-json",
            Path("layout.jsonl")},
    };
    for (const std::vector<std::string>& arguments : cases) {
        const ToolRun run = Run(arguments);
        EXPECT_EQ(run.status, 1) << arguments.back();
        EXPECT_EQ(run.err, messages::OutputIsAnInput(arguments.back()) + "\n");
    }
    // The refusal has to come before any output is opened, as opening one for writing would
    // already have emptied the input.
    EXPECT_EQ(Contents(Path("copy.evl")), Contents(kList));
    EXPECT_EQ(Contents(Path("copy.evr")), Contents(kTemplate));
    EXPECT_FALSE(fs::exists(Path("out.pdf")));
}

TEST_F(CliProcessTest, WhenEitherOutputCannotBeWrittenNeitherIs)
{
    // Both outputs exist beforehand, so the test sees an old file being replaced or cut short, not
    // just a new one appearing.
    WriteText(Path("army.pdf"), "the old PDF");
    WriteText(Path("layout.jsonl"), "the old layout");
    const std::vector<std::string> before = FilesInFolder();

    // A disk with room for 4 KB: neither the PDF nor the layout fits.
    const ToolRun full
        = Run({"print", kRace, kList, kTemplate, "--pdf", Path("army.pdf"), "--layout-json", Path("layout.jsonl")}, [] {
              // Going over the limit raises SIGXFSZ, which ends a process by default. Ignored, a
              // state that outlasts exec, it makes the write fail with EFBIG, an error the tool
              // can report.
              std::signal(SIGXFSZ, SIG_IGN);
              rlimit limit{};
              // Reading the limits first keeps the hard one as it is; just the soft one is
              // lowered.
              getrlimit(RLIMIT_FSIZE, &limit);
              limit.rlim_cur = 4096;
              setrlimit(RLIMIT_FSIZE, &limit);
          });
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err, messages::OutputNotWritten(Path("army.pdf"), std::strerror(EFBIG)) + "\n");

    // A layout file in a folder that does not exist.
    const ToolRun missing = Run(
        {"print", kRace, kList, kTemplate, "--pdf", Path("army.pdf"), "--layout-json", Path("gone/layout.jsonl")});
    // Here the PDF alone could have been written. The checks below show that it was not, as its
    // layout could not be.
    EXPECT_EQ(missing.status, 1);

    EXPECT_EQ(Contents(Path("army.pdf")), "the old PDF");
    EXPECT_EQ(Contents(Path("layout.jsonl")), "the old layout");
    // The same names as before also mean that no partly written file stayed behind.
    EXPECT_EQ(FilesInFolder(), before);
}

TEST_F(CliProcessTest, AStandardOutputThatCannotBeWrittenFailsTheRunAndSaysWhy)
{
    // Plain text, Markdown, JSON and the help text all go to standard output, and a failed write
    // must be noticed for each of them.
    const std::vector<std::vector<std::string>> commands{{"text", kRace, kList}, {"text", kRace, kList, "--markdown"},
        {"summary", kRace, kList}, {"summary", kRace, kList, "--json"}, {"check", kRace, kList, "--json"},
        {"catalogue", kRace}, {"lint", kRace, "--json"}, {"--help"}};
    for (const std::vector<std::string>& arguments : commands) {
        // Linux fails each write to this device with ENOSPC, as a full disk would.
        const ToolRun full = Run(arguments, {}, "/dev/full");
        EXPECT_EQ(full.status, 1) << arguments[0] << ' ' << arguments.back();
        EXPECT_EQ(full.err, messages::StandardOutputNotWritten(std::strerror(ENOSPC)) + "\n") << arguments[0];
    }

    // A file on a disk with room for 512 bytes (the process may write no file beyond that): the
    // text is written in part, and the run says so.
    const ToolRun cut = Run(
        {"text", kRace, kList},
        [] {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            // The sample army's text is longer than this, so its output is cut in the middle.
            limit.rlim_cur = 512;
            setrlimit(RLIMIT_FSIZE, &limit);
        },
        Path("army.txt"));
    EXPECT_EQ(cut.status, 1);
    EXPECT_EQ(cut.err, messages::StandardOutputNotWritten(std::strerror(EFBIG)) + "\n");
    // The system writes up to the limit and fails what goes beyond, so exactly 512 bytes arrive.
    EXPECT_EQ(fs::file_size(Path("army.txt")), 512u);

    // With room, the same run writes everything and is done.
    const ToolRun whole = Run({"text", kRace, kList}, {}, Path("army.txt"));
    EXPECT_EQ(whole.status, 0) << whole.err;
    // Shows that the text really needs more than 512 bytes, without which the cut run above would
    // prove nothing. The output file is emptied at the start of the run, so the size is this run's
    // alone.
    EXPECT_GT(fs::file_size(Path("army.txt")), 512u);
}

TEST_F(CliProcessTest, FontsAndBoxesAtTheEndsOfTheirRangeDrawAtAnyResolution)
{
    // The largest font size a template holds, and boxes from one end of the 32-bit range to the
    // other, laid out at the highest resolution the tool takes.
    const std::string extremes = "Evenmarch Template\r\nFALSE\r\n"
                                 "H,8,-2147483648,40,2147483647,16777215,0,3,DejaVu Sans,1,2147483647,0,0,0,TRUE,TRUE,"
                                 "AN%,TRUE,0,0,FALSE\r\n"
                                 "B,1,-2147483648,21,2147483647,16777215,0,2147483647,DejaVu Sans,0,2147483647,0,"
                                 "2147483647,-2147483648,FALSE,FALSE,UN%,TRUE,11,1,FALSE\r\n"
                                 "F,0,-2147483648,20,2147483647,16777215,0,1,DejaVu Sans,0,-2147483648,0,0,0,TRUE,TRUE,"
                                 "Footer,FALSE,-1,0,FALSE\r\n";
    // These values cannot be scaled in 32 bits: 2147483647 designer pixels at 999999 pixels per
    // inch are about 2.2e13 device pixels. The smallest number has a trap of its own, since its
    // negative does not fit in 32 bits.
    WriteText(Path("extremes.evr"), extremes);
    const ToolRun run = Run({"print", kRace, kList, Path("extremes.evr"), "--pdf", Path("out.pdf"), "--dpi", "999999",
        "--unit", "TR:Outriders"});
    // Finishing matters as much as the status: work that grew with the size of the boxes or fonts
    // would run into the time limit.
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Contents(Path("out.pdf")).substr(0, 5), "%PDF-");
}

} // namespace
} // namespace evenmarch

namespace evenmarch {
namespace {

// The sample list with a note on the list and on its HQ unit, and its first Troops unit in reserve,
// through the real tool's text, check and summary.
TEST_F(CliProcessTest, NotesAndTheReserveInTextCheckAndSummary)
{
    // The sample is read with the program's own reader and written back with its writer, so the
    // list stays valid when the format changes.
    ArmyListRead read = ReadArmyList(Contents(kList), "Ashen Concord");
    ASSERT_EQ(read.status, ArmyListRead::Status::Read);
    const auto reserved = std::find_if(
        read.units.begin(), read.units.end(), [](const UnitRec& unit) { return unit.troopType == "TR"; });
    // The iterator is used right below, so the test has to stop here if the list holds no Troops
    // unit.
    ASSERT_NE(reserved, read.units.end());
    reserved->inReserve = true;
    // The empty line in the middle tests that a note of several lines keeps its breaks in the file
    // and in each output.
    read.units[0].note = "Rides in the wagon\n\ndeploys left";
    const std::string reservedLine = "  TR " + reserved->name + "  " + std::to_string(reserved->points) + '\n';
    const std::string list = Path("noted.evl");
    WriteText(list, ArmyListText("Ashen Concord", read.units, std::nullopt, "Mission: hold the ford"));

    const ToolRun text = Run({"text", kRace, list});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("Note: Mission: hold the ford\n"), std::string::npos) << text.out;
    // Further lines of a note are indented by ten spaces, the width of "    Note: ", so they line
    // up with its first word; the empty line gets no spaces.
    EXPECT_NE(text.out.find("    Note: Rides in the wagon\n\n          deploys left\n"), std::string::npos) << text.out;
    const std::size_t reserve = text.out.find("\nReserve: " + std::to_string(reserved->points) + " points\n");
    ASSERT_NE(reserve, std::string::npos) << text.out;
    // The name's first appearance must be the one in its own unit line; the 2 steps over the
    // spaces in front. Together with the next check this puts it after the reserve's heading and
    // nowhere before.
    EXPECT_EQ(text.out.find(reserved->name), text.out.find("  " + reserved->name + " (Troops)") + 2)
        << "listed under the reserve alone";
    EXPECT_GT(text.out.find(reserved->name), reserve);

    const ToolRun check = Run({"check", kRace, list});
    // The unchanged sample gives the total to compare with, so no figure is fixed here.
    const ToolRun checkBefore = Run({"check", kRace, kList});
    // Skips the seven characters of "Total: " and takes the rest of the line: in "Total: 1500"
    // with the line's end at 11, the length is 11 - 0 - 7 = 4.
    const auto total = [](const std::string& out) {
        const std::size_t at = out.find("Total: ");
        return std::stoll(out.substr(at + 7, out.find('\n', at) - at - 7));
    };
    // Points in reserve do not count towards the total; they are listed apart.
    EXPECT_EQ(total(check.out), total(checkBefore.out) - reserved->points) << check.out;
    EXPECT_NE(check.out.find("Reserve: " + std::to_string(reserved->points) + '\n' + reservedLine), std::string::npos)
        << check.out;
    const ToolRun checkJson = Run({"check", kRace, list, "--json"});
    EXPECT_NE(checkJson.out.find("\"reserveTotal\":" + std::to_string(reserved->points)), std::string::npos)
        << checkJson.out;

    const ToolRun summary = Run({"summary", kRace, list, "--json"});
    ASSERT_EQ(summary.status, 0) << summary.err;
    EXPECT_NE(summary.out.find("\"inReserve\":true"), std::string::npos) << summary.out;
    // In JSON each line break of the note is written as a backslash and an n, so the note stays on
    // one line.
    EXPECT_NE(summary.out.find("\"note\":\"Rides in the wagon\\n\\ndeploys left\""), std::string::npos) << summary.out;
    EXPECT_NE(summary.out.find("\"note\":\"Mission: hold the ford\""), std::string::npos) << summary.out;
    const ToolRun summaryText = Run({"summary", kRace, list});
    EXPECT_NE(summaryText.out.find("Reserve: " + std::to_string(reserved->points) + '\n'), std::string::npos)
        << summaryText.out;
}

} // namespace
} // namespace evenmarch
