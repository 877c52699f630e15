/*
 * Edits one report label in a modal dialog, holding the pending values in the controls and three
 * chosen colours. Edit notes the label and shows the window, which makes FormActivate fill the
 * controls; from then on changes to text or font recompute the box size through AutomaticSizing,
 * except where a padlock is on. BitBtn1Click writes the values into the label, while BitBtn2Click
 * leaves them behind and only centres the label's text again. BitBtn4Click copies the look,
 * without text or size, into the template's DefaultLabel. The padlock states and the custom
 * colours outlive one Edit and carry over to the next label.
 */
#include "LabelProps.h"

#include "model/ComVars.h"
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
#include "windows/WindowLook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdio>

namespace evenmarch {

// A strip showing a chosen colour, outlined in black.
class ColourStrip : public QWidget {
public:
    ColourStrip(int width, QWidget* parent)
        : QWidget(parent)
        , width_(width)
    {
        // The strip is one pixel larger each way than its outline: for a width of 96 the widget
        // measures 97 by 17 and the outline covers 96 by 16.
        setFixedSize(width + 1, 17);
    }

    void SetColour(std::uint32_t colour)
    {
        colour_ = colour;
        update();
    }
    std::uint32_t Colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(TemplateColour(colour_));
        painter.drawRect(QRect(0, 0, width_ - 1, 15));
    }

private:
    int width_;
    std::uint32_t colour_ = 0;
};

namespace {

// The position in this list is a set of bits, 1 for bold and 2 for italic, so "Bold,Italic" is 3.
// FormActivate, ApplySampleFont and BitBtn1Click rely on this order.
const char* const kStyles[] = {"Normal", "Bold", "Italic", "Bold,Italic"};
// The position of a text is the number stored in the label's Level, so reordering the list would
// change the meaning of stored labels.
const char* const kLevels[] = {"This text is printed along with Army variables",
    "This text is printed along with Unit variables", "This text is printed along with Squad variables",
    "This text is printed along with Model variables", "This text is printed along with Weapon variables",
    "This text is printed along with Special Ability variables"};

std::int32_t Number(const QString& text)
{
    return LeadingInteger(FromQt(text));
}

// A colour in hexadecimal as the colour list writes it: upper-case digits, no leading zeros.
std::string Hex(std::uint32_t colour)
{
    // Eight digits and the closing null fit with room to spare. Zero comes out as "0", the form
    // ColourButtonClick compares with.
    char text[16];
    std::snprintf(text, sizeof text, "%X", colour);
    return text;
}

} // namespace

