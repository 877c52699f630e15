/*
 * Drives a TemplateDocument through its public calls and checks the undo history, the modified
 * flag, the saved bytes and the signals that result. The fixture opens the sample template first,
 * so its tests start with an empty history and an unmodified document. A change either adds a step
 * to the QUndoStack, merges into the newest one or leaves the history as it was, and the step
 * count tells these apart. BeginGesture ends a run of merging, so it comes before a drag that
 * should count by itself.
 */
#include "document/TemplateDocument.h"
#include "report/TemplateFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace evenmarch {
namespace {

using Input = TemplateDocument::Input;

const std::string kSampleTemplate = std::string(EVENMARCH_SAMPLE_DATA_DIR) + "/templates/roster.evr";
// The sample holds 7 header, 31 body and 10 footer labels, all in the band areas.
constexpr TextExtent kText{30, 12};

// Reads in binary mode so that line ends are compared as they are stored on disk. A file that
// cannot be opened gives an empty string, and two such files would compare equal, which is why the
// tests assert that a save succeeded before they compare bytes.
std::string FileBytes(const std::string& fileName)
{
    std::ifstream in(fileName, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TemplateLabel Boxed(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom, const char* text)
{
    TemplateLabel label;
    label.left = left;
    label.top = top;
    label.right = right;
    label.bottom = bottom;
    label.text = text;
    return label;
}

class TemplateDocumentTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(document.Open(kSampleTemplate)); }

    std::string Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)).toStdString(); }
    QUndoStack& History() { return document.UndoStack(); }

    QTemporaryDir folder;
    TemplateDocument document;
};

// Every kind of change the report generator makes, each on the sample as it was read.
struct ChangeCase {
    const char* name;
    const char* step; // what Edit > Undo names
    std::function<void(TemplateDocument&)> change;
};

// Built at the first call and shared by two tests. One reopens the sample before each case, while
// the other runs the cases in this order on one document, so a new or moved entry also shifts
// which labels the later indexes mean there. The header, for instance, has 6 labels once the
// delete case has run.
const std::vector<ChangeCase>& ChangeCases()
{
    static const std::vector<ChangeCase> cases{
        {"add", "Add Label", [](TemplateDocument& d) { d.AddLabel(Band::Footer, Boxed(10, 5, 60, 25, "new")); }},
        {"delete", "Delete Label", [](TemplateDocument& d) { d.DeleteLabel(Band::Header, 1); }},
        {"to front", "Reorder Label", [](TemplateDocument& d) { d.ReorderLabel(Band::Body, 0, 30); }},
        {"to back", "Reorder Label", [](TemplateDocument& d) { d.ReorderLabel(Band::Body, 3, 0); }},
        {"properties", "Label Properties",
            [](TemplateDocument& d) {
                TemplateLabel label = d.Labels(Band::Body)[2];
                label.text = "changed";
                label.fontSize = 14;
                label.bold = !label.bold;
                d.ChangeLabelProperties(Band::Body, 2, label);
            }},
        {"drag move", "Move Label", [](TemplateDocument& d) { d.MoveLabel(Band::Header, 0, 5, 7, Input::Drag); }},
        // The footer measures follow the footer's highest label.
        {"key move", "Move Label", [](TemplateDocument& d) { d.MoveLabel(Band::Footer, 0, 0, -1, Input::Key); }},
        {"drag size", "Size Label",
            [](TemplateDocument& d) { d.ResizeLabel(Band::Body, 1, handle::kBottomRight, 480, 40, kText); }},
        {"key size", "Size Label", [](TemplateDocument& d) { d.StretchLabel(Band::Header, 2, 1, 0, kText); }},
        {"horizontal centring off", "Horizontally Centered",
            [](TemplateDocument& d) { d.SetCentredHorizontally(Band::Header, 0, false, kText); }},
        {"horizontal centring on", "Horizontally Centered",
            [](TemplateDocument& d) { d.SetCentredHorizontally(Band::Header, 1, true, kText); }},
        {"vertical centring off", "Vertically Centered",
            [](TemplateDocument& d) { d.SetCentredVertically(Band::Header, 0, false, kText); }},
        {"move text", "Move Text", [](TemplateDocument& d) { d.StartMovingText(Band::Header, 2); }},
        {"place text", "Move Text", [](TemplateDocument& d) { d.PlaceText(Band::Header, 1, 100, 62, kText); }},
        {"page break", "Page Break On", [](TemplateDocument& d) { d.SetPageBreak(true); }},
    };
    return cases;
}

