/*
 * Checks how an army list is turned into plain text or Markdown, for the whole army, for one unit,
 * and for the file name proposed for it. Most tests build units in memory and compare the complete
 * text, so spaces and blank lines count. Army() supplies the shared list, and the parameterised
 * tests take their variations from tables. The last test goes the whole way from files on disk:
 * datafile to Race, list file to units, units to text.
 */
#include "model/ListAsText.h"
#include "model/Datafile.h"
#include "model/FileAccess.h"
#include "model/ListFiles.h"
#include "model/Race.h"
#include "model/TextEncoding.h"

#include "ArmedModel.h"

#include <gtest/gtest.h>

namespace evenmarch {
namespace {

using testing::ArmedModel;

// Two listed units, and two the main window does not list (no squads, an unknown troop type).
std::vector<UnitRec> Army()
{
    const SquadRec command{
        "Command", 1, 95, {ArmedModel("Captain", 1, {"Sword"}, {"Rifle,2"}, {"Grenades,3"}, {"1,Stubborn,15,0"})}};
    // An ability that ends in 1, like Banner, is shown once behind the squad, even though both
    // model groups carry it. One that ends in 0, like Zealot, stays with its models. Weapons such
    // as "Flamer,6" appear by the name before the comma.
    const SquadRec retinue{"Retinue", 5, 146,
        {ArmedModel("Guard", 4, {"Rifle"}, {"Pistol"}, {}, {"1,Banner,20,1"}),
            ArmedModel("Guard", 1, {"Rifle"}, {"Flamer,6"}, {}, {"1,Banner,20,1", "2,Zealot,4,0"})}};
    const SquadRec band{"Band", 10, 90, {ArmedModel("Trooper", 10, {}, {}, {}, {})}};
    // The troops unit stands before the headquarters on purpose, as the text has to bring them
    // into display order. The total is 90 + 241 = 331: the 7 points of the unit with the unknown
    // type XX are not counted.
    return {UnitRec{"Empty", "EL", 0, {}}, UnitRec{"Line", "TR", 90, {band}}, UnitRec{"Ghost", "XX", 7, {band}},
        UnitRec{"Iron Guard", "HQ", 241, {command, retinue}}};
}

struct ArmyCase {
    const char* what;
    TextStyle style;
    std::optional<std::int32_t> limit;
    std::vector<UnitRec> units;
    std::string text;
};

// GoogleTest finds this function through the argument's namespace and prints the case's name in
// its messages instead of the bytes of the struct.
void PrintTo(const ArmyCase& c, std::ostream* out)
{
    *out << c.what;
}

class ArmyText : public ::testing::TestWithParam<ArmyCase> { };

TEST_P(ArmyText, ShowsEachTroopTypeWithUnitsInDisplayOrderDownToTheModels)
{
    const ArmyCase& c = GetParam();
    EXPECT_EQ(ArmyAsText("Iron Legion", c.units, c.style, c.limit), c.text);
}

// An army of 90 points is tried on both sides of its limit: 90 of 90 says nothing more, 90 of 89
// adds "1 over". Without a limit the "of" part is missing. The last case holds the singular forms,
// "1 point" and "1 model", and a model whose line begins with its abilities because it has no
// weapons.
INSTANTIATE_TEST_SUITE_P(Cases, ArmyText,
    ::testing::Values(ArmyCase{"plain", TextStyle::Plain, std::nullopt, Army(),
                          "Iron Legion\n"
                          "Army total: 331 points\n"
                          "\n"
                          "Headquarters: 241 points\n"
                          "  Iron Guard: 241 points\n"
                          "    Command: 1 model, 95 points\n"
                          "      1 Captain: weapons Sword, Rifle, Grenades; abilities Stubborn\n"
                          "    Retinue: 5 models, 146 points; for the whole squad: Banner\n"
                          "      4 Guard: weapons Rifle, Pistol\n"
                          "      1 Guard: weapons Rifle, Flamer; abilities Zealot\n"
                          "\n"
                          "Troops: 90 points\n"
                          "  Line: 90 points\n"
                          "    Band: 10 models, 90 points\n"
                          "      10 Trooper\n"},
        ArmyCase{"Markdown with a points limit", TextStyle::Markdown, 500, Army(),
            "# Iron Legion\n"
            "\n"
            "**Army total: 331 of 500 points**\n"
            "\n"
            "## Headquarters: 241 points\n"
            "\n"
            "### Iron Guard: 241 points\n"
            "\n"
            "- Command: 1 model, 95 points\n"
            "  - 1 Captain: weapons Sword, Rifle, Grenades; abilities Stubborn\n"
            "- Retinue: 5 models, 146 points; for the whole squad: Banner\n"
            "  - 4 Guard: weapons Rifle, Pistol\n"
            "  - 1 Guard: weapons Rifle, Flamer; abilities Zealot\n"
            "\n"
            "## Troops: 90 points\n"
            "\n"
            "### Line: 90 points\n"
            "\n"
            "- Band: 10 models, 90 points\n"
            "  - 10 Trooper\n"},
        ArmyCase{
            "plain, empty, with a limit", TextStyle::Plain, 1000, {}, "Iron Legion\nArmy total: 0 of 1000 points\n"},
        ArmyCase{
            "Markdown, empty", TextStyle::Markdown, std::nullopt, {}, "# Iron Legion\n\n**Army total: 0 points**\n"},
        ArmyCase{"plain, at its limit", TextStyle::Plain, 90, {Army()[1]},
            "Iron Legion\nArmy total: 90 of 90 points\n\nTroops: 90 points\n  Line: 90 points\n"
            "    Band: 10 models, 90 points\n      10 Trooper\n"},
        ArmyCase{"plain, over its limit", TextStyle::Plain, 89, {Army()[1]},
            "Iron Legion\nArmy total: 90 of 89 points, 1 over\n\nTroops: 90 points\n  Line: 90 points\n"
            "    Band: 10 models, 90 points\n      10 Trooper\n"},
        ArmyCase{"Markdown, over its limit", TextStyle::Markdown, 89, {Army()[1]},
            "# Iron Legion\n\n**Army total: 90 of 89 points, 1 over**\n\n## Troops: 90 points\n\n### Line: 90 "
            "points\n\n"
            "- Band: 10 models, 90 points\n  - 10 Trooper\n"},
        ArmyCase{"one point, one model, an ability without weapons", TextStyle::Plain, std::nullopt,
            {UnitRec{
                "Lone", "FA", 1, {SquadRec{"Scout", 1, 1, {ArmedModel("Rider", 1, {}, {}, {}, {"1,Swift,0,0"})}}}}},
            "Iron Legion\nArmy total: 1 point\n\nFast Attack: 1 point\n  Lone: 1 point\n"
            "    Scout: 1 model, 1 point\n      1 Rider: abilities Swift\n"}));

struct EscapeCase {
    const char* name;
    const char* markdown;
};

class MarkdownNames : public ::testing::TestWithParam<EscapeCase> { };

// Names that would turn into markup stay text in Markdown, and stay as they are in plain text.
TEST_P(MarkdownNames, AreEscapedWhereMarkdownWouldReadMarkup)
{
    const EscapeCase& c = GetParam();
    // The same name is given to the unit, the squad and the model, so that one case checks all
    // three places where a name is written.
    const std::vector<UnitRec> units{
        UnitRec{c.name, "HQ", 5, {SquadRec{c.name, 1, 5, {ArmedModel(c.name, 1, {}, {}, {}, {})}}}}};
    const std::string markdown = ArmyAsText("Iron Legion", units, TextStyle::Markdown);
    // The search begins with the line break and the marker, which pins the name to the start of
    // its heading or list item, the place where a leading "1." or "-" matters.
    EXPECT_NE(markdown.find(std::string("\n### ") + c.markdown + ": 5 points\n"), std::string::npos) << markdown;
    EXPECT_NE(markdown.find(std::string("\n- ") + c.markdown + ": 1 model"), std::string::npos) << markdown;
    EXPECT_NE(markdown.find(std::string("\n  - 1 ") + c.markdown + "\n"), std::string::npos) << markdown;
    const std::string plain = ArmyAsText("Iron Legion", units, TextStyle::Plain);
    EXPECT_NE(plain.find(std::string("\n  ") + c.name + ": 5 points\n"), std::string::npos) << plain;
}

// Some characters are escaped wherever they stand, others only where they would begin a list: "1.
// Line" and "- Scouts" are changed, but "2nd Company. Rear-guard" and "-Scouts" are not, since no
// number directly before the dot and no space after the dash make a list item there.
INSTANTIATE_TEST_SUITE_P(Cases, MarkdownNames,
    ::testing::Values(EscapeCase{"Marshal's Host", "Marshal's Host"}, EscapeCase{"Guard *Elite*", "Guard \\*Elite\\*"},
        EscapeCase{"Kill_Team #2", "Kill\\_Team \\#2"},
        EscapeCase{"[Old] <Band> `x` a|b ~c~ \\", "\\[Old\\] \\<Band\\> \\`x\\` a\\|b \\~c\\~ \\\\"},
        EscapeCase{"1. Line", "1\\. Line"}, EscapeCase{"12) Line", "12\\) Line"}, EscapeCase{"- Scouts", "\\- Scouts"},
        EscapeCase{"+ Scouts", "\\+ Scouts"}, EscapeCase{"2nd Company. Rear-guard", "2nd Company. Rear-guard"},
        EscapeCase{"-Scouts", "-Scouts"}));

TEST(ProposedTextFileName, IsTheListFilesOwnNameOrTheRacesForAListWithoutAFile)
{
    // Only the last extension is replaced, so host.v2.evl becomes host.v2.txt, and a name without
    // one simply gains .txt. The folder is dropped. The byte \xfc is not valid UTF-8 by itself and
    // has to come through unchanged.
    const struct {
        const char* listFile;
        const char* proposed;
    } cases[] = {{"", "Iron Legion.txt"}, {"/home/me/lists/ashen_host.evl", "ashen_host.txt"}, {"host.evl", "host.txt"},
        {"lists/host.v2.evl", "host.v2.txt"}, {"lists/host", "host.txt"},
        {"/lists/M\xfcllers Stab.evl", "M\xfcllers Stab.txt"}};
    for (const auto& c : cases)
        EXPECT_EQ(ProposedTextFileName(c.listFile, "Iron Legion"), c.proposed) << c.listFile;
}

TEST(UnitText, IsTheUnitWithItsTroopTypeInPlainText)
{
    const std::vector<UnitRec> army = Army();
    EXPECT_EQ(UnitAsText(army[3]),
        "Iron Guard (Headquarters): 241 points\n"
        "  Command: 1 model, 95 points\n"
        "    1 Captain: weapons Sword, Rifle, Grenades; abilities Stubborn\n"
        "  Retinue: 5 models, 146 points; for the whole squad: Banner\n"
        "    4 Guard: weapons Rifle, Pistol\n"
        "    1 Guard: weapons Rifle, Flamer; abilities Zealot\n");
    // A unit asked for by itself is shown even if the army text leaves it out, with the unknown
    // type as its bare code. Its 7 points beside a squad of 90 show that the unit's own figure is
    // printed and not a sum over the squads.
    EXPECT_EQ(UnitAsText(army[2]), "Ghost (XX): 7 points\n  Band: 10 models, 90 points\n    10 Trooper\n");
    EXPECT_EQ(UnitAsText(army[0]), "Empty (Elites): 0 points\n");
}

// The race and list of the fixture are written in Windows-1252; the text is UTF-8.
TEST(ListTextOfWindows1252Files, IsUtf8)
{
    const std::string folder = EVENMARCH_WINDOWS1252_FIXTURES;
    Race race;
    const OpenedDatafile datafile = OpenDatafileOrRefusal(folder + "/gruenwald.ini");
    // The file is used only after this check; if the datafile was refused, the reason is printed
    // with the failure.
    ASSERT_TRUE(datafile.file) << datafile.refusal;
    ReadDatafile(race, *datafile.file);
    const FileText list = ReadWholeFile(folder + "/gruenwald.evl", kMaxListFileSize);
    ASSERT_FALSE(list.error);
    // The race has to be read first, because its name is passed in here along with the list's
    // text.
    const ArmyListRead read = ReadArmyList(list.text, race.name);
    ASSERT_EQ(read.status, ArmyListRead::Status::Read);

    // Some literals are split after an escape because \x takes in every hexadecimal digit that
    // follows: without the break, the b of "bel" and the c of "chse" would become part of the
    // number. The total is 72 + 95 = 167.
    EXPECT_EQ(ArmyAsText(race.name, read.units, TextStyle::Plain),
        "Gr\xc3\xbcnwald Wardens\n"
        "Army total: 167 points\n"
        "\n"
        "Headquarters: 72 points\n"
        "  M\xc3\xbcllers Stab: 72 points\n"
        "    F\xc3\xbchrung: 1 model, 72 points\n"
        "      1 Hauptmann M\xc3\xbcller: weapons S\xc3\xa4"
        "bel, B\xc3\xbc"
        "chse, Handgranate; abilities K\xc3\xbchnheit\n"
        "\n"
        "Troops: 95 points\n"
        "  J\xc3\xa4gerzug: 95 points\n"
        "    Sp\xc3\xa4her: 5 models, 95 points; for the whole squad: K\xc3\xbchnheit\n"
        "      5 J\xc3\xa4ger: weapons B\xc3\xbc"
        "chse\n");
    const std::string markdown = ArmyAsText(race.name, read.units, TextStyle::Markdown);
    EXPECT_TRUE(IsValidUtf8(markdown));
    // Searching backwards from position 0 can match only at the very start, so this tests how the
    // text begins.
    EXPECT_EQ(markdown.rfind("# Gr\xc3\xbcnwald Wardens\n", 0), 0u) << markdown;
    EXPECT_EQ(UnitAsText(read.units[1]).rfind("J\xc3\xa4gerzug (Troops): 95 points\n", 0), 0u);
}

} // namespace
} // namespace evenmarch
