/*
 * Runs the catalogue, lint, summary, text and check commands in this process and compares their
 * exit status, standard output and standard error with what is expected. Tests take lists and
 * datafiles from the fixtures or write them into a temporary folder, then pass the arguments to
 * RunCli. The statuses form one scheme: 0 for success, 1 for a refused file, 2 for wrong usage and
 * 3 when lint or check has something to report. JSON is compared through CanonicalJson, plain text
 * as it stands. One test also drives the main window, so window and tool must agree on the same
 * saved list.
 */
#include "CliRun.h"
#include "CliSupport.h"
#include "document/ArmyDocument.h"
#include "model/ArmyList.h"
#include "model/FileAccess.h"
#include "model/ListFiles.h"
#include "model/Messages.h"
#include "model/PointsRule.h"
#include "windows/main/MainWindow.h"

#include "CanonicalJson.h"
#include "QtPrinters.h"
#include "ReadableUnits.h"
#include "ScriptedDialogs.h"

#include <QAction>
#include <QDir>
#include <QJsonArray>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace evenmarch {
namespace {

// Many expected figures below rest on this datafile, such as the Captain at 50 points and the
// Trooper at 10. A change to it has to be followed through those expectations.
const std::string kIronLegion = std::string(EVENMARCH_FIXTURES) + "/iron_legion.ini";

using testing::CliRun;
using testing::RunCli;

// The test framework builds a new fixture for each test, so each has its own empty folder, deleted
// with everything in it when the fixture goes. Files of the same name in two tests, such as
// race.ini, never meet.
class CliTest : public ::testing::Test {
protected:
    std::string Path(const char* name) const { return QDir(folder.path()).filePath(QLatin1String(name)).toStdString(); }
    static void WriteText(const std::string& path, const std::string& text)
    {
        // Binary mode keeps the line ends and control bytes exactly as the test spells them. The
        // temporary stream closes at the end of the statement, so a command run next sees the
        // whole file.
        std::ofstream(path, std::ios::binary) << text;
    }
    QTemporaryDir folder;
};

TEST_F(CliTest, CatalogueAsJson)
{
    const CliRun run = RunCli({"catalogue", kIronLegion, "--json"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // The first line end is also the last character: the JSON is one line, closed by a newline.
    // This is checked on the raw output, before CanonicalJson touches it.
    EXPECT_EQ(run.out.find('\n'), run.out.size() - 1);
    EXPECT_EQ(testing::CanonicalJson(run.out),
        testing::CanonicalJson(
            "{\"race\":\"Iron Legion\",\"unitWord\":\"Company\",\"squadWord\":\"Squad\","
            "\"weaponSpecs\":[\"Rifle,24,3,6,Rapid Fire,Standard issue\",\"Launcher,48,8,3,Heavy 1,Anti-tank\","
            "\"Flamer,6,4,5,Assault 1,Template\"],\"specialSpecs\":[\"Scouts,Deploys ahead of the army\"],\"entries\":["
            "{\"index\":1,\"name\":\"Captain\",\"points\":\"50\",\"troopType\":\"HQ\",\"minModels\":1,\"maxModels\":1,"
            "\"frontArmour\":\"\",\"sideArmour\":\"\",\"rearArmour\":\"\",\"chars\":\"5,5,4,4,3,5,3,9,3+\","
            "\"weaponCapacity\":2,\"abilityLimit\":0,\"specialsText\":\"0\",\"standardWeapons\":[\"Rifle\"],"
            "\"replaceWeapons\":[],\"additionalWeapons\":[\"Flamer,6\"],\"specialAbilities\":[]},"
            "{\"index\":2,\"name\":\"Trooper\",\"points\":\"10\",\"troopType\":\"TR\",\"minModels\":5,\"maxModels\":10,"
            "\"frontArmour\":\"\",\"sideArmour\":\"\",\"rearArmour\":\"\",\"chars\":\"0,0,0,0,0,0,0,0,0+\","
            "\"weaponCapacity\":1,\"abilityLimit\":1,\"specialsText\":\"1\",\"standardWeapons\":[],"
            "\"replaceWeapons\":[\"1,Rifle,Launcher,15,Flamer,6\"],\"additionalWeapons\":[],"
            "\"specialAbilities\":[\"1,Scouts,20,1\"]}]}"));
}

TEST_F(CliTest, SummaryPrintsTheTotalsTheMainWindowShowsForASavedList)
{
    // Build and save a list through the main window, as a user would.
    testing::ScriptedDialogs dialogs;
    // The document takes the race, and the window takes both, so they are declared in this order
    // and destroyed in the reverse one.
    Race race;
    ArmyDocument document(race);
    MainWindow window(race, document);
    window.LoadDatafile(kIronLegion);
    ModelRec trooper;
    trooper.name = "Trooper";
    trooper.count = 5;
    trooper.points = 10;
    // A model carries the choice made, not the offer: the catalogue offers
    // "1,Rifle,Launcher,15,Flamer,6", and the model keeps just "Launcher,15".
    trooper.replaceWeapons = StringList{"Launcher,15"};
    trooper.specialAbilities = StringList{"1,Scouts,20,1"};
    ModelRec captain;
    captain.name = "Captain";
    captain.count = 1;
    captain.points = 50;
    SquadRec line{"Line", 5, 0, {trooper}};
    // The squad's points are computed from its models: 5 x 10 for the Troopers, 5 x 15 for their
    // Launchers and 20 once for Scouts make 145. The unit named First below takes the same figure.
    line.points = SquadPoints(line.models);
    SquadRec command{"Command", 1, 50, {captain}};
    // Elements of a braced list are const, so the loop variable is a copy that can be moved into
    // the document. The order matters later: the JSON check reads the unit at index 1 and expects
    // First.
    for (UnitRec unit : {UnitRec{"Guard", "HQ", 50, {command}}, UnitRec{"First", "TR", line.points, {line}},
             UnitRec{"Second", "TR", 50, {command}}})
        ASSERT_TRUE(document.AddUnit(std::move(unit)).IsDone());
    const std::string path = Path("army.evl");
    // The answer to the save dialog has to be scripted before the action is triggered, because the
    // dialog is asked for during the trigger.
    dialogs.ExpectSaveFile(path);
    window.findChild<QAction*>(QStringLiteral("saveListAsAction"))->trigger();

    const CliRun run = RunCli({"summary", kIronLegion, path});
    EXPECT_EQ(run.status, 0) << run.err;
    // Finds a label by its object name. findChild gives null for an unknown name and the result is
    // used at once, so these names must match those set in the window.
    const auto shown
        = [&](const char* label) { return window.findChild<QLabel*>(QLatin1String(label))->text().toStdString(); };
    // The totals come from the window's labels and the unit lines are spelled out. A troop type
    // without units still has its heading line, so Elites, Fast Attack and Heavy Support appear
    // with nothing under them.
    EXPECT_EQ(run.out,
        "Race: Iron Legion\n"
        "Army total: "
            + shown("armyTotalLabel")
            + "\n"
              "HQ Headquarters: "
            + shown("headquartersTotalLabel")
            + "\n"
              "  Guard  50  1 Command\n"
              "EL Elites: "
            + shown("elitesTotalLabel")
            + "\n"
              "TR Troops: "
            + shown("troopsTotalLabel")
            + "\n"
              "  First  145  5 Line\n"
              "  Second  50  1 Command\n"
              "FA Fast Attack: "
            + shown("fastAttackTotalLabel")
            + "\n"
              "HS Heavy Support: "
            + shown("heavySupportTotalLabel") + "\n");
    // Pins the figure itself: 50 + 145 + 50 = 245. The comparison above shows only that window and
    // tool agree, which they would also do if both were wrong in the same way.
    EXPECT_EQ(shown("armyTotalLabel"), "245");

    const CliRun json = RunCli({"summary", kIronLegion, path, "--json"});
    EXPECT_EQ(json.status, 0);
    const QJsonObject summary = testing::ParsedJson(json.out);
    // The total must be a JSON number: a string "245" would not compare equal to the integer.
    EXPECT_EQ(summary.value(QStringLiteral("armyTotal")), 245);
    const QJsonObject troopTypes = summary.value(QStringLiteral("troopTypes")).toObject();
    EXPECT_EQ(testing::CanonicalJson(troopTypes.value(QStringLiteral("HQ")).toObject()),
        testing::CanonicalJson(
            "{\"total\":50,\"units\":[{\"name\":\"Guard\",\"points\":50,\"content\":\"1 Command\"}]}"));
    EXPECT_EQ(testing::CanonicalJson(troopTypes.value(QStringLiteral("EL")).toObject()),
        testing::CanonicalJson("{\"total\":0,\"units\":[]}"));
    const QJsonObject first = summary.value(QStringLiteral("units")).toArray().at(1).toObject();
    EXPECT_EQ(testing::CanonicalJson(first.value(QStringLiteral("squads")).toArray().at(0).toObject()),
        testing::CanonicalJson(
            "{\"name\":\"Line\",\"modelCount\":5,\"points\":145,\"models\":[{\"name\":\"Trooper\",\"count\":5,"
            "\"points\":10,\"frontArmour\":\"\",\"sideArmour\":\"\",\"rearArmour\":\"\",\"chars\":\"\","
            "\"standardWeapons\":[],\"replaceWeapons\":[\"Launcher,15\"],\"additionalWeapons\":[],"
            "\"specialAbilities\":[\"1,Scouts,20,1\"]}]}"));
}

TEST_F(CliTest, LintPrintsEveryProblemOneALineInLineOrderAndExitsWithThree)
{
    const std::string race = Path("race.ini");
    WriteText(race,
        "[Race]\r\nName=Lint\r\n[Troop2]\r\nName=B\r\nType=TR\r\n[Troop1]\r\nName=A\r\nType=hq\r\n"
        "Weapon1=Rifle\r\nMin=2a\r\n");
    const CliRun run = RunCli({"lint", race});
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, "");
    // Each line starts with the path as it was given, then the line number, the kind and the text.
    // The JSON form below carries the same numbers, kinds and texts without the path.
    EXPECT_EQ(run.out,
        race + ":3: troop-order: [Troop2] is passed over: it stands before [Troop1]\n" + race
            + ":8: unknown-type: Type \"hq\" is none of HQ, EL, TR, FA and HS: \"A\" is never offered\n" + race
            + ":9: missing-weapon: Weapon1 names the weapon \"Rifle\", which no [WeaponSpecs] line describes\n" + race
            + ":10: bad-integer: Min \"2a\" is not a whole number: it counts 0\n");

    const CliRun json = RunCli({"lint", race, "--json"});
    EXPECT_EQ(json.status, 3);
    EXPECT_EQ(json.out.find('\n'), json.out.size() - 1);
    // A problem with a whole section has no key, so troop-order reports null there. The other
    // three name the key they were found at.
    EXPECT_EQ(testing::CanonicalJson(json.out),
        testing::CanonicalJson(
            "{\"problems\":[{\"line\":3,\"section\":\"Troop2\",\"key\":null,\"kind\":\"troop-order\","
            "\"text\":\"[Troop2] is passed over: it stands before [Troop1]\"},"
            "{\"line\":8,\"section\":\"Troop1\",\"key\":\"Type\",\"kind\":\"unknown-type\","
            "\"text\":\"Type \\\"hq\\\" is none of HQ, EL, TR, FA and HS: \\\"A\\\" is never offered\"},"
            "{\"line\":9,\"section\":\"Troop1\",\"key\":\"Weapon1\",\"kind\":\"missing-weapon\","
            "\"text\":\"Weapon1 names the weapon \\\"Rifle\\\", which no [WeaponSpecs] line describes\"},"
            "{\"line\":10,\"section\":\"Troop1\",\"key\":\"Min\",\"kind\":\"bad-integer\","
            "\"text\":\"Min \\\"2a\\\" is not a whole number: it counts 0\"}]}"));
}

TEST_F(CliTest, LintNamesAMisspeltKeyAndAnEmptyNameLikeEveryOtherKind)
{
    const std::string race = Path("race.ini");
    WriteText(race, "[Race]\nName=Lint\nUnitNmae=Band\n[Troop1]\nName=\nType=HQ\nPionts=5\n");
    const CliRun run = RunCli({"lint", race});
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.out,
        race + ":3: unknown-key: UnitNmae is no key of [Race]: it is never read; did you mean UnitName?\n" + race
            + ":5: empty-name: Name is empty: neither this entry nor any entry after it is offered\n" + race
            + ":7: unknown-key: Pionts is no key of [Troop1]: it is never read; did you mean Points?\n");

    const CliRun json = RunCli({"lint", race, "--json"});
    EXPECT_EQ(json.status, 3);
    EXPECT_EQ(testing::CanonicalJson(json.out),
        testing::CanonicalJson(
            "{\"problems\":[{\"line\":3,\"section\":\"Race\",\"key\":\"UnitNmae\",\"kind\":\"unknown-key\","
            "\"text\":\"UnitNmae is no key of [Race]: it is never read; did you mean UnitName?\"},"
            "{\"line\":5,\"section\":\"Troop1\",\"key\":\"Name\",\"kind\":\"empty-name\","
            "\"text\":\"Name is empty: neither this entry nor any entry after it is offered\"},"
            "{\"line\":7,\"section\":\"Troop1\",\"key\":\"Pionts\",\"kind\":\"unknown-key\","
            "\"text\":\"Pionts is no key of [Troop1]: it is never read; did you mean Points?\"}]}"));
}

TEST_F(CliTest, LintOfACleanDatafileSaysNothingAndExitsWithZero)
{
    const std::string sample = std::string(EVENMARCH_SAMPLE_DATA_DIR) + "/races/ashen_concord.ini";
    const CliRun run = RunCli({"lint", sample});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    // The flag stands before the file here and after it in other tests: both orders must work.
    // Without problems the text form prints nothing, while the JSON form still prints an object
    // with an empty array, so a reader of the JSON always has something to parse.
    const CliRun json = RunCli({"lint", "--json", sample});
    EXPECT_EQ(json.status, 0);
    EXPECT_EQ(testing::CanonicalJson(json.out), "{\"problems\":[]}");
    EXPECT_EQ(json.out.back(), '\n');
}

TEST_F(CliTest, TextPrintsTheListPlainOrAsMarkdown)
{
    // The points are the reader's: 50 for the Captain and 6 for his Flamer.
    WriteText(Path("guard.evl"),
        "Iron Legion\r\nVersion 2.0\r\nHQ\r\nGuard\r\nCommand\r\nCaptain\r\n1\r\n50\r\n"
        "\r\n\r\n\r\n5,5,4,4,3,5,3,9,3+\r\nRifle\r\nRW$\r\nAW$\r\nFlamer,6\r\nSP$\r\n");
    const CliRun plain = RunCli({"text", kIronLegion, Path("guard.evl")});
    EXPECT_EQ(plain.status, 0);
    EXPECT_EQ(plain.err, "");
    EXPECT_EQ(plain.out,
        "Iron Legion\nArmy total: 56 points\n\nHeadquarters: 56 points\n  Guard: 56 points\n"
        "    Command: 1 model, 56 points\n      1 Captain: weapons Rifle, Flamer\n");
    // Markdown changes only the layout: the names, the counts and the 56 points are those of the
    // plain form above.
    const CliRun markdown = RunCli({"text", "--markdown", kIronLegion, Path("guard.evl")});
    EXPECT_EQ(markdown.status, 0);
    EXPECT_EQ(markdown.err, "");
    EXPECT_EQ(markdown.out,
        "# Iron Legion\n\n**Army total: 56 points**\n\n## Headquarters: 56 points\n\n### Guard: 56 points\n\n"
        "- Command: 1 model, 56 points\n  - 1 Captain: weapons Rifle, Flamer\n");

    // A list saved with a points limit shows it beside the total.
    WriteText(Path("limited.evl"), ArmyListText("Iron Legion", {testing::RealUnit("HQ", "Guard", 1, 50)}, 100));
    // The limit of 100 comes from the list file, as no option gives one here. The single model at
    // 50 points makes the total.
    const CliRun limited = RunCli({"text", kIronLegion, Path("limited.evl")});
    EXPECT_EQ(limited.status, 0);
    EXPECT_NE(limited.out.find("Army total: 50 of 100 points\n"), std::string::npos) << limited.out;
}

using testing::RealUnit;

TEST_F(CliTest, CheckPrintsTheCountsAgainstTheChartAndEveryWarningAndExitsWithThree)
{
    const std::string list = Path("army.evl");
    // RealUnit takes the troop type, the name, the model count and the points for one model, so
    // the total is 1 x 50 + 0 x 10 + 5 x 10 = 100. That equals the limit of 100 and brings no
    // over-limit warning. Ghosts still counts as one Elite unit although it has no models.
    WriteText(list,
        ArmyListText("Iron Legion",
            {RealUnit("HQ", "Guard", 1, 50), RealUnit("EL", "Ghosts", 0, 10), RealUnit("TR", "Line", 5, 10)}, 100));
    const CliRun run = RunCli({"check", kIronLegion, list});
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
        "Limit: 100\nTotal: 100\nHQ Headquarters: 1 (1-2)\nEL Elites: 1 (0-3)\nTR Troops: 1 (2-6)\n"
        "FA Fast Attack: 0 (0-3)\nHS Heavy Support: 0 (0-3)\n"
        "too-few: Too few Troops: 1 unit where the chart asks for at least 2.\n"
        "no-models: The Elite unit 'Ghosts' has no models: every count is 0.\n");

