#pragma once

#include "model/ArmyList.h"
#include "model/FileStamp.h"
#include "model/TextEncoding.h"
#include "model/UnitDraft.h"

#include <QObject>
#include <QUndoStack>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace evenmarch {

class ArmyListCommand;

// What importing a troop file did. troopType is the file unit's troop type (the one the user
// works on afterwards), empty when the file is not of the loaded race.
struct TroopFileImport {
    Result result;
    std::optional<UnitId> added;
    std::string troopType;
};

// The army list the user works on, with its file and its history. Every change of the list is
// one method here that pushes one command on the undo stack; the command makes the change and
// takes it back. "Modified" is the stack's clean state alone: saving marks the state clean, and
// undoing back to it leaves nothing to save.
class ArmyDocument : public QObject {
    Q_OBJECT

public:
    explicit ArmyDocument(const Race& race, QObject* parent = nullptr);

    const ArmyList& List() const { return list_; }
    const Race& LoadedRace() const { return list_.LoadedRace(); }
    // Edit > Undo and Edit > Redo act on it.
    QUndoStack& UndoStack() { return undoStack_; }

    // ---- The file

    // Empty for a list never saved, and for what was kept of a damaged file.
    const std::string& FileName() const { return fileName_; }
    // What the file's bytes show; none for a new list or one of ASCII alone.
    std::optional<TextEncoding> FileEncoding() const { return fileEncoding_; }
    // The encoding the list's texts are written in: its file's, else its race datafile's.
    TextEncoding ListEncoding() const;
    // Whether Store as UTF-8 applies (ListCanBecomeUtf8).
    bool CanBecomeUtf8() const;

    // What was last read from a list file or written to one, so a save can tell whether another
    // program wrote the file since.
    const FileStamp& FileOnDisk() const { return fileOnDisk_; }
    void RememberFile(FileStamp stamp) { fileOnDisk_ = std::move(stamp); }

    bool Modified() const { return !undoStack_.isClean(); }
    // What Save and the unsaved-list questions go by: a list without units has nothing to save.
    bool HasUnsavedChanges() const { return Modified() && !list_.Empty(); }

    // ---- Changes that start a new history

    // A list read from its file. heldAsInFile: the list holds what the file holds; otherwise (the
    // whole units of a damaged file, units kept under new names) it has changes to save from the
    // start.
    void Open(std::vector<UnitRec> units, PointsLimit limit, std::string fileName, std::optional<TextEncoding> encoding,
        bool heldAsInFile, std::string listNote = {});
    // Drops the units and the file of a race no longer loaded.
    void Discard();
    // Another race loaded: earlier steps no longer apply. A list kept with changes to save keeps
    // them.
    void StartNewHistory();
    // The list was written to the file: this state has nothing to save.
    void Saved(std::string fileName);

    // ---- Changes, each one step ("Add 'Guard'") unless it changes nothing or is refused

    ResultWith<UnitId> AddUnit(UnitRec unit);
    // At the position in army order ("Add" as well).
    ResultWith<UnitId> InsertUnit(std::size_t position, UnitRec unit);
    // False when the list does not hold the unit.
    bool RemoveUnit(UnitId id);
    // Refused with the message to show when another unit of its troop type has the name (an
    // empty message: the list does not hold the unit).
    Result RenameUnit(UnitId id, std::string name);
    // The unit editor's OK: the draft added, put in place of its stored unit, or that unit deleted.
    Result CommitUnit(UnitDraft draft);
    // A copy of the unit right after it, under a free name.
    ResultWith<UnitId> DuplicateUnit(UnitId id);
    // A unit of a troop file's text (ArmyList::UnitToPaste) appended.
    ResultWith<UnitId> PasteUnit(std::string_view troopFileText);
    // A troop file's unit appended. A file of the race counts as a change even when its unit is
    // refused: the list has something to save from then on, though there is no step to undo.
    TroopFileImport ImportUnit(std::string_view troopFileText);
    // The list emptied and its file forgotten.
    void CloseList();
    // The list's texts rewritten in UTF-8, its file written in it from then on; false when the
    // list may not become UTF-8 or one of its notes would grow past the cap in it.
    bool StoreAsUtf8();
    Result SetLimit(PointsLimit limit);
    // A note in the list's encoding, its line breaks made line feeds; refused with the message to
    // show when it holds more than kMaxNoteBytes (an empty message: the list does not hold the
    // unit). The same note again changes nothing.
    Result SetUnitNote(UnitId id, std::string_view note);
    Result SetListNote(std::string_view note);
    // False when the list does not hold the unit; the same mark again changes nothing.
    bool SetInReserve(UnitId id, bool inReserve);

    // ---- The unit editor's drafts, their texts in the list's encoding

    UnitDraft NewUnitDraft(std::string troopType) const;
    std::optional<UnitDraft> EditUnitDraft(UnitId id) const;

signals:
    // After a step was undone or redone: the troop type it touched, and its unit when the list
    // holds it, for the views to show.
    void stepShown(const std::string& troopType, std::optional<UnitId> unit);
    void modifiedChanged(bool modified);

private:
    friend class ArmyListCommand;

    // clean: the list holds what its file holds, or nothing to save.
    void StartHistory(bool clean);

    ArmyList list_;
    std::string fileName_;
    std::optional<TextEncoding> fileEncoding_;
    FileStamp fileOnDisk_;
    QUndoStack undoStack_;
};

} // namespace evenmarch
