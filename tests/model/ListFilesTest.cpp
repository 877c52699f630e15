/*
 * Pins down the text format of army lists and troop files by writing units out, reading them back
 * and comparing units, status and bytes. Many tests then alter or cut the written text and check
 * that the reader reports damage, a cut or a wrong header instead of returning a partial list as
 * if it were complete. When a list is damaged or cut short, its units stay empty and the units
 * completed before that point are handed back separately. Troop files go through a reader that
 * appends to an existing vector of units and also needs the names already taken in it.
 */
#include "model/ListFiles.h"
#include "model/Datafile.h"
#include "model/FileAccess.h"
#include "model/Messages.h"
#include "model/PointsRule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace evenmarch {
namespace {

// Each pair becomes a squad of one model that carries the squad's points, and the unit's points
// are their sum: {"Vets", 40} and {"Spare", 10} give a unit of 50.
UnitRec Unit(
    const std::string& troopType, const std::string& name, const std::vector<std::pair<std::string, int>>& squads)
{
    UnitRec unit{name, troopType, 0, {}};
    for (const auto& [squadName, points] : squads) {
        ModelRec model;
        model.name = "M";
        model.count = 1;
        model.points = points;
        unit.squads.push_back(SquadRec{squadName, 1, points, {model}});
        unit.points += points;
    }
    return unit;
}

class ListFilesTest : public ::testing::Test {
protected:
    // The taken names are rebuilt from the units on each call, so a unit added by one call blocks
    // its name in the next. The qualified call is needed because this member hides the free
    // function of the same name.
    std::optional<UnitBlockOutcome> ReadTroopFile(std::string_view text)
    {
        TakenUnitNames taken(units);
        return evenmarch::ReadTroopFile(text, "Iron Legion", units, taken);
    }

