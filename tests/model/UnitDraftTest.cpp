/*
 * Checks the editing of a unit in a draft kept apart from the army list. A draft starts as a new
 * unit or from a stored one, and its squads are changed through squad drafts, whose commit puts
 * the squad into the unit draft. Committing the unit draft does not touch the list either: it
 * returns what to do, which is to add, replace, remove or nothing, and the tests carry that out
 * with Apply or by removing the unit. The expected sums follow from a Trooper at 12 points, a
 * Sergeant or Champion at 25 and a Gunner at 20.
 */
#include "DraftFixture.h"
#include "model/Messages.h"

namespace evenmarch {
namespace {

using UnitDraftTest = DraftTest;

TEST_F(UnitDraftTest, ANewUnitIsNamedWithTheUnitWordAndAppendedWithItsSquads)
{
    BuildUnit("EL", "Other", {{"Champion", 1}});
    UnitDraft draft = UnitDraft::NewUnit(list, kListEncoding, "TR");
    EXPECT_EQ(draft.Name(), "Unit");
    EXPECT_FALSE(draft.StoredUnit().has_value());
    AddSquad(draft, {{"Trooper", 5}});
    AddSquad(draft, {{"Sergeant", 1}});
    EXPECT_EQ(draft.Total(), 85);
    // The draft's total less its first squad: 85 - 60 = 25.
    EXPECT_EQ(draft.TotalWithout(0), 25);
    EXPECT_EQ(draft.ArmyTotalWithoutUnit(), 25);
    // The Champion's 25 in the list and the draft's own 85.
    EXPECT_EQ(draft.ArmyTotal(), 110);
    EXPECT_EQ(list.ArmyTotal(), 25); // nothing reaches the list before the commit

    const ResultWith<UnitCommit> commit = draft.Commit();
    ASSERT_TRUE(commit.IsDone());
    EXPECT_EQ(commit.Get().change, UnitCommit::Change::Add);
    EXPECT_EQ(list.ArmyTotal(), 25); // the commit says what to do; the list's owner does it
    const UnitId added = Apply(commit.Get());
    const UnitRec* unit = list.Find(added);
    ASSERT_NE(unit, nullptr);
    // A new unit goes to the end, behind "Other".
    EXPECT_EQ(list.PositionOf(added), 1u);
    EXPECT_EQ(unit->name, "Unit");
    EXPECT_EQ(unit->troopType, "TR");
    EXPECT_EQ(unit->points, 85);
    ASSERT_EQ(unit->squads.size(), 2u);
    EXPECT_EQ(unit->squads[0].modelCount, 5);
    EXPECT_EQ(list.ArmyTotal(), 110);
}

// The limit counts the draft's own squads with the rest of the army, before anything is committed.
TEST_F(UnitDraftTest, WhatTheLimitLeavesFollowsTheDraft)
{
    BuildUnit("EL", "Other", {{"Champion", 1}}); // 25
    UnitDraft draft = UnitDraft::NewUnit(list, kListEncoding, "TR");
    // Without a limit there is nothing to tell, and the text is empty.
    EXPECT_EQ(draft.PointsLeftText(), "");
    ASSERT_TRUE(list.SetLimit(100).IsDone());
    EXPECT_EQ(draft.PointsLeftText(), "75 left");
    AddSquad(draft, {{"Trooper", 5}}); // 60
    EXPECT_EQ(draft.PointsLeftText(), "15 left");
    AddSquad(draft, {{"Sergeant", 1}}); // 25
    // 100 - 25 - 60 - 25 = -10, shown as a positive number with "over" instead of a minus sign.
    EXPECT_EQ(draft.PointsLeftText(), "10 over");
    // Takes out the Sergeant's squad, so its 25 points are free again.
    draft.RemoveSquad(1);
    EXPECT_EQ(draft.PointsLeftText(), "15 left");
}

TEST_F(UnitDraftTest, ANewUnitWithoutSquadsAddsNothing)
{
    UnitDraft draft = UnitDraft::NewUnit(list, kListEncoding, "EL");
    // There is no stored unit to delete, so having no squads does not make this commit a removal.
    EXPECT_FALSE(draft.CommitDeletesUnit());
    const ResultWith<UnitCommit> commit = draft.Commit();
    // The commit succeeds, it just has nothing to do; an empty new unit is not treated as an
    // error.
    ASSERT_TRUE(commit.IsDone());
    EXPECT_EQ(commit.Get().change, UnitCommit::Change::Nothing);
    EXPECT_TRUE(list.Empty());
}

struct NameCase {
    bool editBeta; // else a new Troops unit
    const char* name;
    bool done;
};

// A fixture with parameters needs both bases: DraftTest for the list and its helpers, and the
// interface for GetParam.
class UnitDraftNames : public DraftTest, public ::testing::WithParamInterface<NameCase> { };

TEST_P(UnitDraftNames, LeaveOutTheEditedUnitOnly)
{
    BuildUnit("TR", "Alpha", {{"Trooper", 3}});
    const UnitId beta = BuildUnit("TR", "Beta", {{"Trooper", 4}});
    BuildUnit("EL", "Gamma", {{"Veteran", 1}});
    const std::vector<UnitRec> before = list.Units();

    std::optional<UnitDraft> draft = GetParam().editBeta ? UnitDraft::EditUnit(list, kListEncoding, beta)
                                                         : UnitDraft::NewUnit(list, kListEncoding, "TR");
    ASSERT_TRUE(draft.has_value());
    // A new draft without squads would commit to nothing, and the unit count at the end relies on
    // one being added.
    if (!GetParam().editBeta)
        AddSquad(*draft, {{"Trooper", 3}});
    draft->SetName(GetParam().name);
    // CheckName gives the answer beforehand that the commit gives afterwards.
    EXPECT_EQ(draft->CheckName().IsDone(), GetParam().done);
    const ResultWith<UnitCommit> commit = draft->Commit();
    EXPECT_EQ(commit.IsDone(), GetParam().done) << GetParam().name;
    if (!GetParam().done) {
        EXPECT_EQ(commit.Message(), messages::kUnitNameTaken);
        EXPECT_EQ(list.Units(), before);
        // The refused draft stays whole: another name commits it.
        draft->SetName("Delta");
        const ResultWith<UnitCommit> again = draft->Commit();
        ASSERT_TRUE(again.IsDone());
        Apply(again.Get());
        // The edited unit keeps its place in the middle, so Gamma stays last, while a new one is
        // appended as the fourth.
        EXPECT_EQ(list.Units().back().name, GetParam().editBeta ? "Gamma" : "Delta");
        EXPECT_EQ(list.Size(), GetParam().editBeta ? 3u : 4u);
    }
}

// A name has to be free only within its troop type, so Gamma, an EL unit, does not stand in the
// way. Case counts, so "alpha" differs from "Alpha". An edited unit may keep its own name, and an
// empty one is accepted.
INSTANTIATE_TEST_SUITE_P(Cases, UnitDraftNames,
    ::testing::Values(NameCase{false, "Alpha", false}, NameCase{false, "alpha", true}, NameCase{false, "Gamma", true},
        NameCase{true, "Alpha", false}, NameCase{true, "Beta", true}, NameCase{true, "Gamma", true},
        NameCase{true, "", true}));

TEST_F(UnitDraftTest, AnEditedUnitTakesThePlaceOfTheStoredOneWithItsIdentity)
{
    const UnitId line = BuildUnit("TR", "Line", {{"Trooper", 3}, {"Trooper", 4}, {"Trooper", 5}});
    BuildUnit("TR", "After", {{"Gunner", 1}});
    // A copy, not a reference, as it has to show the old state after the draft has been changed.
    const UnitRec stored = *list.Find(line);

    std::optional<UnitDraft> draft = UnitDraft::EditUnit(list, kListEncoding, line);
    ASSERT_TRUE(draft.has_value());
    EXPECT_EQ(draft->Name(), "Line");
    EXPECT_EQ(draft->ArmyTotalWithoutUnit(), 20);
    // Squads are counted from 0, so this is the one with 4 Troopers.
    std::optional<SquadDraft> second = SquadDraft::EditSquad(*draft, 1);
    ASSERT_TRUE(second.has_value());
    ASSERT_TRUE(second->SetText(0, LineField::Count, "6"));
    // Reaches the unit draft only; the stored unit is checked to be unchanged further down.
    second->Commit();
    AddSquad(*draft, {{"Sergeant", 1}});
    // The second squad counts with its new 6 Troopers, 6 * 12 = 72, for a sum of 193.
    EXPECT_EQ(draft->Total(), 36 + 72 + 60 + 25);

    const ResultWith<UnitCommit> commit = draft->Commit();
    ASSERT_TRUE(commit.IsDone());
    EXPECT_EQ(commit.Get().change, UnitCommit::Change::Replace);
    EXPECT_EQ(commit.Get().stored, line);
    EXPECT_EQ(*list.Find(line), stored);
    EXPECT_EQ(Apply(commit.Get()), line);
    EXPECT_EQ(list.PositionOf(line), 0u);
    // Looked up again after the commit was applied, so that it shows the unit now in the list.
    const UnitRec& edited = *list.Find(line);
    std::vector<int> counts;
    for (const SquadRec& squad : edited.squads)
        counts.push_back(squad.modelCount);
    // The changed squad stays second and the new one comes last.
    EXPECT_EQ(counts, (std::vector<int>{3, 6, 5, 1}));
    EXPECT_EQ(edited.points, 193);
    EXPECT_EQ(list.ArmyTotal(), 213);
}

TEST_F(UnitDraftTest, AnEditedUnitCommittedAsItWasChangesNothing)
{
    const UnitId line = BuildUnit("TR", "Line", {{"Trooper", 3}, {"Trooper", 4}});
    std::optional<UnitDraft> draft = UnitDraft::EditUnit(list, kListEncoding, line);
    ASSERT_TRUE(draft.has_value());
    // A squad opened and committed as it was, a name typed back as it was.
    std::optional<SquadDraft> squad = SquadDraft::EditSquad(*draft, 1);
    ASSERT_TRUE(squad.has_value());
    squad->Commit();
    // The name passes through another value and returns. What decides is whether the result
    // differs from the stored unit, not whether something was typed.
    draft->SetName("Lin");
    draft->SetName("Line");

    const ResultWith<UnitCommit> commit = draft->Commit();
    ASSERT_TRUE(commit.IsDone());
    EXPECT_EQ(commit.Get().change, UnitCommit::Change::Nothing);
}

TEST_F(UnitDraftTest, AnEditedUnitLeftWithoutSquadsIsDeletedByItsCommit)
{
    BuildUnit("TR", "Kept", {{"Trooper", 3}});
    const UnitId doomed = BuildUnit("TR", "Doomed", {{"Trooper", 3}});
    std::optional<UnitDraft> draft = UnitDraft::EditUnit(list, kListEncoding, doomed);
    ASSERT_TRUE(draft.has_value());
    // Still false while a squad is left; it turns true once the last one is removed.
    EXPECT_FALSE(draft->CommitDeletesUnit());
    draft->RemoveSquad(0);
    EXPECT_EQ(draft->Total(), 0);
    EXPECT_TRUE(draft->CommitDeletesUnit());

    const ResultWith<UnitCommit> commit = draft->Commit();
    ASSERT_TRUE(commit.IsDone());
    EXPECT_EQ(commit.Get().change, UnitCommit::Change::Remove);
    EXPECT_EQ(commit.Get().stored, doomed);
    // Carried out here by the identity that came with the commit. The list hands back the unit's
    // old position, 1, behind "Kept".
    const std::optional<RemovedUnit> removed = list.Remove(commit.Get().stored);
    ASSERT_TRUE(removed.has_value());
    EXPECT_EQ(removed->position, 1u);
    EXPECT_EQ(list.Size(), 1u);
    EXPECT_EQ(list.Find(doomed), nullptr);
}

TEST_F(UnitDraftTest, ADroppedDraftLeavesTheArmyListAsItWas)
{
    const UnitId kept = BuildUnit("TR", "Kept", {{"Trooper", 3}, {"Trooper", 4}});
    const std::vector<UnitRec> before = list.Units();
    {
        // Lives only in this block and is dropped at its end without a commit.
        std::optional<UnitDraft> draft = UnitDraft::EditUnit(list, kListEncoding, kept);
        ASSERT_TRUE(draft.has_value());
        draft->SetName("Renamed");
        AddSquad(*draft, {{"Sergeant", 1}});
        AddSquad(*draft, {{"Trooper", 9}});
        draft->RemoveSquad(0);
        // After the removal this is the former second squad. Its own draft is never committed
        // either, so the changed points stay out of the unit draft too.
        std::optional<SquadDraft> squad = SquadDraft::EditSquad(*draft, 0);
        ASSERT_TRUE(squad.has_value());
        squad->SetText(0, LineField::Points, "99");
    }
    EXPECT_EQ(list.Units(), before);
}

TEST_F(UnitDraftTest, AnEmptiedNameFallsBackToTheUnitWordWhenTheSquadsChange)
{
    UnitDraft draft = UnitDraft::NewUnit(list, kListEncoding, "TR");
    draft.SetName("");
    EXPECT_EQ(draft.Name(), ""); // typing keeps what is typed
    AddSquad(draft, {{"Trooper", 3}});
    EXPECT_EQ(draft.Name(), "Unit");

    draft.SetName("");
    // The fallback to the unit word comes with the squad's commit, even when the number of squads
    // stays at 1.
    SquadDraft::NewSquad(draft).Commit(); // a new squad left empty adds nothing, yet counts
    EXPECT_EQ(draft.Squads().size(), 1u);
    EXPECT_EQ(draft.Name(), "Unit");

    draft.SetName("");
    draft.RemoveSquad(0);
    EXPECT_EQ(draft.Name(), "Unit");

    // A stored unit without a name opens with the unit word.
    ASSERT_TRUE(list.Add(UnitRec{"", "TR", 0, {SquadRec{"Squad", 0, 0, {}}}}).IsDone());
    EXPECT_EQ(UnitDraft::EditUnit(list, kListEncoding, list.IdAt(0))->Name(), "Unit");
}

TEST_F(UnitDraftTest, TheEquipmentOfASquadIsEachKindOnceWithoutRegardToCase)
{
    UnitDraft draft = UnitDraft::NewUnit(list, kListEncoding, "TR");
    SquadDraft squad = SquadDraft::NewSquad(draft);
    for (const auto& [entry, count] :
        std::vector<std::pair<std::string, int>>{{"Trooper", 4}, {"Trooper", 1}, {"Sergeant", 1}, {"Gunner", 1}})
        ASSERT_TRUE(squad.AddModels(Entry(entry, "TR"), count, false));
    ASSERT_TRUE(squad.TakeWeapon(0, 1)); // Knife,3
    ASSERT_TRUE(squad.TakeAbility(1, 0)); // 1,Banner,10,1 onto every line
    squad.Commit();

    const SquadEquipment equipment = draft.EquipmentOf(0);
    // "bolter" stands for each spelling of the same weapon, in the one that was met first.
    EXPECT_EQ(
        equipment.standardWeapons.lines(), (StringList{"bolter", "Pistol", "Sword"})); // the Sergeant's came first
    // Each kind of equipment is gathered by itself, so "Bolter" is listed here although the
    // standard weapons hold "bolter". Costs are left out as well: "Knife,3" becomes "Knife".
    EXPECT_EQ(equipment.replaceWeapons.lines(), StringList{"Bolter"});
    EXPECT_EQ(equipment.additionalWeapons.lines(), StringList{"Knife"});
    EXPECT_EQ(equipment.abilities.lines(), StringList{"Banner"});
    // The draft has one squad, so index 1 is past the end and gives empty equipment.
    EXPECT_TRUE(draft.EquipmentOf(1).standardWeapons.empty());
}

} // namespace
} // namespace evenmarch