    // The option takes precedence over the limit of 100 saved in the list: against 90 the same
    // army is 100 - 90 = 10 points over. That warning comes first, ahead of those about the chart
    // and the units.
    const CliRun json = RunCli({"check", "--json", kIronLegion, list, "--limit", "90"});
    EXPECT_EQ(json.status, 3);
    EXPECT_EQ(json.out.find('\n'), json.out.size() - 1);
    EXPECT_EQ(testing::CanonicalJson(json.out),
        testing::CanonicalJson(
            "{\"limit\":90,\"total\":100,\"troopTypes\":[{\"code\":\"HQ\",\"units\":1,\"min\":1,\"max\":2},"
            "{\"code\":\"EL\",\"units\":1,\"min\":0,\"max\":3},{\"code\":\"TR\",\"units\":1,\"min\":2,\"max\":6},"
            "{\"code\":\"FA\",\"units\":0,\"min\":0,\"max\":3},{\"code\":\"HS\",\"units\":0,\"min\":0,\"max\":3}],"
            "\"warnings\":[{\"kind\":\"over-limit\",\"troopType\":null,\"unit\":null,"
            "\"text\":\"The army is 10 points over the limit of 90 points.\"},"
            "{\"kind\":\"too-few\",\"troopType\":\"TR\",\"unit\":null,"
            "\"text\":\"Too few Troops: 1 unit where the chart asks for at least 2.\"},"
            "{\"kind\":\"no-models\",\"troopType\":\"EL\",\"unit\":\"Ghosts\","
            "\"text\":\"The Elite unit 'Ghosts' has no models: every count is 0.\"}]}"));
}