TEST_F(TemplateDocumentTest, EveryKindOfChangeIsOneStepThatUndoesAndRedoes)
{
    for (const ChangeCase& c : ChangeCases()) {
        SCOPED_TRACE(c.name);
        // Opening again clears the history, which is what makes the count below 1 for each case
        // and not a running total.
        ASSERT_TRUE(document.Open(kSampleTemplate));
        const TemplateModel before = document.Template();
        c.change(document);
        ASSERT_EQ(History().count(), 1);
        EXPECT_EQ(History().undoText().toStdString(), c.step);
        EXPECT_TRUE(document.Modified());
        const TemplateModel after = document.Template();
        // Without this check a change that altered nothing would pass the undo and redo
        // comparisons below, since before and after would be the same.
        EXPECT_FALSE(after == before);
        History().undo();
        EXPECT_TRUE(document.Template() == before);
        EXPECT_FALSE(document.Modified());
        History().redo();
        EXPECT_TRUE(document.Template() == after);
    }
}

TEST_F(TemplateDocumentTest, UndoingEveryStepOfAnOpenedTemplateSavesItsBytesAgain)
{
    // One after another, some find their label already as they would leave it; the others are steps.
    for (const ChangeCase& c : ChangeCases())
        c.change(document);
    // There are 15 cases, and those that find nothing to change or merge with the step before add
    // none. The bound makes sure that the undo loop has a long chain to walk and that the byte
    // comparison is not won by an unchanged document.
    ASSERT_GT(History().count(), 10);
    while (History().canUndo())
        History().undo();
    EXPECT_FALSE(document.Modified());
    const std::string undone = Path("undone.evr");
    ASSERT_FALSE(document.SaveAs(undone).has_value());
    EXPECT_EQ(FileBytes(undone), FileBytes(kSampleTemplate));

    // Redone and saved, the design reads back as it is held, footer measures and all.
    while (History().canRedo())
        History().redo();
    const std::string redone = Path("redone.evr");
    ASSERT_FALSE(document.SaveAs(redone).has_value());
    TemplateModel reread;
    ASSERT_TRUE(ReadTemplate(redone, reread));
    // The comparison covers the default label too, which belongs to the document and not to the
    // template it opens. Taking it over leaves the equality to what was read from the file.
    reread.defaultLabel = document.LabelDefaults();
    EXPECT_TRUE(reread == document.Template());
    EXPECT_NE(FileBytes(redone), FileBytes(kSampleTemplate));
}

TEST_F(TemplateDocumentTest, ADragIsOneStepAndArrowKeysOnOneLabelMergeUntilSomethingElseComes)
{
    const TemplateLabel start = document.Labels(Band::Body)[5];
    document.BeginGesture();
    for (int move = 0; move < 5; ++move)
        document.MoveLabel(Band::Body, 5, 3, 2, Input::Drag);
    EXPECT_EQ(History().count(), 1);
    EXPECT_EQ(document.Labels(Band::Body)[5].left, start.left + 15);

    document.BeginGesture(); // the next drag of the same label
    document.MoveLabel(Band::Body, 5, 1, 0, Input::Drag);
    EXPECT_EQ(History().count(), 2);

    // Pairs an action with the number of steps expected once it has run, counting on from the 2
    // drags above. A number that repeats means that the action merged: the second key move stays
    // at 3, while moving label 6 makes 4 and returning to label 5 makes 5, because only the newest
    // step can take a key move in.
    const std::vector<std::pair<std::function<void()>, int>> steps{
        {[&] { document.MoveLabel(Band::Body, 5, 1, 0, Input::Key); }, 3}, // keys after a drag
        {[&] { document.MoveLabel(Band::Body, 5, 0, 1, Input::Key); }, 3},
        {[&] { document.MoveLabel(Band::Body, 6, 1, 0, Input::Key); }, 4}, // another label
        {[&] { document.MoveLabel(Band::Body, 5, 1, 0, Input::Key); }, 5},
        {[&] { document.StretchLabel(Band::Body, 5, 1, 0, kText); }, 6}, // sizing with the keys
        {[&] { document.StretchLabel(Band::Body, 5, 0, 1, kText); }, 6},
        {[&] { document.MoveLabel(Band::Body, 5, 1, 0, Input::Key); }, 7},
        {[&] { document.SetPageBreak(true); }, 8}, // another kind of change
        {[&] { document.MoveLabel(Band::Body, 5, 1, 0, Input::Key); }, 9},
        {[&] { document.BeginGesture(); }, 9}, // a click between runs of keys
        {[&] { document.MoveLabel(Band::Body, 5, 1, 0, Input::Key); }, 10},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].first();
        EXPECT_EQ(History().count(), steps[i].second) << "after step " << i;
    }
    while (History().canUndo())
        History().undo();
    EXPECT_EQ(document.Labels(Band::Body)[5], start);
}

