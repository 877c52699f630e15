/*
 * Checks the notes and the reserve mark of an army list along their whole way: through an
 * ArmyList's figures and warnings, into the list file and back, and out again as pasted units and
 * as text. Unit and Noted build the records, which the tests either add to a list or hand straight
 * to the writers. The file tests go in a circle from records to text to records, and the damaged
 * texts are partly put together from the writers' own output. File lines end in a carriage return
 * and a line feed, while a note in memory holds line feeds only.
 */
#include "model/Notes.h"
#include "model/ArmyList.h"
#include "model/ArmyTotals.h"
#include "model/ListAsText.h"
#include "model/ListFiles.h"
#include "model/Messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace evenmarch {
namespace {

// The same points go to the unit, its one squad and its one model, so the three levels agree for
// the default of one model. The troop type comes before the name here, but the record takes the
// name first; both are strings, so swapped arguments would still compile.
UnitRec Unit(const std::string& troopType, const std::string& name, std::int32_t points, std::uint8_t models = 1)
{
    ModelRec model;
    model.name = "Trooper";
    model.count = models;
    model.points = points;
    return UnitRec{name, troopType, points, {SquadRec{"Squad", models, points, {model}}}};
}

// Copies the texts out, so that a result taken before a change to the list can be compared with
// one taken after it.
std::vector<std::string> WarningTexts(const ArmyList& list)
{
    std::vector<std::string> texts;
    for (const ArmyWarning& warning : list.Warnings())
        texts.push_back(warning.text);
    return texts;
}

// The race is named before each test because the file tests pass "Iron Legion" as text, and a
// troop file made from race.name has to match on reading.
class NotesTest : public ::testing::Test {
protected:
    void SetUp() override { race.name = "Iron Legion"; }