TEST_F(CliTest, CheckOfAnArmyThatKeepsEveryRuleExitsWithZero)
{
    const std::string data = EVENMARCH_SAMPLE_DATA_DIR;
    const std::string race = data + "/races/ashen_concord.ini", list = data + "/lists/ashen_host.evl";
    const CliRun run = RunCli({"check", race, list});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // Only the text before the first "HQ" is compared, so this checks the two heading lines and
    // leaves the chart's counts alone.
    EXPECT_EQ(run.out.substr(0, run.out.find("HQ")), "Limit: none\nTotal: 817\n");
    // Both sides of the border: a limit equal to the total of 817 is kept, and 816 is broken by 1,
    // which also checks the singular "point" in the message.
    EXPECT_EQ(RunCli({"check", race, list, "--limit", "817"}).status, 0);
    const CliRun over = RunCli({"check", race, list, "--limit", "816", "--json"});
    EXPECT_EQ(over.status, 3);
    EXPECT_NE(over.out.find("\"The army is 1 point over the limit of 816 points.\""), std::string::npos);

    // The race's own chart, from its datafile.
    WriteText(Path("race.ini"), ReadWholeFile(kIronLegion, kMaxListFileSize).text + "\r\n[Organisation]\r\nTR=1-6\r\n");
    WriteText(
        Path("army.evl"), ArmyListText("Iron Legion", {RealUnit("HQ", "Guard", 1, 50), RealUnit("TR", "Line", 5, 10)}));
    // One Troops unit satisfies the chart of 1-6 written into this datafile. The last line of the
    // test checks the same list against the unchanged datafile, whose chart asks for at least 2,
    // and gets status 3.
    const CliRun own = RunCli({"check", Path("race.ini"), Path("army.evl")});
    EXPECT_EQ(own.status, 0) << own.out;
    EXPECT_NE(own.out.find("TR Troops: 1 (1-6)\n"), std::string::npos);
    EXPECT_EQ(RunCli({"check", kIronLegion, Path("army.evl")}).status, 3);
}

