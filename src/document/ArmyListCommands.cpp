/*
 * Carries out the steps of an army document's history. The stack calls the final undo() and redo()
 * of the base class, which run the step's own Undo() or Redo() and pass what it returns to the
 * document's stepShown signal. Most steps hold whatever is not in the list at the moment and swap
 * it with the list's value, so one Swap() serves both directions. This works only while the stack
 * runs them strictly in order. The document befriends the base class alone, so steps reach its
 * private fields through List(), FileName() and FileEncoding().
 */
#include "ArmyListCommands.h"

#include "ArmyDocument.h"

#include <QStringDecoder>

#include <utility>

namespace evenmarch {

QString StepText(const char* kind, const std::string& unitName)
{
    // Names are the files' bytes, shown as the rest of the program shows them, a byte order mark
    // at the start included.
    const std::string shown = ShownAsUtf8(unitName);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    QString name = utf8(QByteArrayView(shown.data(), static_cast<qsizetype>(shown.size())));
    // The Edit menu shows the text: an ampersand of the name is no access letter there.
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // Both values go in with one call to arg(), so a "%1" or "%2" inside a unit's name stays as
    // text. A unit named "Horse & Foot" gives "Delete 'Horse && Foot'".
    return QStringLiteral("%1 '%2'").arg(QLatin1String(kind), name);
}

ArmyListCommand::ArmyListCommand(ArmyDocument& document, const QString& text)
    : document_(document)
{
    setText(text);
}

void ArmyListCommand::undo()
{
    Show(Undo());
}

void ArmyListCommand::redo()
{
    const Shown shown = Redo();
    // exchange() returns false on the first run, the one made by push(), so nothing is shown then.
    // Every later redo finds true and tells the views.
    if (std::exchange(done_, true))
        Show(shown);
}

ArmyList& ArmyListCommand::List()
{
    return document_.list_;
}

std::string& ArmyListCommand::FileName()
{
    return document_.fileName_;
}

std::optional<TextEncoding>& ArmyListCommand::FileEncoding()
{
    return document_.fileEncoding_;
}

// Looks the unit up after the change, so the answer fits the list as it now stands. A unit that is
// not there gives an empty Shown, which Show() passes over.
ArmyListCommand::Shown ArmyListCommand::UnitShown(UnitId id) const
{
    const UnitRec* unit = document_.list_.Find(id);
    return unit ? Shown{unit->troopType, id} : Shown{};
}

void ArmyListCommand::Show(const Shown& shown)
{
    // An empty troop type means there is no unit to go to; the steps on the whole list return {}
    // for this.
    if (!shown.troopType.empty())
        emit document_.stepShown(shown.troopType, shown.unit);
}

// The unit waits in out_ until the first redo. The UnitId{} is only a filler, as the list gives
// the real one in Insert.
InsertUnitCommand::InsertUnitCommand(ArmyDocument& document, const QString& text, std::size_t position, UnitRec unit)
    : ArmyListCommand(document, text)
    , out_(RemovedUnit{UnitId{}, position, std::move(unit)})
{
}

ArmyListCommand::Shown InsertUnitCommand::Redo()
{
    // The unit keeps the identity it was first given, so later steps still find it.
    if (!id_) {
        // Only the first run asks for a new identity. Later runs use Restore with what Undo() got
        // from Remove, which carries identity and position along.
        const ResultWith<UnitId> inserted = List().Insert(out_->position, std::move(out_->unit));
        if (inserted.IsDone())
            id_ = inserted.Get();
    } else {
        List().Restore(std::move(*out_));
    }
    out_.reset();
    return id_ ? UnitShown(*id_) : Shown{};
}

ArmyListCommand::Shown InsertUnitCommand::Undo()
{
    out_ = id_ ? List().Remove(*id_) : std::nullopt;
    // The unit is out of the list, so only its troop type is given for the views to turn to.
    return out_ ? Shown{out_->unit.troopType, std::nullopt} : Shown{};
}

RemoveUnitCommand::RemoveUnitCommand(ArmyDocument& document, const QString& text, UnitId id)
    : ArmyListCommand(document, text)
    , id_(id)
{
}

ArmyListCommand::Shown RemoveUnitCommand::Redo()
{
    // Keeps the whole removed record and not just the unit, because Undo() needs its identity and
    // position to put it back where it was.
    out_ = List().Remove(id_);
    return out_ ? Shown{out_->unit.troopType, std::nullopt} : Shown{};
}

ArmyListCommand::Shown RemoveUnitCommand::Undo()
{
    if (out_)
        List().Restore(*std::exchange(out_, std::nullopt));
    return UnitShown(id_);
}

ExchangeUnitCommand::ExchangeUnitCommand(ArmyDocument& document, const QString& text, UnitId id, UnitRec other)
    : ArmyListCommand(document, text)
    , id_(id)
    , other_(std::move(other))
{
}

ArmyListCommand::Shown ExchangeUnitCommand::Swap()
{
    // Exchange leaves the former unit in other_, ready for the next call. The identity stays the
    // same, so older and newer steps on this unit still find it.
    List().Exchange(id_, other_);
    return UnitShown(id_);
}

RenameUnitCommand::RenameUnitCommand(ArmyDocument& document, const QString& text, UnitId id, std::string otherName)
    : ArmyListCommand(document, text)
    , id_(id)
    , otherName_(std::move(otherName))
{
}

ArmyListCommand::Shown RenameUnitCommand::Swap()
{
    // A successful rename hands back the name it replaced, which becomes the one to set next time.
    // Renaming "Guard" to "Veterans" leaves "Guard" in otherName_; when nothing was renamed,
    // otherName_ stays as it is.
    auto renamed = List().Rename(id_, otherName_);
    if (renamed.IsDone() && renamed.Get())
        otherName_ = std::move(*renamed.Get());
    return UnitShown(id_);
}

CloseListCommand::CloseListCommand(ArmyDocument& document)
    : ArmyListCommand(document, QStringLiteral("Close"))
{
}

ArmyListCommand::Shown CloseListCommand::Redo()
{
    // The units, the file name and the encoding leave the document together and are kept here.
    // Undo() moves them back, and another redo collects them afresh.
    contents_ = List().Clear();
    fileName_ = std::exchange(FileName(), std::string());
    fileEncoding_ = std::exchange(FileEncoding(), std::nullopt);
    return {};
}

ArmyListCommand::Shown CloseListCommand::Undo()
{
    List().RestoreAll(std::move(contents_));
    FileName() = std::move(fileName_);
    FileEncoding() = fileEncoding_;
    return {};
}

StoreAsUtf8Command::StoreAsUtf8Command(ArmyDocument& document, std::vector<UnitRec> asUtf8, std::string listNoteAsUtf8)
    : ArmyListCommand(document, QStringLiteral("Store as UTF-8"))
    , other_(std::move(asUtf8))
    , otherNote_(std::move(listNoteAsUtf8))
{
}

ArmyListCommand::Shown StoreAsUtf8Command::Swap()
{
    // Texts, list note and encoding change together or not at all; otherwise the encoding would no
    // longer describe the bytes. otherEncoding_ starts as UTF-8 and after the first run holds the
    // former value, which may be none.
    if (List().ExchangeAll(other_).IsDone()) {
        List().ExchangeListNote(otherNote_);
        std::swap(FileEncoding(), otherEncoding_);
    }
    return {};
}

SetLimitCommand::SetLimitCommand(ArmyDocument& document, PointsLimit limit)
    : ArmyListCommand(document, QStringLiteral("Points Limit"))
    , other_(limit)
{
}

ArmyListCommand::Shown SetLimitCommand::Swap()
{
    // Read before SetLimit overwrites it. It is kept as the value to go back to only when the new
    // limit was accepted.
    const PointsLimit before = List().Limit();
    if (List().SetLimit(other_).IsDone())
        other_ = before;
    return {};
}

UnitNoteCommand::UnitNoteCommand(ArmyDocument& document, const QString& text, UnitId id, std::string note)
    : ArmyListCommand(document, text)
    , id_(id)
    , other_(std::move(note))
{
}

ArmyListCommand::Shown UnitNoteCommand::Swap()
{
    // The list's note and other_ change places, so after each run other_ holds the note that is
    // not in the list.
    List().ExchangeUnitNote(id_, other_);
    return UnitShown(id_);
}

ListNoteCommand::ListNoteCommand(ArmyDocument& document, std::string note)
    : ArmyListCommand(document, QStringLiteral("List Note"))
    , other_(std::move(note))
{
}

ArmyListCommand::Shown ListNoteCommand::Swap()
{
    List().ExchangeListNote(other_);
    return {};
}

ReserveCommand::ReserveCommand(ArmyDocument& document, const QString& text, UnitId id)
    : ArmyListCommand(document, text)
    , id_(id)
{
}

// Needs no stored value: flipping the mark twice gives the first state again. SetInReserve in the
// document makes sure the first flip goes the wanted way.
ArmyListCommand::Shown ReserveCommand::Toggle()
{
    if (const UnitRec* unit = List().Find(id_))
        List().SetInReserve(id_, !unit->inReserve);
    return UnitShown(id_);
}

} // namespace evenmarch