    // The army list a troop file is read into.
    std::vector<UnitRec> units;
};

TEST_F(ListFilesTest, AnArmyListKeepsTheOrderAcrossTroopTypes)
{
    // HQ stands on both sides of EL, so a reader or writer that grouped units by troop type would
    // fail here. This local vector hides the fixture's own.
    const std::vector<UnitRec> units{Unit("HQ", "First", {{"Command", 55}}), Unit("EL", "Blades", {{"Vets", 40}}),
        Unit("HQ", "Second", {{"Guard", 30}})};
    const std::string text = ArmyListText("Iron Legion", units);
    // The header is two lines of 11 characters, each with a two-byte line end: 26 bytes. Other
    // tests use substr(26) to drop it and keep the unit blocks.
    EXPECT_EQ(text.substr(0, 26), "Iron Legion\r\nVersion 2.0\r\n");

    const ArmyListRead read = ReadArmyList(text, "Iron Legion");
    EXPECT_EQ(read.status, ArmyListRead::Status::Read);
    EXPECT_TRUE(read.refused.empty());
    EXPECT_EQ(read.units, units);
    EXPECT_EQ(read.lastTroopType, "HQ");
    EXPECT_EQ(read.encoding, std::nullopt); // ASCII alone shows no encoding
    EXPECT_EQ(ArmyListText("Iron Legion", read.units), text);
}

TEST_F(ListFilesTest, UnitsOfOneNameInATroopTypeAreAllKeptUnderFreeNames)
{
    // The second HQ "Captain" has a squad named "HQ", which a reader that stops at the repeated
    // name takes for a troop type; "Iron Guard (2)" is taken in the file after the repeat.
    UnitRec second = Unit("HQ", "Captain", {{"HQ", 25}});
    const std::vector<UnitRec> units{Unit("HQ", "Captain", {{"Guard", 50}}), second,
        Unit("TR", "Iron Guard", {{"Line", 40}}), Unit("TR", "Iron Guard", {{"Line", 45}}),
        Unit("TR", "Iron Guard (2)", {{"Line", 35}}), Unit("EL", "Long Watch", {{"Watch", 30}})};
    const ArmyListRead read = ReadArmyList(ArmyListText("Iron Legion", units), "Iron Legion");

    ASSERT_EQ(read.status, ArmyListRead::Status::Read);
    EXPECT_TRUE(read.refused.empty());
    std::vector<std::string> names;
    std::int32_t total = 0;
    for (const UnitRec& unit : read.units) {
        names.push_back(unit.troopType + ":" + unit.name);
        total += unit.points;
    }
    // Free names are given in file order. The second "Iron Guard" takes "(2)" first, so the unit
    // that had that name in the file counts on to "(3)" rather than gaining a second suffix.
    EXPECT_EQ(names,
        (std::vector<std::string>{"HQ:Captain", "HQ:Captain (2)", "TR:Iron Guard", "TR:Iron Guard (2)",
            "TR:Iron Guard (3)", "EL:Long Watch"}));
    // 50 + 25 + 40 + 45 + 35 + 30: no unit's points are lost or counted twice.
    EXPECT_EQ(total, 225);
    // Only the name may change; the squad named "HQ" has to come back as a squad.
    second.name = "Captain (2)";
    EXPECT_EQ(read.units[1], second);

    ASSERT_EQ(read.renamed.size(), 3u);
    // The message parts its lines with a bare carriage return, and with nothing renamed it is
    // empty, as checked below.
    EXPECT_EQ(RenamedUnitsMessage(read.renamed),
        "This list holds units of one troop type that share a name. Each repeated unit was kept under a free name:\r"
        "Headquarter unit 'Captain' as 'Captain (2)'\rTroop unit 'Iron Guard' as 'Iron Guard (2)'\r"
        "Troop unit 'Iron Guard (2)' as 'Iron Guard (3)'\rSave the list to keep these names.");
    EXPECT_EQ(RenamedUnitsMessage({}), "");
}

TEST_F(ListFilesTest, ARepeatedUnitCutShortIsGivenBackWholeUnderItsFreeName)
{
    const std::string text = ArmyListText("Iron Legion",
        {Unit("TR", "Line", {{"A", 10}}), Unit("TR", "Line", {{"B", 20}}), Unit("TR", "Line", {{"C", 30}})});
    // Cut right after the second unit's block, on the "**" before the third.
    const ArmyListRead cut = ReadArmyList(text.substr(0, text.rfind("TR\r\n")), "Iron Legion");
    // The "**" promises another unit, so a file ending there counts as cut short even though both
    // units before it are complete.
    ASSERT_EQ(cut.status, ArmyListRead::Status::CutShort);
    ASSERT_EQ(cut.wholeUnits.size(), 2u);
    EXPECT_EQ(cut.wholeUnits[1].name, "Line (2)");
    // The points tell which unit was kept: 20 belongs to the squad "B", so the second unit was not
    // replaced by a copy of the first.
    EXPECT_EQ(cut.wholeUnits[1].points, 20);
}

TEST(RepeatedUnitNames, AreNamedTenAtMostInTheirMessage)
{
    // Twelve entries leave two beyond the ten that are named. The escape byte in the name must
    // reach the message as the four visible characters \x1b, not as a control character.
    std::vector<UnitBlockOutcome> renamed(
        12, {UnitBlockOutcome::Status::AddedUnderFreeName, "TR", "Line\x1b", "Line (2)"});
    const std::string message = RenamedUnitsMessage(renamed);
    EXPECT_NE(message.find("Troop unit 'Line\\x1b' as 'Line (2)'\rand 2 more\r"), std::string::npos) << message;
}

// Fixtures of the Iron Legion: a unit "Guard", then a unit "Line" that is damaged, then "Second Guard".
struct DamagedFileCase {
    const char* file;
    // Holds only the description of the damage; the test appends the ending that each message puts
    // after it.
    std::string message;
};

class DamagedLists : public ::testing::TestWithParam<DamagedFileCase> { };

TEST_P(DamagedLists, AreNeverMisreadAndOfferTheWholeUnitsBeforeTheDamage)
{
    // The fixture folder is a macro set by the build, and the read is bounded by the size limit
    // for list files.
    const std::string text
        = ReadWholeFile(std::string(EVENMARCH_FIXTURES) + "/" + GetParam().file, kMaxListFileSize).text;
    const ArmyListRead read = ReadArmyList(text, "Iron Legion");
    ASSERT_EQ(read.status, ArmyListRead::Status::Damaged);
    EXPECT_TRUE(read.units.empty());
    // Reading stops at the damage: "Second Guard" is complete in the file but comes after it, so
    // only "Guard" is offered.
    ASSERT_EQ(read.wholeUnits.size(), 1u);
    EXPECT_EQ(read.wholeUnits[0].name, "Guard");
    EXPECT_EQ(ListRefusalMessage(read), GetParam().message + " Nothing was read from it.");
    EXPECT_EQ(messages::OpenWholeUnits(DamageDescription(read), 1),
        GetParam().message + " 1 whole unit was read before the damage.\rOpen the 1 whole unit?");

    // A troop file of the damaged unit (and what follows it) adds nothing and says where.
    const std::string unitAlone = "Iron Legion\r\n" + text.substr(text.find("TR\r\n"));
    std::vector<UnitRec> units;
    TakenUnitNames taken;
    const std::optional<UnitBlockOutcome> outcome = ReadTroopFile(unitAlone, "Iron Legion", units, taken);
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->status, UnitBlockOutcome::Status::Damaged);
    // Its lines counted in the troop file: the race line, then the block that starts on line 18 of the list.
    ASSERT_TRUE(outcome->damage.has_value());
    EXPECT_EQ(outcome->damage->line, read.damage->line - 16);
    EXPECT_EQ(outcome->damage->kind, read.damage->kind);
    EXPECT_TRUE(units.empty());
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DamagedLists,
    ::testing::Values(
        DamagedFileCase{"blank_line_in_unit.evl",
            "Line 32 of the file is empty inside a unit, where no line may be: the file is damaged or was "
            "edited by hand."},
        DamagedFileCase{"count_out_of_range.evl",
            "Line 22 of the file holds the model count '300', where a count is a whole number from 0 to 255: the "
            "file is damaged or was edited by hand."}));