TEST_F(CliTest, CheckSumsTotalsBeyondThirtyTwoBitsAndTakesOrNamesTheLimitsRange)
{
    // Two units of 2147483647 points make 4294967294, more than a signed 32-bit integer holds.
    // Less the limit of 2147483647, the army is 2147483647 points over, so the sum and the
    // difference both need a wider type.
    WriteText(Path("huge.evl"),
        ArmyListText(
            "Iron Legion", {RealUnit("HQ", "Guard", 1, INT32_MAX), RealUnit("HQ", "Second", 1, INT32_MAX)}, INT32_MAX));
    const CliRun over = RunCli({"check", kIronLegion, Path("huge.evl")});
    EXPECT_EQ(over.status, 3);
    EXPECT_NE(over.out.find("Total: 4294967294\n"), std::string::npos) << over.out;
    EXPECT_NE(over.out.find("over-limit: The army is 2147483647 points over"), std::string::npos) << over.out;
    const CliRun json = RunCli({"check", kIronLegion, Path("huge.evl"), "--json"});
    EXPECT_NE(json.out.find("\"total\":4294967294"), std::string::npos) << json.out;

    // One more than the highest limit is wrong usage, status 2, not a refused file. The usage text
    // follows the message on standard error, so only the first line is compared.
    const CliRun beyond = RunCli({"check", kIronLegion, Path("huge.evl"), "--limit", "2147483648"});
    EXPECT_EQ(beyond.status, 2);
    EXPECT_EQ(beyond.err.substr(0, beyond.err.find('\n')), messages::kNotAPointsLimit);
    EXPECT_NE(std::string(messages::kNotAPointsLimit).find("2147483647"), std::string::npos);
}

