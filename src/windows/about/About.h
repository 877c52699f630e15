#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace evenmarch {

class LinkLabel;

// The about box: the program's name and version, its author, a disclaimer and the contact
// address, which starts the user's mail program when there is one.
class TForm7 : public QDialog {
    Q_OBJECT

public:
    explicit TForm7(QWidget* parent = nullptr);

    // The author and the contact address, as the build sets them.
    static QString Author();
    static QString Contact();

    // Handlers.
    void Label4Click();

private:
    QPlainTextEdit* Memo1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    LinkLabel* Label4;
    QPushButton* BitBtn1;
};

} // namespace evenmarch
