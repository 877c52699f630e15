#include "model/DatafileCheck.h"

#include "model/Datafile.h"
#include "model/FileAccess.h"
#include "model/Race.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>

namespace evenmarch {
namespace {

using Kind = DatafileProblem::Kind;

// Lines 1 to 6: a race with one weapon and one ability.
const std::string kRace
    = "[Race]\nName=R\n[WeaponSpecs]\n1=Rifle,24,3,6,Rapid Fire,Issue\n[Specials]\n1=Scouts,Ahead\n";

std::vector<DatafileProblem> Check(const std::string& text)
{
    return CheckDatafile(IniFile::Parse(text));
}

std::string Troops(int count)
{
    std::string text;
    for (int number = 1; number <= count; ++number)
        text += "[Troop" + std::to_string(number) + "]\nName=T" + std::to_string(number) + "\nType=TR\n";
    return text;
}

struct ProblemCase {
    const char* what;
    std::string text;
    Kind kind;
    int line;
    const char* section;
    std::optional<std::string> key;
    const char* textHolds; // a part of the problem's text that says what is wrong
};

void PrintTo(const ProblemCase& problemCase, std::ostream* out)
{
    *out << problemCase.what;
}

class DatafileCheckTest : public ::testing::TestWithParam<ProblemCase> { };

TEST_P(DatafileCheckTest, FindsTheOneMistakeWhereItStands)
{
    const ProblemCase& expected = GetParam();
    const std::vector<DatafileProblem> problems = Check(expected.text);
    ASSERT_EQ(problems.size(), 1u) << (problems.size() > 1 ? problems[1].text : "");
    const DatafileProblem& problem = problems.front();
    EXPECT_EQ(problem.kind, expected.kind) << ProblemKindName(problem.kind) << ": " << problem.text;
    EXPECT_EQ(problem.line, expected.line);
    EXPECT_EQ(problem.section, expected.section);
    EXPECT_EQ(problem.key, expected.key);
    EXPECT_NE(problem.text.find(expected.textHolds), std::string::npos) << problem.text;
}

const std::string kCaptain = "[Troop1]\nName=Captain\nType=HQ\n"; // lines 7 to 9

INSTANTIATE_TEST_SUITE_P(OneMistakeEach, DatafileCheckTest,
    ::testing::Values(ProblemCase{"troop-gap", kRace + kCaptain + "[Troop3]\nName=C\nType=HQ\n", Kind::TroopGap, 10,
                          "Troop3", {}, "there is no [Troop2]"},
        ProblemCase{"troop-order", kRace + "[Troop2]\nName=B\nType=HQ\n" + kCaptain, Kind::TroopOrder, 7, "Troop2", {},
            "before [Troop1]"},
        ProblemCase{"troop-case", kRace + "[TROOP1]\nName=A\nType=HQ\n", Kind::TroopCase, 7, "TROOP1", {}, "[Troop1]"},
        ProblemCase{"too-many-troops", kRace + Troops(100), Kind::TooManyTroops, 7 + 99 * 3, "Troop100", {}, "99"},
        ProblemCase{"duplicate-section", kRace + kCaptain + "[troop1]\nName=B\nType=HQ\n", Kind::DuplicateSection, 10,
            "troop1", {}, "line 7"},
        ProblemCase{"a second weapon section", kRace + "[weaponspecs]\n2=Axe,0,4,6,Close Combat,Chop\n",
            Kind::DuplicateSection, 7, "weaponspecs", {}, "line 3"},
        ProblemCase{"no-type", kRace + "[Troop1]\nName=A\n", Kind::NoType, 7, "Troop1", "Type", "never offered"},
        ProblemCase{"no-type, empty", kRace + "[Troop1]\nName=A\nType=\n", Kind::NoType, 9, "Troop1", "Type", "empty"},
        ProblemCase{
            "unknown-type", kRace + "[Troop1]\nName=A\ntype=hq\n", Kind::UnknownType, 9, "Troop1", "type", "\"hq\""},
        ProblemCase{"duplicate-name", kRace + "[Troop1]\nName=Guard\nType=TR\n[Troop2]\nName=GUARD\nType=TR\n",
            Kind::DuplicateName, 11, "Troop2", "Name", "[Troop1] at line 7"},
        ProblemCase{"duplicate-name, both without a name", kRace + "[Troop1]\nType=TR\n[Troop2]\nType=TR\n",
            Kind::DuplicateName, 9, "Troop2", "Name", "\"noname\""},
        ProblemCase{"missing-weapon, standard", kRace + kCaptain + "Weapon1=Rifel\n", Kind::MissingWeapon, 10, "Troop1",
            "Weapon1", "\"Rifel\""},
        ProblemCase{"missing-weapon, slot default", kRace + kCaptain + "R_Weapon1=1,Sword,Rifle,5\n",
            Kind::MissingWeapon, 10, "Troop1", "R_Weapon1", "default weapon \"Sword\""},
        ProblemCase{"missing-weapon, slot alternative", kRace + kCaptain + "R_Weapon1=1,Rifle,Rifle,5,rifle,3\n",
            Kind::MissingWeapon, 10, "Troop1", "R_Weapon1", "alternative \"rifle\""},
        ProblemCase{"missing-weapon, slot without default", kRace + kCaptain + "R_Weapon1=1\n", Kind::MissingWeapon, 10,
            "Troop1", "R_Weapon1", "no default weapon"},
        ProblemCase{"missing-weapon, additional", kRace + kCaptain + "A_Weapon1=Rifle ,5\n", Kind::MissingWeapon, 10,
            "Troop1", "A_Weapon1", "\"Rifle \""},
        ProblemCase{"missing-ability", kRace + kCaptain + "Special1=1,Scout,5,0\n", Kind::MissingAbility, 10, "Troop1",
            "Special1", "\"Scout\""},
        ProblemCase{"family-gap", kRace + kCaptain + "Weapon1=Rifle\nWeapon3=Rifle\n", Kind::FamilyGap, 11, "Troop1",
            "Weapon3", "Weapon2 is missing"},
        ProblemCase{"family-gap after an empty key",
            kRace + kCaptain + "special3=1,Scouts,5,0\nSpecial2=\nSpecial1=1,Scouts,5,0\n", Kind::FamilyGap, 10,
            "Troop1", "special3", "Special2 is empty"},
        ProblemCase{"family-gap from the first", kRace + kCaptain + "A_Weapon2=Rifle,5\n", Kind::FamilyGap, 10,
            "Troop1", "A_Weapon2", "A_Weapon1 is missing"},
        ProblemCase{
            "duplicate-key", kRace + kCaptain + "TYPE=TR\n", Kind::DuplicateKey, 10, "Troop1", "TYPE", "line 9"},
        ProblemCase{"duplicate-key among the abilities", kRace + "1=Axe,0,4,6,Close Combat,Chop\n", Kind::DuplicateKey,
            7, "Specials", "1", "line 6"},
        ProblemCase{"long-value", kRace + kCaptain + "F_Arm=" + std::string(2100, '1') + "\n", Kind::LongValue, 10,
            "Troop1", "F_Arm", "2100 characters"},
        ProblemCase{
            "bad-integer", kRace + kCaptain + "Weapons=2a\n", Kind::BadInteger, 10, "Troop1", "Weapons", "\"2a\""},
        ProblemCase{"bad-points", kRace + kCaptain + "Points=12a\n", Kind::BadPoints, 10, "Troop1", "Points",
            "Points \"12a\" is not a plain number: it counts 12"},
        ProblemCase{"bad-points, an additional weapon's cost", kRace + kCaptain + "A_Weapon1=Rifle,5 pts\n",
            Kind::BadPoints, 10, "Troop1", "A_Weapon1",
            "the cost of \"Rifle\" \"5 pts\" is not a plain number: it counts 5"},
        ProblemCase{"bad-points, a slot's cost", kRace + kCaptain + "R_Weapon1=1,Rifle,Rifle\n", Kind::BadPoints, 10,
            "Troop1", "R_Weapon1", "the cost of \"Rifle\" \"\" is not a plain number: it counts 0"},
        ProblemCase{"bad-points, an ability's cost", kRace + kCaptain + "Special1=1,Scouts,-5x,1\n", Kind::BadPoints,
            10, "Troop1", "Special1", "the cost of \"Scouts\" \"-5x\" is not a plain number: it counts 5"},
        ProblemCase{"min-above-max", kRace + kCaptain + "Min=5\nMax=3\n", Kind::MinAboveMax, 10, "Troop1", "Min",
            "Min 5 is above Max 3"},
        ProblemCase{
            "min-above-max without Max", kRace + kCaptain + "Min=1\n", Kind::MinAboveMax, 10, "Troop1", "Min", "Max 0"},
        ProblemCase{"bad-chars", kRace + kCaptain + "Chars=4,4,3,3,1,4,1,8\n", Kind::BadChars, 10, "Troop1", "Chars",
            "8 fields"},
        ProblemCase{"extra-fields", "[Race]\nName=R\n[WeaponSpecs]\nlance=Lance,0,5,4,Melee,Heavy, slow\n",
            Kind::ExtraFields, 4, "WeaponSpecs", "lance", "7 fields where 6"},
        ProblemCase{"extra-fields of an ability", "[Race]\nName=R\n[Specials]\nA=Aim,Reroll,once\n", Kind::ExtraFields,
            4, "Specials", "A", "3 fields where 2"},
        ProblemCase{"bad-organisation, no range", kRace + "[Organisation]\nHQ=1-3\ntr=2..6\n", Kind::BadOrganisation, 9,
            "Organisation", "tr", "\"2..6\" is not a range of units such as 2-6: the standard 2-6 holds"},
        ProblemCase{"bad-organisation, the least above the greatest", kRace + "[Organisation]\nFA=3-1\n",
            Kind::BadOrganisation, 8, "Organisation", "FA", "the standard 0-3 holds"},
        ProblemCase{"bad-organisation, empty", kRace + "[Organisation]\nHS=\n", Kind::BadOrganisation, 8,
            "Organisation", "HS", "\"\""},
        ProblemCase{"bad-organisation, no troop type", kRace + "[Organisation]\nElites=0-2\n", Kind::BadOrganisation, 8,
            "Organisation", "Elites", "none of HQ, EL, TR, FA and HS"},
        ProblemCase{"a second organisation section", kRace + "[Organisation]\nHQ=1-3\n[ORGANISATION]\nHQ=1-1\n",
            Kind::DuplicateSection, 9, "ORGANISATION", {}, "line 7"},
        ProblemCase{"duplicate-key in the organisation", kRace + "[Organisation]\nHQ=1-3\nhq=1-1\n", Kind::DuplicateKey,
            9, "Organisation", "hq", "line 8"},
        ProblemCase{"unknown-key, letters swapped", kRace + kCaptain + "Pionts=5\n", Kind::UnknownKey, 10, "Troop1",
            "Pionts", "did you mean Points?"},
        ProblemCase{"unknown-key, a numbered key keeps its number", kRace + kCaptain + "weapn2=Rifle\n",
            Kind::UnknownKey, 10, "Troop1", "weapn2", "did you mean Weapon2?"},
        ProblemCase{"unknown-key of the race", "[Race]\nName=R\nSqaudName=Band\n", Kind::UnknownKey, 3, "Race",
            "SqaudName", "did you mean SquadName?"},
        ProblemCase{"unknown-key near no key", kRace + kCaptain + "Colour=red\n", Kind::UnknownKey, 10, "Troop1",
            "Colour", "Colour is no key of [Troop1]: it is never read"},
        ProblemCase{"empty-name of an entry", kRace + "[Troop1]\nName=\nType=HQ\n", Kind::EmptyName, 8, "Troop1",
            "Name", "nor any entry after it"},
        ProblemCase{"empty-name of a weapon", "[Race]\nName=R\n[WeaponSpecs]\n1=,24,3,6,Rapid Fire,Issue\n",
            Kind::EmptyName, 4, "WeaponSpecs", "1", "weapon without a name"},
        ProblemCase{"empty-name of an ability", "[Race]\nName=R\n[Specials]\nA=,Ahead\n", Kind::EmptyName, 4,
            "Specials", "A", "ability without a name"}),
    [](const ::testing::TestParamInfo<ProblemCase>& info) {
        std::string name;
        for (const char* c = info.param.what; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)))
                name += *c;
        return name;
    });