TEST_F(CliTest, RefusedFilesPrintTheProgramsMessageAndExitWithOne)
{
    WriteText(Path("orcs.evl"), "Orcs\r\nVersion 2.0\r\n");
    WriteText(Path("old.evl"), "Iron Legion\r\nVersion 1.0\r\n");
    // The limit line of this version must be a plain number, and the comma spoils it. The check
    // case below passes --limit 500 as well and still expects a refusal: the option does not
    // excuse a bad line in the file.
    WriteText(Path("limit.evl"), "Iron Legion\r\nVersion 2.1\r\n1,500\r\n");
    // The first two lines are valid, so this file gets past the race and version checks and fails
    // only because no unit can be read from the rest.
    WriteText(Path("garbage.evl"), "Iron Legion\r\nVersion 2.0\r\n\x1b[2J\xff\xfe\r\n\x01\x02");
    // The unit is complete, but the separator ** promises another one and the file ends there, so
    // the whole list is refused as cut short.
    WriteText(Path("cut.evl"),
        "Iron Legion\r\nVersion 2.0\r\nHQ\r\nGuard\r\nCommand\r\nCaptain\r\n1\r\n50\r\n"
        "\r\n\r\n\r\n5,5,4,4,3,5,3,9,3+\r\nRW$\r\nAW$\r\nSP$\r\n**\r\n");
    // A file that cannot be opened is named with the system's reason, so the input it was is plain.
    const std::string missingDatafile = messages::ReadError(ENOENT, Path("missing.ini"), std::strerror(ENOENT)) + "\n";
    // Two links that point at each other make opening either fail with ELOOP. The targets are
    // relative, which the system resolves from the folder the link is in.
    std::filesystem::create_symlink("loop-b.ini", Path("loop-a.ini"));
    std::filesystem::create_symlink("loop-a.ini", Path("loop-b.ini"));
    std::filesystem::create_symlink("loop-b.evl", Path("loop-a.evl"));
    std::filesystem::create_symlink("loop-a.evl", Path("loop-b.evl"));
    // Each case pairs the arguments with the whole text expected on standard error. Where the
    // datafile is missing and the list is bad too, the message is about the datafile, so that one
    // is read first. The 2 in "error(2)" is the number of ENOENT.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"catalogue", Path("missing.ini")}, missingDatafile},
        {{"lint", Path("orcs.evl"), "--json"},
            "The choosen file does not appear to be an Evenmarch\ndatafile, or the name of the race is missing!\n"},
        {{"summary", Path("missing.ini"), Path("orcs.evl")}, missingDatafile},
        {{"summary", kIronLegion, Path("orcs.evl")}, std::string(messages::kNotThisRace) + "\n"},
        {{"summary", kIronLegion, Path("old.evl")}, std::string(messages::kWrongVersion) + "\n"},
        {{"summary", kIronLegion, Path("absent.evl")},
            "There was an error(2) while reading from the file " + Path("absent.evl")
                + ": No such file or directory.\n"},
        {{"summary", Path("loop-a.ini"), Path("orcs.evl")},
            messages::ReadError(ELOOP, Path("loop-a.ini"), std::strerror(ELOOP)) + "\n"},
        {{"summary", kIronLegion, Path("loop-a.evl")},
            messages::ReadError(ELOOP, Path("loop-a.evl"), std::strerror(ELOOP)) + "\n"},
        {{"summary", kIronLegion, Path("garbage.evl")}, std::string(messages::kNoUnitReadable) + "\n"},
        {{"summary", kIronLegion, Path("cut.evl")}, std::string(messages::kFileCutShort) + "\n"},
        {{"text", Path("missing.ini"), Path("orcs.evl")}, missingDatafile},
        {{"text", kIronLegion, Path("orcs.evl"), "--markdown"}, std::string(messages::kNotThisRace) + "\n"},
        {{"text", kIronLegion, Path("cut.evl")}, std::string(messages::kFileCutShort) + "\n"},
        {{"check", kIronLegion, Path("old.evl")}, std::string(messages::kWrongVersion) + "\n"},
        {{"check", kIronLegion, Path("limit.evl"), "--limit", "500"},
            std::string(messages::kBadPointsLimitLine) + "\n"},
        {{"check", Path("missing.ini"), Path("old.evl")}, missingDatafile},
    };
    for (const auto& [arguments, message] : cases) {
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.status, 1) << arguments.back();
        EXPECT_EQ(run.err, message);
        // Standard output stays empty on a refusal, so a script that reads it never takes half a
        // result for a whole one.
        EXPECT_EQ(run.out, "");
    }
}