TEST_F(ListFilesTest, AModelsCountIsTheDecimalDigitsOfOneByte)
{
    const std::string written = ArmyListText("Iron Legion", {Unit("HQ", "Guard", {{"Command", 5}})});
    // The offset of 5 skips the line end, the model name "M" and its line end, landing on the
    // digit of the count.
    const std::size_t countLine = written.find("\r\nM\r\n1\r\n") + 5;
    // Leading zeros are accepted, so "007" is 7. Signs, spaces, trailing letters and an empty line
    // are refused, and the last value is too large for a 32-bit integer, so it must not wrap into
    // the valid range.
    for (const auto& [count, whole] : std::vector<std::pair<std::string, bool>>{{"0", true}, {"255", true},
             {"007", true}, {"256", false}, {"300", false}, {"-1", false}, {"+1", false}, {"12a", false}, {" 1", false},
             {"", false}, {"99999999999", false}}) {
        std::string text = written;
        text.replace(countLine, 1, count);
        const ArmyListRead read = ReadArmyList(text, "Iron Legion");
        EXPECT_EQ(read.status, whole ? ArmyListRead::Status::Read : ArmyListRead::Status::Damaged) << count;
        if (whole) {
            ASSERT_EQ(read.units.size(), 1u);
            // std::stoi throws on text without digits, so it is used only for the accepted counts.
            EXPECT_EQ(read.units[0].squads[0].models[0].count, std::stoi(count));
        } else {
            ASSERT_TRUE(read.damage.has_value()) << count;
            EXPECT_EQ(read.damage->line, 7u) << count;
            EXPECT_EQ(read.damage->text, count);
        }
    }
}

TEST_F(ListFilesTest, EmptyLinesAfterTheLastUnitAreAnEditorsLineEndsNotDamage)
{
    const std::vector<UnitRec> saved{Unit("HQ", "Guard", {{"Command", 5}}), Unit("TR", "Line", {{"Squad", 3}})};
    // The same empty line inside a unit is damage; after the last unit it is ignored, whichever
    // line end it uses and however often it is repeated.
    for (const char* end : {"\r\n", "\r\n\r\n\r\n", "\n"}) {
        const ArmyListRead read = ReadArmyList(ArmyListText("Iron Legion", saved) + end, "Iron Legion");
        EXPECT_EQ(read.status, ArmyListRead::Status::Read) << end;
        EXPECT_EQ(read.units, saved);
    }
}

struct HeaderCase {
    const char* what;
    const char* text;
    ArmyListRead::Status status;
};

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ArmyListHeaders : public ListFilesTest, public ::testing::WithParamInterface<HeaderCase> { };