// These window flags give a title bar without a close button, so the dialog is left through its
// buttons or the keyboard.
TForm11::TForm11(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(QStringLiteral("Label Properties"));
    setModal(true);

    // Text
    auto* textGroup = new QGroupBox(QStringLiteral("Text"), this);
    Edit1 = new QLineEdit(QStringLiteral("Label"), textGroup);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // The template file separates its fields with commas and has no way to hold one in a text.
    Edit1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^,]*")), Edit1));
    BitBtn3 = MakeButton(textGroup, "BitBtn3", QStringLiteral("C&olor"));
    PaintBox1 = new ColourStrip(96, textGroup);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    ComboBox1 = new QComboBox(textGroup);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // Faces whose names hold a comma could not be written to a template file.
    for (const QString& family : QFontDatabase::families()) {
        if (!family.contains(QLatin1Char(',')))
            ComboBox1->addItem(family);
    }
    ComboBox3 = new QComboBox(textGroup);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    // Sizes missing from the list can be typed in; Number turns the text into an integer when it
    // is used.
    ComboBox3->setEditable(true);
    for (const char* size : {"6", "8", "9", "10", "11", "12", "14", "16", "18", "24", "32"})
        ComboBox3->addItem(QString::fromLatin1(size));
    ComboBox3->setEditText(QStringLiteral("8"));
    ComboBox4 = new QComboBox(textGroup);
    ComboBox4->setObjectName(QStringLiteral("ComboBox4"));
    for (const char* style : kStyles)
        ComboBox4->addItem(QString::fromLatin1(style));
    auto* text = new QGridLayout(textGroup);
    QLabel* labelCaption = MakeLabel(textGroup, nullptr, QStringLiteral("&Label"));
    labelCaption->setBuddy(Edit1);
    text->addWidget(labelCaption, 0, 0);
    text->addWidget(Edit1, 1, 0, 1, 3);
    text->addWidget(BitBtn3, 2, 0);
    text->addWidget(PaintBox1, 3, 0);
    QLabel* fontCaption = MakeLabel(textGroup, nullptr, QStringLiteral("&Font"));
    fontCaption->setBuddy(ComboBox1);
    QLabel* sizeCaption = MakeLabel(textGroup, nullptr, QStringLiteral("&Size"));
    sizeCaption->setBuddy(ComboBox3);
    QLabel* styleCaption = MakeLabel(textGroup, nullptr, QStringLiteral("St&yle"));
    styleCaption->setBuddy(ComboBox4);
    text->addWidget(fontCaption, 4, 0);
    text->addWidget(sizeCaption, 4, 1);
    text->addWidget(styleCaption, 4, 2);
    text->addWidget(ComboBox1, 5, 0);
    text->addWidget(ComboBox3, 5, 1);
    text->addWidget(ComboBox4, 5, 2);

    // Box
    auto* boxGroup = new QGroupBox(QStringLiteral("Box"), this);
    ComboBox2 = new QComboBox(boxGroup);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setEditable(true);
    for (int width = 0; width <= 5; ++width)
        ComboBox2->addItem(QString::number(width));
    ComboBox2->setEditText(QStringLiteral("1"));
    Button1 = MakeButton(boxGroup, "Button1", QStringLiteral("&Bordercolor"));
    PaintBox2 = new ColourStrip(97, boxGroup);
    PaintBox2->setObjectName(QStringLiteral("PaintBox2"));
    Button2 = MakeButton(boxGroup, "Button2", QStringLiteral("Fill&color"));
    PaintBox3 = new ColourStrip(97, boxGroup);
    PaintBox3->setObjectName(QStringLiteral("PaintBox3"));
    auto* box = new QGridLayout(boxGroup);
    QLabel* borderCaption = MakeLabel(boxGroup, nullptr, QStringLiteral("Border&width"));
    borderCaption->setBuddy(ComboBox2);
    box->addWidget(borderCaption, 0, 0);
    box->addWidget(ComboBox2, 1, 0);
    box->addWidget(Button1, 0, 1);
    box->addWidget(PaintBox2, 1, 1);
    box->addWidget(Button2, 0, 2);
    box->addWidget(PaintBox3, 1, 2);

    // Type
    auto* typeGroup = new QGroupBox(QStringLiteral("Type"), this);
    ComboBox5 = new QComboBox(typeGroup);
    ComboBox5->setObjectName(QStringLiteral("ComboBox5"));
    for (const char* level : kLevels)
        ComboBox5->addItem(QString::fromLatin1(level));
    // Shown while the current index is -1, which FormActivate sets for a label whose level is not
    // in the list.
    ComboBox5->setPlaceholderText(QStringLiteral("Not Applicable"));
    CheckBox1 = new QCheckBox(QStringLiteral("The text is printed for &every iteration"), typeGroup);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    auto* type = new QVBoxLayout(typeGroup);
    type->addWidget(ComboBox5);
    type->addWidget(CheckBox1);

    // Size
    Panel10 = new QGroupBox(QStringLiteral("Size (in pixels)"), this);
    Panel10->setObjectName(QStringLiteral("Panel10"));
    Edit2 = new QLineEdit(QStringLiteral("0"), Panel10);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit3 = new QLineEdit(QStringLiteral("0"), Panel10);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    WidthLock = new QToolButton(Panel10);
    WidthLock->setObjectName(QStringLiteral("WidthLock"));
    HeightLock = new QToolButton(Panel10);
    HeightLock->setObjectName(QStringLiteral("HeightLock"));
    for (QToolButton* lock : {WidthLock, HeightLock}) {
        lock->setCheckable(true);
        lock->setIcon(PadlockIcon());
        lock->setToolTip(QStringLiteral("Keep this size while the text changes"));
    }
    auto* size = new QGridLayout(Panel10);
    QLabel* widthCaption = MakeLabel(Panel10, nullptr, QStringLiteral("W&idth"));
    widthCaption->setBuddy(Edit2);
    QLabel* heightCaption = MakeLabel(Panel10, nullptr, QStringLiteral("&Height"));
    heightCaption->setBuddy(Edit3);
    size->addWidget(widthCaption, 0, 0);
    size->addWidget(heightCaption, 0, 2);
    size->addWidget(Edit2, 1, 0);
    size->addWidget(WidthLock, 1, 1);
    size->addWidget(Edit3, 1, 2);
    size->addWidget(HeightLock, 1, 3);

    BitBtn1 = MakeButton(this, "BitBtn1", QStringLiteral("OK"));
    BitBtn1->setDefault(true);
    BitBtn2 = MakeButton(this, "BitBtn2", QStringLiteral("Cancel"));
    BitBtn4 = MakeButton(this, "BitBtn4", QStringLiteral("Set as &Default"));
    auto* closing = new QHBoxLayout;
    closing->addWidget(BitBtn1);
    closing->addWidget(BitBtn2);
    closing->addWidget(BitBtn4);
    ChainTabOrder({ComboBox4, Button1, Button2, ComboBox2, ComboBox5});
    ChainTabOrder({Edit2, WidthLock, Edit3, HeightLock, BitBtn1});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textGroup);
    layout->addWidget(boxGroup);
    layout->addWidget(typeGroup);
    layout->addWidget(Panel10);
    layout->addLayout(closing);

    // The signals are connected only now, after all controls exist. Filling ComboBox1 above
    // already changes its current text, and AutomaticSizing would then have used WidthLock and
    // Edit2 before they were created.
    connect(Edit1, &QLineEdit::textChanged, this, &TForm11::AutomaticSizing);
    connect(ComboBox1, &QComboBox::currentTextChanged, this, &TForm11::AutomaticSizing);
    connect(ComboBox3, &QComboBox::currentTextChanged, this, &TForm11::AutomaticSizing);
    connect(ComboBox4, &QComboBox::currentTextChanged, this, &TForm11::AutomaticSizing);
    connect(BitBtn3, &QPushButton::clicked, this, [this] {
        ColourButtonClick(chosenFontColor_, PaintBox1);
        // A colour does not change the text's extent, so only the sample is refreshed and the
        // sizes stay.
        ApplySampleFont();
    });
    connect(Button1, &QPushButton::clicked, this, [this] { ColourButtonClick(chosenBorderColor_, PaintBox2); });
    connect(Button2, &QPushButton::clicked, this, [this] { ColourButtonClick(chosenFillColor_, PaintBox3); });
    connect(WidthLock, &QToolButton::clicked, this, &TForm11::WidthLockClick);
    connect(HeightLock, &QToolButton::clicked, this, &TForm11::HeightLockClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm11::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm11::BitBtn2Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TForm11::BitBtn4Click);
}

