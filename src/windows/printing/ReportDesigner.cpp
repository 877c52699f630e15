#include "ReportDesigner.h"

#include "BandArea.h"
#include "LabelPropertiesDialog.h"
#include "PrintPreview.h"
#include "model/ComVars.h"
#include "model/Messages.h"
#include "platform/DesignerText.h"
#include "platform/Dialogs.h"
#include "platform/Glyphs.h"
#include "platform/Modal.h"
#include "platform/TextConversion.h"
#include "platform/WindowPlacement.h"
#include "report/DesignerGeometry.h"
#include "report/TemplateFile.h"
#include "windows/WindowLook.h"

#include <QButtonGroup>
#include <QCursor>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace evenmarch {

namespace {

const char* const kTemplateFilter = "Evenmarch Templates|*.evr";
// The window as designed: a toolbar, the three bands below it, the Close button at the foot.
const QSize kDefaultSize(745, 640);
constexpr int kToolBarHeight = 40;
constexpr int kCloseLeft = 336;
constexpr int kCloseTop = 608;
const QColor kVariableTile(0x2f, 0x4f, 0x8f);

struct BandLayout {
    Band band;
    const char* caption;
    const char* areaName;
    int top; // of the caption panel
};
const BandLayout kBands[] = {
    {Band::Header, "HEADER", "headerBandArea", 46},
    {Band::Body, "BODY", "bodyBandArea", 190},
    {Band::Footer, "FOOTER", "footerBandArea", 462},
};

// The variables of each toolbar menu, in menu order.
struct VariableMenu {
    const char* name; // of the menu, and with "Button" of its toolbar button
    const char* hint;
    const char* glyph;
    std::vector<int> indexes;
};
const VariableMenu kVariableMenus[] = {
    {"armyVariables", "Army Options", "A", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 49, 50, 51, 52, 53, 54}},
    {"unitVariables", "Unit Options", "U", {10, 48, 11, 12, 13}},
    {"squadVariables", "Squad Options", "S", {44, 45, 46, 47}},
    {"modelVariables", "Model Options", "M",
        {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33}},
    {"weaponVariables", "Weapon Options", "W", {34, 35, 36, 37, 38, 39, 40}},
    {"specialVariables", "Special Options", "*", {41, 42, 43}},
};

} // namespace

ReportDesigner::ReportDesigner(
    ComVars& vars, LabelPropertiesDialog& labelProperties, PrintPreview& preview, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , vars_(vars)
    , labelProperties_(labelProperties)
    , preview_(preview)
{
    setObjectName(QStringLiteral("ReportDesigner"));
    setModal(true);
    setMinimumSize(kDefaultSize);
    resize(kDefaultSize);
    CreateToolBar();

    // The bands keep the size of the page they design; the area around them grows with the window.
    bandScrollArea = new QScrollArea(this);
    bandScrollArea->setObjectName(QStringLiteral("bandScrollArea"));
    bandScrollArea->setFrameShape(QFrame::NoFrame);
    bandScrollArea->setFocusPolicy(Qt::NoFocus);
    bandScrollArea->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto* bands = new QWidget(bandScrollArea);
    bands->setFixedSize(kDefaultSize.width(), kCloseTop - kToolBarHeight);
    for (const BandLayout& layout : kBands) {
        QLabel* caption = MakePanel(bands, nullptr, Qt::black);
        caption->setFont(BoldFont(font()));
        caption->setText(QString::fromLatin1(layout.caption));
        caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        caption->setGeometry(24, layout.top - kToolBarHeight, 185, 17);
        auto* frame = new QFrame(bands);
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        frame->setGeometry(24, layout.top - kToolBarHeight + 18, kBandAreaWidth + 15, BandAreaHeight(layout.band) + 17);
        auto* area = new BandArea(layout.band, *this, frame);
        area->setObjectName(QLatin1String(layout.areaName));
        area->move(8, 8);
        bandAreas_[static_cast<std::size_t>(layout.band)] = area;
    }

    pageBreakButton = new QToolButton(bands);
    pageBreakButton->setObjectName(QStringLiteral("pageBreakButton"));
    pageBreakButton->setCheckable(true);
    pageBreakButton->setIcon(GlyphIcon(QStringLiteral("\u21a7"), QColor(0x80, 0x30, 0x30)));
    pageBreakButton->setGeometry(696, 448 - kToolBarHeight, 25, 25);
    connect(pageBreakButton, &QToolButton::clicked, this, &ReportDesigner::onPageBreakClicked);
    ChainTabOrder({BandAreaFor(Band::Body), pageBreakButton, BandAreaFor(Band::Footer)});
    bandScrollArea->setWidget(bands);

    closeButton = MakeButton(this, "closeButton", QStringLiteral("&Close"));
    closeButton->resize(75, 25);
    connect(closeButton, &QPushButton::clicked, this, &ReportDesigner::onCloseClicked);

    CreateLabelMenu();
    ArrangeControls();
    new WindowPlacement(*this); // owned by the window
}

void ReportDesigner::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    ArrangeControls();
}

