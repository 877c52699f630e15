/*
 * Checks how template text becomes a model and goes back to text, and what damaged or foreign
 * input does to a model already in memory. Most tests build the text in memory and parse it
 * directly; those about missing, marked or oversized files go through the reader that takes a
 * path. Two failures are kept apart throughout: a refused read leaves the model as it was, while a
 * wrong first line replaces its labels with none.
 */
#include "report/TemplateFile.h"
#include "model/Messages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace evenmarch {
namespace {

// The 21 fields are the band, top, left, bottom, right, fill colour, border colour, border width,
// font name, style, font size, font colour, text x and y, two centring flags, text, variable flag,
// variable index, level and the every-iteration flag.
const std::string kHeaderLine = "H,10,20,33,75,16777215,0,1,MS Sans Serif,0,10,0,7,4,TRUE,TRUE,Label,FALSE,-1,0,FALSE";
// Style 1 is bold alone; the tests below rely on that.
const std::string kBodyLine = "B,40,10,60,80,16777215,0,1,MS Sans Serif,1,10,0,12,3,TRUE,TRUE,UN%,TRUE,11,1,FALSE";

// Every line gets a carriage return and line feed, the last one too, which is the form the writer
// produces and the round trips compare against.
std::string Lines(std::initializer_list<std::string> lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// Drops the result of the read, so tests that care about the status call the reader themselves.
TemplateModel Read(const std::string& text)
{
    TemplateModel model;
    ReadTemplateText(text, model);
    return model;
}

TEST(TemplateFile, TheTwoExampleLinesReadAndWriteLetterForLetter)
{
    const std::string text = Lines({"Evenmarch Template", "FALSE", kHeaderLine, kBodyLine});
    const TemplateModel model = Read(text);
    ASSERT_EQ(model.headerLabels.size(), 1u);
    ASSERT_EQ(model.bodyLabels.size(), 1u);
    const TemplateLabel& unitName = model.bodyLabels[0];
    EXPECT_EQ(unitName.text, "UN%");
    EXPECT_TRUE(unitName.isVariable);
    EXPECT_EQ(unitName.variableIndex, 11);
    EXPECT_EQ(unitName.level, 1);
    EXPECT_TRUE(unitName.bold);
    EXPECT_EQ(unitName.textX, 12);
    EXPECT_EQ(model.headerLabels[0].variableIndex, -1);
    EXPECT_EQ(TemplateText(model), text);
}

TEST(TemplateFile, EveryFieldAndTheOrderOfEachBandSurviveTheRoundTrip)
{
    TemplateModel model;
    model.pageBreakOn = true;
    TemplateLabel odd;
    // Negative positions and unequal centring flags are chosen so that a lost sign or swapped
    // fields would show.
    odd.top = -5;
    odd.left = 3;
    odd.bottom = 70;
    odd.right = 681;
    odd.fillColor = 0x123456;
    odd.borderColor = 255;
    odd.borderWidth = 3;
    odd.fontName = "DejaVu Serif";
    odd.bold = true;
    odd.italic = true;
    odd.fontSize = 14;
    odd.fontColor = 65280;
    odd.textX = 17;
    odd.textY = -2;
    odd.centerH = true;
    odd.centerV = false;
    odd.text = "WN%";
    odd.isVariable = true;
    odd.variableIndex = 37;
    odd.level = -1;
    odd.everyIteration = true;
    TemplateLabel plain;
    plain.text = "Total";
    plain.italic = true;
    plain.variableIndex = 12; // not a variable: written and read back as -1
    model.headerLabels = {plain, odd};
    // The repeated label shows that duplicates are kept and that order within a band holds.
    model.bodyLabels = {odd, plain, odd};
    model.footerLabels = {plain};

    TemplateModel copy;
    ReadTemplateText(TemplateText(model), copy);
    EXPECT_TRUE(copy.pageBreakOn);
    // The model holds its own copies, so this changes only the expected value and not what was
    // written above.
    plain.variableIndex = -1;
    EXPECT_EQ(copy.headerLabels, (std::vector<TemplateLabel>{plain, odd}));
    EXPECT_EQ(copy.bodyLabels, (std::vector<TemplateLabel>{odd, plain, odd}));
    EXPECT_EQ(copy.footerLabels, std::vector<TemplateLabel>{plain});
    EXPECT_EQ(TemplateText(copy), TemplateText(model));
}

TEST(TemplateFile, AnEmptyTemplateIsTwoLines)
{
    TemplateModel model;
    EXPECT_EQ(TemplateText(model), "Evenmarch Template\r\nFALSE\r\n");
    model.pageBreakOn = true;
    TemplateModel copy;
    ReadTemplateText(TemplateText(model), copy);
    EXPECT_TRUE(copy.pageBreakOn);
    EXPECT_TRUE(copy.headerLabels.empty() && copy.bodyLabels.empty() && copy.footerLabels.empty());
}

TEST(TemplateFile, AWrongFirstLineGivesAnEmptyTemplateAndKeepsTheRest)
{
    TemplateModel model;
    // The model starts with a page break and footer measures that the text would change, so
    // keeping them shows that nothing after the first line was used. The comparison is
    // case-sensitive.
    model.pageBreakOn = true;
    model.footerSpan = 60;
    model.footerBottom = 70;
    model.headerLabels.emplace_back();
    ReadTemplateText(Lines({"evenmarch template", "FALSE", kHeaderLine}), model);
    EXPECT_TRUE(model.headerLabels.empty());
    EXPECT_TRUE(model.pageBreakOn);
    EXPECT_EQ(model.footerSpan, 60);
    EXPECT_EQ(model.footerBottom, 70);
}

TEST(TemplateFile, KeepsTheEncodingItsBytesShowUntilItIsCleared)
{
    // The literal is split because a hex escape takes in every hex digit after it, and the "e"
    // would become part of it. The bytes FC DF are not valid UTF-8, so the text is taken as
    // Windows-1252.
    const std::string label = "H,10,20,33,75,16777215,0,1,Arial,0,10,0,7,4,TRUE,TRUE,Gr\xfc\xdf"
                              "e,FALSE,-1,0,FALSE";
    TemplateModel model = Read(Lines({"Evenmarch Template", "FALSE", label}));
    EXPECT_EQ(model.headerLabels.at(0).text,
        "Gr\xfc\xdf"
        "e");
    EXPECT_EQ(model.fileEncoding, TextEncoding::Windows1252);
    // Plain ASCII reads the same in both encodings, so none is recorded.
    EXPECT_EQ(Read(Lines({"Evenmarch Template", "FALSE", kHeaderLine})).fileEncoding, std::nullopt);
    // Reading into the same model replaces the earlier encoding; E2 82 AC is the euro sign in
    // UTF-8.
    ReadTemplateText(
        Lines({"Evenmarch Template", "FALSE", "B,1,2,3,4,0,0,1,Arial,0,10,0,0,0,TRUE,TRUE,\xe2\x82\xac"}), model);
    EXPECT_EQ(model.fileEncoding, TextEncoding::Utf8);
    model.ClearTemplate();
    EXPECT_EQ(model.fileEncoding, std::nullopt);
}

TEST(TemplateFile, OnlyTrueInCapitalsTurnsThePageBreakOn)
{
    EXPECT_FALSE(Read(Lines({"Evenmarch Template", "True"})).pageBreakOn);
    // Text that ends before the second line leaves the page break off.
    EXPECT_FALSE(Read("Evenmarch Template\r\n").pageBreakOn);
    EXPECT_TRUE(Read("Evenmarch Template\nTRUE\n").pageBreakOn); // line feeds alone read too
}

TEST(TemplateFile, FooterMeasures)
{
    const TemplateModel model
        = Read(Lines({"Evenmarch Template", "FALSE", "F,10,0,40,50,0,0,1,A,0,10,0,0,0,TRUE,TRUE,a,FALSE,-1,0,FALSE",
            "F,30,0,70,50,0,0,1,A,0,10,0,0,0,TRUE,TRUE,b,FALSE,-1,0,FALSE"}));
    // The span runs from the highest top to the lowest bottom, 70 - 10 = 60, and so covers the gap
    // or overlap between labels.
    EXPECT_EQ(model.footerSpan, 60);
    EXPECT_EQ(model.footerBottom, 70);
    EXPECT_EQ(Read(Lines({"Evenmarch Template", "FALSE"})).footerSpan, 0);
}

TEST(TemplateFile, LinesOfOtherBandsAndBandsOutOfTurn)
{
    const std::string header2 = "H,50,20,70,75,16777215,0,1,MS Sans Serif,0,10,0,7,4,TRUE,TRUE,Second,FALSE,-1,0,FALSE";
    // An unknown band letter or a blank line is passed over without ending the header band.
    const TemplateModel skipped = Read(Lines({"Evenmarch Template", "FALSE", kHeaderLine, "X,1,2,3", "", header2}));
    ASSERT_EQ(skipped.headerLabels.size(), 2u);
    EXPECT_EQ(skipped.headerLabels[1].text, "Second");

    // H, B, H: the third joins the body, behind the second, as the lines of a band stand together.
    const TemplateModel outOfTurn = Read(Lines({"Evenmarch Template", "FALSE", kHeaderLine, kBodyLine, header2}));
    EXPECT_EQ(outOfTurn.headerLabels.size(), 1u);
    ASSERT_EQ(outOfTurn.bodyLabels.size(), 2u);
    EXPECT_EQ(outOfTurn.bodyLabels[1].text, "Second");
}

TEST(TemplateFile, ShortLinesCommasAndHugeNumbersReadToDefinedValues)
{
    const TemplateModel model = Read(Lines({"Evenmarch Template", "FALSE", "B,5",
        "B,1,2,3,4,5,6,7,Font,0,10,0,0,0,TRUE,TRUE,Hello, world,FALSE,-1,0,FALSE",
        "B,99999999999,-99999999999,12abc,x,4294967295,-1,1,F,7,10,-99999999999,0,0,TRUE,TRUE,T,TRUE,999,3,FALSE",
        "B,1,1,1,1,99999999999,-2147483648,1,F,0,10,2147483648,0,0,TRUE,TRUE,T,FALSE,0,0,FALSE"}));
    ASSERT_EQ(model.bodyLabels.size(), 4u);
    const TemplateLabel& shortLine = model.bodyLabels[0];
    EXPECT_EQ(shortLine.top, 5);
    EXPECT_EQ(shortLine.bottom, 0);
    EXPECT_EQ(shortLine.text, "");
    EXPECT_FALSE(shortLine.centerH);
    // A comma in the text ends the field and shifts every later one.
    const TemplateLabel& comma = model.bodyLabels[1];
    // The rest of the text, " world", lands in the variable flag's place and reads as false
    // because it is not TRUE.
    EXPECT_EQ(comma.text, "Hello");
    EXPECT_FALSE(comma.isVariable);
    const TemplateLabel& huge = model.bodyLabels[2];
    // Numbers beyond 32 bits stop at the nearest limit. Digits before other characters count, so
    // "12abc" gives 12, and "x" gives 0.
    EXPECT_EQ(huge.top, INT32_MAX);
    EXPECT_EQ(huge.left, INT32_MIN);
    EXPECT_EQ(huge.bottom, 12);
    EXPECT_EQ(huge.right, 0);
    // A colour keeps all 32 bits whether it was written signed or unsigned.
    EXPECT_EQ(huge.fillColor, 0xFFFFFFFFu);
    EXPECT_EQ(huge.borderColor, 0xFFFFFFFFu);
    // The value stops at the lowest signed number, whose bits are 0x80000000.
    EXPECT_EQ(huge.fontColor, 0x80000000u);
    const TemplateLabel& colours = model.bodyLabels[3];
    // Too large even for an unsigned number, so it stops at the highest one, while 2147483648
    // below fits and is kept.
    EXPECT_EQ(colours.fillColor, 0xFFFFFFFFu);
    EXPECT_EQ(colours.borderColor, 0x80000000u);
    EXPECT_EQ(colours.fontColor, 0x80000000u);
    EXPECT_TRUE(huge.bold); // style 7 keeps its two low bits
    EXPECT_TRUE(huge.italic);
    EXPECT_EQ(huge.variableIndex, 999);
}

TEST(TemplateFile, AFileThatCannotBeReadChangesNothing)
{
    TemplateModel model;
    model.bodyLabels.emplace_back();
    EXPECT_FALSE(ReadTemplate("/nonexistent/folder/t.evr", model));
    EXPECT_EQ(model.bodyLabels.size(), 1u);
}

TEST(TemplateFile, TheSampleTemplateReads)
{
    TemplateModel model;
    ASSERT_TRUE(ReadTemplate(std::string(EVENMARCH_SAMPLE_DATA_DIR) + "/templates/roster.evr", model));
    EXPECT_FALSE(model.headerLabels.empty());
    EXPECT_FALSE(model.bodyLabels.empty());
    EXPECT_FALSE(model.footerLabels.empty());
    // The level stored with each body label must agree with the one worked out from its variable
    // index.
    for (const TemplateLabel& label : model.bodyLabels)
        EXPECT_EQ(label.level, VariableLevel(label.variableIndex)) << label.text;
}

// The text goes in as it is, so a comma in it would shift the fields behind it.
std::string BodyLineWithText(const std::string& text)
{
    return "B,40,10,60,80,16777215,0,1,MS Sans Serif,0,10,0,12,3,TRUE,TRUE," + text + ",FALSE,-1,1,FALSE";
}

TEST(TemplateFile, ALabelTextLongerThanAnyLabelShowsIsRefusedAndChangesNothing)
{
    // A text of exactly the limit is accepted; one character more is refused below.
    const std::string longest(kMaxLabelTextLength, 'x');
    TemplateModel model;
    EXPECT_EQ(ReadTemplateText(Lines({"Evenmarch Template", "FALSE", BodyLineWithText(longest)}), model).status,
        TemplateRead::Status::Read);
    ASSERT_EQ(model.bodyLabels.size(), 1u);
    EXPECT_EQ(model.bodyLabels[0].text, longest);

    model = Read(Lines({"Evenmarch Template", "TRUE", kHeaderLine}));
    // A good body line stands before the bad one, so an empty body afterwards proves that a
    // refusal leaves no half-read template behind.
    const TemplateRead read
        = ReadTemplateText(Lines({"Evenmarch Template", "FALSE", kBodyLine, BodyLineWithText(longest + "x")}), model);
    EXPECT_EQ(read.status, TemplateRead::Status::Refused);
    EXPECT_FALSE(read);
    EXPECT_EQ(read.refusal, messages::LabelTextTooLong(4, kMaxLabelTextLength));
    EXPECT_EQ(model.headerLabels.size(), 1u);
    EXPECT_TRUE(model.bodyLabels.empty());
    EXPECT_TRUE(model.pageBreakOn);
}

TEST(TemplateFile, AFirstLineThatIsNotTheHeaderLineIsToldApart)
{
    TemplateModel model = Read(Lines({"Evenmarch Template", "FALSE", kHeaderLine}));
    const TemplateRead read = ReadTemplateText("root:x:0:0:root:/root:/bin/bash\n", model);
    EXPECT_EQ(read.status, TemplateRead::Status::NotATemplate);
    EXPECT_TRUE(read); // the template in memory was replaced, by an empty one
    EXPECT_TRUE(model.headerLabels.empty());
}

class TemplateFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The random number keeps test runs at the same time out of each other's folders.
        folder
            = std::filesystem::temp_directory_path() / ("evenmarch-template-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};

TEST_F(TemplateFileOnDisk, AByteOrderMarkBeforeTheHeaderLineIsSkipped)
{
    const std::string path = (folder / "marked.evr").string();
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is read. Binary mode keeps the line ends as given.
    std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBF" + Lines({"Evenmarch Template", "TRUE", kHeaderLine});
    TemplateModel model;
    EXPECT_EQ(ReadTemplate(path, model).status, TemplateRead::Status::Read);
    EXPECT_EQ(model.headerLabels.size(), 1u);
    EXPECT_TRUE(model.pageBreakOn);
}

TEST_F(TemplateFileOnDisk, AFileLargerThanAnyTemplateIsRefusedAndChangesNothing)
{
    const std::string path = (folder / "huge.evr").string();
    std::ofstream(path, std::ios::binary) << Lines({"Evenmarch Template", "TRUE", kHeaderLine});
    // Growing the file pads it with zero bytes behind a valid start, one byte over the limit, so
    // the size is what gets it refused.
    std::filesystem::resize_file(path, kMaxTemplateFileSize + 1);
    TemplateModel model;
    model.bodyLabels.emplace_back();
    const TemplateRead read = ReadTemplate(path, model);
    EXPECT_EQ(read.status, TemplateRead::Status::Refused);
    EXPECT_EQ(read.refusal, messages::FileTooLarge(path));
    EXPECT_EQ(model.bodyLabels.size(), 1u);
}

} // namespace
} // namespace evenmarch
