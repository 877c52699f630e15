/*
 * Lets the user edit one template label in a modal dialog. Edit puts a copy in label_, shows the
 * dialog and returns label_ afterwards, whichever way it was closed. Showing the dialog fills the
 * controls from label_, and only OK, once its checks pass, writes them back. The three colours
 * live in the chosen members meanwhile, since the strips merely display them. A change of text or
 * font restyles the sample and recomputes each size that is not locked. Set as Default writes to
 * the document instead and leaves the dialog open.
 */
#include "LabelPropertiesDialog.h"

#include "ColourStrip.h"

#include "document/TemplateDocument.h"
#include "model/Messages.h"
#include "model/Template.h"
#include "model/Text.h"
#include "platform/DesignerText.h"
#include "platform/Dialogs.h"
#include "platform/Glyphs.h"
#include "platform/Modal.h"
#include "platform/QtSurface.h"
#include "platform/TextConversion.h"
#include "report/DesignerGeometry.h"
#include "report/PrintEngine.h"
#include "report/TemplateFile.h"
#include "windows/WindowLook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace evenmarch {

namespace {

// The row number is a set of bits, 1 for bold and 2 for italic, so row 3 is both. The order must
// stay as it is.
const char* const kStyles[] = {"Normal", "Bold", "Italic", "Bold,Italic"};
// The row number is the label's level, so moving a row would change what labels mean.
const char* const kLevels[] = {"This text is printed along with Army variables",
    "This text is printed along with Unit variables", "This text is printed along with Squad variables",
    "This text is printed along with Model variables", "This text is printed along with Weapon variables",
    "This text is printed along with Special Ability variables"};

// Also runs on half-typed text, because the sample follows each change. The buttons that store a
// number have the field checked by IsSize first.
std::int32_t Number(const QString& text)
{
    return LeadingInteger(FromQt(text));
}

// A size in pixels or points: digits only, blanks around them aside. A negative size would turn a
// box upside down, and a word would silently become 0.
bool IsSize(const QString& text)
{
    const QString digits = text.trimmed();
    // Compared with 0 to 9 directly, as QChar::isDigit would also take the digits of other
    // scripts.
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    return !digits.isEmpty() && std::all_of(digits.cbegin(), digits.cend(), isDigit);
}

// A colour in hexadecimal as the colour list writes it: upper-case digits, no leading zeros.
std::string Hex(std::uint32_t colour)
{
    // A 32-bit value needs at most eight digits and the closing null, so it fits. The value
    // 0x00FF80 gives "FF80".
    char text[16];
    std::snprintf(text, sizeof text, "%X", colour);
    return text;
}

} // namespace

