#pragma once

#include "model/FileAccess.h"
#include "model/FileStamp.h"
#include "model/Template.h"
#include "model/TextEncoding.h"
#include "report/DesignerGeometry.h"
#include "report/TemplateFile.h"

#include <QObject>
#include <QUndoStack>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace evenmarch {

enum class LabelChangeKind;

// The report template being designed, its file and its history. Every change is a method that
// pushes one undo step; a change that changes nothing pushes none. "Modified" is the history's
// clean state alone: saving marks it clean, a new or opened template starts a new history.
class TemplateDocument : public QObject {
    Q_OBJECT

public:
    // How a move or a size came about. The steps of one gesture make one: the moves of a drag
    // from press to release, arrow keys pressed one after another on one label.
    enum class Input { Drag, Key };

    explicit TemplateDocument(QObject* parent = nullptr);

    const TemplateModel& Template() const { return template_; }
    const std::vector<TemplateLabel>& Labels(Band band) const { return template_.Labels(band); }
    bool HasLabels() const;
    // The file it was last opened from or saved to; empty for a new template.
    const std::string& FileName() const { return fileName_; }
    // What was last read from the template's file or written to it, so a save can tell whether
    // another program wrote the file since.
    const FileStamp& FileOnDisk() const { return fileOnDisk_; }
    // What a text typed into the template is written in: what its file showed, else the race
    // datafile's, so that one player's files keep to one encoding.
    TextEncoding Encoding(TextEncoding datafileEncoding) const;
    bool Modified() const { return !undoStack_.isClean(); }
    QUndoStack& UndoStack() { return undoStack_; }

    // An empty template without a file, the page break off; the label defaults stay.
    void New();
    // Reads the file in place of the template, with a new history; on refusal nothing changes.
    TemplateRead Open(const std::string& fileName);
    // Writes the template to the file, which becomes its file, and marks it saved; a failure
    // changes nothing.
    std::optional<FileError> SaveAs(const std::string& fileName);

    // The defaults new labels take. They belong to the run rather than to the template's file,
    // so they are no step of its history and survive a new or opened template.
    const TemplateLabel& LabelDefaults() const { return template_.defaultLabel; }
    void SetLabelDefaults(const TemplateLabel& defaults);

    // The label appended in front of its band, as its properties dialog left it.
    void AddLabel(Band band, const TemplateLabel& label);
    void DeleteLabel(Band band, std::size_t index);
    // Moves a label to another place in its band's drawing order.
    void ReorderLabel(Band band, std::size_t from, std::size_t to);
    // Puts the label as its properties dialog left it in place of the one at index.
    void ChangeLabelProperties(Band band, std::size_t index, const TemplateLabel& label);
    void MoveLabel(Band band, std::size_t index, std::int32_t dx, std::int32_t dy, Input input);
    // A handle dragged to the point; a drag is one step.
    void ResizeLabel(Band band, std::size_t index, int handle, std::int64_t x, std::int64_t y, TextExtent text);
    // The bottom-right corner moved by arrow keys, one after another on one label one step.
    void StretchLabel(Band band, std::size_t index, std::int32_t dx, std::int32_t dy, TextExtent text);
    void SetCentredHorizontally(Band band, std::size_t index, bool centred, TextExtent text);
    void SetCentredVertically(Band band, std::size_t index, bool centred, TextExtent text);
    // Move Text: the text stops being centred, then follows the pointer; all one step until the
    // next gesture begins.
    void StartMovingText(Band band, std::size_t index);
    void PlaceText(Band band, std::size_t index, std::int32_t x, std::int32_t y, TextExtent text);
    void SetPageBreak(bool on);

    // A new gesture begins (a press of the mouse): what follows makes a step of its own.
    void BeginGesture() { ++gesture_; }

signals:
    // The band's labels changed; shown is the label the change leaves in view, -1 for none.
    void labelsChanged(Band band, int shown);
    void pageBreakChanged(bool on);
    // The whole template was replaced: a new one or one opened.
    void templateReplaced();
    void fileNameChanged();
    void modifiedChanged(bool modified);

private:
    // The commands change the template only through these, which keep the footer measures and
    // tell the views.
    friend class AddLabelCommand;
    friend class DeleteLabelCommand;
    friend class ReorderLabelCommand;
    friend class ChangeLabelCommand;
    friend class PageBreakCommand;
    void PutLabel(Band band, std::size_t index, const TemplateLabel& label);
    void InsertLabel(Band band, std::size_t index, const TemplateLabel& label);
    void RemoveLabel(Band band, std::size_t index);
    void MoveInOrder(Band band, std::size_t from, std::size_t to);
    void PutPageBreak(bool on);
    void LabelsChanged(Band band, int shown);

    void ChangeLabel(
        Band band, std::size_t index, const TemplateLabel& changed, const char* text, LabelChangeKind kind);
    void StartAfresh(TemplateModel replacement, std::string fileName);

    TemplateModel template_;
    std::string fileName_;
    FileStamp fileOnDisk_;
    QUndoStack undoStack_;
    std::uint64_t gesture_ = 0;
};

} // namespace evenmarch
