/*
 * Turns changes already made to the army list into steps on an undo stack. A step keeps what the
 * list does not hold at that moment (a removed unit, the other version of a unit, the other name,
 * the closed list's contents), and undo and redo trade it with the list before the touched unit is
 * shown through the select callback. Steps rely on the list being as their neighbours left it, so
 * they must be recorded in the order the changes happened.
 */
#include "ArmyListHistory.h"

#include "model/ComVars.h"
#include "platform/TextConversion.h"

#include <QAction>
#include <QUndoCommand>
#include <QUndoStack>

#include <utility>

namespace evenmarch {

namespace {

// "Delete" with a unit named Guns & Co gives Delete 'Guns && Co'.
QString StepText(const char* kind, const std::string& unitName)
{
    // The Edit menu shows the text: an ampersand of the name is no access letter there.
    const QString name = ToQt(unitName).replace(QLatin1Char('&'), QStringLiteral("&&"));
    // Both texts go in with one arg call, so a name that itself contains %1 or %2 is not
    // substituted again.
    return QStringLiteral("%1 '%2'").arg(QLatin1String(kind), name);
}

// A step recorded after its change was made: the first redo (QUndoStack::push) has nothing to do.
class RecordedStep : public QUndoCommand {
public:
    RecordedStep(ArmyList& list, const ArmyListHistory::SelectUnit& select, const QString& text)
        : list_(list)
        , select_(select)
    {
        setText(text);
    }

    void undo() final { Show(Undo()); }
    void redo() final
    {
        if (std::exchange(recorded_, false))
            return;
        Show(Redo());
    }

protected:
    // An empty troopType selects nothing; a troop type without a unit is shown when the unit has
    // just left the list.
    struct Shown {
        std::string troopType;
        std::optional<UnitId> unit;
    };
    // Each override changes the list and must leave the step holding what the opposite call needs,
    // since the two alternate for as long as the step is on the stack.
    virtual Shown Undo() = 0;
    virtual Shown Redo() = 0;

    // The unit's troop type and the unit itself when the list holds it.
    Shown UnitShown(UnitId id) const
    {
        const UnitRec* unit = list_.Find(id);
        return unit ? Shown{unit->TroopType, id} : Shown{};
    }

    ArmyList& list_;

private:
    void Show(const Shown& shown) const
    {
        if (!shown.troopType.empty())
            select_(shown.troopType, shown.unit);
    }

    // Refers to the history's own callback, not a copy, so a step must not be undone or redone
    // once the history is gone.
    const ArmyListHistory::SelectUnit& select_;
    // True only until push makes its redo call; without it a recorded change would be applied to
    // the list a second time.
    bool recorded_ = true;
};

// A unit that came into the list (added, imported, or a deletion taken back) or went out of it.
class UnitPresenceStep : public RecordedStep {
public:
    // An empty removed means the unit is in the list now and the step records an arrival; a filled
    // one records a deletion.
    UnitPresenceStep(ArmyList& list, const ArmyListHistory::SelectUnit& select, const QString& text, UnitId id,
        std::optional<RemovedUnit> removed)
        : RecordedStep(list, select, text)
        , id_(id)
        , removed_(std::move(removed))
        , presentAfter_(!removed_)
    {
    }

private:
    // An arrival is undone by TakeOut and redone by PutBack, a deletion the other way round.
    Shown Undo() override { return presentAfter_ ? TakeOut() : PutBack(); }
    Shown Redo() override { return presentAfter_ ? PutBack() : TakeOut(); }

    Shown TakeOut()
    {
        removed_ = list_.Remove(id_);
        // The troop type has to come from the removed record, as the list can no longer find the
        // unit.
        return removed_ ? Shown{removed_->unit.TroopType, std::nullopt} : Shown{};
    }
    Shown PutBack()
    {
        // The exchange empties removed_ as the unit goes back, so the record is never restored
        // twice.
        if (removed_)
            list_.Restore(*std::exchange(removed_, std::nullopt));
        return UnitShown(id_);
    }