// The window hints ask for a title and no title bar buttons, so the dialog is closed by its own
// buttons or by Escape, which arrives at reject.
LabelPropertiesDialog::LabelPropertiesDialog(TemplateDocument& document, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , document_(document)
{
    setObjectName(QStringLiteral("LabelPropertiesDialog"));
    setWindowTitle(QStringLiteral("Label Properties"));
    setModal(true);

    // Text
    auto* textGroup = new QGroupBox(QStringLiteral("Text"), this);
    labelTextEdit = new QLineEdit(QStringLiteral("Label"), textGroup);
    labelTextEdit->setObjectName(QStringLiteral("labelTextEdit"));
    // The template file separates its fields with commas and has no way to hold one in a text.
    labelTextEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^,]*")), labelTextEdit));
    // The sample gets room up to the largest listed size and no say in the dialog's width, so the
    // dialog keeps one size whichever label it opens on.
    QLineEdit sizeProbe;
    sizeProbe.setFont(DesignerFont(std::string(), 32, true, false));
    labelTextEdit->setFixedHeight(sizeProbe.sizeHint().height());
    labelTextEdit->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    fontColourButton = MakeButton(textGroup, "fontColourButton", QStringLiteral("C&olor"));
    fontColourStrip = new ColourStrip(96, textGroup);
    fontColourStrip->setObjectName(QStringLiteral("fontColourStrip"));
    fontFaceCombo = new QComboBox(textGroup);
    fontFaceCombo->setObjectName(QStringLiteral("fontFaceCombo"));
    // Faces whose names hold a comma could not be written to a template file.
    for (const QString& family : QFontDatabase::families()) {
        if (!family.contains(QLatin1Char(',')))
            fontFaceCombo->addItem(family);
    }
    fontSizeCombo = new QComboBox(textGroup);
    fontSizeCombo->setObjectName(QStringLiteral("fontSizeCombo"));
    // Sizes outside the list can be typed, so the field is checked before its value is stored.
    fontSizeCombo->setEditable(true);
    for (const char* size : {"6", "8", "9", "10", "11", "12", "14", "16", "18", "24", "32"})
        fontSizeCombo->addItem(QString::fromLatin1(size));
    fontSizeCombo->setEditText(QStringLiteral("8"));
    fontStyleCombo = new QComboBox(textGroup);
    fontStyleCombo->setObjectName(QStringLiteral("fontStyleCombo"));
    for (const char* style : kStyles)
        fontStyleCombo->addItem(QString::fromLatin1(style));
    auto* text = new QGridLayout(textGroup);
    QLabel* labelCaption = MakeLabel(textGroup, nullptr, QStringLiteral("&Label"));
    labelCaption->setBuddy(labelTextEdit);
    text->addWidget(labelCaption, 0, 0);
    text->addWidget(labelTextEdit, 1, 0, 1, 3);
    text->addWidget(fontColourButton, 2, 0);
    text->addWidget(fontColourStrip, 3, 0);
    QLabel* fontCaption = MakeLabel(textGroup, nullptr, QStringLiteral("&Font"));
    fontCaption->setBuddy(fontFaceCombo);
    QLabel* sizeCaption = MakeLabel(textGroup, nullptr, QStringLiteral("&Size"));
    sizeCaption->setBuddy(fontSizeCombo);
    QLabel* styleCaption = MakeLabel(textGroup, nullptr, QStringLiteral("St&yle"));
    styleCaption->setBuddy(fontStyleCombo);
    text->addWidget(fontCaption, 4, 0);
    text->addWidget(sizeCaption, 4, 1);
    text->addWidget(styleCaption, 4, 2);
    text->addWidget(fontFaceCombo, 5, 0);
    text->addWidget(fontSizeCombo, 5, 1);
    text->addWidget(fontStyleCombo, 5, 2);

    // Box
    auto* boxGroup = new QGroupBox(QStringLiteral("Box"), this);
    borderWidthCombo = new QComboBox(boxGroup);
    borderWidthCombo->setObjectName(QStringLiteral("borderWidthCombo"));
    borderWidthCombo->setEditable(true);
    for (int width = 0; width <= 5; ++width)
        borderWidthCombo->addItem(QString::number(width));
    borderWidthCombo->setEditText(QStringLiteral("1"));
    borderColourButton = MakeButton(boxGroup, "borderColourButton", QStringLiteral("&Bordercolor"));
    borderColourStrip = new ColourStrip(97, boxGroup);
    borderColourStrip->setObjectName(QStringLiteral("borderColourStrip"));
    fillColourButton = MakeButton(boxGroup, "fillColourButton", QStringLiteral("Fill&color"));
    fillColourStrip = new ColourStrip(97, boxGroup);
    fillColourStrip->setObjectName(QStringLiteral("fillColourStrip"));
    auto* box = new QGridLayout(boxGroup);
    QLabel* borderCaption = MakeLabel(boxGroup, nullptr, QStringLiteral("Border&width"));
    borderCaption->setBuddy(borderWidthCombo);
    box->addWidget(borderCaption, 0, 0);
    box->addWidget(borderWidthCombo, 1, 0);
    box->addWidget(borderColourButton, 0, 1);
    box->addWidget(borderColourStrip, 1, 1);
    box->addWidget(fillColourButton, 0, 2);
    box->addWidget(fillColourStrip, 1, 2);

    // Type
    auto* typeGroup = new QGroupBox(QStringLiteral("Type"), this);
    levelCombo = new QComboBox(typeGroup);
    levelCombo->setObjectName(QStringLiteral("levelCombo"));
    for (const char* level : kLevels)
        levelCombo->addItem(QString::fromLatin1(level));
    // Appears when no row is current, which onShown arranges for a label whose level is outside
    // kLevels.
    levelCombo->setPlaceholderText(QStringLiteral("Not Applicable"));
    everyIterationCheckBox = new QCheckBox(QStringLiteral("The text is printed for &every iteration"), typeGroup);
    everyIterationCheckBox->setObjectName(QStringLiteral("everyIterationCheckBox"));
    auto* type = new QVBoxLayout(typeGroup);
    type->addWidget(levelCombo);
    type->addWidget(everyIterationCheckBox);

    // Size
    sizeGroup
        = new QGroupBox(QStringLiteral("Size (in pixels, %1 pixels is 1\"/2.54cm)").arg(kDesignerResolution), this);
    sizeGroup->setObjectName(QStringLiteral("sizeGroup"));
    widthEdit = new QLineEdit(QStringLiteral("0"), sizeGroup);
    widthEdit->setObjectName(QStringLiteral("widthEdit"));
    heightEdit = new QLineEdit(QStringLiteral("0"), sizeGroup);
    heightEdit->setObjectName(QStringLiteral("heightEdit"));
    widthLockButton = new QToolButton(sizeGroup);
    widthLockButton->setObjectName(QStringLiteral("widthLockButton"));
    heightLockButton = new QToolButton(sizeGroup);
    heightLockButton->setObjectName(QStringLiteral("heightLockButton"));
    for (QToolButton* lock : {widthLockButton, heightLockButton}) {
        lock->setCheckable(true);
        lock->setIcon(PadlockIcon());
        lock->setToolTip(QStringLiteral("Keep this size while the text changes"));
    }
    auto* size = new QGridLayout(sizeGroup);
    QLabel* widthCaption = MakeLabel(sizeGroup, nullptr, QStringLiteral("W&idth"));
    widthCaption->setBuddy(widthEdit);
    QLabel* heightCaption = MakeLabel(sizeGroup, nullptr, QStringLiteral("&Height"));
    heightCaption->setBuddy(heightEdit);
    size->addWidget(widthCaption, 0, 0);
    size->addWidget(heightCaption, 0, 2);
    size->addWidget(widthEdit, 1, 0);
    size->addWidget(widthLockButton, 1, 1);
    size->addWidget(heightEdit, 1, 2);
    size->addWidget(heightLockButton, 1, 3);

    okButton = MakeButton(this, "okButton", QStringLiteral("OK"));
    // Enter in one of the edit fields presses OK.
    okButton->setDefault(true);
    cancelButton = MakeButton(this, "cancelButton", QStringLiteral("Cancel"));
    setAsDefaultButton = MakeButton(this, "setAsDefaultButton", QStringLiteral("Set as &Default"));
    auto* closing = new QHBoxLayout;
    closing->addWidget(okButton);
    closing->addWidget(cancelButton);
    closing->addWidget(setAsDefaultButton);
    // Tab follows the order of creation unless told otherwise, and the border width was created
    // before the two colour buttons.
    ChainTabOrder({fontStyleCombo, borderColourButton, fillColourButton, borderWidthCombo, levelCombo});
    // Puts each lock right after its own field, although both fields were created before the
    // locks.
    ChainTabOrder({widthEdit, widthLockButton, heightEdit, heightLockButton, okButton});

    auto* layout = new QVBoxLayout(this);
    // The dialog takes the size its layout asks for and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(textGroup);
    layout->addWidget(boxGroup);
    layout->addWidget(typeGroup);
    layout->addWidget(sizeGroup);
    layout->addLayout(closing);

    // Connected after every control exists and has its starting value. onSampleChanged reads the
    // locks and writes the size fields, which are created later than the fields that set it off.
    connect(labelTextEdit, &QLineEdit::textChanged, this, &LabelPropertiesDialog::onSampleChanged);
    connect(fontFaceCombo, &QComboBox::currentTextChanged, this, &LabelPropertiesDialog::onSampleChanged);
    connect(fontSizeCombo, &QComboBox::currentTextChanged, this, &LabelPropertiesDialog::onSampleChanged);
    connect(fontStyleCombo, &QComboBox::currentTextChanged, this, &LabelPropertiesDialog::onSampleChanged);
    // The handler gets the colour member by reference, so one method serves all three buttons.
    // Only the font colour shows in the sample, so only this button restyles it.
    connect(fontColourButton, &QPushButton::clicked, this, [this] {
        onColourButtonClicked(chosenFontColor_, fontColourStrip);
        ApplySampleFont();
    });
    connect(borderColourButton, &QPushButton::clicked, this,
        [this] { onColourButtonClicked(chosenBorderColor_, borderColourStrip); });
    connect(fillColourButton, &QPushButton::clicked, this,
        [this] { onColourButtonClicked(chosenFillColor_, fillColourStrip); });
    // clicked comes from the user alone, while toggled would also be sent when onShown sets the
    // locks.
    connect(widthLockButton, &QToolButton::clicked, this, &LabelPropertiesDialog::onWidthLockClicked);
    connect(heightLockButton, &QToolButton::clicked, this, &LabelPropertiesDialog::onHeightLockClicked);
    connect(okButton, &QPushButton::clicked, this, &LabelPropertiesDialog::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &LabelPropertiesDialog::onCancelClicked);
    connect(setAsDefaultButton, &QPushButton::clicked, this, &LabelPropertiesDialog::onSetAsDefaultClicked);
}

