/*
 * Runs the command line tool inside the test process through cli::Run and checks what it prints
 * from the sample army. Tests on the fixture send their output to a temporary folder, then read
 * back the PDF, the layout file with one JSON object a line, and the error text kept in err.
 * Throughout, status 0 means done, 1 a refused or failed run and 2 a wrong command line. The last
 * test covers the text command, which needs no files of its own.
 */
#include "CanonicalJson.h"
#include "Cli.h"
#include "model/Messages.h"
#include "report/ShippedTemplates.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace evenmarch {
namespace {

// The build supplies the folder as a macro. The paths below are built from kData when the program
// starts, in the order they stand, so kData has to come first.
const std::string kData = EVENMARCH_SAMPLE_DATA_DIR;
const std::string kRace = kData + "/races/ashen_concord.ini";
const std::string kList = kData + "/lists/ashen_host.evl";
const std::string kTemplate = kData + "/templates/roster.evr";

// GoogleTest makes a new fixture for each test, so no test sees files or error text from another.
class CliPrintTest : public ::testing::Test {
protected:
    std::string Path(const char* name) const { return QDir(folder.path()).filePath(QLatin1String(name)).toStdString(); }

    // Each call replaces err, so a test must check it before the next run. What the tool writes to
    // its standard output is dropped.
    int Run(std::vector<std::string> arguments)
    {
        std::ostringstream out;
        std::ostringstream errors;
        const int status = cli::Run(arguments, out, errors);
        err = errors.str();
        return status;
    }

    // Reads the bytes unchanged; a file that cannot be opened gives an empty string, as an empty
    // file does.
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
    // Works on the raw lines without parsing them, so a text comes back as it is escaped in the
    // file and ends at the first quote. A line with a text counts as a label; of the others, those
    // starting with the newPage key count as page feeds.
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

    // The index of the first text equal to the whole of the one sought, or -1 when there is none.
    static int Position(const std::vector<std::string>& texts, const std::string& text)
    {
        const auto found = std::find(texts.begin(), texts.end(), text);
        return found == texts.end() ? -1 : static_cast<int>(found - texts.begin());
    }

    // Counts lines that are exactly the type entry of a page. Comparing whole lines keeps the page
    // tree's "/Type /Pages" out of the count.
    static int PdfPages(const std::string& pdf)
    {
        std::istringstream in(pdf);
        int pages = 0;
        for (std::string line; std::getline(in, line);)
            pages += line == "/Type /Page" ? 1 : 0;
        return pages;
    }

