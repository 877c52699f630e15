#include "model/Text.h"
#include "model/SortedStringList.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <memory>
#include <optional>
#include <random>

namespace evenmarch {
namespace {

struct FieldCase {
    const char* line;
    int n;
    const char* field;
};

class ExtractFieldTest : public ::testing::TestWithParam<FieldCase> { };

TEST_P(ExtractFieldTest, TakesTheNthCommaField)
{
    EXPECT_EQ(ExtractField(GetParam().line, GetParam().n), GetParam().field);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExtractFieldTest,
    ::testing::Values(FieldCase{"Bolter,24,4,5,Rapid Fire,", 2, "24"}, FieldCase{"Bolter,24,4,5,Rapid Fire,", 6, ""},
        FieldCase{"Bolter,24,4,5,Rapid Fire,", 1, "Bolter"}, FieldCase{"a,,b", 2, ""}, FieldCase{"a,,b", 3, "b"},
        FieldCase{"WS,BS", 3, ""}, FieldCase{" Bolter,24", 1, " Bolter"}, // blanks belong to the field
        FieldCase{"x,Bolter,Plasma gun,10", 4, "10"}, FieldCase{"only", 1, "only"}, FieldCase{"only", 0, ""},
        FieldCase{"only", -3, ""}, FieldCase{"", 1, ""}));

struct NumberCase {
    const char* text;
    std::int32_t value;
    bool whole = true; // the digits run to the end of the text
};

class LenientNumberTest : public ::testing::TestWithParam<NumberCase> { };

TEST_P(LenientNumberTest, ReadsWithoutEverFailing)
{
    EXPECT_EQ(LenientNumber(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
    const LenientReading reading = ReadLenientNumber(GetParam().text);
    EXPECT_EQ(reading.value, GetParam().value) << '"' << GetParam().text << '"';
    EXPECT_EQ(reading.whole, GetParam().whole) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(Cases, LenientNumberTest,
    ::testing::Values(NumberCase{"12", 12}, NumberCase{"-12", -12}, NumberCase{"+7", 7}, NumberCase{"12a", 12, false},
        NumberCase{"-12a", 12, false}, // a stopped number loses its sign
        NumberCase{"  42", 42}, NumberCase{"\t5", 5}, NumberCase{"42 ", 42, false}, NumberCase{"-42 ", 42, false},
        NumberCase{"", 0, false}, NumberCase{"abc", 0, false}, NumberCase{"-", 0, false}, NumberCase{"3+", 3, false},
        NumberCase{"$1F", 31}, NumberCase{"x10", 16}, NumberCase{"X10", 16}, NumberCase{"0x1f", 31},
        NumberCase{"0X10g", 16, false}, NumberCase{"$", 0, false}, NumberCase{"0x", 0, false}, NumberCase{"0", 0},
        NumberCase{"2147483647", INT32_MAX}, NumberCase{"2147483648", INT32_MAX}, NumberCase{"-2147483648", INT32_MIN},
        NumberCase{"-99999999999999999999999", INT32_MIN}, NumberCase{"99999999999999999999999x", INT32_MAX, false},
        NumberCase{"$FFFFFFFFFFFFFFFFFFFF", INT32_MAX}));

TEST(LeadingInteger, ReadsTheNumberAtTheStart)
{
    const std::vector<std::pair<const char*, std::int32_t>> cases{{"12", 12}, {" -7x", -7}, {"+3", 3}, {"12abc", 12},
        {"abc", 0}, {"", 0}, {"- 5", 0}, {"99999999999", INT32_MAX}, {"-99999999999", INT32_MIN}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(LeadingInteger(text), value) << '"' << text << '"';
}

TEST(SaturatingArithmetic, StaysWithinThirtyTwoBits)
{
    EXPECT_EQ(SaturatingAdd(INT32_MAX, 1), INT32_MAX);
    EXPECT_EQ(SaturatingAdd(INT32_MIN, -1), INT32_MIN);
    EXPECT_EQ(SaturatingAdd(40, 2), 42);
    EXPECT_EQ(ClampToInt32(std::int64_t{1} << 40), INT32_MAX);
}

TEST(CaseInsensitiveText, ComparesLettersWithoutRegardToCase)
{
    EXPECT_TRUE(EqualsIgnoreCase("Bolter", "bOLTER"));
    EXPECT_FALSE(EqualsIgnoreCase("Bolter", "Bolters"));
    EXPECT_LT(CompareIgnoreCase("apple", "Banana"), 0);
    EXPECT_GT(CompareIgnoreCase("Zeal", "apple"), 0);
    EXPECT_LT(CompareIgnoreCase("Bolt", "bolter"), 0);
    // Past the first eight characters, where equal stretches are skipped whole.
    EXPECT_TRUE(EqualsIgnoreCase("Heavy Bolter, Assault 2", "HEAVY BOLTER, assault 2"));
    EXPECT_LT(CompareIgnoreCase("Long common prefix: a", "Long common prefix: B"), 0);
    EXPECT_GT(CompareIgnoreCase("1,Weapon 12,Weapon 14", "1,weapon 12,Weapon 13"), 0);
    EXPECT_LT(CompareIgnoreCase("Long common prefix", "LONG COMMON PREFIX, longer"), 0);
}

struct EscapeCase {
    const char* what;
    std::string text;
    std::string shown;
};

class EscapedForMessageTest : public ::testing::TestWithParam<EscapeCase> { };

TEST_P(EscapedForMessageTest, ShowsTextAsTheWindowsDoWithItsControlsEscaped)
{
    EXPECT_EQ(EscapedForMessage(GetParam().text), GetParam().shown) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Cases, EscapedForMessageTest,
    ::testing::Values(EscapeCase{"plain text", "Line Gunner Team", "Line Gunner Team"},
        EscapeCase{"a terminal escape", "\x1b[2J\x1b]0;owned\x07", "\\x1b[2J\\x1b]0;owned\\x07"},
        EscapeCase{"line ends, tab, delete", "a\rb\nc\td\x7f", "a\\x0db\\x0ac\\x09d\\x7f"},
        EscapeCase{"a zero byte", std::string("a\0b", 3), "a\\x00b"},
        EscapeCase{"valid UTF-8 kept", "Gr\xc3\xbcn \xe2\x82\xac \xf0\x9f\x9b\xa1",
            "Gr\xc3\xbcn \xe2\x82\xac \xf0\x9f\x9b\xa1"},
        EscapeCase{"a control of the second range",
            "a\xc2\x9b"
            "1m",
            "a\\x9b1m"},
        EscapeCase{"no-break space kept",
            "a\xc2\xa0"
            "b",
            "a\xc2\xa0"
            "b"},
        // Text that is not UTF-8 is Windows-1252, as the windows read it.
        EscapeCase{"Windows-1252 letters", "Kapit\xe4ns Stab \x80", "Kapit\xc3\xa4ns Stab \xe2\x82\xac"},
        EscapeCase{"Windows-1252 with a control", "Gr\xfcn\x1b\x9b", "Gr\xc3\xbcn\\x1b\xe2\x80\xba"},
        EscapeCase{"a byte Windows-1252 leaves a control", "\x81\xe4", "\\x81\xc3\xa4"},
        EscapeCase{"a cut sequence", "\xe2\x82", "\xc3\xa2\xe2\x80\x9a"},
        EscapeCase{"beyond the last code point", "\xf4\x90\x80", "\xc3\xb4\\x90\xe2\x82\xac"},
        EscapeCase{"empty", "", ""}));

TEST(SortedStringList, KeepsCaseInsensitiveOrderAndRefusesCaseInsensitiveDuplicates)
{
    SortedStringList list;
    EXPECT_TRUE(list.Add("Rifle"));
    EXPECT_TRUE(list.Add("pistol"));
    EXPECT_TRUE(list.Add("Axe"));
    EXPECT_FALSE(list.Add("RIFLE"));
    EXPECT_FALSE(list.Add("Pistol"));
    EXPECT_EQ(list.lines(), (std::vector<std::string>{"Axe", "pistol", "Rifle"}));
    // Built from all the lines at once, the first of equal lines is the one kept, as when adding.
    EXPECT_EQ(SortedStringList({"Rifle", "pistol", "RIFLE", "Axe", "Pistol", "axe"}).lines(), list.lines());
}

// A list points into texts it shares: a copy keeps its lines when the list it was copied from, the
// lines it was built from and the text it was given are all gone, and adding to it leaves the
// original as it was.
TEST(SortedStringList, ACopyOutlivesWhatItWasBuiltFrom)
{
    std::optional<SortedStringList> fromViews, fromText;
    {
        std::vector<std::string> lines{"Sword of the long hall", "axe of the short hall"};
        fromViews.emplace(std::vector<std::string_view>(lines.begin(), lines.end()));
        auto text = std::make_shared<const std::string>("Rifle of the ember line\nPistol of the ember line");
        fromText.emplace(text,
            std::vector<std::string_view>{std::string_view(*text).substr(0, 23), std::string_view(*text).substr(24)});
    }
    const SortedStringList copy = *fromText;
    SortedStringList added = *fromViews;
    EXPECT_TRUE(added.Add(std::string("Halberd of the gate") + " ward"));
    fromViews.reset();
    fromText.reset();
    EXPECT_EQ(copy.lines(), (std::vector<std::string>{"Pistol of the ember line", "Rifle of the ember line"}));
    EXPECT_EQ(added.lines(),
        (std::vector<std::string>{"axe of the short hall", "Halberd of the gate ward", "Sword of the long hall"}));
}

// Lines that begin alike and differ late, in case, in bytes beside and between the cases' letters,
// in zero and high bytes (0xC1 and 0xDA are 'A' and 'Z' with the top bit set) and in length:
// built at once they come out as added one by one.
TEST(SortedStringList, BuiltAtOnceEqualsAddingOneByOne)
{
    const std::string alphabet("aAbBzZ@[`{_1,\0\xe9\xc1\xda ", 19);
    std::mt19937 random(7);
    for (const std::string start : {"", "1,Weapon ", "1,WEAPON 12,WEAPON"}) {
        std::vector<std::string> lines;
        for (int n = 0; n < 400; ++n) {
            // The shared start in either case, letter by letter.
            std::string line = start;
            for (char& c : line) {
                if (random() % 2)
                    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
            for (std::size_t length = random() % 12; length > 0; --length)
                line += alphabet[random() % alphabet.size()];
            lines.push_back(line);
        }
        SortedStringList added;
        for (const std::string& line : lines)
            added.Add(line);
        EXPECT_EQ(SortedStringList(std::vector<std::string_view>(lines.begin(), lines.end())).lines(), added.lines())
            << "lines beginning with \"" << start << "\"";
    }
}

} // namespace
} // namespace evenmarch
