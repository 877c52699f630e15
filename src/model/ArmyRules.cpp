/*
 * Turns the texts of unit ranges and points limits into checked values and back, and works out
 * what a limit leaves of an army's points. Malformed text comes out as nullopt, never as a partly
 * read value. A missing limit passes from PointsLeft to PointsLeftText as nullopt and ends as an
 * empty text.
 */
#include "ArmyRules.h"

#include "Messages.h"
#include "Text.h"

#include <limits>

namespace evenmarch {

namespace {

std::string_view TrimmedBlanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace

ForceOrganisation ForceOrganisation::Standard()
{
    return {{{{1, 2}, {0, 3}, {2, 6}, {0, 3}, {0, 3}}}};
}

std::optional<UnitRange> ParseUnitRange(std::string_view text)
{
    // The first dash divides the text, so a second one stays in the right half: "2-3-6" is tried
    // as "2" and "3-6".
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> least = WholeNumber(TrimmedBlanks(text.substr(0, dash)));
    const std::optional<int> most = WholeNumber(TrimmedBlanks(text.substr(dash + 1)));
    if (!least || !most || *least > *most)
        return std::nullopt;
    return UnitRange{*least, *most};
}

std::string UnitRangeText(const UnitRange& range)
{
    return std::to_string(range.least) + "-" + std::to_string(range.most);
}

bool IsValidPointsLimit(std::int64_t value)
{
    // The upper bound is what lets ParsePointsLimit narrow the value to 32 bits without loss.
    return value >= 1 && value <= std::numeric_limits<std::int32_t>::max();
}

std::optional<std::int32_t> ParsePointsLimit(std::string_view text)
{
    // "0" and "0500" both stop here, before any number is read.
    if (text.empty() || text.front() == '0')
        return std::nullopt;
    const std::optional<int> value = WholeNumber(text);
    if (!value || !IsValidPointsLimit(*value))
        return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

std::optional<std::int64_t> PointsLeft(std::int64_t armyTotal, PointsLimit limit)
{
    if (!limit)
        return std::nullopt;
    return std::int64_t{*limit} - armyTotal;
}

std::string PointsLeftText(std::int64_t armyTotal, PointsLimit limit)
{
    const std::optional<std::int64_t> left = PointsLeft(armyTotal, limit);
    if (!left)
        return {};
    // The sign chooses the wording and is then dropped: a limit of 1500 with an army of 1535
    // leaves -35, which is passed on as 35.
    return *left >= 0 ? messages::PointsLeft(*left) : messages::PointsOver(-*left);
}

std::string_view WarningKindName(ArmyWarning::Kind kind)
{
    switch (kind) {
    case ArmyWarning::Kind::OverLimit:
        return "over-limit";
    case ArmyWarning::Kind::TooFew:
        return "too-few";
    case ArmyWarning::Kind::TooMany:
        return "too-many";
    case ArmyWarning::Kind::NoModels:
        return "no-models";
    }
    return {};
}

} // namespace evenmarch