    UnitId id_;
    std::optional<RemovedUnit> removed_; // while the unit is out of the list
    // Must stay declared after removed_: members are initialised in declaration order, and this
    // one is computed from it.
    bool presentAfter_;
};

// A unit edited in the unit editor: the stored unit and the other one change places.
class UnitReplacedStep : public RecordedStep {
public:
    // The base is initialised before the members, so the name is read from other before it is
    // moved away. The step is named as the unit was called before the edit.
    UnitReplacedStep(ArmyList& list, const ArmyListHistory::SelectUnit& select, UnitId id, UnitRec other)
        : RecordedStep(list, select, StepText("Edit", other.Name))
        , id_(id)
        , other_(std::move(other))
    {
    }

private:
    // One Swap serves both directions: after an undo other_ holds the edited unit, which the redo
    // puts back.
    Shown Undo() override { return Swap(); }
    Shown Redo() override { return Swap(); }
    Shown Swap()
    {
        list_.Exchange(id_, other_);
        return UnitShown(id_);
    }

    UnitId id_;
    UnitRec other_;
};

// Holds whichever name the unit does not carry now. For a rename from A to B it starts with A;
// undo gives the unit A and keeps B for the redo.
class UnitRenamedStep : public RecordedStep {
public:
    UnitRenamedStep(ArmyList& list, const ArmyListHistory::SelectUnit& select, UnitId id, std::string otherName)
        : RecordedStep(list, select, StepText("Rename", otherName))
        , id_(id)
        , otherName_(std::move(otherName))
    {
    }

private:
    Shown Undo() override { return Swap(); }
    Shown Redo() override { return Swap(); }
    Shown Swap()
    {
        auto renamed = list_.Rename(id_, otherName_);
        // The kept name changes only when the rename was done and handed a name back; otherwise it
        // stays for the next attempt.
        if (renamed.IsDone() && renamed.Get())
            otherName_ = std::move(*renamed.Get());
        return UnitShown(id_);
    }

    UnitId id_;
    std::string otherName_;
};

// The list closed: its units and the file it came from.
class ListClearedStep : public RecordedStep {
public:
    ListClearedStep(ArmyList& list, const ArmyListHistory::SelectUnit& select, ComVars& vars, ListContents contents,
        std::string fileName, std::optional<TextEncoding> fileEncoding)
        : RecordedStep(list, select, QStringLiteral("Close"))
        , vars_(vars)
        , contents_(std::move(contents))
        , fileName_(std::move(fileName))
        , fileEncoding_(fileEncoding)
    {
    }

private:
    Shown Undo() override
    {
        // The contents are moved out, and the next Redo fills them again from Clear. The file name
        // and encoding are copied instead, because Redo does not collect them anew.
        list_.RestoreAll(std::move(contents_));
        vars_.ListFileName = fileName_;
        vars_.ListFileEncoding = fileEncoding_;
        return {};
    }
    Shown Redo() override
    {
        contents_ = list_.Clear();
        vars_.ForgetListFile();
        return {};
    }

    ComVars& vars_;
    ListContents contents_;
    std::string fileName_;
    std::optional<TextEncoding> fileEncoding_;
};

// The list stored as UTF-8 from then on: its texts in one encoding or the other, and the
// encoding its file is written in.
class ListReencodedStep : public RecordedStep {
public:
    ListReencodedStep(ArmyList& list, const ArmyListHistory::SelectUnit& select, ComVars& vars,
        std::vector<UnitRec> other, std::optional<TextEncoding> otherEncoding)
        : RecordedStep(list, select, QStringLiteral("Store as UTF-8"))
        , vars_(vars)
        , other_(std::move(other))
        , otherEncoding_(otherEncoding)
    {
    }

private:
    Shown Undo() override { return Swap(); }
    Shown Redo() override { return Swap(); }
    Shown Swap()
    {
        // The encoding changes places only when the texts did, so the list's texts and the
        // encoding its file is written in stay a matching pair.
        if (list_.ExchangeAll(other_).IsDone())
            std::swap(vars_.ListFileEncoding, otherEncoding_);
        return {};
    }