// The caller gets a label back after Cancel too, with its text centred again and otherwise as it
// was passed in.
TemplateLabel LabelPropertiesDialog::Edit(const TemplateLabel& label, bool outsideBody)
{
    label_ = label;
    outsideBody_ = outsideBody;
    ShowModal(*this);
    // Taken before the reset. While label_ is empty, onShown fills in nothing and OK just closes
    // the dialog.
    const TemplateLabel edited = *label_;
    label_.reset();
    return edited;
}

void LabelPropertiesDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    onShown();
}

int LabelPropertiesDialog::StyleNumber() const
{
    // No current row is -1, which counts as the plain style and must not reach the bit tests,
    // where -1 would read as bold and italic.
    return std::max(0, fontStyleCombo->currentIndex());
}

// labelTextEdit shows its text in the face, size, style and colour chosen.
void LabelPropertiesDialog::ApplySampleFont()
{
    const int style = StyleNumber();
    labelTextEdit->setFont(DesignerFont(FromQt(fontFaceCombo->currentText()), Number(fontSizeCombo->currentText()),
        (style & 1) != 0, (style & 2) != 0));
    QPalette palette = labelTextEdit->palette();
    palette.setColor(QPalette::Text, TemplateColour(chosenFontColor_));
    labelTextEdit->setPalette(palette);
}

