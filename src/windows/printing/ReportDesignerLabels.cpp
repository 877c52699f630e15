// The report generator's label menu: order, text alignment, Move Text, delete and properties.
#include "ReportDesigner.h"

#include "BandArea.h"
#include "LabelPropertiesDialog.h"
#include "document/TemplateDocument.h"
#include "platform/DesignerText.h"
#include "report/DesignerGeometry.h"

#include <QAction>
#include <QCursor>

namespace evenmarch {

void ReportDesigner::EditLabelProperties(Band band, std::size_t index)
{
    // The index must be valid in Labels(band). The dialog runs to its end before
    // ChangeLabelProperties is called, because its result is an argument of that call.
    document_.ChangeLabelProperties(band, index, labelProperties_.Edit(Labels(band)[index], band != Band::Body));
    // Whichever way the dialog closed, the label is the selected one.
    currentBand_ = band;
    selected_ = index;
    Repaint(band);
}

void ReportDesigner::Reorder(std::size_t to)
{
    if (selected_)
        document_.ReorderLabel(currentBand_, *selected_, to);
}

void ReportDesigner::onOneStepUp()
{
    // Higher positions lie further in front: onToFront asks for size - 1 and onToBack for 0.
    if (selected_)
        Reorder(*selected_ + 1);
}

void ReportDesigner::onOneStepDown()
{
    // Positions are unsigned, so going below 0 would wrap round to a huge value; the label at 0
    // therefore stays put.
    if (selected_ && *selected_ > 0)
        Reorder(*selected_ - 1);
}

void ReportDesigner::onToFront()
{
    // The test for an empty list keeps size() - 1 from wrapping in the same way.
    if (selected_ && !Labels(currentBand_).empty())
        Reorder(Labels(currentBand_).size() - 1);
}

void ReportDesigner::onToBack()
{
    Reorder(0);
}

void ReportDesigner::onHorizontallyCentered()
{
    // The menu item's tick is the wanted state, and the text is measured now so that the document
    // can centre it with its current extent.
    if (const TemplateLabel* label = SelectedLabel())
        document_.SetCentredHorizontally(
            currentBand_, *selected_, horizontallyCenteredAction->isChecked(), LabelTextExtent(*label));
}

void ReportDesigner::onVerticallyCentered()
{
    if (const TemplateLabel* label = SelectedLabel())
        document_.SetCentredVertically(
            currentBand_, *selected_, verticallyCenteredAction->isChecked(), LabelTextExtent(*label));
}

void ReportDesigner::onMoveText()
{
    const TemplateLabel* label = SelectedLabel();
    if (!label)
        return;
    moveTextMode_ = true;
    // Measured before StartMovingText, so the pointer goes to where the text stood up to then.
    const PixelPoint corner = TextCorner(*label, LabelTextExtent(*label));
    document_.StartMovingText(currentBand_, *selected_);
    // The corner goes in as a rectangle without width or height, and only the left and top of the
    // result are used.
    const PixelRect target = DrawableNear(
        {corner.x, corner.y, corner.x, corner.y}, kBandAreaWidth, BandAreaHeight(currentBand_), kBeyondAnyScreen);
    // QCursor::setPos takes screen coordinates, hence the mapping from the band's own.
    QCursor::setPos(
        BandAreaFor(currentBand_)->mapToGlobal(QPoint(static_cast<int>(target.left), static_cast<int>(target.top))));
    horizontallyCenteredAction->setChecked(false);
    verticallyCenteredAction->setChecked(false);
}

void ReportDesigner::onDeleteLabel()
{
    if (SelectedLabel())
        document_.DeleteLabel(currentBand_, *selected_);
}

void ReportDesigner::onLabelProperties()
{
    if (SelectedLabel())
        EditLabelProperties(currentBand_, *selected_);
}

} // namespace evenmarch
