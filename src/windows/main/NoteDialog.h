#pragma once

#include <QDialog>

#include <functional>

class QPlainTextEdit;
class QPushButton;

namespace evenmarch {

// A note of several lines to write or change: a unit's or the whole list's. OK hands the text to
// the one who asked, which keeps the dialog open by refusing it.
class NoteDialog : public QDialog {
    Q_OBJECT

public:
    explicit NoteDialog(QWidget* parent = nullptr);

    // Shows the note under the title; keep is called with the text on OK and says whether it
    // was kept.
    void Edit(const QString& title, const QString& note, std::function<bool(const QString&)> keep);

    void onOkClicked();

private:
    std::function<bool(const QString&)> keep_;
    QPlainTextEdit* noteEdit;
    QPushButton* okButton;
    QPushButton* cancelButton;
};

} // namespace evenmarch
