/*
 * Builds the window in which a report template is designed and keeps its controls in step with the
 * template document. Toolbar and menu handlers change either the document or the window's own
 * state, such as the pending variable or the grid. The document's signals come back to the Show
 * methods, which bring selection, buttons, title and bands up to date, so an undone step reaches
 * the screen the same way as a direct edit. The selection is an index that has meaning only
 * together with the current band. The menu bar has to be made first, because the default size is
 * measured from it.
 */
#include "ReportDesigner.h"

#include "BandArea.h"
#include "LabelPropertiesDialog.h"
#include "PrintPreview.h"
#include "document/TemplateDocument.h"
#include "platform/Glyphs.h"
#include "platform/Modal.h"
#include "platform/TextConversion.h"
#include "platform/UndoRedoActions.h"
#include "platform/WindowPlacement.h"
#include "report/DesignerGeometry.h"
#include "windows/WindowLook.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace evenmarch {

namespace {

// The window's size when first opened, below its menu bar: a toolbar, the three bands below it,
// the Close button at the foot.
const QSize kDesignedSize(745, 640);
constexpr int kToolBarHeight = 40;
constexpr int kCloseLeft = 336;
// Measured from below the menu bar, like the toolbar's height, so the bands get 608 - 40 = 568
// pixels between the toolbar and the Close button.
constexpr int kCloseTop = 608;
const QColor kVariableTile(0x2f, 0x4f, 0x8f);

// The tops count from the toolbar's upper edge, while the captions and frames lie in a widget that
// starts below the toolbar. The constructor therefore subtracts kToolBarHeight: the body's 190
// becomes 150 there.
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
    // Positions in kVariables, which CreateToolBar looks up without checking them, so each must
    // exist there. Their order here is the menu's order and need not be numerical: 48 stands
    // between 10 and 11.
    std::vector<int> indexes;
};
const VariableMenu kVariableMenus[] = {
    {"armyVariables", "Army Options", "A", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 49, 50, 51, 52, 53, 54, kArmyNoteVariable}},
    {"unitVariables", "Unit Options", "U", {10, 48, 11, 12, 13, 56, kUnitNoteVariable}},
    {"squadVariables", "Squad Options", "S", {44, 45, 46, 47}},
    {"modelVariables", "Model Options", "M",
        {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 55}},
    {"weaponVariables", "Weapon Options", "W", {34, 35, 36, 37, 38, 39, 40}},
    {"specialVariables", "Special Options", "*", {41, 42, 43}},
};

} // namespace