// The toolbar spans the window, the band area takes what the window has beyond its default size,
// the Close button stays centred below it.
void ReportDesigner::ArrangeControls()
{
    const QSize extra = size() - kDefaultSize;
    toolBar->setGeometry(0, 0, width(), kToolBarHeight);
    bandScrollArea->setGeometry(0, kToolBarHeight, width(), kCloseTop - kToolBarHeight + extra.height());
    closeButton->move(kCloseLeft + extra.width() / 2, kCloseTop + extra.height());
}

void ReportDesigner::CreateToolBar()
{
    toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("toolBar"));
    toolBar->setIconSize(QSize(20, 20));

    const auto button = [&](const char* name, const char* hint, const QIcon& icon) {
        auto* tool = new QToolButton(toolBar);
        tool->setObjectName(QLatin1String(name));
        tool->setToolTip(QString::fromLatin1(hint));
        tool->setIcon(icon);
        toolBar->addWidget(tool);
        return tool;
    };
    saveTemplateButton
        = button("saveTemplateButton", "Save Template", style()->standardIcon(QStyle::SP_DialogSaveButton));
    loadTemplateButton
        = button("loadTemplateButton", "Load Template", style()->standardIcon(QStyle::SP_DialogOpenButton));
    connect(saveTemplateButton, &QToolButton::clicked, this, &ReportDesigner::onSaveTemplateClicked);
    connect(loadTemplateButton, &QToolButton::clicked, this, &ReportDesigner::onLoadTemplateClicked);
    toolBar->addSeparator();

    selectToolButton
        = button("selectToolButton", "Select", GlyphIcon(QStringLiteral("\u2196"), QColor(0x50, 0x50, 0x50)));
    textboxToolButton
        = button("textboxToolButton", "Textbox", GlyphIcon(QStringLiteral("T"), QColor(0x50, 0x50, 0x50)));
    auto* tools = new QButtonGroup(this);
    for (QToolButton* tool : {selectToolButton, textboxToolButton}) {
        tool->setCheckable(true);
        tools->addButton(tool);
        connect(tool, &QToolButton::clicked, this, &ReportDesigner::onToolChosen);
    }
    selectToolButton->setChecked(true);
    toolBar->addSeparator();

    for (const VariableMenu& variables : kVariableMenus) {
        const QByteArray buttonName = QByteArray(variables.name) + "Button";
        QToolButton* tool = button(
            buttonName.constData(), variables.hint, GlyphIcon(QString::fromLatin1(variables.glyph), kVariableTile));
        auto* menu = new QMenu(tool);
        menu->setObjectName(QLatin1String(variables.name) + QStringLiteral("Menu"));
        for (int index : variables.indexes) {
            QAction* item = menu->addAction(QString::fromLatin1(kVariables[static_cast<std::size_t>(index)].caption));
            item->setObjectName(QString::fromLatin1(kVariables[static_cast<std::size_t>(index)].code));
            connect(item, &QAction::triggered, this, [this, index] { onVariableChosen(index); });
        }
        tool->setMenu(menu);
        // The body of the button, its arrow and a right click all open the menu below the button.
        tool->setPopupMode(QToolButton::InstantPopup);
        tool->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(tool, &QToolButton::customContextMenuRequested, tool, [tool] { tool->showMenu(); });
    }
    toolBar->addSeparator();

    previewButton = button("previewButton", "Preview", style()->standardIcon(QStyle::SP_FileDialogContentsView));
    connect(previewButton, &QToolButton::clicked, this, &ReportDesigner::onPreviewClicked);
    toolBar->addSeparator();
    gridLinesButton = button("gridLinesButton", "Gridlines", GlyphIcon(QStringLiteral("#"), QColor(0x70, 0x70, 0xb0)));
    gridLinesButton->setCheckable(true);
    connect(gridLinesButton, &QToolButton::clicked, this, &ReportDesigner::onGridLinesClicked);
}

