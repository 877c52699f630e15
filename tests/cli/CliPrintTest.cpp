#include "CanonicalJson.h"
#include "Cli.h"
#include "model/Messages.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace evenmarch {
namespace {

const std::string kData = EVENMARCH_SAMPLE_DATA_DIR;
const std::string kRace = kData + "/races/ashen_concord.ini";
const std::string kList = kData + "/lists/ashen_host.evl";
const std::string kTemplate = kData + "/templates/roster.evr";

class CliPrintTest : public ::testing::Test {
protected:
    std::string Path(const char* name) const { return QDir(folder.path()).filePath(QLatin1String(name)).toStdString(); }

    int Run(std::vector<std::string> arguments)
    {
        std::ostringstream out;
        std::ostringstream errors;
        const int status = cli::Run(arguments, out, errors);
        err = errors.str();
        return status;
    }

    static std::string Contents(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The texts of the labels in the layout file, in drawing order, and the pages fed.
    struct Layout {
        std::vector<std::string> texts;
        int newPages = 0;
    };
    Layout ReadLayout(const std::string& path) const
    {
        Layout layout;
        std::ifstream in(path);
        const std::regex text("\"text\":\"([^\"]*)\"");
        for (std::string line; std::getline(in, line);) {
            std::smatch match;
            if (std::regex_search(line, match, text))
                layout.texts.push_back(match[1]);
            else if (line.rfind("{\"newPage\":", 0) == 0)
                ++layout.newPages;
        }
        return layout;
    }

    static int Position(const std::vector<std::string>& texts, const std::string& text)
    {
        const auto found = std::find(texts.begin(), texts.end(), text);
        return found == texts.end() ? -1 : static_cast<int>(found - texts.begin());
    }

    static int PdfPages(const std::string& pdf)
    {
        std::istringstream in(pdf);
        int pages = 0;
        for (std::string line; std::getline(in, line);)
            pages += line == "/Type /Page" ? 1 : 0;
        return pages;
    }

    QTemporaryDir folder;
    std::string err;
};

TEST_F(CliPrintTest, PrintsTheSampleArmyIntoAPdf)
{
    ASSERT_EQ(
        Run({"print", kRace, kList, kTemplate, "--pdf", Path("army.pdf"), "--layout-json", Path("layout.jsonl")}), 0)
        << err;
    const std::string pdf = Contents(Path("army.pdf"));
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    const Layout layout = ReadLayout(Path("layout.jsonl"));
    EXPECT_EQ(PdfPages(pdf), layout.newPages + 1);
    EXPECT_GE(layout.newPages, 1);
    // Units in the default order: HQ, EL, TR, FA, HS, each type in army-list order.
    const std::vector<std::string> units{
        "Marshal's Host", "Forgeguard", "First Line", "Outriders", "Cinder Riders", "Kiln Crawler"};
    for (std::size_t i = 1; i < units.size(); ++i)
        EXPECT_LT(Position(layout.texts, units[i - 1]), Position(layout.texts, units[i])) << units[i];
    EXPECT_GE(Position(layout.texts, "Invulnerable save of 5+"), 0);
}

TEST_F(CliPrintTest, ThePdfsTextReadsAsPrinted)
{
    ASSERT_EQ(Run({"print", kRace, kList, kTemplate, "--pdf", Path("army.pdf")}), 0) << err;
    QProcess extract;
    extract.start(QStringLiteral("pdftotext"), {QString::fromStdString(Path("army.pdf")), QStringLiteral("-")});
    ASSERT_TRUE(extract.waitForFinished(30000)) << "pdftotext did not run";
    const QString text = QString::fromUtf8(extract.readAllStandardOutput());
    // Letter pairs a font may join into one sign ("fl", "fi") come out as their letters.
    for (const char* words : {"Ember Rifle", "Vehicle may move and fire heavy weapons", "Marshal's Retinue"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << words;
}

TEST_F(CliPrintTest, TheOrderTheUnitAndTheResolutionCanBeChosen)
{
    ASSERT_EQ(Run({"print", kRace, kList, kTemplate, "--pdf", Path("a.pdf"), "--order", "HS,HQ", "--layout-json",
                  Path("a.jsonl")}),
        0);
    Layout layout = ReadLayout(Path("a.jsonl"));
    EXPECT_LT(Position(layout.texts, "Kiln Crawler"), Position(layout.texts, "Marshal's Host"));
    EXPECT_EQ(Position(layout.texts, "Forgeguard"), -1);

    ASSERT_EQ(Run({"print", kRace, kList, kTemplate, "--pdf", Path("b.pdf"), "--unit", "TR:Outriders", "--dpi", "96",
                  "--fast", "--layout-json", Path("b.jsonl")}),
        0);
    layout = ReadLayout(Path("b.jsonl"));
    EXPECT_GE(Position(layout.texts, "Outriders"), 0);
    EXPECT_EQ(Position(layout.texts, "First Line"), -1);
    // At 96 pixels per inch a designer pixel is a device pixel, 10 mm are 38: the army name's box
    // (designer 8,8) starts at 46,46.
    std::ifstream in(Path("b.jsonl"));
    std::string first;
    std::getline(in, first);
    const QJsonObject label = testing::ParsedJson(first);
    EXPECT_EQ(label.value(QStringLiteral("text")), QStringLiteral("Ashen Concord")) << first;
    const QJsonArray inner = label.value(QStringLiteral("inner")).toArray();
    EXPECT_EQ(inner.at(0), 46) << first;
    EXPECT_EQ(inner.at(1), 46) << first;
}

TEST_F(CliPrintTest, APdfAndALayoutGivenOneFileAreRefused)
{
    std::ofstream(Path("old.pdf"), std::ios::binary) << "the old PDF";
    QFile::link(QString::fromStdString(Path("old.pdf")), QString::fromStdString(Path("link.jsonl")));
    QFile::link(QString::fromStdString(Path("new.pdf")), QString::fromStdString(Path("dangling.jsonl")));
    const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    const std::pair<std::string, std::string> cases[] = {
        {Path("out.pdf"), Path("out.pdf")},
        {Path("out.pdf"), folder.path().toStdString() + "/./out.pdf"}, // neither there yet
        {Path("old.pdf"), Path("link.jsonl")},
        {Path("new.pdf"), Path("dangling.jsonl")},
    };
    for (const auto& [pdf, layout] : cases) {
        EXPECT_EQ(Run({"print", kRace, kList, kTemplate, "--pdf", pdf, "--layout-json", layout}), 1) << layout;
        EXPECT_EQ(err, messages::OutputsAreOneFile(pdf, layout) + "\n");
    }
    EXPECT_EQ(Contents(Path("old.pdf")), "the old PDF");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), before);
}

TEST_F(CliPrintTest, RefusalsAndWrongUsage)
{
    EXPECT_EQ(Run({"print", kRace, kList, Path("none.evr"), "--pdf", Path("x.pdf")}), 1);
    EXPECT_EQ(err, messages::TemplateUnreadable(Path("none.evr")) + "\n");
    EXPECT_EQ(Run({"print", kRace, kList, kTemplate, "--pdf", Path("x.pdf"), "--unit", "HQ:Nobody"}), 1);
    EXPECT_EQ(err, messages::UnitNotFound("Headquarter", "Nobody") + "\n");
    EXPECT_EQ(Run({"print", kRace, Path("none.evl"), kTemplate, "--pdf", Path("x.pdf")}), 1);
    EXPECT_EQ(Run({"print", kRace, kList, kTemplate, "--pdf", Path("no/such/folder/x.pdf")}), 1);
    EXPECT_FALSE(QDir(folder.path()).exists(QStringLiteral("x.pdf")));

    for (const std::vector<std::string>& wrong : std::vector<std::vector<std::string>>{
             {"print", kRace, kList, kTemplate}, {"print", kRace, kList, kTemplate, "--pdf"},
             {"print", kRace, kList, kTemplate, "--pdf", Path("x.pdf"), "--order", "HQ,XX"},
             {"print", kRace, kList, kTemplate, "--pdf", Path("x.pdf"), "--unit", "Marshal"},
             {"print", kRace, kList, kTemplate, "--pdf", Path("x.pdf"), "--dpi", "0"},
             {"print", kRace, kList, kTemplate, "--pdf", Path("x.pdf"), "--dpi", "many"}}) {
        EXPECT_EQ(Run(wrong), 2) << wrong.back();
        EXPECT_NE(err.find("Usage: evenmarch-cli"), std::string::npos);
    }
}

} // namespace
} // namespace evenmarch
