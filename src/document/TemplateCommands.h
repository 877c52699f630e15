#pragma once

#include "model/Template.h"

#include <QUndoCommand>

#include <cstddef>
#include <cstdint>

namespace evenmarch {

class TemplateDocument;

// The template's undo steps: redo() makes the change, undo() reverses it.

class AddLabelCommand : public QUndoCommand {
public:
    AddLabelCommand(TemplateDocument& document, Band band, const TemplateLabel& label);
    void redo() override;
    void undo() override;

private:
    TemplateDocument& document_;
    Band band_;
    std::size_t index_;
    TemplateLabel label_;
};

class DeleteLabelCommand : public QUndoCommand {
public:
    DeleteLabelCommand(TemplateDocument& document, Band band, std::size_t index);
    void redo() override;
    void undo() override;

private:
    TemplateDocument& document_;
    Band band_;
    std::size_t index_;
    TemplateLabel label_;
};

class ReorderLabelCommand : public QUndoCommand {
public:
    ReorderLabelCommand(TemplateDocument& document, Band band, std::size_t from, std::size_t to);
    void redo() override;
    void undo() override;

private:
    TemplateDocument& document_;
    Band band_;
    std::size_t from_;
    std::size_t to_;
};

// What made a label change, for merging: the changes of one kind to one label within one
// gesture make one step. Unmerged changes (properties, centring) are steps of their own.
enum class LabelChangeKind { Unmerged = -1, DragMove = 1, KeyMove, DragSize, KeySize, MoveText };

// One label's fields replaced by others.
class ChangeLabelCommand : public QUndoCommand {
public:
    ChangeLabelCommand(TemplateDocument& document, Band band, std::size_t index, const TemplateLabel& before,
        const TemplateLabel& after, const QString& text, LabelChangeKind kind, std::uint64_t gesture);
    void redo() override;
    void undo() override;
    int id() const override { return static_cast<int>(kind_); }
    bool mergeWith(const QUndoCommand* other) override;

private:
    TemplateDocument& document_;
    Band band_;
    std::size_t index_;
    TemplateLabel before_;
    TemplateLabel after_;
    LabelChangeKind kind_;
    std::uint64_t gesture_;
};

class PageBreakCommand : public QUndoCommand {
public:
    PageBreakCommand(TemplateDocument& document, bool on);
    void redo() override;
    void undo() override;

private:
    TemplateDocument& document_;
    bool on_;
};

} // namespace evenmarch