// Loads label_ into the controls. Several of these setters send change signals that run
// onSampleChanged while the loading is still under way, so the order of the steps matters.
void LabelPropertiesDialog::onShown()
{
    if (!label_)
        return;
    const TemplateLabel& label = *label_;
    chosenFontColor_ = label.fontColor;
    chosenBorderColor_ = label.borderColor;
    chosenFillColor_ = label.fillColor;
    fontColourStrip->SetColour(chosenFontColor_);
    borderColourStrip->SetColour(chosenBorderColor_);
    fillColourStrip->SetColour(chosenFillColor_);

    // A face that is not installed stays in the list, so OK does not lose the label's choice.
    const QString face = ToQt(label.fontName);
    if (!face.isEmpty() && fontFaceCombo->findText(face) < 0)
        fontFaceCombo->insertItem(0, face);
    // An empty font name matches no row, so none is current, and onOkClicked then stores an empty
    // name again.
    fontFaceCombo->setCurrentIndex(fontFaceCombo->findText(face));
    fontSizeCombo->setEditText(QString::number(label.fontSize));
    // Bold and italic together give 1 | 2 = 3, the last row of kStyles.
    fontStyleCombo->setCurrentIndex((label.bold ? 1 : 0) | (label.italic ? 2 : 0));
    borderWidthCombo->setEditText(QString::number(label.borderWidth));
    labelTextEdit->setText(ToQt(label.text));
    // Called directly, because a label that differs from the last one only in font colour changes
    // no field and so sends no signal.
    ApplySampleFont();
    // The text of a variable can be looked at but not changed here.
    labelTextEdit->setReadOnly(label.isVariable);

    // Comes after the text and font, whose signals make onSampleChanged write computed sizes into
    // these two fields; set earlier, the label's own size would be lost. The difference is taken
    // in 64 bits, as right minus left can exceed the 32-bit range.
    widthEdit->setText(QString::number(std::int64_t{label.right} - label.left));
    heightEdit->setText(QString::number(std::int64_t{label.bottom} - label.top));
    // The locks belong to the dialog and not to the label, so they carry over from one label to
    // the next.
    widthLockButton->setChecked(widthLocked_);
    heightLockButton->setChecked(heightLocked_);

    // Only a plain text in the body can have this choice. onOkClicked stores false whenever the
    // box is disabled.
    if (outsideBody_) {
        everyIterationCheckBox->setEnabled(false);
        everyIterationCheckBox->setChecked(false);
    } else if (label.isVariable) {
        everyIterationCheckBox->setEnabled(false);
    } else {
        everyIterationCheckBox->setEnabled(true);
        everyIterationCheckBox->setChecked(label.everyIteration);
    }
    // A level such as -1 has no row in kLevels. This comes after the block above because it also
    // disables a check box that block may have enabled.
    if (label.level < 0 || label.level >= static_cast<int>(std::size(kLevels))) {
        levelCombo->setCurrentIndex(-1);
        levelCombo->setEnabled(false);
        everyIterationCheckBox->setEnabled(false);
    } else {
        levelCombo->setCurrentIndex(label.level);
        // From level::kModel upwards the level is shown but cannot be changed.
        levelCombo->setEnabled(label.level < level::kModel);
    }
    labelTextEdit->setFocus();
}

