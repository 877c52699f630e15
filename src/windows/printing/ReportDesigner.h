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
class QPushButton;
class QScrollArea;
class QToolBar;
class QToolButton;

namespace evenmarch {

class ComVars;

class BandArea;
class LabelPropertiesDialog;
class PrintPreview;

// The report generator: designs a report template on three bands of labels placed, moved and
// sized with the mouse, with variables from the toolbar's menus; saves, loads and previews it.
class ReportDesigner : public QDialog {
    Q_OBJECT

public:
    ReportDesigner(
        ComVars& vars, LabelPropertiesDialog& labelProperties, PrintPreview& preview, QWidget* parent = nullptr);

    // What the bands show.
    const std::vector<RepRec>& Labels(Band band) const;
    const RepRec* SelectedLabel() const;
    Band CurrentBand() const { return currentBand_; }
    bool GridOn() const { return gridOn_; }
    int ActiveHandle() const { return activeHandle_; }
    bool MoveTextMode() const { return moveTextMode_; }
    bool VariablePending() const { return variablePending_; }
    BandArea* BandAreaFor(Band band) const { return bandAreas_[static_cast<std::size_t>(band)]; }
    QMenu* LabelMenu() const { return labelMenu; }

    // A handle's square as the bands draw it, both bounds included.
    static QRect HandleSquare(const RepRec& label, int handle);

    // Handlers.
    void onShown();
    void onBandMousePressed(Band band, Qt::MouseButton button, int x, int y);
    void onBandMouseMoved(Band band, int x, int y);
    void onBandMouseReleased(Band band, Qt::MouseButton button, int x, int y);
    // The keyboard's way through a band; false for a key it leaves to the band.
    bool onBandKey(Band band, int key, Qt::KeyboardModifiers modifiers);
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
    ComVars& vars_;
    void CreateToolBar();
    void CreateLabelMenu();
    void ArrangeControls();
    std::vector<RepRec>& BandLabels(Band band);
    RepRec* Selected();
    void Repaint(Band band);
    void RepaintAll();
    void SetDesignEnabled(bool enabled);
    void ShowPageBreak();
    void EditLabelProperties(Band band, std::size_t index);
    // Moves the selected label to another place in its band's drawing order.
    void Reorder(std::size_t to);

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
    QToolBar* toolBar;
    QScrollArea* bandScrollArea;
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