TEST_P(ArmyListHeaders, AreCheckedBeforeAnyUnitIsRead)
{
    const ArmyListRead read = ReadArmyList(GetParam().text, "Iron Legion");
    EXPECT_EQ(read.status, GetParam().status) << GetParam().what;
    EXPECT_TRUE(read.units.empty()) << GetParam().what;
    EXPECT_EQ(read.lastTroopType, "") << GetParam().what;
}

// The rows follow the order of the checks: race line, version, then limit. A file with only the
// race line counts as another race, not as a wrong version. Version 2.0 has no limit line, while
// 2.1 must have one holding a positive number that fits 32 bits. 4294967296 is 2 to the power 32,
// which would become 0 if its upper bits were dropped.
INSTANTIATE_TEST_SUITE_P(Cases, ArmyListHeaders,
    ::testing::Values(
        HeaderCase{"race in another case", "iron legion\r\nVersion 2.0\r\n", ArmyListRead::Status::NotThisRace},
        HeaderCase{"only the race line", "Iron Legion\r\n", ArmyListRead::Status::NotThisRace},
        HeaderCase{"empty file", "", ArmyListRead::Status::NotThisRace},
        HeaderCase{"another version", "Iron Legion\r\nVersion 1.0\r\n", ArmyListRead::Status::WrongVersion},
        HeaderCase{"no units", "Iron Legion\r\nVersion 2.0\r\n", ArmyListRead::Status::Read},
        HeaderCase{"line feeds alone", "Iron Legion\nVersion 2.0\n", ArmyListRead::Status::Read},
        HeaderCase{"a limit", "Iron Legion\r\nVersion 2.1\r\n1500\r\n", ArmyListRead::Status::Read},
        HeaderCase{"a later version", "Iron Legion\r\nVersion 2.3\r\n1500\r\n", ArmyListRead::Status::WrongVersion},
        HeaderCase{"no limit line", "Iron Legion\r\nVersion 2.1\r\n", ArmyListRead::Status::BadPointsLimit},
        HeaderCase{"a limit of 0", "Iron Legion\r\nVersion 2.1\r\n0\r\n", ArmyListRead::Status::BadPointsLimit},
        HeaderCase{"a negative limit", "Iron Legion\r\nVersion 2.1\r\n-5\r\n", ArmyListRead::Status::BadPointsLimit},
        HeaderCase{"a limit beyond 32 bits", "Iron Legion\r\nVersion 2.1\r\n4294967296\r\n",
            ArmyListRead::Status::BadPointsLimit},
        HeaderCase{"a unit's line where the limit stands", "Iron Legion\r\nVersion 2.1\r\nHQ\r\nGuard\r\n",
            ArmyListRead::Status::BadPointsLimit}));

TEST_F(ListFilesTest, AListWithALimitKeepsItAndStaysUnreadableToReadersOfTheFirstFormat)
{
    const std::vector<UnitRec> units{Unit("HQ", "First", {{"Command", 55}}), Unit("TR", "Line", {{"Rank", 40}})};
    const std::string text = ArmyListText("Iron Legion", units, 1500);
    // The limit line adds "1500" and a line end, 6 bytes, to the 26 of the plain header, so the
    // units start at 32.
    EXPECT_EQ(text.substr(0, 32), "Iron Legion\r\nVersion 2.1\r\n1500\r\n");
    EXPECT_EQ(text.substr(32), ArmyListText("Iron Legion", units).substr(26)) << "the units as before";

    const ArmyListRead read = ReadArmyList(text, "Iron Legion");
    ASSERT_EQ(read.status, ArmyListRead::Status::Read);
    EXPECT_EQ(read.pointsLimit, 1500);
    EXPECT_EQ(read.units, units);
    EXPECT_EQ(ArmyListText("Iron Legion", read.units, read.pointsLimit), text);
    EXPECT_EQ(ReadArmyList(ArmyListText("Iron Legion", units), "Iron Legion").pointsLimit, std::nullopt);

    // A reader that knows only "Version 2.0" stops at the version line, and a troop file reader
    // takes that line for the troop type no list shows.
    ArmyListRead otherVersion;
    // This reader accepts version 2.1, so the status is set by hand to get the message that a
    // reader without it would show.
    otherVersion.status = ArmyListRead::Status::WrongVersion;
    EXPECT_EQ(ListRefusalMessage(otherVersion), messages::kWrongVersion);
    EXPECT_EQ(ReadTroopFile(text)->troopType, "Version 2.1");
}

