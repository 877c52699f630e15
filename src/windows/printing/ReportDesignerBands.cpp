// The report generator's bands: what the mouse and the keys do to their labels.
#include "ReportDesigner.h"

#include "BandArea.h"
#include "LabelPropertiesDialog.h"
#include "document/TemplateDocument.h"
#include "platform/DesignerText.h"
#include "report/DesignerGeometry.h"

#include <QMenu>
#include <QToolButton>

namespace evenmarch {

void ReportDesigner::onBandMousePressed(Band band, Qt::MouseButton, int x, int y)
{
    document_.BeginGesture();
    dragOrigin_ = QPoint(x, y);
    currentBand_ = band;
    if (moveTextMode_) {
        moveTextMode_ = false;
        return;
    }
    if (activeHandle_ == handle::kNone) {
        selected_ = LabelAt(Labels(band), x, y);
        Repaint(band);
    }
    if (previousBand_ && *previousBand_ != band)
        Repaint(*previousBand_);
    previousBand_ = band;
    if (selected_)
        dragging_ = true;
}

void ReportDesigner::onBandMouseMoved(Band band, int x, int y)
{
    const TemplateLabel* label = SelectedLabel();
    if (!dragging_ && moveTextMode_) {
        if (label)
            document_.PlaceText(currentBand_, *selected_, x, y, LabelTextExtent(*label));
        return;
    }
    if (!dragging_) {
        activeHandle_ = label && band == currentBand_ ? HandleAt(*label, x, y) : handle::kNone;
        const Qt::CursorShape shape = activeHandle_ == handle::kNone                     ? Qt::ArrowCursor
            : activeHandle_ == handle::kTopLeft || activeHandle_ == handle::kBottomRight ? Qt::SizeFDiagCursor
                                                                                         : Qt::SizeBDiagCursor;
        BandAreaFor(band)->setCursor(shape);
        return;
    }
    if (!label)
        return;
    if (activeHandle_ != handle::kNone) {
        document_.ResizeLabel(currentBand_, *selected_, activeHandle_, x, y, LabelTextExtent(*label));
    } else if (QPoint(x, y) != dragOrigin_) {
        document_.MoveLabel(
            currentBand_, *selected_, x - dragOrigin_.x(), y - dragOrigin_.y(), TemplateDocument::Input::Drag);
        dragOrigin_ = QPoint(x, y);
    }
}

void ReportDesigner::onBandMouseReleased(Band band, Qt::MouseButton button, int x, int y)
{
    dragging_ = false;
    if (button == Qt::LeftButton && (textboxToolButton->isChecked() || variablePending_)) {
        selectToolButton->setChecked(true);
        AddLabel(band, x, y);
        variablePending_ = false;
        return;
    }
    if (button == Qt::RightButton && SelectedLabel()) {
        activeHandle_ = handle::kNone;
        horizontallyCenteredAction->setChecked(SelectedLabel()->centerH);
        verticallyCenteredAction->setChecked(SelectedLabel()->centerV);
        labelMenu->popup(BandAreaFor(band)->mapToGlobal(QPoint(x, y)));
    }
}

// A label of the pending text or variable with the defaults' looks, placed at the point; the
// properties dialog has its say before it joins the band, so both are one step.
void ReportDesigner::AddLabel(Band band, int x, int y)
{
    const TemplateLabel& defaults = document_.LabelDefaults();
    TemplateLabel label;
    label.isVariable = variablePending_;
    label.variableIndex = variablePending_ ? pendingVariableIndex_ : -1;
    if (!variablePending_)
        pendingText_ = "Label";
    label.text = pendingText_;
    label.level = label.isVariable ? VariableLevel(label.variableIndex) : level::kArmy;
    label.everyIteration = defaults.everyIteration;
    label.fontName = defaults.fontName;
    label.bold = defaults.bold;
    label.italic = defaults.italic;
    label.fontSize = defaults.fontSize;
    label.fillColor = defaults.fillColor;
    label.borderColor = defaults.borderColor;
    label.borderWidth = defaults.borderWidth;
    label.fontColor = defaults.fontColor;
    PlaceNewLabel(label, band, x, y, LabelTextExtent(label));
    label.centerH = true;
    label.centerV = true;
    document_.AddLabel(band, labelProperties_.Edit(label, band != Band::Body));
}

// Insert places a label with the chosen tool at the band's top left corner, Page Down and Page Up
// select the next and the previous label, the arrows move the selected one by a pixel and
// Shift with the arrows sizes it; Enter edits its properties, Delete deletes it, and the menu key
// opens its menu.
bool ReportDesigner::onBandKey(Band band, int key, Qt::KeyboardModifiers modifiers)
{
    if (band != currentBand_) {
        const Band previous = currentBand_;
        currentBand_ = band;
        selected_.reset();
        Repaint(previous);
    }
    const std::vector<TemplateLabel>& labels = Labels(band);
    const TemplateLabel* label = SelectedLabel();
    const bool shift = modifiers & Qt::ShiftModifier;
    switch (key) {
    case Qt::Key_Insert: {
        constexpr int kCorner = 8;
        onBandMousePressed(band, Qt::LeftButton, kCorner, kCorner);
        onBandMouseReleased(band, Qt::LeftButton, kCorner, kCorner);
        return true;
    }
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
        if (labels.empty())
            return true;
        if (!selected_)
            selected_ = key == Qt::Key_PageDown ? 0 : labels.size() - 1;
        else
            selected_ = (*selected_ + (key == Qt::Key_PageDown ? 1 : labels.size() - 1)) % labels.size();
        Repaint(band);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (!label)
            return true;
        const int dx = key == Qt::Key_Left ? -1 : key == Qt::Key_Right ? 1 : 0;
        const int dy = key == Qt::Key_Up ? -1 : key == Qt::Key_Down ? 1 : 0;
        if (shift)
            document_.StretchLabel(band, *selected_, dx, dy, LabelTextExtent(*label));
        else
            document_.MoveLabel(band, *selected_, dx, dy, TemplateDocument::Input::Key);
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        onLabelProperties();
        return true;
    case Qt::Key_Delete:
        onDeleteLabel();
        return true;
    case Qt::Key_Menu:
        if (label) {
            const PixelPoint centre = BoxCentre(*label); // halfway between two 32-bit edges fits 32 bits
            onBandMouseReleased(band, Qt::RightButton, static_cast<int>(centre.x), static_cast<int>(centre.y));
        }
        return true;
    default:
        return false;
    }
}

} // namespace evenmarch
