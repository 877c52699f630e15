#pragma once

#include "model/ArmyList.h"
#include "model/TextEncoding.h"

#include <QUndoCommand>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace evenmarch {

class ArmyDocument;

// "Delete 'Guard'": what the Edit menu names a step by.
QString StepText(const char* kind, const std::string& unitName);

// One step of an army document's history. redo() makes the change, undo() takes it back; after
// either, the document tells the views which unit the step touched. The first redo is the user's
// own action, whose window shows the outcome itself.
class ArmyListCommand : public QUndoCommand {
public:
    void undo() final;
    void redo() final;

protected:
    struct Shown {
        std::string troopType;
        std::optional<UnitId> unit;
    };

    ArmyListCommand(ArmyDocument& document, const QString& text);

    virtual Shown Undo() = 0;
    virtual Shown Redo() = 0;

    ArmyList& List();
    std::string& FileName();
    std::optional<TextEncoding>& FileEncoding();
    // The unit's troop type and the unit itself when the list holds it.
    Shown UnitShown(UnitId id) const;

private:
    void Show(const Shown& shown);

    ArmyDocument& document_;
    bool done_ = false;
};

// A unit put into the list at a position (added, imported, pasted, duplicated).
class InsertUnitCommand : public ArmyListCommand {
public:
    InsertUnitCommand(ArmyDocument& document, const QString& text, std::size_t position, UnitRec unit);
    // The unit's identity once the command was done.
    std::optional<UnitId> Inserted() const { return id_; }

private:
    Shown Undo() override;
    Shown Redo() override;

    std::optional<UnitId> id_; // none until first done
    std::optional<RemovedUnit> out_; // while the unit is out of the list
};

class RemoveUnitCommand : public ArmyListCommand {
public:
    RemoveUnitCommand(ArmyDocument& document, const QString& text, UnitId id);

private:
    Shown Undo() override;
    Shown Redo() override;

    UnitId id_;
    std::optional<RemovedUnit> out_;
};

// A unit edited in the unit editor: the stored unit and the other one change places.
class ExchangeUnitCommand : public ArmyListCommand {
public:
    ExchangeUnitCommand(ArmyDocument& document, const QString& text, UnitId id, UnitRec other);

private:
    Shown Undo() override { return Swap(); }
    Shown Redo() override { return Swap(); }
    Shown Swap();

    UnitId id_;
    UnitRec other_;
};

class RenameUnitCommand : public ArmyListCommand {
public:
    RenameUnitCommand(ArmyDocument& document, const QString& text, UnitId id, std::string otherName);

private:
    Shown Undo() override { return Swap(); }
    Shown Redo() override { return Swap(); }
    Shown Swap();

    UnitId id_;
    std::string otherName_;
};

// The list closed: its units and the file they came from.
class CloseListCommand : public ArmyListCommand {
public:
    explicit CloseListCommand(ArmyDocument& document);

private:
    Shown Undo() override;
    Shown Redo() override;

    ListContents contents_;
    std::string fileName_;
    std::optional<TextEncoding> fileEncoding_;
};

// The list's texts in one encoding or the other, and the encoding its file is written in.
class StoreAsUtf8Command : public ArmyListCommand {
public:
    StoreAsUtf8Command(ArmyDocument& document, std::vector<UnitRec> asUtf8, std::string listNoteAsUtf8);

private:
    Shown Undo() override { return Swap(); }
    Shown Redo() override { return Swap(); }
    Shown Swap();

    std::vector<UnitRec> other_;
    std::string otherNote_;
    std::optional<TextEncoding> otherEncoding_ = TextEncoding::Utf8;
};

class SetLimitCommand : public ArmyListCommand {
public:
    SetLimitCommand(ArmyDocument& document, PointsLimit limit);

private:
    Shown Undo() override { return Swap(); }
    Shown Redo() override { return Swap(); }
    Shown Swap();

    PointsLimit other_;
};

class UnitNoteCommand : public ArmyListCommand {
public:
    UnitNoteCommand(ArmyDocument& document, const QString& text, UnitId id, std::string note);

private:
    Shown Undo() override { return Swap(); }
    Shown Redo() override { return Swap(); }
    Shown Swap();

    UnitId id_;
    std::string other_;
};

class ListNoteCommand : public ArmyListCommand {
public:
    ListNoteCommand(ArmyDocument& document, std::string note);

private:
    Shown Undo() override { return Swap(); }
    Shown Redo() override { return Swap(); }
    Shown Swap();

    std::string other_;
};

// A unit moved into the reserve or back into the army.
class ReserveCommand : public ArmyListCommand {
public:
    ReserveCommand(ArmyDocument& document, const QString& text, UnitId id);

private:
    Shown Undo() override { return Toggle(); }
    Shown Redo() override { return Toggle(); }
    Shown Toggle();

    UnitId id_;
};

} // namespace evenmarch
