#include "model/IniFile.h"

#include <gtest/gtest.h>


namespace evenmarch {
namespace {

IniFile ParseText(const std::string& text)
{
    return IniFile::Parse(text);
}

TEST(IniFile, FollowsTheProfileConventions)
{
    const IniFile file = ParseText(
        "; a comment line\r\n"
        "[Race]\r\n"
        "  Name  =  Iron Legion  \r\n"
        "name=Second occurrence is ignored\r\n"
        "Empty=\r\n"
        "Formula=a=b\r\n"
        "no equals sign here\r\n"
        "[ weapons ]\n"
        "1=Rifle\n"
        "[RACE]\n"
        "Name=Another section of the same name\n");

    EXPECT_EQ(file.ReadString("race", "NAME", "x"), "Iron Legion");
    EXPECT_EQ(file.ReadString("Race", "Empty", "default"), "");
    EXPECT_EQ(file.ReadString("Race", "Missing", "default"), "default");
    EXPECT_EQ(file.ReadString("Nowhere", "Name", "default"), "default");
    EXPECT_EQ(file.ReadString("Race", "Formula", ""), "a=b");
    EXPECT_EQ(file.ReadString("Weapons", "1", ""), "Rifle");
    EXPECT_EQ(file.SectionNames(), (std::vector<std::string>{"Race", "weapons", "RACE"}));
}

TEST(IniFile, ListsASectionsDistinctKeysInFileOrder)
{
    const IniFile file = ParseText("[Specs]\nb=2\na=1\nB=3\nc=\n");
    const IniFile::Section* specs = file.FindSection("specs");
    ASSERT_NE(specs, nullptr);
    using Entry = IniFile::Section::Entry;
    EXPECT_EQ(specs->Entries(), (std::vector<Entry>{{"b", "2"}, {"a", "1"}, {"c", ""}}));
}

TEST(IniFile, CutsValuesAt2047Characters)
{
    const IniFile file = ParseText("[S]\nlong=" + std::string(5000, 'v') + "\n");
    EXPECT_EQ(file.ReadString("S", "long", "").size(), IniFile::kMaxValueLength);
}

struct IntegerCase {
    const char* value;
    std::int32_t expected;
};

class IniIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IniIntegerTest, AcceptsOnlyWholeNumbers)
{
    const IniFile file = ParseText(std::string("[S]\nk=") + GetParam().value + "\n");
    EXPECT_EQ(file.ReadInteger("S", "k", -7), GetParam().expected) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Cases, IniIntegerTest,
    ::testing::Values(IntegerCase{"12", 12}, IntegerCase{"-3", -3}, IntegerCase{"+4", 4},
        IntegerCase{"0x1F", 31}, IntegerCase{"$10", 16}, IntegerCase{"2a", -7}, IntegerCase{"", -7},
        IntegerCase{"1 2", -7}, IntegerCase{"0x", -7}, IntegerCase{"-", -7},
        IntegerCase{"2147483647", 2147483647}, IntegerCase{"2147483648", -7},
        IntegerCase{"-2147483648", INT32_MIN}, IntegerCase{"99999999999999999999", -7},
        IntegerCase{"$FFFFFFFFFF", -7}));

TEST(IniFile, MissingIntegerKeyGivesTheDefault)
{
    EXPECT_EQ(ParseText("[S]\n").ReadInteger("S", "k", 5), 5);
}

TEST(IniFile, UnreadableFileGivesNothing)
{
    EXPECT_FALSE(IniFile::Load("/nonexistent/folder/race.ini").has_value());
}

} // namespace
} // namespace evenmarch