TEST_F(ListFilesTest, TheSampleListWithoutALimitIsWrittenByteForByteAsItWasRead)
{
    const std::string data = EVENMARCH_SAMPLE_DATA_DIR;
    const OpenedDatafile datafile = OpenDatafileOrRefusal(data + "/races/ashen_concord.ini");
    // The datafile has to be read first: the race name it gives is both the name the list must
    // match and the first line written back.
    ASSERT_TRUE(datafile.file) << datafile.refusal;
    Race race;
    ReadDatafile(race, *datafile.file);
    const FileText list = ReadWholeFile(data + "/lists/ashen_host.evl", kMaxListFileSize);
    ASSERT_FALSE(list.error);
    const ArmyListRead read = ReadArmyList(list.text, race.name);
    ASSERT_EQ(read.status, ArmyListRead::Status::Read);
    EXPECT_EQ(read.pointsLimit, std::nullopt);
    // The comparison is with the file's own bytes, so a changed line end, order or number format
    // in the writer shows up here.
    EXPECT_EQ(ArmyListText(race.name, read.units, read.pointsLimit), list.text);
}

TEST_F(ListFilesTest, AListCutShortAnywhereIsReadWholeOrLeavesTheListAsItWas)
{
    // Two squads put a "*" inside this unit, and the filled weapon and ability lists add lines
    // after the markers, so the cuts also fall in those places.
    UnitRec armed = Unit("EL", "Blades", {{"Vets", 40}, {"Spare", 10}});
    armed.squads[0].models[0].replaceWeapons = StringList{"Sword,5"};
    armed.squads[0].models[0].specialAbilities = StringList{"1,Grit,2,0"};
    const std::string text = ArmyListText("Iron Legion", {Unit("HQ", "First", {{"Command", 55}}), armed});

    // A cut inside a model block, after its name line began and before its "SP$" marker, is seen; so
    // is one after a separator ("*", "**"), which always has a squad or unit after it, up to that
    // squad's first model. Elsewhere the file ends where a shorter list could end, or inside a
    // troop type code, which is no code then.
    const auto count = [&](const std::string& what, std::size_t before) {
        // Counts the mentions that lie completely within the first "before" bytes, so a marker
        // that the cut splits is not counted.
        int found = 0;
        for (auto at = text.find(what); at != std::string::npos && at + what.size() <= before;
             at = text.find(what, at + 1))
            ++found;
        return found;
    };
    const std::size_t unitsStart = text.find("HQ");
    // Skips "**" and its line end, four bytes, to the "E" of the second unit's code.
    const std::size_t secondCode = text.find("**\r\nEL") + 4;
    const std::size_t firstUnitClosed = secondCode - 2; // right after the "**" that ends the first unit
    // Every byte position from the first troop type code on is tried. The first cut leaves only
    // the header, which is a valid list without units.
    for (std::size_t cut = unitsStart; cut < text.size(); ++cut) {
        const std::string_view tail = std::string_view(text).substr(0, cut);
        const ArmyListRead read = ReadArmyList(tail, "Iron Legion");
        // Only model names start a line with "M" in this text, so more name lines than "SP$"
        // markers means that a model was begun and not finished.
        const bool insideAModel = count("\r\nM", cut) > count("SP$", cut);
        const std::size_t lastMarker = tail.rfind("SP$");
        // Stays true from a separator up to the next "SP$", that is, until the first model of the
        // promised squad or unit is finished.
        const bool afterSeparator
            = lastMarker != std::string_view::npos && tail.find_first_of("*#", lastMarker) != std::string_view::npos;
        // One byte into a code: "E" after the first unit is no troop type, so the list reads as if
        // it ended before it.
        const bool insideACode = cut == unitsStart + 1 || cut == secondCode + 1;
        ArmyListRead::Status expected = ArmyListRead::Status::Read;
        // With a single "H" there is no earlier unit to return, so the result is not a valid list
        // but one without a readable unit. The next branch adds the cuts before the first "SP$",
        // where no model is complete yet.
        if (cut == unitsStart + 1)
            expected = ArmyListRead::Status::NoUnitReadable; // "H" is the only block
        else if (!insideACode && cut != unitsStart
            && (insideAModel || afterSeparator || lastMarker == std::string_view::npos))
            expected = ArmyListRead::Status::CutShort;
        ASSERT_EQ(read.status, expected) << "cut at " << cut << ": " << tail.substr(cut > 20 ? cut - 20 : 0);
        if (expected != ArmyListRead::Status::Read) {
            EXPECT_TRUE(read.units.empty()) << "cut at " << cut;
        }
        if (expected == ArmyListRead::Status::CutShort) {
            // The first unit counts as whole as soon as both asterisks are there, even without the
            // line end. With only one of them it could still go on with another squad.
            EXPECT_EQ(read.wholeUnits.size(), cut >= firstUnitClosed ? 1u : 0u) << "cut at " << cut;
        }
    }
}