    ComVars& vars_;
    std::vector<UnitRec> other_;
    std::optional<TextEncoding> otherEncoding_;
};

} // namespace

ArmyListHistory::ArmyListHistory(ArmyList& list, ComVars& vars, SelectUnit select, QObject* parent)
    : QObject(parent)
    , list_(list)
    , vars_(vars)
    , select_(std::move(select))
    , stack_(new QUndoStack(this))
{
    // The model marks every change itself; only the way back to the saved state is the history's to tell.
    connect(stack_, &QUndoStack::cleanChanged, this, [this](bool clean) {
        if (clean && !startingAfresh_)
            list_.MarkSaved();
    });
}

QAction* ArmyListHistory::CreateUndoAction(QObject* parent)
{
    QAction* action = stack_->createUndoAction(parent);
    action->setObjectName(QStringLiteral("undoAction"));
    action->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    return action;
}

QAction* ArmyListHistory::CreateRedoAction(QObject* parent)
{
    QAction* action = stack_->createRedoAction(parent);
    action->setObjectName(QStringLiteral("redoAction"));
    action->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    return action;
}

void ArmyListHistory::Push(QUndoCommand* step)
{
    // The stack takes ownership of the step, calls its redo at once and deletes any undone steps
    // that could still have been redone.
    stack_->push(step);
}

void ArmyListHistory::Arrived(const char* kind, UnitId id)
{
    // An id the list does not hold records no step.
    if (const UnitRec* unit = list_.Find(id))
        Push(new UnitPresenceStep(list_, select_, StepText(kind, unit->Name), id, std::nullopt));
}

void ArmyListHistory::Added(UnitId id)
{
    Arrived("Add", id);
}

void ArmyListHistory::Imported(UnitId id)
{
    Arrived("Import", id);
}

void ArmyListHistory::Duplicated(UnitId copy, const std::string& originalName)
{
    // Does not go through Arrived, which would name the step after the copy.
    if (list_.Find(copy))
        Push(new UnitPresenceStep(list_, select_, StepText("Duplicate", originalName), copy, std::nullopt));
}

void ArmyListHistory::Pasted(UnitId id)
{
    Arrived("Paste", id);
}

void ArmyListHistory::Removed(RemovedUnit removed)
{
    // The id and text are read first: arguments are evaluated in no fixed order, so the move in
    // the call could empty removed before they were taken.
    const UnitId id = removed.id;
    const QString text = StepText("Delete", removed.unit.Name);
    Push(new UnitPresenceStep(list_, select_, text, id, std::move(removed)));
}

void ArmyListHistory::Renamed(UnitId id, std::string nameBefore)
{
    Push(new UnitRenamedStep(list_, select_, id, std::move(nameBefore)));
}

void ArmyListHistory::Committed(const UnitCommit& commit)
{
    // before is dereferenced only for Replaced and removed only for Removed, so a commit must
    // carry the one that fits its change.
    switch (commit.change) {
    case UnitCommit::Change::Nothing:
        return;
    case UnitCommit::Change::Added:
        Added(commit.unit);
        return;
    case UnitCommit::Change::Replaced:
        Push(new UnitReplacedStep(list_, select_, commit.unit, *commit.before));
        return;
    case UnitCommit::Change::Removed:
        Removed(*commit.removed);
        return;
    }
}

void ArmyListHistory::StoredAsUtf8(std::vector<UnitRec> before, std::optional<TextEncoding> encodingBefore)
{
    Push(new ListReencodedStep(list_, select_, vars_, std::move(before), encodingBefore));
}

void ArmyListHistory::Cleared(ListContents contents, std::string fileName, std::optional<TextEncoding> fileEncoding)
{
    Push(new ListClearedStep(list_, select_, vars_, std::move(contents), std::move(fileName), fileEncoding));
}

void ArmyListHistory::Saved()
{
    // When the stack was not clean before, this emits cleanChanged, and the handler connected in
    // the constructor marks the list saved.
    stack_->setClean();
}

void ArmyListHistory::StartAfresh()
{
    // Clearing the stack can report it clean. The flag keeps the handler from marking the list
    // saved then, which would also make the Modified test below come out false.
    startingAfresh_ = true;
    stack_->clear();
    // A list kept with changes to save has no state in this history that was saved.
    if (list_.Modified())
        stack_->resetClean();
    startingAfresh_ = false;
}

void ArmyListHistory::ChangedBesideTheSteps()
{
    // The stack then has no clean position until Saved sets one.
    stack_->resetClean();
}

} // namespace evenmarch
