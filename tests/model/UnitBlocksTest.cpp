/*
 * Checks that units written as text blocks read back the same, and that blocks the reader cannot
 * take are refused without leaving a part of them in the army. Model and Unit build the records,
 * Written turns them into text, and ReadAll runs the reader over a text to its end, gathering
 * accepted units in the army and one outcome per block. Cut or odd texts are put together line by
 * line with Lines. Squad and unit totals do not stand in the text, so the tests also check what
 * the reader works out.
 */
#include "model/UnitBlocks.h"
#include "model/Messages.h"
#include "model/PointsRule.h"

#include <gtest/gtest.h>

namespace evenmarch {
namespace {

// Lists left out stay nullopt, which is not the same as a list: an absent list writes no line,
// while a list of one empty string writes an empty line. The count is narrowed to one byte, so
// pass 0 to 255.
ModelRec Model(const std::string& name, int count, int points, OptionalStringList standard = std::nullopt,
    OptionalStringList replace = std::nullopt, OptionalStringList additional = std::nullopt,
    OptionalStringList abilities = std::nullopt)
{
    ModelRec model;
    model.name = name;
    model.count = static_cast<std::uint8_t>(count);
    model.points = points;
    model.characteristics = "3,3,3,3,1,3,1,7,5+";
    model.standardWeapons = std::move(standard);
    model.replaceWeapons = std::move(replace);
    model.additionalWeapons = std::move(additional);
    model.specialAbilities = std::move(abilities);
    return model;
}

// A unit as the reader recomputes it: squad and unit totals by the points rule.
UnitRec Unit(const std::string& troopType, const std::string& name, std::vector<std::vector<ModelRec>> squads)
{
    UnitRec unit{name, troopType, 0, {}};
    int number = 1;
    for (auto& models : squads) {
        // The models are moved into the squad here, so the totals below have to be taken from
        // squad.models and no longer from the loop variable.
        SquadRec squad{"Squad " + std::to_string(number++), 0, 0, std::move(models)};
        squad.points = SquadPoints(squad.models);
        squad.modelCount = SquadModelCount(squad.models);
        unit.points += squad.points;
        unit.squads.push_back(std::move(squad));
    }
    return unit;
}

std::string Written(const std::vector<UnitRec>& units)
{
    std::string out;
    WriteUnits(out, units);
    return out;
}

// Each line gets a CR LF, the last one too. A text that stops in the middle of a line has to be
// joined on by hand.
std::string Lines(std::initializer_list<const char*> lines)
{
    std::string text;
    for (const char* line : lines)
        text += std::string(line) + "\r\n";
    return text;
}

std::vector<UnitBlockOutcome> ReadAll(const std::string& text, std::vector<UnitRec>& army)
{
    LineReader reader(text);
    std::vector<UnitBlockOutcome> outcomes;
    // Built from the army before the first block is read, so the names of units already in it
    // count as taken. The one object then serves every block of the text.
    TakenUnitNames taken(army);
    while (!reader.AtEnd())
        outcomes.push_back(ReadUnitBlock(reader, army, taken));
    return outcomes;
}

TEST(UnitBlocks, ModelBlockLinesAndMarkers)
{
    // A model is its name, count, points, three empty lines, the characteristics, the standard
    // weapons on one line joined by commas, and then the three markers with their lists. The Aide
    // has no standard weapons, so "RW$" follows his characteristics directly.
    const UnitRec unit
        = Unit("HQ", "Guard", {{Model("Captain", 1, 50, StringList{"Pistol", "Rifle"}), Model("Aide", 2, 12)}});
    EXPECT_EQ(Written({unit}),
        Lines({"HQ", "Guard", "Squad 1", "Captain", "1", "50", "", "", "", "3,3,3,3,1,3,1,7,5+", "Pistol,Rifle", "RW$",
            "AW$", "SP$", "#", "Aide", "2", "12", "", "", "", "3,3,3,3,1,3,1,7,5+", "RW$", "AW$", "SP$"}));
}

TEST(UnitBlocks, SquadsAndUnitsAreSeparatedNotTerminated)
{
    // The smallest list that needs each separator exactly once: "#" between models M and N, "*"
    // between the two squads of A, "**" between the units A and B.
    const std::vector<UnitRec> units{Unit("HQ", "A", {{Model("M", 1, 1), Model("N", 1, 1)}, {Model("O", 1, 1)}}),
        Unit("EL", "B", {{Model("P", 1, 1)}})};
    const std::string text = Written(units);
    std::vector<std::string> markers;
    std::istringstream lines(text);
    // getline splits at the line feed only, so the carriage return is still on the line. It is
    // part of the comparison and is cut off before the marker is kept.
    for (std::string line; std::getline(lines, line);)
        if (line == "#\r" || line == "*\r" || line == "**\r")
            markers.push_back(line.substr(0, line.size() - 1));
    EXPECT_EQ(markers, (std::vector<std::string>{"#", "*", "**"}));
    // Nothing follows the last unit, not even a "**": the text stops with the five characters of
    // its last marker line.
    EXPECT_EQ(text.substr(text.size() - 5), "SP$\r\n");
}

TEST(UnitBlocks, RoundTripRestoresTheListAndWritesTheSameBytes)
{
    // The units mix absent lists, lists with costs and an empty replace entry. The HQ unit after
    // the EL one shows that units keep their order and are not sorted by troop type.
    const std::vector<UnitRec> units{
        Unit("HQ", "Command",
            {{Model("Captain", 1, 50, StringList{"Pistol"}, std::nullopt, StringList{"Flamer,6"}),
                 Model("Trooper", 5, 10, std::nullopt, StringList{"Rifle", "Launcher,15", ""}, std::nullopt,
                     StringList{"1,Scouts,20,1", "1,Grit,2,0"})},
                {Model("Trooper", 3, 10)}}),
        Unit("EL", "Blades", {{Model("Veteran", 4, 18)}}), Unit("HQ", "Second", {{Model("Captain", 1, 55)}})};

    std::vector<UnitRec> army;
    const auto outcomes = ReadAll(Written(units), army);
    ASSERT_EQ(outcomes.size(), 3u);
    // Equal only if the reader arrives at the same squad and unit totals as the Unit helper.
    EXPECT_EQ(army, units);
    EXPECT_EQ(outcomes.back().troopType, "HQ");
    EXPECT_EQ(Written(army), Written(units));
}

TEST(UnitBlocks, ReadingAcceptsLineFeedsAlone)
{
    std::string text = Written({Unit("TR", "Line", {{Model("Trooper", 5, 10, StringList{"Rifle"})}})});
    std::string bare;
    // Drops the carriage returns, so that the same text ends its lines with a line feed alone.
    for (char c : text)
        if (c != '\r')
            bare += c;
    std::vector<UnitRec> army;
    ReadAll(bare, army);
    ASSERT_EQ(army.size(), 1u);
    // 5 Troopers at 10 points; the standard weapon adds no cost.
    EXPECT_EQ(army[0].points, 50);
    EXPECT_EQ(army[0].squads[0].models[0].standardWeapons, StringList{"Rifle"});
}

// One squad with the totals expected for it; the text in what is shown when a check fails.
struct PointsCase {
    const char* what;
    std::vector<ModelRec> models;
    std::int32_t points;
    std::int32_t modelCount;
};

class SquadPointsOnReading : public ::testing::TestWithParam<PointsCase> { };

TEST_P(SquadPointsOnReading, FollowTheSquadPointsRule)
{
    std::vector<UnitRec> army;
    ReadAll(Written({Unit("TR", "U", {GetParam().models})}), army);
    ASSERT_EQ(army.size(), 1u);
    EXPECT_EQ(army[0].squads[0].points, GetParam().points) << GetParam().what;
    EXPECT_EQ(army[0].squads[0].modelCount, GetParam().modelCount) << GetParam().what;
    // The unit has this one squad, so its total is the squad's.
    EXPECT_EQ(army[0].points, GetParam().points) << GetParam().what;
}

// An ability ending in 1 is paid once for the squad, one ending in 0 for each model. In the first
// case the replaced weapon adds 15 to each of 5 Troopers, and Scouts is paid once though both
// lines hold it: 50 + 75 + 20 + 30 = 175. In the third, each A costs 15 + 5 for the Flamer + 3 for
// the Knife + 2 for Grit = 25, so the squad costs 100 + 25 for B + 10 for the Banner = 135.
INSTANTIATE_TEST_SUITE_P(Cases, SquadPointsOnReading,
    ::testing::Values(
        PointsCase{"a replaced weapon and a squad-wide ability held by both lines",
            {Model(
                 "Trooper", 5, 10, std::nullopt, StringList{"Launcher,15"}, std::nullopt, StringList{"1,Scouts,20,1"}),
                Model("Sergeant", 1, 30, std::nullopt, std::nullopt, std::nullopt, StringList{"1,Scouts,20,1"})},
            5 * 10 + 5 * 15 + 20 + 30, 6},
        PointsCase{"two squad-wide abilities count once",
            {Model("A", 2, 5, std::nullopt, std::nullopt, std::nullopt, StringList{"1,Banner,20,1", "1,Drum,5,1"}),
                Model("B", 2, 5, std::nullopt, std::nullopt, std::nullopt, StringList{"1,Banner,20,1", "1,Drum,5,1"})},
            4 * 5 + 25, 4},
        PointsCase{"per-model options",
            {Model("A", 4, 15, std::nullopt, StringList{"Rifle", "Flamer,5"}, StringList{"Knife,3"},
                 StringList{"1,Grit,2,0", "1,Banner,10,1"}),
                Model("B", 1, 25)},
            4 * 25 + 25 + 10, 5},
        PointsCase{"a slot holding its default weapon costs nothing",
            {Model("A", 3, 10, std::nullopt, StringList{"Rifle", ""})}, 30, 3}));

TEST(UnitBlocks, AnEmptyReplaceLineSurvivesTheRoundTrip)
{
    const UnitRec unit = Unit("TR", "U", {{Model("A", 1, 1, std::nullopt, StringList{""})}});
    // The empty entry has a line of its own between the markers. Without it the list would look
    // just like an absent one.
    EXPECT_NE(Written({unit}).find("RW$\r\n\r\nAW$\r\n"), std::string::npos);
    std::vector<UnitRec> army;
    ReadAll(Written({unit}), army);
    // Has to come back as a list with one empty entry, not as nullopt.
    EXPECT_EQ(army.at(0).squads.at(0).models.at(0).replaceWeapons, StringList{""});
}

TEST(UnitBlocks, NumbersBeyondThirtyTwoBitsSaturate)
{
    // A count is one byte, written as such; points and costs are read leniently and saturate.
    const std::string model
        = Lines({"255", "99999999999", "", "", "", "", "RW$", "AW$", "SP$", "1,Grit,99999999999,0"});
    std::vector<UnitRec> army;
    // The model text starts at the count, so the name "Huge" has to be the last line before it.
    ReadAll(Lines({"HQ", "Giants", "Squad", "Huge"}) + model
            + Lines({"#", "Tiny", "255", "-99999999999", "", "", "", "", "RW$", "AW$", "SP$"}),
        army);
    ASSERT_EQ(army.size(), 1u);
    const SquadRec& squad = army[0].squads.at(0);
    ASSERT_EQ(squad.models.size(), 2u);
    EXPECT_EQ(squad.models[0].count, 255);
    // 99999999999 is above 2147483647, the largest 32-bit value, and is held there instead of
    // wrapping around.
    EXPECT_EQ(squad.models[0].points, INT32_MAX);
    EXPECT_EQ(squad.models[1].count, 255);
    EXPECT_EQ(squad.models[1].points, INT32_MIN);
    // 255 models at the saturated most (ability cost saturating on top of it) and 255 at the least.
    EXPECT_EQ(squad.points, 255 * std::int64_t{INT32_MAX} + 255 * std::int64_t{INT32_MIN});
    // Both come to 255 * 2147483647 - 255 * 2147483648 = -255. Each product alone is far beyond 32
    // bits, so the totals have to be summed in 64.
    EXPECT_EQ(army[0].points, squad.points);
}

TEST(UnitBlocks, AMarkerLikeAbilityLineEndsTheModelEarly)
{
    // "#" ends the abilities, so "1,Aim,3,0" starts a second model that never reaches its markers.
    const UnitRec unit = Unit("TR", "U",
        {{Model("A", 1, 1, std::nullopt, std::nullopt, std::nullopt, StringList{"1,Grit,2,0", "#", "1,Aim,3,0"})}});
    std::vector<UnitRec> army;
    const auto outcomes = ReadAll(Written({unit}), army);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].status, UnitBlockOutcome::Status::CutShort);
    // The first model had been read whole, yet it is refused together with the rest of its unit.
    EXPECT_TRUE(army.empty());
}