TEST_F(ListFilesTest, AListCutShortHandsBackExactlyTheUnitsWholeBeforeTheCut)
{
    // The helper makes one model per squad, so the second model is added by hand and the totals
    // are corrected: 2 models of 10 give the squad 20, and 40 + 20 give the unit 60.
    UnitRec blades = Unit("EL", "Blades", {{"Vets", 40}, {"Spare", 10}});
    blades.squads[1].models.push_back(blades.squads[1].models[0]);
    blades.squads[1].modelCount = 2;
    blades.squads[1].points = 20;
    blades.points = 60;
    const std::string text = ArmyListText(
        "Iron Legion", {Unit("HQ", "First", {{"Command", 55}}), blades, Unit("TR", "Line", {{"Rank", 20}})}, 1500);
    // The text up to the end of the nth mention of what.
    const auto upTo = [&](const std::string& what, int nth) {
        std::size_t at = 0;
        // Each further search starts one byte after the last match. The returned text includes the
        // mention itself, so the cut comes right behind it.
        for (int i = 0; i < nth; ++i)
            at = text.find(what, i == 0 ? 0 : at + 1);
        return text.substr(0, at + what.size());
    };
    // A block with the unknown code "XX" stands before the unit, and substr(26) keeps the second
    // header out of the middle of the file.
    const std::string refusedFirst
        = "Iron Legion\r\nVersion 2.0\r\nXX\r\n**\r\n" + ArmyListText("Iron Legion", {blades}).substr(26);

    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> whole;
    };
    // Every model writes one "AW$": the first is in "First", the second in the first squad of
    // "Blades", the third and fourth in its last squad. The "*" and "#" lines occur only in
    // "Blades", so their first mention lies there.
    const std::vector<Case> cases{
        {"inside the first unit", upTo("RW$", 1), {}},
        {"inside the second unit's first squad", upTo("AW$", 2), {"First"}},
        {"after the second unit's squad separator", upTo("\r\n*\r\n", 1), {"First"}},
        {"after a model separator in the second unit", upTo("\r\n#\r\n", 1), {"First"}},
        {"inside the second unit's last model", upTo("AW$", 4), {"First"}},
        {"right after the separator that ends the second unit", upTo("**\r\n", 2), {"First", "Blades"}},
        {"the same separator without a line end", upTo("**", 2), {"First", "Blades"}},
        {"the same separator with a bare carriage return", upTo("**\r", 2), {"First", "Blades"}},
        {"a refused unit before the cut is not whole", refusedFirst.substr(0, refusedFirst.find("AW$")), {}},
    };
    for (const Case& c : cases) {
        const ArmyListRead read = ReadArmyList(c.text, "Iron Legion");
        ASSERT_EQ(read.status, ArmyListRead::Status::CutShort) << c.what;
        EXPECT_TRUE(read.units.empty()) << c.what;
        std::vector<std::string> whole;
        for (const UnitRec& unit : read.wholeUnits)
            whole.push_back(unit.name);
        EXPECT_EQ(whole, c.whole) << c.what;
        if (!read.wholeUnits.empty()) {
            // Whole units are compared in full: the last one is "Blades" when two are expected,
            // otherwise "First". Troop type and limit must survive the cut as well, so that the
            // opened part is still a usable list.
            EXPECT_EQ(read.wholeUnits.back(), c.whole.size() == 2 ? blades : Unit("HQ", "First", {{"Command", 55}}))
                << c.what;
            EXPECT_EQ(read.lastTroopType, read.wholeUnits.back().troopType) << c.what;
            EXPECT_EQ(read.pointsLimit, 1500) << c.what;
        }
    }

    // The blocks refused before the cut are named with the whole units.
    const ArmyListRead cut = ReadArmyList(refusedFirst + "**\r\n", "Iron Legion");
    ASSERT_EQ(cut.status, ArmyListRead::Status::CutShort);
    ASSERT_EQ(cut.wholeUnits.size(), 1u);
    EXPECT_EQ(cut.wholeUnits[0], blades);
    ASSERT_EQ(cut.refused.size(), 1u);
    EXPECT_EQ(cut.refused[0].troopType, "XX");
}

