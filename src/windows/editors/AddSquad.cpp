/*
 * Adds models of one catalogue entry to the squad being edited, working on the shared comVars()
 * state. Showing the dialog lists the entries of the current troop type. A selection is turned
 * back into a catalogue index, and SetLimits works out the count still allowed from the entry and
 * from the rows in the squad editor's grid. OK writes new lines into ModelsUnderEdit and then
 * tells the squad editor, which must outlive this dialog as it is held by reference.
 */
#include "AddSquad.h"

#include "Squads.h"
#include "model/ComVars.h"
#include "model/ModelLines.h"
#include "model/Text.h"
#include "model/TroopTypes.h"
#include "platform/TextConversion.h"
#include "platform/TroopIcons.h"
#include "windows/WindowLook.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

namespace evenmarch {

namespace {

// The list's background: the troop type's picture, large and faint, in the lower right corner.
QPixmap ListBackground(int iconIndex, QSize size)
{
    // The side is two thirds of the shorter edge, multiplied before dividing to keep the
    // whole-number result exact: a list of 300 by 240 gives 160, drawn from x 132 and y 72, which
    // leaves 8 pixels at the right and at the bottom.
    QPixmap background(size);
    background.fill(Qt::white);
    QPainter painter(&background);
    painter.setOpacity(0.15);
    const int side = std::min(size.width(), size.height()) * 2 / 3;
    painter.drawPixmap(size.width() - side - 8, size.height() - side - 8, TroopPixmap(iconIndex, side));
    return background;
}

} // namespace

TForm5::TForm5(TForm3& squadEditor, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , squadEditor_(squadEditor)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Add Model(s) to Squad"));
    setModal(true);

    CoolLabel1 = MakeLabel(this, "CoolLabel1", QStringLiteral("Available Models in "));
    CoolListBox1 = MakeListBox(this, "CoolListBox1");
    CoolListBox1->setMinimumSize(260, 200);
    CoolLabel1->setBuddy(CoolListBox1);
    QLabel* countLabel = MakeLabel(this, "CoolLabel2", QStringLiteral("Number of models:"));
    TrackBar1 = new QSlider(Qt::Horizontal, this);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setTickInterval(1);
    TrackBar1->setPageStep(1);
    countLabel->setBuddy(TrackBar1);
    Label1 = MakeLabel(this, "Label1", QStringLiteral("1"));
    Label2 = MakeLabel(this, "Label2", QStringLiteral("1"));
    Panel1 = MakePanel(this, "Panel1", kNavy);
    Panel1->setMinimumSize(50, 30);
    Panel1->setText(QStringLiteral("1"));

    CoolCheckRadioGroup1 = new QGroupBox(this);
    CoolCheckRadioGroup1->setObjectName(QStringLiteral("CoolCheckRadioGroup1"));
    sameCharacteristics_ = new QRadioButton(QStringLiteral("All models have the same characteristics"), CoolCheckRadioGroup1);
    differentCharacteristics_ = new QRadioButton(QStringLiteral("Models have different characteristics"), CoolCheckRadioGroup1);
    sameCharacteristics_->setChecked(true);
    auto* choices = new QVBoxLayout(CoolCheckRadioGroup1);
    choices->addWidget(sameCharacteristics_);
    choices->addWidget(differentCharacteristics_);
    CoolCheckRadioGroup1->setEnabled(false);

    BitBtn1 = MakeButton(this, "BitBtn1", QStringLiteral("OK"));
    BitBtn1->setDefault(true);
    BitBtn2 = MakeButton(this, "BitBtn2", QStringLiteral("Cancel"));

    auto* bar = new QHBoxLayout;
    bar->addWidget(Label1);
    bar->addWidget(TrackBar1, 1);
    bar->addWidget(Label2);
    bar->addWidget(Panel1);
    auto* closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(BitBtn1);
    closing->addWidget(BitBtn2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CoolLabel1);
    layout->addWidget(CoolListBox1);
    layout->addWidget(countLabel);
    layout->addLayout(bar);
    layout->addWidget(CoolCheckRadioGroup1);
    layout->addLayout(closing);

    // Connected last, so the first values set above do not run the handlers.
    connect(CoolListBox1, &QListWidget::itemSelectionChanged, this, &TForm5::CoolListBox1Click);
    connect(TrackBar1, &QSlider::valueChanged, this, &TForm5::TrackBar1Change);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm5::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm5::showEvent(QShowEvent* event)
{
    // Refilled at each showing, since the current troop type may have changed in the shared state
    // since the last one.
    QDialog::showEvent(event);
    FormActivate();
}

void TForm5::FormActivate()
{
    const ComVars& vars = comVars();
    // Without this reset, OK pressed before any selection would add the entry chosen at an earlier
    // showing.
    chosenEntry_ = 0;
    const TroopTypeInfo* type = FindTroopType(vars.CurrentTroopType);
    QPalette palette = CoolListBox1->palette();
    palette.setBrush(QPalette::Base, QBrush(ListBackground(type ? type->iconIndex : 0, CoolListBox1->size())));
    CoolListBox1->setPalette(palette);
    if (type)
        CoolLabel1->setText(QStringLiteral("Available Models in ") + QString::fromLatin1(type->plural));

    // Back to a single fixed position until an entry is selected. If the slider stood higher, the
    // new range moves it to 1 and its signal updates Panel1.
    TrackBar1->setRange(1, 1);
    TrackBar1->setValue(1);
    TrackBar1->setEnabled(false);
    Label1->setText(QStringLiteral("1"));
    Label2->setText(QStringLiteral("1"));
    CoolCheckRadioGroup1->setEnabled(false);

    CoolListBox1->clear();
    // Catalogue indexes start at 1, which leaves 0 free to mean no choice. The first entry with an
    // empty name ends the catalogue, so an entry behind such a gap would not be listed.
    for (int index = 1; index <= ComVars::kCatalogueSize && !vars.Entry(index).Name.empty(); ++index) {
        if (vars.Entry(index).TroopType == vars.CurrentTroopType)
            CoolListBox1->addItem(ToQt(vars.Entry(index).Name));
    }
}

void TForm5::CoolListBox1Click()
{
    const QList<QListWidgetItem*> selected = CoolListBox1->selectedItems();
    // Clearing the selection also raises this signal, and there is no item to read then.
    if (selected.isEmpty())
        return;
    TrackBar1->setEnabled(true);
    const ComVars& vars = comVars();
    // The items carry only their text, so the entry is looked up again by name, together with the
    // same troop type that filtered the list.
    chosenEntry_ = vars.FindEntry(FromQt(selected.constFirst()->text()), vars.CurrentTroopType);
    SetLimits();
}

void TForm5::SetLimits()
{
    const ComVars& vars = comVars();
    std::int64_t already = 0;
    // Row 0 is skipped. Column 1 holds the name that is matched to the entry and column 0 the
    // number of models.
    for (int row = 1; row < squadEditor_.GridRowCount(); ++row) {
        if (vars.FindEntry(FromQt(squadEditor_.GridCell(1, row)), vars.CurrentTroopType) == chosenEntry_) {
            already = LenientNumber(FromQt(squadEditor_.GridCell(0, row)));
            break;
        }
    }
    const AllModelRec& entry = vars.Entry(chosenEntry_);
    // What the squad already holds is taken off both limits. With a minimum of 5, a maximum of 10
    // and 3 models present, 2 to 7 may be added. The upper limit is also held to what one line can
    // count, and the lower one never starts below 1.
    std::int64_t maximum = std::min<std::int64_t>(entry.MaxModels - already, kMostModelsPerLine);
    std::int64_t minimum = std::max<std::int64_t>(entry.MinModels - already, 1);
    // The entry is used up: with 10 of 10 present the maximum comes out as 0, and both limits
    // become 0, so the slider offers no models.
    if (maximum < 1) {
        maximum = 0;
        minimum = 0;
    }
    // A lower limit above the upper one, as when 5 are needed but only 3 allowed, is brought down
    // to the upper one so that the range stays valid.
    minimum = std::min(minimum, maximum);
    // The range is set before the value, which the slider would otherwise cut to the range of the
    // entry selected before.
    TrackBar1->setRange(static_cast<int>(minimum), static_cast<int>(maximum));
    Label2->setText(QString::number(maximum));
    Label1->setText(QString::number(minimum));
    TrackBar1->setValue(static_cast<int>(minimum));
}

void TForm5::TrackBar1Change(int position)
{
    // Each change of the count returns to equal characteristics, and the choice is open only from
    // 2 models up.
    Panel1->setText(QString::number(position));
    sameCharacteristics_->setChecked(true);
    CoolCheckRadioGroup1->setEnabled(position >= 2);
}

void TForm5::BitBtn1Click()
{
    ComVars& vars = comVars();
    if (chosenEntry_) {
        const AllModelRec& entry = vars.Entry(chosenEntry_);
        const int position = TrackBar1->value();
        std::vector<ModelRec> lines;
        // A count of 3 becomes one line of three models here, or three lines of one model each in
        // the other branch. The cast to one byte loses nothing, as SetLimits caps the slider at
        // 255. A count of 0 makes no line.
        if (sameCharacteristics_->isChecked()) {
            if (position > 0)
                lines.push_back(NewModelLine(entry, static_cast<std::uint8_t>(position)));
        } else {
            lines.assign(static_cast<std::size_t>(position), NewModelLine(entry, 1));
        }
        auto& models = vars.ModelsUnderEdit;
        auto next = lines.begin();
        // A squad whose only line is a placeholder has it overwritten by the first new line
        // instead of keeping it in front. With three new lines, one replaces the placeholder and
        // two are appended, giving three in all; next has moved past the line already used.
        if (next != lines.end() && models.size() == 1 && IsPlaceholder(models.front()))
            models.front() = std::move(*next++);
        models.insert(models.end(), std::make_move_iterator(next), std::make_move_iterator(lines.end()));
    }
    // Called after ModelsUnderEdit has its new lines, so the editor finds them there.
    squadEditor_.ModelsChanged();
    accept();
}

} // namespace evenmarch
