/*
 * Checks the conversion between a file's bytes and Qt strings in both directions. Reading takes
 * bytes as UTF-8 only if the whole string is valid, and otherwise as Windows-1252 throughout.
 * Writing uses the encoding asked for and reports the characters it can't hold apart from the
 * bytes. Together the tests pin that text read from a file and written back in the encoding it was
 * read as gives the same bytes.
 */
#include "platform/TextConversion.h"

#include <gtest/gtest.h>

#include <set>

namespace evenmarch {
namespace {

// Raw bytes of a file and the UTF-16 text they must be shown as.
struct DecodeCase {
    const char* what;
    std::string bytes;
    std::u16string shown;
};

class ToQtDecodes : public ::testing::TestWithParam<DecodeCase> { };

// The windows and the text forms of the list (ShownAsUtf8) show a file's text alike.
TEST_P(ToQtDecodes, ValidUtf8AsUtf8AndAnythingElseAsWindows1252)
{
    const DecodeCase& c = GetParam();
    EXPECT_EQ(ToQt(c.bytes), QString::fromStdU16String(c.shown)) << c.what;
    EXPECT_EQ(ShownAsUtf8(c.bytes), QString::fromStdU16String(c.shown).toStdString()) << c.what;
}

// The strings with a zero byte are given their length, or they would end at it. In the mixed case
// the valid pair c3 bc is read as two characters because the stray fc spoils the whole string. An
// encoded surrogate and a cut sequence are likewise not valid UTF-8, so each of their bytes
// becomes a character.
INSTANTIATE_TEST_SUITE_P(Cases, ToQtDecodes,
    ::testing::Values(DecodeCase{"empty", "", u""},
        DecodeCase{
            "ASCII with controls and a zero byte", std::string("a\r\n\x1b\0b", 6), std::u16string(u"a\r\n\x1b\0b", 6)},
        DecodeCase{"UTF-8 of two, three and four bytes", "Gr\xc3\xbcn \xe2\x82\xac \xf0\x9f\x9b\xa1",
            u"Gr\u00fcn \u20ac \U0001F6E1"},
        DecodeCase{"Latin-1 letters", "Gr\xfcn \xe4\xdf\xff\xa0", u"Gr\u00fcn \u00e4\u00df\u00ff\u00a0"},
        DecodeCase{"what Windows-1252 adds to Latin-1", "\x80\x82\x85\x8a\x8c\x93\x94\x96\x97\x99\x9c\x9f",
            u"\u20ac\u201a\u2026\u0160\u0152\u201c\u201d\u2013\u2014\u2122\u0153\u0178"},
        DecodeCase{"the five undefined bytes as controls of their value", "\x81\x8d\x8f\x90\x9d",
            u"\u0081\u008d\u008f\u0090\u009d"},
        DecodeCase{"UTF-8 beside a stray byte is Windows-1252 throughout", "\xc3\xbc\xfc", u"\u00c3\u00bc\u00fc"},
        DecodeCase{"an encoded surrogate", "\xed\xa0\x80", u"\u00ed\u00a0\u20ac"},
        DecodeCase{"a UTF-8 sequence cut at the end", "\xe2\x82", u"\u00e2\u201a"}));

// A string holding every byte: the whole range read as Windows-1252.
std::string EveryByte()
{
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes += static_cast<char>(b);
    return bytes;
}

TEST(TextConversion, EveryByteIsACharacterOfItsOwnAndGoesBackAsItWas)
{
    const QString shown = ToQt(EveryByte());
    // The bytes from 0x80 up in rising order are no valid UTF-8, so each must give exactly one
    // character.
    ASSERT_EQ(shown.size(), 256);
    std::set<char16_t> characters;
    for (const QChar character : shown)
        characters.insert(character.unicode());
    // 256 different characters from 256 bytes mean that no two bytes share one, which the way back
    // depends on.
    EXPECT_EQ(characters.size(), 256u);
    EXPECT_FALSE(shown.contains(QChar::ReplacementCharacter));
    EXPECT_EQ(ShownAsUtf8(EveryByte()), shown.toStdString());
    EXPECT_EQ(FromQt(shown, TextEncoding::Windows1252).bytes, EveryByte());
    for (int b = 0x80; b < 256; ++b) {
        // A single high byte between ASCII letters can't be valid UTF-8, so each name takes the
        // Windows-1252 path.
        const std::string name = std::string("M") + static_cast<char>(b) + "ller";
        EXPECT_EQ(FromQt(ToQt(name), TextEncoding::Windows1252).bytes, name) << b;
    }
}

TEST(TextConversion, ValidUtf8GoesBackAsItWas)
{
    // The byte order mark stands in a literal of its own because the B of BOM would otherwise be
    // read as another hex digit of \xbf. The other strings hold the edges of the range: U+FFFF and
    // U+FFFE, the last code point U+10FFFF, and control characters of two bytes.
    for (const std::string bytes : {"Gr\xc3\xbcn \xe2\x82\xac",
             "\xef\xbb\xbf"
             "BOM",
             "\xef\xbf\xbf\xef\xbf\xbe", "\xf4\x8f\xbf\xbf", "\xc2\x80\xc2\x9f", "\xf0\x9f\x9b\xa1"})
        EXPECT_EQ(FromQt(ToQt(bytes), TextEncoding::Utf8).bytes, bytes) << bytes;
}

struct EncodeCase {
    const char* what;
    std::u16string typed;
    TextEncoding encoding;
    std::string bytes;
    // The characters left out of the bytes, always as UTF-8; empty when everything could be held.
    std::string unheld = {};
};

class FromQtEncodes : public ::testing::TestWithParam<EncodeCase> { };

TEST_P(FromQtEncodes, TypedTextInTheFilesEncodingAndWhatItCannotHold)
{
    const EncodeCase& c = GetParam();
    const EncodedText encoded = FromQt(QString::fromStdU16String(c.typed), c.encoding);
    EXPECT_EQ(encoded.bytes, c.bytes) << c.what;
    EXPECT_EQ(encoded.unheld, c.unheld) << c.what;
}

// Characters without a byte are dropped from the result and listed in order of first appearance,
// so the omega typed twice is named once, before the l with stroke. U+0080 has no byte because
// 0x80 is the euro sign.
INSTANTIATE_TEST_SUITE_P(Cases, FromQtEncodes,
    ::testing::Values(EncodeCase{"ASCII", u"Line Band", TextEncoding::Windows1252, "Line Band"},
        EncodeCase{
            "Latin-1 letters", u"J\u00e4ger M\u00fcller \u00ff", TextEncoding::Windows1252, "J\xe4ger M\xfcller \xff"},
        EncodeCase{"what Windows-1252 adds to Latin-1", u"\u20ac \u2013 \u201cready\u201d \u0178",
            TextEncoding::Windows1252, "\x80 \x96 \x93ready\x94 \x9f"},
        EncodeCase{"the five undefined bytes", u"\u0081\u008d\u008f\u0090\u009d", TextEncoding::Windows1252,
            "\x81\x8d\x8f\x90\x9d"},
        EncodeCase{"a control the code page has no byte for", u"a\u0080b", TextEncoding::Windows1252, "ab", "\xc2\x80"},
        EncodeCase{"letters it cannot hold, each named once", u"\u03a9mega \u0142\u03a9", TextEncoding::Windows1252,
            "mega ", "\xce\xa9\xc5\x82"},
        EncodeCase{"a character beyond 16 bits", u"\U0001F6E1!", TextEncoding::Windows1252, "!", "\xf0\x9f\x9b\xa1"},
        EncodeCase{
            "UTF-8", u"J\u00e4ger \u20ac \U0001F6E1", TextEncoding::Utf8, "J\xc3\xa4ger \xe2\x82\xac \xf0\x9f\x9b\xa1"},
        EncodeCase{"zero bytes kept", std::u16string(u"a\0b", 3), TextEncoding::Windows1252, std::string("a\0b", 3)}));

} // namespace
} // namespace evenmarch
