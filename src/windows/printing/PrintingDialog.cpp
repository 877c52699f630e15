/*
 * Lets the user choose what to print, in which troop type order, through which template and with
 * which options. The constructor builds the controls, and onShown fits them to the unit selection
 * of the main window each time the dialog appears. ChosenSettings gathers the controls into a
 * PrintSettings, which OK stores in settings_ before closing, while Preview passes it to the main
 * window and leaves both settings_ and the dialog as they are. The first item of the selection
 * group can be the army list or the selected unit, so the code checks its text as well as its
 * index.
 */
#include "PrintingDialog.h"

#include "model/Messages.h"
#include "model/Race.h"
#include "model/TroopTypes.h"
#include "platform/Dialogs.h"
#include "platform/RadioGroup.h"
#include "platform/TextConversion.h"
#include "windows/WindowLook.h"
#include "windows/main/MainWindow.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace evenmarch {

namespace {

// What each item of the print order stands for.
constexpr int kTroopTypeCodeRole = Qt::UserRole;

} // namespace

PrintingDialog::PrintingDialog(PrintSettings& settings, MainWindow& mainWindow, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , settings_(settings)
    , mainWindow_(mainWindow)
{
    setObjectName(QStringLiteral("PrintingDialog"));
    setWindowTitle(QStringLiteral("Printing"));
    setModal(true);

    selectionGroup = new RadioGroup(QStringLiteral("  Army List Selection  "), this);
    selectionGroup->setObjectName(QStringLiteral("selectionGroup"));

    QLabel* orderTitle = MakeLabel(this, "printOrderCaption", QStringLiteral("Trooptype Print Order"));
    auto* orderPanel = new QFrame(this);
    orderPanel->setObjectName(QStringLiteral("printOrderPanel"));
    orderPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    printOrderList = MakeListBox(orderPanel, "printOrderList");
    // The caption is for the user and the code is what PrintOrder gives back. Both sit on the
    // item, so they move together when the order changes.
    for (const TroopTypeInfo& type : kTroopTypes) {
        auto* item = new QListWidgetItem(QString::fromLatin1(type.plural), printOrderList);
        item->setData(kTroopTypeCodeRole, QString::fromLatin1(type.code));
    }
    // Room for five rows and the frame: rows of 20 pixels and a frame of 1 give 102. The row
    // height is taken from the first item, so the list must be filled before this.
    printOrderList->setFixedHeight(printOrderList->sizeHintForRow(0) * 5 + 2 * printOrderList->frameWidth());
    orderTitle->setBuddy(printOrderList);
    moveUpButton = MakeButton(orderPanel, "moveUpButton", QStringLiteral("Move Trooptype &Up"));
    moveUpButton->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    moveDownButton = MakeButton(orderPanel, "moveDownButton", QStringLiteral("Move Trooptype &Down"));
    moveDownButton->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    // The numbers stand beside the list's rows, from its top whatever the panel's height.
    auto* numbers = new QVBoxLayout;
    numbers->setSpacing(0);
    // Starts the numbers below the list's frame. With no spacing and labels as high as a row,
    // number 3 begins at 1 + 2 * 20 = 41 pixels, just where the third row does.
    numbers->setContentsMargins(0, printOrderList->frameWidth(), 0, 0);
    for (int number = 1; number <= 5; ++number) {
        // The Latin-1 name is a temporary that lives only until this call ends.
        QLabel* label = MakeLabel(orderPanel, QStringLiteral("printOrderNumber%1").arg(number).toLatin1().constData(),
            QString::number(number));
        label->setFont(BoldFont(label->font()));
        label->setFixedHeight(printOrderList->sizeHintForRow(0));
        numbers->addWidget(label);
    }
    numbers->addStretch();
    auto* moves = new QVBoxLayout;
    moves->addWidget(moveUpButton);
    moves->addStretch();
    moves->addWidget(moveDownButton);
    auto* order = new QHBoxLayout(orderPanel);
    order->addLayout(numbers);
    order->addWidget(printOrderList, 1, Qt::AlignTop);
    order->addLayout(moves);

    QLabel* templateTitle = MakeLabel(this, "templateFileCaption", QStringLiteral("&Template file"));
    templateFileEdit = new QLineEdit(this);
    templateFileEdit->setObjectName(QStringLiteral("templateFileEdit"));
    templateTitle->setBuddy(templateFileEdit);
    browseTemplateButton = MakeButton(this, "browseTemplateButton", QStringLiteral("&Other file…"));
    browseTemplateButton->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    browseTemplateButton->setToolTip(QStringLiteral("Choose the template file"));
    fastPrintingCheckBox = new QCheckBox(QStringLiteral("&Fast printing on slow deskjet printers (no borders)"), this);
    fastPrintingCheckBox->setObjectName(QStringLiteral("fastPrintingCheckBox"));

    referenceSheetCheckBox = new QCheckBox(QStringLiteral("Add a reference &sheet of weapons and abilities"), this);
    referenceSheetCheckBox->setObjectName(QStringLiteral("referenceSheetCheckBox"));

    okButton = MakeButton(this, "okButton", QStringLiteral("OK"));
    okButton->setDefault(true);
    previewButton = MakeButton(this, "previewButton", QStringLiteral("Pre&view"));
    cancelButton = MakeButton(this, "cancelButton", QStringLiteral("Cancel"));

    auto* file = new QHBoxLayout;
    file->addWidget(templateFileEdit, 1);
    file->addWidget(browseTemplateButton);
    auto* closing = new QHBoxLayout;
    closing->addWidget(okButton);
    closing->addWidget(previewButton);
    closing->addStretch();
    closing->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(selectionGroup);
    layout->addWidget(orderTitle);
    layout->addWidget(orderPanel);
    layout->addWidget(templateTitle);
    CreateShippedTemplateButtons(layout);
    layout->addLayout(file);
    layout->addWidget(fastPrintingCheckBox);
    // Makes printReserveCheckBox, which the tab chain below puts in its place, so this has to come
    // before the chain.
    AddPrintReserveChoice(*layout);
    layout->addWidget(referenceSheetCheckBox);
    layout->addLayout(closing);

    connect(selectionGroup, &RadioGroup::Clicked, this, &PrintingDialog::onSelectionClicked);
    connect(moveUpButton, &QPushButton::clicked, this, &PrintingDialog::onMoveUpClicked);
    connect(moveDownButton, &QPushButton::clicked, this, &PrintingDialog::onMoveDownClicked);
    connect(browseTemplateButton, &QPushButton::clicked, this, &PrintingDialog::onBrowseTemplateClicked);
    connect(okButton, &QPushButton::clicked, this, &PrintingDialog::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(previewButton, &QPushButton::clicked, this, &PrintingDialog::onPreviewClicked);

    // Controls made out of the layout's order take their place in the tab chain.
    std::vector<QWidget*> chain{moveDownButton};
    chain.insert(chain.end(), shippedTemplateButtons.begin(), shippedTemplateButtons.end());
    chain.insert(chain.end(),
        {templateFileEdit, browseTemplateButton, fastPrintingCheckBox, printReserveCheckBox, referenceSheetCheckBox,
            okButton, previewButton, cancelButton});
    // Each call puts the second control directly after the first, so the pairs have to be linked
    // from front to back.
    for (std::size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

// The box starts from the stored setting; a change by the user reaches settings_ only through OK.
void PrintingDialog::AddPrintReserveChoice(QBoxLayout& layout)
{
    printReserveCheckBox = new QCheckBox(QStringLiteral("Print units in &reserve"), this);
    printReserveCheckBox->setObjectName(QStringLiteral("printReserveCheckBox"));
    printReserveCheckBox->setChecked(settings_.printReserve);
    layout.addWidget(printReserveCheckBox);
}

void PrintingDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    onShown();
}

// The order matters only when the whole army is printed, so the list and both buttons go on and
// off together. The casts give the braced list one element type, without which the loop would not
// compile.
void PrintingDialog::EnablePrintOrder(bool enabled)
{
    for (QWidget* control : {static_cast<QWidget*>(printOrderList), static_cast<QWidget*>(moveUpButton),
             static_cast<QWidget*>(moveDownButton)})
        control->setEnabled(enabled);
}

// Adds the selected unit behind what the group already holds, so an army list item has to be there
// before the dialog is shown to come first.
void PrintingDialog::onShown()
{
    EnablePrintOrder(true);
    if (mainWindow_.AnyUnitSelected()) {
        selectionGroup->AddItem(QString::fromLatin1(kSelectedUnitItem));
        // A count of 1 after adding means that the selected unit is the only choice, and a single
        // unit has no print order.
        if (selectionGroup->Count() == 1)
            EnablePrintOrder(false);
    }
    // Matches the enabling above: item 0 is the army list when there are two items, and the
    // selected unit when it stands alone.
    selectionGroup->SetItemIndex(0);
    okButton->setEnabled(!templateFileEdit->text().isEmpty());
    ShowTemplatePictures();
    // A preview needs a template just as printing does, so the button takes over the state of OK.
    previewButton->setEnabled(okButton->isEnabled());
}

// With both items present, index 0 turns the print order on and index 1 turns it off. With the
// selected unit alone, index 0 is that unit, and the text check in the second test turns the order
// off.
void PrintingDialog::onSelectionClicked()
{
    if (selectionGroup->ItemIndex() == 0 && selectionGroup->ItemText(0) == QLatin1String(kArmyListItem))
        EnablePrintOrder(true);
    if (selectionGroup->ItemText(0) == QLatin1String(kSelectedUnitItem) || selectionGroup->ItemIndex() == 1)
        EnablePrintOrder(false);
}

// Moves the neighbour above to below the current item, which itself stays in the list. With A, B,
// C and C current at row 2, B is taken from row 1 and put in at row 2, giving A, C, B with row 1
// current, so another click moves C on.
void PrintingDialog::onMoveUpClicked()
{
    const int row = printOrderList->currentRow();
    // The row is -1 without a current item and 0 at the top. A current item may also be
    // unselected, and then nothing moves.
    if (row <= 0 || !printOrderList->currentItem()->isSelected())
        return;
    printOrderList->insertItem(row, printOrderList->takeItem(row - 1));
    printOrderList->setCurrentRow(row - 1);
}

// The mirror of onMoveUpClicked: with A, B, C and A current at row 0, B is taken from row 1 and
// put in at row 0, giving B, A, C with row 1 current. The last row has no neighbour below and
// stays.
void PrintingDialog::onMoveDownClicked()
{
    const int row = printOrderList->currentRow();
    if (row < 0 || row >= printOrderList->count() - 1 || !printOrderList->currentItem()->isSelected())
        return;
    printOrderList->insertItem(row, printOrderList->takeItem(row + 1));
    printOrderList->setCurrentRow(row + 1);
}

// Cancelling the file dialog leaves the field and both buttons as they were.
void PrintingDialog::onBrowseTemplateClicked()
{
    if (const auto chosen = dialogs().OpenFile({"Evenmarch Templates|*.evr", "*.evr"})) {
        templateFileEdit->setText(ToQt(*chosen));
        okButton->setEnabled(true);
        previewButton->setEnabled(true);
    }
}

void PrintingDialog::onOkClicked()
{
    // Printing through no template would print empty pages; ask for one instead.
    if (templateFileEdit->text().isEmpty()) {
        dialogs().ErrorBox(messages::kNoTemplateChosen);
        return;
    }
    // Stored before accept closes the dialog, so whoever opened it finds the new settings when it
    // returns.
    settings_ = ChosenSettings();
    accept();
}

void PrintingDialog::onPreviewClicked()
{
    // The field can be emptied after the button was enabled, so it is checked again here.
    if (templateFileEdit->text().isEmpty()) {
        dialogs().ErrorBox(messages::kNoTemplateChosen);
        return;
    }
    // The second argument is true when the selected unit is to be shown instead of the whole army
    // list.
    mainWindow_.PreviewPrintJob(ChosenSettings(), !ArmyListChosen());
}

// Index 0 alone is not enough, since the selected unit takes that place when it is the only item.
bool PrintingDialog::ArmyListChosen() const
{
    return selectionGroup->ItemIndex() == 0 && selectionGroup->ItemText(0) == QLatin1String(kArmyListItem);
}

// Starts from a copy of settings_, so a setting without a control here keeps its value. The order
// is read even while its list is disabled for a single unit.
PrintSettings PrintingDialog::ChosenSettings() const
{
    PrintSettings chosen = settings_;
    chosen.fastPrinting = fastPrintingCheckBox->isChecked();
    chosen.templateFile = FromQt(templateFileEdit->text());
    chosen.order = PrintOrder();
    chosen.printReserve = printReserveCheckBox->isChecked();
    chosen.referenceSheet = referenceSheetCheckBox->isChecked();
    return chosen;
}

// Gives the troop type codes from the top row down, one for each row, so the row position is the
// printing position.
std::vector<std::string> PrintingDialog::PrintOrder() const
{
    std::vector<std::string> order;
    for (int row = 0; row < printOrderList->count(); ++row)
        order.push_back(printOrderList->item(row)->data(kTroopTypeCodeRole).toString().toStdString());
    return order;
}

} // namespace evenmarch
