/*
 * Checks the draft behind the squad editor: adding lines of models, typing into their fields,
 * taking and dropping weapons and abilities, and the totals that follow each step. A SquadDraft is
 * made from a UnitDraft, which is made from the list; changes stay in the draft until Commit puts
 * the squad into the unit draft. Lines, offers and slots are addressed by index from 0, and a call
 * that can't be carried out answers false or empty. The expected points follow one rule: a line's
 * count times the points of one model with its extras, with a squad-wide ability paid once.
 */
#include "DraftFixture.h"
#include "model/PointsRule.h"

#include <algorithm>
#include <climits>

namespace evenmarch {
namespace {

// A squad draft in a new unit draft of a troop type, holding one line per (entry, count).
class SquadDraftTest : public DraftTest {
protected:
    // Replaces both drafts, unit first, since the squad draft is made from it. The reference
    // returned is good until the next call. A refused line is only recorded as a failure, so the
    // caller goes on with the lines that were accepted.
    SquadDraft& Squad(
        const std::string& troopType, const std::vector<std::pair<std::string, int>>& lines, bool linePerModel = false)
    {
        unit.emplace(UnitDraft::NewUnit(list, kListEncoding, troopType));
        squad.emplace(SquadDraft::NewSquad(*unit));
        for (const auto& [entry, count] : lines)
            EXPECT_TRUE(squad->AddModels(Entry(entry, troopType), count, linePerModel)) << entry;
        return *squad;
    }

    // Takes or swaps the item of a list by its text, as a click on it would pick it.
    static std::size_t IndexOf(const StringList& items, const std::string& text)
    {
        // A text that is not on offer records a failure and gives the size of the list, an index
        // one past its last item.
        const auto found = std::find(items.begin(), items.end(), text);
        EXPECT_NE(found, items.end()) << text;
        return static_cast<std::size_t>(found - items.begin());
    }