TEST_F(TemplateDocumentTest, ADragBackToWhereItBeganLeavesNoStep)
{
    const TemplateLabel start = document.Labels(Band::Header)[3];
    document.BeginGesture();
    document.MoveLabel(Band::Header, 3, 10, 5, Input::Drag);
    document.MoveLabel(Band::Header, 3, -10, -5, Input::Drag);
    // The second move cancels the first, 10 - 10 and 5 - 5, and the merged step is dropped from
    // the history. A step left behind would give a count of 1 and offer an undo that does nothing.
    EXPECT_EQ(History().count(), 0);
    EXPECT_FALSE(document.Modified());
    EXPECT_EQ(document.Labels(Band::Header)[3], start);
}

TEST_F(TemplateDocumentTest, MoveTextIsOneStepUntilTheNextGesture)
{
    document.StartMovingText(Band::Header, 0);
    for (int x = 250; x < 260; x += 3)
        document.PlaceText(Band::Header, 0, x, 30, kText);
    EXPECT_EQ(History().count(), 1);
    document.BeginGesture();
    document.PlaceText(Band::Header, 0, 300, 30, kText);
    EXPECT_EQ(History().count(), 2);
}

TEST_F(TemplateDocumentTest, AChangeThatChangesNothingIsNoStep)
{
    // Each call below asks for what is already so or names a place that is not there. Body indexes
    // run from 0 to 30 and footer indexes from 0 to 9, so 31 and 10 are one past the end and have
    // to be ignored.
    document.ChangeLabelProperties(Band::Body, 0, document.Labels(Band::Body)[0]);
    document.ReorderLabel(Band::Body, 2, 2);
    document.ReorderLabel(Band::Body, 0, 31);
    document.DeleteLabel(Band::Footer, 10);
    document.SetPageBreak(false);
    document.SetCentredHorizontally(Band::Header, 1, false, kText);
    document.MoveLabel(Band::Body, 0, 0, 0, Input::Key);
    document.MoveLabel(Band::Body, 31, 1, 0, Input::Key);
    EXPECT_EQ(History().count(), 0);
    EXPECT_FALSE(document.Modified());

    // At the band's edge a move moves nothing.
    document.MoveLabel(Band::Header, 0, -100000, 0, Input::Key);
    ASSERT_EQ(History().count(), 1);
    // Ends the run of merging first. Otherwise the second move could have joined the step before
    // it, and a count of 1 would not prove that it moved nothing.
    document.BeginGesture();
    document.MoveLabel(Band::Header, 0, -1, 0, Input::Drag);
    EXPECT_EQ(History().count(), 1);
}

TEST_F(TemplateDocumentTest, ModifiedFollowsTheHistoryAndSavingMarksTheCleanState)
{
    std::vector<bool> told;
    QObject::connect(
        &document, &TemplateDocument::modifiedChanged, [&told](bool modified) { told.push_back(modified); });
    EXPECT_FALSE(document.Modified());
    document.SetPageBreak(true);
    EXPECT_TRUE(document.Modified());
    History().undo();
    EXPECT_FALSE(document.Modified());
    History().redo();
    document.MoveLabel(Band::Body, 0, 1, 0, Input::Key);
    const std::string saved = Path("saved.evr");
    ASSERT_FALSE(document.SaveAs(saved).has_value());
    EXPECT_FALSE(document.Modified());
    EXPECT_EQ(document.FileName(), saved);

    // The next arrow key does not merge into the saved step, so undo can return to it.
    document.MoveLabel(Band::Body, 0, 1, 0, Input::Key);
    EXPECT_TRUE(document.Modified());
    EXPECT_EQ(History().count(), 3);
    History().undo();
    EXPECT_FALSE(document.Modified());
    History().undo(); // behind the saved state
    EXPECT_TRUE(document.Modified());
    // The values come from page break, undo, redo, save, key move, undo and undo, in that order.
    // The move before the save adds no entry, because the document was modified already.
    EXPECT_EQ(told, (std::vector<bool>{true, false, true, false, true, false, true}));

    document.New();
    EXPECT_FALSE(document.Modified());
    EXPECT_EQ(History().count(), 0);
    EXPECT_EQ(document.FileName(), "");
    EXPECT_FALSE(document.HasLabels());
    EXPECT_FALSE(document.Template().pageBreakOn);
}

