/*
 * Lays out the about dialog once, in the constructor: a framed read-only text on top, then a
 * framed row with two icons, their captions and the contact link, and the OK button below.
 * OtherWindows holds one such box as long as it lives, so nothing is rebuilt when the box is shown
 * again. Besides closing, the box acts only on the link, whose click goes to onContactClicked and
 * from there, when a mail program exists, to the desktop.
 */
#include "AboutBox.h"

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

// style joins a frame shape and a shadow, such as Panel with Raised, in the one number
// setFrameStyle takes.
QFrame* MakeFrame(QWidget* parent, const char* name, int style)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameStyle(style);
    return frame;
}

// parent may not be null here: its style supplies the picture, and it owns the new label.
QLabel* MakeIcon(QWidget* parent, const char* name, QStyle::StandardPixmap picture, int size)
{
    auto* icon = new QLabel(parent);
    icon->setObjectName(QLatin1String(name));
    icon->setPixmap(parent->style()->standardIcon(picture).pixmap(size, size));
    return icon;
}

} // namespace

QString AboutBox::Author()
{
    return QStringLiteral(EVENMARCH_AUTHOR);
}

QString AboutBox::Contact()
{
    return QStringLiteral(EVENMARCH_CONTACT);
}

// These flags replace Qt's default title bar buttons: the title stays, the close button goes, and
// the box is left by OK or Escape.
AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About"));
    setModal(true);

    QFrame* aboutPanel = MakeFrame(this, "aboutPanel", QFrame::Panel | QFrame::Raised);
    aboutText = new QPlainTextEdit(aboutPanel);
    aboutText->setObjectName(QStringLiteral("aboutText"));
    // Read-only still lets the user select and copy the text, the address included.
    aboutText->setReadOnly(true);
    // A readable face of the desktop where the handwriting face is missing, never a stand-in for it.
    QFont aboutFont;
    aboutFont.setFamilies(
        {QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")});
    aboutFont.setPointSize(10);
    aboutText->setFont(aboutFont);
    aboutText->setMinimumSize(265, 305);
    // The line breaks are fixed, and the editor also wraps at its own width, so a line made too
    // long leaves a short rest below it.
    aboutText->setPlainText(QStringLiteral("             The Evenmarch v" EVENMARCH_VERSION "\n"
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
    auto* aboutLayout = new QVBoxLayout(aboutPanel);
    aboutLayout->addWidget(aboutText);

    QFrame* contactPanel = MakeFrame(this, "contactPanel", QFrame::Panel | QFrame::Sunken);
    QLabel* bugreportsIcon = MakeIcon(contactPanel, "bugreportsIcon", QStyle::SP_MessageBoxWarning, 16);
    QLabel* commentsIcon = MakeIcon(contactPanel, "commentsIcon", QStyle::SP_MessageBoxInformation, 18);
    bugreportsLabel = MakeLabel(contactPanel, "bugreportsLabel", QStringLiteral("Bugreports?"));
    commentsLabel = MakeLabel(contactPanel, "commentsLabel", QStringLiteral("Comments? "));
    sendToLabel = MakeLabel(contactPanel, "sendToLabel", QStringLiteral("Send them to:"));
    // The connection below needs LinkLabel's clicked signal, so MakeLabel, which returns a plain
    // QLabel, will not do here.
    contactLink = new LinkLabel(Contact(), contactPanel);
    contactLink->setObjectName(QStringLiteral("contactLink"));
    SetTextColour(contactLink, kNavy);
    connect(contactLink, &LinkLabel::clicked, this, &AboutBox::onContactClicked);
    auto* contact = new QGridLayout(contactPanel);
    contact->addWidget(bugreportsIcon, 0, 0);
    contact->addWidget(bugreportsLabel, 0, 1);
    contact->addWidget(commentsIcon, 1, 0);
    contact->addWidget(commentsLabel, 1, 1);
    // Spans rows 0 and 1, as the link beside it does, so both stand level with the middle of the
    // two questions.
    contact->addWidget(sendToLabel, 0, 2, 2, 1);
    contact->addWidget(contactLink, 0, 3, 2, 1);
    // Column 3 takes the spare width, which keeps the icons and captions together at the left.
    contact->setColumnStretch(3, 1);

    okButton = MakeButton(this, "okButton", QStringLiteral("OK"));
    okButton->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    okButton->setDefault(true);
    // accept hides the box without deleting it. OtherWindows holds the box as a member, so it must
    // not be given Qt's delete-on-close attribute.
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(aboutPanel, 1);
    layout->addWidget(contactPanel);
    layout->addWidget(okButton, 0, Qt::AlignHCenter);
    // Fixed at the size its content asks for, at least the memo's, whatever the fonts.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The address is joined to the scheme only here; the link itself carries just the text it shows.
void AboutBox::onContactClicked()
{
    // Without a mail program there is nothing to start, and nothing is said.
    if (desktop().HasMailHandler())
        desktop().OpenUrl(QUrl(QStringLiteral("mailto:") + Contact()));
}

} // namespace evenmarch
