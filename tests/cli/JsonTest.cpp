#include "Json.h"

#include <gtest/gtest.h>

namespace evenmarch::cli {
namespace {

TEST(JsonString, EscapesWhatJsonRequiresAndKeepsValidUtf8)
{
    EXPECT_EQ(JsonString("Rifle"), "\"Rifle\"");
    EXPECT_EQ(JsonString("say \"hi\"\\"), "\"say \\\"hi\\\"\\\\\"");
    EXPECT_EQ(JsonString("a\r\nb\tc\x01"), "\"a\\r\\nb\\tc\\u0001\"");
    EXPECT_EQ(JsonString("Gr\xc3\xbcn \xe2\x82\xac"), "\"Gr\xc3\xbcn \xe2\x82\xac\"");
}

TEST(JsonString, ReadsBytesThatAreNotUtf8AsLatin1)
{
    EXPECT_EQ(JsonString("Gr\xfcn"), "\"Gr\\u00fcn\"");                // a lone Latin-1 byte
    EXPECT_EQ(JsonString("\xc3"), "\"\\u00c3\"");                      // a cut sequence
    EXPECT_EQ(JsonString("\xed\xa0\x80"), "\"\\u00ed\\u00a0\\u0080\"");   // an encoded surrogate
    EXPECT_EQ(JsonString("\xc0\xaf"), "\"\\u00c0\\u00af\"");             // an overlong form
}

TEST(JsonList, NoneIsNullAndEmptyIsAnEmptyArray)
{
    EXPECT_EQ(JsonList(std::nullopt), "null");
    EXPECT_EQ(JsonList(std::vector<std::string>{}), "[]");
    EXPECT_EQ(JsonList(std::vector<std::string>{"a", "b,c"}), "[\"a\",\"b,c\"]");
}

} // namespace
} // namespace evenmarch::cli
