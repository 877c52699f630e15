#pragma once

#include <cstdint>

namespace evenmarch {

// A unit's identity in the army list: it stays the same while the unit is edited, renamed or
// moved, and is never given to another unit.
struct UnitId {
    std::uint64_t value = 0;

    friend bool operator==(UnitId a, UnitId b) { return a.value == b.value; }
    friend bool operator!=(UnitId a, UnitId b) { return a.value != b.value; }
};

} // namespace evenmarch
