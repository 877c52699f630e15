/*
 * Checks the text and arithmetic rules for unit ranges, points limits and the points left under a
 * limit. The parsers return an optional, so refused text comes back as nullopt. The table loops
 * print the input of a failing row.
 */
#include "model/ArmyRules.h"

#include <gtest/gtest.h>

namespace evenmarch {
namespace {

TEST(ArmyRules, UnitRangesAreTwoWholeNumbersTheLeastFirst)
{
    // Spaces around a number are accepted and both ends may be equal. A reversed pair, a sign or a
    // number beyond 32 bits refuses the whole text.
    const struct {
        const char* text;
        std::optional<UnitRange> range;
    } cases[] = {
        {"2-6", UnitRange{2, 6}},
        {" 1 - 3 ", UnitRange{1, 3}},
        {"0-0", UnitRange{0, 0}},
        {"4-4", UnitRange{4, 4}},
        {"6-2", std::nullopt},
        {"2", std::nullopt},
        {"-3", std::nullopt},
        {"2-", std::nullopt},
        {"2--6", std::nullopt},
        {"2-6-8", std::nullopt},
        {"+2-6", std::nullopt},
        {"2..6", std::nullopt},
        {"0x2-6", std::nullopt},
        {"1-99999999999", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& each : cases)
        EXPECT_EQ(ParseUnitRange(each.text), each.range) << '"' << each.text << '"';
    EXPECT_EQ(UnitRangeText({2, 6}), "2-6");
}

TEST(ArmyRules, TheStandardChart)
{
    const auto& ranges = ForceOrganisation::Standard().ranges;
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(ranges, (std::array<UnitRange, kTroopTypeCount>{{{1, 2}, {0, 3}, {2, 6}, {0, 3}, {0, 3}}}));
}

TEST(ArmyRules, APointsLimitIsAWholeNumberOfOneOrMore)
{
    const struct {
        const char* text;
        std::optional<std::int32_t> limit;
    } cases[] = {
        {"1500", 1500},
        {"1", 1},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"0", std::nullopt},
        {"01500", std::nullopt},
        {"-5", std::nullopt},
        {"+5", std::nullopt},
        {"1,500", std::nullopt},
        {"1500 ", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& each : cases)
        EXPECT_EQ(ParsePointsLimit(each.text), each.limit) << '"' << each.text << '"';
    EXPECT_FALSE(IsValidPointsLimit(0));
    EXPECT_TRUE(IsValidPointsLimit(1));
    // Widened first, because INT32_MAX + 1 would overflow a 32-bit int.
    EXPECT_FALSE(IsValidPointsLimit(std::int64_t{INT32_MAX} + 1));
}

TEST(ArmyRules, WhatIsLeftOfTheLimitWhileEditing)
{
    // A negative total leaves more than the limit: 1500 - (-20) is 1520. Past the limit the text
    // drops the sign, so 1 - 2147483647 reads 2147483646 over.
    const struct {
        std::int32_t total;
        PointsLimit limit;
        const char* text;
    } cases[] = {
        {1480, 1500, "20 left"},
        {1500, 1500, "0 left"},
        {1535, 1500, "35 over"},
        {-20, 1500, "1520 left"},
        {INT32_MAX, 1, "2147483646 over"},
        {1480, std::nullopt, ""},
    };
    for (const auto& each : cases)
        EXPECT_EQ(PointsLeftText(each.total, each.limit), each.text) << each.total;
    EXPECT_EQ(PointsLeft(1535, 1500), -35);
    EXPECT_EQ(PointsLeft(1535, std::nullopt), std::nullopt);
}

} // namespace
} // namespace evenmarch
