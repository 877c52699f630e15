/*
 * Checks an ArmyList, the ordered units of an army of one race, against names, ids, totals, limits
 * and warnings worked out by hand or recounted from its units. A change returns what is needed to
 * take it back, and a refused change must leave the units as they were. Ids are given out in
 * rising order as units arrive, so the tests write them as plain numbers that depend on earlier
 * additions. A unit's position counts the whole list, while its row counts the units of its troop
 * type. Names are unique within a troop type but not across types.
 */
#include "model/ArmyList.h"
#include "model/ArmyTotals.h"
#include "model/ListFiles.h"
#include "model/Messages.h"

#include "ReadableUnits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <functional>
#include <random>

namespace evenmarch {
namespace {

// The unit has one squad because a unit without squads is left out of the totals and counts. The
// points are set as given and are not worked out from models, which lets a test use any figure,
// INT32_MAX included.
UnitRec Unit(const std::string& troopType, const std::string& name, std::int32_t points)
{
    return UnitRec{name, troopType, points, {SquadRec{"Squad", 1, points, {}}}};
}

using testing::RealUnit;

// A copy of the unit right after it, as the army document puts it.
ResultWith<UnitId> Duplicate(ArmyList& list, UnitId id)
{
    const std::optional<UnitRec> copy = list.CopyOf(id);
    if (!copy)
        return ResultWith<UnitId>::Refused({});
    // CopyOf has just found the unit, so PositionOf holds a value here. The insert place is at
    // most the size of the list, which Insert takes as the end.
    return list.Insert(*list.PositionOf(id) + 1, *copy);
}

std::vector<std::string> NamesOf(const ArmyList& list)
{
    std::vector<std::string> names;
    for (const UnitRec& unit : list.Units())
        names.push_back(unit.troopType + ":" + unit.name);
    return names;
}

// Writes down every notification as a short line.
struct Recorder : ArmyListObserver {
    void UnitInserted(UnitId id) override { events.push_back("inserted " + std::to_string(id.value)); }
    void UnitChanged(UnitId id) override { events.push_back("changed " + std::to_string(id.value)); }
    void UnitRemoved(UnitId id, const UnitRec& unit, int row) override
    {
        events.push_back("removed " + std::to_string(id.value) + " " + unit.troopType + " row " + std::to_string(row));
    }
    void ListReset() override { events.push_back("reset"); }
    void TotalsChanged() override { events.push_back("totals"); }
    void PointsLimitChanged() override { events.push_back("limit"); }

    std::vector<std::string> events;
};

class ArmyListTest : public ::testing::Test {
protected:
    void SetUp() override { race.name = "Iron Legion"; }

    // Alpha (HQ), Blades (EL), Beta (HQ): ids 1, 2, 3.
    void AddThree()
    {
        // The elements of an initializer list are const, so the loop takes a copy of each and
        // moves that copy into the list. The total afterwards is 100 + 40 + 85 = 225 points, which
        // later tests build on.
        for (UnitRec unit : {Unit("HQ", "Alpha", 100), Unit("EL", "Blades", 40), Unit("HQ", "Beta", 85)})
            ASSERT_TRUE(list.Add(std::move(unit)).IsDone());
    }

