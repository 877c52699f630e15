/*
 * Checks the document that holds an army list, its file name and encoding, and the undo history
 * around them. The fixture reads a race, opens a list from bytes kept in memory and can reopen it
 * at will; the tests then change the list through the document and compare units, saved text,
 * encoding and the modified flag. One parameterised test puts a table of changes through the same
 * sequence of undo, redo and save, and the others cover refusals, notes, the reserve, signals and
 * encodings.
 */
#include "document/ArmyDocument.h"
#include "document/ArmyListCommands.h"
#include "model/Datafile.h"
#include "model/FileAccess.h"
#include "model/ListFiles.h"
#include "model/Messages.h"
#include "model/SquadDraft.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace evenmarch {
namespace {

const std::string kFolder = EVENMARCH_WINDOWS1252_FIXTURES;
const std::string kLimitedList = kFolder + "/gruenwald_limited.evl";

// The Windows-1252 race, and its list with a points limit of 1500 opened from its file: the HQ
// unit "Müllers Stab" and the Troops unit "Jägerzug", both names in Windows-1252 bytes.
class ArmyDocumentTest : public ::testing::Test {
protected:
    // The race comes first: Reopen() reads the list against race.name, and the document works on
    // this same race object. The list's bytes are kept in opened, the measure for later
    // comparisons of saved text.
    void SetUp() override
    {
        const auto file = IniFile::Load(kFolder + "/gruenwald.ini");
        ASSERT_TRUE(file.has_value());
        ReadDatafile(race, *file);
        opened = ReadWholeFile(kLimitedList, kMaxListFileSize).text;
        Reopen();
    }

    // A new history on the list as its file holds it.
    void Reopen()
    {
        // Reads from the kept bytes, not from the disk, so each call starts from the same state. A
        // failed ASSERT leaves this helper, not the calling test. The last argument of Open, true,
        // says that the file holds the list as opened, so the document begins unmodified.
        ArmyListRead read = ReadArmyList(opened, race.name);
        ASSERT_EQ(read.status, ArmyListRead::Status::Read);
        ASSERT_EQ(read.pointsLimit, 1500);
        ASSERT_EQ(read.encoding, TextEncoding::Windows1252);
        document.Open(std::move(read.units), read.pointsLimit, kLimitedList, read.encoding, true);
    }

    // What saving the list writes.
    std::string SavedText() const
    {
        // The text is made from four things: race name, units, limit and list note. File name and
        // encoding are not passed in, so tests that care about those compare them separately.
        return ArmyListText(race.name, document.List().Units(), document.List().Limit(), document.List().Note());
    }

    // Looked up by position at each call, so the id is that of whichever unit stands there at that
    // moment. A test that removes or moves units must take the id beforehand.
    UnitId Stab() const { return document.List().IdAt(0); }
    UnitId Zug() const { return document.List().IdAt(1); }
    int Entry(const std::string& name, const std::string& troopType) const { return race.FindEntry(name, troopType); }

