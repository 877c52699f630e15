/*
 * Builds the modal dialog that collects the settings of a print run and hands them on when the
 * user confirms. The caller fills the radio group first; showing the window then runs
 * FormActivate, which may append the single-unit choice and settles which controls are enabled.
 * Confirming writes the template path and the fast-printing flag to the shared comVars() before
 * accept(), while cancelling leaves them as they were. The order of the troop types is not stored
 * there: it lives in the rows of the list box, and PrintOrder reads it from them.
 */
#include "Print.h"

#include "model/ComVars.h"
#include "model/Messages.h"
#include "model/TroopTypes.h"
#include "platform/Dialogs.h"
#include "platform/RadioGroup.h"
#include "platform/TextConversion.h"
#include "report/PrintEngine.h"
#include "windows/WindowLook.h"
#include "windows/main/Main.h"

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

// With CustomizeWindowHint just the hints named here apply, so the window has a title bar but no
// close button.
TForm6::TForm6(TForm1& mainWindow, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , mainWindow_(mainWindow)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Printing"));
    setModal(true);

    CoolCheckRadioGroup1 = new RadioGroup(QStringLiteral("  Army List Selection  "), this);
    CoolCheckRadioGroup1->setObjectName(QStringLiteral("CoolCheckRadioGroup1"));

    QLabel* orderTitle = MakeLabel(this, "Panel3", QStringLiteral("Trooptype Print Order"));
    auto* orderPanel = new QFrame(this);
    orderPanel->setObjectName(QStringLiteral("Panel2"));
    orderPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ListBox1 = MakeListBox(orderPanel, "ListBox1");
    // The rows show the plural names, and PrintOrder turns these same texts back into codes, so a
    // changed text must still be one TroopTypeCode knows.
    for (const TroopTypeInfo& type : kTroopTypes)
        ListBox1->addItem(QString::fromLatin1(type.plural));
    // Room for five rows and the frame above and below: rows of 18 pixels and a frame of 1 give
    // 92. The rows must be in the list by now, since an empty list has no height for row 0.
    ListBox1->setFixedHeight(ListBox1->sizeHintForRow(0) * 5 + 2 * ListBox1->frameWidth());
    orderTitle->setBuddy(ListBox1);
    UpButton = MakeButton(orderPanel, "UpButton", QStringLiteral("Move Trooptype &Up"));
    UpButton->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    DownButton = MakeButton(orderPanel, "DownButton", QStringLiteral("Move Trooptype &Down"));
    DownButton->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    // The numbers stand beside the list's rows, from its top whatever the panel's height.
    auto* numbers = new QVBoxLayout;
    numbers->setSpacing(0);
    // The top margin equals the list's frame, so that number 1 starts level with the first row.
    numbers->setContentsMargins(0, ListBox1->frameWidth(), 0, 0);
    for (int number = 1; number <= 5; ++number) {
        QLabel* label = MakeLabel(orderPanel, QStringLiteral("Label%1").arg(number).toLatin1().constData(),
            QString::number(number));
        label->setFont(BoldFont(label->font()));
        // Numbers as tall as the rows, without spacing, stay level with them down to the fifth.
        label->setFixedHeight(ListBox1->sizeHintForRow(0));
        numbers->addWidget(label);
    }
    numbers->addStretch();
    auto* moves = new QVBoxLayout;
    moves->addWidget(UpButton);
    moves->addStretch();
    moves->addWidget(DownButton);
    auto* order = new QHBoxLayout(orderPanel);
    order->addLayout(numbers);
    order->addWidget(ListBox1, 1, Qt::AlignTop);
    order->addLayout(moves);

    QLabel* templateTitle = MakeLabel(this, "Panel1", QStringLiteral("&Template file"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    templateTitle->setBuddy(Edit1);
    BitBtn3 = MakeButton(this, "BitBtn3", QString());
    BitBtn3->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    BitBtn3->setToolTip(QStringLiteral("Choose the template file"));
    CoolCheckRadioBox1 = new QCheckBox(QStringLiteral("&Fast printing on slow deskjet printers (no borders)"), this);
    CoolCheckRadioBox1->setObjectName(QStringLiteral("CoolCheckRadioBox1"));

    BitBtn1 = MakeButton(this, "BitBtn1", QStringLiteral("OK"));
    BitBtn1->setDefault(true);
    BitBtn2 = MakeButton(this, "BitBtn2", QStringLiteral("Cancel"));

    auto* file = new QHBoxLayout;
    file->addWidget(Edit1, 1);
    file->addWidget(BitBtn3);
    auto* closing = new QHBoxLayout;
    closing->addWidget(BitBtn1);
    closing->addStretch();
    closing->addWidget(BitBtn2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CoolCheckRadioGroup1);
    layout->addWidget(orderTitle);
    layout->addWidget(orderPanel);
    layout->addWidget(templateTitle);
    layout->addLayout(file);
    layout->addWidget(CoolCheckRadioBox1);
    layout->addLayout(closing);

    connect(CoolCheckRadioGroup1, &RadioGroup::Clicked, this, &TForm6::CoolCheckRadioGroup1Click);
    connect(UpButton, &QPushButton::clicked, this, &TForm6::UpButtonClick);
    connect(DownButton, &QPushButton::clicked, this, &TForm6::DownButtonClick);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm6::BitBtn3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm6::BitBtn1Click);
    // Cancel goes straight to reject, past the handler that writes to comVars().
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm6::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TForm6::EnableOrder(bool enabled)
{
    // The casts give the braced list one element type, without which the loop would not compile.
    for (QWidget* control : {static_cast<QWidget*>(ListBox1), static_cast<QWidget*>(UpButton), static_cast<QWidget*>(DownButton)})
        control->setEnabled(enabled);
}

// The single-unit item is appended on each call, so the group must be refilled before each show or
// the item would stand there twice. A count of 1 after appending means the group was empty before:
// one unit is all there is to print, and an order has no use.
void TForm6::FormActivate()
{
    EnableOrder(true);
    if (mainWindow_.AnyUnitSelected()) {
        CoolCheckRadioGroup1->AddItem(QString::fromLatin1(kSelectedUnitItem));
        if (CoolCheckRadioGroup1->Count() == 1)
            EnableOrder(false);
    }
    CoolCheckRadioGroup1->SetItemIndex(0);
    // The template field keeps its text between shows, so OK can be ready at once on a later
    // print.
    BitBtn1->setEnabled(!Edit1->text().isEmpty());
}

// Item 0 may be either choice, so its text is checked and not just its index. With both items
// present, index 0 enables the order and index 1 disables it; with the unit alone, the second test
// disables it at index 0.
void TForm6::CoolCheckRadioGroup1Click()
{
    if (CoolCheckRadioGroup1->ItemIndex() == 0 && CoolCheckRadioGroup1->ItemText(0) == QLatin1String(kArmyListItem))
        EnableOrder(true);
    if (CoolCheckRadioGroup1->ItemText(0) == QLatin1String(kSelectedUnitItem) || CoolCheckRadioGroup1->ItemIndex() == 1)
        EnableOrder(false);
}

void TForm6::UpButtonClick()
{
    const int row = ListBox1->currentRow();
    // Row 0 has nowhere to go, and a row of -1 means no current item; testing the row first keeps
    // currentItem() from being used when it is null.
    if (row <= 0 || !ListBox1->currentItem()->isSelected())
        return;
    // The neighbour above moves, not the chosen item: from HQ, EL, TR with row 2 current, EL is
    // taken out and put back at row 2, giving HQ, TR, EL. Row 1 is then made current, so repeated
    // clicks carry the same type on.
    ListBox1->insertItem(row, ListBox1->takeItem(row - 1));
    ListBox1->setCurrentRow(row - 1);
}

void TForm6::DownButtonClick()
{
    const int row = ListBox1->currentRow();
    if (row < 0 || row >= ListBox1->count() - 1 || !ListBox1->currentItem()->isSelected())
        return;
    // The neighbour below is put in front of the chosen item: from HQ, EL, TR with row 1 current,
    // TR goes to row 1 and EL ends at row 2, which becomes current.
    ListBox1->insertItem(row, ListBox1->takeItem(row + 1));
    ListBox1->setCurrentRow(row + 1);
}

void TForm6::BitBtn3Click()
{
    // An empty result leaves the path and the OK button as they are.
    if (const auto chosen = dialogs().OpenFile({"Evenmarch Templates|*.evr", "*.evr"})) {
        Edit1->setText(ToQt(*chosen));
        BitBtn1->setEnabled(true);
    }
}

void TForm6::BitBtn1Click()
{
    // Printing through no template would print empty pages; ask for one instead.
    if (Edit1->text().isEmpty()) {
        dialogs().ErrorBox(messages::kNoTemplateChosen);
        return;
    }
    // Both settings are stored before accept(), so they are in place for whoever acts on the
    // dialog's result.
    comVars().FastPrinting = CoolCheckRadioBox1->isChecked();
    comVars().PrintTemplateFile = FromQt(Edit1->text());
    accept();
}

// The codes follow the rows from top to bottom, whether or not the list is enabled.
std::vector<std::string> TForm6::PrintOrder() const
{
    std::vector<std::string> order;
    for (int row = 0; row < ListBox1->count(); ++row)
        order.push_back(TroopTypeCode(FromQt(ListBox1->item(row)->text())));
    return order;
}

} // namespace evenmarch