TEST_F(ListFilesTest, AListOfWhichNothingCanBeReadLeavesTheListAsItWas)
{
    std::string garbage = "Iron Legion\r\nVersion 2.0\r\n";
    // 73 is odd, so the 200 bytes are all different, and they are the same on every run, so a
    // failure can be repeated.
    for (int i = 0; i < 200; ++i)
        garbage += static_cast<char>((i * 73 + 11) % 256);
    const std::vector<std::string> texts{garbage, "Iron Legion\r\nVersion 2.0\r\nXX\r\nName\r\n",
        "Iron Legion\r\nVersion 2.0\r\n\x1b[2J\r\n**\r\nQQ\r\n"};
    for (const std::string& text : texts) {
        const ArmyListRead read = ReadArmyList(text, "Iron Legion");
        EXPECT_EQ(read.status, ArmyListRead::Status::NoUnitReadable) << text;
        // When no unit is readable the status alone says so; refused blocks are reported only next
        // to units that were read, as in the mixed list below.
        EXPECT_TRUE(read.refused.empty());
        EXPECT_TRUE(read.units.empty());
    }

    // One readable unit among unreadable blocks is read, and the others are reported.
    const std::string mixed = "Iron Legion\r\nVersion 2.0\r\nXX\r\n**\r\n"
        + ArmyListText("Iron Legion", {Unit("HQ", "First", {{"Command", 55}})}).substr(26);
    const ArmyListRead read = ReadArmyList(mixed, "Iron Legion");
    EXPECT_EQ(read.status, ArmyListRead::Status::Read);
    ASSERT_EQ(read.refused.size(), 1u);
    EXPECT_EQ(read.refused[0].troopType, "XX");
    ASSERT_EQ(read.units.size(), 1u);
    EXPECT_EQ(read.lastTroopType, "HQ");
}

TEST(Windows1252Files, AListKeepsEveryByteOfItsNamesWhenSavedAndReopened)
{
    const std::string folder = EVENMARCH_WINDOWS1252_FIXTURES;
    Race race;
    const OpenedDatafile datafile = OpenDatafileOrRefusal(folder + "/gruenwald.ini");
    ASSERT_TRUE(datafile.file) << datafile.refusal;
    ReadDatafile(race, *datafile.file);
    EXPECT_EQ(race.name, "Gr\xfcnwald Wardens");
    EXPECT_EQ(race.Entry(1).name, "Hauptmann M\xfcller");
    EXPECT_EQ(race.datafileEncoding, TextEncoding::Windows1252);

    const FileText list = ReadWholeFile(folder + "/gruenwald.evl", kMaxListFileSize);
    ASSERT_FALSE(list.error);
    ArmyListRead read = ReadArmyList(list.text, race.name);
    ASSERT_EQ(read.status, ArmyListRead::Status::Read);
    std::vector<UnitRec>& units = read.units;
    ASSERT_EQ(units.size(), 2u);
    // The byte FC cannot occur in UTF-8, so the names themselves show the encoding; pure ASCII
    // would leave it unset.
    EXPECT_EQ(read.encoding, TextEncoding::Windows1252);
    EXPECT_EQ(units[0].name, "M\xfcllers Stab");
    EXPECT_EQ(units[0].squads[0].models[0].replaceWeapons,
        StringList{"B\xfc"
                   "chse"});
    EXPECT_EQ(ArmyListText(race.name, units), list.text);

    // A unit exported to a troop file and imported again is the same unit, byte for byte.
    const UnitRec exported = units[1];
    // The unit must leave the vector before the taken names are built from it, or the import would
    // find its own name in use.
    units.pop_back();
    TakenUnitNames taken(units);
    ASSERT_EQ(ReadTroopFile(TroopFileText(race.name, exported), race.name, units, taken)->status,
        UnitBlockOutcome::Status::Added);
    EXPECT_EQ(units.back(), exported);
    // The unit was the last one and is appended again at the end, so the list text matches the
    // file once more.
    EXPECT_EQ(ArmyListText(race.name, units), list.text);
}