void LabelPropertiesDialog::onSampleChanged()
{
    // The font has to be set first, since the text is measured in the font the sample then has.
    ApplySampleFont();
    const TextExtent box = BoxSizeForText(DesignerTextExtent(labelTextEdit->font(), labelTextEdit->text()));
    // A locked size keeps its value, while an unlocked one follows the text, overwriting a number
    // typed there before.
    if (!widthLockButton->isChecked())
        widthEdit->setText(QString::number(box.width));
    if (!heightLockButton->isChecked())
        heightEdit->setText(QString::number(box.height));
}

// Changes the colour and its strip only when the user picks one; an empty result leaves both as
// they were.
void LabelPropertiesDialog::onColourButtonClicked(std::uint32_t& colour, ColourStrip* strip)
{
    const std::string hex = Hex(colour);
    const bool known = std::any_of(customColours_.begin(), customColours_.end(),
        [&](const std::string& entry) { return entry.find(hex) != std::string::npos; });
    // It is the colour in use before the choice that is added to the custom ones, with white and
    // black left out. An entry reads like "ColorA=FF8000", and the letter starts again at A when
    // the list already holds 16 entries.
    if (!known && hex != "FFFFFF" && hex != "0")
        customColours_.push_back(
            std::string("Color") + static_cast<char>('A' + customColours_.size() % 16) + "=" + hex);
    if (const auto chosen = dialogs().ChooseColour(colour, customColours_)) {
        colour = *chosen;
        strip->SetColour(colour);
    }
}

void LabelPropertiesDialog::onWidthLockClicked()
{
    // Kept in a member so that onShown can set the button again for the next label.
    widthLocked_ = widthLockButton->isChecked();
}

void LabelPropertiesDialog::onHeightLockClicked()
{
    heightLocked_ = heightLockButton->isChecked();
}

// Checks the fields in the order given and stops at the first bad one, with a message that names
// it and the focus placed there, so the user sees one message at a time.
bool LabelPropertiesDialog::SizesAccepted(std::initializer_list<std::pair<QWidget*, const char*>> fields)
{
    for (const auto& [field, name] : fields) {
        // Anything that is not a combo box is taken for a QLineEdit without a check, so callers
        // may pass only these two kinds.
        const auto* combo = qobject_cast<QComboBox*>(field);
        const QString text = combo ? combo->currentText() : static_cast<QLineEdit*>(field)->text();
        if (IsSize(text))
            continue;
        dialogs().ErrorBox(messages::NotASize(name));
        field->setFocus();
        return false;
    }
    return true;
}