TEST_F(CliTest, ADamagedListIsRefusedNamingTheLineAndNothingOfItIsPrinted)
{
    for (const char* file : {"blank_line_in_unit.evl", "count_out_of_range.evl"}) {
        for (const char* command : {"summary", "check", "text"}) {
            const CliRun run = RunCli({command, kIronLegion, std::string(EVENMARCH_FIXTURES) + "/" + file});
            EXPECT_EQ(run.status, 1) << command << file;
            EXPECT_EQ(run.out, "") << command << file;
            // rfind with position 0 can match only at the start, so the message must begin with
            // "Line ".
            EXPECT_EQ(run.err.rfind("Line ", 0), 0u) << run.err;
            EXPECT_NE(run.err.find("the file is damaged or was edited by hand. Nothing was read from it.\n"),
                std::string::npos)
                << run.err;
        }
    }
}

TEST_F(CliTest, FileTextInAMessageReachesStandardErrorEscaped)
{
    // The unknown troop type holds an escape sequence and the byte 0xff, and a valid HQ unit
    // follows the separator. Skipping the first unit is only a notice: the status stays 0 and
    // Guard is still printed.
    WriteText(Path("odd.evl"),
        "Iron Legion\r\nVersion 2.0\r\n\x1b]0;owned\x07\xff\r\n**\r\n"
        "HQ\r\nGuard\r\nCommand\r\nCaptain\r\n1\r\n50\r\n\r\n\r\n\r\n"
        "5,5,4,4,3,5,3,9,3+\r\nRW$\r\nAW$\r\nSP$\r\n");
    const CliRun run = RunCli({"summary", kIronLegion, Path("odd.evl")});
    EXPECT_EQ(run.status, 0);
    // Control characters appear as \x1b and \x07 even though standard error is a plain string
    // stream here. The byte 0xff is no control character and comes out as the letter U+00FF.
    EXPECT_EQ(run.err,
        "This list holds a unit of the unknown troop type '\\x1b]0;owned\\x07\u00ff'. That unit was left out.\n");
    EXPECT_NE(run.out.find("Guard"), std::string::npos);
}