TEST(DatafileCheck, ACleanDatafileReportsNothing)
{
    EXPECT_TRUE(Check(kRace + kCaptain
        + "Points=50\nMin=1\nMax=0x1\nChars=5,5,4,4,3,5,3,9,3+\nWeapons=$2\nSpecials=1\n"
          "F_Arm=\nWeapon1=Rifle\nR_Weapon1=1,Rifle,Rifle,+5\nA_Weapon1=Rifle, 6\n"
          "Special1=1,Scouts,20,1\nweapon2=Rifle\n[Notes]\nanything=goes\n[Notes]\n"
          "[Troop2]\nName=Trooper\nType=TR\nMax=10\n")
                    .empty());
}

TEST(DatafileCheck, TheSampleRaceReportsNothing)
{
    const auto file = IniFile::Load(std::string(EVENMARCH_SAMPLE_DATA_DIR) + "/races/ashen_concord.ini");
    ASSERT_TRUE(file.has_value());
    for (const DatafileProblem& problem : CheckDatafile(*file))
        ADD_FAILURE() << problem.line << ": " << ProblemKindName(problem.kind) << ": " << problem.text;
}

TEST(DatafileCheck, TheUserGuideShowsEveryKind)
{
    const auto guide = ReadWholeFile(std::string(EVENMARCH_SAMPLE_DATA_DIR) + "/help/index.html", 1u << 20);
    ASSERT_FALSE(guide.error.has_value());
    for (int kind = 0; kind <= static_cast<int>(Kind::EmptyName); ++kind) {
        const std::string name(ProblemKindName(static_cast<Kind>(kind)));
        EXPECT_NE(guide.text.find("<tr><td><code>" + name + "</code></td>"), std::string::npos) << name;
    }
}