    // Declared before the list because members are built in this order and the list is given the
    // race. The list follows later changes of it: SetUp names the race after the list exists, and
    // the warning tests alter its chart before they ask.
    Race race;
    ArmyList list{race};
};

TEST_F(ArmyListTest, RowsArePositionsAmongTheUnitsOfATroopType)
{
    AddThree();
    ASSERT_TRUE(list.Insert(1, Unit("HQ", "First", 5)).IsDone()); // id 4, before Blades
    EXPECT_EQ(NamesOf(list), (std::vector<std::string>{"HQ:Alpha", "HQ:First", "EL:Blades", "HQ:Beta"}));
    EXPECT_EQ(list.UnitsOf("HQ"), (std::vector<UnitId>{{1}, {4}, {3}}));
    // Beta stands at position 3 of the list but at row 2, because Blades before it is of another
    // type and is not counted. The rows of the HQ units thus run from 0 to 2, and row 3 gives no
    // unit.
    EXPECT_EQ(list.RowOf(UnitId{3}), 2);
    EXPECT_EQ(list.RowOf(UnitId{2}), 0);
    EXPECT_EQ(list.UnitAtRow("HQ", 1), UnitId{4});
    EXPECT_FALSE(list.UnitAtRow("HQ", 3).has_value());
    EXPECT_FALSE(list.UnitAtRow("TR", 0).has_value());
    EXPECT_EQ(list.PositionOf(UnitId{3}), 3u);
    EXPECT_EQ(list.Find(UnitId{2})->name, "Blades");
    EXPECT_EQ(list.Find(UnitId{99}), nullptr);
    EXPECT_EQ(list.RowOf(UnitId{99}), -1);
}

struct NameCase {
    const char* troopType;
    const char* name;
    // The unit that may keep the name, as when it is renamed or replaced. With Beta held by id 3,
    // excepting 3 leaves the name free and excepting 1 does not.
    std::optional<UnitId> except;
    bool taken;
};

class NameTaken : public ArmyListTest, public ::testing::WithParamInterface<NameCase> { };

TEST_P(NameTaken, WithinTheTroopTypeExceptTheUnitItself)
{
    AddThree();
    const NameCase& c = GetParam();
    EXPECT_EQ(list.NameTaken(c.troopType, c.name, c.except), c.taken) << c.troopType << ' ' << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, NameTaken,
    ::testing::Values(NameCase{"HQ", "Beta", std::nullopt, true}, NameCase{"HQ", "Beta", UnitId{3}, false},
        NameCase{"HQ", "Beta", UnitId{1}, true}, // another unit excepted
        NameCase{"HQ", "Blades", std::nullopt, false}, // an Elite unit's name
        NameCase{"HQ", "beta", std::nullopt, false}, // names compare exactly
        NameCase{"EL", "Blades", UnitId{99}, true}));

TEST_F(ArmyListTest, ChangesThatWouldShareANameAreRefusedAndChangeNothing)
{
    AddThree();
    const std::vector<UnitRec> before = list.Units();
    EXPECT_EQ(list.Add(Unit("HQ", "Alpha", 1)).Message(), messages::kUnitNameTaken);
    EXPECT_EQ(list.Insert(0, Unit("EL", "Blades", 1)).Message(), messages::kUnitNameTaken);
    EXPECT_EQ(list.Replace(UnitId{3}, Unit("HQ", "Alpha", 1)).Message(), messages::kUnitNameTaken);
    EXPECT_EQ(list.Rename(UnitId{3}, "Alpha").Message(), messages::kUnitNameTaken);
    EXPECT_EQ(list.Units(), before);

    // A unit the list no longer holds: nothing to change, nothing to say.
    const auto gone = list.Rename(UnitId{99}, "Gamma");
    EXPECT_FALSE(gone.IsDone());
    EXPECT_EQ(gone.Message(), "");
    EXPECT_FALSE(list.Replace(UnitId{99}, Unit("HQ", "Gamma", 1)).IsDone());
    EXPECT_FALSE(list.Remove(UnitId{99}).has_value());
    EXPECT_EQ(list.Units(), before);
}

TEST_F(ArmyListTest, ExchangeSwapsTheStoredUnitAndKeepsBothWhenRefused)
{
    AddThree();
    const std::vector<UnitRec> start = list.Units();
    // Exchange takes its argument by reference and swaps it with the stored unit. On a refusal the
    // argument must come back as it went in, so the caller still has what it offered.
    UnitRec taken = Unit("HQ", "Alpha", 1);
    EXPECT_EQ(list.Exchange(UnitId{3}, taken).Message(), messages::kUnitNameTaken);
    EXPECT_FALSE(list.Exchange(UnitId{99}, taken).IsDone());
    EXPECT_EQ(taken, Unit("HQ", "Alpha", 1));
    EXPECT_EQ(list.Units(), start);

    UnitRec other = Unit("HQ", "Beta", 90);
    ASSERT_TRUE(list.Exchange(UnitId{3}, other).IsDone());
    EXPECT_EQ(other, start[2]);
    EXPECT_EQ(*list.Find(UnitId{3}), Unit("HQ", "Beta", 90));
    // The member returns totals that are kept up as the list changes, and the free function counts
    // the units afresh. The two must agree.
    EXPECT_EQ(list.TroopTypeTotals(), TroopTypeTotals(list.Units()));
    ASSERT_TRUE(list.Exchange(UnitId{3}, other).IsDone());
    EXPECT_EQ(list.Units(), start);
}

TEST_F(ArmyListTest, EachChangeHandsBackWhatTakesItBack)
{
    AddThree();
    const std::vector<UnitRec> start = list.Units();

    const ResultWith<UnitRec> replaced = list.Replace(UnitId{3}, Unit("HQ", "Beta", 90));
    ASSERT_TRUE(replaced.IsDone());
    EXPECT_EQ(replaced.Get(), start[2]);
    const ResultWith<std::optional<std::string>> renamed = list.Rename(UnitId{1}, "Gamma");
    // Rename hands back the old name, or an empty optional inside a done result when the name was
    // the same already. The names taken must follow at once: Gamma is held now and Alpha is free.
    ASSERT_EQ(renamed.Get(), "Alpha");
    EXPECT_TRUE(list.NameTaken("HQ", "Gamma"));
    EXPECT_FALSE(list.NameTaken("HQ", "Alpha"));
    const std::optional<RemovedUnit> removed = list.Remove(UnitId{2});
    ASSERT_TRUE(removed.has_value());
    EXPECT_EQ(removed->position, 1u);
    EXPECT_EQ(removed->unit, start[1]);
    EXPECT_FALSE(list.NameTaken("EL", "Blades"));

    // Taken back in the reverse of the order in which the changes were made. Restore uses the old
    // id and position, so Blades is id 2 at position 1 again; an Add would have given it a new id.
    ASSERT_TRUE(list.Restore(*removed).IsDone());
    EXPECT_FALSE(list.Restore(*removed).IsDone()); // it is there already
    ASSERT_TRUE(list.Rename(UnitId{1}, *renamed.Get()).IsDone());
    ASSERT_TRUE(list.Replace(UnitId{3}, replaced.Get()).IsDone());
    EXPECT_EQ(list.Units(), start);
    EXPECT_EQ(list.IdAt(1), UnitId{2});
    EXPECT_EQ(list.TroopTypeTotals(), TroopTypeTotals(start));

    ListContents cleared = list.Clear();
    EXPECT_TRUE(list.Empty());
    list.RestoreAll(std::move(cleared));
    EXPECT_EQ(list.Units(), start);
    EXPECT_EQ(list.IdAt(2), UnitId{3});
}

struct NotificationCase {
    const char* what;
    std::function<void(ArmyList&)> change;
    std::vector<std::string> events;
};

class Notifications : public ArmyListTest, public ::testing::WithParamInterface<NotificationCase> { };

TEST_P(Notifications, TellWhatChangedThenTheTotals)
{
    AddThree();
    Recorder recorder;
    list.AddObserver(recorder);
    GetParam().change(list);
    EXPECT_EQ(recorder.events, GetParam().events) << GetParam().what;
    list.RemoveObserver(recorder);
    list.Rename(UnitId{1}, "Other");
    EXPECT_EQ(recorder.events, GetParam().events) << "no word after leaving";
}

// Totals are reported when a figure moves: Beta at 85 points replaced by another of 85 gives the
// change alone, while one of 25 gives both events. The limit comes last and has to differ from the
// one before, so setting 1500 twice tells it once.
INSTANTIATE_TEST_SUITE_P(Cases, Notifications,
    ::testing::Values(
        NotificationCase{"add", [](ArmyList& l) { l.Add(Unit("TR", "Line", 30)); }, {"inserted 4", "totals"}},
        NotificationCase{"replace with other points", [](ArmyList& l) { l.Replace(UnitId{3}, Unit("HQ", "Beta", 25)); },
            {"changed 3", "totals"}},
        NotificationCase{"replace with the same points",
            [](ArmyList& l) { l.Replace(UnitId{3}, Unit("HQ", "Beta", 85)); }, {"changed 3"}},
        NotificationCase{"rename to the same name",
            [](ArmyList& l) { EXPECT_EQ(l.Rename(UnitId{1}, "Alpha").Get(), std::nullopt); }, {}},
        NotificationCase{"refused rename", [](ArmyList& l) { l.Rename(UnitId{1}, "Beta"); }, {}},
        NotificationCase{"remove", [](ArmyList& l) { l.Remove(UnitId{3}); }, {"removed 3 HQ row 1", "totals"}},
        NotificationCase{"remove every unit",
            [](ArmyList& l) {
                // Beta was at row 1 but is reported at row 0, because Alpha had already gone from
                // the Headquarters when its turn came. The totals follow each removal and are not
                // held back to the end.
                for (std::uint64_t id : {1, 2, 3})
                    l.Remove(UnitId{id});
            },
            {"removed 1 HQ row 0", "totals", "removed 2 EL row 0", "totals", "removed 3 HQ row 0", "totals"}},
        NotificationCase{"clear", [](ArmyList& l) { l.Clear(); }, {"reset", "totals"}},
        NotificationCase{
            "open a list", [](ArmyList& l) { l.ReplaceAll({Unit("FA", "Riders", 60)}); }, {"reset", "totals"}},
        NotificationCase{"set a limit", [](ArmyList& l) { l.SetLimit(1500); }, {"limit"}},
        NotificationCase{"the same limit again",
            [](ArmyList& l) {
                l.SetLimit(1500);
                l.SetLimit(1500);
            },
            {"limit"}},
        NotificationCase{
            "a limit of 0", [](ArmyList& l) { EXPECT_EQ(l.SetLimit(0).Message(), messages::kNotAPointsLimit); }, {}},
        NotificationCase{"open a list with a limit", [](ArmyList& l) { l.ReplaceAll({Unit("FA", "Riders", 60)}, 750); },
            {"reset", "totals", "limit"}}));

TEST_F(ArmyListTest, ImportGivesTheUnitOfItsOwnTroopTypeUnlessItIsRefused)
{
    AddThree();
    const std::string troopFile = TroopFileText("Iron Legion", RealUnit("TR", "Line", 5, 10));
    const auto import
        = [&](std::string_view text) { return list.UnitToImport(text, TextEncoding::Utf8, TextEncoding::Utf8); };

    const TroopFileUnit added = import(troopFile);
    ASSERT_TRUE(added.result.IsDone());
    ASSERT_TRUE(added.unit.has_value());
    EXPECT_EQ(added.troopType, "TR");
    EXPECT_TRUE(added.ofLoadedRace);
    EXPECT_EQ(added.unit->points, 50);
    EXPECT_EQ(list.Size(), 3u) << "reading the file changes nothing";
    ASSERT_TRUE(list.Add(*added.unit).IsDone());
    EXPECT_EQ(list.ArmyTotal(), 275);

    // Refused, yet a file of the race, which counts as a change.
    const TroopFileUnit again = import(troopFile);
    EXPECT_EQ(again.result.Message(), messages::TroopfileNameTaken("Troop", "Line"));
    EXPECT_FALSE(again.unit.has_value());
    EXPECT_TRUE(again.ofLoadedRace);

    const TroopFileUnit otherRace = import(TroopFileText("Orcs", RealUnit("TR", "Boyz", 10, 6)));
    EXPECT_EQ(otherRace.result.Message(), messages::kNotThisRace);
    EXPECT_EQ(otherRace.troopType, "");
    EXPECT_FALSE(otherRace.ofLoadedRace);

    const TroopFileUnit armyList = import(ArmyListText("Iron Legion", {RealUnit("HQ", "Guard", 1, 50)}));
    EXPECT_EQ(armyList.result.Message(), messages::NotATroopFile("Version 2.0"));
    EXPECT_FALSE(armyList.unit.has_value());

    // A unit cut short leaves its name free.
    const std::string cut = TroopFileText("Iron Legion", RealUnit("FA", "Riders", 3, 20));
    // Cuts the text where AW$ first appears, so the unit starts but does not end. The whole text
    // is imported afterwards to show that the failed attempt did not reserve the name.
    EXPECT_EQ(import(cut.substr(0, cut.find("AW$"))).result.Message(), messages::kFileCutShort);
    EXPECT_FALSE(list.NameTaken("FA", "Riders"));
    EXPECT_TRUE(import(cut).result.IsDone());
}

TEST_F(ArmyListTest, OpeningAListGivesNewIdentities)
{
    AddThree();
    list.Rename(UnitId{1}, "Changed");
    list.ReplaceAll({Unit("HQ", "Alpha", 10), Unit("TR", "Line", 20)});
    // Ids 1 to 3 were used by the former list and are not given out again, so the new units get 4
    // and 5. An id kept from before then finds nothing instead of a different unit.
    EXPECT_EQ(list.IdAt(0), UnitId{4});
    EXPECT_FALSE(list.Find(UnitId{1}));
    EXPECT_TRUE(list.NameTaken("TR", "Line"));
    EXPECT_FALSE(list.NameTaken("EL", "Blades"));
    EXPECT_EQ(list.TroopTypeTotals(), (std::array<std::int64_t, 5>{10, 0, 20, 0, 0}));
    EXPECT_EQ(list.UnitCounts(), (std::array<int, 5>{1, 0, 1, 0, 0}));
}

// The incremental totals, counts, positions and names against a full count of the units, after a
// long random run of every kind of change; then every change taken back in reverse order.
TEST_F(ArmyListTest, KeepsItsFiguresEqualToAFullCountThroughAnySequenceOfChanges)
{
    // The fixed seed makes a failing run repeat itself with the same standard library, so the step
    // number in a message can be found again.
    std::mt19937 random(18);
    const auto pick = [&](int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); };
    const std::vector<std::string> types{"HQ", "EL", "TR", "FA", "HS", "XX"}; // XX is listed nowhere
    const std::vector<std::int32_t> bigPoints{INT32_MAX, INT32_MAX / 2, INT32_MIN, -7};
    // About one unit in five gets a figure from bigPoints, so that sums can leave the 32-bit
    // range. Six names in six troop types make clashes common, which exercises the refusals as
    // well.
    const auto randomUnit = [&](const std::string& troopType) {
        const std::int32_t points = pick(5) == 0 ? bigPoints[static_cast<std::size_t>(pick(4))] : pick(300);
        UnitRec unit = Unit(troopType, std::string(1, static_cast<char>('A' + pick(6))), points);
        if (pick(10) == 0)
            unit.squads.clear(); // without squads it counts nowhere
        return unit;
    };
    const auto anyId = [&]() {
        // An empty list has no id to pick, and pick(0) would ask for an empty range. The number
        // used instead cannot be in the list then, so a change to that unit is refused.
        return list.Empty() ? UnitId{999} : list.IdAt(static_cast<std::size_t>(pick(static_cast<int>(list.Size()))));
    };

