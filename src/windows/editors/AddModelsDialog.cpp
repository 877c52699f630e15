#include "AddModelsDialog.h"

#include "SquadEditor.h"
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
    QPixmap background(size);
    background.fill(Qt::white);
    QPainter painter(&background);
    painter.setOpacity(0.15);
    const int side = std::min(size.width(), size.height()) * 2 / 3;
    painter.drawPixmap(size.width() - side - 8, size.height() - side - 8, TroopPixmap(iconIndex, side));
    return background;
}

} // namespace

AddModelsDialog::AddModelsDialog(SquadEditor& squadEditor, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , squadEditor_(squadEditor)
{
    setObjectName(QStringLiteral("AddModelsDialog"));
    setWindowTitle(QStringLiteral("Add Model(s) to Squad"));
    setModal(true);

    entriesCaption = MakeLabel(this, "entriesCaption", QStringLiteral("Available Models in "));
    entryList = MakeListBox(this, "entryList");
    entryList->setMinimumSize(260, 200);
    entriesCaption->setBuddy(entryList);
    QLabel* countCaption = MakeLabel(this, "countCaption", QStringLiteral("Number of models:"));
    countSlider = new QSlider(Qt::Horizontal, this);
    countSlider->setObjectName(QStringLiteral("countSlider"));
    countSlider->setTickPosition(QSlider::TicksBelow);
    countSlider->setTickInterval(1);
    countSlider->setPageStep(1);
    countCaption->setBuddy(countSlider);
    minimumLabel = MakeLabel(this, "minimumLabel", QStringLiteral("1"));
    maximumLabel = MakeLabel(this, "maximumLabel", QStringLiteral("1"));
    countLabel = MakePanel(this, "countLabel", kNavy);
    countLabel->setMinimumSize(50, 30);
    countLabel->setText(QStringLiteral("1"));

    linesGroup = new QGroupBox(this);
    linesGroup->setObjectName(QStringLiteral("linesGroup"));
    sameCharacteristicsButton = new QRadioButton(QStringLiteral("All models have the same characteristics"), linesGroup);
    differentCharacteristicsButton = new QRadioButton(QStringLiteral("Models have different characteristics"), linesGroup);
    sameCharacteristicsButton->setChecked(true);
    auto* choices = new QVBoxLayout(linesGroup);
    choices->addWidget(sameCharacteristicsButton);
    choices->addWidget(differentCharacteristicsButton);
    linesGroup->setEnabled(false);

    okButton = MakeButton(this, "okButton", QStringLiteral("OK"));
    okButton->setDefault(true);
    cancelButton = MakeButton(this, "cancelButton", QStringLiteral("Cancel"));

    auto* bar = new QHBoxLayout;
    bar->addWidget(minimumLabel);
    bar->addWidget(countSlider, 1);
    bar->addWidget(maximumLabel);
    bar->addWidget(countLabel);
    auto* closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(okButton);
    closing->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(entriesCaption);
    layout->addWidget(entryList);
    layout->addWidget(countCaption);
    layout->addLayout(bar);
    layout->addWidget(linesGroup);
    layout->addLayout(closing);

    connect(entryList, &QListWidget::itemSelectionChanged, this, &AddModelsDialog::onEntrySelected);
    connect(countSlider, &QSlider::valueChanged, this, &AddModelsDialog::onCountChanged);
    connect(okButton, &QPushButton::clicked, this, &AddModelsDialog::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void AddModelsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    onShown();
}

void AddModelsDialog::onShown()
{
    const ComVars& vars = comVars();
    chosenEntry_ = 0;
    const TroopTypeInfo* type = FindTroopType(vars.CurrentTroopType);
    QPalette palette = entryList->palette();
    palette.setBrush(QPalette::Base, QBrush(ListBackground(type ? type->iconIndex : 0, entryList->size())));
    entryList->setPalette(palette);
    if (type)
        entriesCaption->setText(QStringLiteral("Available Models in ") + QString::fromLatin1(type->plural));

    countSlider->setRange(1, 1);
    countSlider->setValue(1);
    countSlider->setEnabled(false);
    minimumLabel->setText(QStringLiteral("1"));
    maximumLabel->setText(QStringLiteral("1"));
    linesGroup->setEnabled(false);

    entryList->clear();
    for (int index = 1; index <= ComVars::kCatalogueSize && !vars.Entry(index).Name.empty(); ++index) {
        if (vars.Entry(index).TroopType == vars.CurrentTroopType)
            entryList->addItem(ToQt(vars.Entry(index).Name));
    }
}

void AddModelsDialog::onEntrySelected()
{
    const QList<QListWidgetItem*> selected = entryList->selectedItems();
    if (selected.isEmpty())
        return;
    countSlider->setEnabled(true);
    const ComVars& vars = comVars();
    chosenEntry_ = vars.FindEntry(FromQt(selected.constFirst()->text()), vars.CurrentTroopType);
    SetLimits();
}

void AddModelsDialog::SetLimits()
{
    const ComVars& vars = comVars();
    std::int64_t already = 0;
    for (int row = 1; row < squadEditor_.GridRowCount(); ++row) {
        if (vars.FindEntry(FromQt(squadEditor_.GridCell(1, row)), vars.CurrentTroopType) == chosenEntry_) {
            already = LenientNumber(FromQt(squadEditor_.GridCell(0, row)));
            break;
        }
    }
    const AllModelRec& entry = vars.Entry(chosenEntry_);
    std::int64_t maximum = std::min<std::int64_t>(entry.MaxModels - already, kMostModelsPerLine);
    std::int64_t minimum = std::max<std::int64_t>(entry.MinModels - already, 1);
    if (maximum < 1) {
        maximum = 0;
        minimum = 0;
    }
    minimum = std::min(minimum, maximum);
    countSlider->setRange(static_cast<int>(minimum), static_cast<int>(maximum));
    maximumLabel->setText(QString::number(maximum));
    minimumLabel->setText(QString::number(minimum));
    countSlider->setValue(static_cast<int>(minimum));
}

void AddModelsDialog::onCountChanged(int position)
{
    countLabel->setText(QString::number(position));
    sameCharacteristicsButton->setChecked(true);
    linesGroup->setEnabled(position >= 2);
}

void AddModelsDialog::onOkClicked()
{
    ComVars& vars = comVars();
    if (chosenEntry_) {
        const AllModelRec& entry = vars.Entry(chosenEntry_);
        const int position = countSlider->value();
        std::vector<ModelRec> lines;
        if (sameCharacteristicsButton->isChecked()) {
            if (position > 0)
                lines.push_back(NewModelLine(entry, static_cast<std::uint8_t>(position)));
        } else {
            lines.assign(static_cast<std::size_t>(position), NewModelLine(entry, 1));
        }
        auto& models = vars.ModelsUnderEdit;
        auto next = lines.begin();
        if (next != lines.end() && models.size() == 1 && IsPlaceholder(models.front()))
            models.front() = std::move(*next++);
        models.insert(models.end(), std::make_move_iterator(next), std::make_move_iterator(lines.end()));
    }
    squadEditor_.ModelsChanged();
    accept();
}

} // namespace evenmarch
