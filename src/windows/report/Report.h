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
class QToolButton;

namespace evenmarch {

class BandArea;
class TForm11;
class TForm12;

// The report generator: designs a report template on three bands of labels placed, moved and
// sized with the mouse, with variables from the toolbar's menus; saves, loads and previews it.
class TForm10 : public QDialog {
    Q_OBJECT

public:
    TForm10(TForm11& labelProperties, TForm12& preview, QWidget* parent = nullptr);

    // What the bands show.
    const std::vector<RepRec>& Labels(Band band) const;
    const RepRec* SelectedLabel() const;
    Band CurrentBand() const { return currentBand_; }
    bool GridOn() const { return gridOn_; }
    int ActiveHandle() const { return activeHandle_; }
    bool MoveTextMode() const { return moveTextMode_; }
    bool VariablePending() const { return variablePending_; }
    BandArea* PaintBox(Band band) const { return paintBoxes_[static_cast<std::size_t>(band)]; }
    QMenu* LabelMenu() const { return PopupMenu4; }

    // A handle's square as the bands draw it, both bounds included.
    static QRect HandleSquare(const RepRec& label, int handle);

    // Handlers.
    void FormActivate();
    void PaintBoxMouseDown(Band band, Qt::MouseButton button, int x, int y);
    void PaintBoxMouseMove(Band band, int x, int y);
    void PaintBoxMouseUp(Band band, Qt::MouseButton button, int x, int y);
    // The keyboard's way through a band; false for a key it leaves to the band.
    bool PaintBoxKey(Band band, int key, Qt::KeyboardModifiers modifiers);
    void ToolButton2Click();
    void ToolButton3Click();
    void ToolChosen();
    void VariableChosen(int index);
    void ToolButton10Click();
    void GridLinesClick();
    void PageBreakClick();
    void BitBtn1Click();
    void OneStepUp1Click();
    void OneStepDown1Click();
    void ToFront1Click();
    void ToBack1Click();
    void HorizontallyCentered1Click();
    void VerticallyCentered1Click();
    void MoveText1Click();
    void DeleteItem1Click();
    void EditProperties1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void CreateToolBar();
    void CreateLabelMenu();
    std::vector<RepRec>& BandLabels(Band band);
    RepRec* Selected();
    void Repaint(Band band);
    void RepaintAll();
    void SetDesignEnabled(bool enabled);
    void ShowPageBreak();
    void EditLabelProperties(Band band, std::size_t index);
    // Moves the selected label to another place in its band's drawing order.
    void Reorder(std::size_t to);

    TForm11& labelProperties_;
    TForm12& preview_;

    std::optional<std::size_t> selected_;   // index in CurrentBand's list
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

    std::array<BandArea*, 3> paintBoxes_{};
    QToolButton* ToolButton2;     // Save Template
    QToolButton* ToolButton3;     // Load Template
    QToolButton* ToolButton4;     // Select
    QToolButton* ToolButton5;     // Textbox
    QToolButton* ToolButton10;    // Preview
    QToolButton* GridLines;
    QToolButton* PageBreak;
    QPushButton* BitBtn1;
    QMenu* PopupMenu4;
    QAction* HorizontallyCentered1;
    QAction* VerticallyCentered1;
};

} // namespace evenmarch