    // Members are destroyed in reverse order, so the squad draft goes before the unit draft that
    // it commits into.
    std::optional<UnitDraft> unit;
    std::optional<SquadDraft> squad;
};

TEST_F(SquadDraftTest, TheWorkedExampleOfThePointsRule)
{
    // The veteran costs 15 and gets a carbine for 5, a knife for 3 and grit for 2, which makes 25
    // a model. The squad is then 4 x 25 + 25 for the champion + 10 for the banner = 135. The
    // banner is squad-wide, so it is not in the model's 25.
    SquadDraft& draft = Squad("EL", {{"Veteran", 4}, {"Champion", 1}});
    ReplacementOffer offer = draft.OfferReplacements(0, 0);
    EXPECT_EQ(offer.alternatives, StringList{"Carbine,5"});
    ASSERT_TRUE(draft.SwapReplacement(offer, 0));
    ASSERT_TRUE(draft.TakeWeapon(0, IndexOf(draft.OfferedWeapons(0), "Knife,3")));
    ASSERT_TRUE(draft.TakeAbility(0, IndexOf(draft.OfferedAbilities(0), "1,Grit,2,0")));
    ASSERT_TRUE(draft.TakeAbility(0, IndexOf(draft.OfferedAbilities(0), "1,Banner,10,1")));

    EXPECT_EQ(draft.ModelTotal(0), 25);
    EXPECT_EQ(draft.SquadTotal(), 135);
    EXPECT_EQ(draft.UnitTotal(), 135);
    EXPECT_EQ(draft.ArmyTotal(), 135);
    // Until here the unit draft holds no squad, although the draft's unit and army totals already
    // count it.
    draft.Commit();
    ASSERT_EQ(unit->Squads().size(), 1u);
    EXPECT_EQ(unit->Squads()[0].points, 135);
    EXPECT_EQ(unit->Squads()[0].modelCount, 5);
    EXPECT_EQ(unit->Total(), 135);
}

struct TypedCase {
    LineField field;
    const char* text;
    bool accepted;
    int count; // the line's count afterwards
    int points; // its points
    const char* chars; // its characteristics
    const char* front; // its front armour
};

class TypedValues : public SquadDraftTest, public ::testing::WithParamInterface<TypedCase> { };

TEST_P(TypedValues, AreReadAsTheSquadEditorReadsThem)
{
    SquadDraft& draft = Squad("HS", {{"Tank", 1}});
    const TypedCase& c = GetParam();
    // A refused text must leave the line as it was, so every field is compared in every case and
    // not only the one typed into.
    EXPECT_EQ(draft.SetText(0, c.field, c.text), c.accepted) << c.text;
    const ModelRec& line = draft.Lines()[0];
    EXPECT_EQ(line.count, c.count) << c.text;
    EXPECT_EQ(line.points, c.points) << c.text;
    EXPECT_EQ(line.characteristics, c.chars) << c.text;
    EXPECT_EQ(line.frontArmour, c.front) << c.text;
}

// Nine values in one text. The cases show WS as the first, BS as the second and Sv as the last;
// typing into one must leave the other eight and all commas in place.
constexpr const char* kTankChars = "0,3,0,0,0,0,0,0,0";

// A count is strict: up to three digits and at most 255, or empty for 0. Points are read
// leniently: "12a" stops at the letter and gives 12, "$1F" is hexadecimal for 31, and a number too
// large ends at the largest 32 bit value. Characteristics and armour are kept as typed, so "13a"
// stays "13a" and an emptied WS leaves only its comma.
INSTANTIATE_TEST_SUITE_P(Cases, TypedValues,
    ::testing::Values(TypedCase{LineField::Count, "3", true, 3, 100, kTankChars, "12"},
        TypedCase{LineField::Count, "255", true, 255, 100, kTankChars, "12"},
        TypedCase{LineField::Count, "007", true, 7, 100, kTankChars, "12"},
        TypedCase{LineField::Count, "", true, 0, 100, kTankChars, "12"},
        TypedCase{LineField::Count, "256", false, 1, 100, kTankChars, "12"}, // one byte holds no more
        TypedCase{LineField::Count, "1000", false, 1, 100, kTankChars, "12"},
        TypedCase{LineField::Count, "0007", false, 1, 100, kTankChars, "12"}, // three digits at most
        TypedCase{LineField::Count, "x", false, 1, 100, kTankChars, "12"},
        TypedCase{LineField::Count, "-3", false, 1, 100, kTankChars, "12"},
        TypedCase{LineField::Count, " 4", false, 1, 100, kTankChars, "12"},
        TypedCase{LineField::Points, "90", true, 1, 90, kTankChars, "12"},
        TypedCase{LineField::Points, "12a", true, 1, 12, kTankChars, "12"},
        TypedCase{LineField::Points, "-12a", true, 1, 12, kTankChars, "12"}, // a stopped number drops its sign
        TypedCase{LineField::Points, "-12", true, 1, -12, kTankChars, "12"},
        TypedCase{LineField::Points, "$1F", true, 1, 31, kTankChars, "12"},
        TypedCase{LineField::Points, "", true, 1, 0, kTankChars, "12"},
        TypedCase{LineField::Points, "99999999999", true, 1, INT32_MAX, kTankChars, "12"},
        TypedCase{LineField::BS, "4", true, 1, 100, "0,4,0,0,0,0,0,0,0", "12"},
        TypedCase{LineField::Sv, "3+", true, 1, 100, "0,3,0,0,0,0,0,0,3+", "12"},
        TypedCase{LineField::WS, "", true, 1, 100, ",3,0,0,0,0,0,0,0", "12"},
        TypedCase{LineField::FrontArmour, "13a", true, 1, 100, kTankChars, "13a"}));

// The tank's own values are the yardstick: 100 points, BS 3, Sv "0", front armour 12 and rear
// armour 10.
struct StandingCase {
    LineField field;
    const char* text;
    Deviation standing;
};

class Standings : public SquadDraftTest, public ::testing::WithParamInterface<StandingCase> { };

TEST_P(Standings, CompareWithTheCatalogueAsTheColoursDo)
{
    SquadDraft& draft = Squad("HS", {{"Tank", 1}});
    const StandingCase& c = GetParam();
    // The first form judges a text before it is stored, the second the value already in the line.
    // Both have to agree, or a field would change its standing once the typing is done.
    EXPECT_EQ(draft.Standing(0, c.field, c.text), c.standing) << c.text;
    ASSERT_TRUE(draft.SetText(0, c.field, c.text));
    EXPECT_EQ(draft.Standing(0, c.field), c.standing) << c.text;
}

// Points, BS and armour compare as numbers: "0x64" is 100, "3a" counts as 3, and rear armour "9"
// is below "10" although it would sort behind it as text. An empty Sv sorts before "0" and is thus
// below. A count has no catalogue value to differ from.
INSTANTIATE_TEST_SUITE_P(Cases, Standings,
    ::testing::Values(StandingCase{LineField::Points, "90", Deviation::Below},
        StandingCase{LineField::Points, "140", Deviation::Above},
        StandingCase{LineField::Points, "100", Deviation::Same},
        StandingCase{LineField::Points, "0x64", Deviation::Same}, StandingCase{LineField::BS, "4", Deviation::Above},
        StandingCase{LineField::BS, "2", Deviation::Below}, StandingCase{LineField::BS, "3a", Deviation::Same},
        StandingCase{LineField::Sv, "3+", Deviation::Above}, // compared as text: "3+" sorts after "0"
        StandingCase{LineField::Sv, "", Deviation::Below}, StandingCase{LineField::FrontArmour, "13", Deviation::Above},
        StandingCase{LineField::RearArmour, "9", Deviation::Below},
        StandingCase{LineField::Count, "3", Deviation::Same}));

TEST_F(SquadDraftTest, ALineWithoutACatalogueEntryKeepsItsValuesAndIsOfferedNothing)
{
    SquadDraft& draft = Squad("TR", {{"Trooper", 5}});
    // The line keeps its own name and is looked up by it, so renaming the entry leaves the line
    // without one. It can still be edited, but there is nothing to compare with, restore or offer.
    race.Entry(Entry("Trooper", "TR")).name = "Renamed"; // as after loading another datafile
    ASSERT_TRUE(draft.SetText(0, LineField::Points, "1"));
    EXPECT_EQ(draft.EntryOf(0), nullptr);
    EXPECT_EQ(draft.Standing(0, LineField::Points), Deviation::Same);
    EXPECT_FALSE(draft.DiffersFromCatalogue(0));
    EXPECT_FALSE(draft.RestoreDefaults(0));
    EXPECT_EQ(draft.Lines()[0].points, 1);
    EXPECT_TRUE(draft.OfferedWeapons(0).empty());
    EXPECT_TRUE(draft.OfferedAbilities(0).empty());
    EXPECT_TRUE(draft.OfferReplacements(0, 0).alternatives.empty());
    EXPECT_EQ(draft.FreeWeaponPicks(0), -2); // no capacity, two standard weapons
    // The counters stop at 0 here, while the free picks above go below it.
    EXPECT_EQ(draft.WeaponCounter(0), 0);
    EXPECT_EQ(draft.AbilityCounter(0), 0);
}

TEST_F(SquadDraftTest, TotalsFollowEveryTypedValue)
{
    BuildUnit("EL", "Other", {{"Champion", 1}}); // 25 elsewhere in the army
    SquadDraft& draft = Squad("TR", {{"Trooper", 5}});
    // The model total is that of a single model, so it stays at 12 while the count changes. With
    // six models at 14 points the squad is 84 and the army 84 + 25 = 109. An emptied count makes
    // the squad 0 but leaves the model's 12.
    const struct {
        LineField field;
        const char* text;
        int model, squad, army;
    } steps[] = {{LineField::Count, "", 12, 0, 25}, {LineField::Count, "6", 12, 72, 97},
        {LineField::Points, "10", 10, 60, 85}, {LineField::Points, "14", 14, 84, 109},
        {LineField::Points, "12", 12, 72, 97}};
    EXPECT_EQ(draft.SquadTotal(), 60);
    EXPECT_EQ(draft.ArmyTotal(), 85);
    for (const auto& step : steps) {
        ASSERT_TRUE(draft.SetText(0, step.field, step.text));
        EXPECT_EQ(draft.ModelTotal(0), step.model) << step.text;
        EXPECT_EQ(draft.SquadTotal(), step.squad) << step.text;
        EXPECT_EQ(draft.UnitTotal(), step.squad) << step.text;
        EXPECT_EQ(draft.ArmyTotal(), step.army) << step.text;
    }
    EXPECT_EQ(draft.ModelTotal(1), 0);
}

TEST_F(SquadDraftTest, WhatTheLimitLeavesFollowsEveryTypedValue)
{
    BuildUnit("EL", "Other", {{"Champion", 1}}); // 25 elsewhere in the army
    ASSERT_TRUE(list.SetLimit(97).IsDone());
    SquadDraft& draft = Squad("TR", {{"Trooper", 5}}); // 60
    // 97 - 25 - 60 = 12. With six models the army is exactly at 97, which is "0 left" and not
    // over; seven make 109 and so "12 over".
    EXPECT_EQ(draft.PointsLeftText(), "12 left");
    const struct {
        const char* count;
        const char* left;
    } steps[] = {{"6", "0 left"}, {"7", "12 over"}, {"", "72 left"}};
    for (const auto& step : steps) {
        ASSERT_TRUE(draft.SetText(0, LineField::Count, step.count));
        EXPECT_EQ(draft.PointsLeftText(), step.left) << step.count;
    }
    // The limit is changed while the draft is open, and the text must follow it. Without a limit
    // there is nothing to show.
    ASSERT_TRUE(list.SetLimit(std::nullopt).IsDone());
    EXPECT_EQ(draft.PointsLeftText(), "");
}

// An emptied count is no models of that line. (The squad editor's grid stopped counting every line
// while the first count was empty, and stored points that reading the list back disagreed with.)
TEST_F(SquadDraftTest, AnEmptiedCountLeavesOutThatLineOnly)
{
    SquadDraft& draft = Squad("TR", {{"Trooper", 5}, {"Gunner", 1}});
    // The banner is taken while the line still has five models. It stays on the first line when
    // the count is emptied, so its 10 points are paid even though that line has no models left.
    ASSERT_TRUE(draft.TakeAbility(0, IndexOf(draft.OfferedAbilities(0), "1,Banner,10,1")));
    ASSERT_TRUE(draft.SetText(0, LineField::Count, ""));
    EXPECT_EQ(draft.SquadTotal(), 20 + 10);
    EXPECT_EQ(draft.ModelTotal(0), 12);
    draft.Commit();
    const SquadRec& stored = unit->Squads().at(0);
    EXPECT_EQ(stored.modelCount, 1);
    EXPECT_EQ(stored.points, SquadPoints(stored.models)); // what the list file's reader computes
}

TEST_F(SquadDraftTest, ASquadBeingEditedCountsTheUnitsOtherSquadsOnce)
{
    // Each pair becomes a squad of its own, so the unit has squads of 36 and 48 points.
    const UnitId line = BuildUnit("TR", "Line", {{"Trooper", 3}, {"Trooper", 4}});
    std::optional<UnitDraft> draft = UnitDraft::EditUnit(list, kListEncoding, line);
    std::optional<SquadDraft> second = SquadDraft::EditSquad(*draft, 1);
    ASSERT_TRUE(second.has_value());
    EXPECT_FALSE(second->IsNew());
    EXPECT_EQ(second->SquadTotal(), 48);
    EXPECT_EQ(second->UnitTotal(), 84);
    ASSERT_TRUE(second->SetText(0, LineField::Count, "10"));
    // The edited squad takes the place of the stored one: 36 + 10 x 12 = 156. Adding it to the
    // stored unit would count the old 48 points a second time.
    EXPECT_EQ(second->UnitTotal(), 156);
    EXPECT_EQ(second->ArmyTotal(), 156);
    // The unit has squads 0 and 1 only, and an index behind the last gives no draft.
    EXPECT_FALSE(SquadDraft::EditSquad(*draft, 2).has_value());
}

TEST_F(SquadDraftTest, DefaultsComeBackFromTheCatalogueAndLeaveCountAndWeaponsAlone)
{
    SquadDraft& draft = Squad("HS", {{"Tank", 2}});
    EXPECT_FALSE(draft.DiffersFromCatalogue(0));
    // The count is among the edits on purpose: it is no catalogue value, so restoring must leave
    // it at 3.
    const struct {
        LineField field;
        const char* text;
    } edits[] = {{LineField::Points, "90"}, {LineField::BS, "4"}, {LineField::Sv, "3+"}, {LineField::RearArmour, "9"},
        {LineField::Count, "3"}};
    for (const auto& edit : edits)
        ASSERT_TRUE(draft.SetText(0, edit.field, edit.text));
    EXPECT_TRUE(draft.DiffersFromCatalogue(0));

    // Restoring reaches the points, the characteristics and the armour in one call, after which
    // each edited field stands as Same again.
    ASSERT_TRUE(draft.RestoreDefaults(0));
    EXPECT_FALSE(draft.DiffersFromCatalogue(0));
    const ModelRec& tank = draft.Lines()[0];
    EXPECT_EQ(tank.points, 100);
    EXPECT_EQ(tank.characteristics, kTankChars);
    EXPECT_EQ(tank.rearArmour, "10");
    EXPECT_EQ(tank.count, 3);
    EXPECT_EQ(tank.standardWeapons, StringList{"Bolter"});
    for (LineField field : {LineField::Points, LineField::BS, LineField::Sv, LineField::RearArmour})
        EXPECT_EQ(draft.Standing(0, field), Deviation::Same);

    // Armour counts by its number: "012" is no difference, a count never is.
    ASSERT_TRUE(draft.SetText(0, LineField::FrontArmour, "012"));
    ASSERT_TRUE(draft.SetText(0, LineField::Count, "1"));
    EXPECT_FALSE(draft.DiffersFromCatalogue(0));
}

// What a squad already holds, and the smallest and largest count that may then be added of one
// entry.
struct LimitCase {
    const char* what;
    std::vector<std::pair<std::string, int>> held;
    const char* entry;
    int minimum;
    int maximum;
};

class AddModelsLimits : public SquadDraftTest, public ::testing::WithParamInterface<LimitCase> { };

TEST_P(AddModelsLimits, FollowTheEntryAndTheFirstLineOfIt)
{
    const LimitCase& c = GetParam();
    SquadDraft& draft = Squad("TR", {});
    // The held lines go through the same limits, so a case may only hold what could be added one
    // after the other.
    for (const auto& [entry, count] : c.held)
        ASSERT_TRUE(draft.AddModels(Entry(entry, "TR"), count, false));
    const int entry = Entry(c.entry, "TR");
    const CountLimits limits = draft.LimitsFor(entry);
    EXPECT_EQ(limits.minimum, c.minimum) << c.what;
    EXPECT_EQ(limits.maximum, c.maximum) << c.what;

    const std::vector<ModelRec> before = draft.Lines();
    // One beyond either end must be refused in both ways of adding, and refusing must not leave a
    // half-added line behind.
    EXPECT_FALSE(draft.AddModels(entry, c.maximum + 1, false)) << c.what;
    EXPECT_FALSE(draft.AddModels(entry, c.minimum - 1, true)) << c.what;
    EXPECT_EQ(draft.Lines(), before) << c.what;
    // Where the maximum is 0 this asks for zero models, which is refused as well.
    EXPECT_EQ(draft.AddModels(entry, c.maximum, false), c.maximum > 0) << c.what;
}

// The Trooper allows 3 to 10. With four held the minimum is met, so one is enough and 10 - 4 = 6
// may follow. With lines of 4 and 2 the answer is still 6 and not 4, because the second line is
// not looked at. A Recruit can't be added at all.
INSTANTIATE_TEST_SUITE_P(Cases, AddModelsLimits,
    ::testing::Values(LimitCase{"none held", {}, "Trooper", 3, 10},
        LimitCase{"four held", {{"Trooper", 4}}, "Trooper", 1, 6},
        LimitCase{"ten held", {{"Trooper", 10}}, "Trooper", 0, 0},
        LimitCase{"only the first line of the entry counts", {{"Trooper", 4}, {"Trooper", 2}}, "Trooper", 1, 6},
        LimitCase{"no Max key", {}, "Recruit", 0, 0},
        LimitCase{"another entry held", {{"Trooper", 10}}, "Sergeant", 1, 1}));

TEST_F(SquadDraftTest, ModelsComeAsOneLineOrOneLinePerModel)
{
    SquadDraft& draft = Squad("TR", {});
    EXPECT_EQ(draft.Name(), "Squad");
    EXPECT_TRUE(draft.IsNew());
    EXPECT_FALSE(draft.HasModels());
    // Every entry of the troop type is offered, in catalogue order, even the Recruit whose limits
    // are both 0.
    const std::vector<int> offered = draft.EntriesOnOffer();
    std::vector<std::string> names;
    for (int entry : offered)
        names.push_back(race.Entry(entry).name);
    EXPECT_EQ(names, (std::vector<std::string>{"Trooper", "Sergeant", "Recruit", "Gunner"}));
    EXPECT_FALSE(draft.AddModels(Entry("Veteran", "EL"), 1, false)); // another troop type's entry
    EXPECT_FALSE(draft.AddModels(0, 1, false));

    // One line per model gives five lines with a count of 1 each, so that models can be armed
    // differently; the Sergeant makes the sixth.
    ASSERT_TRUE(draft.AddModels(Entry("Trooper", "TR"), 5, true));
    ASSERT_TRUE(draft.AddModels(Entry("Sergeant", "TR"), 1, false));
    ASSERT_EQ(draft.Lines().size(), 6u);
    for (std::size_t line = 0; line < 5; ++line)
        EXPECT_EQ(draft.Lines()[line].count, 1);
    const ModelRec& trooper = draft.Lines()[0];
    EXPECT_EQ(trooper.points, 12);
    EXPECT_EQ(trooper.standardWeapons, (StringList{"Pistol", "Sword"}));
    EXPECT_EQ(trooper.replaceWeapons, StringList{"Bolter"});
    // A list without items is stored as no list, not as an empty one.
    EXPECT_FALSE(trooper.additionalWeapons.has_value());
    EXPECT_FALSE(trooper.specialAbilities.has_value());
    EXPECT_EQ(draft.SquadTotal(), 5 * 12 + 25);

    ASSERT_TRUE(draft.DeleteLine(5));
    EXPECT_FALSE(draft.DeleteLine(5));
    EXPECT_EQ(draft.SquadTotal(), 60);
}

TEST_F(SquadDraftTest, TheWeaponCapacityCountsReplaceSlotsInTheCounterOnly)
{
    SquadDraft& draft = Squad("TR", {{"Trooper", 5}});
    EXPECT_EQ(draft.OfferedWeapons(0), (StringList{"Grenade,4", "Knife,3"}));
    // The Trooper's capacity is 3. Its two standard weapons leave one free pick, but the counter
    // also takes off the replace slot and shows 0. Taking a weapon goes by the free picks, so the
    // knife can still be had.
    EXPECT_EQ(draft.FreeWeaponPicks(0), 1);
    EXPECT_EQ(draft.WeaponCounter(0), 0);

    ASSERT_TRUE(draft.TakeWeapon(0, 1));
    EXPECT_EQ(draft.Lines()[0].additionalWeapons, StringList{"Knife,3"});
    // What is left stays on offer even though the capacity is used up; it is the taking that is
    // refused.
    EXPECT_EQ(draft.OfferedWeapons(0), StringList{"Grenade,4"});
    EXPECT_EQ(draft.FreeWeaponPicks(0), 0);
    EXPECT_EQ(draft.ModelTotal(0), 15);
    EXPECT_FALSE(draft.TakeWeapon(0, 0)); // the capacity is used up
    EXPECT_FALSE(draft.DropWeapon(0, 1));

    ASSERT_TRUE(draft.DropWeapon(0, 0));
    // Dropping the last extra weapon has to remove the list itself, so that the line equals one
    // that never had an extra.
    EXPECT_FALSE(draft.Lines()[0].additionalWeapons.has_value());
    EXPECT_EQ(draft.OfferedWeapons(0), (StringList{"Grenade,4", "Knife,3"}));
    EXPECT_EQ(draft.ModelTotal(0), 12);
}

TEST_F(SquadDraftTest, TheAbilityLimitStopsFurtherPicksUntilOneIsDropped)
{
    SquadDraft& draft = Squad("TR", {{"Trooper", 5}});
    // The Trooper may have one ability. The banner stays on offer after Grit is taken, but can't
    // be taken until Grit is dropped.
    EXPECT_EQ(draft.AbilityCounter(0), 1);
    ASSERT_TRUE(draft.TakeAbility(0, IndexOf(draft.OfferedAbilities(0), "1,Grit,2,0")));
    EXPECT_EQ(draft.AbilityCounter(0), 0);
    EXPECT_EQ(draft.OfferedAbilities(0), StringList{"1,Banner,10,1"});
    EXPECT_FALSE(draft.TakeAbility(0, 0));
    ASSERT_TRUE(draft.DropAbility(0, 0));
    EXPECT_EQ(draft.AbilityCounter(0), 1);
    ASSERT_TRUE(draft.TakeAbility(0, IndexOf(draft.OfferedAbilities(0), "1,Banner,10,1")));
}

TEST_F(SquadDraftTest, AReplaceSlotOffersItsAlternativesAndSwapsBothWays)
{
    SquadDraft& draft = Squad("TR", {{"Trooper", 5}});
    ReplacementOffer offer = draft.OfferReplacements(0, 0);
    EXPECT_EQ(offer.alternatives, (StringList{"Plasma gun,10", "Melta gun,15"}));
    // The swap changes the offer too: the plasma gun goes into the slot, and the Bolter that was
    // there joins the end of the alternatives. The model costs 12 + 10 = 22 and the five of them
    // 110.
    ASSERT_TRUE(draft.SwapReplacement(offer, 0));
    EXPECT_EQ(draft.Lines()[0].replaceWeapons, StringList{"Plasma gun,10"});
    EXPECT_EQ(offer.alternatives, (StringList{"Melta gun,15", "Bolter"}));
    EXPECT_EQ(draft.ModelTotal(0), 22);
    EXPECT_EQ(draft.SquadTotal(), 110);
    // Offered afresh, the slot's default weapon comes first.
    EXPECT_EQ(draft.OfferReplacements(0, 0).alternatives, (StringList{"Bolter", "Melta gun,15"}));

    // The weapon that came out last is always at the end of the offer, here at index 1. The offer
    // from the first swap is used on, since a fresh one has another order.
    ASSERT_TRUE(draft.SwapReplacement(offer, 1)); // a second swap of the last takes it back
    EXPECT_EQ(draft.Lines()[0].replaceWeapons, StringList{"Bolter"});
    EXPECT_EQ(draft.ModelTotal(0), 12);
    EXPECT_FALSE(draft.SwapReplacement(offer, 2));
    // The Trooper has a single replace slot, so slot 1 has no alternatives.
    EXPECT_TRUE(draft.OfferReplacements(0, 1).alternatives.empty());
}

TEST_F(SquadDraftTest, ASquadWideAbilityIsHeldByEveryLineAndPaidOnceFromTheFirst)
{
    SquadDraft& draft = Squad("TR", {{"Trooper", 5}, {"Trooper", 5}, {"Trooper", 5}});
    // The ability is taken on the middle line but must land on all three. Its 10 points are added
    // once for the 15 models and don't show in the line's model total.
    ASSERT_TRUE(draft.TakeAbility(1, IndexOf(draft.OfferedAbilities(1), "1,Banner,10,1")));
    for (const ModelRec& line : draft.Lines())
        EXPECT_EQ(line.specialAbilities, StringList{"1,Banner,10,1"});
    EXPECT_EQ(draft.SquadTotal(), 15 * 12 + 10);
    EXPECT_EQ(draft.ModelTotal(1), 12);

    // Lines added afterwards do not receive it.
    ASSERT_TRUE(draft.AddModels(Entry("Gunner", "TR"), 1, false));
    EXPECT_FALSE(draft.Lines()[3].specialAbilities.has_value());

    // Dropping it on one line takes it from all lines, also when that is not the line it was taken
    // on.
    ASSERT_TRUE(draft.DropAbility(2, 0));
    for (const ModelRec& line : draft.Lines())
        EXPECT_FALSE(line.specialAbilities.has_value()) << line.name;
    EXPECT_EQ(draft.SquadTotal(), 15 * 12 + 20);

    // A per-model ability stays with its line.
    ASSERT_TRUE(draft.TakeAbility(2, IndexOf(draft.OfferedAbilities(2), "1,Grit,2,0")));
    EXPECT_EQ(draft.Lines()[2].specialAbilities, StringList{"1,Grit,2,0"});
    EXPECT_FALSE(draft.Lines()[0].specialAbilities.has_value());
    EXPECT_EQ(draft.SquadTotal(), 15 * 12 + 20 + 5 * 2);
}

TEST_F(SquadDraftTest, ASquadWideAbilityStopsCountingWhenTheFirstLineNoLongerHoldsIt)
{
    SquadDraft& draft = Squad("TR", {{"Gunner", 1}, {"Trooper", 5}});
    ASSERT_TRUE(draft.TakeAbility(1, IndexOf(draft.OfferedAbilities(1), "1,Banner,10,1")));
    EXPECT_EQ(draft.SquadTotal(), 20 + 60 + 10);
    // The new Gunner comes after the banner was taken and so doesn't hold it. That is what makes
    // the two deletions differ: the banner is paid while a holder is first, and no longer when
    // this Gunner is.
    ASSERT_TRUE(draft.AddModels(Entry("Gunner", "TR"), 1, false));
    ASSERT_TRUE(draft.DeleteLine(0)); // the first line is now the Trooper line, which holds it
    EXPECT_EQ(draft.SquadTotal(), 60 + 20 + 10);
    ASSERT_TRUE(draft.DeleteLine(0)); // now the new Gunner line, which never received it
    EXPECT_EQ(draft.SquadTotal(), 20);
}

TEST_F(SquadDraftTest, CommitPlacesTheSquadOrRemovesItWhenItHasNoModels)
{
    const UnitId line = BuildUnit("TR", "Line", {{"Trooper", 3}, {"Trooper", 4}, {"Trooper", 5}});
    std::optional<UnitDraft> draft = UnitDraft::EditUnit(list, kListEncoding, line);

    std::optional<SquadDraft> second = SquadDraft::EditSquad(*draft, 1);
    second->SetName("Renamed");
    // The second squad grows from four to five models and from 48 to 48 + 25 = 73 points. Commit
    // must put it back at its own place, between the other two.
    ASSERT_TRUE(second->AddModels(Entry("Sergeant", "TR"), 1, false));
    second->Commit();
    ASSERT_EQ(draft->Squads().size(), 3u);
    EXPECT_EQ(draft->Squads()[1].name, "Renamed");
    EXPECT_EQ(draft->Squads()[1].modelCount, 5);
    EXPECT_EQ(draft->Squads()[1].points, 48 + 25);
    EXPECT_EQ(draft->Squads()[2].modelCount, 5);

    std::optional<SquadDraft> first = SquadDraft::EditSquad(*draft, 0);
    // The squad had one line, so it is now empty. Committing it removes it from the unit, and the
    // squads behind move up: "Renamed" is found at index 0.
    ASSERT_TRUE(first->DeleteLine(0));
    EXPECT_FALSE(first->HasModels());
    first->Commit();
    ASSERT_EQ(draft->Squads().size(), 2u);
    EXPECT_EQ(draft->Squads()[0].name, "Renamed");
    EXPECT_EQ(draft->Total(), 73 + 60);

    // A new squad without models was never in the unit, so committing it must neither add nor
    // remove one.
    SquadDraft::NewSquad(*draft).Commit();
    EXPECT_EQ(draft->Squads().size(), 2u);

    SquadDraft cancelled = SquadDraft::NewSquad(*draft); // dropped without a commit
    ASSERT_TRUE(cancelled.AddModels(Entry("Trooper", "TR"), 3, false));
    EXPECT_EQ(draft->Squads().size(), 2u);
}

TEST_F(SquadDraftTest, TheNameBoxOffersTheOwnNameTheFileThenTheTroopTypesEntries)
{
    SquadDraft& draft = Squad("TR", {});
    // The squad's own name stands first, then the given names in their order, then the entries of
    // the troop type.
    EXPECT_EQ(draft.NameSuggestions({"Red Band", "Blue Band"}),
        (StringList{"Squad", "Red Band", "Blue Band", "Trooper", "Sergeant", "Recruit", "Gunner"}));
    draft.SetName("Gunner");
    // "Gunner" is both the squad's name and an entry; it is listed once, at the front.
    EXPECT_EQ(draft.NameSuggestions({}), (StringList{"Gunner", "Trooper", "Sergeant", "Recruit"}));
}

} // namespace
} // namespace evenmarch
