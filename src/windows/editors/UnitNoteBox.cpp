/*
 * Shows a unit's note and reserve mark and hands changes back in two ways: a toggle is signalled
 * at once through reserveToggled, while the note stays in the field until TakeNote is called.
 */
#include "UnitNoteBox.h"

#include "model/UnitDraft.h"
#include "platform/TextConversion.h"
#include "windows/WindowLook.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace evenmarch {

UnitNoteBox::UnitNoteBox(QWidget* parent)
    : QWidget(parent)
{
    QLabel* caption = MakeLabel(this, "unitNoteCaption", QStringLiteral("&Note"));
    // Made first: Tab reaches the check box, which stands above the note, before it.
    reserveCheckBox = new QCheckBox(QStringLiteral("In rese&rve: kept in the list, counted nowhere"), this);
    reserveCheckBox->setObjectName(QStringLiteral("reserveCheckBox"));
    noteEdit = new QPlainTextEdit(this);
    noteEdit->setObjectName(QStringLiteral("unitNoteEdit"));
    // Without this Tab would type a tab character into the note instead of moving on.
    noteEdit->setTabChangesFocus(true);
    // A few lines show; a longer note scrolls.
    noteEdit->setFixedHeight(noteEdit->fontMetrics().lineSpacing() * 3 + 12);
    caption->setBuddy(noteEdit);

    auto* heading = new QHBoxLayout;
    heading->addWidget(caption);
    heading->addStretch();
    heading->addWidget(reserveCheckBox);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(heading);
    layout->addWidget(noteEdit);

    connect(reserveCheckBox, &QCheckBox::toggled, this, &UnitNoteBox::reserveToggled);
}

void UnitNoteBox::Show(const UnitDraft& draft)
{
    noteEdit->setPlainText(ToQt(draft.Note()));
    // setChecked emits toggled when the state changes, which listeners would take for a click by
    // the user. The blocker holds it back until the function ends.
    const QSignalBlocker quiet(reserveCheckBox);
    reserveCheckBox->setChecked(draft.InReserve());
}

Result UnitNoteBox::TakeNote(UnitDraft& draft, TextEncoding datafileEncoding) const
{
    const QString typed = noteEdit->toPlainText();
    // A note shown as it stands keeps its bytes.
    if (typed == ToQt(draft.Note()))
        return Result::Done();
    // A refusal returns before SetNote, so the draft keeps its former note and the field keeps
    // what was typed.
    const ResultWith<std::string> held = TypedForList(typed, draft.ListEncoding(), datafileEncoding);
    if (!held.IsDone())
        return held.AsResult();
    draft.SetNote(held.Get());
    return Result::Done();
}

} // namespace evenmarch
