#include "model/ListFiles.h"
#include "model/PointsRule.h"

#include <gtest/gtest.h>

namespace evenmarch {
namespace {

UnitRec Unit(const std::string& troopType, const std::string& name, const std::vector<std::pair<std::string, int>>& squads)
{
    UnitRec unit{name, troopType, 0, {}};
    for (const auto& [squadName, points] : squads) {
        ModelRec model;
        model.Name = "M";
        model.Count = 1;
        model.Points = points;
        unit.Squads.push_back(SquadRec{squadName, 1, points, {model}});
        unit.Points += points;
    }
    return unit;
}

class ListFilesTest : public ::testing::Test {
protected:
    void SetUp() override { vars.RaceName = "Iron Legion"; }
    ComVars vars;
};

TEST_F(ListFilesTest, AnArmyListKeepsTheOrderAcrossTroopTypes)
{
    const std::vector<UnitRec> units{Unit("HQ", "First", {{"Command", 55}}), Unit("EL", "Blades", {{"Vets", 40}}),
        Unit("HQ", "Second", {{"Guard", 30}})};
    const std::string text = ArmyListText("Iron Legion", units);
    EXPECT_EQ(text.substr(0, 26), "Iron Legion\r\nVersion 2.0\r\n");

    vars.ListModified = true;
    const ArmyListRead read = ReadArmyList(text, vars, "army.evl");
    EXPECT_EQ(read.status, ArmyListRead::Status::Read);
    EXPECT_TRUE(read.refused.empty());
    EXPECT_EQ(vars.Units, units);
    EXPECT_EQ(vars.ListFileName, "army.evl");
    EXPECT_FALSE(vars.ListModified);
    EXPECT_EQ(vars.CurrentTroopType, "HQ");
    EXPECT_EQ(ArmyListText("Iron Legion", vars.Units), text);
}

struct HeaderCase {
    const char* what;
    const char* text;
    ArmyListRead::Status status;
};

class ArmyListHeaders : public ListFilesTest, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(ArmyListHeaders, AreCheckedBeforeAnythingChanges)
{
    vars.Units = {Unit("HQ", "Kept", {{"Command", 55}})};
    vars.ListFileName = "kept.evl";
    const ArmyListRead read = ReadArmyList(GetParam().text, vars, "other.evl");
    EXPECT_EQ(read.status, GetParam().status) << GetParam().what;
    if (read.status == ArmyListRead::Status::Read) {
        EXPECT_TRUE(vars.Units.empty()) << GetParam().what;
        EXPECT_EQ(vars.ListFileName, "other.evl");
    } else {
        EXPECT_EQ(vars.Units.size(), 1u) << GetParam().what;
        EXPECT_EQ(vars.ListFileName, "kept.evl");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ArmyListHeaders,
    ::testing::Values(HeaderCase{"race in another case", "iron legion\r\nVersion 2.0\r\n", ArmyListRead::Status::NotThisRace},
        HeaderCase{"only the race line", "Iron Legion\r\n", ArmyListRead::Status::NotThisRace},
        HeaderCase{"empty file", "", ArmyListRead::Status::NotThisRace},
        HeaderCase{"another version", "Iron Legion\r\nVersion 1.0\r\n", ArmyListRead::Status::WrongVersion},
        HeaderCase{"no units", "Iron Legion\r\nVersion 2.0\r\n", ArmyListRead::Status::Read},
        HeaderCase{"line feeds alone", "Iron Legion\nVersion 2.0\n", ArmyListRead::Status::Read}));

TEST_F(ListFilesTest, AListCutShortAnywhereIsReadWholeOrLeavesTheListAsItWas)
{
    UnitRec armed = Unit("EL", "Blades", {{"Vets", 40}, {"Spare", 10}});
    armed.Squads[0].Models[0].ReplaceWeapons = StringList{"Sword,5"};
    armed.Squads[0].Models[0].SpecialAbilities = StringList{"1,Grit,2,0"};
    const std::string text = ArmyListText("Iron Legion", {Unit("HQ", "First", {{"Command", 55}}), armed});
    const std::vector<UnitRec> kept{Unit("TR", "Kept", {{"Line", 20}})};

    // A cut inside a model block, after its name line began and before its "SP$" marker, is seen;
    // elsewhere the file ends where a shorter list could end.
    const auto count = [&](const std::string& what, std::size_t before) {
        int found = 0;
        for (auto at = text.find(what); at != std::string::npos && at + what.size() <= before; at = text.find(what, at + 1))
            ++found;
        return found;
    };
    for (std::size_t cut = text.find("HQ"); cut < text.size(); ++cut) {
        vars.Units = kept;
        vars.ListFileName = "kept.evl";
        const ArmyListRead read = ReadArmyList(std::string_view(text).substr(0, cut), vars, "cut.evl");
        const bool insideAModel = count("\r\nM", cut) > count("SP$", cut);
        if (insideAModel) {
            ASSERT_EQ(read.status, ArmyListRead::Status::CutShort) << "cut at " << cut;
            EXPECT_EQ(vars.Units, kept) << "cut at " << cut;
            EXPECT_EQ(vars.ListFileName, "kept.evl");
        } else {
            ASSERT_EQ(read.status, ArmyListRead::Status::Read) << "cut at " << cut;
            EXPECT_EQ(vars.ListFileName, "cut.evl");
        }
    }
}

TEST_F(ListFilesTest, ProposedTroopFileNames)
{
    EXPECT_EQ(ProposedTroopFileName(Unit("HQ", "Guard Company", {{"Command", 55}, {"Veterans", 40}})),
        "Guard Company_Command_Veterans_95.EVU");
    EXPECT_EQ(ProposedTroopFileName(Unit("EL", "Strike", {{"Alpha", 120}})), "Strike_Alpha_120.EVU");
}

TEST_F(ListFilesTest, ATroopFileAddsItsUnitToItsOwnTroopType)
{
    const UnitRec riders = Unit("FA", "Riders", {{"Fast", 60}});
    const std::string text = TroopFileText("Iron Legion", riders);
    EXPECT_EQ(text.find("**"), std::string::npos);

    vars.CurrentTroopType = "HQ";
    const auto outcome = ReadTroopFile(text, vars);
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->status, UnitBlockOutcome::Status::Added);
    EXPECT_EQ(vars.CurrentTroopType, "FA");
    EXPECT_EQ(vars.Units, std::vector<UnitRec>{riders});

