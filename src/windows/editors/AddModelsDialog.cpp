/*
 * Offers the catalogue entries a SquadDraft has for its troop type and hands the chosen one back
 * to that draft with a number of models. Choose lends the draft for one modal run, and showing the
 * dialog refills the list from it. Selecting an item sets chosenEntry_ and asks the draft for
 * limits, which set the slider; the slider's signal in turn updates the number panel and the
 * choice of one line or several. The list's handlers and the OK handler check squad_ first, as it
 * is null outside Choose, and an entry of 0 means that nothing is chosen.
 */
#include "AddModelsDialog.h"

#include "model/Race.h"
#include "model/SquadDraft.h"
#include "model/TroopTypes.h"
#include "platform/Modal.h"
#include "platform/TextConversion.h"
#include "platform/TroopIcons.h"
#include "windows/WindowLook.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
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
    // The picture's side is two thirds of the shorter edge, with a margin of 8 pixels. A list of
    // 260 by 200 gives 200 * 2 / 3 = 133, drawn from x 119 and y 59. The white is filled in before
    // the opacity is set, so only the picture is faint.
    QPixmap background(size);
    background.fill(Qt::white);
    QPainter painter(&background);
    painter.setOpacity(0.15);
    const int side = std::min(size.width(), size.height()) * 2 / 3;
    painter.drawPixmap(size.width() - side - 8, size.height() - side - 8, TroopPixmap(iconIndex, side));
    return background;
}

} // namespace

namespace {

// Each list item carries its catalogue index under this role, so a choice is read back by number
// and does not depend on the text shown.
constexpr int kEntryRole = Qt::UserRole + 1;

} // namespace