// Standard weapons share one line with commas between them, so a comma inside a name cannot be
// told from a separator. This is a list that does not survive the round trip.
TEST(UnitBlocks, AStandardWeaponWithACommaReadsBackAsTwo)
{
    const UnitRec unit = Unit("TR", "U", {{Model("A", 1, 1, StringList{"Axe,Shield"})}});
    std::vector<UnitRec> army;
    ReadAll(Written({unit}), army);
    EXPECT_EQ(army.at(0).squads.at(0).models.at(0).standardWeapons, (StringList{"Axe", "Shield"}));
}

TEST(UnitBlocks, ABlockCutShortBeforeItsMarkersIsRefused)
{
    // The cuts fall within the replaced weapons before "AW$", right after the points, within the
    // additional weapons before "SP$", and after the count of a second model whose squad already
    // holds a whole one.
    const std::vector<std::string> cuts{
        Lines({"HQ", "Cut", "Squad", "Captain", "1", "50", "", "", "", "5,5", "Rifle", "RW$", "Launcher,15"}),
        Lines({"HQ", "Cut", "Squad", "Captain", "1", "50"}),
        Lines({"HQ", "Cut", "Squad", "Captain", "1", "50", "", "", "", "5,5", "RW$", "AW$", "Blade,5"}),
        Lines({"HQ", "Cut", "Squad", "A", "1", "5", "", "", "", "", "RW$", "AW$", "SP$", "#", "B", "1"}),
    };
    for (const std::string& text : cuts) {
        // A fresh army for each text, so that the check for emptiness speaks of this text alone.
        std::vector<UnitRec> army;
        const auto outcomes = ReadAll(text, army);
        ASSERT_EQ(outcomes.size(), 1u) << text;
        EXPECT_EQ(outcomes[0].status, UnitBlockOutcome::Status::CutShort) << text;
        EXPECT_EQ(RefusalMessage(outcomes[0], UnitFileKind::ArmyList), messages::kFileCutShort);
        EXPECT_TRUE(army.empty()) << text;
    }
    // After its "SP$" marker a block may end anywhere: the abilities are the last lines we write.
    std::vector<UnitRec> army;
    ReadAll(Lines({"HQ", "Whole", "Squad", "A", "1", "5", "", "", "", "", "RW$", "AW$", "SP$", "1,Grit,2,0"}), army);
    ASSERT_EQ(army.size(), 1u);
    EXPECT_EQ(army[0].squads.at(0).models.at(0).specialAbilities, StringList{"1,Grit,2,0"});
}