TEST_F(ListFilesTest, ProposedTroopFileNames)
{
    // Unit name, squad names and total points are joined by underscores: 55 + 40 gives the 95.
    EXPECT_EQ(ProposedTroopFileName(Unit("HQ", "Guard Company", {{"Command", 55}, {"Veterans", 40}})),
        "Guard Company_Command_Veterans_95.EVU");
    EXPECT_EQ(ProposedTroopFileName(Unit("EL", "Strike", {{"Alpha", 120}})), "Strike_Alpha_120.EVU");
}

TEST_F(ListFilesTest, ATroopFileAddsItsUnitToItsOwnTroopType)
{
    const UnitRec riders = Unit("FA", "Riders", {{"Fast", 60}});
    const std::string text = TroopFileText("Iron Legion", riders);
    // A troop file holds a single unit, so it has no separator between units.
    EXPECT_EQ(text.find("**"), std::string::npos);

    const auto outcome = ReadTroopFile(text);
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->status, UnitBlockOutcome::Status::Added);
    EXPECT_EQ(outcome->troopType, "FA");
    EXPECT_EQ(units, std::vector<UnitRec>{riders});

    // Unlike a repeated name in an army list, a name taken here is refused and not replaced by a
    // free one, and the units stay as they were.
    EXPECT_EQ(ReadTroopFile(text)->status, UnitBlockOutcome::Status::NameTaken);
    EXPECT_EQ(units.size(), 1u);
}

TEST_F(ListFilesTest, ATroopFileCutShortAddsNothing)
{
    UnitRec riders = Unit("FA", "Riders", {{"Fast", 60}, {"Faster", 70}});
    // The second model puts a "#" into the text and the second squad a "*", so both separators
    // exist to cut at.
    riders.squads[0].models.push_back(riders.squads[0].models[0]);
    const std::string text = TroopFileText("Iron Legion", riders);
    for (const char* end : {"AW$", "\r\n#\r\n", "\r\n*\r\n"}) {
        // For "AW$" the cut comes before the marker, inside the model. For the separators, which
        // begin with a carriage return, it comes after their full length, so the model or squad
        // they announce is absent.
        const std::size_t cut = text.find(end) + (end[0] == '\r' ? std::strlen(end) : 0);
        const auto outcome = ReadTroopFile(std::string_view(text).substr(0, cut));
        ASSERT_TRUE(outcome.has_value());
        EXPECT_EQ(outcome->status, UnitBlockOutcome::Status::CutShort) << end;
        EXPECT_TRUE(units.empty());
    }
}

TEST_F(ListFilesTest, ATroopFileOfAnotherRaceOrOfOneLineIsNotRead)
{
    // No value means that the file was not taken for a troop file of this race at all; a file that
    // passes this check but fails later gives an outcome with a status.
    EXPECT_FALSE(ReadTroopFile(TroopFileText("Orcs", Unit("FA", "Riders", {{"Fast", 60}}))).has_value());
    EXPECT_FALSE(ReadTroopFile("Iron Legion\r\n").has_value());
    EXPECT_TRUE(units.empty());
}

TEST_F(ListFilesTest, AnArmyListChosenAsATroopFileIsRefused)
{
    const std::string list = ArmyListText("Iron Legion", {Unit("HQ", "Guard", {{"Command", 55}})});
    // A list starts with the same race line, so that check passes; its version line then stands
    // where a troop file has the troop type, and it is refused there.
    const auto outcome = ReadTroopFile(list);
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->status, UnitBlockOutcome::Status::UnknownTroopType);
    EXPECT_EQ(outcome->troopType, "Version 2.0");
    EXPECT_TRUE(units.empty());
}

} // namespace
} // namespace evenmarch
