/*
 * Checks the dialogs behind their common interface: how filter texts become Qt filters, how a
 * replacement is installed and taken out again, and how the real Qt dialogs answer. Those block
 * until they are closed, so a timer set beforehand plays the person from within the dialog's own
 * event loop.
 */
#include "platform/Dialogs.h"
#include "QtPrinters.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace evenmarch {
namespace {

TEST(QtNameFilters, TurnsDescriptionPatternPairsIntoQtFilters)
{
    // A description that already names its pattern in brackets is kept as it is; otherwise the
    // pattern is added to it.
    EXPECT_EQ(QtNameFilters("Ini Files(*.ini)|*.ini|All Files(*.*)|*.*"),
        (QStringList{QStringLiteral("Ini Files(*.ini)"), QStringLiteral("All Files(*.*)")}));
    EXPECT_EQ(QtNameFilters("Evenmarch lists|*.evl|Any files|*.*"),
        (QStringList{QStringLiteral("Evenmarch lists (*.evl)"), QStringLiteral("Any files (*.*)")}));
    // Several patterns are divided by semicolons in the text but by spaces in a Qt filter.
    EXPECT_EQ(QtNameFilters("Pictures|*.png;*.bmp"), QStringList{QStringLiteral("Pictures (*.png *.bmp)")});
    EXPECT_TRUE(QtNameFilters("").isEmpty());
}

class SilentDialogs : public Dialogs {
public:
    void ErrorBox(const std::string&) override { }
    bool Confirm(const std::string&) override { return true; }
    SaveChoice AskToSave(const std::string&) override { return SaveChoice::Discard; }
    OverwriteChoice AskToOverwrite(const std::string&) override { return OverwriteChoice::Cancel; }
    std::optional<std::string> OpenFile(const FileDialogRequest&) override { return "chosen"; }
    std::optional<std::string> SaveFile(const FileDialogRequest&) override { return std::nullopt; }
    bool ChoosePrinter(QPrinter&) override { return false; }
    std::optional<std::uint32_t> ChooseColour(std::uint32_t, const std::vector<std::string>&) override { return 255; }
};

TEST(Dialogs, AnInstalledReplacementAnswersUntilItIsRemoved)
{
    SilentDialogs silent;
    // The replacement is a local object, so the previous one has to be put back before this test
    // ends.
    Dialogs* previous = InstallDialogs(&silent);
    EXPECT_EQ(&dialogs(), &silent);
    EXPECT_EQ(dialogs().OpenFile({}), std::optional<std::string>("chosen"));
    InstallDialogs(previous);
    EXPECT_NE(&dialogs(), &silent);
    EXPECT_NE(dynamic_cast<QtDialogs*>(&dialogs()), nullptr);
}

// The Qt save dialog, answered by a person who picks the filter at the given row and accepts the
// proposed name.
std::optional<std::string> SaveWithFilterRow(const FileDialogRequest& request, int filterRow)
{
    // Has to be set before SaveFile is called, as that call returns only after the dialog was
    // closed.
    QTimer::singleShot(0, [filterRow] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Found by the name it has inside Qt's own file dialog; a dialog of the platform would
        // have no such child.
        auto* filters = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(filters, nullptr);
        filters->setFocus();
        for (int row = 0; row < filterRow; ++row)
            QTest::keyClick(filters, Qt::Key_Down); // as a person picks it, which the dialog follows
        // accept is protected in QFileDialog but public in QDialog. It is virtual, so the file
        // dialog's own version still runs.
        static_cast<QDialog*>(dialog)->accept(); // the OK button
    });
    return QtDialogs().SaveFile(request);
}

TEST(QtDialogs, ANameWithoutExtensionTakesTheChosenFiltersWhenAsked)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string name = QDir(folder.path()).filePath(QStringLiteral("army")).toStdString();
    const std::string filter = "Plain text(*.txt)|*.txt|Markdown(*.md)|*.md";
    FileDialogRequest request{filter, name};
    request.nameTakesFilterExtension = true;
    EXPECT_EQ(SaveWithFilterRow(request, 0), name + ".txt");
    EXPECT_EQ(SaveWithFilterRow(request, 1), name + ".md");
    // Otherwise a name is taken as typed.
    EXPECT_EQ(SaveWithFilterRow({filter, name}, 1), name);
}

// The Qt question about unsaved changes, answered by a person who presses the button, or Escape
// without one.
SaveChoice AnswerAskToSave(std::optional<QMessageBox::StandardButton> button)
{
    // The same order as with the save dialog: first the answer is queued, then the question is
    // asked and waits for it.
    QTimer::singleShot(0, [button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        if (button)
            box->button(*button)->click();
        else
            QTest::keyClick(box, Qt::Key_Escape);
    });
    return QtDialogs().AskToSave("Save the changes?");
}

TEST(QtDialogs, TheSaveQuestionAnswersWithThePressedButtonAndEscapeCancels)
{
    EXPECT_EQ(AnswerAskToSave(QMessageBox::Save), SaveChoice::Save);
    EXPECT_EQ(AnswerAskToSave(QMessageBox::Discard), SaveChoice::Discard);
    EXPECT_EQ(AnswerAskToSave(QMessageBox::Cancel), SaveChoice::Cancel);
    // No button is given here, so Escape is pressed. Closing the question this way must not count
    // as discarding the changes.
    EXPECT_EQ(AnswerAskToSave(std::nullopt), SaveChoice::Cancel);
}

} // namespace
} // namespace evenmarch