TEST(UnitBlocks, ATextEndingRightAfterASeparatorOrBeforeASquadsFirstModelIsCutShort)
{
    // A model that is whole up to its "SP$". Added after a squad's name it completes the block, so
    // what makes the texts below too short is what follows it or its absence.
    const std::string model = Lines({"A", "1", "5", "", "", "", "", "RW$", "AW$", "SP$"});
    // A separator promises another model, squad or unit. When the text ends behind it, the block
    // before it is refused too, although it was whole, and there is one outcome for both.
    const std::vector<std::string> cuts{
        Lines({"HQ", "Cut", "Squad"}) + model + Lines({"#"}), Lines({"HQ", "Cut", "Squad"}) + model + Lines({"*"}),
        Lines({"HQ", "Cut", "Squad"}) + model + Lines({"*", "Second"}),
        Lines({"HQ", "Cut", "Squad"}) + model + Lines({"**"}),
        Lines({"HQ", "Cut", "Squad"}) + model + "**", // no line end after the last line
        Lines({"HQ", "Cut", "Squad"}), Lines({"HQ", "Cut"}), Lines({"HQ"}),
        Lines({"Odd", "Cut", "Squad"}) + model + Lines({"**"}), // a block skipped up to the end
    };
    for (const std::string& text : cuts) {
        std::vector<UnitRec> army;
        const auto outcomes = ReadAll(text, army);
        ASSERT_EQ(outcomes.size(), 1u) << text;
        EXPECT_EQ(outcomes[0].status, UnitBlockOutcome::Status::CutShort) << text;
        EXPECT_TRUE(army.empty()) << text;
    }
}

