/*
 * Checks the reference sheet, which gathers the weapons and abilities that the given units carry
 * and looks up their descriptions in the race. SmallRace and Army supply both sides, with names
 * that are described but not carried and names that are carried but not described.
 * CollectReferenceSheet turns them into sorted rows, and ReferenceSheetAsText writes those rows as
 * plain text or Markdown.
 */
#include "model/ReferenceSheet.h"
#include "model/ListAsText.h"

#include "ArmedModel.h"

#include <gtest/gtest.h>

namespace evenmarch {

// GoogleTest finds this by the namespace of ReferenceRow, so it must stand outside the unnamed
// namespace to be sure of printing readable rows when a comparison fails.
void PrintTo(const ReferenceRow& row, std::ostream* out)
{
    *out << row.name;
    for (const std::string& field : row.fields)
        *out << " | " << field;
}

namespace {

// The lists go in as the datafile writes them: "Relic Axe,5" is a name and its points, and the
// sheet has to match by the name alone.
ModelRec Model(
    const std::string& name, StringList standard, StringList replace, StringList additional, StringList abilities)
{
    return testing::ArmedModel(
        name, 1, std::move(standard), std::move(replace), std::move(additional), std::move(abilities));
}

// A small race: the notes and texts hold commas, "blade" and "Blade" differ only in case, and
// "Relic Axe" and "Oath" are carried but not described.
Race SmallRace()
{
    Race race;
    race.name = "Small Race";
    // Only the first commas separate fields, and the last field takes the rest: "Long arm,
    // sighted" is one note. The Cannon is carried by nobody and must not appear.
    race.weaponDescriptions = {"Rifle,24,3,5,Rapid Fire,Long arm, sighted", "Pistol,12,3,6,Pistol,Sidearm",
        "Blade,0,4,6,Close Combat,Tempered", "blade,0,3,6,Close Combat,Knife", "Cannon,48,7,3,Heavy 2,Unused"};
    // An ability has just a name and a text, so everything behind the first comma belongs to the
    // text.
    race.abilityDescriptions
        = {"Banner,Band gains +1 Attack, on the charge", "Stubborn,Reroll morale", "Unused,Never carried"};
    return race;
}

// The captain's rifle is replaced by a pistol; the rifle is shared by the guards, one of whom
// carries the undescribed axe; the banner is squad-wide.
std::vector<UnitRec> Army()
{
    const SquadRec command{"Command", 1, 95,
        {Model("Captain", {"Blade"}, {"Pistol,2"}, {"Relic Axe,5"}, {"1,Stubborn,15,0", "2,Oath,5,0"})}};
    const SquadRec guards{"Guards", 5, 60,
        {Model("Guard", {"Rifle", "blade"}, {}, {}, {"1,Banner,20,1"}),
            Model("Guard", {"Rifle"}, {"Rifle,0"}, {}, {"1,Banner,20,1"})}};
    return {UnitRec{"Captain", "HQ", 95, {command}}, UnitRec{"Guard", "TR", 60, {guards}}};
}

// The pointers lead into the given vector, which must outlive them and must not grow while they
// are used. The tests therefore keep the units in named vectors.
std::vector<const UnitRec*> Pointers(const std::vector<UnitRec>& units)
{
    std::vector<const UnitRec*> pointers;
    for (const UnitRec& unit : units)
        pointers.push_back(&unit);
    return pointers;
}

TEST(ReferenceSheet, ListsEachCarriedNameOnceByNameWithoutRegardToCase)
{
    const std::vector<UnitRec> army = Army();
    const ReferenceSheet sheet = CollectReferenceSheet(SmallRace(), Pointers(army));
    // "Blade" and "blade" sort together but stay two rows with their own descriptions. A name
    // without a description keeps a row with no fields instead of being dropped.
    const std::vector<ReferenceRow> weapons{{"Blade", {"0", "4", "6", "Close Combat", "Tempered"}},
        {"blade", {"0", "3", "6", "Close Combat", "Knife"}}, {"Pistol", {"12", "3", "6", "Pistol", "Sidearm"}},
        {"Relic Axe", {}}, {"Rifle", {"24", "3", "5", "Rapid Fire", "Long arm, sighted"}}};
    const std::vector<ReferenceRow> abilities{
        {"Banner", {"Band gains +1 Attack, on the charge"}}, {"Oath", {}}, {"Stubborn", {"Reroll morale"}}};
    EXPECT_EQ(sheet.weapons, weapons);
    EXPECT_EQ(sheet.abilities, abilities);
}

TEST(ReferenceSheet, HoldsOnlyTheUnitsGiven)
{
    const std::vector<UnitRec> army = Army();
    // Without the captain, the Blade, the Pistol, the axe and his abilities go. The Rifle and the
    // Banner are carried by two lines and are still listed once.
    const ReferenceSheet sheet = CollectReferenceSheet(SmallRace(), {&army[1]});
    std::vector<std::string> names;
    for (const auto* rows : {&sheet.weapons, &sheet.abilities}) {
        for (const ReferenceRow& row : *rows)
            names.push_back(row.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"blade", "Rifle", "Banner"}));
    EXPECT_TRUE(CollectReferenceSheet(SmallRace(), {}).Empty());
}

TEST(ReferenceSheet, FollowsTheArmyAsTextInBothStyles)
{
    const std::vector<UnitRec> army = Army();
    const std::vector<UnitRec> guards{army[1]};
    const ReferenceSheet sheet = CollectReferenceSheet(SmallRace(), Pointers(guards));
    // The plain style labels the short fields and leaves out the captions of the type and the
    // notes.
    EXPECT_EQ(ReferenceSheetAsText(sheet, TextStyle::Plain),
        "\nReference sheet\nWeapons\n"
        "  blade: Range 0, S 3, AP 6, Close Combat, Knife\n"
        "  Rifle: Range 24, S 3, AP 5, Rapid Fire, Long arm, sighted\n"
        "Special abilities\n"
        "  Banner: Band gains +1 Attack, on the charge\n");
    const std::vector<UnitRec> command{army[0]};
    // The row of the Relic Axe is filled up with four empty cells behind the message, so that it
    // has the table's six columns.
    EXPECT_EQ(ReferenceSheetAsText(CollectReferenceSheet(SmallRace(), Pointers(command)), TextStyle::Markdown),
        "\n## Reference sheet\n\n### Weapons\n\n"
        "| Weapon | Range | S | AP | Type | Notes |\n| --- | --- | --- | --- | --- | --- |\n"
        "| Blade | 0 | 4 | 6 | Close Combat | Tempered |\n"
        "| Pistol | 12 | 3 | 6 | Pistol | Sidearm |\n"
        "| Relic Axe | (no description in the datafile) | | | | |\n"
        "\n### Special abilities\n\n"
        "| Ability | Description |\n| --- | --- |\n"
        "| Oath | (no description in the datafile) |\n"
        "| Stubborn | Reroll morale |\n");
    // An empty sheet gives no text at all, not even its heading, so it can be added to any army
    // text.
    EXPECT_EQ(ReferenceSheetAsText(ReferenceSheet{}, TextStyle::Markdown), "");
}

} // namespace
} // namespace evenmarch