// The document and both dialogs are held by reference and must outlive this window. The window
// hints ask for a title bar without the usual buttons, which leaves the Close button and Escape as
// the ways out; both end in onCloseClicked.
ReportDesigner::ReportDesigner(
    TemplateDocument& document, LabelPropertiesDialog& labelProperties, PrintPreview& preview, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , document_(document)
    , labelProperties_(labelProperties)
    , preview_(preview)
{
    setObjectName(QStringLiteral("ReportDesigner"));
    setModal(true);
    CreateMenuBar();
    GuardTemplateFile();
    // DefaultSize needs the menu bar made above. The toolbar, scroll area and Close button do not
    // exist yet, but a hidden widget gets its resize event only before it is shown, so
    // ArrangeControls does not meet them unset.
    setMinimumSize(DefaultSize());
    resize(DefaultSize());
    CreateToolBar();

    // The bands keep the size of the page they design; the area around them grows with the window.
    bandScrollArea = new QScrollArea(this);
    bandScrollArea->setObjectName(QStringLiteral("bandScrollArea"));
    bandScrollArea->setFrameShape(QFrame::NoFrame);
    bandScrollArea->setFocusPolicy(Qt::NoFocus);
    bandScrollArea->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto* bands = new QWidget(bandScrollArea);
    bands->setFixedSize(kDesignedSize.width(), kCloseTop - kToolBarHeight);
    for (const BandLayout& layout : kBands) {
        QLabel* caption = MakePanel(bands, nullptr, Qt::black);
        caption->setFont(BoldFont(font()));
        caption->setText(QString::fromLatin1(layout.caption));
        caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        caption->setGeometry(24, layout.top - kToolBarHeight, 185, 17);
        auto* frame = new QFrame(bands);
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The frame is 15 wider and 17 higher than the band's size. With the area at 8, 8 that
        // leaves 7 pixels at the right and 9 below it, the sunken edge included.
        frame->setGeometry(24, layout.top - kToolBarHeight + 18, kBandAreaWidth + 15, BandAreaHeight(layout.band) + 17);
        auto* area = new BandArea(layout.band, *this, frame);
        area->setObjectName(QLatin1String(layout.areaName));
        area->move(8, 8);
        // The Band value itself is the index, here and in BandAreaFor, so the enumerators must
        // stay within 0 to 2. RepaintAll relies on all three places being filled.
        bandAreas_[static_cast<std::size_t>(layout.band)] = area;
    }

    pageBreakButton = new QToolButton(bands);
    pageBreakButton->setObjectName(QStringLiteral("pageBreakButton"));
    pageBreakButton->setCheckable(true);
    pageBreakButton->setIcon(GlyphIcon(QStringLiteral("\u21a7"), QColor(0x80, 0x30, 0x30)));
    pageBreakButton->setGeometry(696, 448 - kToolBarHeight, 25, 25);
    connect(pageBreakButton, &QToolButton::clicked, this, &ReportDesigner::onPageBreakClicked);
    // The page break button is created after the three areas, so in order of creation Tab would
    // reach it only after the footer, though it sits between body and footer.
    ChainTabOrder({BandAreaFor(Band::Body), pageBreakButton, BandAreaFor(Band::Footer)});
    bandScrollArea->setWidget(bands);

    closeButton = MakeButton(this, "closeButton", QStringLiteral("&Close"));
    closeButton->resize(75, 25);
    connect(closeButton, &QPushButton::clicked, this, &ReportDesigner::onCloseClicked);

    CreateLabelMenu();
    ArrangeControls();
    new WindowPlacement(*this); // owned by the window

    // Connected last, when the controls that these Show methods touch have been made.
    connect(&document_, &TemplateDocument::labelsChanged, this, &ReportDesigner::ShowChangedLabels);
    connect(&document_, &TemplateDocument::pageBreakChanged, this, &ReportDesigner::ShowPageBreak);
    connect(&document_, &TemplateDocument::templateReplaced, this, &ReportDesigner::ShowReplacedTemplate);
    connect(&document_, &TemplateDocument::fileNameChanged, this, &ReportDesigner::ShowTitle);
    connect(&document_, &TemplateDocument::modifiedChanged, this, &QWidget::setWindowModified);
}

// The menu bar's height depends on font and style, so it is asked for here instead of being part
// of kDesignedSize. Call this only after CreateMenuBar.
QSize ReportDesigner::DefaultSize() const
{
    return kDesignedSize + QSize(0, menuBar->sizeHint().height());
}

void ReportDesigner::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    ArrangeControls();
}

// The menu bar and the toolbar span the window, the band area takes what the window has beyond its
// default size, the Close button stays centred below it.
void ReportDesigner::ArrangeControls()
{
    // What the window has beyond its default size. With 100 more in width and 60 more in height,
    // the band area becomes 628 high and the Close button moves by 50 to 386 and down by 60.
    const QSize extra = size() - DefaultSize();
    const int top = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, width(), top);
    toolBar->setGeometry(0, top, width(), kToolBarHeight);
    bandScrollArea->setGeometry(0, top + kToolBarHeight, width(), kCloseTop - kToolBarHeight + extra.height());
    closeButton->move(kCloseLeft + extra.width() / 2, top + kCloseTop + extra.height());
}

void ReportDesigner::CreateMenuBar()
{
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    QMenu* edit = menuBar->addMenu(QStringLiteral("&Edit"));
    edit->menuAction()->setObjectName(QStringLiteral("editMenu"));
    AddUndoRedoActions(*edit, document_.UndoStack(), this);
}

