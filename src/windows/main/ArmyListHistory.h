#pragma once

#include "model/ArmyList.h"
#include "model/TextEncoding.h"
#include "model/UnitDraft.h"

#include <QObject>

#include <functional>
#include <optional>
#include <string>

class QAction;
class QUndoCommand;
class QUndoStack;

namespace evenmarch {

class ComVars;

// The main window's undo history of the army list: each change is one step. The list has already
// changed when a step is recorded; undoing and redoing use the reverse each change handed back.
// Getting back to the state last saved clears the list's modified mark.
class ArmyListHistory : public QObject {
    Q_OBJECT

public:
    // Shows the unit a step touched: its troop type, and the unit when the list holds it.
    using SelectUnit = std::function<void(const std::string& troopType, std::optional<UnitId> unit)>;

    ArmyListHistory(ArmyList& list, ComVars& vars, SelectUnit select, QObject* parent = nullptr);

    // Edit > Undo and Edit > Redo, their texts naming the step.
    QAction* CreateUndoAction(QObject* parent);
    QAction* CreateRedoAction(QObject* parent);

    void Added(UnitId id);
    void Imported(UnitId id);
    // copy: the unit that came in; the step is named after the one it copies.
    void Duplicated(UnitId copy, const std::string& originalName);
    void Pasted(UnitId id);
    void Removed(RemovedUnit removed);
    void Renamed(UnitId id, std::string nameBefore);
    void Committed(const UnitCommit& commit);
    // The list's texts were rewritten in UTF-8 (ArmyList::ExchangeAll); before: its units and the
    // encoding of its file as they were.
    void StoredAsUtf8(std::vector<UnitRec> before, std::optional<TextEncoding> encodingBefore);
    // The list was closed; the file it came from is forgotten with it.
    void Cleared(ListContents contents, std::string fileName, std::optional<TextEncoding> fileEncoding);

    // The list was written to its file: this is the state without changes to save.
    void Saved();
    // A list opened or a datafile of another race loaded: earlier steps no longer apply.
    void StartAfresh();
    // A change that is not a step (the points limit): no state in this history is the saved one
    // any more, so undoing never clears the mark of a change it cannot take back.
    void ChangedBesideTheSteps();

    QUndoStack& Stack() { return *stack_; }

private:
    void Push(QUndoCommand* step);
    // A unit that came into the list, the step named for how and after the unit.
    void Arrived(const char* kind, UnitId id);

    ArmyList& list_;
    ComVars& vars_;
    SelectUnit select_;
    QUndoStack* stack_;
    bool startingAfresh_ = false;
};

} // namespace evenmarch