    Race race;
};

// Every kind of unit the chart and the rules know: each troop type, and a unit whose models all
// count 0. In reserve, each leaves every figure and warning as if it were not in the list.
TEST_F(NotesTest, AUnitInReserveCountsTowardNothingAndBackInTheArmyCountsAgain)
{
    const struct {
        const char* what;
        UnitRec unit;
        const char* warningItMakes; // with the rest of the army below, out of reserve
    } cases[] = {
        {"a third HQ", Unit("HQ", "Third Staff", 300),
            "Too many Headquarters: 3 units where the chart allows at most 2."},
        {"a fourth Elite", Unit("EL", "Fourth Blades", 250),
            "Too many Elites: 4 units where the chart allows at most 3."},
        {"a seventh Troops", Unit("TR", "Seventh Line", 200),
            "Too many Troops: 7 units where the chart allows at most 6."},
        {"a fourth Fast Attack", Unit("FA", "Fourth Riders", 250),
            "Too many Fast Attack: 4 units where the chart allows at most 3."},
        {"a fourth Heavy Support", Unit("HS", "Fourth Guns", 250),
            "Too many Heavy Support: 4 units where the chart allows at most 3."},
        {"a unit without models", Unit("TR", "Empty Line", 0, 0),
            "The Troop unit 'Empty Line' has no models: every count is 0."},
    };
    for (const auto& each : cases) {
        // A new list for each case, so that the unit added by one case can't push the next one
        // over the chart.
        ArmyList list(race);
        // Two HQ, three of every other type but Troops, six Troops: the chart's most, 1000 points.
        std::vector<UnitRec> army{Unit("HQ", "Staff", 100), Unit("HQ", "Second Staff", 100)};
        for (const char* type : {"EL", "FA", "HS"}) {
            for (int i = 0; i < 3; ++i)
                army.push_back(Unit(type, std::string(type) + std::to_string(i), 40));
        }
        for (int i = 0; i < 6; ++i)
            army.push_back(Unit("TR", "Line " + std::to_string(i), 20));
        // The army comes to 2 x 100 + 9 x 40 + 6 x 20 = 680 points, below the limit of 1000 and
        // exactly at the chart's most for each type. One more unit of any type therefore breaks
        // the chart.
        list.ReplaceAll(army, 1000);
        ASSERT_EQ(list.ArmyTotal(), 680) << each.what;
        const auto totals = list.TroopTypeTotals();
        const auto counts = list.UnitCounts();
        const std::vector<std::string> warnings = WarningTexts(list);
        // The base army must be without warnings; otherwise a warning found later could not be put
        // down to the added unit.
        ASSERT_TRUE(warnings.empty()) << each.what;

        // The case is const and its unit is needed again for the expected figures, so the reserve
        // mark is set on a copy.
        UnitRec reserve = each.unit;
        reserve.inReserve = true;
        const UnitId id = list.Add(reserve).Get();
        EXPECT_EQ(list.ArmyTotal(), 680) << each.what;
        EXPECT_EQ(list.TroopTypeTotals(), totals) << each.what;
        EXPECT_EQ(list.UnitCounts(), counts) << each.what;
        EXPECT_EQ(WarningTexts(list), warnings) << each.what << ": neither over the limit nor too many";
        EXPECT_EQ(list.ReservePoints(), each.unit.points) << each.what;
        EXPECT_EQ(list.ReserveUnitCount(), 1) << each.what;
        // The free functions work from the list's units alone. They have to leave out the reserve
        // in the same way as the list's own methods, or a text made from the units would disagree
        // with the list.
        EXPECT_EQ(ArmyTotal(TroopTypeTotals(list.Units())), 680) << each.what;
        EXPECT_EQ(ReservePoints(list.Units()), each.unit.points) << each.what;

        ASSERT_TRUE(list.SetInReserve(id, false).IsDone()) << each.what;
        // For the third HQ this is 680 + 300 = 980. The same id is used to move the unit out and
        // back, so moving must not give it a new one.
        EXPECT_EQ(list.ArmyTotal(), 680 + each.unit.points) << each.what;
        EXPECT_EQ(list.ReservePoints(), 0) << each.what;
        EXPECT_EQ(list.ReserveUnitCount(), 0) << each.what;
        const std::vector<std::string> out = WarningTexts(list);
        // Looks for the expected text among all warnings instead of comparing the whole list, so
        // it does not matter where it stands or what else is reported.
        EXPECT_NE(std::find(out.begin(), out.end(), each.warningItMakes), out.end()) << each.what;
        // The limit of 1000 is passed by every unit but the one without models.
        EXPECT_EQ(list.PointsLeft(), 1000 - 680 - each.unit.points) << each.what;

        // The way back must undo everything: the warning the unit caused has to go, and the total
        // has to return to 680 exactly.
        ASSERT_TRUE(list.SetInReserve(id, true).IsDone()) << each.what;
        EXPECT_EQ(WarningTexts(list), warnings) << each.what;
        EXPECT_EQ(list.ArmyTotal(), 680) << each.what;
    }
}

TEST_F(NotesTest, ReplacingAUnitMovesItsPointsBetweenTheArmyAndTheReserve)
{
    // No limit is set and the list holds one unit, so each total is that unit's points or 0.
    ArmyList list(race);
    const UnitId id = list.Add(Unit("TR", "Line", 120)).Get();
    UnitRec inReserve = Unit("TR", "Line", 150);
    inReserve.inReserve = true;
    // Exchange swaps: the list takes the 150 point unit in reserve, and the variable receives the
    // 120 point unit that was in the army.
    ASSERT_TRUE(list.Exchange(id, inReserve).IsDone());
    EXPECT_EQ(list.ArmyTotal(), 0);
    EXPECT_EQ(list.ReservePoints(), 150);
    // The variable now holds the old unit despite its name, so the same call again puts the 120
    // points back into the army and empties the reserve. This is how one call can serve both to do
    // and to undo.
    ASSERT_TRUE(list.Exchange(id, inReserve).IsDone());
    EXPECT_EQ(list.ArmyTotal(), 120);
    EXPECT_EQ(list.ReservePoints(), 0);
    const std::optional<RemovedUnit> removed = list.Remove(id);
    ASSERT_TRUE(removed);
    // The reserve is still 0 after the removal, so nothing of the 150 points that passed through
    // it was left behind or taken off twice.
    EXPECT_EQ(list.ReservePoints(), 0);
}

TEST_F(NotesTest, NotesChangePlacesAndTheListsNoteGoesWithClearAndComesBackWithRestore)
{
    ArmyList list(race);
    const UnitId id = list.Add(Unit("HQ", "Staff", 100)).Get();
    std::string note = "Rides in the\ntransport";
    ASSERT_TRUE(list.ExchangeUnitNote(id, note).IsDone());
    EXPECT_EQ(list.Find(id)->note, "Rides in the\ntransport");
    // The unit had no note before, and that empty note is what comes back in the swapped variable.
    EXPECT_EQ(note, "");
    // One byte above the cap is refused, while a later case writes and reads a note of exactly
    // kMaxNoteBytes.
    std::string tooLong(kMaxNoteBytes + 1, 'x');
    EXPECT_FALSE(list.ExchangeUnitNote(id, tooLong).IsDone());
    // A note in memory may separate its lines by line feeds only. A carriage return would run into
    // the file's own line ends, so it is refused here and not quietly changed.
    std::string withCarriageReturn = "a\r\nb";
    EXPECT_FALSE(list.ExchangeListNote(withCarriageReturn).IsDone());

    std::string listNote = "Mission: hold";
    ASSERT_TRUE(list.ExchangeListNote(listNote).IsDone());
    // Clear hands over the whole contents, the list's note included. Moving them into RestoreAll
    // brings back the unit under its old id as well, which the last check relies on.
    ListContents contents = list.Clear();
    EXPECT_EQ(list.Note(), "");
    list.RestoreAll(std::move(contents));
    EXPECT_EQ(list.Note(), "Mission: hold");
    EXPECT_EQ(list.Find(id)->note, "Rides in the\ntransport");
}

// Takes the unit by value, so it can wrap a fresh Unit(...) inside an initialiser list without
// touching any other record.
UnitRec Noted(UnitRec unit, std::string note, bool inReserve)
{
    unit.note = std::move(note);
    unit.inReserve = inReserve;
    return unit;
}

TEST_F(NotesTest, AListWithNotesOrAReserveIsAVersionOlderReadersRefuseAndReadsBackWhole)
{
    // Some literals below are split in two because a hexadecimal escape takes in every hex digit
    // that follows: "\xfc" directly before "dmark" would swallow the d, and "\xa9" before
    // "claireur" the c. One note is made of lines that look like the format's own marks, such as
    // "**", "In army" and "Note 3"; only the line count in front tells the reader that they belong
    // to the note.
    const struct {
        const char* what;
        std::vector<UnitRec> units;
        PointsLimit limit;
        std::string listNote;
    } cases[] = {
        {"a list's note alone", {Unit("HQ", "Staff", 100)}, std::nullopt, "Opponent: the Court"},
        {"a unit in reserve with a limit", {Unit("HQ", "Staff", 100), Noted(Unit("TR", "Line", 50), "", true)}, 1500,
            ""},
        {"notes of several lines, empty ones and one that ends a line",
            {Noted(Unit("HQ", "Staff", 100), "first\n\n**\n#\nIn army\nNote 3\n", false),
                Noted(Unit("HQ", "Guard", 60), "\n", true)},
            std::nullopt, "line one\nline two"},
        {"Windows-1252 bytes", {Noted(Unit("TR", "J\xe4gerzug", 40), "f\xfcr die Flanke\n\xa7 7", false)}, 2000,
            "Gegner: S\xfc"
            "dmark"},
        {"UTF-8 bytes",
            {Noted(Unit("TR", "Line", 40),
                "\xc3\xa9"
                "claireur \xe2\x86\x92 left",
                true)},
            std::nullopt, "\xce\xa9"},
        {"a note of the most bytes", {Noted(Unit("EL", "Blades", 40), std::string(kMaxNoteBytes, 'n'), false)},
            std::nullopt, std::string(kMaxNoteBytes - 1, '\n')},
    };
    for (const auto& each : cases) {
        const std::string text = ArmyListText("Iron Legion", each.units, each.limit, each.listNote);
        // "Iron Legion" has 11 characters and its line end 2, so the second line begins at 13 and
        // runs up to the next line end.
        const std::string secondLine = text.substr(13, text.find("\r\n", 13) - 13);
        EXPECT_EQ(secondLine, kListVersionWithNotes) << each.what;
        // What the readers of the versions before check.
        EXPECT_NE(secondLine, kListVersion) << each.what;
        EXPECT_NE(secondLine, kListVersionWithLimit) << each.what;

        const ArmyListRead read = ReadArmyList(text, "Iron Legion");
        // An assertion, since the comparisons below mean nothing for a refused text; the message
        // shows the reader's reason.
        ASSERT_EQ(read.status, ArmyListRead::Status::Read) << each.what << ": " << ListRefusalMessage(read);
        EXPECT_EQ(read.units, each.units) << each.what;
        EXPECT_EQ(read.pointsLimit, each.limit) << each.what;
        EXPECT_EQ(read.listNote, each.listNote) << each.what;
        // Writing what was read must give the same bytes. This also holds for a note that ends in
        // a line feed, whose last line is empty and easily lost.
        EXPECT_EQ(ArmyListText("Iron Legion", read.units, read.pointsLimit, read.listNote), text) << each.what;
    }
}

TEST_F(NotesTest, AListWithoutNotesOrReserveIsWrittenAsBefore)
{
    // Neither a note nor a reserve mark, so the newer version must not be used and no "In army" or
    // "Note 0" lines may appear.
    const std::vector<UnitRec> units{Unit("HQ", "Staff", 100), Unit("TR", "Line", 50)};
    std::string expected = "Iron Legion\r\nVersion 2.0\r\n";
    WriteUnits(expected, units);
    EXPECT_EQ(ArmyListText("Iron Legion", units, std::nullopt, ""), expected);
    const std::string limited = ArmyListText("Iron Legion", units, 1500, "");
    // The 32 characters are three whole lines: 11 + 2 for the race, 11 + 2 for the version and 4 +
    // 2 for the limit.
    EXPECT_EQ(limited.substr(0, 32), "Iron Legion\r\nVersion 2.1\r\n1500\r\n");
}

TEST_F(NotesTest, DamagedNotesOrReserveMarksRefuseTheWholeListAndSayWhere)
{
    const std::string head = "Iron Legion\r\nVersion 2.2\r\n";
    std::string block;
    WriteUnitBlock(block, Unit("HQ", "Staff", 100));
    std::string secondBlock;
    WriteUnitBlock(secondBlock, Unit("TR", "Line", 50));
    // A whole unit as it stands in the file: reserve mark, note, unit block and the "**" line that
    // ends it. Damage placed after it tests that even a complete unit is not kept.
    const std::string firstUnit = "In army\r\nNote 0\r\n" + block + "**\r\n";
    // After the race, version, limit and list note lines and the first unit's.
    const std::size_t secondMarkLine
        = 4 + static_cast<std::size_t>(std::count(firstUnit.begin(), firstUnit.end(), '\n')) + 1;
    const struct {
        const char* what;
        std::string text;
        std::string message;
    } cases[] = {
        {"a limit line that is neither a limit nor '-'", head + "none\r\nNote 0\r\n", messages::kBadPointsLimitLine},
        {"no note line", head + "-\r\nIn army\r\n", messages::NothingRead(messages::BadNoteLine(4))},
        {"a note line without a count", head + "-\r\nNote\r\n", messages::NothingRead(messages::BadNoteLine(4))},
        {"a note line with a sign", head + "-\r\nNote -1\r\n", messages::NothingRead(messages::BadNoteLine(4))},
        {"a note longer than the cap", head + "-\r\nNote 2\r\n" + std::string(kMaxNoteBytes, 'x') + "\r\ny\r\n",
            messages::NothingRead(messages::NoteTooLongInFile(4, kMaxNoteBytes))},
        {"a note of more lines than the cap holds bytes", head + "-\r\nNote 5000\r\n",
            messages::NothingRead(messages::NoteTooLongInFile(4, kMaxNoteBytes))},
        {"a note the file ends inside", head + "-\r\nNote 3\r\nfirst\r\n",
            messages::NothingRead(messages::NoteCutShort(5))},
        {"a bad reserve mark on the first unit", head + "-\r\nNote 0\r\nreserve\r\nNote 0\r\n" + block,
            messages::NothingRead(messages::BadReserveMark(5, "reserve"))},
        {"a bad reserve mark after whole units",
            head + "-\r\nNote 0\r\n" + firstUnit + "In Reserve\r\nNote 0\r\n" + secondBlock,
            messages::NothingRead(messages::BadReserveMark(secondMarkLine, "In Reserve"))},
        {"a unit's note cut short", head + "-\r\nNote 0\r\n" + firstUnit + "In army\r\nNote 2\r\nx\r\n",
            messages::NothingRead(messages::NoteCutShort(secondMarkLine + 2))},
    };
    for (const auto& each : cases) {
        const ArmyListRead read = ReadArmyList(each.text, "Iron Legion");
        EXPECT_NE(read.status, ArmyListRead::Status::Read) << each.what;
        EXPECT_TRUE(read.units.empty()) << each.what;
        // wholeUnits must be empty too, also where a complete unit stands before the damage, so
        // that no caller can offer part of such a list.
        EXPECT_TRUE(read.wholeUnits.empty()) << each.what << ": refused whole";
        EXPECT_EQ(ListRefusalMessage(read), each.message) << each.what;
    }
}

TEST_F(NotesTest, NotesAreWrittenAsCountedLinesAndReadBackAsTheyWere)
{
    // The count is the number of line feeds plus one, except that an empty note has 0 lines. A
    // note of a single line feed thus becomes two empty lines and stays different from no note.
    const struct {
        std::string note;
        std::string lines;
    } cases[] = {
        {"", "Note 0\r\n"},
        {"one", "Note 1\r\none\r\n"},
        {"\n", "Note 2\r\n\r\n\r\n"},
        {"a\n\nb", "Note 3\r\na\r\n\r\nb\r\n"},
    };
    for (const auto& each : cases) {
        std::string written;
        WriteNoteLines(written, each.note);
        EXPECT_EQ(written, each.lines);
        LineReader reader(written);
        const NoteRead read = ReadNoteLines(reader);
        EXPECT_EQ(read.note, each.note);
        // The reader must stop right behind the counted lines. One line too few or too many would
        // make the next part of a list start in the wrong place.
        EXPECT_TRUE(reader.AtEnd());
    }
    // A carriage return with a line feed becomes one line feed, not two, and a lone carriage
    // return becomes one as well.
    EXPECT_EQ(WithLineFeeds("a\r\nb\rc\n"), "a\nb\nc\n");
    EXPECT_EQ(FirstLine("first\nsecond"), "first");
}

TEST_F(NotesTest, PastingKeepsTheNoteAndTheReserveButATroopFileKeepsNeither)
{
    ArmyList list(race);
    const UnitId id = list.Add(Noted(Unit("TR", "Line", 50), "left flank\nsecond wave", true)).Get();
    const std::optional<std::string> clipboard = list.TroopFileTextOf(id);
    ASSERT_TRUE(clipboard);
    // The unit copied is still in the list, so pasting has to find a free name: "Line" is taken
    // and the copy becomes "Line (2)".
    const ResultWith<UnitRec> pasted = list.UnitToPaste(*clipboard, TextEncoding::Utf8, TextEncoding::Utf8);
    ASSERT_TRUE(pasted.IsDone()) << pasted.Message();
    EXPECT_EQ(pasted.Get().note, "left flank\nsecond wave");
    EXPECT_TRUE(pasted.Get().inReserve);
    EXPECT_EQ(pasted.Get().name, "Line (2)");

    // TroopFileText writes the file that is exchanged between lists and leaves the note out,
    // unlike TroopFileTextOf above, which fills the clipboard for this unit.
    const std::string troopFile = TroopFileText(race.name, *list.Find(id));
    EXPECT_EQ(troopFile.find("left flank"), std::string::npos);
    std::vector<UnitRec> imported;
    TakenUnitNames taken;
    ASSERT_TRUE(ReadTroopFile(troopFile, race.name, imported, taken));
    ASSERT_EQ(imported.size(), 1u);
    EXPECT_EQ(imported[0].note, "");
    EXPECT_FALSE(imported[0].inReserve);

    // A unit without either is copied as a troop file's text, which older copies of the program paste.
    const UnitId plain = list.Add(Unit("HQ", "Staff", 100)).Get();
    EXPECT_EQ(*list.TroopFileTextOf(plain), TroopFileText(race.name, *list.Find(plain)));
}

TEST_F(NotesTest, TheListAsTextShowsNotesUnderTheirUnitsAndTheReserveApart)
{
    const std::vector<UnitRec> units{Noted(Unit("HQ", "Staff", 100), "Rides in the wagon\n\ndeploys left", false),
        Noted(Unit("TR", "Line", 50), "", true)};
    // The army total counts 100 and not 150, because the Line is in reserve. Units of the reserve
    // stand together under one heading, so each names its troop type. Later lines of a note are
    // indented to stand under its first word, and an empty line gets no blanks.
    EXPECT_EQ(ArmyAsText("Iron Legion", units, TextStyle::Plain, 1000, "Mission: hold"),
        "Iron Legion\n"
        "Army total: 100 of 1000 points\n"
        "Note: Mission: hold\n"
        "\n"
        "Headquarters: 100 points\n"
        "  Staff: 100 points\n"
        "    Note: Rides in the wagon\n"
        "\n"
        "          deploys left\n"
        "    Squad: 1 model, 100 points\n"
        "      1 Trooper\n"
        "\n"
        "Reserve: 50 points\n"
        "  Line (Troops): 50 points\n"
        "    Squad: 1 model, 50 points\n"
        "      1 Trooper\n");
    // Markdown quotes a note line by line, an empty line as a bare quote mark.
    const std::string markdown = ArmyAsText("Iron Legion", units, TextStyle::Markdown, 1000, "Mission: hold");
    EXPECT_NE(markdown.find("**Army total: 100 of 1000 points**\n\n> **Note:** Mission: hold\n\n## Headquarters"),
        std::string::npos)
        << markdown;
    // Two blanks at the end of a quoted line are Markdown's hard line break; without them the
    // lines of a note would run together.
    EXPECT_NE(markdown.find("### Staff: 100 points\n\n> **Note:** Rides in the wagon  \n>\n> deploys left\n\n- Squad"),
        std::string::npos)
        << markdown;
    EXPECT_NE(markdown.find("\n## Reserve: 50 points\n\n### Line (Troops): 50 points\n"), std::string::npos)
        << markdown;
}

} // namespace
} // namespace evenmarch