TEST_F(TemplateDocumentTest, OpeningStartsANewHistoryAndARefusedOpenOrSaveChangesNothing)
{
    document.SetPageBreak(true);
    document.DeleteLabel(Band::Body, 0);
    const TemplateModel before = document.Template();

    const TemplateRead refused = document.Open(Path("missing.evr"));
    EXPECT_FALSE(refused);
    EXPECT_TRUE(document.Template() == before);
    EXPECT_EQ(History().count(), 2);
    EXPECT_EQ(document.FileName(), kSampleTemplate);

    EXPECT_TRUE(document.SaveAs(Path("no/such/folder/t.evr")).has_value());
    EXPECT_TRUE(document.Modified());
    EXPECT_EQ(document.FileName(), kSampleTemplate);

    ASSERT_TRUE(document.Open(kSampleTemplate));
    EXPECT_EQ(History().count(), 0);
    EXPECT_FALSE(document.Modified());
    EXPECT_EQ(document.Labels(Band::Body).size(), 31u);
    EXPECT_FALSE(document.Template().pageBreakOn);
}

TEST_F(TemplateDocumentTest, EachStepTellsTheViewsWhichLabelItLeavesInView)
{
    std::vector<std::pair<Band, int>> told;
    QObject::connect(
        &document, &TemplateDocument::labelsChanged, [&told](Band band, int shown) { told.emplace_back(band, shown); });
    document.DeleteLabel(Band::Header, 2);
    History().undo();
    document.ReorderLabel(Band::Body, 1, 4);
    History().undo();
    document.AddLabel(Band::Footer, Boxed(10, 5, 60, 25, "new"));
    History().undo();
    // The number is the place of the label to show, or -1 when the change took the label away.
    // Deleting header label 2 gives -1 and its undo 2; moving body label 1 to 4 gives 4 and then
    // 1; the new footer label follows the 10 of the sample, places 0 to 9, so it gives 10 and its
    // undo -1.
    EXPECT_EQ(told,
        (std::vector<std::pair<Band, int>>{{Band::Header, -1}, {Band::Header, 2}, {Band::Body, 4}, {Band::Body, 1},
            {Band::Footer, 10}, {Band::Footer, -1}}));
}

TEST_F(TemplateDocumentTest, LabelDefaultsAreNoStepAndOutliveTheTemplate)
{
    TemplateLabel defaults = document.LabelDefaults();
    defaults.fontSize = 20;
    defaults.borderWidth = 3;
    // Goes past the undo history, so the defaults can be altered without marking the template as
    // modified, and both New and Open must leave them alone.
    document.SetLabelDefaults(defaults);
    EXPECT_EQ(History().count(), 0);
    EXPECT_FALSE(document.Modified());
    document.New();
    EXPECT_EQ(document.LabelDefaults(), defaults);
    ASSERT_TRUE(document.Open(kSampleTemplate));
    EXPECT_EQ(document.LabelDefaults(), defaults);
}

TEST(TemplateEncoding, IsWhatItsFileShowedElseTheRaceDatafiles)
{
    QTemporaryDir folder;
    const std::string file = folder.filePath(QStringLiteral("euro.evr")).toStdString();
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before Open reads it. The label text is one character of three bytes in UTF-8, which is what
    // lets the file show its encoding.
    std::ofstream(file, std::ios::binary)
        << "Evenmarch Template\r\nFALSE\r\nB,1,2,3,4,0,0,1,Arial,0,10,0,0,0,TRUE,TRUE,\xe2\x82\xac\r\n";
    TemplateDocument document;
    // With nothing opened the argument comes back, so it acts as the fallback. After Open the file
    // decides in spite of the same argument, and New forgets what that file showed.
    EXPECT_EQ(document.Encoding(TextEncoding::Windows1252), TextEncoding::Windows1252);
    ASSERT_TRUE(document.Open(file));
    EXPECT_EQ(document.Encoding(TextEncoding::Windows1252), TextEncoding::Utf8);
    document.New();
    EXPECT_EQ(document.Encoding(TextEncoding::Windows1252), TextEncoding::Windows1252);
}

} // namespace
} // namespace evenmarch