TEST(UnitBlocks, FileTextInARefusalIsShownEscaped)
{
    std::vector<UnitRec> army;
    // The first line, where the troop type belongs, holds the control characters 0x1b and 0x07.
    // The messages show them as readable text such as \x1b, so they do not reach the screen as
    // they are.
    const auto outcomes = ReadAll(Lines({"\x1b]0;x\x07", "Odd"}), army);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(RefusalMessage(outcomes[0], UnitFileKind::ArmyList),
        "This list holds a unit of the unknown troop type '\\x1b]0;x\\x07'. That unit was left out.");
    // The same outcome reads differently for a troop file: there the one unit is the whole
    // content, so nothing is added, while an army list only leaves that unit out.
    EXPECT_EQ(RefusalMessage(outcomes[0], UnitFileKind::TroopFile),
        "This is not a troop file of the loaded race: its unit's troop type '\\x1b]0;x\\x07' is none of HQ, EL, TR, "
        "FA and HS. Nothing was added.");
    // This outcome is made by hand, as no reading is needed for the message. The byte 0xff is not
    // escaped but shown as the character U+00FF, which is 0xc3 0xbf in UTF-8.
    EXPECT_EQ(
        RefusalMessage({UnitBlockOutcome::Status::NameTaken, "EL", "Blades\x1b[2J\xff", {}}, UnitFileKind::TroopFile),
        "This troopfile is a Elite type that allready contains a unit with the name 'Blades\\x1b[2J\xc3\xbf'! Please "
        "rename this unit before loading this troopfile or pick another troopfile");
}

