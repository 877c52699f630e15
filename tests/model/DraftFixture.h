#pragma once

#include "model/ArmyList.h"
#include "model/Datafile.h"
#include "model/SquadDraft.h"
#include "model/UnitDraft.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace evenmarch {

// The editors' test race loaded into a catalogue, and an army list of it. Its entries are made for
// the cases of the unit and squad editors (see the comments in the datafile).
class DraftTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto file = IniFile::Load(EVENMARCH_EDITOR_RACE);
        ASSERT_TRUE(file.has_value());
        ReadDatafile(race, *file);
    }

    int Entry(const std::string& name, const std::string& troopType) const { return race.FindEntry(name, troopType); }

    // Adds a squad of one line per (entry, count) to the unit draft, as the squad editor's OK does.
    void AddSquad(UnitDraft& unit, const std::vector<std::pair<std::string, int>>& lines)
    {
        SquadDraft squad = SquadDraft::NewSquad(unit);
        for (const auto& [entry, count] : lines)
            EXPECT_TRUE(squad.AddModels(Entry(entry, unit.TroopType()), count, false)) << entry;
        squad.Commit();
    }

    // Makes a unit draft's commit on the list, as the army document does; the unit it touched.
    UnitId Apply(const UnitCommit& commit)
    {
        switch (commit.change) {
        case UnitCommit::Change::Add:
            return list.Add(commit.unit).Get();
        case UnitCommit::Change::Replace:
            EXPECT_TRUE(list.Replace(commit.stored, commit.unit).IsDone());
            return commit.stored;
        case UnitCommit::Change::Remove:
            EXPECT_TRUE(list.Remove(commit.stored).has_value());
            return commit.stored;
        case UnitCommit::Change::Nothing:
            break;
        }
        return UnitId{};
    }

    // A committed unit with one squad of one line per (entry, count).
    UnitId BuildUnit(
        const std::string& troopType, const std::string& name, const std::vector<std::pair<std::string, int>>& squads)
    {
        UnitDraft unit = UnitDraft::NewUnit(list, kListEncoding, troopType);
        unit.SetName(name);
        for (const auto& squad : squads)
            AddSquad(unit, {squad});
        ResultWith<UnitCommit> commit = unit.Commit();
        EXPECT_TRUE(commit.IsDone()) << commit.Message();
        return commit.IsDone() ? Apply(commit.Get()) : UnitId{};
    }

    static constexpr TextEncoding kListEncoding = TextEncoding::Utf8;
    Race race;
    ArmyList list{race};
};

} // namespace evenmarch