    // One entry for each change that went through, newest last. An entry captures ids and old
    // values by copy, since the locals of the step are gone when it runs.
    std::vector<std::function<void()>> takeBack;
    for (int step = 0; step < 3000; ++step) {
        const std::vector<UnitRec> before = list.Units();
        const UnitId id = anyId();
        bool done = false;
        // Eight equal chances: two for an insert, one for a replace, one for a rename, two for a
        // remove, one for a duplicate, and one for a clear that goes ahead one time in twenty.
        // Rare clears let the list grow between them.
        switch (pick(8)) {
        case 0:
        case 1: {
            auto added = list.Insert(static_cast<std::size_t>(pick(static_cast<int>(list.Size()) + 1)),
                randomUnit(types[static_cast<std::size_t>(pick(6))]));
            if ((done = added.IsDone()))
                takeBack.push_back([this, id = added.Get()] { ASSERT_TRUE(list.Remove(id)); });
            break;
        }
        case 2: {
            const UnitRec* stored = list.Find(id);
            auto replaced = list.Replace(id, randomUnit(stored ? stored->troopType : "HQ"));
            if ((done = replaced.IsDone()))
                takeBack.push_back([this, id, old = replaced.Get()] { ASSERT_TRUE(list.Replace(id, old).IsDone()); });
            break;
        }
        case 3: {
            auto renamed = list.Rename(id, std::string(1, static_cast<char>('A' + pick(6))));
            // The same name again is no change, so there is nothing to take back.
            if ((done = renamed.IsDone() && renamed.Get()))
                takeBack.push_back([this, id, old = *renamed.Get()] { ASSERT_TRUE(list.Rename(id, old).IsDone()); });
            break;
        }
        case 4:
        case 5: {
            std::optional<RemovedUnit> removed = list.Remove(id);
            if ((done = removed.has_value()))
                takeBack.push_back([this, old = *removed] { ASSERT_TRUE(list.Restore(old).IsDone()); });
            break;
        }
        case 6: {
            auto copy = Duplicate(list, id);
            if ((done = copy.IsDone()))
                takeBack.push_back([this, id = copy.Get()] { ASSERT_TRUE(list.Remove(id)); });
            break;
        }
        default:
            if (pick(20) == 0) {
                // The capture is initialized when the lambda is made, so the list is cleared at
                // this point and the lambda keeps the contents for the way back. An empty list may
                // be cleared too; taking that back leaves it empty.
                takeBack.push_back([this, old = list.Clear()] { list.RestoreAll(old); });
                done = true;
            }
        }
        if (!done) {
            ASSERT_EQ(list.Units(), before) << "a refused change changed the list at step " << step;
        }

        ASSERT_EQ(list.TroopTypeTotals(), TroopTypeTotals(list.Units())) << "step " << step;
        ASSERT_EQ(list.ArmyTotal(), ArmyTotal(TroopTypeTotals(list.Units()))) << "step " << step;
        std::array<int, kTroopTypeCount> counts{};
        for (std::size_t i = 0; i < list.Size(); ++i) {
            const UnitRec& unit = list.Units()[i];
            // Filters first, because units of type XX and units without squads are not counted,
            // and a type outside the table has no place in the array.
            if (IsListedUnit(unit))
                ++counts[static_cast<std::size_t>(TroopTypeIndex(unit.troopType))];
            ASSERT_EQ(list.PositionOf(list.IdAt(i)), i);
            ASSERT_TRUE(list.NameTaken(unit.troopType, unit.name));
            ASSERT_FALSE(list.NameTaken(unit.troopType, unit.name, list.IdAt(i)));
        }
        ASSERT_EQ(list.UnitCounts(), counts) << "step " << step;
    }

