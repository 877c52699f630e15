/*
 * Checks how points are summed per troop type and for the army, and how squads and models are put
 * into words. Two helpers build minimal records; TroopTypeTotals fills one 64-bit slot per troop
 * type, and ArmyTotal adds those slots.
 */
#include "model/ArmyTotals.h"

#include <gtest/gtest.h>

#include <climits>

namespace evenmarch {
namespace {

SquadRec Squad(const std::string& name, std::int32_t modelCount, std::int32_t points = 0)
{
    return SquadRec{name, modelCount, points, {}};
}

// The default single squad matters: a unit with no squads is not listed, so its points would not
// count.
UnitRec Unit(const std::string& troopType, std::int32_t points, std::vector<SquadRec> squads = {Squad("S", 1)})
{
    return UnitRec{"U", troopType, points, std::move(squads)};
}

TEST(ArmyTotals, SumsUnitPointsPerTroopTypeAndForTheArmy)
{
    const std::vector<UnitRec> units{Unit("HQ", 100), Unit("EL", 40), Unit("HQ", 85)};
    const auto totals = TroopTypeTotals(units);
    EXPECT_EQ(totals, (std::array<std::int64_t, 5>{185, 40, 0, 0, 0}));
    EXPECT_EQ(ArmyTotal(totals), 225);
}

TEST(ArmyTotals, UnitsNoListShowsAreNotCounted)
{
    // The first unit's troop type matches no slot and the second has no squads, so only the last
    // unit's 30 points are summed.
    const std::vector<UnitRec> units{Unit("Version 2.0", 500), Unit("TR", 70, {}), Unit("TR", 30)};
    EXPECT_FALSE(IsListedUnit(units[0]));
    EXPECT_FALSE(IsListedUnit(units[1]));
    EXPECT_EQ(TroopTypeTotals(units), (std::array<std::int64_t, 5>{0, 0, 30, 0, 0}));
}

TEST(ArmyTotals, AreExactBeyondTheRangeOfAUnitsPoints)
{
    const std::vector<UnitRec> units{Unit("HQ", INT32_MAX), Unit("HQ", 5), Unit("EL", INT32_MAX)};
    const auto totals = TroopTypeTotals(units);
    EXPECT_EQ(totals[0], std::int64_t{INT32_MAX} + 5);
    EXPECT_EQ(ArmyTotal(totals), 2 * std::int64_t{INT32_MAX} + 5);
}

TEST(ArmyTotals, DoNotDependOnTheOrderOfTheUnits)
{
    // A sum clamped to 32 bits at each step would give INT32_MAX - 10 for HQ in this order but
    // INT32_MAX - 5 in reverse, so comparing both orders exposes clamping.
    const std::vector<UnitRec> units{
        Unit("HQ", INT32_MAX), Unit("HQ", 5), Unit("HQ", -10), Unit("EL", INT32_MIN), Unit("EL", -1)};
    const std::vector<UnitRec> reversed(units.rbegin(), units.rend());
    EXPECT_EQ(TroopTypeTotals(units),
        (std::array<std::int64_t, 5>{std::int64_t{INT32_MAX} - 5, std::int64_t{INT32_MIN} - 1, 0, 0, 0}));
    EXPECT_EQ(TroopTypeTotals(reversed), TroopTypeTotals(units));
}

TEST(ContentText, ListsSquadsAndModelLinesInOrder)
{
    EXPECT_EQ(UnitContentText(Unit("HQ", 0, {Squad("Command Team", 5), Squad("Heavy Team", 3)})),
        "5 Command Team, 3 Heavy Team");
    SquadRec squad = Squad("Band", 6);
    // Two lines share a name, yet they stay separate in the text instead of merging into 5
    // Trooper.
    squad.models = {ModelRec{"Trooper", 4, 10, "", "", "", "", {}, {}, {}, {}},
        ModelRec{"Trooper", 1, 10, "", "", "", "", {}, {}, {}, {}},
        ModelRec{"Sergeant", 1, 15, "", "", "", "", {}, {}, {}, {}}};
    EXPECT_EQ(SquadContentText(squad), "4 Trooper, 1 Trooper, 1 Sergeant");
}

} // namespace
} // namespace evenmarch