    // race must be declared before document: members are built in this order and destroyed in
    // reverse, and document keeps referring to race. Tests rely on that when they change
    // race.datafileEncoding and expect the document to follow.
    Race race;
    ArmyDocument document{race};
    std::string opened;
};

// One row of the table below: what labels the failure messages, and change must leave exactly one
// step on the undo stack.
struct ChangeCase {
    const char* what;
    std::function<void(ArmyDocument&)> change;
    QString step; // the Edit menu's name for it
};

// SetUp() runs anew for each case, so no case sees what another did.
class EveryChange : public ArmyDocumentTest, public ::testing::WithParamInterface<ChangeCase> { };

// Takes one change through undo, redo, a save, and undo and redo again. Text, file name and
// encoding are compared at the opened and at the changed end, because a step that restored the
// units but forgot the file's name or encoding would otherwise pass.
TEST_P(EveryChange, IsOneStepThatUndoesToTheOpenedFilesBytesAndRedoesAgain)
{
    // A datafile of the race written anew in UTF-8 leaves the list in Windows-1252, which may then
    // become UTF-8 as well.
    race.datafileEncoding = TextEncoding::Utf8;
    Reopen();
    const ChangeCase& c = GetParam();
    QUndoStack& stack = document.UndoStack();
    ASSERT_EQ(SavedText(), opened);
    ASSERT_FALSE(document.Modified());

    c.change(document);
    ASSERT_EQ(stack.count(), 1) << c.what;
    EXPECT_EQ(stack.undoText(), c.step) << c.what;
    EXPECT_TRUE(document.Modified()) << c.what;
    // The two flags part when a change empties the list, as closing does: the stack has left its
    // clean state, yet nothing remains to save.
    EXPECT_EQ(document.HasUnsavedChanges(), !document.List().Empty()) << c.what;
    const std::string changed = SavedText();
    const std::vector<UnitRec> changedUnits = document.List().Units();
    const std::string changedFile = document.FileName();
    const std::optional<TextEncoding> changedEncoding = document.FileEncoding();
    // A change has to show somewhere: in the saved bytes, in a list that is now empty, or in the
    // encoding. This catches a step that was pushed without effect.
    EXPECT_TRUE(changed != opened || changedUnits.empty() || changedEncoding != TextEncoding::Windows1252) << c.what;

    stack.undo();
    EXPECT_EQ(SavedText(), opened) << c.what;
    EXPECT_EQ(document.FileName(), kLimitedList) << c.what;
    EXPECT_EQ(document.FileEncoding(), TextEncoding::Windows1252) << c.what;
    EXPECT_FALSE(document.Modified()) << c.what;

    stack.redo();
    EXPECT_EQ(document.List().Units(), changedUnits) << c.what;
    EXPECT_EQ(SavedText(), changed) << c.what;
    EXPECT_EQ(document.FileName(), changedFile) << c.what;
    EXPECT_EQ(document.FileEncoding(), changedEncoding) << c.what;
    EXPECT_TRUE(document.Modified()) << c.what;

    // Saved there, the changed list is the clean state, and the opened one has changes to save.
    document.Saved(changedFile);
    EXPECT_FALSE(document.Modified()) << c.what;
    stack.undo();
    EXPECT_TRUE(document.Modified()) << c.what;
    stack.redo();
    EXPECT_FALSE(document.Modified()) << c.what;
}

// A Troops unit whose sums agree: 3 models at 12 points make 36, written in both the squad and the
// unit. Squad and model names hold the Windows-1252 byte e4; the unit's name is the caller's and
// may hold either kind.
UnitRec Neuer(const char* name)
{
    ModelRec model;
    model.name = "J\xe4ger";
    model.count = 3;
    model.points = 12;
    model.characteristics = "3,3,3,3,1,3,1,7,5+";
    return UnitRec{name, "TR", 36, {SquadRec{"Sp\xe4her", 3, 36, {model}}}};
}

// An ASSERT that fails inside one of these lambdas ends the lambda alone; the test body then goes
// on to its own checks.
INSTANTIATE_TEST_SUITE_P(Cases, EveryChange,
    ::testing::Values(ChangeCase{"add", [](ArmyDocument& d) { ASSERT_TRUE(d.AddUnit(Neuer("Neuer Zug")).IsDone()); },
                          QStringLiteral("Add 'Neuer Zug'")},
        ChangeCase{"insert", [](ArmyDocument& d) { ASSERT_TRUE(d.InsertUnit(0, Neuer("Vorhut")).IsDone()); },
            QStringLiteral("Add 'Vorhut'")},
        ChangeCase{"delete", [](ArmyDocument& d) { ASSERT_TRUE(d.RemoveUnit(d.List().IdAt(0))); },
            QStringLiteral("Delete 'M\u00fcllers Stab'")},
        ChangeCase{"rename", [](ArmyDocument& d) { ASSERT_TRUE(d.RenameUnit(d.List().IdAt(1), "Zug").IsDone()); },
            QStringLiteral("Rename 'J\u00e4gerzug'")},
        ChangeCase{"the unit editor's OK on an edited unit",
            [](ArmyDocument& d) {
                // Edits pass through two levels: Commit() puts the squad into the unit draft, and
                // CommitUnit() puts the draft into the list. Without the first, the new count
                // would not reach the document; the second makes the one step.
                std::optional<UnitDraft> draft = d.EditUnitDraft(d.List().IdAt(1));
                std::optional<SquadDraft> squad = SquadDraft::EditSquad(*draft, 0);
                ASSERT_TRUE(squad->SetText(0, LineField::Count, "6"));
                squad->Commit();
                ASSERT_TRUE(d.CommitUnit(*draft).IsDone());
            },
            QStringLiteral("Edit 'J\u00e4gerzug'")},
        ChangeCase{"the unit editor's OK on a unit left without squads",
            [](ArmyDocument& d) {
                std::optional<UnitDraft> draft = d.EditUnitDraft(d.List().IdAt(1));
                draft->RemoveSquad(0);
                // Committing a draft whose last squad is gone removes the unit, so the step is
                // named Delete and not Edit.
                ASSERT_TRUE(draft->CommitDeletesUnit());
                ASSERT_TRUE(d.CommitUnit(*draft).IsDone());
            },
            QStringLiteral("Delete 'J\u00e4gerzug'")},
        ChangeCase{"the unit editor's OK on a new unit",
            [](ArmyDocument& d) {
                // The case gives the unit no name, yet the step is expected to read 'Kompanie': a
                // new unit gets a name without being asked for one.
                UnitDraft draft = d.NewUnitDraft("TR");
                SquadDraft squad = SquadDraft::NewSquad(draft);
                ASSERT_TRUE(squad.AddModels(d.LoadedRace().FindEntry("J\xe4ger", "TR"), 4, false));
                squad.Commit();
                ASSERT_TRUE(d.CommitUnit(draft).IsDone());
            },
            QStringLiteral("Add 'Kompanie'")},
        ChangeCase{"duplicate", [](ArmyDocument& d) { ASSERT_TRUE(d.DuplicateUnit(d.List().IdAt(0)).IsDone()); },
            QStringLiteral("Duplicate 'M\u00fcllers Stab'")},
        ChangeCase{"paste",
            [](ArmyDocument& d) { ASSERT_TRUE(d.PasteUnit(*d.List().TroopFileTextOf(d.List().IdAt(1))).IsDone()); },
            QStringLiteral("Paste 'J\u00e4gerzug (2)'")},
        ChangeCase{"import",
            [](ArmyDocument& d) {
                // The troop file is written under the loaded race's name, since one of another
                // race is refused. The answer carries the outcome, the troop type and the id of
                // the added unit, and the id is set when the import is done.
                const TroopFileImport imported = d.ImportUnit(TroopFileText(d.LoadedRace().name, Neuer("Nachhut")));
                ASSERT_TRUE(imported.result.IsDone());
                EXPECT_EQ(imported.troopType, "TR");
                EXPECT_EQ(d.List().Find(*imported.added)->name, "Nachhut");
            },
            QStringLiteral("Import 'Nachhut'")},
        ChangeCase{"close",
            [](ArmyDocument& d) {
                // Closing drops units, file name and encoding together, so one undo has to bring
                // all three back.
                d.CloseList();
                EXPECT_TRUE(d.List().Empty());
                EXPECT_EQ(d.FileName(), "");
                EXPECT_EQ(d.FileEncoding(), std::nullopt);
                EXPECT_EQ(d.List().Limit(), 1500) << "the game's size stays for the next list";
            },
            QStringLiteral("Close")},
        ChangeCase{"store as UTF-8",
            [](ArmyDocument& d) {
                // Possible because the test has set the race to UTF-8 and reopened the list. The
                // names are rewritten, not just relabelled: ü goes from the byte fc to the pair c3
                // bc.
                ASSERT_TRUE(d.StoreAsUtf8());
                EXPECT_EQ(d.FileEncoding(), TextEncoding::Utf8);
                EXPECT_EQ(d.List().Units()[0].name, "M\xc3\xbcllers Stab");
            },
            QStringLiteral("Store as UTF-8")},
        ChangeCase{"a new points limit", [](ArmyDocument& d) { ASSERT_TRUE(d.SetLimit(2000).IsDone()); },
            QStringLiteral("Points Limit")},
        ChangeCase{"no points limit", [](ArmyDocument& d) { ASSERT_TRUE(d.SetLimit(std::nullopt).IsDone()); },
            QStringLiteral("Points Limit")},
        ChangeCase{"a unit's note of several lines",
            [](ArmyDocument& d) {
                // Line ends are made uniform on the way in: \r\n is held as \n.
                ASSERT_TRUE(d.SetUnitNote(d.List().IdAt(1), "f\xfcr die Flanke\r\nzweite Welle").IsDone());
                EXPECT_EQ(d.List().Units()[1].note, "f\xfcr die Flanke\nzweite Welle");
            },
            QStringLiteral("Note 'J\u00e4gerzug'")},
        ChangeCase{"the list's note",
            [](ArmyDocument& d) {
                // The literal is split because d is a hex digit and would otherwise be read as
                // part of \xfc.
                ASSERT_TRUE(d.SetListNote("Gegner: S\xfc"
                                          "dmark")
                                .IsDone());
            },
            QStringLiteral("List Note")},
        ChangeCase{"a unit into the reserve",
            [](ArmyDocument& d) {
                // No other unit is in reserve here, so the reserve's points are those of this
                // unit.
                ASSERT_TRUE(d.SetInReserve(d.List().IdAt(0), true));
                EXPECT_EQ(d.List().ReservePoints(), d.List().Units()[0].points);
            },
            QStringLiteral("Reserve 'M\u00fcllers Stab'")},
        ChangeCase{"the unit editor's OK with a note and the reserve",
            [](ArmyDocument& d) {
                // Note, reserve mark and draft are committed together as one step, where
                // SetUnitNote() and SetInReserve() would leave a step each.
                std::optional<UnitDraft> draft = d.EditUnitDraft(d.List().IdAt(1));
                draft->SetNote("vorne");
                draft->SetInReserve(true);
                ASSERT_TRUE(d.CommitUnit(*draft).IsDone());
                EXPECT_TRUE(d.List().Units()[1].inReserve);
            },
            QStringLiteral("Edit 'J\u00e4gerzug'")}));

// A note and a reserve mark on every kind of unit the list holds: each change is one step, undone
// and redone, and the totals follow the reserve.
TEST_F(ArmyDocumentTest, NotesAndTheReserveOnEveryUnitAreStepsThatUndoAndRedo)
{
    // The name "Neu" can repeat because names must differ within a troop type, not across the
    // list. With the HQ and Troops units already opened, all five types are covered.
    for (const char* type : {"HQ", "EL", "FA", "HS"}) {
        UnitRec unit = Neuer("Neu");
        unit.troopType = type;
        ASSERT_TRUE(document.AddUnit(unit).IsDone()) << type;
    }
    // Makes the list with its four added units the clean state, so that undoing back to this point
    // gives Modified() false in the loop.
    document.Saved(kLimitedList);
    QUndoStack& stack = document.UndoStack();
    for (std::size_t i = 0; i < document.List().Size(); ++i) {
        const UnitId id = document.List().IdAt(i);
        // A copy, not a pointer: the unit in the list is changed below and has to be compared with
        // what it was.
        const UnitRec before = *document.List().Find(id);
        const std::int64_t total = document.List().ArmyTotal();
        // index() and not count(), because undone steps stay on the stack until the next push. The
        // four added units give index 4; after the first pass index is 4 again while count is 7,
        // and the next two changes bring index to 6.
        const int steps = stack.index();

        ASSERT_TRUE(document.SetUnitNote(id, "eine Notiz\nzwei").IsDone()) << before.name;
        ASSERT_TRUE(document.SetInReserve(id, true)) << before.name;
        EXPECT_EQ(stack.index(), steps + 2) << before.name;
        // A unit in reserve leaves the army total: for an added unit of 36 points the total drops
        // by 36 and the reserve rises from 0 to 36.
        EXPECT_EQ(document.List().ArmyTotal(), total - before.points) << before.name;
        EXPECT_EQ(document.List().ReservePoints(), before.points) << before.name;
        EXPECT_EQ(document.List().Find(id)->note, "eine Notiz\nzwei") << before.name;

        stack.undo();
        EXPECT_EQ(document.List().ArmyTotal(), total) << before.name;
        EXPECT_EQ(document.List().ReservePoints(), 0) << before.name;
        stack.undo();
        EXPECT_EQ(*document.List().Find(id), before) << before.name;
        EXPECT_FALSE(document.Modified()) << before.name;
        stack.redo();
        stack.redo();
        EXPECT_TRUE(document.List().Find(id)->inReserve) << before.name;
        EXPECT_EQ(document.List().Find(id)->note, "eine Notiz\nzwei") << before.name;

        ASSERT_TRUE(document.SetInReserve(id, false)) << before.name;
        EXPECT_EQ(stack.undoText(), StepText("Back from Reserve", before.name)) << before.name;
        EXPECT_EQ(document.List().ArmyTotal(), total) << before.name;
        // Three steps go back in turn: the mark taken off, the mark set, the note. The next pass
        // then starts from the clean list with an empty reserve.
        stack.undo();
        stack.undo();
        stack.undo();
        EXPECT_EQ(*document.List().Find(id), before) << before.name;
    }
}

TEST_F(ArmyDocumentTest, ANoteTooLongIsRefusedAndTheSameNoteOrMarkAgainIsNoStep)
{
    // Exactly the longest note allowed: one byte more is refused, while this length is accepted
    // further down.
    const std::string most(kMaxNoteBytes, 'x');
    EXPECT_EQ(
        document.SetUnitNote(Zug(), most + "y").Message(), messages::NoteTooLong(kMaxNoteBytes + 1, kMaxNoteBytes));
    // \r\n counts as one byte, since it becomes \n before the length is measured: the message
    // names kMaxNoteBytes + 1, not + 2.
    EXPECT_EQ(document.SetListNote(most + "\r\n").Message(), messages::NoteTooLong(kMaxNoteBytes + 1, kMaxNoteBytes));
    // Setting what is already there succeeds without a step, and an id the list does not hold is
    // refused without one, hence the count of 0.
    EXPECT_TRUE(document.SetUnitNote(Zug(), "").IsDone());
    EXPECT_TRUE(document.SetListNote("").IsDone());
    EXPECT_TRUE(document.SetInReserve(Zug(), false));
    EXPECT_FALSE(document.SetInReserve(UnitId{999}, true));
    EXPECT_FALSE(document.SetUnitNote(UnitId{999}, "x").IsDone());
    EXPECT_EQ(document.UndoStack().count(), 0);
    EXPECT_TRUE(document.SetUnitNote(Zug(), most).IsDone());
    EXPECT_EQ(document.UndoStack().count(), 1);

    // The unit editor refuses it as well, before anything changes.
    std::optional<UnitDraft> draft = document.EditUnitDraft(Stab());
    draft->SetNote(most + "z");
    EXPECT_EQ(document.CommitUnit(*draft).Message(), messages::NoteTooLong(kMaxNoteBytes + 1, kMaxNoteBytes));
    // The refusal adds nothing to the one step of the note accepted above.
    EXPECT_EQ(document.UndoStack().count(), 1);
}

TEST_F(ArmyDocumentTest, CloseTakesTheListsNoteWithItEvenWithoutUnits)
{
    // A list with no units, limit, file or encoding, so the note is all that closing can remove.
    // Closing must still be a step, or undo could not bring the note back.
    document.Open({}, std::nullopt, std::string(), std::nullopt, true);
    ASSERT_TRUE(document.SetListNote("Mission").IsDone());
    document.CloseList();
    EXPECT_EQ(document.List().Note(), "");
    EXPECT_EQ(document.UndoStack().undoText(), QStringLiteral("Close"));
    document.UndoStack().undo();
    EXPECT_EQ(document.List().Note(), "Mission");
}

TEST_F(ArmyDocumentTest, StoredAsUtf8TheNotesAreInUtf8Too)
{
    // StoreAsUtf8() refuses a list whose race datafile is in Windows-1252, so the race is switched
    // before the list is opened anew.
    race.datafileEncoding = TextEncoding::Utf8;
    Reopen();
    ASSERT_TRUE(document.SetUnitNote(Zug(), "f\xfcr").IsDone());
    ASSERT_TRUE(document
                    .SetListNote("S\xfc"
                                 "d")
                    .IsDone());
    ASSERT_TRUE(document.StoreAsUtf8());
    EXPECT_EQ(document.List().Find(Zug())->note, "f\xc3\xbcr");
    EXPECT_EQ(document.List().Note(),
        "S\xc3\xbc"
        "d");
    // Both notes were converted in the one step, so a single undo restores their original bytes.
    document.UndoStack().undo();
    EXPECT_EQ(document.List().Find(Zug())->note, "f\xfcr");
    EXPECT_EQ(document.List().Note(),
        "S\xfc"
        "d");
}

TEST_F(ArmyDocumentTest, SavedAndReopenedTheNotesAndTheReserveAreThere)
{
    // The empty line inside the note has to survive the file format, as do the byte fc and the
    // reserve mark.
    ASSERT_TRUE(document.SetUnitNote(Zug(), "f\xfcr die Flanke\n\nzweite Welle").IsDone());
    ASSERT_TRUE(document.SetInReserve(Stab(), true));
    ASSERT_TRUE(document.SetListNote("Gegner").IsDone());
    const std::string saved = SavedText();
    const std::vector<UnitRec> units = document.List().Units();

    ArmyListRead read = ReadArmyList(saved, race.name);
    ASSERT_EQ(read.status, ArmyListRead::Status::Read);
    EXPECT_EQ(read.encoding, TextEncoding::Windows1252);
    // The sixth argument carries the list's note; without it the reopened list would lose "Gegner"
    // at the next save.
    document.Open(std::move(read.units), read.pointsLimit, kLimitedList, read.encoding, true, read.listNote);
    EXPECT_EQ(document.List().Units(), units);
    EXPECT_EQ(document.List().Note(), "Gegner");
    // The first unit is in reserve, so the total is that of the second alone.
    EXPECT_EQ(document.List().ArmyTotal(), units[1].points);
    EXPECT_EQ(SavedText(), saved);

    // Taken back out of the reserve and the notes emptied, the list is the file it was opened from.
    ASSERT_TRUE(document.SetInReserve(Stab(), false));
    ASSERT_TRUE(document.SetUnitNote(Zug(), "").IsDone());
    ASSERT_TRUE(document.SetListNote("").IsDone());
    // Equal bytes show that an empty note and a cleared mark leave no trace in the file.
    EXPECT_EQ(SavedText(), opened);
}

TEST_F(ArmyDocumentTest, AnActionThatChangesNothingLeavesNoStep)
{
    const std::vector<UnitRec> before = document.List().Units();
    // Some of these actions succeed without effect and others are refused. Each checks its own
    // answer, and the loop below checks that neither kind left a step, a modified flag, a changed
    // unit or a changed byte.
    const std::vector<std::pair<const char*, std::function<void()>>> actions{
        {"the same name", [&] { EXPECT_TRUE(document.RenameUnit(Zug(), "J\xe4gerzug").IsDone()); }},
        {"the same limit", [&] { EXPECT_TRUE(document.SetLimit(1500).IsDone()); }},
        {"a limit of 0", [&] { EXPECT_EQ(document.SetLimit(0).Message(), messages::kNotAPointsLimit); }},
        {"OK on a unit as it was", [&] { EXPECT_TRUE(document.CommitUnit(*document.EditUnitDraft(Zug())).IsDone()); }},
        {"OK on a new unit without squads",
            [&] { EXPECT_TRUE(document.CommitUnit(document.NewUnitDraft("HQ")).IsDone()); }},
        {"a unit the list does not hold",
            [&] {
                EXPECT_FALSE(document.RemoveUnit(UnitId{999}));
                EXPECT_FALSE(document.DuplicateUnit(UnitId{999}).IsDone());
                EXPECT_FALSE(document.RenameUnit(UnitId{999}, "Other").IsDone());
            }},
        {"a name taken in the troop type",
            [&] { EXPECT_EQ(document.AddUnit(Neuer("J\xe4gerzug")).Message(), messages::kUnitNameTaken); }},
        {"nothing to paste", [&] { EXPECT_EQ(document.PasteUnit("").Message(), messages::kNotAUnitToPaste); }},
        {"a troop file of another race",
            [&] {
                EXPECT_EQ(
                    document.ImportUnit(TroopFileText("Orcs", Neuer("Boyz"))).result.Message(), messages::kNotThisRace);
            }},
        {"UTF-8 for a list of a Windows-1252 datafile", [&] { EXPECT_FALSE(document.StoreAsUtf8()); }},
    };
    for (const auto& [what, action] : actions) {
        // A fresh history for each action, so a step left behind by one is not blamed on the next.
        Reopen();
        action();
        EXPECT_EQ(document.UndoStack().count(), 0) << what;
        EXPECT_FALSE(document.Modified()) << what;
        EXPECT_EQ(document.List().Units(), before) << what;
        EXPECT_EQ(SavedText(), opened) << what;
    }
}

TEST_F(ArmyDocumentTest, ARefusedTroopFileOfTheRaceCountsAsAChangeThoughNoStep)
{
    // Writes the second unit to a troop file and imports it into the same list, where its name is
    // taken. The import is refused, yet the document counts as modified until Saved(), while the
    // stack stays empty. Code that asked just the stack whether anything had changed would miss
    // this.
    const TroopFileImport refused = document.ImportUnit(TroopFileText(race.name, *document.List().Find(Zug())));
    EXPECT_EQ(refused.result.Message(), messages::TroopfileNameTaken("Troop", "J\xe4gerzug"));
    EXPECT_EQ(refused.troopType, "TR");
    EXPECT_EQ(document.UndoStack().count(), 0);
    EXPECT_TRUE(document.Modified());
    EXPECT_EQ(SavedText(), opened);
    document.Saved(kLimitedList);
    EXPECT_FALSE(document.Modified());
}

TEST_F(ArmyDocumentTest, ModifiedIsTheStacksCleanStateAndNothingElse)
{
    std::vector<bool> told;
    // Records each signal, to show that it comes when the flag turns and not at each step.
    QObject::connect(&document, &ArmyDocument::modifiedChanged, [&](bool modified) { told.push_back(modified); });
    QUndoStack& stack = document.UndoStack();

    ASSERT_TRUE(document.RenameUnit(Stab(), "Stab").IsDone());
    ASSERT_TRUE(document.RenameUnit(Zug(), "Zug").IsDone());
    document.Saved("elsewhere.evl");
    EXPECT_EQ(document.FileName(), "elsewhere.evl");
    EXPECT_FALSE(document.Modified());
    stack.undo();
    EXPECT_TRUE(document.Modified());
    stack.undo();
    EXPECT_TRUE(document.Modified()) << "the opened state is no longer the saved one";
    stack.redo();
    stack.redo();
    EXPECT_FALSE(document.Modified());
    // The first rename turns the flag on and the second is silent; saving turns it off; the first
    // undo turns it on and the second is silent; the second redo, back at the saved state, turns
    // it off.
    EXPECT_EQ(told, (std::vector<bool>{true, false, true, false}));

    // Empty, the list has nothing to save, though the stack has left its clean state.
    document.CloseList();
    EXPECT_TRUE(document.Modified());
    EXPECT_FALSE(document.HasUnsavedChanges());

    // Opened with changes no file holds: nothing to undo, yet something to save.
    ArmyListRead read = ReadArmyList(opened, race.name);
    // The last argument, false, says that no file holds this list. Since canUndo() is false all
    // the same, it cannot serve to tell whether there is something to save.
    document.Open(std::move(read.units), read.pointsLimit, std::string(), read.encoding, false);
    EXPECT_FALSE(stack.canUndo());
    EXPECT_TRUE(document.HasUnsavedChanges());

    // Another race: the list and its file go, and the history starts anew.
    document.Discard();
    EXPECT_TRUE(document.List().Empty());
    EXPECT_EQ(document.FileName(), "");
    EXPECT_FALSE(document.Modified());
    // The limit outlives Discard(), as it does CloseList().
    EXPECT_EQ(document.List().Limit(), 1500);
}

TEST_F(ArmyDocumentTest, UndoAndRedoShowTheUnitTheStepTouchedWhileTheFirstDoingLeavesItToTheWindow)
{
    std::vector<std::string> shown;
    QObject::connect(
        &document, &ArmyDocument::stepShown, [&](const std::string& troopType, std::optional<UnitId> unit) {
            // Notes each signal as the troop type and the unit's id, or "none" when there is no
            // unit to show.
            shown.push_back(troopType + (unit ? " " + std::to_string(unit->value) : std::string(" none")));
        });
    // Taken before the removal, because Zug() looks up the second place, which is empty
    // afterwards.
    const UnitId zug = Zug();
    ASSERT_TRUE(document.RemoveUnit(zug));
    EXPECT_TRUE(shown.empty());
    document.UndoStack().undo();
    document.UndoStack().redo();
    ASSERT_TRUE(document.SetLimit(100).IsDone());
    document.UndoStack().undo();
    // Two entries for five actions: the removal itself is silent, its undo shows the restored unit
    // under its old id, its redo shows the troop type without a unit, and neither setting the
    // limit nor undoing it shows anything.
    EXPECT_EQ(shown, (std::vector<std::string>{"TR " + std::to_string(zug.value), "TR none"}));
}

TEST_F(ArmyDocumentTest, TheListsEncodingIsItsFilesElseItsRaceDatafiles)
{
    EXPECT_EQ(document.ListEncoding(), TextEncoding::Windows1252);
    race.datafileEncoding = TextEncoding::Utf8;
    EXPECT_EQ(document.ListEncoding(), TextEncoding::Windows1252) << "what the file's bytes show";
    // The one combination that allows the change: a list in Windows-1252 with a race already in
    // UTF-8.
    EXPECT_TRUE(document.CanBecomeUtf8());
    // A new unit takes the list's encoding, not the race's, so that one file does not mix the two.
    EXPECT_EQ(document.NewUnitDraft("TR").ListEncoding(), TextEncoding::Windows1252);

    // A list of ASCII alone, or none, goes with the race.
    document.Open({Neuer("Plain")}, std::nullopt, "plain.evl", std::nullopt, true);
    // With nullopt the race decides, although the unit from Neuer() holds the byte e4: the
    // document goes by the encoding handed to Open(), not by the units. As the list then counts as
    // UTF-8 already, there is nothing left to convert.
    EXPECT_EQ(document.ListEncoding(), TextEncoding::Utf8);
    EXPECT_FALSE(document.CanBecomeUtf8());
    Reopen();
    document.CloseList();
    // Closing drops the file's encoding, so the race's applies; undo brings the file's back
    // together with the list.
    EXPECT_EQ(document.ListEncoding(), TextEncoding::Utf8);
    document.UndoStack().undo();
    EXPECT_EQ(document.ListEncoding(), TextEncoding::Windows1252);
}

} // namespace
} // namespace evenmarch