void ReportDesigner::CreateToolBar()
{
    toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("toolBar"));
    toolBar->setIconSize(QSize(20, 20));

    // Each call appends to the toolbar, so the order of the calls below is the order on the
    // screen.
    const auto button = [&](const char* name, const char* hint, const QIcon& icon) {
        auto* tool = new QToolButton(toolBar);
        tool->setObjectName(QLatin1String(name));
        tool->setToolTip(QString::fromLatin1(hint));
        tool->setIcon(icon);
        toolBar->addWidget(tool);
        return tool;
    };
    newTemplateButton = button("newTemplateButton", "New Template", style()->standardIcon(QStyle::SP_FileIcon));
    connect(newTemplateButton, &QToolButton::clicked, this, &ReportDesigner::onNewTemplateClicked);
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
    // A button group is exclusive by default: checking Select unchecks Textbox.
    // onBandMouseReleased uses this to return to Select when it places a label.
    auto* tools = new QButtonGroup(this);
    for (QToolButton* tool : {selectToolButton, textboxToolButton}) {
        tool->setCheckable(true);
        tools->addButton(tool);
        // Connected to clicked because setChecked does not send it. When onBandMouseReleased
        // checks Select in code, onToolChosen does not run, and variablePending_ is still set when
        // AddLabel reads it.
        connect(tool, &QToolButton::clicked, this, &ReportDesigner::onToolChosen);
    }
    selectToolButton->setChecked(true);
    toolBar->addSeparator();

    for (const VariableMenu& variables : kVariableMenus) {
        const QByteArray buttonName = QByteArray(variables.name) + "Button";
        QToolButton* tool = button(
            buttonName.constData(), variables.hint, GlyphIcon(QString::fromLatin1(variables.glyph), kVariableTile));
        // setMenu does not take ownership, so the button is made the menu's parent and deletes it.
        auto* menu = new QMenu(tool);
        menu->setObjectName(QLatin1String(variables.name) + QStringLiteral("Menu"));
        for (int index : variables.indexes) {
            QAction* item = menu->addAction(QString::fromLatin1(kVariables[static_cast<std::size_t>(index)].caption));
            item->setObjectName(QString::fromLatin1(kVariables[static_cast<std::size_t>(index)].code));
            // The index is copied into the handler, which runs long after the loop has ended.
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
    // A click flips the mark by itself; onBandMouseReleased sets both marks from the selected
    // label before it opens the menu, so they do not carry over from another label.
    horizontallyCenteredAction->setCheckable(true);
    verticallyCenteredAction->setCheckable(true);
    item(labelMenu, "moveTextAction", "Move Text", &ReportDesigner::onMoveText);
    labelMenu->addSeparator();
    item(labelMenu, "deleteLabelAction", "Delete Item", &ReportDesigner::onDeleteLabel);
    item(labelMenu, "labelPropertiesAction", "Properties", &ReportDesigner::onLabelProperties);
}

const std::vector<TemplateLabel>& ReportDesigner::Labels(Band band) const
{
    return document_.Labels(band);
}

// Null when nothing is selected or the index lies past the end, as index 2 does in a band of two
// labels. The pointer leads into the document's own list, so fetch it again after a change to the
// labels instead of keeping it.
const TemplateLabel* ReportDesigner::SelectedLabel() const
{
    const std::vector<TemplateLabel>& labels = Labels(currentBand_);
    return selected_ && *selected_ < labels.size() ? &labels[*selected_] : nullptr;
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

void ReportDesigner::ShowDesignEnabled()
{
    // A file name alone is enough, so a template whose last label was deleted can still be saved
    // to its file.
    const bool enabled = document_.HasLabels() || !document_.FileName().empty();
    saveTemplateButton->setEnabled(enabled);
    previewButton->setEnabled(enabled);
}

void ReportDesigner::ShowPageBreak()
{
    const bool on = document_.Template().pageBreakOn;
    // setChecked does not send clicked, so showing the document's state does not come back as a
    // change through onPageBreakClicked. The hint names what the next click will do, not the
    // present state.
    pageBreakButton->setChecked(on);
    pageBreakButton->setToolTip(on ? QStringLiteral("Set PageBreak OFF") : QStringLiteral("Set PageBreak ON"));
}

void ReportDesigner::ShowTitle()
{
    const QString file = document_.FileName().empty() ? QStringLiteral("No File") : ToQt(document_.FileName());
    // Qt replaces [*] with its mark for unsaved changes while the window is set as modified;
    // without it in the title, setWindowModified would have nowhere to show the mark.
    setWindowTitle(QStringLiteral("Report Generator <") + file + QStringLiteral(">[*]"));
    setWindowModified(document_.Modified());
}

// The old selection and drag refer to labels that may be gone. The active handle must go too,
// because onBandMousePressed picks a label only when no handle is active; a handle left over would
// make the next press keep the old selection.
void ReportDesigner::ShowReplacedTemplate()
{
    selected_.reset();
    dragging_ = false;
    moveTextMode_ = false;
    activeHandle_ = handle::kNone;
    ShowPageBreak();
    ShowDesignEnabled();
    RepaintAll();
}

// A step done, undone or redone: the label it leaves in view is the selected one.
void ReportDesigner::ShowChangedLabels(Band band, int shown)
{
    // Band and index are set together, since an index means nothing without its band: 2 in the
    // footer selects the footer's third label even if the header was current. A negative value has
    // no label to show and clears the selection only in the band that changed, as indexes in
    // another band still hold.
    if (shown >= 0) {
        currentBand_ = band;
        selected_ = static_cast<std::size_t>(shown);
    } else if (band == currentBand_) {
        selected_.reset();
    }
    ShowDesignEnabled();
    RepaintAll();
}

void ReportDesigner::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    onShown();
}

// Each opening shows the design in memory afresh: nothing selected, the Select tool, the grid on.
void ReportDesigner::onShown()
{
    // Set beside the button because setChecked does not run onGridLinesClicked.
    gridOn_ = true;
    gridLinesButton->setChecked(true);
    variablePending_ = false;
    ShowReplacedTemplate();
    ShowTitle();
}

QRect ReportDesigner::HandleSquare(const TemplateLabel& label, int handle)
{
    // The qualifier is needed: inside the class the plain name finds this method, which would then
    // call itself. The method is not told which band the label is in, so the body's height serves
    // for all of them.
    const PixelRect square = DrawableNear(
        evenmarch::HandleSquare(label, handle), kBandAreaWidth, BandAreaHeight(Band::Body), kBeyondAnyScreen);
    // A QRect made from two points includes both corners, so left 10 and right 14 make it 5 pixels
    // wide.
    return QRect(QPoint(static_cast<int>(square.left), static_cast<int>(square.top)),
        QPoint(static_cast<int>(square.right), static_cast<int>(square.bottom)));
}

void ReportDesigner::onToolChosen()
{
    // A left release in a band places a label when Textbox is checked or a variable is pending.
    // Without this, choosing Select would still leave the variable to be placed.
    variablePending_ = false;
}

// Places nothing yet: the next left release in a band makes the label, and AddLabel takes text and
// index from here. The text is the variable's code, not the caption seen in the menu. Choosing
// another variable before that replaces this one.
void ReportDesigner::onVariableChosen(int index)
{
    variablePending_ = true;
    pendingText_ = kVariables[static_cast<std::size_t>(index)].code;
    pendingVariableIndex_ = index;
}

void ReportDesigner::onPreviewClicked()
{
    preview_.PreviewDesign();
    ShowModal(preview_);
}

void ReportDesigner::onGridLinesClicked()
{
    // The button has already flipped when clicked arrives, so this reads the new state.
    gridOn_ = gridLinesButton->isChecked();
    RepaintAll();
}

void ReportDesigner::onPageBreakClicked()
{
    document_.SetPageBreak(pageBreakButton->isChecked());
    // Reads the state back from the document, so the button and its hint show what the document
    // holds.
    ShowPageBreak();
}

// The design stays in memory, to be shown at the next opening and asked about before it is lost.
void ReportDesigner::onCloseClicked()
{
    accept();
}

// QDialog calls this for Escape and when the window is asked to close, so these take the same way
// out as the Close button.
void ReportDesigner::reject()
{
    onCloseClicked();
}

} // namespace evenmarch