    // The newest change goes first, because an entry expects the list as its own change left it.
    // The list was empty at the start, so it has to be empty at the end, with totals of 0 that
    // show no drift after all the sums.
    while (!takeBack.empty()) {
        takeBack.back()();
        takeBack.pop_back();
    }
    EXPECT_TRUE(list.Empty());
    EXPECT_EQ(list.TroopTypeTotals(), (std::array<std::int64_t, 5>{}));
}

struct FreeNameCase {
    const char* troopType;
    const char* name;
    const char* free;
};

class FreeName : public ArmyListTest, public ::testing::WithParamInterface<FreeNameCase> { };

TEST_P(FreeName, IsTheNameOrItsBaseWithTheFirstFreeNumber)
{
    for (UnitRec unit : {Unit("HQ", "Iron Guard", 1), Unit("HQ", "Iron Guard (2)", 1), Unit("HQ", "Iron Guard (4)", 1),
             Unit("EL", "Iron Guard (3)", 1), Unit("HQ", "Scouts (7)", 1), Unit("HQ", "Band (Elite)", 1),
             Unit("HQ", "Band (Elite) (2)", 1), Unit("HQ", "Squad (2", 1)})
        ASSERT_TRUE(list.Add(std::move(unit)).IsDone());
    const FreeNameCase& c = GetParam();
    EXPECT_EQ(list.FreeName(c.troopType, c.name), c.free) << c.troopType << ' ' << c.name;
}

// A name that is free comes back as it is. One that is taken loses a number in brackets at its
// end, and counting starts from 2: Scouts (7) has the base Scouts and gives Scouts (2), although
// the bare Scouts is free as well. Squad (2 lacks the closing bracket, so it is all base and gives
// Squad (2 (2).
INSTANTIATE_TEST_SUITE_P(Cases, FreeName,
    ::testing::Values(FreeNameCase{"HQ", "Sentinels", "Sentinels"},
        FreeNameCase{"HQ", "Iron Guard", "Iron Guard (3)"}, // (3) is taken among the Elites only
        FreeNameCase{"HQ", "Iron Guard (2)", "Iron Guard (3)"}, // a copy of a copy counts on from the base
        FreeNameCase{"HQ", "Iron Guard (4)", "Iron Guard (3)"}, FreeNameCase{"EL", "Iron Guard (3)", "Iron Guard (2)"},
        FreeNameCase{"EL", "Iron Guard", "Iron Guard"}, FreeNameCase{"HQ", "Scouts (7)", "Scouts (2)"},
        FreeNameCase{"HQ", "Band (Elite)", "Band (Elite) (3)"}, // words in brackets are part of the base
        FreeNameCase{"HQ", "Squad (2", "Squad (2 (2)"},
        FreeNameCase{"HQ", "iron guard", "iron guard"})); // names compare exactly

TEST_F(ArmyListTest, DuplicateAddsACopyRightAfterTheOriginalUnderAFreeName)
{
    AddThree();
    const std::vector<UnitRec> start = list.Units();
    Recorder recorder;
    list.AddObserver(recorder);

    const ResultWith<UnitId> copy = Duplicate(list, UnitId{1});
    ASSERT_TRUE(copy.IsDone());
    EXPECT_EQ(copy.Get(), UnitId{4});
    EXPECT_EQ(NamesOf(list), (std::vector<std::string>{"HQ:Alpha", "HQ:Alpha (2)", "EL:Blades", "HQ:Beta"}));
    EXPECT_EQ(list.RowOf(copy.Get()), 1);
    UnitRec expected = start[0];
    expected.name = "Alpha (2)";
    EXPECT_EQ(*list.Find(copy.Get()), expected);
    EXPECT_EQ(list.TroopTypeTotals()[0], 285);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"inserted 4", "totals"}));

    // Again from the original, then from the copy: each next to the unit it copies.
    ASSERT_TRUE(Duplicate(list, UnitId{1}).IsDone());
    ASSERT_TRUE(Duplicate(list, UnitId{4}).IsDone());
    // Copying Alpha again gives id 5, put straight after it and so before the first copy. Copying
    // id 4 gives Alpha (4) as id 6 behind that copy, since its own number is dropped and 2 and 3
    // are taken. Blades is copied next, as id 7.
    EXPECT_EQ(NamesOf(list),
        (std::vector<std::string>{"HQ:Alpha", "HQ:Alpha (3)", "HQ:Alpha (2)", "HQ:Alpha (4)", "EL:Blades", "HQ:Beta"}));
    ASSERT_TRUE(Duplicate(list, UnitId{2}).IsDone());
    EXPECT_EQ(list.UnitAtRow("EL", 1), UnitId{7});
    EXPECT_EQ(list.Find(UnitId{7})->name, "Blades (2)");

    // Taken back by removing the copies; a unit the list does not hold is not copied.
    for (const std::uint64_t id : {7, 6, 5, 4})
        ASSERT_TRUE(list.Remove(UnitId{id}));
    EXPECT_EQ(list.Units(), start);
    EXPECT_FALSE(list.CopyOf(UnitId{99}).has_value());
    const ResultWith<UnitId> gone = Duplicate(list, UnitId{99});
    EXPECT_FALSE(gone.IsDone());
    EXPECT_EQ(gone.Message(), "");
    EXPECT_EQ(list.Units(), start);
    list.RemoveObserver(recorder);
}