void ReportDesigner::CreateLabelMenu()
{
    labelMenu = new QMenu(this);
    labelMenu->setObjectName(QStringLiteral("labelMenu"));
    const auto item = [this](QMenu* menu, const char* name, const char* caption, void (ReportDesigner::*handler)()) {
        QAction* action = menu->addAction(QString::fromLatin1(caption));
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    QMenu* order = labelMenu->addMenu(QStringLiteral("Order"));
    order->menuAction()->setObjectName(QStringLiteral("orderMenu"));
    item(order, "oneStepUpAction", "One Step Up", &ReportDesigner::onOneStepUp);
    item(order, "oneStepDownAction", "One Step Down", &ReportDesigner::onOneStepDown);
    item(order, "toFrontAction", "To Front", &ReportDesigner::onToFront);
    item(order, "toBackAction", "To Back", &ReportDesigner::onToBack);
    QMenu* alignment = labelMenu->addMenu(QStringLiteral("Text Alignment"));
    alignment->menuAction()->setObjectName(QStringLiteral("textAlignmentMenu"));
    horizontallyCenteredAction = item(
        alignment, "horizontallyCenteredAction", "Horizontally Centered", &ReportDesigner::onHorizontallyCentered);
    verticallyCenteredAction
        = item(alignment, "verticallyCenteredAction", "Vertically Centered", &ReportDesigner::onVerticallyCentered);
    horizontallyCenteredAction->setCheckable(true);
    verticallyCenteredAction->setCheckable(true);
    item(labelMenu, "moveTextAction", "Move Text", &ReportDesigner::onMoveText);
    labelMenu->addSeparator();
    item(labelMenu, "deleteLabelAction", "Delete Item", &ReportDesigner::onDeleteLabel);
    item(labelMenu, "labelPropertiesAction", "Properties", &ReportDesigner::onLabelProperties);
}

const std::vector<RepRec>& ReportDesigner::Labels(Band band) const
{
    return vars_.Template.Labels(band);
}

std::vector<RepRec>& ReportDesigner::BandLabels(Band band)
{
    return vars_.Template.Labels(band);
}

const RepRec* ReportDesigner::SelectedLabel() const
{
    const std::vector<RepRec>& labels = Labels(currentBand_);
    return selected_ && *selected_ < labels.size() ? &labels[*selected_] : nullptr;
}

RepRec* ReportDesigner::Selected()
{
    return const_cast<RepRec*>(SelectedLabel());
}

void ReportDesigner::Repaint(Band band)
{
    BandAreaFor(band)->update();
}

void ReportDesigner::RepaintAll()
{
    for (BandArea* area : bandAreas_)
        area->update();
}

void ReportDesigner::SetDesignEnabled(bool enabled)
{
    saveTemplateButton->setEnabled(enabled);
    previewButton->setEnabled(enabled);
}

void ReportDesigner::ShowPageBreak()
{
    pageBreakButton->setChecked(vars_.Template.PageBreakOn);
    pageBreakButton->setToolTip(
        vars_.Template.PageBreakOn ? QStringLiteral("Set PageBreak OFF") : QStringLiteral("Set PageBreak ON"));
}

void ReportDesigner::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    onShown();
}

void ReportDesigner::onShown()
{
    gridOn_ = true;
    gridLinesButton->setChecked(true);
    variablePending_ = false;
    moveTextMode_ = false;
    dragging_ = false;
    selected_.reset();
    activeHandle_ = handle::kNone;
    vars_.Template.PageBreakOn = false;
    ShowPageBreak();
    vars_.Template.ClearTemplate();
    vars_.TemplateFileName.clear();
    setWindowTitle(QStringLiteral("Report Generator <No File>"));
    SetDesignEnabled(false);
    RepaintAll();
}

QRect ReportDesigner::HandleSquare(const RepRec& label, int handle)
{
    const PixelRect square = DrawableNear(
        evenmarch::HandleSquare(label, handle), kBandAreaWidth, BandAreaHeight(Band::Body), kBeyondAnyScreen);
    return QRect(QPoint(static_cast<int>(square.left), static_cast<int>(square.top)),
        QPoint(static_cast<int>(square.right), static_cast<int>(square.bottom)));
}

