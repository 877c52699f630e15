/*
 * Lets the user pick or type a points limit in an editable combo box and sets it on an army
 * document. Edit shows the document's present limit and keeps a pointer to the document only while
 * the dialog runs. OK turns the text into an optional limit, where empty means no limit, and
 * closes once the document accepts it.
 */
#include "PointsLimitDialog.h"

#include "document/ArmyDocument.h"
#include "model/Messages.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "windows/WindowLook.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace evenmarch {

namespace {

// Both an entry of the box and the text onOkClicked recognises, so the two cannot drift apart.
const QString kNoLimit = QStringLiteral("No limit");
constexpr int kCommonSizes[] = {500, 1000, 1500, 2000, 2500, 3000, 4000, 5000};

} // namespace

PointsLimitDialog::PointsLimitDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("PointsLimitDialog"));
    setWindowTitle(QStringLiteral("Points Limit"));
    setModal(true);

    QLabel* caption = MakeLabel(this, "limitCaption", QStringLiteral("&Points limit of the game"));
    limitBox = new QComboBox(this);
    limitBox->setObjectName(QStringLiteral("limitBox"));
    limitBox->setEditable(true);
    // A typed size such as 1750 is used but not added to the choices.
    limitBox->setInsertPolicy(QComboBox::NoInsert);
    limitBox->addItem(kNoLimit);
    for (const int size : kCommonSizes)
        limitBox->addItem(QString::number(size));
    caption->setBuddy(limitBox);

    okButton = MakeButton(this, "okButton", QStringLiteral("OK"));
    okButton->setDefault(true);
    cancelButton = MakeButton(this, "cancelButton", QStringLiteral("Cancel"));

    auto* closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(okButton);
    closing->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(limitBox);
    layout->addLayout(closing);

    connect(okButton, &QPushButton::clicked, this, &PointsLimitDialog::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void PointsLimitDialog::Edit(ArmyDocument& document)
{
    document_ = &document;
    const PointsLimit limit = document.List().Limit();
    limitBox->setEditText(limit ? QString::number(*limit) : kNoLimit);
    // The whole text is selected, so typing replaces the old limit at once.
    limitBox->lineEdit()->selectAll();
    limitBox->setFocus();
    ShowModal(*this);
    document_ = nullptr;
}

void PointsLimitDialog::onOkClicked()
{
    // onOkClicked is public and can be called while Edit is not running, when there is no document
    // to set.
    if (!document_)
        return;
    const QString typed = limitBox->currentText().trimmed();
    PointsLimit limit;
    // Empty text and "no limit" in any letter case skip the parser and leave the limit empty;
    // "1500" goes through it.
    if (!typed.isEmpty() && typed.compare(kNoLimit, Qt::CaseInsensitive) != 0) {
        limit = ParsePointsLimit(typed.toStdString());
        // Here an empty result means the text was refused, not that no limit was asked for, so it
        // must not reach SetLimit.
        if (!limit) {
            dialogs().ErrorBox(messages::kNotAPointsLimit);
            return;
        }
    }
    const Result set = document_->SetLimit(limit);
    // The document may still refuse a number that parsed well.
    if (!set.IsDone()) {
        dialogs().ErrorBox(set.Message());
        return;
    }
    accept();
}

} // namespace evenmarch