TEST(DatafileCheck, ReportsInLineOrderWithTheKeyAsWritten)
{
    const std::vector<DatafileProblem> problems = Check(kRace + "[Troop2]\nName=B\n" + kCaptain + "min=2a\nTYPE=EL\n");
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0].kind, Kind::TroopOrder);
    EXPECT_EQ(problems[0].line, 7);
    EXPECT_EQ(problems[1].kind, Kind::BadInteger);
    EXPECT_EQ(problems[1].line, 12);
    EXPECT_EQ(problems[1].key, "min");
    EXPECT_EQ(problems[1].text, "min \"2a\" is not a whole number: it counts 0");
    EXPECT_EQ(problems[2].kind, Kind::DuplicateKey); // Type of Troop2 is never read, so it has no no-type
    EXPECT_EQ(problems[2].line, 13);
}

TEST(DatafileCheck, TheWorkedExamplesSectionPassedOver)
{
    const auto file = IniFile::Load(std::string(EVENMARCH_FIXTURES) + "/iron_legion.ini");
    ASSERT_TRUE(file.has_value());
    const std::vector<DatafileProblem> problems = CheckDatafile(*file);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].kind, Kind::TroopOrder);
    EXPECT_EQ(problems[0].line, 24);
    EXPECT_EQ(problems[0].text, "[Troop3] is passed over: it stands before [Troop2]");
}

