/*
 * Checks that the report designer asks before it writes over a template file that something else
 * has changed since the designer last saved or loaded it. One file goes through a save, a foreign
 * write, a refused and an accepted overwrite, and a reload, with the dialog answers scripted in
 * the order the questions come.
 */
#include "ReportDesignerFixture.h"
#include "model/Messages.h"

#include <QDir>

#include <fstream>
#include <sstream>

namespace evenmarch {
namespace {

// Binary mode keeps line ends as they are, so contents compare byte for byte. A file that cannot
// be opened gives an empty string.
std::string FileText(const std::string& path)
{
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

TEST_F(ReportDesignerTest, ATemplateAnotherWriterSavedIsNotWrittenOverWithoutAQuestion)
{
    const std::string file = QDir(folder.path()).filePath(QStringLiteral("mine.evr")).toStdString();
    const std::string otherWriters = "written by another copy of the program\n";
    InDesigner([&](ReportDesigner& designer) {
        UseTextbox(designer);
        MakeLabel(designer, Band::Header, {10, 10});
        dialogs.ExpectSaveFile(file);
        Find<QToolButton>(designer, "saveTemplateButton")->click();
        UseTextbox(designer);
        MakeLabel(designer, Band::Body, {20, 30});
        // The stream closes at the end of the statement, so the foreign text is complete before
        // the designer looks at the file.
        std::ofstream(file, std::ios::binary) << otherWriters;

        // Cancel writes nothing, and the design stays.
        dialogs.ExpectAskToSave(messages::kUnsavedTemplate, SaveChoice::Save);
        dialogs.ExpectAskToOverwrite(messages::ChangedOnDisk(file), OverwriteChoice::Cancel);
        Find<QToolButton>(designer, "newTemplateButton")->click();
        EXPECT_EQ(FileText(file), otherWriters);
        EXPECT_EQ(Labels(Band::Body).size(), 1u);

        dialogs.ExpectAskToSave(messages::kUnsavedTemplate, SaveChoice::Save);
        dialogs.ExpectAskToOverwrite(messages::ChangedOnDisk(file), OverwriteChoice::Overwrite);
        Find<QToolButton>(designer, "newTemplateButton")->click();
        EXPECT_NE(FileText(file), otherWriters);
        EXPECT_TRUE(Labels(Band::Body).empty());

        // What this window wrote itself is written over without a question.
        dialogs.ExpectOpenFile(file);
        Find<QToolButton>(designer, "loadTemplateButton")->click();
        UseTextbox(designer);
        // The new label makes the design unsaved again, which brings up the save question.
        MakeLabel(designer, Band::Footer, {5, 5});
        dialogs.ExpectAskToSave(messages::kUnsavedTemplate, SaveChoice::Save);
        Find<QToolButton>(designer, "newTemplateButton")->click();
        EXPECT_TRUE(Labels(Band::Footer).empty());
    });
}

} // namespace
} // namespace evenmarch
