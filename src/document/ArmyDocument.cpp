/*
 * Turns requests to change an army list into undo steps. A change method looks up the unit or
 * checks its input, returns early when the request is refused or would change nothing, and
 * otherwise pushes a command on undoStack_. push() runs the command's redo() at once, so the list
 * has already changed when the method goes on. Open, Discard and Saved set the document's fields
 * directly, without a step. The steps rely on finding the list as they left it, so a change made
 * around them has to be followed by a new history.
 */
#include "ArmyDocument.h"

#include "ArmyListCommands.h"
#include "model/ListEncoding.h"
#include "model/Messages.h"
#include "model/Notes.h"

#include <algorithm>
#include <utility>

namespace evenmarch {

ArmyDocument::ArmyDocument(const Race& race, QObject* parent)
    : QObject(parent)
    , list_(race)
{
    // The stack signals only when it turns clean or stops being clean, so modifiedChanged is not
    // sent again for further steps on a list already modified.
    connect(&undoStack_, &QUndoStack::cleanChanged, this, [this](bool clean) { emit modifiedChanged(!clean); });
}

TextEncoding ArmyDocument::ListEncoding() const
{
    return fileEncoding_.value_or(LoadedRace().datafileEncoding);
}

bool ArmyDocument::CanBecomeUtf8() const
{
    return ListCanBecomeUtf8(ListEncoding(), LoadedRace().datafileEncoding);
}

// ReplaceAll works without a command, so the old steps would refer to units that are gone;
// StartHistory drops them last. The file stamp is not set here: RememberFile does that.
void ArmyDocument::Open(std::vector<UnitRec> units, PointsLimit limit, std::string fileName,
    std::optional<TextEncoding> encoding, bool heldAsInFile, std::string listNote)
{
    fileName_ = std::move(fileName);
    fileEncoding_ = encoding;
    list_.ReplaceAll(std::move(units), limit, std::move(listNote));
    StartHistory(heldAsInFile);
}

void ArmyDocument::Discard()
{
    list_.Clear();
    fileName_.clear();
    fileEncoding_.reset();
    // The list has to be empty by now: HasUnsavedChanges() is then false whatever the stack says,
    // and the new history starts clean.
    StartNewHistory();
}

void ArmyDocument::StartNewHistory()
{
    // The argument is worked out before StartHistory clears the stack. Clearing first would lose
    // the modified state that a kept list must carry over.
    StartHistory(!HasUnsavedChanges());
}

void ArmyDocument::StartHistory(bool clean)
{
    // On a stack with commands clear() also brings back the clean state, so resetClean() below has
    // to come after it.
    undoStack_.clear();
    // Clearing an empty stack leaves its clean state as it was.
    if (clean)
        undoStack_.setClean();
    else
        undoStack_.resetClean();
}

void ArmyDocument::Saved(std::string fileName)
{
    fileName_ = std::move(fileName);
    // The steps stay on the stack, so the user can undo past a save; the document then counts as
    // modified again.
    undoStack_.setClean();
}

ResultWith<UnitId> ArmyDocument::AddUnit(UnitRec unit)
{
    return InsertUnit(list_.Size(), std::move(unit));
}

// Refuses a taken name before any step exists, so a refusal leaves no entry in the history.
// AddUnit comes through here too, with the end of the list as position.
ResultWith<UnitId> ArmyDocument::InsertUnit(std::size_t position, UnitRec unit)
{
    if (list_.NameTaken(unit.troopType, unit.name))
        return ResultWith<UnitId>::Refused(messages::kUnitNameTaken);
    // The text is made before the unit is moved into the command, which would leave the name
    // unusable. A position past the end is cut back to it: 9 in a list of 4 units becomes 4, an
    // append.
    const QString text = StepText("Add", unit.name);
    auto* command = new InsertUnitCommand(*this, text, std::min(position, list_.Size()), std::move(unit));
    undoStack_.push(command);
    // push() has run redo() by now, which is what gives the unit its identity. The command belongs
    // to the stack from then on.
    return ResultWith<UnitId>::Done(*command->Inserted());
}

bool ArmyDocument::RemoveUnit(UnitId id)
{
    const UnitRec* unit = list_.Find(id);
    if (!unit)
        return false;
    // The text is built from the stored unit while it is still in the list; after the push the
    // pointer must not be used.
    undoStack_.push(new RemoveUnitCommand(*this, StepText("Delete", unit->name), id));
    return true;
}

Result ArmyDocument::RenameUnit(UnitId id, std::string name)
{
    const UnitRec* unit = list_.Find(id);
    if (!unit)
        return Result::Refused({});
    // The unit's present name is answered with Done and no step, so confirming a rename without an
    // edit does not make the list modified.
    if (unit->name == name)
        return Result::Done();
    // The id is passed along so that the unit's own entry does not count as the other holder of
    // the name.
    if (list_.NameTaken(unit->troopType, name, id))
        return Result::Refused(messages::kUnitNameTaken);
    undoStack_.push(new RenameUnitCommand(*this, StepText("Rename", unit->name), id, std::move(name)));
    return Result::Done();
}

// Commit() decides what the draft amounts to, and each outcome becomes at most one step. Its
// refusal is passed on with its message, before the list is touched.
Result ArmyDocument::CommitUnit(UnitDraft draft)
{
    ResultWith<UnitCommit> commit = draft.Commit();
    if (!commit.IsDone())
        return commit.AsResult();
    UnitCommit& change = commit.Get();
    switch (change.change) {
    case UnitCommit::Change::Nothing:
        break;
    case UnitCommit::Change::Add:
        // Goes through AddUnit, so the name is checked against the list as it is now.
        return AddUnit(std::move(change.unit)).AsResult();
    case UnitCommit::Change::Replace: {
        // The unit may have left the list since the draft was made; the empty refusal says so. The
        // step is named after the stored unit, so an edit that also renames shows the old name.
        const UnitRec* stored = list_.Find(change.stored);
        if (!stored)
            return Result::Refused({});
        const QString text = StepText("Edit", stored->name);
        undoStack_.push(new ExchangeUnitCommand(*this, text, change.stored, std::move(change.unit)));
        break;
    }
    case UnitCommit::Change::Remove:
        RemoveUnit(change.stored);
        break;
    }
    return Result::Done();
}

ResultWith<UnitId> ArmyDocument::DuplicateUnit(UnitId id)
{
    const std::optional<std::size_t> position = list_.PositionOf(id);
    std::optional<UnitRec> copy = list_.CopyOf(id);
    // Both lookups fail together when the list does not hold the unit. Past this test Find(id)
    // below cannot return null.
    if (!position || !copy)
        return ResultWith<UnitId>::Refused({});
    // Named after the original, not after the copy's new name. With the original at position 2 the
    // copy goes to 3, and the units from there on move down by one.
    const QString text = StepText("Duplicate", list_.Find(id)->name);
    auto* command = new InsertUnitCommand(*this, text, *position + 1, std::move(*copy));
    undoStack_.push(command);
    return ResultWith<UnitId>::Done(*command->Inserted());
}

ResultWith<UnitId> ArmyDocument::PasteUnit(std::string_view troopFileText)
{
    // Takes both the list's encoding and the datafile's, since the pasted texts have to end up in
    // the encoding the list is kept in.
    ResultWith<UnitRec> unit = list_.UnitToPaste(troopFileText, ListEncoding(), LoadedRace().datafileEncoding);
    if (!unit.IsDone())
        return ResultWith<UnitId>::Refused(unit.Message());
    const QString text = StepText("Paste", unit.Get().name);
    auto* command = new InsertUnitCommand(*this, text, list_.Size(), std::move(unit.Get()));
    undoStack_.push(command);
    return ResultWith<UnitId>::Done(*command->Inserted());
}

TroopFileImport ArmyDocument::ImportUnit(std::string_view troopFileText)
{
    TroopFileUnit read = list_.UnitToImport(troopFileText, ListEncoding(), LoadedRace().datafileEncoding);
    // Result and troop type are filled in whether or not there is a unit to add; added stays empty
    // until the command has run.
    TroopFileImport imported{read.result, std::nullopt, read.troopType};
    if (read.unit) {
        const QString text = StepText("Import", read.unit->name);
        auto* command = new InsertUnitCommand(*this, text, list_.Size(), std::move(*read.unit));
        undoStack_.push(command);
        imported.added = command->Inserted();
    } else if (read.ofLoadedRace) {
        // No state of this history holds what the user expects saved after it.
        undoStack_.resetClean();
    }
    return imported;
}

void ArmyDocument::CloseList()
{
    // All four must be empty to skip the step. An empty list that still has a note or a file gets
    // one, so that undo can bring them back.
    if (list_.Empty() && list_.Note().empty() && fileName_.empty() && !fileEncoding_)
        return;
    undoStack_.push(new CloseListCommand(*this));
}

bool ArmyDocument::StoreAsUtf8()
{
    if (!CanBecomeUtf8())
        return false;
    // The conversion works on copies, so giving up below leaves the list untouched. A letter that
    // takes one byte in a single-byte encoding takes two or more in UTF-8, so a note exactly at
    // the cap with one such letter no longer fits.
    std::vector<UnitRec> units = UnitsAsUtf8(list_.Units());
    std::string listNote = ShownAsUtf8(list_.Note());
    // A note near the cap may grow past it in UTF-8; the list then stays as it is.
    if (!IsNote(listNote)
        || std::any_of(units.begin(), units.end(), [](const UnitRec& unit) { return !IsNote(unit.note); }))
        return false;
    undoStack_.push(new StoreAsUtf8Command(*this, std::move(units), std::move(listNote)));
    return true;
}

Result ArmyDocument::SetLimit(PointsLimit limit)
{
    // An empty limit skips the range check, so the limit can be taken off.
    if (limit && !IsValidPointsLimit(*limit))
        return Result::Refused(messages::kNotAPointsLimit);
    if (limit != list_.Limit())
        undoStack_.push(new SetLimitCommand(*this, limit));
    return Result::Done();
}

namespace {

ResultWith<std::string> AsNote(std::string_view text)
{
    // Line breaks are converted before the size is checked, so the cap applies to the bytes that
    // would be stored. The callers' comparison with the present note also needs this form, or the
    // same text with other line breaks would look like a change.
    std::string note = WithLineFeeds(text);
    if (!IsNote(note))
        return ResultWith<std::string>::Refused(messages::NoteTooLong(note.size(), kMaxNoteBytes));
    return ResultWith<std::string>::Done(std::move(note));
}

} // namespace

Result ArmyDocument::SetUnitNote(UnitId id, std::string_view note)
{
    const UnitRec* unit = list_.Find(id);
    if (!unit)
        return Result::Refused({});
    ResultWith<std::string> asNote = AsNote(note);
    if (!asNote.IsDone())
        return asNote.AsResult();
    if (asNote.Get() != unit->note)
        undoStack_.push(new UnitNoteCommand(*this, StepText("Note", unit->name), id, std::move(asNote.Get())));
    return Result::Done();
}

Result ArmyDocument::SetListNote(std::string_view note)
{
    ResultWith<std::string> asNote = AsNote(note);
    if (!asNote.IsDone())
        return asNote.AsResult();
    if (asNote.Get() != list_.Note())
        undoStack_.push(new ListNoteCommand(*this, std::move(asNote.Get())));
    return Result::Done();
}

bool ArmyDocument::SetInReserve(UnitId id, bool inReserve)
{
    const UnitRec* unit = list_.Find(id);
    if (!unit)
        return false;
    // The command flips the mark and does not know the wanted value. Pushed for a unit that
    // already has the mark, it would turn it the wrong way.
    if (unit->inReserve != inReserve)
        undoStack_.push(
            new ReserveCommand(*this, StepText(inReserve ? "Reserve" : "Back from Reserve", unit->name), id));
    return true;
}

// A draft is made from the list without changing it; nothing reaches the list or the history until
// the draft comes back through CommitUnit.
UnitDraft ArmyDocument::NewUnitDraft(std::string troopType) const
{
    return UnitDraft::NewUnit(list_, ListEncoding(), std::move(troopType));
}

std::optional<UnitDraft> ArmyDocument::EditUnitDraft(UnitId id) const
{
    return UnitDraft::EditUnit(list_, ListEncoding(), id);
}

} // namespace evenmarch
