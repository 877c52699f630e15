#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace evenmarch {

class LinkLabel;

// The about box: the program's name and version, its author, a disclaimer and the contact
// address, which starts the user's mail program when there is one.
class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);

    // The author and the contact address, as the build sets them.
    static QString Author();
    static QString Contact();

    // Handlers.
    void onContactClicked();

private:
    QPlainTextEdit* aboutText;
    QLabel* bugreportsLabel;
    QLabel* commentsLabel;
    QLabel* sendToLabel;
    LinkLabel* contactLink;
    QPushButton* okButton;
};

} // namespace evenmarch
