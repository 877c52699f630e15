/*
 * Fills a modal dialog in its constructor with a read-only text, a strip with the contact link and
 * an OK button, stacked from top to bottom. The widgets hang from the dialog through their parents
 * and are deleted with it. The contact address set by the build appears in the text and on the
 * link, and a click on the link puts it behind "mailto:" and passes it to the desktop.
 */
#include "About.h"

#include "platform/Desktop.h"
#include "platform/LinkLabel.h"
#include "windows/WindowLook.h"

#include <QFrame>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

namespace evenmarch {

namespace {

QFrame* MakeFrame(QWidget* parent, const char* name, int style)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameStyle(style);
    return frame;
}

// The picture comes from the parent's style, so it follows the look in use; size is an upper
// bound, as Qt may return a smaller pixmap.
QLabel* MakeIcon(QWidget* parent, const char* name, QStyle::StandardPixmap picture, int size)
{
    auto* icon = new QLabel(parent);
    icon->setObjectName(QLatin1String(name));
    icon->setPixmap(parent->style()->standardIcon(picture).pixmap(size, size));
    return icon;
}

} // namespace

// The macro must expand to a string literal, as QStringLiteral builds its data at compile time.
QString TForm7::Author()
{
    return QStringLiteral(EVENMARCH_AUTHOR);
}

// Shown as the link's text and also put after "mailto:", so it must be the bare address without a
// scheme.
QString TForm7::Contact()
{
    return QStringLiteral(EVENMARCH_CONTACT);
}

// CustomizeWindowHint with the title hint alone leaves a title bar without a close button; OK or
// Escape closes the box.
TForm7::TForm7(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("About"));
    setModal(true);

    QFrame* Panel1 = MakeFrame(this, "Panel1", QFrame::Panel | QFrame::Raised);
    Memo1 = new QPlainTextEdit(Panel1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    // A readable face of the desktop where the handwriting face is missing, never a stand-in for it.
    QFont memoFont;
    memoFont.setFamilies({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")});
    memoFont.setPointSize(10);
    Memo1->setFont(memoFont);
    Memo1->setMinimumSize(265, 305);
    // EVENMARCH_VERSION is joined to the literals around it by the compiler, so it must be a
    // string literal too.
    Memo1->setPlainText(QStringLiteral("             The Evenmarch v" EVENMARCH_VERSION "\n"
                                       "\n"
                                       "   Written by ")
        + Author()
        + QStringLiteral("\n"
                         "\n"
                         "The Evenmarch builds army lists from\n"
                         "the race datafiles you load. It is an\n"
                         "unofficial helper, not made or endorsed\n"
                         "by the publisher of any game. The names,\n"
                         "rules and figures of a datafile belong\n"
                         "to its authors. The program comes as it\n"
                         "is, without any warranty: check every\n"
                         "list against your rules before you play.\n"
                         "\n"
                         "\n"
                         "Any comments or bugreports can be \n"
                         "send to: ")
        + Contact());
    auto* memoLayout = new QVBoxLayout(Panel1);
    memoLayout->addWidget(Memo1);

    QFrame* Panel2 = MakeFrame(this, "Panel2", QFrame::Panel | QFrame::Sunken);
    QLabel* Image1 = MakeIcon(Panel2, "Image1", QStyle::SP_MessageBoxWarning, 16);
    QLabel* Image2 = MakeIcon(Panel2, "Image2", QStyle::SP_MessageBoxInformation, 18);
    Label1 = MakeLabel(Panel2, "Label1", QStringLiteral("Bugreports?"));
    Label2 = MakeLabel(Panel2, "Label2", QStringLiteral("Comments? "));
    Label3 = MakeLabel(Panel2, "Label3", QStringLiteral("Send them to:"));
    // Made directly, as MakeLabel returns a plain QLabel without a clicked signal; its name and
    // colour are therefore set here.
    Label4 = new LinkLabel(Contact(), Panel2);
    Label4->setObjectName(QStringLiteral("Label4"));
    SetTextColour(Label4, kNavy);
    connect(Label4, &LinkLabel::clicked, this, &TForm7::Label4Click);
    auto* contact = new QGridLayout(Panel2);
    contact->addWidget(Image1, 0, 0);
    contact->addWidget(Label1, 0, 1);
    contact->addWidget(Image2, 1, 0);
    contact->addWidget(Label2, 1, 1);
    // Starts in row 0 and is two rows high, so the text stands beside both questions.
    contact->addWidget(Label3, 0, 2, 2, 1);
    contact->addWidget(Label4, 0, 3, 2, 1);
    contact->setColumnStretch(3, 1);

    BitBtn1 = MakeButton(this, "BitBtn1", QStringLiteral("OK"));
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    // MakeButton turned auto-default off, so this is what lets Enter press OK.
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Panel1, 1);
    layout->addWidget(Panel2);
    layout->addWidget(BitBtn1, 0, Qt::AlignHCenter);
    // Fixed at the size its content asks for, at least the memo's, whatever the fonts.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The mail program is looked for at the click, not when the box is built, so the link looks the
// same with or without one.
void TForm7::Label4Click()
{
    // Without a mail program there is nothing to start, and nothing is said.
    if (desktop().HasMailHandler())
        desktop().OpenUrl(QUrl(QStringLiteral("mailto:") + Contact()));
}

} // namespace evenmarch