void ReportDesigner::onBandMousePressed(Band band, Qt::MouseButton, int x, int y)
{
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
    RepRec* label = Selected();
    if (!dragging_ && moveTextMode_) {
        if (label) {
            PlaceTextCorner(*label, x, y, LabelTextExtent(*label));
            Repaint(currentBand_);
        }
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
        ResizeLabel(*label, band, activeHandle_, x, y, LabelTextExtent(*label));
        Repaint(band);
    } else if (QPoint(x, y) != dragOrigin_) {
        MoveLabel(*label, band, x - dragOrigin_.x(), y - dragOrigin_.y());
        dragOrigin_ = QPoint(x, y);
        Repaint(band);
    }
}

void ReportDesigner::onBandMouseReleased(Band band, Qt::MouseButton button, int x, int y)
{
    dragging_ = false;
    if (button == Qt::LeftButton && (textboxToolButton->isChecked() || variablePending_)) {
        SetDesignEnabled(true);
        selectToolButton->setChecked(true);
        const RepRec& defaults = vars_.Template.DefaultLabel;
        RepRec label;
        label.IsVariable = variablePending_;
        label.VariableIndex = variablePending_ ? pendingVariableIndex_ : -1;
        if (!variablePending_)
            pendingText_ = "Label";
        label.Text = pendingText_;
        label.Level = label.IsVariable ? VariableLevel(label.VariableIndex) : level::kArmy;
        label.EveryIteration = defaults.EveryIteration;
        label.FontName = defaults.FontName;
        label.Bold = defaults.Bold;
        label.Italic = defaults.Italic;
        label.FontSize = defaults.FontSize;
        label.FillColor = defaults.FillColor;
        label.BorderColor = defaults.BorderColor;
        label.BorderWidth = defaults.BorderWidth;
        label.FontColor = defaults.FontColor;
        PlaceNewLabel(label, band, x, y, LabelTextExtent(label));
        label.CenterH = true;
        label.CenterV = true;
        BandLabels(band).push_back(label);
        EditLabelProperties(band, BandLabels(band).size() - 1);
        variablePending_ = false;
        Repaint(band);
        return;
    }
    if (button == Qt::RightButton && Selected()) {
        activeHandle_ = handle::kNone;
        horizontallyCenteredAction->setChecked(Selected()->CenterH);
        verticallyCenteredAction->setChecked(Selected()->CenterV);
        labelMenu->popup(BandAreaFor(band)->mapToGlobal(QPoint(x, y)));
    }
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
    const std::vector<RepRec>& labels = Labels(band);
    RepRec* label = Selected();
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
            StretchLabel(*label, band, dx, dy, LabelTextExtent(*label));
        else
            MoveLabel(*label, band, dx, dy);
        Repaint(band);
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

void ReportDesigner::EditLabelProperties(Band band, std::size_t index)
{
    labelProperties_.Edit(BandLabels(band)[index], band != Band::Body);
    // Whichever way the dialog closed, the label is the selected one.
    currentBand_ = band;
    selected_ = index;
    Repaint(band);
}

void ReportDesigner::onSaveTemplateClicked()
{
    const auto chosen = dialogs().SaveFile({kTemplateFilter, "*.evr"});
    if (!chosen)
        return;
    if (const auto error = WriteTemplate(*chosen, vars_.Template)) {
        // A design that was not saved is lost when the window closes: say so now.
        dialogs().ErrorBox(SaveFailureMessage(*error, *chosen));
    } else {
        setWindowTitle(QStringLiteral("Report Generator <") + ToQt(*chosen) + QStringLiteral(">"));
        vars_.TemplateFileName = *chosen;
    }
    unsetCursor();
}

void ReportDesigner::onLoadTemplateClicked()
{
    const auto chosen = dialogs().OpenFile({kTemplateFilter, "*.evr"});
    if (!chosen)
        return;
    const TemplateRead read = ReadTemplate(*chosen, vars_.Template);
    if (read) {
        selected_.reset();
        ShowPageBreak();
        RepaintAll();
        setWindowTitle(QStringLiteral("Report Generator <") + ToQt(*chosen) + QStringLiteral(">"));
        vars_.TemplateFileName = *chosen;
        SetDesignEnabled(true);
    } else {
        dialogs().ErrorBox(read.refusal);
    }
    dragging_ = false;
    unsetCursor();
}

void ReportDesigner::onToolChosen()
{
    variablePending_ = false;
}

void ReportDesigner::onVariableChosen(int index)
{
    variablePending_ = true;
    pendingText_ = kVariables[static_cast<std::size_t>(index)].code;
    pendingVariableIndex_ = index;
}

void ReportDesigner::onPreviewClicked()
{
    // Printing places the footer by measures taken when the template is read; the labels designed
    // here need them just the same.
    ComputeFooterMeasures(vars_.Template);
    ShowModal(preview_);
}

void ReportDesigner::onGridLinesClicked()
{
    gridOn_ = gridLinesButton->isChecked();
    RepaintAll();
}

void ReportDesigner::onPageBreakClicked()
{
    vars_.Template.PageBreakOn = pageBreakButton->isChecked();
    ShowPageBreak();
}

void ReportDesigner::onCloseClicked()
{
    vars_.Template.ClearTemplate();
    accept();
}

void ReportDesigner::reject()
{
    onCloseClicked();
}

void ReportDesigner::Reorder(std::size_t to)
{
    std::vector<RepRec>& labels = BandLabels(currentBand_);
    if (!selected_ || *selected_ >= labels.size() || to >= labels.size() || to == *selected_)
        return;
    const std::size_t from = *selected_;
    if (from < to)
        std::rotate(labels.begin() + static_cast<std::ptrdiff_t>(from),
            labels.begin() + static_cast<std::ptrdiff_t>(from) + 1,
            labels.begin() + static_cast<std::ptrdiff_t>(to) + 1);
    else
        std::rotate(labels.begin() + static_cast<std::ptrdiff_t>(to),
            labels.begin() + static_cast<std::ptrdiff_t>(from), labels.begin() + static_cast<std::ptrdiff_t>(from) + 1);
    selected_ = to;
    Repaint(currentBand_);
}

void ReportDesigner::onOneStepUp()
{
    if (selected_)
        Reorder(*selected_ + 1);
}

void ReportDesigner::onOneStepDown()
{
    if (selected_ && *selected_ > 0)
        Reorder(*selected_ - 1);
}

void ReportDesigner::onToFront()
{
    if (selected_ && !Labels(currentBand_).empty())
        Reorder(Labels(currentBand_).size() - 1);
}

void ReportDesigner::onToBack()
{
    Reorder(0);
}

void ReportDesigner::onHorizontallyCentered()
{
    RepRec* label = Selected();
    if (!label)
        return;
    label->CenterH = horizontallyCenteredAction->isChecked();
    if (label->CenterH)
        label->TextX = CentredOffset(std::int64_t{label->Right} - label->Left, LabelTextExtent(*label).width);
    Repaint(currentBand_);
}

void ReportDesigner::onVerticallyCentered()
{
    RepRec* label = Selected();
    if (!label)
        return;
    label->CenterV = verticallyCenteredAction->isChecked();
    if (label->CenterV)
        label->TextY = CentredOffset(std::int64_t{label->Bottom} - label->Top, LabelTextExtent(*label).height);
    Repaint(currentBand_);
}

void ReportDesigner::onMoveText()
{
    RepRec* label = Selected();
    if (!label)
        return;
    moveTextMode_ = true;
    const PixelPoint corner = TextCorner(*label, LabelTextExtent(*label));
    const PixelRect target = DrawableNear(
        {corner.x, corner.y, corner.x, corner.y}, kBandAreaWidth, BandAreaHeight(currentBand_), kBeyondAnyScreen);
    QCursor::setPos(
        BandAreaFor(currentBand_)->mapToGlobal(QPoint(static_cast<int>(target.left), static_cast<int>(target.top))));
    label->CenterH = false;
    label->CenterV = false;
    horizontallyCenteredAction->setChecked(false);
    verticallyCenteredAction->setChecked(false);
}

void ReportDesigner::onDeleteLabel()
{
    std::vector<RepRec>& labels = BandLabels(currentBand_);
    if (!selected_ || *selected_ >= labels.size())
        return;
    labels.erase(labels.begin() + static_cast<std::ptrdiff_t>(*selected_));
    selected_.reset();
    const TemplateModel& model = vars_.Template;
    if (model.HeaderLabels.empty() && model.BodyLabels.empty() && model.FooterLabels.empty())
        SetDesignEnabled(false);
    Repaint(currentBand_);
}

void ReportDesigner::onLabelProperties()
{
    if (selected_ && Selected())
        EditLabelProperties(currentBand_, *selected_);
}

} // namespace evenmarch
