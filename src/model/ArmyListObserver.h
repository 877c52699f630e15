#pragma once

#include "Records.h"
#include "UnitId.h"

namespace evenmarch {

// What an army list tells the views that show it. Each call comes after the change, with the list
// already in its new state; a view overrides the calls it needs. Observers must not change the
// list, nor add or remove observers, while they are told.
class ArmyListObserver {
public:
    virtual ~ArmyListObserver() = default;

    // A unit was added or put back; the list tells where it stands now.
    virtual void UnitInserted(UnitId /*id*/) { }
    // A unit was replaced by its edited copy, renamed, noted, or moved into or out of the reserve.
    virtual void UnitChanged(UnitId /*id*/) { }
    // A unit left the list: what it was, and the row it had among the units of its troop type.
    virtual void UnitRemoved(UnitId /*id*/, const UnitRec& /*unit*/, int /*row*/) { }
    // Every unit may have changed: the list was cleared, opened or put back whole.
    virtual void ListReset() { }
    // A troop type's points or number of units changed, and with them the army's.
    virtual void TotalsChanged() { }
    // The list's points limit was set, changed or taken away.
    virtual void PointsLimitChanged() { }
    // The note on the whole list was written, changed or taken away.
    virtual void ListNoteChanged() { }
};

// A view that draws the whole army again after any change of its units, totals or limit.
class WholeArmyObserver : public ArmyListObserver {
protected:
    virtual void ArmyChanged() = 0;

private:
    void UnitInserted(UnitId) override { ArmyChanged(); }
    void UnitChanged(UnitId) override { ArmyChanged(); }
    void UnitRemoved(UnitId, const UnitRec&, int) override { ArmyChanged(); }
    void ListReset() override { ArmyChanged(); }
    void TotalsChanged() override { ArmyChanged(); }
    void PointsLimitChanged() override { ArmyChanged(); }
};

} // namespace evenmarch
