/*
 * Checks the 1-based catalogue entries held by ComVars, the copying of unit records and the lookup
 * of spec lines. An empty name is a gap that stops neither clearing nor searching. A failed lookup
 * gives 0 for an entry and an empty string for a spec line.
 */
#include "model/ComVars.h"

#include <gtest/gtest.h>

namespace evenmarch {
namespace {

UnitRec MakeUnit(const std::string& name, const std::string& troopType, std::int32_t points = 0)
{
    UnitRec unit;
    unit.Name = name;
    unit.TroopType = troopType;
    unit.Points = points;
    unit.Squads.push_back(SquadRec{"Squad", 1, points, {}});
    return unit;
}

TEST(ComVars, ClearCatalogueFromEmptiesEveryEntryFromThereEvenBehindAnEmptyName)
{
    ComVars vars;
    // Entry 1 must survive the first clearing, 2 has the empty name, and 30 lies well beyond that
    // gap.
    for (int index : {1, 2, 30}) {
        AllModelRec& entry = vars.Entry(index);
        entry.Name = index == 2 ? "" : "Trooper";
        entry.TroopType = "TR";
        entry.Points = "10";
        entry.Chars = "3,3,3,3,1,3,1,7,5+";
        entry.MinModels = 5;
        entry.MaxModels = 10;
        entry.WeaponCapacity = 2;
        entry.AbilityLimit = 1;
        // Gives the optional list a value, so that the later check for no value proves a reset.
        entry.StandardWeapons.emplace().Add("Rifle");
    }

    vars.ClearCatalogueFrom(2);

    for (int index : {2, 30}) {
        const AllModelRec& entry = vars.Entry(index);
        EXPECT_EQ(entry.Name, "");
        EXPECT_EQ(entry.Points, "");
        EXPECT_EQ(entry.TroopType, "");
        EXPECT_EQ(entry.Chars, "");
        // The model bounds go back to 1, while the capacity and the ability limit go back to 0.
        EXPECT_EQ(entry.MinModels, 1);
        EXPECT_EQ(entry.MaxModels, 1);
        EXPECT_EQ(entry.WeaponCapacity, 0);
        EXPECT_EQ(entry.AbilityLimit, 0);
        EXPECT_FALSE(entry.StandardWeapons.has_value());
    }
    EXPECT_EQ(vars.FindEntry("Trooper", "TR"), 1);
    vars.ClearCatalogueFrom(1);
    EXPECT_EQ(vars.FindEntry("Trooper", "TR"), 0);
}

TEST(ComVars, FindEntryScansPastAnEmptyName)
{
    ComVars vars;
    for (int index = 1; index <= 25; ++index) {
        vars.Entry(index).Name = index == 20 ? "" : "Entry" + std::to_string(index);
        vars.Entry(index).TroopType = "EL";
    }
    EXPECT_EQ(vars.FindEntry("Entry21", "EL"), 21);
    EXPECT_EQ(vars.FindEntry("Entry21", "HQ"), 0); // the troop type is part of the identity
    EXPECT_EQ(vars.FindEntry("entry21", "EL"), 0); // names compare exactly
    EXPECT_EQ(vars.FindEntry("Entry1", "EL"), 1);
}

TEST(ComVars, CopiedUnitsShareNothingWithTheirSource)
{
    UnitRec source = MakeUnit("A", "HQ");
    source.Squads[0].Models.push_back(
        ModelRec{"Trooper", 5, 10, "", "", "", "3,3", StringList{"Rifle"}, std::nullopt, std::nullopt, std::nullopt});
    UnitRec copy = source;
    // The list sits in an optional, in a model, in a squad, so a shallow copy at one of those
    // levels would show in the source.
    copy.Squads[0].Models[0].StandardWeapons->push_back("Pistol");
    copy.Squads[0].Name = "Changed";
    EXPECT_EQ(source.Squads[0].Models[0].StandardWeapons->size(), 1u);
    EXPECT_EQ(source.Squads[0].Name, "Squad");
}

TEST(FindSpecLine, ReturnsTheFirstLineWhoseFirstFieldMatchesExactly)
{
    // The lowercase line comes first but does not match, and of the two exact matches the earlier
    // one wins.
    const StringList lines{"bolter,24,4,5,Rapid Fire,Lower", "Bolter,24,4,5,Rapid Fire,First", "Bolter,0,0,0,x,Second"};
    EXPECT_EQ(FindSpecLine(lines, "Bolter"), "Bolter,24,4,5,Rapid Fire,First");
    EXPECT_EQ(FindSpecLine(lines, "Bolter "), "");
    EXPECT_EQ(FindSpecLine({}, "Bolter"), "");
}

} // namespace
} // namespace evenmarch
