/*
 * Tests the choice of shipped templates in the printing dialog and what it prints. The fixture
 * opens the sample race and list in the main window, and a handler queued in "modals" works the
 * dialog once the print action opens it. Output goes to PDF files in a temporary folder, whose
 * text is extracted with pdftotext and compared with what the command line program prints for the
 * same race, list and options. A last print covers a single unit.
 */
#include "EditorsFixture.h"
#include "platform/DataFiles.h"
#include "report/ShippedTemplates.h"

#include <QCheckBox>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace evenmarch {
namespace {

const std::string kData = EVENMARCH_SAMPLE_DATA_DIR;
const std::string kRace = kData + "/races/ashen_concord.ini";
const std::string kList = kData + "/lists/ashen_host.evl";

class PrintingDialogTemplatesTest : public EditorsTest {
protected:
    void SetUp() override
    {
        // The race is loaded before the list, and the list's file name is queued before the action
        // that asks for it.
        windows.mainWindow.show();
        windows.mainWindow.LoadDatafile(kRace);
        dialogs.ExpectOpenFile(kList);
        Find<QAction>(windows.mainWindow, "openListAction")->trigger();
    }

    std::string Path(const char* name) const { return QDir(folder.path()).filePath(QLatin1String(name)).toStdString(); }

    static QString PdfText(const std::string& file)
    {
        QProcess extract;
        // The "-" sends the text to standard output instead of a file. The program has to be on
        // the search path; if it does not run, the check fails and the text is empty.
        extract.start(QStringLiteral("pdftotext"), {QString::fromStdString(file), QStringLiteral("-")});
        EXPECT_TRUE(extract.waitForFinished(30000)) << "pdftotext did not run";
        return QString::fromUtf8(extract.readAllStandardOutput());
    }

    QTemporaryDir folder;
};

TEST_F(PrintingDialogTemplatesTest, EachShippedTemplateShowsItsFirstPageOfTheArmy)
{
    modals.Expect<PrintingDialog>("PrintingDialog", [&](PrintingDialog& dialog) {
        // Keeps the pictures already seen, so that each new one is compared with all before it and
        // two templates cannot show the same page.
        std::vector<QImage> pictures;
        for (const ShippedTemplate& shipped : kShippedTemplates) {
            // Buttons are found by the template's own name, as in
            // "shippedTemplateButton_unit-sheets", so a template added to kShippedTemplates needs
            // a button named the same way.
            const QByteArray name = QByteArray("shippedTemplateButton_") + shipped.name;
            auto* button = Find<QPushButton>(dialog, name.constData());
            EXPECT_EQ(button->text(), QString::fromLatin1(shipped.title));
            const QImage picture = button->icon().pixmap(button->iconSize()).toImage();
            ASSERT_FALSE(picture.isNull()) << shipped.name;
            // Something is drawn: the picture is not one colour.
            const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
            // Starts at white. A blank page would stay at 255 and fail, as the check needs at
            // least one pixel darker than middle grey.
            int darkest = 255;
            for (int y = 0; y < grey.height(); ++y) {
                for (int x = 0; x < grey.width(); ++x)
                    darkest = std::min(darkest, qGray(grey.pixel(x, y)));
            }
            EXPECT_LT(darkest, 128) << shipped.name;
            for (const QImage& other : pictures)
                EXPECT_NE(picture, other) << shipped.name;
            pictures.push_back(picture);
        }
        Click(dialog, "cancelButton");
    });
    Find<QAction>(windows.mainWindow, "printAction")->trigger();
}

// What a user chooses in the dialog prints as the tool prints the same choice.
TEST_F(PrintingDialogTemplatesTest, AShippedTemplateAndTheReferenceSheetPrintAsTheToolPrintsThem)
{
    const std::string paper = Path("sheets.pdf");
    dialogs.ExpectPrinter(paper);
    modals.Expect<PrintingDialog>("PrintingDialog", [&](PrintingDialog& dialog) {
        // OK stays disabled until a template is chosen; the click on a shipped one fills in its
        // file, just as if the user had picked that file.
        EXPECT_FALSE(Find<QPushButton>(dialog, "okButton")->isEnabled());
        Click(dialog, "shippedTemplateButton_unit-sheets");
        EXPECT_EQ(Find<QLineEdit>(dialog, "templateFileEdit")->text().toStdString(),
            ShippedTemplateFile(QCoreApplication::applicationDirPath(), "unit-sheets"));
        Find<QCheckBox>(dialog, "referenceSheetCheckBox")->setChecked(true);
        Click(dialog, "okButton");
    });
    Find<QAction>(windows.mainWindow, "printAction")->trigger();
    EXPECT_TRUE(windows.printSettings.referenceSheet);

    QProcess tool;
    // The same choices as in the dialog above, given as options. Changing one side without the
    // other breaks the comparison below.
    tool.start(QStringLiteral(EVENMARCH_CLI_PROGRAM),
        {QStringLiteral("print"), QString::fromStdString(kRace), QString::fromStdString(kList),
            QStringLiteral("--template"), QStringLiteral("unit-sheets"), QStringLiteral("--reference"),
            QStringLiteral("--pdf"), QString::fromStdString(Path("tool.pdf"))});
    ASSERT_TRUE(tool.waitForFinished(60000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();

    const QString printed = PdfText(paper);
    // Checked before the comparison, since two empty texts would be equal as well.
    EXPECT_TRUE(printed.contains(QStringLiteral("Reference sheet")));
    EXPECT_TRUE(printed.contains(QStringLiteral("Invulnerable save of 5+")));
    // The text is compared, not the bytes: PDF files with the same pages can differ in details
    // such as their creation time.
    EXPECT_EQ(printed, PdfText(Path("tool.pdf")));

    // The selected unit alone, with its own sheet.
    SelectUnit(3, 0); // the Cinder Riders
    const std::string unitPaper = Path("unit.pdf");
    dialogs.ExpectPrinter(unitPaper);
    modals.Expect<PrintingDialog>("PrintingDialog", [&](PrintingDialog& dialog) {
        // The tick carries over from the first print, and so does the template: OK is clicked here
        // without choosing one again.
        EXPECT_TRUE(Find<QCheckBox>(dialog, "referenceSheetCheckBox")->isChecked());
        Click(dialog, "okButton");
    });
    windows.mainWindow.onPrintUnitClicked();
    const QString unit = PdfText(unitPaper);
    // One weapon has to be on the sheet and another must not be, which shows that the rest of the
    // army was left out.
    EXPECT_TRUE(unit.contains(QStringLiteral("Spark Carbine")));
    EXPECT_FALSE(unit.contains(QStringLiteral("Kiln Cannon")));
}

} // namespace
} // namespace evenmarch