struct PasteCase {
    const char* what;
    std::string text;
    std::string pastedName; // empty: refused
};

class Paste : public ArmyListTest, public ::testing::WithParamInterface<PasteCase> { };

const UnitRec kGuard = RealUnit("HQ", "Guard", 5, 20);

std::string WithLineFeeds(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

// Pasted into a list holding a unit named Guard among the Headquarters.
TEST_P(Paste, GivesAUnitOfTheRaceUnderAFreeNameAndRefusesAnythingElse)
{
    ASSERT_TRUE(list.Add(kGuard).IsDone());
    const std::vector<UnitRec> before = list.Units();
    const PasteCase& c = GetParam();

    const ResultWith<UnitRec> pasted = list.UnitToPaste(c.text, TextEncoding::Utf8, TextEncoding::Utf8);
    EXPECT_EQ(list.Units(), before) << c.what;
    if (c.pastedName.empty()) {
        // The refusals share one message, whatever is wrong with the text, so an empty pastedName
        // is enough to describe a refused case.
        EXPECT_EQ(pasted.Message(), messages::kNotAUnitToPaste) << c.what;
        return;
    }
    ASSERT_TRUE(pasted.IsDone()) << c.what << ": " << pasted.Message();
    EXPECT_EQ(pasted.Get().name, c.pastedName) << c.what;
    EXPECT_TRUE(list.Add(pasted.Get()).IsDone()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, Paste,
    ::testing::Values(PasteCase{"the copied unit itself", TroopFileText("Iron Legion", kGuard), "Guard (2)"},
        PasteCase{"a free name", TroopFileText("Iron Legion", RealUnit("TR", "Line", 10, 6)), "Line"},
        PasteCase{"the name of a unit of another troop type",
            TroopFileText("Iron Legion", RealUnit("EL", "Guard", 1, 9)), "Guard"},
        PasteCase{"line feeds alone, as a clipboard may hold it", WithLineFeeds(TroopFileText("Iron Legion", kGuard)),
            "Guard (2)"},
        PasteCase{"another race", TroopFileText("Orcs", kGuard), ""},
        PasteCase{"an army list", ArmyListText("Iron Legion", {RealUnit("TR", "Line", 10, 6)}), ""},
        PasteCase{"a unit cut short", TroopFileText("Iron Legion", kGuard).substr(0, 40), ""},
        PasteCase{"the race line alone", "Iron Legion\r\n", ""}, PasteCase{"nothing", "", ""},
        PasteCase{"text of the unit", "Guard (Headquarters): 100 points\n", ""}));

TEST_F(ArmyListTest, TheClipboardTextOfAUnitIsItsTroopFileText)
{
    ASSERT_TRUE(list.Add(kGuard).IsDone());
    EXPECT_EQ(list.TroopFileTextOf(UnitId{1}), TroopFileText("Iron Legion", kGuard));
    EXPECT_FALSE(list.TroopFileTextOf(UnitId{2}).has_value());
}

// counts[t] units of troop type t, each of one model of pointsEach.
std::vector<UnitRec> Army(std::array<int, kTroopTypeCount> counts, int pointsEach)
{
    std::vector<UnitRec> units;
    for (std::size_t type = 0; type < counts.size(); ++type) {
        // Numbering starts again for each troop type, so U0 can occur in several types, which the
        // list allows. With one model a unit costs pointsEach: Army({1, 0, 2, 0, 0}, 100) is three
        // units and 300 points.
        for (int i = 0; i < counts[type]; ++i)
            units.push_back(RealUnit(kTroopTypes[type].code, "U" + std::to_string(i), 1, pointsEach));
    }
    return units;
}

std::vector<UnitRec> With(std::vector<UnitRec> units, const std::vector<UnitRec>& more)
{
    units.insert(units.end(), more.begin(), more.end());
    return units;
}

// "too-few:HQ:", "no-models:EL:Ghosts": what each warning is about.
std::vector<std::string> Described(const std::vector<ArmyWarning>& warnings)
{
    std::vector<std::string> described;
    for (const ArmyWarning& warning : warnings)
        described.push_back(
            std::string(WarningKindName(warning.kind)) + ":" + warning.troopType + ":" + warning.unitName);
    return described;
}

struct WarningCase {
    const char* what;
    std::vector<UnitRec> units;
    PointsLimit limit;
    std::vector<std::string> warnings;
    // The place of a troop type in the chart and the range to put there. It has a default so that
    // a case can leave it out and use the chart a new Race has.
    std::optional<std::pair<std::size_t, UnitRange>> chartChange = std::nullopt;
};

// GoogleTest looks for this function by name when it prints a parameter. Without it the messages
// would show the raw bytes of the struct.
void PrintTo(const WarningCase& warningCase, std::ostream* out)
{
    *out << warningCase.what;
}

class ArmyWarnings : public ArmyListTest, public ::testing::WithParamInterface<WarningCase> { };

TEST_P(ArmyWarnings, FollowFromTheLimitTheChartAndTheUnits)
{
    if (GetParam().chartChange)
        race.organisation.ranges[GetParam().chartChange->first] = GetParam().chartChange->second;
    list.ReplaceAll(GetParam().units, GetParam().limit);
    EXPECT_EQ(Described(list.Warnings()), GetParam().warnings);
}

const std::vector<UnitRec> kLeast = Army({1, 0, 2, 0, 0}, 100); // 300 points

// The chart used here allows 1 to 2 HQ, 0 to 3 EL, 2 to 6 TR, 0 to 3 FA and 0 to 3 HS. In the case
// of every kind, 4 EL and 2 TR at 10 points make 60, which is over 50; no HQ is too few, 4 EL is
// too many, and the FA unit has no models. The warnings come in that order.
INSTANTIATE_TEST_SUITE_P(Cases, ArmyWarnings,
    ::testing::Values(WarningCase{"the least of each troop type, exactly at the limit", kLeast, 300, {}},
        WarningCase{"one point over the limit", kLeast, 299, {"over-limit::"}},
        WarningCase{"no limit, any total", Army({1, 0, 2, 0, 0}, 1000000), std::nullopt, {}},
        WarningCase{"the most of each troop type", Army({2, 3, 6, 3, 3}, 10), std::nullopt, {}},
        WarningCase{"one above the most of each", Army({3, 4, 7, 4, 4}, 10), std::nullopt,
            {"too-many:HQ:", "too-many:EL:", "too-many:TR:", "too-many:FA:", "too-many:HS:"}},
        WarningCase{"one below the least", Army({0, 0, 1, 0, 0}, 10), std::nullopt, {"too-few:HQ:", "too-few:TR:"}},
        WarningCase{"an empty list", {}, 500, {"too-few:HQ:", "too-few:TR:"}},
        WarningCase{"a unit without models", With(kLeast, {RealUnit("EL", "Ghosts", 0, 10)}), std::nullopt,
            {"no-models:EL:Ghosts"}},
        WarningCase{"every kind, in order", With(Army({0, 4, 2, 0, 0}, 10), {RealUnit("FA", "Ghosts", 0, 10)}), 50,
            {"over-limit::", "too-few:HQ:", "too-many:EL:", "no-models:FA:Ghosts"}},
        WarningCase{"units listed nowhere count nowhere",
            With(kLeast, {RealUnit("XX", "Stray", 0, 10), UnitRec{"Hollow", "HQ", 0, {}}}), std::nullopt, {}},
        WarningCase{"the race's own chart", kLeast, std::nullopt, {"too-few:HS:"},
            std::pair<std::size_t, UnitRange>{4, {1, 1}}}),
    [](const ::testing::TestParamInfo<WarningCase>& info) {
        // GoogleTest wants letters, digits and underscores in a test name, so spaces and commas
        // are left out, as in anemptylist. Two cases must not shrink to the same name. The cast is
        // needed because isalnum is undefined for negative values of char.
        std::string name;
        for (const char* c = info.param.what; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)))
                name += *c;
        return name;
    });