// Meant to follow SizesAccepted, which has made sure that the field holds digits. Both limits are
// themselves allowed.
bool LabelPropertiesDialog::FontSizeAccepted()
{
    const std::int32_t size = Number(fontSizeCombo->currentText());
    if (size >= kSmallestLabelFontSize && size <= kLargestLabelFontSize)
        return true;
    dialogs().ErrorBox(messages::SizeOutOfRange("Size", kSmallestLabelFontSize, kLargestLabelFontSize));
    fontSizeCombo->setFocus();
    return false;
}

// The limit applies to the converted text as it is stored, not to the number of characters in the
// field.
bool LabelPropertiesDialog::TextAccepted()
{
    // A longer text would be saved into a template that could not be read again.
    if (FromQt(labelTextEdit->text()).size() <= kMaxLabelTextLength)
        return true;
    dialogs().ErrorBox(messages::TextTooLong("Label", kMaxLabelTextLength));
    labelTextEdit->setFocus();
    return false;
}

void LabelPropertiesDialog::onOkClicked()
{
    if (!label_) {
        accept();
        return;
    }
    // All checks come before the first write, so a refused field leaves label_ untouched and the
    // dialog open.
    if (!TextAccepted()
        || !SizesAccepted(
            {{widthEdit, "Width"}, {heightEdit, "Height"}, {fontSizeCombo, "Size"}, {borderWidthCombo, "Borderwidth"}})
        || !FontSizeAccepted())
        return;
    TemplateLabel& label = *label_;
    label.text = FromQt(labelTextEdit->text());
    label.fontSize = Number(fontSizeCombo->currentText());
    label.bold = (StyleNumber() & 1) != 0;
    label.italic = (StyleNumber() & 2) != 0;
    label.fontColor = chosenFontColor_;
    label.fontName = fontFaceCombo->currentIndex() < 0 ? std::string() : FromQt(fontFaceCombo->currentText());
    // The left and top edges stay put and the size moves the other two: left 100 and width 50 give
    // right 150. Adding in 64 bits and then clamping keeps a label near the end of the range from
    // wrapping round to negative positions.
    label.right = ClampToInt32(std::int64_t{label.left} + Number(widthEdit->text()));
    label.bottom = ClampToInt32(std::int64_t{label.top} + Number(heightEdit->text()));
    // Measures the label itself, so its text, font and box must already be the new ones.
    CentreText(label, LabelTextExtent(label));
    label.borderColor = chosenBorderColor_;
    label.borderWidth = Number(borderWidthCombo->currentText());
    label.fillColor = chosenFillColor_;
    label.everyIteration = everyIterationCheckBox->isEnabled() && everyIterationCheckBox->isChecked();
    // With no current row this stores -1, which shows as "Not Applicable" the next time.
    label.level = levelCombo->currentIndex();
    accept();
}

void LabelPropertiesDialog::onCancelClicked()
{
    // The controls write to label_ only in onOkClicked, so centring the text is all that Cancel
    // does to it.
    if (label_)
        CentreText(*label_, LabelTextExtent(*label_));
    // Named with its class on purpose: the reject of this dialog calls onCancelClicked, and a
    // plain call would go round without end.
    QDialog::reject();
}

// Escape ends up here, so it does the same as the Cancel button.
void LabelPropertiesDialog::reject()
{
    onCancelClicked();
}

void LabelPropertiesDialog::onSetAsDefaultClicked()
{
    // Text, width and height are not checked, because they are not taken into the defaults.
    if (!SizesAccepted({{fontSizeCombo, "Size"}, {borderWidthCombo, "Borderwidth"}}) || !FontSizeAccepted())
        return;
    // Starting from the present defaults keeps the values of the fields not set below.
    TemplateLabel defaults = document_.LabelDefaults();
    defaults.fillColor = chosenFillColor_;
    defaults.borderColor = chosenBorderColor_;
    defaults.borderWidth = Number(borderWidthCombo->currentText());
    defaults.fontName = FromQt(fontFaceCombo->currentText());
    defaults.bold = (StyleNumber() & 1) != 0;
    defaults.italic = (StyleNumber() & 2) != 0;
    defaults.fontSize = Number(fontSizeCombo->currentText());
    defaults.fontColor = chosenFontColor_;
    // Takes effect at once, so a Cancel afterwards does not undo it. The label being edited is not
    // changed by it.
    document_.SetLabelDefaults(defaults);
}

} // namespace evenmarch
