/*
 * Checks the About window in two ways: opened from the main window's action to try its contact
 * link, and built directly to read its text. The link test runs with and without a mail handler
 * and looks at the URLs the recording desktop collected.
 */
#include "RecordingDesktop.h"
#include "ScriptedDialogs.h"
#include "ScriptedModals.h"
#include "platform/LinkLabel.h"
#include "windows/ProgramWindows.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace evenmarch {
namespace {

// Help > About, shown through the modal seam with the contact link clicked once, as the mouse
// does, and once from the keyboard.
class AboutBoxTest : public ::testing::TestWithParam<bool> {
protected:
    std::vector<QUrl> ClickContactTwice(bool mailHandler)
    {
        testing::RecordingDesktop desktop(true, mailHandler);
        // A failed ASSERT leaves just this lambda, not the test; the window then stays open, which
        // ScriptedModals reports as well before hiding it.
        modals.Expect<AboutBox>("AboutBox", [](AboutBox& about) {
            auto* link = about.findChild<LinkLabel*>(QStringLiteral("contactLink"));
            ASSERT_NE(link, nullptr);
            EXPECT_EQ(link->text(), AboutBox::Contact());
            QTest::mouseClick(link, Qt::LeftButton);
            link->setFocus();
            QTest::keyClick(link, Qt::Key_Space);
            about.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        });
        windows.mainWindow.findChild<QAction*>(QStringLiteral("aboutAction"))->trigger();
        EXPECT_TRUE(modals.Finished());
        // Copied out because desktop is destroyed on return.
        return {desktop.opened.begin(), desktop.opened.end()};
    }

    testing::ScriptedDialogs dialogs; // any message box would fail the test
    // Both scripts are declared before windows, so they are installed before the windows are built
    // and stay until those are gone.
    testing::ScriptedModals modals;
    ProgramWindows windows;
};

TEST_P(AboutBoxTest, TheContactLinkStartsTheMailProgramOnlyWhenThereIsOne)
{
    const bool mailHandler = GetParam();
    const std::vector<QUrl> opened = ClickContactTwice(mailHandler);
    if (!mailHandler) {
        EXPECT_TRUE(opened.empty());
        return;
    }
    // One URL from the mouse click and one from the Space key.
    ASSERT_EQ(opened.size(), 2u);
    for (const QUrl& url : opened) {
        EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
        EXPECT_EQ(url.path(), AboutBox::Contact());
    }
}

// Bool() gives false and true, so both branches of the test run.
INSTANTIATE_TEST_SUITE_P(MailHandler, AboutBoxTest, ::testing::Bool());

TEST(AboutBox, TheTextNamesTheProgramItsAuthorAndTheContact)
{
    AboutBox about;
    const QStringList lines
        = about.findChild<QPlainTextEdit*>(QStringLiteral("aboutText"))->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 16);
    // The version is joined to the text by literal concatenation, so the macro must expand to a
    // string literal.
    EXPECT_EQ(lines[0], QStringLiteral("             The Evenmarch v" EVENMARCH_VERSION));
    EXPECT_TRUE(lines[2].contains(AboutBox::Author()));
    EXPECT_EQ(lines[14], QStringLiteral("Any comments or bugreports can be "));
    EXPECT_EQ(lines[15], QStringLiteral("send to: ") + AboutBox::Contact());
}

} // namespace
} // namespace evenmarch