TEST_F(ArmyListTest, WarningsSayWhatIsWrongAndWhatTheyAreAbout)
{
    // Three Headquarters at 100 points make 300, 1 over the limit. Ghosts costs nothing without
    // models but still counts as a Troops unit, so the message says 1 unit where 2 are needed. It
    // is the fourth unit, at position 3.
    list.ReplaceAll(With(Army({3, 0, 0, 0, 0}, 100), {RealUnit("TR", "Ghosts", 0, 10)}), 299);
    const std::vector<ArmyWarning> warnings = list.Warnings();
    ASSERT_EQ(warnings.size(), 4u);
    EXPECT_EQ(warnings[0].text, "The army is 1 point over the limit of 299 points.");
    EXPECT_EQ(warnings[1].text, "Too many Headquarters: 3 units where the chart allows at most 2.");
    EXPECT_EQ(warnings[2].text, "Too few Troops: 1 unit where the chart asks for at least 2.");
    EXPECT_EQ(warnings[3].text, "The Troop unit 'Ghosts' has no models: every count is 0.");
    EXPECT_EQ(warnings[3].unit, list.IdAt(3));
    EXPECT_EQ(warnings[0].unit, std::nullopt);
    EXPECT_EQ(list.PointsLeft(), -1);
}
TEST_F(ArmyListTest, TotalsBeyondTheRangeOfAUnitsPointsAreKeptExactAgainstTheLimit)
{
    list.ReplaceAll({Unit("HQ", "Alpha", INT32_MAX), Unit("EL", "Blades", INT32_MAX)}, INT32_MAX);
    // Two units of 2147483647 points make 4294967294, which a signed 32-bit sum could not hold.
    // The points left are worked out from that exact total: 2147483647 - 4294967294 = -2147483647.
    EXPECT_EQ(list.ArmyTotal(), 4294967294);
    EXPECT_EQ(list.PointsLeft(), -std::int64_t{INT32_MAX});
    ASSERT_FALSE(list.Warnings().empty());
    EXPECT_EQ(list.Warnings()[0].text, "The army is 2147483647 points over the limit of 2147483647 points.");
    list.Remove(list.IdAt(1));
    EXPECT_EQ(list.ArmyTotal(), INT32_MAX);
    EXPECT_EQ(list.PointsLeft(), 0);
}

