/*
 * Builds a modal dialog around a plain text editor and lends it to a caller for one note at a
 * time. Edit fills the editor, stores the caller's function and runs the dialog. OK passes the
 * text to that function and closes only when it returns true; Cancel closes without calling it.
 */
#include "NoteDialog.h"

#include "platform/Modal.h"
#include "windows/WindowLook.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace evenmarch {

NoteDialog::NoteDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("NoteDialog"));
    setModal(true);
    noteEdit = new QPlainTextEdit(this);
    noteEdit->setObjectName(QStringLiteral("noteEdit"));
    // Tab moves on to the buttons and is not typed into the note.
    noteEdit->setTabChangesFocus(true);
    noteEdit->setMinimumSize(360, 160);
    okButton = MakeButton(this, "okButton", QStringLiteral("OK"));
    cancelButton = MakeButton(this, "cancelButton", QStringLiteral("Cancel"));

    auto* closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(okButton);
    closing->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(noteEdit);
    layout->addLayout(closing);

    connect(okButton, &QPushButton::clicked, this, &NoteDialog::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void NoteDialog::Edit(const QString& title, const QString& note, std::function<bool(const QString&)> keep)
{
    setWindowTitle(title);
    noteEdit->setPlainText(note);
    noteEdit->moveCursor(QTextCursor::End);
    noteEdit->setFocus();
    keep_ = std::move(keep);
    ShowModal(*this);
    // Dropped once the dialog has closed, since the function may refer to the caller's locals, as
    // the one from NotesCommands::EditNote does.
    keep_ = nullptr;
}

void NoteDialog::onOkClicked()
{
    if (keep_ && !keep_(noteEdit->toPlainText()))
        return;
    accept();
}

} // namespace evenmarch
