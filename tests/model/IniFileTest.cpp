/*
 * Checks how INI text is parsed and looked up. Each test parses a short text in memory and reads
 * it back by section and key, through the sections' entry lists, or by line number. Names are
 * matched without regard to case, the first occurrence of a section or key wins, and a missing one
 * gives the caller's default.
 */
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
    const IniFile file = ParseText("; a comment line\r\n"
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
    // A key that is there with nothing after the equals sign counts as found, so the default is
    // not used.
    EXPECT_EQ(file.ReadString("Race", "Empty", "default"), "");
    EXPECT_EQ(file.ReadString("Race", "Missing", "default"), "default");
    EXPECT_EQ(file.ReadString("Nowhere", "Name", "default"), "default");
    // Only the first equals sign separates the key from the value.
    EXPECT_EQ(file.ReadString("Race", "Formula", ""), "a=b");
    EXPECT_EQ(file.ReadString("Weapons", "1", ""), "Rifle");
    // A section that repeats an earlier name is still listed, spelled as in the file, although
    // lookups stop at the first one.
    EXPECT_EQ(file.SectionNames(), (std::vector<std::string>{"Race", "weapons", "RACE"}));
}

TEST(IniFile, ListsASectionsDistinctKeysInFileOrder)
{
    const IniFile file = ParseText("[Specs]\nb=2\na=1\nB=3\nc=\n");
    const IniFile::Section* specs = file.FindSection("specs");
    ASSERT_NE(specs, nullptr);
    using Entry = IniFile::Section::Entry;
    // B=3 repeats b under another case and is left out, while c stays with an empty value.
    EXPECT_EQ(specs->Entries(), (std::vector<Entry>{{"b", "2"}, {"a", "1"}, {"c", ""}}));
}

TEST(IniFile, TellsWhereSectionsAndKeysStand)
{
    const IniFile file = ParseText("; comment\r\n[Race]\r\nName=A\r\n\r\n  [ Specs ]\nb=2\nB = 3 \n\n"
        + std::string(3, ' ') + "long=" + std::string(3000, 'v') + "  \r\nshort=  s  ");
    const IniFile::LineNumbers lines = file.CountLines();
    const IniFile::Section& race = file.SectionAt(0);
    const IniFile::Section& specs = file.SectionAt(1);
    EXPECT_EQ(specs.Header(), "Specs");
    EXPECT_EQ(lines.LineOf(race.Header()), 2);
    EXPECT_EQ(lines.LineOf(race.Entries()[0].first), 3);
    EXPECT_EQ(lines.LineOf(specs.Header()), 5);
    // The repeated key is kept apart with its line; the first one is what is read.
    using Entry = IniFile::Section::Entry;
    EXPECT_EQ(specs.RepeatedEntries(), (std::vector<Entry>{{"B", "3"}}));
    EXPECT_EQ(lines.LineOf(specs.RepeatedEntries()[0].first), 7);
    EXPECT_EQ(specs.FindEntry("B")->second, "2");
    EXPECT_EQ(specs.FindEntry("missing"), nullptr);

    const Entry& cut = *specs.FindEntry("long");
    EXPECT_EQ(lines.LineOf(cut.first), 9);
    EXPECT_EQ(cut.second.size(), IniFile::kMaxValueLength);
    // The value is stored cut, but the length it has in the text, without the spaces around it,
    // can still be asked for: 3000 here.
    EXPECT_EQ(file.WrittenLength(cut.second), 3000u);
    const Entry& last = *specs.FindEntry("short");
    // The last line has no line end and must still be counted.
    EXPECT_EQ(lines.LineOf(last.second), 10);
    EXPECT_EQ(file.WrittenLength(last.second), 1u);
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

class IniIntegerTest : public ::testing::TestWithParam<IntegerCase> { };

TEST_P(IniIntegerTest, AcceptsOnlyWholeNumbers)
{
    const IniFile file = ParseText(std::string("[S]\nk=") + GetParam().value + "\n");
    // The default is -7, which no case has as its proper value, so getting it back means that the
    // text was refused.
    EXPECT_EQ(file.ReadInteger("S", "k", -7), GetParam().expected) << GetParam().value;
}

// Both 0x and $ introduce hexadecimal, so $10 is 16. The 32-bit range is exact: 2147483647 is
// accepted, one more gives the default, and larger numbers must not wrap around into a valid one.
INSTANTIATE_TEST_SUITE_P(Cases, IniIntegerTest,
    ::testing::Values(IntegerCase{"12", 12}, IntegerCase{"-3", -3}, IntegerCase{"+4", 4}, IntegerCase{"0x1F", 31},
        IntegerCase{"$10", 16}, IntegerCase{"2a", -7}, IntegerCase{"", -7}, IntegerCase{"1 2", -7},
        IntegerCase{"0x", -7}, IntegerCase{"-", -7}, IntegerCase{"2147483647", 2147483647},
        IntegerCase{"2147483648", -7}, IntegerCase{"-2147483648", INT32_MIN}, IntegerCase{"99999999999999999999", -7},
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