// The label has to stay alive until the dialog closes, as the handlers write through label_. The
// pointer is cleared afterwards, and the handlers that use it check it for null.
void TForm11::Edit(RepRec& label, bool outsideBody)
{
    label_ = &label;
    outsideBody_ = outsideBody;
    ShowModal(*this);
    label_ = nullptr;
}

void TForm11::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Edit has set label_ by now, so each opening loads the label it was called for.
    FormActivate();
}

int TForm11::StyleNumber() const
{
    // Without a selection the index is -1, which would read as both bits set; it counts as Normal
    // instead.
    return std::max(0, ComboBox4->currentIndex());
}

// Edit1 shows its text in the face, size, style and colour chosen.
void TForm11::ApplySampleFont()
{
    // Index 3 has both bits set and gives bold italic; index 2 gives italic alone.
    const int style = StyleNumber();
    Edit1->setFont(DesignerFont(FromQt(ComboBox1->currentText()), Number(ComboBox3->currentText()), (style & 1) != 0,
        (style & 2) != 0));
    QPalette palette = Edit1->palette();
    palette.setColor(QPalette::Text, TemplateColour(chosenFontColor_));
    Edit1->setPalette(palette);
}

void TForm11::FormActivate()
{
    if (!label_)
        return;
    const RepRec& label = *label_;
    chosenFontColor_ = label.FontColor;
    chosenBorderColor_ = label.BorderColor;
    chosenFillColor_ = label.FillColor;
    PaintBox1->SetColour(chosenFontColor_);
    PaintBox2->SetColour(chosenBorderColor_);
    PaintBox3->SetColour(chosenFillColor_);

    // A face that is not installed stays in the list, so OK does not lose the label's choice.
    const QString face = ToQt(label.FontName);
    if (!face.isEmpty() && ComboBox1->findText(face) < 0)
        ComboBox1->insertItem(0, face);
    // An empty or unknown name finds nothing and leaves the box without a selection, which
    // BitBtn1Click stores as an empty name.
    ComboBox1->setCurrentIndex(ComboBox1->findText(face));
    ComboBox3->setEditText(QString::number(label.FontSize));
    ComboBox4->setCurrentIndex((label.Bold ? 1 : 0) | (label.Italic ? 2 : 0));
    ComboBox2->setEditText(QString::number(label.BorderWidth));
    Edit1->setText(ToQt(label.Text));
    // Called directly because the setters above send no signal when a value equals the one already
    // shown, and a new colour sends none at all.
    ApplySampleFont();
    // The text of a variable label cannot be typed over, though its font, colours and size can
    // still be changed.
    Edit1->setReadOnly(label.IsVariable);

    // The size goes in after the text and font, since setting those runs AutomaticSizing, which
    // would replace the label's own size with a computed one. The subtraction is done in 64 bits
    // so that extreme edges cannot overflow.
    Edit2->setText(QString::number(std::int64_t{label.Right} - label.Left));
    Edit3->setText(QString::number(std::int64_t{label.Bottom} - label.Top));
    Panel10->setTitle(QStringLiteral("Size (in pixels, %1 pixels is 1\"/2.54cm)").arg(kDesignerResolution));
    WidthLock->setChecked(widthLocked_);
    HeightLock->setChecked(heightLocked_);

    if (outsideBody_) {
        CheckBox1->setEnabled(false);
        CheckBox1->setChecked(false);
    } else if (label.IsVariable) {
        // The tick is left as the previous label had it. It has no effect, because BitBtn1Click
        // stores EveryIteration as false while the box is disabled.
        CheckBox1->setEnabled(false);
    } else {
        CheckBox1->setEnabled(true);
        CheckBox1->setChecked(label.EveryIteration);
    }
    // The six texts cover levels 0 to 5. For any other level the box shows its placeholder, both
    // controls are disabled, and OK stores -1.
    if (label.Level < 0 || label.Level >= static_cast<int>(std::size(kLevels))) {
        ComboBox5->setCurrentIndex(-1);
        ComboBox5->setEnabled(false);
        CheckBox1->setEnabled(false);
    } else {
        ComboBox5->setCurrentIndex(label.Level);
        // Levels from kModel upwards are shown but cannot be changed here.
        ComboBox5->setEnabled(label.Level < level::kModel);
    }
    Edit1->setFocus();
}

