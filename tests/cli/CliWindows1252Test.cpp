// The tool on a race and a list written in Windows-1252: names come out readable, in UTF-8.
#include "CanonicalJson.h"
#include "CliRun.h"
#include "model/TextEncoding.h"

#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace evenmarch {
namespace {

const std::string kFolder = EVENMARCH_WINDOWS1252_FIXTURES;
const std::string kRace = kFolder + "/gruenwald.ini";
const std::string kList = kFolder + "/gruenwald.evl";
const std::string kTemplate = std::string(EVENMARCH_SOURCE_DIR) + "/data/templates/roster.evr";

using testing::CliRun;
using testing::RunCli;

// Turns a char16_t literal into a QString, so the expected names stand as code points and do not
// depend on the encoding in which the compiler reads this source.
QString Text(const char16_t* text)
{
    return QString::fromStdU16String(text);
}

// Walks into nested JSON one step at a time: a step that starts with a digit is an array index,
// any other an object key, so {"entries", "1", "specialAbilities", "0"} reads the first ability of
// the second entry. A missing key, an index past the end or a value of the wrong kind ends in an
// undefined value, which fails the comparison instead of crashing.
QJsonValue At(const QJsonValue& value, std::initializer_list<const char*> path)
{
    QJsonValue at = value;
    for (const char* step : path)
        at = std::isdigit(static_cast<unsigned char>(step[0])) ? at.toArray().at(std::atoi(step))
                                                               : at.toObject().value(QLatin1String(step));
    return at;
}

TEST(CliWindows1252, TheCatalogueShowsTheNamesReadable)
{
    const CliRun text = RunCli({"catalogue", kRace});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_TRUE(IsValidUtf8(text.out));
    // Where a text starts with \n, it must stand at the start of a line. Some literals break after
    // \xbc because a hex escape takes in all hex digits that follow: without the break, the c of
    // "chse" would join the escape.
    for (const char* line : {"Race: Gr\xc3\xbcnwald Wardens\n",
             "\n  B\xc3\xbc"
             "chse,24,3,5,Rapid Fire,Long arm \xe2\x80\x93 rifled barrel\n",
             "\n  Wachsamkeit,Never surprised \xe2\x80\x93 always \xe2\x80\x9cready\xe2\x80\x9d\n",
             "\nEntry 1: Hauptmann M\xc3\xbcller (HQ)\n",
             "\n  Replace weapons:\n    1,B\xc3\xbc"
             "chse,Flammenwerfer,5\n",
             "\nEntry 2: J\xc3\xa4ger (TR)\n", "\n    1,K\xc3\xbchnheit,15,1\n"})
        EXPECT_NE(text.out.find(line), std::string::npos) << line << "\nin\n" << text.out;

    const CliRun json = RunCli({"catalogue", kRace, "--json"});
    ASSERT_EQ(json.status, 0) << json.err;
    const QJsonObject catalogue = testing::ParsedJson(json.out);
    EXPECT_EQ(At(catalogue, {"race"}), Text(u"Gr\u00fcnwald Wardens"));
    EXPECT_EQ(At(catalogue, {"weaponSpecs", "1"}), Text(u"S\u00e4bel,0,4,6,Close Combat,Curved blade"));
    EXPECT_EQ(
        At(catalogue, {"specialSpecs", "1"}), Text(u"Wachsamkeit,Never surprised \u2013 always \u201cready\u201d"));
    EXPECT_EQ(At(catalogue, {"entries", "0", "name"}), Text(u"Hauptmann M\u00fcller"));
    EXPECT_EQ(At(catalogue, {"entries", "0", "replaceWeapons", "0"}), Text(u"1,B\u00fcchse,Flammenwerfer,5"));
    EXPECT_EQ(At(catalogue, {"entries", "1", "specialAbilities", "0"}), Text(u"1,K\u00fchnheit,15,1"));
}

TEST(CliWindows1252, TheSummaryShowsTheNamesReadable)
{
    const CliRun text = RunCli({"summary", kRace, kList});
    ASSERT_EQ(text.status, 0) << text.err;
    // The whole output is compared, so troop types without units must be printed too, with 0
    // points. The sums agree: 72 for HQ and 95 for TR make the army total of 167.
    EXPECT_EQ(text.out,
        "Race: Gr\xc3\xbcnwald Wardens\n"
        "Army total: 167\n"
        "HQ Headquarters: 72\n"
        "  M\xc3\xbcllers Stab  72  1 F\xc3\xbchrung\n"
        "EL Elites: 0\n"
        "TR Troops: 95\n"
        "  J\xc3\xa4gerzug  95  5 Sp\xc3\xa4her\n"
        "FA Fast Attack: 0\n"
        "HS Heavy Support: 0\n");

    const CliRun json = RunCli({"summary", kRace, kList, "--json"});
    ASSERT_EQ(json.status, 0) << json.err;
    const QJsonObject summary = testing::ParsedJson(json.out);
    EXPECT_EQ(testing::CanonicalJson(At(summary, {"troopTypes", "TR"}).toObject()),
        testing::CanonicalJson("{\"total\":95,\"units\":[{\"name\":\"J\xc3\xa4gerzug\",\"points\":95,"
                               "\"content\":\"5 Sp\xc3\xa4her\"}]}"));
    // The raw model record: weapons and abilities keep their comma-separated form here, such as
    // "Handgranate,2", where the text command shows the name alone.
    EXPECT_EQ(testing::CanonicalJson(At(summary, {"units", "0", "squads", "0", "models", "0"}).toObject()),
        testing::CanonicalJson(
            "{\"name\":\"Hauptmann M\xc3\xbcller\",\"count\":1,\"points\":60,\"frontArmour\":\"\","
            "\"sideArmour\":\"\",\"rearArmour\":\"\",\"chars\":\"5,5,4,4,3,5,3,9,3+\","
            "\"standardWeapons\":[\"S\xc3\xa4"
            "bel\"],\"replaceWeapons\":[\"B\xc3\xbc"
            "chse\"],"
            "\"additionalWeapons\":[\"Handgranate,2\"],\"specialAbilities\":[\"1,K\xc3\xbchnheit,10,0\"]}"));
}

TEST(CliWindows1252, TheTextShowsTheNamesReadable)
{
    for (const std::vector<std::string>& arguments :
        std::vector<std::vector<std::string>>{{"text", kRace, kList}, {"text", kRace, kList, "--markdown"}}) {
        const CliRun run = RunCli(arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(IsValidUtf8(run.out)) << run.out;
        // Plain text and Markdown must both hold these texts. They are searched without a leading
        // \n, so either form may put marks in front of them.
        for (const char* text : {"Gr\xc3\xbcnwald Wardens\n", "M\xc3\xbcllers Stab: 72 points\n",
                 "1 Hauptmann M\xc3\xbcller: weapons S\xc3\xa4"
                 "bel, B\xc3\xbc"
                 "chse, Handgranate; abilities K\xc3\xbchnheit\n",
                 "Sp\xc3\xa4her: 5 models, 95 points; for the whole squad: K\xc3\xbchnheit\n"})
            EXPECT_NE(run.out.find(text), std::string::npos) << text << "\nin\n" << run.out;
    }
}

// Runs the print command on the race and list with the roster template, and judges the result by
// the layout file, which holds one JSON object per line, rather than by the PDF.
class CliWindows1252Print : public ::testing::Test {
protected:
    // The texts of the labels drawn, in drawing order.
    std::vector<QString> PrintedTexts(const std::vector<std::string>& more)
    {
        const std::string layout = folder.filePath(QStringLiteral("layout.jsonl")).toStdString();
        std::vector<std::string> arguments{"print", kRace, kList, kTemplate, "--pdf",
            folder.filePath(QStringLiteral("army.pdf")).toStdString(), "--layout-json", layout};
        arguments.insert(arguments.end(), more.begin(), more.end());
        const CliRun run = RunCli(arguments);
        // EXPECT rather than ASSERT: a fatal assertion returns without a value, which a function
        // that returns a vector cannot do. After a failed run the reading goes on, and a layout
        // file that was not written gives an empty result.
        EXPECT_EQ(run.status, 0) << run.err;
        std::vector<QString> texts;
        std::ifstream in(layout);
        for (std::string line; std::getline(in, line);) {
            const QJsonObject object = testing::ParsedJson(line);
            if (object.contains(QStringLiteral("text")))
                texts.push_back(object.value(QStringLiteral("text")).toString());
        }
        return texts;
    }

    // Compares whole texts, so a name that is just part of a longer label does not count.
    static bool Holds(const std::vector<QString>& texts, const QString& text)
    {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    QTemporaryDir folder;
};

TEST_F(CliWindows1252Print, TheLayoutShowsTheNamesReadable)
{
    const std::vector<QString> texts = PrintedTexts({});
    for (const char16_t* name :
        {u"Gr\u00fcnwald Wardens", u"M\u00fcllers Stab", u"F\u00fchrung", u"Hauptmann M\u00fcller", u"J\u00e4gerzug",
            u"Sp\u00e4her", u"S\u00e4bel", u"B\u00fcchse", u"K\u00fchnheit"})
        EXPECT_TRUE(Holds(texts, Text(name))) << QString::fromStdU16String(name).toStdString();
}

TEST_F(CliWindows1252Print, AUnitIsFoundByItsNameAsTypedOrByItsBytes)
{
    // The same unit twice: once with ä as the two UTF-8 bytes c3 a4, as typed, and once as the
    // single Windows-1252 byte e4.
    for (const std::string& unit : {std::string("TR:J\xc3\xa4gerzug"), std::string("TR:J\xe4gerzug")}) {
        const std::vector<QString> texts = PrintedTexts({"--unit", unit});
        EXPECT_TRUE(Holds(texts, Text(u"J\u00e4gerzug"))) << unit;
        // Without this check, a tool that ignored --unit and printed the whole list would pass.
        EXPECT_FALSE(Holds(texts, Text(u"M\u00fcllers Stab"))) << unit;
    }
}

TEST(CliWindows1252, LintShowsTheNamesOfItsProblemsReadable)
{
    QTemporaryDir folder;
    const std::string race = folder.filePath(QStringLiteral("race.ini")).toStdString();
    // The temporary stream is destroyed at the end of this statement, which closes the file before
    // the tool reads it. Binary mode keeps the \r\n as written. The Weapon1 line is the sixth,
    // hence the 6 in the expected message.
    std::ofstream(race, std::ios::binary)
        << "[Race]\r\nName=Gr\xfcn\r\n[Troop1]\r\nName=J\xe4ger\r\nType=TR\r\nWeapon1=S\xe4"
           "bel\r\n";
    const CliRun text = RunCli({"lint", race});
    // A run that finds problems ends with status 3 in both output forms, and the findings go to
    // standard output.
    EXPECT_EQ(text.status, 3);
    EXPECT_EQ(text.out,
        race
            + ":6: missing-weapon: Weapon1 names the weapon \"S\xc3\xa4"
              "bel\", which no [WeaponSpecs] line describes\n");
    const CliRun json = RunCli({"lint", race, "--json"});
    EXPECT_EQ(json.status, 3);
    // In JSON the text stands without the path, line number and kind that lead the plain line.
    EXPECT_EQ(At(testing::ParsedJson(json.out), {"problems", "0", "text"}),
        Text(u"Weapon1 names the weapon \"S\u00e4bel\", which no [WeaponSpecs] line describes"));
}

} // namespace
} // namespace evenmarch