AddModelsDialog::AddModelsDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("AddModelsDialog"));
    setWindowTitle(QStringLiteral("Add Model(s) to Squad"));
    setModal(true);

    entriesCaption = MakeLabel(this, "entriesCaption", QStringLiteral("Available Models in "));
    entryFilterEdit = new QLineEdit(this);
    entryFilterEdit->setObjectName(QStringLiteral("entryFilterEdit"));
    entryFilterEdit->setPlaceholderText(QStringLiteral("Type to find an entry"));
    entryFilterEdit->setClearButtonEnabled(true);
    // The dialog sees the keys of the filter box and of the list before they do; eventFilter gives
    // Enter and Down their meaning here.
    entryFilterEdit->installEventFilter(this);
    entryList = MakeListBox(this, "entryList");
    entryList->installEventFilter(this);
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
    sameCharacteristicsButton
        = new QRadioButton(QStringLiteral("All models have the same characteristics"), linesGroup);
    differentCharacteristicsButton
        = new QRadioButton(QStringLiteral("Models have different characteristics"), linesGroup);
    sameCharacteristicsButton->setChecked(true);
    auto* choices = new QVBoxLayout(linesGroup);
    choices->addWidget(sameCharacteristicsButton);
    choices->addWidget(differentCharacteristicsButton);
    // One model alone cannot differ from the others, so this choice stays disabled until the count
    // reaches 2.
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
    layout->addWidget(entryFilterEdit);
    layout->addWidget(entryList);
    layout->addWidget(countCaption);
    layout->addLayout(bar);
    layout->addWidget(linesGroup);
    layout->addLayout(closing);

    // Connected after the widgets have their first values, so none of the setup above runs a
    // handler.
    connect(entryList, &QListWidget::itemSelectionChanged, this, &AddModelsDialog::onEntrySelected);
    connect(entryFilterEdit, &QLineEdit::textChanged, this, &AddModelsDialog::onFilterChanged);
    connect(countSlider, &QSlider::valueChanged, this, &AddModelsDialog::onCountChanged);
    connect(okButton, &QPushButton::clicked, this, &AddModelsDialog::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

bool AddModelsDialog::Choose(SquadDraft& squad)
{
    // The pointer must be set before the dialog is shown, since onShown reads the draft from it,
    // and it is cleared afterwards so that no pointer to the caller's draft is kept.
    squad_ = &squad;
    const bool chosen = ShowModal(*this) == QDialog::Accepted;
    squad_ = nullptr;
    return chosen;
}

void AddModelsDialog::showEvent(QShowEvent* event)
{
    // The contents are rebuilt at each showing, so the same dialog can serve one squad after
    // another.
    QDialog::showEvent(event);
    onShown();
}

void AddModelsDialog::onShown()
{
    // New rows are not checked against the filter, so text left from an earlier showing would
    // stand above a list it does not narrow.
    entryFilterEdit->clear();
    entryFilterEdit->setFocus();
    const TroopTypeInfo* type = squad_ ? FindTroopType(squad_->TroopType()) : nullptr;
    QPalette palette = entryList->palette();
    // The picture is made for the list's size at this moment. Without a known troop type, icon 0
    // is used and the caption keeps its text.
    palette.setBrush(QPalette::Base, QBrush(ListBackground(type ? type->iconIndex : 0, entryList->size())));
    entryList->setPalette(palette);
    if (type)
        entriesCaption->setText(QStringLiteral("Available Models in ") + QString::fromLatin1(type->plural));

    ForgetChoice();

    entryList->clear();
    if (!squad_)
        return;
    for (const int entry : squad_->EntriesOnOffer()) {
        auto* item = new QListWidgetItem(ToQt(squad_->LoadedRace().Entry(entry).name));
        item->setData(kEntryRole, entry);
        entryList->addItem(item);
    }
}

void AddModelsDialog::ForgetChoice()
{
    // Narrowing the range to 1..1 pulls the slider along: from 4 it drops to 1, and its signal
    // sets the number panel to 1 and goes back to equal characteristics. The minimum and maximum
    // labels follow no signal, so they are set by hand.
    chosenEntry_ = 0;
    countSlider->setRange(1, 1);
    countSlider->setValue(1);
    countSlider->setEnabled(false);
    minimumLabel->setText(QStringLiteral("1"));
    maximumLabel->setText(QStringLiteral("1"));
    linesGroup->setEnabled(false);
}

void AddModelsDialog::onFilterChanged(const QString& text)
{
    // Names may be Windows-1252 bytes: compared as shown.
    for (int row = 0; row < entryList->count(); ++row) {
        // Rows are hidden, not removed, so they keep their indexes and come back when the text
        // gets shorter. The text may stand anywhere in the name: "ar" keeps both "Archer" and
        // "Guard". An empty text keeps every row.
        QListWidgetItem* item = entryList->item(row);
        item->setHidden(!item->text().contains(text, Qt::CaseInsensitive));
    }
    // An entry the filter hides is not chosen.
    const QList<QListWidgetItem*> selected = entryList->selectedItems();
    // Hiding a row does not deselect it, so OK could still add an entry that is out of sight.
    // Clearing the selection is not enough, because onEntrySelected returns early on an empty
    // selection and leaves chosenEntry_ and the limits as they were; ForgetChoice resets them.
    if (!selected.isEmpty() && selected.constFirst()->isHidden()) {
        entryList->clearSelection();
        ForgetChoice();
    }
}

QListWidgetItem* AddModelsDialog::FirstShownEntry() const
{
    for (int row = 0; row < entryList->count(); ++row) {
        if (!entryList->item(row)->isHidden())
            return entryList->item(row);
    }
    // The filter has hidden every row, or the list is empty; callers must check for this.
    return nullptr;
}

void AddModelsDialog::PickShownEntry()
{
    // The current item can be hidden by a later filter text, so it counts only while it is shown.
    QListWidgetItem* item = entryList->currentItem();
    if (!item || item->isHidden())
        item = FirstShownEntry();
    if (!item)
        return;
    entryList->setCurrentItem(item); // selected, so chosen as a click chooses it
    countSlider->setFocus();
}

bool AddModelsDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The event type is tested first because the cast to QKeyEvent below is valid only for key
    // events.
    if (event->type() == QEvent::KeyPress && (watched == entryFilterEdit || watched == entryList)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            PickShownEntry();
            // Enter is consumed even when no entry is shown; passed on, it would reach the default
            // OK button and close the dialog.
            return true;
        }
        if (watched == entryFilterEdit && key == Qt::Key_Down) {
            if (QListWidgetItem* first = FirstShownEntry()) {
                // Making the row current also selects it, so Down from the filter box already
                // chooses the first entry shown and sets its limits.
                entryList->setCurrentItem(first);
                entryList->setFocus();
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void AddModelsDialog::onEntrySelected()
{
    const QList<QListWidgetItem*> selected = entryList->selectedItems();
    // An empty selection also arrives here, when the filter clears it; there is no item to read
    // then.
    if (selected.isEmpty() || !squad_)
        return;
    countSlider->setEnabled(true);
    chosenEntry_ = selected.constFirst()->data(kEntryRole).toInt();
    SetLimits();
}

void AddModelsDialog::SetLimits()
{
    // The range goes in before the value, because a slider holds its value within its present
    // range. From a count of 7, limits of 2..9 leave the slider at 7 until the last line takes it
    // to 2; limits of 8..9 already push it to 8.
    const CountLimits limits = squad_->LimitsFor(chosenEntry_);
    countSlider->setRange(limits.minimum, limits.maximum);
    maximumLabel->setText(QString::number(limits.maximum));
    minimumLabel->setText(QString::number(limits.minimum));
    countSlider->setValue(limits.minimum);
}

void AddModelsDialog::onCountChanged(int position)
{
    // Any new count goes back to equal characteristics, so the other choice has to be made after
    // the number is set, and it can be made only from 2 models up.
    countLabel->setText(QString::number(position));
    sameCharacteristicsButton->setChecked(true);
    linesGroup->setEnabled(position >= 2);
}

void AddModelsDialog::onOkClicked()
{
    // With no entry chosen the draft is left as it is; otherwise the draft itself builds the lines
    // from the entry, the count and the choice.
    if (squad_ && chosenEntry_)
        squad_->AddModels(chosenEntry_, countSlider->value(), differentCharacteristicsButton->isChecked());
    accept();
}

} // namespace evenmarch