void TForm11::AutomaticSizing()
{
    // This has to come first, because the measurement below uses the font it gives to Edit1.
    ApplySampleFont();
    const TextExtent box = BoxSizeForText(DesignerTextExtent(Edit1->font(), Edit1->text()));
    // A locked side keeps the number in its field while the other one still follows the text.
    if (!WidthLock->isChecked())
        Edit2->setText(QString::number(box.width));
    if (!HeightLock->isChecked())
        Edit3->setText(QString::number(box.height));
}

// The colour is taken by reference, so one handler serves the font, border and fill colours and
// updates the matching strip.
void TForm11::ColourButtonClick(std::uint32_t& colour, ColourStrip* strip)
{
    const std::string hex = Hex(colour);
    const bool known = std::any_of(customColours_.begin(), customColours_.end(),
        [&](const std::string& entry) { return entry.find(hex) != std::string::npos; });
    // The current colour joins the list before the dialog opens and stays there even if the choice
    // is cancelled; white and black are left out. The remainder is taken before the addition, so
    // the first entry for 1234 reads "ColorA=1234", the sixteenth starts with ColorP, and the
    // seventeenth with ColorA again.
    if (!known && hex != "FFFFFF" && hex != "0")
        customColours_.push_back(std::string("Color") + static_cast<char>('A' + customColours_.size() % 16) + "=" + hex);
    // No choice leaves both the colour and its strip as they were.
    if (const auto chosen = dialogs().ChooseColour(colour, customColours_)) {
        colour = *chosen;
        strip->SetColour(colour);
    }
}