TEST(UnitBlocks, ATakenNameIsRefusedAndTheListStaysAsItWas)
{
    std::vector<UnitRec> army;
    army.push_back(Unit("EL", "Blades", {{Model("A", 1, 1)}}));
    // Same troop type and name but another model, so the check of the model's name below can tell
    // a unit left alone from one that was replaced.
    const auto outcomes = ReadAll(Written({Unit("EL", "Blades", {{Model("B", 2, 2)}})}), army);
    ASSERT_FALSE(outcomes.empty());
    EXPECT_EQ(outcomes[0].status, UnitBlockOutcome::Status::NameTaken);
    // The type code EL appears as the word "Elite". The whole message is compared letter by
    // letter.
    EXPECT_EQ(RefusalMessage(outcomes[0], UnitFileKind::TroopFile),
        "This troopfile is a Elite type that allready contains a unit with the name 'Blades'! Please rename this "
        "unit before loading this troopfile or pick another troopfile");
    ASSERT_EQ(army.size(), 1u);
    EXPECT_EQ(army[0].squads[0].models[0].name, "A");
}

TEST(UnitBlocks, AnUnknownTroopTypeIsRefusedAndItsBlockSkipped)
{
    std::vector<UnitRec> army;
    // "Version 2.0" stands where a troop type is expected. The reader has to skip as far as the
    // "**", so that the next block starts at its own first line, "FA".
    const std::string text
        = Lines({"Version 2.0", "Odd", "Squad", "A", "1", "1", "", "", "", "", "RW$", "AW$", "SP$", "**"})
        + Written({Unit("FA", "Riders", {{Model("Rider", 3, 20)}})});
    const auto outcomes = ReadAll(text, army);
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[0].status, UnitBlockOutcome::Status::UnknownTroopType);
    EXPECT_NE(RefusalMessage(outcomes[0], UnitFileKind::TroopFile).find("not a troop file of the loaded race"),
        std::string::npos);
    // The refusal does not end the reading: the unit behind the skipped block is still added.
    ASSERT_EQ(army.size(), 1u);
    EXPECT_EQ(army[0].name, "Riders");
}

} // namespace
} // namespace evenmarch