// Each section the checker calls unread is one the loader does not read, and the other way round.
TEST(DatafileCheck, SectionsCalledUnreadAreTheOnesTheLoaderPassesOver)
{
    // Troop3 stands before Troop2; the second Troop2 repeats the first; Troop4 then follows a
    // Troop3 that was passed over; troop5 is written in the wrong case.
    const std::string text = kRace
        + "[Troop1]\nName=A\nType=HQ\n[Troop3]\nName=C\nType=HQ\n[Troop2]\nName=B\nType=HQ\n"
          "[Troop2]\nName=B2\nType=HQ\n[Troop4]\nName=D\nType=HQ\n[troop5]\nName=E\nType=HQ\n";
    const std::vector<DatafileProblem> problems = Check(text);
    std::vector<std::pair<std::string, std::string>> found;
    for (const DatafileProblem& problem : problems)
        found.emplace_back(problem.section, std::string(ProblemKindName(problem.kind)));
    EXPECT_EQ(found,
        (std::vector<std::pair<std::string, std::string>>{{"Troop3", "troop-order"}, {"Troop2", "duplicate-section"},
            {"Troop4", "troop-gap"}, {"troop5", "troop-case"}}));
    EXPECT_EQ(problems[2].text, "[Troop4] is never read: the troops end at [Troop3] (line 10), which is passed over");

    Race race;
    ReadDatafile(race, IniFile::Parse(text));
    EXPECT_EQ(race.Entry(1).name, "A");
    EXPECT_EQ(race.Entry(2).name, "B");
    EXPECT_EQ(race.Entry(3).name, "");

    const std::string caseFirst = kRace + kCaptain + "[troop2]\nName=Lower\nType=HQ\n[Troop2]\nName=Upper\nType=HQ\n";
    const std::vector<DatafileProblem> repeated = Check(caseFirst);
    ASSERT_EQ(repeated.size(), 1u);
    EXPECT_EQ(repeated[0].kind, Kind::DuplicateSection);
    EXPECT_EQ(repeated[0].section, "Troop2");
    ReadDatafile(race, IniFile::Parse(caseFirst));
    EXPECT_EQ(race.Entry(2).name, "Lower"); // [Troop2] is read, with the values of [troop2]
}

TEST(DatafileCheck, KeysOfUnreadSectionsAreNotChecked)
{
    const std::vector<DatafileProblem> problems = Check(kRace + "[Troop2]\nName=B\nType=XX\nMin=a\nWeapon1=Nothing\n");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].kind, Kind::TroopGap);
}

TEST(DatafileCheck, HostileInputGivesProblemsNeverACrash)
{
    std::string many = kRace;
    for (int i = 1; i <= 300; ++i)
        many += "[Troop" + std::to_string(i % 7 == 0 ? i + 1000 : i) + "]\nWeapon" + std::to_string(i * 997) + "=x\n"
            + "R_Weapon1=" + std::string(3000, ',') + "\nSpecial99999999999999999999999=1\n";
    const std::vector<DatafileProblem> problems = Check(many);
    EXPECT_FALSE(problems.empty());
    EXPECT_TRUE(std::is_sorted(problems.begin(), problems.end(),
        [](const DatafileProblem& a, const DatafileProblem& b) { return a.line < b.line; }));
    EXPECT_TRUE(Check("").empty());
    EXPECT_TRUE(Check("[Race]\nName=x\n[Troop1]\nName=" + std::string(5000, 'n')).size() >= 2);
}

} // namespace
} // namespace evenmarch
