/*
 * Checks the catalogue of a Race, the copying of unit records and the look-up of a description
 * line. Entries are addressed by number from 1, and FindEntry answers 0 when nothing matches. An
 * entry with an empty name may stand between others, so neither clearing nor searching may stop at
 * one.
 */
#include "model/Race.h"

#include <gtest/gtest.h>

namespace evenmarch {
namespace {

// One squad of one model, with the unit's points repeated in it.
UnitRec MakeUnit(const std::string& name, const std::string& troopType, std::int32_t points = 0)
{
    UnitRec unit;
    unit.name = name;
    unit.troopType = troopType;
    unit.points = points;
    unit.squads.push_back(SquadRec{"Squad", 1, points, {}});
    return unit;
}

TEST(Race, ClearCatalogueFromEmptiesEveryEntryFromThereEvenBehindAnEmptyName)
{
    Race race;
    // Entry 2 has data but no name, and 30 lies far behind it, so clearing that stops at the first
    // empty name would leave 30 filled.
    for (int index : {1, 2, 30}) {
        CatalogueEntry& entry = race.Entry(index);
        entry.name = index == 2 ? "" : "Trooper";
        entry.troopType = "TR";
        entry.points = "10";
        entry.characteristics = "3,3,3,3,1,3,1,7,5+";
        entry.minModels = 5;
        entry.maxModels = 10;
        entry.weaponCapacity = 2;
        entry.abilityLimit = 1;
        entry.standardWeapons.emplace().Add("Rifle");
    }

    race.ClearCatalogueFrom(2);

    for (int index : {2, 30}) {
        const CatalogueEntry& entry = race.Entry(index);
        EXPECT_EQ(entry.name, "");
        EXPECT_EQ(entry.points, "");
        EXPECT_EQ(entry.troopType, "");
        EXPECT_EQ(entry.characteristics, "");
        // A cleared entry goes back to one model at least and at most, not to 0.
        EXPECT_EQ(entry.minModels, 1);
        EXPECT_EQ(entry.maxModels, 1);
        EXPECT_EQ(entry.weaponCapacity, 0);
        EXPECT_EQ(entry.abilityLimit, 0);
        EXPECT_FALSE(entry.standardWeapons.has_value());
    }
    // Entry 1 lies before the start and must survive; clearing from 1 then removes it too.
    EXPECT_EQ(race.FindEntry("Trooper", "TR"), 1);
    race.ClearCatalogueFrom(1);
    EXPECT_EQ(race.FindEntry("Trooper", "TR"), 0);
}

TEST(Race, FindEntryScansPastAnEmptyName)
{
    Race race;
    for (int index = 1; index <= 25; ++index) {
        // The gap at 20 lies just before the entry looked for, so a search that ended there would
        // answer 0 instead of 21.
        race.Entry(index).name = index == 20 ? "" : "Entry" + std::to_string(index);
        race.Entry(index).troopType = "EL";
    }
    EXPECT_EQ(race.FindEntry("Entry21", "EL"), 21);
    EXPECT_EQ(race.FindEntry("Entry21", "HQ"), 0); // the troop type is part of the identity
    EXPECT_EQ(race.FindEntry("entry21", "EL"), 0); // names compare exactly
    EXPECT_EQ(race.FindEntry("Entry1", "EL"), 1);
}

TEST(Race, CopiedUnitsShareNothingWithTheirSource)
{
    UnitRec source = MakeUnit("A", "HQ");
    source.squads[0].models.push_back(
        ModelRec{"Trooper", 5, 10, "", "", "", "3,3", StringList{"Rifle"}, std::nullopt, std::nullopt, std::nullopt});
    UnitRec copy = source;
    // The weapons are an optional list inside a model inside a squad. Changing the copy at that
    // depth shows that no level is shared.
    copy.squads[0].models[0].standardWeapons->push_back("Pistol");
    copy.squads[0].name = "Changed";
    EXPECT_EQ(source.squads[0].models[0].standardWeapons->size(), 1u);
    EXPECT_EQ(source.squads[0].name, "Squad");
}

TEST(FindSpecLine, ReturnsTheFirstLineWhoseFirstFieldMatchesExactly)
{
    // The first line differs only in case and the last repeats the name, so an exact comparison
    // that takes the first match has one answer. A blank after the name is no match, and nothing
    // found gives an empty text.
    const StringList lines{"bolter,24,4,5,Rapid Fire,Lower", "Bolter,24,4,5,Rapid Fire,First", "Bolter,0,0,0,x,Second"};
    EXPECT_EQ(FindSpecLine(lines, "Bolter"), "Bolter,24,4,5,Rapid Fire,First");
    EXPECT_EQ(FindSpecLine(lines, "Bolter "), "");
    EXPECT_EQ(FindSpecLine({}, "Bolter"), "");
}

} // namespace
} // namespace evenmarch
