#pragma once

#include <QDialog>

#include <cstdint>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace evenmarch {

struct RepRec;
class ColourStrip;

// The label properties dialog: a label's text, font, colours, frame, level, every-iteration flag
// and size, edited on the dialog's controls and stored into the label on OK only.
class TForm11 : public QDialog {
    Q_OBJECT

public:
    explicit TForm11(QWidget* parent = nullptr);

    // Opens the dialog modally on the label; outsideBody tells it lies in the header or footer.
    void Edit(RepRec& label, bool outsideBody);

    // The custom colours of the colour dialog, kept for the run.
    const std::vector<std::string>& CustomColorList() const { return customColours_; }

    // Handlers.
    void FormActivate();
    void AutomaticSizing();
    void ColourButtonClick(std::uint32_t& colour, ColourStrip* strip);
    void WidthLockClick();
    void HeightLockClick();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn4Click();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void ApplySampleFont();
    int StyleNumber() const;

    RepRec* label_ = nullptr;
    bool outsideBody_ = false;
    std::uint32_t chosenFontColor_ = 0;
    std::uint32_t chosenBorderColor_ = 0;
    std::uint32_t chosenFillColor_ = 0;
    bool widthLocked_ = false;
    bool heightLocked_ = false;
    std::vector<std::string> customColours_;

    QLineEdit* Edit1;
    QPushButton* BitBtn3;
    ColourStrip* PaintBox1;
    QComboBox* ComboBox1;
    QComboBox* ComboBox3;
    QComboBox* ComboBox4;
    QComboBox* ComboBox2;
    QPushButton* Button1;
    ColourStrip* PaintBox2;
    QPushButton* Button2;
    ColourStrip* PaintBox3;
    QComboBox* ComboBox5;
    QCheckBox* CheckBox1;
    QGroupBox* Panel10;
    QLineEdit* Edit2;
    QToolButton* WidthLock;
    QLineEdit* Edit3;
    QToolButton* HeightLock;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn4;
};

} // namespace evenmarch