void TForm11::WidthLockClick()
{
    // Remembered in a member so that FormActivate can set the padlock again for the next label.
    widthLocked_ = WidthLock->isChecked();
}

void TForm11::HeightLockClick()
{
    heightLocked_ = HeightLock->isChecked();
}

void TForm11::BitBtn1Click()
{
    if (!label_) {
        accept();
        return;
    }
    RepRec& label = *label_;
    label.Text = FromQt(Edit1->text());
    label.FontSize = Number(ComboBox3->currentText());
    label.Bold = (StyleNumber() & 1) != 0;
    label.Italic = (StyleNumber() & 2) != 0;
    label.FontColor = chosenFontColor_;
    // Without a selection the name becomes empty, matching how FormActivate displays an empty
    // name.
    label.FontName = ComboBox1->currentIndex() < 0 ? std::string() : FromQt(ComboBox1->currentText());
    // The fields hold a size while the label stores its edges: Left 40 and a width of 120 give
    // Right 160. The sum is formed in 64 bits and then limited, as a large typed number could pass
    // the 32-bit range.
    label.Right = ClampToInt32(std::int64_t{label.Left} + Number(Edit2->text()));
    label.Bottom = ClampToInt32(std::int64_t{label.Top} + Number(Edit3->text()));
    // Text, font and edges must already be stored, since the extent is measured from the label
    // itself and the text is centred in its new box.
    CentreText(label, LabelTextExtent(label));
    label.BorderColor = chosenBorderColor_;
    label.BorderWidth = Number(ComboBox2->currentText());
    label.FillColor = chosenFillColor_;
    // A disabled box counts as unticked, whatever it shows.
    label.EveryIteration = CheckBox1->isEnabled() && CheckBox1->isChecked();
    // With no level selected this stores -1, which FormActivate shows as "Not Applicable" next
    // time.
    label.Level = ComboBox5->currentIndex();
    accept();
}

void TForm11::BitBtn2Click()
{
    // None of the pending values reach the label, but its text position may still change, because
    // the old text is centred in the old box.
    if (label_)
        CentreText(*label_, LabelTextExtent(*label_));
    // The base class is named on purpose: a plain reject() would call the override below, which
    // calls this method again without end.
    QDialog::reject();
}

// Qt calls this for the Escape key, so leaving that way does the same as the Cancel button.
void TForm11::reject()
{
    BitBtn2Click();
}

void TForm11::BitBtn4Click()
{
    // Takes the values now in the controls, whether or not they are later confirmed with OK. The
    // label is left alone and the dialog stays open.
    RepRec& defaults = comVars().Template.DefaultLabel;
    defaults.FillColor = chosenFillColor_;
    defaults.BorderColor = chosenBorderColor_;
    defaults.BorderWidth = Number(ComboBox2->currentText());
    defaults.FontName = FromQt(ComboBox1->currentText());
    defaults.Bold = (StyleNumber() & 1) != 0;
    defaults.Italic = (StyleNumber() & 2) != 0;
    defaults.FontSize = Number(ComboBox3->currentText());
    defaults.FontColor = chosenFontColor_;
}

} // namespace evenmarch
