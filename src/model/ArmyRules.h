#pragma once

#include "TroopTypes.h"
#include "UnitId.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace evenmarch {

// The least and the greatest number of units of one troop type an army should field.
struct UnitRange {
    int least = 0;
    int most = 0;

    friend bool operator==(const UnitRange& a, const UnitRange& b) { return a.least == b.least && a.most == b.most; }
    friend bool operator!=(const UnitRange& a, const UnitRange& b) { return !(a == b); }
};

// The force organisation chart of a race: a unit range per troop type, in display order.
struct ForceOrganisation {
    std::array<UnitRange, kTroopTypeCount> ranges;

    // HQ 1-2, Elites 0-3, Troops 2-6, Fast Attack 0-3, Heavy Support 0-3: what holds unless a
    // race datafile sets its own.
    static ForceOrganisation Standard();

    friend bool operator==(const ForceOrganisation& a, const ForceOrganisation& b) { return a.ranges == b.ranges; }
};

// "2-6" (blanks around either number allowed): two whole numbers of decimal digits, the least
// not above the greatest. nullopt for anything else.
std::optional<UnitRange> ParseUnitRange(std::string_view text);

// "2-6", as a datafile writes it.
std::string UnitRangeText(const UnitRange& range);

// A points limit is a whole number of 1 or more; a list may have none.
using PointsLimit = std::optional<std::int32_t>;
bool IsValidPointsLimit(std::int64_t value);
// Decimal digits alone, without sign or leading zero, giving a valid limit; nullopt otherwise.
std::optional<std::int32_t> ParsePointsLimit(std::string_view text);

// What the limit leaves with the army at total: negative when over. nullopt without a limit.
std::optional<std::int64_t> PointsLeft(std::int64_t armyTotal, PointsLimit limit);
// "20 left", "0 left", "35 over"; empty without a limit. The editors show it beside their totals.
std::string PointsLeftText(std::int64_t armyTotal, PointsLimit limit);

// Something in an army list that breaks the points limit or the chart. Warnings never stop the
// player: a list is built in any order.
struct ArmyWarning {
    enum class Kind {
        OverLimit, // the army's points above the limit
        TooFew, // fewer units of a troop type than the chart's least
        TooMany, // more units of a troop type than the chart's greatest
        NoModels, // a unit whose every model count is 0
    };

    Kind kind;
    std::string troopType; // the code concerned; empty for over the limit
    std::optional<UnitId> unit; // the unit without models
    std::string unitName; // its name as the list holds it; empty otherwise
    std::string text; // what the player reads
};

// "over-limit", "too-few", "too-many", "no-models": the names tools see.
std::string_view WarningKindName(ArmyWarning::Kind kind);

} // namespace evenmarch
