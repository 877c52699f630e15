#pragma once

#include "model/Template.h"
#include "report/DesignerGeometry.h"

#include <QDialog>

#include <array>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollArea;
class QToolBar;
class QToolButton;

namespace evenmarch {

class FileOnDiskGuard;

class BandArea;
class LabelPropertiesDialog;
class PrintPreview;
class TemplateDocument;

// The report generator: designs a report template on three bands of labels placed, moved and
// sized with the mouse, with variables from the toolbar's menus; saves, loads and previews it.
// Every change goes to the template document, whose history Edit undoes and redoes; closing the
// window keeps the design.
class ReportDesigner : public QDialog {
    Q_OBJECT

public:
    ReportDesigner(TemplateDocument& document, LabelPropertiesDialog& labelProperties, PrintPreview& preview,
        QWidget* parent = nullptr);

    // What the bands show.
    const std::vector<TemplateLabel>& Labels(Band band) const;
    const TemplateLabel* SelectedLabel() const;
    Band CurrentBand() const { return currentBand_; }
    bool GridOn() const { return gridOn_; }
    int ActiveHandle() const { return activeHandle_; }
    bool MoveTextMode() const { return moveTextMode_; }
    bool VariablePending() const { return variablePending_; }
    BandArea* BandAreaFor(Band band) const { return bandAreas_[static_cast<std::size_t>(band)]; }
    QMenu* LabelMenu() const { return labelMenu; }

    // A handle's square as the bands draw it, both bounds included.
    static QRect HandleSquare(const TemplateLabel& label, int handle);

    // Before the design would be dropped: true when nothing unsaved is lost, or when the user
    // saved it or chose to discard it; false when the user cancelled or the save failed.
    bool DesignMayBeDropped();

    // Handlers.
    void onShown();
    void onBandMousePressed(Band band, Qt::MouseButton button, int x, int y);
    void onBandMouseMoved(Band band, int x, int y);
    void onBandMouseReleased(Band band, Qt::MouseButton button, int x, int y);
    // The keyboard's way through a band; false for a key it leaves to the band.
    bool onBandKey(Band band, int key, Qt::KeyboardModifiers modifiers);
    void onNewTemplateClicked();
    void onSaveTemplateClicked();
    void onLoadTemplateClicked();
    void onToolChosen();
    void onVariableChosen(int index);
    void onPreviewClicked();
    void onGridLinesClicked();
    void onPageBreakClicked();
    void onCloseClicked();
    void onOneStepUp();
    void onOneStepDown();
    void onToFront();
    void onToBack();
    void onHorizontallyCentered();
    void onVerticallyCentered();
    void onMoveText();
    void onDeleteLabel();
    void onLabelProperties();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void reject() override;

private:
    // The designed size with the menu bar above it: the smallest the window becomes.
    QSize DefaultSize() const;
    void CreateMenuBar();
    void CreateToolBar();
    void CreateLabelMenu();
    void ArrangeControls();
    void Repaint(Band band);
    void RepaintAll();
    // Save Template and Preview serve a design with labels or a file.
    void ShowDesignEnabled();
    void ShowPageBreak();
    void ShowTitle();
    void ShowReplacedTemplate();
    void ShowChangedLabels(Band band, int shown);
    void AddLabel(Band band, int x, int y);
    void EditLabelProperties(Band band, std::size_t index);
    // Moves the selected label to another place in its band's drawing order.
    void Reorder(std::size_t to);
    // Writes the design to its file, or to one the user chooses (always when asked to); false
    // when the user cancelled or the file could not be written (which is said).
    bool SaveDesign(bool chooseFile);
    // The template's file guarded against being written over unseen, and offered again when
    // another program changed it.
    void GuardTemplateFile();

    TemplateDocument& document_;
    FileOnDiskGuard* templateOnDisk_ = nullptr;
    LabelPropertiesDialog& labelProperties_;
    PrintPreview& preview_;

    std::optional<std::size_t> selected_; // index in CurrentBand's list
    Band currentBand_ = Band::Header;
    std::optional<Band> previousBand_;
    bool dragging_ = false;
    int activeHandle_ = handle::kNone;
    QPoint dragOrigin_;
    bool moveTextMode_ = false;
    bool variablePending_ = false;
    std::string pendingText_ = "Label";
    int pendingVariableIndex_ = -1;
    bool gridOn_ = true;

    std::array<BandArea*, 3> bandAreas_{};
    QMenuBar* menuBar;
    QToolBar* toolBar;
    QScrollArea* bandScrollArea;
    QToolButton* newTemplateButton;
    QToolButton* saveTemplateButton;
    QToolButton* loadTemplateButton;
    QToolButton* selectToolButton;
    QToolButton* textboxToolButton;
    QToolButton* previewButton;
    QToolButton* gridLinesButton;
    QToolButton* pageBreakButton;
    QPushButton* closeButton;
    QMenu* labelMenu;
    QAction* horizontallyCenteredAction;
    QAction* verticallyCenteredAction;
};

} // namespace evenmarch
