/*
 * Keeps the template being edited, its file and its undo history. An editing method checks the
 * index, changes a copy of the label and hands it to ChangeLabel, which pushes a command. The
 * command calls back into PutLabel, InsertLabel, RemoveLabel or MoveInOrder, and these change the
 * template and tell the views through LabelsChanged. Calling one of those four directly would
 * change the template behind the history's back. New and Open replace everything and start an
 * empty history.
 */
#include "TemplateDocument.h"

#include "TemplateCommands.h"

#include <algorithm>
#include <utility>

namespace evenmarch {

TemplateDocument::TemplateDocument(QObject* parent)
    : QObject(parent)
{
    // The footer measures have to fit the template from the start, even when it has no labels yet.
    ComputeFooterMeasures(template_);
    connect(&undoStack_, &QUndoStack::cleanChanged, this, [this](bool clean) { emit modifiedChanged(!clean); });
}

bool TemplateDocument::HasLabels() const
{
    return !template_.headerLabels.empty() || !template_.bodyLabels.empty() || !template_.footerLabels.empty();
}

TextEncoding TemplateDocument::Encoding(TextEncoding datafileEncoding) const
{
    return template_.fileEncoding.value_or(datafileEncoding);
}

// The template, its measures and the file name are in place before the stack is cleared and the
// signals go out, so a slot that reads the document gets the new state.
void TemplateDocument::StartAfresh(TemplateModel replacement, std::string fileName)
{
    template_ = std::move(replacement);
    // The preview places the footer by these, whether the file held a template or not.
    ComputeFooterMeasures(template_);
    fileName_ = std::move(fileName);
    undoStack_.clear();
    emit templateReplaced();
    emit fileNameChanged();
}

// The label defaults are carried over from the old template, so new labels go on looking as the
// user set them.
void TemplateDocument::New()
{
    TemplateModel fresh;
    fresh.defaultLabel = template_.defaultLabel;
    StartAfresh(std::move(fresh), std::string());
}

TemplateRead TemplateDocument::Open(const std::string& fileName)
{
    // Reads into a copy, so a failed read leaves the current template, its file and its history
    // untouched. A field the read does not set keeps its present value.
    TemplateModel read = template_;
    const TemplateRead result = ReadTemplate(fileName, read);
    if (result) {
        // Taken before StartAfresh, so the stamp already belongs to the new file when the signals
        // go out.
        fileOnDisk_ = FileStamp::Take(fileName, kMaxTemplateFileSize);
        StartAfresh(std::move(read), fileName);
    }
    return result;
}

std::optional<FileError> TemplateDocument::SaveAs(const std::string& fileName)
{
    // A failed write returns here, with the name, the stamp and the modified state as they were,
    // so the changes still count as unsaved.
    if (auto error = WriteTemplate(fileName, template_))
        return error;
    fileOnDisk_ = FileStamp::Take(fileName, kMaxTemplateFileSize);
    undoStack_.setClean();
    if (fileName != fileName_) {
        fileName_ = fileName;
        emit fileNameChanged();
    }
    return std::nullopt;
}

void TemplateDocument::SetLabelDefaults(const TemplateLabel& defaults)
{
    // Not a step: the defaults cannot be undone, and setting them does not make the template
    // modified.
    template_.defaultLabel = defaults;
}

void TemplateDocument::AddLabel(Band band, const TemplateLabel& label)
{
    undoStack_.push(new AddLabelCommand(*this, band, label));
}

void TemplateDocument::DeleteLabel(Band band, std::size_t index)
{
    // The command's constructor reads the label with at(), which would throw for an index out of
    // range.
    if (index < Labels(band).size())
        undoStack_.push(new DeleteLabelCommand(*this, band, index));
}

void TemplateDocument::ReorderLabel(Band band, std::size_t from, std::size_t to)
{
    const std::size_t count = Labels(band).size();
    if (from < count && to < count && from != to)
        undoStack_.push(new ReorderLabelCommand(*this, band, from, to));
}

// The common way for changes to a single label. A label equal to the stored one makes no step, so
// a mouse move that changes nothing adds nothing to the history. The command gets gesture_ so that
// it merges only with changes of the same gesture.
void TemplateDocument::ChangeLabel(
    Band band, std::size_t index, const TemplateLabel& changed, const char* text, LabelChangeKind kind)
{
    if (index >= Labels(band).size() || Labels(band)[index] == changed)
        return;
    undoStack_.push(new ChangeLabelCommand(
        *this, band, index, Labels(band)[index], changed, QString::fromLatin1(text), kind, gesture_));
}

void TemplateDocument::ChangeLabelProperties(Band band, std::size_t index, const TemplateLabel& label)
{
    ChangeLabel(band, index, label, "Label Properties", LabelChangeKind::Unmerged);
}

void TemplateDocument::MoveLabel(Band band, std::size_t index, std::int32_t dx, std::int32_t dy, Input input)
{
    if (index >= Labels(band).size())
        return;
    // Works on a copy because the stored label is still needed, both for the comparison in
    // ChangeLabel and as the state undo returns to.
    TemplateLabel moved = Labels(band)[index];
    // The namespace has to be written out: inside this class the plain name finds the member
    // function. The same goes for ResizeLabel and StretchLabel.
    evenmarch::MoveLabel(moved, band, dx, dy);
    // Drags and key presses get different kinds, so a key move never merges into a drag.
    ChangeLabel(
        band, index, moved, "Move Label", input == Input::Drag ? LabelChangeKind::DragMove : LabelChangeKind::KeyMove);
}

void TemplateDocument::ResizeLabel(
    Band band, std::size_t index, int handle, std::int64_t x, std::int64_t y, TextExtent text)
{
    if (index >= Labels(band).size())
        return;
    TemplateLabel sized = Labels(band)[index];
    evenmarch::ResizeLabel(sized, band, handle, x, y, text);
    ChangeLabel(band, index, sized, "Size Label", LabelChangeKind::DragSize);
}

void TemplateDocument::StretchLabel(Band band, std::size_t index, std::int32_t dx, std::int32_t dy, TextExtent text)
{
    if (index >= Labels(band).size())
        return;
    TemplateLabel sized = Labels(band)[index];
    evenmarch::StretchLabel(sized, band, dx, dy, text);
    ChangeLabel(band, index, sized, "Size Label", LabelChangeKind::KeySize);
}

void TemplateDocument::SetCentredHorizontally(Band band, std::size_t index, bool centred, TextExtent text)
{
    if (index >= Labels(band).size())
        return;
    TemplateLabel label = Labels(band)[index];
    label.centerH = centred;
    // Switching centring off leaves the text where it stands; only switching it on computes a new
    // offset.
    if (centred)
        label.textX = CentredOffset(std::int64_t{label.right} - label.left, text.width);
    // The width is taken in 64 bits. Edges at -2,000,000,000 and 2,000,000,000 are 4,000,000,000
    // apart, more than 32 bits hold.
    ChangeLabel(band, index, label, "Horizontally Centered", LabelChangeKind::Unmerged);
}

void TemplateDocument::SetCentredVertically(Band band, std::size_t index, bool centred, TextExtent text)
{
    if (index >= Labels(band).size())
        return;
    TemplateLabel label = Labels(band)[index];
    label.centerV = centred;
    if (centred)
        label.textY = CentredOffset(std::int64_t{label.bottom} - label.top, text.height);
    ChangeLabel(band, index, label, "Vertically Centered", LabelChangeKind::Unmerged);
}

void TemplateDocument::StartMovingText(Band band, std::size_t index)
{
    // Comes first so that the change below and the PlaceText calls after it share one gesture.
    // Being of the same kind too, they merge into one "Move Text" step, and one undo brings back
    // both the position and the centring.
    BeginGesture();
    if (index >= Labels(band).size())
        return;
    TemplateLabel label = Labels(band)[index];
    // The text is about to be placed by hand, so neither direction may stay marked as centred. If
    // neither was, ChangeLabel pushes nothing here.
    label.centerH = false;
    label.centerV = false;
    ChangeLabel(band, index, label, "Move Text", LabelChangeKind::MoveText);
}

void TemplateDocument::PlaceText(Band band, std::size_t index, std::int32_t x, std::int32_t y, TextExtent text)
{
    if (index >= Labels(band).size())
        return;
    TemplateLabel label = Labels(band)[index];
    PlaceTextCorner(label, x, y, text);
    ChangeLabel(band, index, label, "Move Text", LabelChangeKind::MoveText);
}

void TemplateDocument::SetPageBreak(bool on)
{
    // PageBreakCommand undoes by setting the opposite value, so a step for an unchanged setting
    // would be undone wrongly.
    if (on != template_.pageBreakOn)
        undoStack_.push(new PageBreakCommand(*this, on));
}

void TemplateDocument::LabelsChanged(Band band, int shown)
{
    // Only footer labels affect these measures. They are renewed before the signal, so views that
    // place the footer by them do not use old ones.
    if (band == Band::Footer)
        ComputeFooterMeasures(template_);
    emit labelsChanged(band, shown);
}

void TemplateDocument::PutLabel(Band band, std::size_t index, const TemplateLabel& label)
{
    template_.Labels(band).at(index) = label;
    LabelsChanged(band, static_cast<int>(index));
}

void TemplateDocument::InsertLabel(Band band, std::size_t index, const TemplateLabel& label)
{
    std::vector<TemplateLabel>& labels = template_.Labels(band);
    // An index equal to the count is valid and appends; AddLabelCommand relies on it.
    labels.insert(labels.begin() + static_cast<std::ptrdiff_t>(index), label);
    LabelsChanged(band, static_cast<int>(index));
}

void TemplateDocument::RemoveLabel(Band band, std::size_t index)
{
    std::vector<TemplateLabel>& labels = template_.Labels(band);
    labels.erase(labels.begin() + static_cast<std::ptrdiff_t>(index));
    // -1 because the label is gone and there is none to show.
    LabelsChanged(band, -1);
}

void TemplateDocument::MoveInOrder(Band band, std::size_t from, std::size_t to)
{
    std::vector<TemplateLabel>& labels = template_.Labels(band);
    const auto at = [&labels](std::size_t index) { return labels.begin() + static_cast<std::ptrdiff_t>(index); };
    // Rotating shifts the labels in between by one and keeps their order. In A B C D, moving 0 to
    // 2 gives B C A D; moving 2 to 0 in that gives A B C D again, which is how undo works.
    if (from < to)
        std::rotate(at(from), at(from) + 1, at(to) + 1);
    else
        std::rotate(at(to), at(from), at(from) + 1);
    // The moved label now stands at to, so that is the one to show.
    LabelsChanged(band, static_cast<int>(to));
}

void TemplateDocument::PutPageBreak(bool on)
{
    template_.pageBreakOn = on;
    emit pageBreakChanged(on);
}

} // namespace evenmarch
