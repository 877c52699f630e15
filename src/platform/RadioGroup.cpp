/*
 * Shows radio buttons in a column and gives each its position as its id in the button group, so an
 * index leads straight to its button.
 */
#include "RadioGroup.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace evenmarch {

RadioGroup::RadioGroup(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent)
    , buttons_(new QButtonGroup(this))
    , layout_(new QVBoxLayout(this))
{
    connect(buttons_, &QButtonGroup::idClicked, this, [this](int) { emit Clicked(); });
}

void RadioGroup::Clear()
{
    // buttons() returns a list of its own, so taking buttons out of the group does not disturb the
    // loop.
    for (QAbstractButton* button : buttons_->buttons()) {
        buttons_->removeButton(button);
        delete button;
    }
}

void RadioGroup::AddItem(const QString& text)
{
    auto* item = new QRadioButton(text, this);
    item->setObjectName(QStringLiteral("Item%1").arg(Count()));
    // Count() is read before the button joins, so the first gets id 0, matching its object name.
    buttons_->addButton(item, Count());
    layout_->addWidget(item);
}

int RadioGroup::Count() const
{
    return static_cast<int>(buttons_->buttons().size());
}

QString RadioGroup::ItemText(int index) const
{
    const QAbstractButton* item = buttons_->button(index);
    return item ? item->text() : QString();
}

int RadioGroup::ItemIndex() const
{
    return buttons_->checkedId();
}

void RadioGroup::SetItemIndex(int index)
{
    if (QAbstractButton* item = buttons_->button(index))
        item->setChecked(true);
}

} // namespace evenmarch