    EXPECT_EQ(ReadTroopFile(text, vars)->status, UnitBlockOutcome::Status::NameTaken);
    EXPECT_EQ(vars.Units.size(), 1u);
}

TEST_F(ListFilesTest, ATroopFileCutShortAddsNothing)
{
    const std::string text = TroopFileText("Iron Legion", Unit("FA", "Riders", {{"Fast", 60}}));
    const auto outcome = ReadTroopFile(std::string_view(text).substr(0, text.find("AW$")), vars);
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->status, UnitBlockOutcome::Status::CutShort);
    EXPECT_TRUE(vars.Units.empty());
}

TEST_F(ListFilesTest, ATroopFileOfAnotherRaceOrOfOneLineIsNotRead)
{
    EXPECT_FALSE(ReadTroopFile(TroopFileText("Orcs", Unit("FA", "Riders", {{"Fast", 60}})), vars).has_value());
    EXPECT_FALSE(ReadTroopFile("Iron Legion\r\n", vars).has_value());
    EXPECT_TRUE(vars.Units.empty());
}

TEST_F(ListFilesTest, AnArmyListChosenAsATroopFileIsRefused)
{
    const std::string list = ArmyListText("Iron Legion", {Unit("HQ", "Guard", {{"Command", 55}})});
    const auto outcome = ReadTroopFile(list, vars);
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->status, UnitBlockOutcome::Status::UnknownTroopType);
    EXPECT_EQ(outcome->troopType, "Version 2.0");
    EXPECT_TRUE(vars.Units.empty());
}

} // namespace
} // namespace evenmarch
