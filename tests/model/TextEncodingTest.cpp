/*
 * Pins down how text bytes are classed as UTF-8, Windows-1252 or neither, first on bare strings
 * and then through the two readers that record the result. The table cases call the detector
 * directly, while the fixture parses datafiles into a race and builds army lists naming that race.
 * Bytes that are all ASCII show nothing: a datafile then counts as UTF-8, but a list reports no
 * encoding.
 */
#include "model/TextEncoding.h"
#include "model/Datafile.h"
#include "model/ListFiles.h"
#include "model/Race.h"

#include <gtest/gtest.h>

namespace evenmarch {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the enum's own namespace,
// outside the unnamed one below.
void PrintTo(TextEncoding encoding, std::ostream* out)
{
    *out << (encoding == TextEncoding::Utf8 ? "UTF-8" : "Windows-1252");
}

namespace {

struct ShownCase {
    const char* what;
    // A std::string, so a case can hold a zero byte if it passes its length, as the seven-byte one
    // does.
    std::string bytes;
    std::optional<TextEncoding> shown;
};

class EncodingShown : public ::testing::TestWithParam<ShownCase> { };

TEST_P(EncodingShown, IsUtf8WhenValidBeyondAsciiAndWindows1252OtherwiseAndNoneForAscii)
{
    const ShownCase& c = GetParam();
    EXPECT_EQ(EncodingShownBy(c.bytes), c.shown) << c.what;
    // ASCII is valid UTF-8 too, and an empty optional differs from Windows1252, so validity is
    // expected for both other outcomes.
    EXPECT_EQ(IsValidUtf8(c.bytes), c.shown != TextEncoding::Windows1252) << c.what;
}

// Lengths matter in the word cases: "sixteen letters!" fills bytes 0 to 15, so its \xfc is byte
// 16, the first left over, while "twelve bytes Gr\xfcn" has it at byte 15, the last of the second
// word.
INSTANTIATE_TEST_SUITE_P(Cases, EncodingShown,
    ::testing::Values(ShownCase{"empty", "", std::nullopt},
        ShownCase{"ASCII with controls and a zero byte", std::string("a\r\n\x1b\x7f\0b", 7), std::nullopt},
        ShownCase{"two-byte UTF-8", "Gr\xc3\xbcn", TextEncoding::Utf8},
        ShownCase{"three- and four-byte UTF-8", "\xe2\x82\xac \xf0\x9f\x9b\xa1", TextEncoding::Utf8},
        ShownCase{"the last code point", "\xf4\x8f\xbf\xbf", TextEncoding::Utf8},
        ShownCase{"a Windows-1252 letter", "Gr\xfcn", TextEncoding::Windows1252},
        ShownCase{"Windows-1252 that looks like UTF-8 in part", "\xc3\xbc and \xfc", TextEncoding::Windows1252},
        ShownCase{"a sequence cut at the end", "Euro \xe2\x82", TextEncoding::Windows1252},
        ShownCase{"an overlong form", "\xc0\xaf", TextEncoding::Windows1252},
        ShownCase{"an encoded surrogate", "\xed\xa0\x80", TextEncoding::Windows1252},
        ShownCase{"beyond the last code point", "\xf4\x90\x80\x80", TextEncoding::Windows1252},
        ShownCase{"a lone continuation byte", "a\x80", TextEncoding::Windows1252},
        // Looked at eight bytes at a time, with what is left over after them.
        ShownCase{"ASCII of whole words and a few bytes more", "sixteen letters!abc", std::nullopt},
        ShownCase{"a high byte in a whole word", "twelve bytes Gr\xfcn", TextEncoding::Windows1252},
        ShownCase{"UTF-8 ending a whole word", "eight bytes Gr\xc3\xbc", TextEncoding::Utf8},
        ShownCase{"a high byte after the whole words", "sixteen letters!\xfc", TextEncoding::Windows1252}));

class FileEncodings : public ::testing::Test {
protected:
    void LoadRace(const std::string& text) { ReadDatafile(race, IniFile::Parse(text)); }
    // The encoding a list of the race shows, holding one unit of the name.
    std::optional<TextEncoding> EncodingOfList(const std::string& names)
    {
        // The race's name goes into the text as well, so it must be ASCII for the names alone to
        // decide the result.
        const std::string text = race.name + "\r\nVersion 2.0\r\nHQ\r\n" + names
            + "\r\nSquad\r\nModel\r\n1\r\n10\r\n\r\n\r\n\r\n1,1,1,1,1,1,1,1,1+\r\nRW$\r\nAW$\r\nSP$\r\n";
        const ArmyListRead read = ReadArmyList(text, race.name);
        // ASSERT_EQ would not compile here, as it returns void from a function that has a value to
        // return.
        EXPECT_EQ(read.status, ArmyListRead::Status::Read);
        return read.encoding;
    }
    Race race;
};

TEST_F(FileEncodings, ADatafileIsWhatItsBytesShowAndUtf8WhenTheyShowNothing)
{
    EXPECT_EQ(race.datafileEncoding, TextEncoding::Utf8);
    LoadRace("[Race]\r\nName=Gr\xfcnwald\r\n");
    EXPECT_EQ(race.datafileEncoding, TextEncoding::Windows1252);
    // A comment counts: it is the file's text like any other.
    LoadRace("; \xfc\r\n[Race]\r\nName=Plain\r\n");
    EXPECT_EQ(race.datafileEncoding, TextEncoding::Windows1252);
    LoadRace("[Race]\r\nName=Gr\xc3\xbcnwald\r\n");
    EXPECT_EQ(race.datafileEncoding, TextEncoding::Utf8);
    LoadRace("[Race]\r\nName=Plain\r\n");
    EXPECT_EQ(race.datafileEncoding, TextEncoding::Utf8);
}

TEST_F(FileEncodings, AListIsWhatItsBytesShow)
{
    // The \xe4 makes the race Windows-1252, so the UTF-8 expected next can only come from the
    // list's own bytes.
    LoadRace("[Race]\r\nName=Wardens\r\n[Troop1]\r\nName=J\xe4ger\r\n");
    EXPECT_EQ(EncodingOfList("Gr\xc3\xbcne"), TextEncoding::Utf8);
    EXPECT_EQ(EncodingOfList("Gr\xfcne"), TextEncoding::Windows1252);
    // A list of ASCII alone may still take the race's names, so it goes with the race.
    EXPECT_EQ(EncodingOfList("Plain"), std::nullopt);

    // A list that is not read shows no encoding.
    const ArmyListRead refused = ReadArmyList("Wardens\r\nVersion 2.0\r\nHQ\r\nGr\xc3\xbcne\r\n", race.name);
    EXPECT_EQ(refused.status, ArmyListRead::Status::CutShort);
    // The refused text holds a valid \xc3\xbc, so its bytes alone would have shown UTF-8.
    EXPECT_EQ(refused.encoding, std::nullopt);
}

} // namespace
} // namespace evenmarch
