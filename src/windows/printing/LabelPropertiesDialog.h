#pragma once

#include "model/Template.h"

#include <QDialog>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace evenmarch {

class ColourStrip;
class TemplateDocument;

// The label properties dialog: a label's text, font, colours, frame, level, every-iteration flag
// and size, edited on the dialog's controls and stored into the label on OK only. Set as Default
// gives the template document the defaults of new labels.
class LabelPropertiesDialog : public QDialog {
    Q_OBJECT

public:
    explicit LabelPropertiesDialog(TemplateDocument& document, QWidget* parent = nullptr);

    // Opens the dialog modally on a copy of the label and gives back the copy as the dialog left
    // it; outsideBody tells it lies in the header or footer.
    TemplateLabel Edit(const TemplateLabel& label, bool outsideBody);

    // The custom colours of the colour dialog, kept for the run.
    const std::vector<std::string>& CustomColorList() const { return customColours_; }

    // Handlers.
    void onShown();
    void onSampleChanged();
    void onColourButtonClicked(std::uint32_t& colour, ColourStrip* strip);
    void onWidthLockClicked();
    void onHeightLockClicked();
    void onOkClicked();
    void onCancelClicked();
    void onSetAsDefaultClicked();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void ApplySampleFont();
    // False, after telling the user which, when a field does not hold a size of 0 or more.
    bool SizesAccepted(std::initializer_list<std::pair<QWidget*, const char*>> fields);
    // False, after telling the user the range, when the font size is one that would not print.
    bool FontSizeAccepted();
    // False, after telling the user, when the text is longer than a template can read back.
    bool TextAccepted();
    int StyleNumber() const;

    TemplateDocument& document_;
    std::optional<TemplateLabel> label_; // the copy under edit while the dialog is open
    bool outsideBody_ = false;
    std::uint32_t chosenFontColor_ = 0;
    std::uint32_t chosenBorderColor_ = 0;
    std::uint32_t chosenFillColor_ = 0;
    bool widthLocked_ = false;
    bool heightLocked_ = false;
    std::vector<std::string> customColours_;

    QLineEdit* labelTextEdit;
    QPushButton* fontColourButton;
    ColourStrip* fontColourStrip;
    QComboBox* fontFaceCombo;
    QComboBox* fontSizeCombo;
    QComboBox* fontStyleCombo;
    QComboBox* borderWidthCombo;
    QPushButton* borderColourButton;
    ColourStrip* borderColourStrip;
    QPushButton* fillColourButton;
    ColourStrip* fillColourStrip;
    QComboBox* levelCombo;
    QCheckBox* everyIterationCheckBox;
    QGroupBox* sizeGroup;
    QLineEdit* widthEdit;
    QToolButton* widthLockButton;
    QLineEdit* heightEdit;
    QToolButton* heightLockButton;
    QPushButton* okButton;
    QPushButton* cancelButton;
    QPushButton* setAsDefaultButton;
};

} // namespace evenmarch
