/*
 * Holds the undo steps of a template. Each one remembers its band and position, or the page break
 * setting, and calls the document's direct change methods, which alter the template and send the
 * signals. Positions are plain indexes, so they are right only while steps are undone and redone
 * in stack order. Only label changes can merge.
 */
#include "TemplateCommands.h"

#include "TemplateDocument.h"

namespace evenmarch {

AddLabelCommand::AddLabelCommand(TemplateDocument& document, Band band, const TemplateLabel& label)
    : QUndoCommand(QStringLiteral("Add Label"))
    , document_(document)
    , band_(band)
    , index_(document.Labels(band).size())
    , label_(label)
{
}

void AddLabelCommand::redo()
{
    document_.InsertLabel(band_, index_, label_);
}

void AddLabelCommand::undo()
{
    document_.RemoveLabel(band_, index_);
}

DeleteLabelCommand::DeleteLabelCommand(TemplateDocument& document, Band band, std::size_t index)
    : QUndoCommand(QStringLiteral("Delete Label"))
    , document_(document)
    , band_(band)
    , index_(index)
    , label_(document.Labels(band).at(index))
{
}

void DeleteLabelCommand::redo()
{
    document_.RemoveLabel(band_, index_);
}

void DeleteLabelCommand::undo()
{
    document_.InsertLabel(band_, index_, label_);
}

ReorderLabelCommand::ReorderLabelCommand(TemplateDocument& document, Band band, std::size_t from, std::size_t to)
    : QUndoCommand(QStringLiteral("Reorder Label"))
    , document_(document)
    , band_(band)
    , from_(from)
    , to_(to)
{
}

void ReorderLabelCommand::redo()
{
    document_.MoveInOrder(band_, from_, to_);
}

void ReorderLabelCommand::undo()
{
    // Moving the label from to_ back to from_ also puts the labels between them back in place.
    document_.MoveInOrder(band_, to_, from_);
}

ChangeLabelCommand::ChangeLabelCommand(TemplateDocument& document, Band band, std::size_t index,
    const TemplateLabel& before, const TemplateLabel& after, const QString& text, LabelChangeKind kind,
    std::uint64_t gesture)
    : QUndoCommand(text)
    , document_(document)
    , band_(band)
    , index_(index)
    , before_(before)
    , after_(after)
    , kind_(kind)
    , gesture_(gesture)
{
}

void ChangeLabelCommand::redo()
{
    document_.PutLabel(band_, index_, after_);
}

void ChangeLabelCommand::undo()
{
    document_.PutLabel(band_, index_, before_);
}

// Called on the older step after the newer one's redo() has run, so only the records need joining.
// Any difference in kind, label or gesture keeps the steps apart.
bool ChangeLabelCommand::mergeWith(const QUndoCommand* other)
{
    const auto* next = dynamic_cast<const ChangeLabelCommand*>(other);
    if (!next || kind_ == LabelChangeKind::Unmerged || next->kind_ != kind_ || next->band_ != band_
        || next->index_ != index_ || next->gesture_ != gesture_)
        return false;
    // before_ stays as it was: moves from 10 to 12 and from 12 to 15 become one step from 10 to
    // 15.
    after_ = next->after_;
    // A drag that ends where it began leaves no step behind.
    setObsolete(after_ == before_);
    return true;
}

PageBreakCommand::PageBreakCommand(TemplateDocument& document, bool on)
    : QUndoCommand(on ? QStringLiteral("Page Break On") : QStringLiteral("Page Break Off"))
    , document_(document)
    , on_(on)
{
}

void PageBreakCommand::redo()
{
    document_.PutPageBreak(on_);
}

void PageBreakCommand::undo()
{
    // The opposite of on_ is the former value only because SetPageBreak pushes no step for a
    // setting already in force.
    document_.PutPageBreak(!on_);
}

} // namespace evenmarch
