/*
 * Checks how text moves between UTF-8 and Windows-1252 when units enter, leave or are compared
 * within an army list. Expected values are spelled as raw bytes, so the checks do not depend on
 * the encoding of this source. Conversion either yields the whole text or unit, or a refusal
 * message naming the characters that do not fit. The later tests cover what rests on this: keeping
 * names distinct after conversion, swapping a list's units in one step, and matching a race line
 * written in the other encoding.
 */
#include "model/ListEncoding.h"
#include "model/ArmyList.h"
#include "model/ListFiles.h"
#include "model/Messages.h"
#include "model/TextEncoding.h"

#include <gtest/gtest.h>

namespace evenmarch {
namespace {

// The squad name is built from the unit name, so an accented name puts the same letter in two
// fields, and the weapon adds a third place for a conversion to miss.
UnitRec Unit(const std::string& troopType, const std::string& name, const std::string& weapon)
{
    ModelRec model;
    model.name = "Trooper";
    model.count = 1;
    model.points = 10;
    model.standardWeapons = StringList{weapon};
    return UnitRec{name, troopType, 10, {SquadRec{name + " squad", 1, 10, {model}}}};
}

struct HeldCase {
    const char* what;
    TextEncoding datafile;
    // With no value the list takes the datafile's encoding, as value_or does in the test.
    std::optional<TextEncoding> listFile;
    std::string shown;
    std::optional<std::string> bytes; // none: refused
    // True in the rows where a Windows-1252 list belongs to a UTF-8 datafile; a list already in
    // UTF-8, or one whose datafile is itself Windows-1252, gives false.
    bool canBecomeUtf8;
};

class TextInTheList : public ::testing::TestWithParam<HeldCase> { };

TEST_P(TextInTheList, IsWrittenInItsEncodingOrRefusedNamingWhatItCannotHold)
{
    const HeldCase& c = GetParam();
    const TextEncoding list = c.listFile.value_or(c.datafile);
    const ResultWith<std::string> held = InListEncoding(c.shown, list, c.datafile);
    EXPECT_EQ(ListCanBecomeUtf8(list, c.datafile), c.canBecomeUtf8) << c.what;
    if (c.bytes) {
        ASSERT_TRUE(held.IsDone()) << c.what;
        EXPECT_EQ(held.Get(), *c.bytes) << c.what;
    } else {
        // The expected characters are fixed here, so a row without bytes must show exactly these
        // two, in this order of first appearance.
        EXPECT_EQ(held.Message(), messages::CharactersNotHeld("'\xce\xa9', '\xd0\x96'", c.canBecomeUtf8)) << c.what;
    }
}

// In the second row two bytes C3 B6 shrink to F6 and three bytes E2 82 AC to 80. The third row
// repeats its first character to show that the refusal lists it once.
INSTANTIATE_TEST_SUITE_P(Cases, TextInTheList,
    ::testing::Values(HeldCase{"a UTF-8 list holds anything", TextEncoding::Utf8, std::nullopt, "\xce\xa9mega",
                          "\xce\xa9mega", false},
        HeldCase{"a Windows-1252 list its own letters", TextEncoding::Utf8, TextEncoding::Windows1252,
            "W\xc3\xb6lfe \xe2\x82\xac", "W\xf6lfe \x80", true},
        HeldCase{"each character it cannot hold named once", TextEncoding::Utf8, TextEncoding::Windows1252,
            "\xce\xa9mega \xd0\x96\xce\xa9", std::nullopt, true},
        HeldCase{"a new list of a Windows-1252 datafile", TextEncoding::Windows1252, std::nullopt, "\xce\xa9 \xd0\x96",
            std::nullopt, false}));

TEST(ListEncoding, AUnitComesIntoTheListInItsEncodingEveryTextOfIt)
{
    constexpr TextEncoding kDatafile = TextEncoding::Utf8;
    // The literal is split because a hex escape takes in every hex digit after it: unsplit, the
    // "c" of "chse" would become part of the escape.
    const UnitRec fromUtf8 = Unit("EL", "W\xc3\xb6lfe",
        "B\xc3\xbc"
        "chse");
    const ResultWith<UnitRec> held = UnitInListEncoding(fromUtf8, TextEncoding::Windows1252, kDatafile);
    ASSERT_TRUE(held.IsDone());
    EXPECT_EQ(held.Get(),
        Unit("EL", "W\xf6lfe",
            "B\xfc"
            "chse"));
    // Already in the list's encoding: unchanged.
    EXPECT_EQ(UnitInListEncoding(held.Get(), TextEncoding::Windows1252, kDatafile).Get(), held.Get());

    EXPECT_EQ(UnitInListEncoding(held.Get(), TextEncoding::Utf8, kDatafile).Get(), fromUtf8);

    // The characters are gathered over all fields: the first stands in both name and weapon but is
    // named once.
    const ResultWith<UnitRec> refused
        = UnitInListEncoding(Unit("EL", "\xce\xa9mega", "\xd0\x96 \xce\xa9"), TextEncoding::Windows1252, kDatafile);
    EXPECT_EQ(refused.Message(), messages::CharactersNotHeld("'\xce\xa9', '\xd0\x96'", true));
}

TEST(ListEncoding, UnitsStoredAsUtf8KeepNamesThatShowTheSameApart)
{
    // "Wölfe" in Windows-1252, and "WÃ¶lfe" written by Windows-1252 in bytes that read as UTF-8 "Wölfe".
    const std::vector<UnitRec> units{Unit("HQ", "W\xf6lfe",
                                         "S\xe4"
                                         "bel"),
        Unit("HQ", "W\xc3\xb6lfe", "Rifle"), Unit("EL", "W\xf6lfe", "Rifle")};
    const std::vector<UnitRec> stored = UnitsAsUtf8(units);
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[0],
        Unit("HQ", "W\xc3\xb6lfe",
            "S\xc3\xa4"
            "bel"));
    // The second unit's bytes already read as UTF-8 and stay as they are, so they meet the
    // converted first name and get a number.
    EXPECT_EQ(stored[1].name, "W\xc3\xb6lfe (2)");
    // Names need to differ only within a troop type, so the EL unit keeps the plain name.
    EXPECT_EQ(stored[2].name, "W\xc3\xb6lfe");
}

TEST(ListEncoding, TheListExchangesItsUnitsWholeOrNotAtAll)
{
    Race race;
    ArmyList list(race);
    list.ReplaceAll({Unit("HQ", "A", "Rifle"), Unit("EL", "B", "Rifle")});
    const std::vector<UnitRec> before = list.Units();
    const UnitId first = list.IdAt(0);

    std::vector<UnitRec> renamed{Unit("HQ", "C", "Rifle"), Unit("EL", "D", "Rifle")};
    // On success the argument receives the former units, while the ids stay with their positions
    // and the taken names follow the new units.
    ASSERT_TRUE(list.ExchangeAll(renamed).IsDone());
    EXPECT_EQ(renamed, before);
    EXPECT_EQ(list.IdAt(0), first);
    EXPECT_TRUE(list.NameTaken("HQ", "C"));
    EXPECT_FALSE(list.NameTaken("HQ", "A"));

    // One unit too few, a troop type that differs at the second position, and one unit too many.
    // The loop copies each vector because ExchangeAll may change its argument.
    for (std::vector<UnitRec> wrong : {std::vector<UnitRec>{Unit("HQ", "E", "Rifle")},
             std::vector<UnitRec>{Unit("HQ", "E", "Rifle"), Unit("HQ", "F", "Rifle")},
             std::vector<UnitRec>{Unit("HQ", "E", "Rifle"), Unit("EL", "E", "Rifle"), Unit("EL", "E", "Rifle")}}) {
        const std::vector<UnitRec> given = wrong;
        EXPECT_FALSE(list.ExchangeAll(wrong).IsDone());
        EXPECT_EQ(wrong, given);
        EXPECT_EQ(list.Units()[0].name, "C");
    }
}

TEST(ListEncoding, ATroopFileOfTheRaceIsKnownByItsRaceLineAsShown)
{
    std::vector<UnitRec> units;
    TakenUnitNames taken;
    const std::string unit = TroopFileText("Gr\xc3\xbcnwald", Unit("HQ", "A", "Rifle"));
    // The race line is in UTF-8 and the race name in Windows-1252; they match by the letters
    // shown, but case still counts, as the next check proves.
    EXPECT_TRUE(ReadTroopFile(unit, "Gr\xfcnwald", units, taken).has_value());
    EXPECT_FALSE(ReadTroopFile(unit, "gr\xfcnwald", units, taken).has_value());
    EXPECT_TRUE(ShowSame("Gr\xfcn", "Gr\xc3\xbcn"));
    EXPECT_FALSE(ShowSame("Gr\xfcn", "Grun"));
}

} // namespace
} // namespace evenmarch