TEST_F(ArmyListTest, TheLimitBelongsToTheListUntilAnotherListIsOpened)
{
    EXPECT_EQ(list.Limit(), std::nullopt);
    EXPECT_TRUE(list.SetLimit(1000).IsDone());
    AddThree();
    EXPECT_EQ(list.PointsLeft(), 775);
    EXPECT_TRUE(list.SetLimit(std::nullopt).IsDone());
    EXPECT_EQ(list.PointsLeft(), std::nullopt);
    list.SetLimit(-3);
    EXPECT_EQ(list.Limit(), std::nullopt);

    list.SetLimit(500);
    list.Clear();
    // Clearing keeps the limit, while ReplaceAll without a limit argument drops it, as the last
    // check shows.
    EXPECT_EQ(list.Limit(), 500);
    list.ReplaceAll({Unit("HQ", "Alpha", 10)});
    EXPECT_EQ(list.Limit(), std::nullopt);
}

// Whether a unit has models is kept up as units come and go, so the warnings look for such units
// only while there is one.
TEST_F(ArmyListTest, UnitsWithoutModelsAreFollowedThroughEveryChange)
{
    list.ReplaceAll(kLeast);
    const auto noModels = [&] {
        std::vector<std::string> names;
        for (const ArmyWarning& warning : list.Warnings())
            if (warning.kind == ArmyWarning::Kind::NoModels)
                names.push_back(warning.unitName);
        return names;
    };
    const UnitId ghosts = list.Add(RealUnit("EL", "Ghosts", 0, 10)).Get();
    EXPECT_EQ(noModels(), std::vector<std::string>{"Ghosts"});
    // Replace hands back the former unit, the one with 0 models, and it is put in again below so
    // that the list must notice its return.
    const UnitRec empty = list.Replace(ghosts, RealUnit("EL", "Ghosts", 2, 10)).Get();
    EXPECT_EQ(noModels(), std::vector<std::string>{});
    list.Replace(ghosts, empty);
    list.Rename(ghosts, "Shades");
    EXPECT_EQ(noModels(), std::vector<std::string>{"Shades"});
    // Removing and clearing must forget the unit, and the two ways of restoring must find it
    // again, or the warnings would stay silent about Shades.
    const RemovedUnit removed = *list.Remove(ghosts);
    EXPECT_EQ(noModels(), std::vector<std::string>{});
    list.Restore(removed);
    EXPECT_EQ(noModels(), std::vector<std::string>{"Shades"});
    ListContents cleared = list.Clear();
    EXPECT_EQ(noModels(), std::vector<std::string>{});
    list.RestoreAll(std::move(cleared));
    EXPECT_EQ(noModels(), std::vector<std::string>{"Shades"});
}

} // namespace
} // namespace evenmarch