TEST_F(CliTest, AListRepeatingAUnitNameIsReadWholeAndSaysSoOnStandardError)
{
    WriteText(Path("repeated.evl"),
        ArmyListText("Iron Legion",
            {RealUnit("HQ", "Guard", 1, 50), RealUnit("HQ", "Guard", 1, 45), RealUnit("TR", "Line", 5, 10)}));
    const std::string said
        = messages::RepeatedUnitsKept(messages::RepeatedUnitKept("Headquarter", "Guard", "Guard (2)")) + "\n";
    // The message parts its lines with carriage returns, and the tool prints newlines in their
    // place, so the expected text is converted the same way.
    std::string expectedSaid = said;
    std::replace(expectedSaid.begin(), expectedSaid.end(), '\r', '\n');
    for (const char* command : {"summary", "text"}) {
        const CliRun run = RunCli({command, kIronLegion, Path("repeated.evl")});
        EXPECT_EQ(run.status, 0) << command;
        EXPECT_EQ(run.err, expectedSaid) << command;
        EXPECT_NE(run.out.find("Guard (2)"), std::string::npos) << command << run.out;
    }
    // Check runs outside the loop because its status is not 0: the list has one Troops unit and
    // the chart asks for two. The total of 50 + 45 + 5 x 10 = 145 and the two Headquarters show
    // that the repeated unit counts in full.
    const CliRun check = RunCli({"check", kIronLegion, Path("repeated.evl")});
    EXPECT_EQ(check.err, expectedSaid);
    EXPECT_NE(check.out.find("Total: 145\nHQ Headquarters: 2 (1-2)\n"), std::string::npos) << check.out;
}