    // Deleted with its contents when the fixture goes.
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
    // The first page is not fed: two newPage lines make three pages.
    EXPECT_EQ(PdfPages(pdf), layout.newPages + 1);
    // The sample has to fill more than one page, or the count above would say nothing about page
    // feeds.
    EXPECT_GE(layout.newPages, 1);
    // Units in the default order: HQ, EL, TR, FA, HS, each type in army-list order.
    const std::vector<std::string> units{
        "Marshal's Host", "Forgeguard", "First Line", "Outriders", "Cinder Riders", "Kiln Crawler"};
    // Comparing each unit with the one before it is enough to fix the order of all six.
    for (std::size_t i = 1; i < units.size(); ++i)
        EXPECT_LT(Position(layout.texts, units[i - 1]), Position(layout.texts, units[i])) << units[i];
    EXPECT_GE(Position(layout.texts, "Invulnerable save of 5+"), 0);
}

TEST_F(CliPrintTest, ThePdfsTextReadsAsPrinted)
{
    ASSERT_EQ(Run({"print", kRace, kList, kTemplate, "--pdf", Path("army.pdf")}), 0) << err;
    QProcess extract;
    // The dash makes pdftotext write to its standard output, from which the text is read below.
    // The program has to be installed where the tests run.
    extract.start(QStringLiteral("pdftotext"), {QString::fromStdString(Path("army.pdf")), QStringLiteral("-")});
    // Also false when the program could not be started, not just when it takes over 30 seconds.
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
    // The order also selects: a troop type it does not name is not printed.
    EXPECT_EQ(Position(layout.texts, "Forgeguard"), -1);

    // The unit is named by its type code and name, joined by a colon. Another unit of the same
    // list must then be missing from the layout.
    ASSERT_EQ(Run({"print", kRace, kList, kTemplate, "--pdf", Path("b.pdf"), "--unit", "TR:Outriders", "--dpi", "96",
                  "--fast", "--layout-json", Path("b.jsonl")}),
        0);
    layout = ReadLayout(Path("b.jsonl"));
    EXPECT_GE(Position(layout.texts, "Outriders"), 0);
    EXPECT_EQ(Position(layout.texts, "First Line"), -1);
    // At 96 pixels per inch a designer pixel is a device pixel, 10 mm are 38: the army name's box
    // (designer 8,8) starts at 46,46.
    std::ifstream in(Path("b.jsonl"));
    // The layout is in drawing order, so its first line is the first label drawn, here the army's
    // name.
    std::string first;
    std::getline(in, first);
    const QJsonObject label = testing::ParsedJson(first);
    EXPECT_EQ(label.value(QStringLiteral("text")), QStringLiteral("Ashen Concord")) << first;
    // The box begins with its left and top edges. Ten millimetres at 96 pixels per inch are 10 /
    // 25.4 * 96 = 37.8, rounded to 38, and the label's 8 make 46.
    const QJsonArray inner = label.value(QStringLiteral("inner")).toArray();
    EXPECT_EQ(inner.at(0), 46) << first;
    EXPECT_EQ(inner.at(1), 46) << first;
}

TEST_F(CliPrintTest, APdfAndALayoutGivenOneFileAreRefused)
{
    std::ofstream(Path("old.pdf"), std::ios::binary) << "the old PDF";
    QFile::link(QString::fromStdString(Path("old.pdf")), QString::fromStdString(Path("link.jsonl")));
    // The link's target does not exist yet, but writing through the link would create new.pdf, the
    // very file the other option names.
    QFile::link(QString::fromStdString(Path("new.pdf")), QString::fromStdString(Path("dangling.jsonl")));
    // QDir leaves out links without a target unless System is given, so without it the dangling
    // link would be missing from both listings.
    const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    // The same file is named by equal paths, by a path with a needless "/./", by a link to an
    // existing file and by a link to one still to be made. Comparing the texts of the paths would
    // catch just the first.
    const std::pair<std::string, std::string> cases[] = {
        {Path("out.pdf"), Path("out.pdf")},
        {Path("out.pdf"), folder.path().toStdString() + "/./out.pdf"}, // neither there yet
        {Path("old.pdf"), Path("link.jsonl")},
        {Path("new.pdf"), Path("dangling.jsonl")},
    };
    for (const auto& [pdf, layout] : cases) {
        EXPECT_EQ(Run({"print", kRace, kList, kTemplate, "--pdf", pdf, "--layout-json", layout}), 1) << layout;
        // The message repeats both paths as they were given, not the file they lead to.
        EXPECT_EQ(err, messages::OutputsAreOneFile(pdf, layout) + "\n");
    }
    EXPECT_EQ(Contents(Path("old.pdf")), "the old PDF");
    // An equal listing shows that neither output was created, nor any other file left behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), before);
}

TEST_F(CliPrintTest, RefusalsAndWrongUsage)
{
    EXPECT_EQ(Run({"print", kRace, kList, Path("none.evr"), "--pdf", Path("x.pdf")}), 1);
    EXPECT_EQ(err, messages::TemplateUnreadable(Path("none.evr")) + "\n");
    EXPECT_EQ(Run({"print", kRace, kList, kTemplate, "--pdf", Path("x.pdf"), "--unit", "HQ:Nobody"}), 1);
    // The command line takes the code HQ, while the message names the type in words.
    EXPECT_EQ(err, messages::UnitNotFound("Headquarter", "Nobody") + "\n");
    EXPECT_EQ(Run({"print", kRace, Path("none.evl"), kTemplate, "--pdf", Path("x.pdf")}), 1);
    EXPECT_EQ(Run({"print", kRace, kList, kTemplate, "--pdf", Path("no/such/folder/x.pdf")}), 1);
    // One check after all the refusals: none of them may have left a PDF.
    EXPECT_FALSE(QDir(folder.path()).exists(QStringLiteral("x.pdf")));

    // In turn: no output at all, an option without its value, an unknown type code, a unit without
    // a type code, a resolution of zero and one that is not a number.
    for (const std::vector<std::string>& wrong : std::vector<std::vector<std::string>>{
             {"print", kRace, kList, kTemplate}, {"print", kRace, kList, kTemplate, "--pdf"},
             {"print", kRace, kList, kTemplate, "--pdf", Path("x.pdf"), "--order", "HQ,XX"},
             {"print", kRace, kList, kTemplate, "--pdf", Path("x.pdf"), "--unit", "Marshal"},
             {"print", kRace, kList, kTemplate, "--pdf", Path("x.pdf"), "--dpi", "0"},
             {"print", kRace, kList, kTemplate, "--pdf", Path("x.pdf"), "--dpi", "many"}}) {
        EXPECT_EQ(Run(wrong), 2) << wrong.back();
        // The usage text goes to the error stream, so err holds it.
        EXPECT_NE(err.find("Usage: evenmarch-cli"), std::string::npos);
    }
}

// Each shipped template prints the sample army, by name, with every label on its page and no
// page that holds its footer alone.
TEST_F(CliPrintTest, TheShippedTemplatesPrintTheSampleArmyByName)
{
    // An A4 page at 96 pixels per inch.
    const int pageWidth = 794;
    // A4 is 210 by 297 mm: 210 / 25.4 * 96 = 793.7 and 297 / 25.4 * 96 = 1122.5, rounded to 794
    // and 1123.
    const int pageHeight = 1123;
    for (const ShippedTemplate& shipped : kShippedTemplates) {
        SCOPED_TRACE(shipped.name);
        for (const bool reference : {false, true}) {
            std::vector<std::string> arguments{"print", kRace, kList, "--template", shipped.name, "--pdf",
                Path("army.pdf"), "--dpi", "96", "--layout-json", Path("army.jsonl")};
            if (reference)
                arguments.push_back("--reference");
            ASSERT_EQ(Run(arguments), 0) << err;
            std::ifstream in(Path("army.jsonl"));
            // Page 1 is entered beforehand because no newPage line announces it; a first page
            // without labels would otherwise escape the check below.
            std::map<int, std::set<std::string>> bandsOnPage{{1, {}}};
            int page = 1;
            for (std::string line; std::getline(in, line);) {
                const QJsonObject entry = testing::ParsedJson(line);
                if (entry.contains(QStringLiteral("newPage"))) {
                    page = entry.value(QStringLiteral("newPage")).toInt();
                    // The subscript alone creates the page's entry, so a page that was fed but got
                    // no label is checked too.
                    bandsOnPage[page];
                    continue;
                }
                bandsOnPage[page].insert(entry.value(QStringLiteral("band")).toString().toStdString());
                // Where a label has an outer box that is the one to measure, since it is the
                // larger claim on the page; the four numbers are left, top, right and bottom.
                const QJsonArray box = entry
                                           .value(entry.contains(QStringLiteral("outer")) ? QStringLiteral("outer")
                                                                                          : QStringLiteral("inner"))
                                           .toArray();
                EXPECT_GE(box.at(0).toInt(), 0) << line;
                EXPECT_GE(box.at(1).toInt(), 0) << line;
                EXPECT_LE(box.at(2).toInt(), pageWidth) << line;
                EXPECT_LE(box.at(3).toInt(), pageHeight) << line;
            }
            // A page whose set lacks the body band holds nothing but header or footer labels, or
            // none at all.
            for (const auto& [number, bands] : bandsOnPage)
                EXPECT_EQ(bands.count("B"), 1u) << "page " << number << (reference ? " with the sheet" : "");
            // A newPage line carries the number of the page it starts, so the last one read is the
            // number of pages; without any, page is still 1.
            EXPECT_EQ(PdfPages(Contents(Path("army.pdf"))), page);
            const Layout layout = ReadLayout(Path("army.jsonl"));
            // The sheet's title must be there with the option and missing without it.
            EXPECT_EQ(Position(layout.texts, "Reference sheet") >= 0, reference);
        }
    }
}

TEST_F(CliPrintTest, AShippedNamePrintsAsItsFileAndAFileWinsOverAName)
{
    ASSERT_EQ(
        Run({"print", kRace, kList, kTemplate, "--pdf", Path("file.pdf"), "--layout-json", Path("file.jsonl")}), 0);
    ASSERT_EQ(Run({"print", kRace, kList, "--template", "roster", "--pdf", Path("name.pdf"), "--layout-json",
                  Path("name.jsonl")}),
        0);
    // The layouts must match byte for byte, which shows that the name led to the same template as
    // the path.
    EXPECT_EQ(Contents(Path("name.jsonl")), Contents(Path("file.jsonl")));

    // A file of a shipped template's name in the working folder is the one meant.
    const QString previous = QDir::currentPath();
    // The working folder belongs to the whole process, so it is put back right after the run,
    // before any check.
    QDir::setCurrent(folder.path());
    // The content is deliberately no template. Had the shipped name won, the run would have
    // succeeded; the refusal shows that the file was read.
    std::ofstream(Path("roster"), std::ios::binary) << "not a template\n";
    const int status = Run({"print", kRace, kList, "--template", "roster", "--pdf", Path("x.pdf")});
    QDir::setCurrent(previous);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(err, messages::NotATemplate("roster") + "\n");

    // A name that is neither a file nor a shipped template is reported as a file that cannot be
    // read.
    EXPECT_EQ(Run({"print", kRace, kList, "--template", "no-such-template", "--pdf", Path("x.pdf")}), 1);
    EXPECT_EQ(err, messages::TemplateUnreadable("no-such-template") + "\n");
    // The template is named once.
    EXPECT_EQ(Run({"print", kRace, kList, kTemplate, "--template", "roster", "--pdf", Path("x.pdf")}), 2);
    // Leaving the template out is wrong usage, just as naming it twice is.
    EXPECT_EQ(Run({"print", kRace, kList, "--pdf", Path("x.pdf")}), 2);
}

TEST_F(CliPrintTest, TheReferenceSheetHoldsWhatThePrintedUnitsCarry)
{
    // Prints with the sheet and the given options and returns the sheet's texts. It checks with
    // EXPECT because ASSERT returns without a value, which a function returning one cannot do.
    const auto sheet = [&](std::vector<std::string> options) {
        std::vector<std::string> arguments{
            "print", kRace, kList, kTemplate, "--pdf", Path("a.pdf"), "--layout-json", Path("a.jsonl"), "--reference"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        EXPECT_EQ(Run(arguments), 0) << err;
        // The body's texts from the sheet's title on.
        std::vector<std::string> texts;
        std::ifstream in(Path("a.jsonl"));
        for (std::string line; std::getline(in, line);) {
            const QJsonObject label = testing::ParsedJson(line);
            const std::string text = label.value(QStringLiteral("text")).toString().toStdString();
            // Collecting starts at the title and then takes each body label, so headers and
            // footers of later pages do not get in between.
            if (label.value(QStringLiteral("band")) == QStringLiteral("B")
                && (!texts.empty() || text == "Reference sheet"))
                texts.push_back(text);
        }
        EXPECT_FALSE(texts.empty());
        return texts;
    };
    const std::vector<std::string> riders = sheet({"--unit", "FA:Cinder Riders"});
    // The table comes out flat, row by row: title, section, six column heads, then six cells for
    // each of the two weapons.
    EXPECT_EQ(riders,
        (std::vector<std::string>{"Reference sheet", "Weapons", "Weapon", "Range", "S", "AP", "Type", "Notes",
            "Ash Blade", "0", "4", "6", "Close Combat", "Tempered edge for melee", "Spark Carbine", "18", "3", "6",
            "Assault 2", "Short light carbine"}));
    // The army's: each weapon once, the crawler's and the marshal's among them.
    const std::vector<std::string> army = sheet({});
    // Each name must be a label once, however many of the army's units carry it.
    for (const char* name : {"Kiln Cannon", "Ember Rifle", "Cinder Ward", "Deep Bellows"})
        EXPECT_EQ(std::count(army.begin(), army.end(), name), 1) << name;
    EXPECT_EQ(Position(army, "Hearth Beam"), -1);
    // Only the troop types printed.
    const std::vector<std::string> heavy = sheet({"--order", "HS"});
    EXPECT_GE(Position(heavy, "Kiln Cannon"), 0);
    // With just one troop type printed, a weapon found in the whole army's sheet must be gone.
    EXPECT_EQ(Position(heavy, "Ember Rifle"), -1);
}

TEST(CliText, TheReferenceSheetFollowsTheArmy)
{
    const auto text = [](std::vector<std::string> arguments) {
        std::ostringstream out, err;
        EXPECT_EQ(cli::Run(arguments, out, err), 0) << err.str();
        return out.str();
    };
    const std::string army = text({"text", kRace, kList, "--markdown"});
    const std::string withSheet = text({"text", kRace, kList, "--markdown", "--reference"});
    // The option may add text after the army but change nothing before it. This is an ASSERT
    // because substr below throws if the text is shorter than the army's.
    ASSERT_EQ(withSheet.substr(0, army.size()), army);
    const std::string sheet = withSheet.substr(army.size());
    // Searching backwards from position 0 can match at the start alone, so a result of 0 means the
    // sheet begins with this text.
    EXPECT_EQ(sheet.rfind("\n## Reference sheet\n\n### Weapons\n\n| Weapon | Range | S | AP | Type | Notes |\n", 0), 0u)
        << sheet;
    EXPECT_NE(sheet.find("| Ash Blade | 0 | 4 | 6 | Close Combat | Tempered edge for melee |\n"), std::string::npos);
    EXPECT_NE(sheet.find("| Cinder Ward | Invulnerable save of 5+ |\n"), std::string::npos);
    const std::string plain = text({"text", kRace, kList, "--reference"});
    // Without Markdown a weapon takes one line, with the column names written before the figures.
    EXPECT_NE(plain.find("\nReference sheet\nWeapons\n  Ash Blade: Range 0, S 4, AP 6, Close Combat, Tempered edge"),
        std::string::npos);
}

} // namespace
} // namespace evenmarch