TEST(CliOutput, ForATerminalEscapesEachLinesControlsAndKeepsTheLineEnds)
{
    // The newline is the one control character kept. The tab becomes \x09 and the final carriage
    // return \x0d, each written as visible text.
    EXPECT_EQ(cli::ForTerminal("Army\n  \x1b]2;x\x07Red: 5 points\n\tlast\r"),
        "Army\n  \\x1b]2;x\\x07Red: 5 points\n\\x09last\\x0d");
    // A backslash already in the text is not doubled, so JSON that has its own escapes passes
    // through unchanged and stays valid.
    EXPECT_EQ(cli::ForTerminal("{\"name\":\"\\u001b\"}\n"), "{\"name\":\"\\u001b\"}\n");
    EXPECT_EQ(cli::ForTerminal(""), "");
}

TEST_F(CliTest, WrongUsagePrintsTheUsageAndExitsWithTwo)
{
    // The cases cover missing files, surplus files, unknown commands, options that belong to
    // another command, and a limit that is absent, 0 or no number. The test never creates a.evl,
    // so status 2 instead of 1 also shows that the arguments are judged before the list is read.
    for (const std::vector<std::string>& arguments :
        std::vector<std::vector<std::string>>{{}, {"catalogue"}, {"summary", kIronLegion}, {"print"},
            {"catalogue", kIronLegion, "--xml"}, {"catalogue", kIronLegion, "extra"}, {"lint"},
            {"lint", kIronLegion, kIronLegion}, {"lint", kIronLegion, "--pdf", "x.pdf"}, {"text", kIronLegion},
            {"text", kIronLegion, "a.evl", "--json"}, {"text", kIronLegion, "a.evl", "b.evl"},
            {"summary", kIronLegion, "a.evl", "--markdown"}, {"check", kIronLegion},
            {"check", kIronLegion, "a.evl", "--limit"}, {"check", kIronLegion, "a.evl", "--limit", "0"},
            {"check", kIronLegion, "a.evl", "--limit", "many"}, {"check", kIronLegion, "a.evl", "--fast"}}) {
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("Usage: evenmarch-cli"), std::string::npos);
    }
    // Help that was asked for is a success: it goes to standard output with status 0, while wrong
    // usage prints to standard error.
    const CliRun help = RunCli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("summary DATAFILE LISTFILE"), std::string::npos);
    EXPECT_NE(help.out.find("lint DATAFILE [--json]"), std::string::npos);
    EXPECT_NE(help.out.find("text DATAFILE LISTFILE [--markdown]"), std::string::npos);
    EXPECT_NE(help.out.find("check DATAFILE LISTFILE [--limit N] [--json]"), std::string::npos);
    // The version is spelled out here, so this line has to change together with the number the
    // tool reports.
    EXPECT_EQ(RunCli({"--version"}).out, "evenmarch-cli 2.14\n");
}

} // namespace
} // namespace evenmarch
