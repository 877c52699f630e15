#include "report/TemplateFile.h"
#include "model/Messages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace evenmarch {
namespace {

const std::string kHeaderLine = "H,10,20,33,75,16777215,0,1,MS Sans Serif,0,10,0,7,4,TRUE,TRUE,Label,FALSE,-1,0,FALSE";
const std::string kBodyLine = "B,40,10,60,80,16777215,0,1,MS Sans Serif,1,10,0,12,3,TRUE,TRUE,UN%,TRUE,11,1,FALSE";

std::string Lines(std::initializer_list<std::string> lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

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
    ASSERT_EQ(model.HeaderLabels.size(), 1u);
    ASSERT_EQ(model.BodyLabels.size(), 1u);
    const RepRec& unitName = model.BodyLabels[0];
    EXPECT_EQ(unitName.Text, "UN%");
    EXPECT_TRUE(unitName.IsVariable);
    EXPECT_EQ(unitName.VariableIndex, 11);
    EXPECT_EQ(unitName.Level, 1);
    EXPECT_TRUE(unitName.Bold);
    EXPECT_EQ(unitName.TextX, 12);
    EXPECT_EQ(model.HeaderLabels[0].VariableIndex, -1);
    EXPECT_EQ(TemplateText(model), text);
}

TEST(TemplateFile, EveryFieldAndTheOrderOfEachBandSurviveTheRoundTrip)
{
    TemplateModel model;
    model.PageBreakOn = true;
    RepRec odd;
    odd.Top = -5;
    odd.Left = 3;
    odd.Bottom = 70;
    odd.Right = 681;
    odd.FillColor = 0x123456;
    odd.BorderColor = 255;
    odd.BorderWidth = 3;
    odd.FontName = "DejaVu Serif";
    odd.Bold = true;
    odd.Italic = true;
    odd.FontSize = 14;
    odd.FontColor = 65280;
    odd.TextX = 17;
    odd.TextY = -2;
    odd.CenterH = true;
    odd.CenterV = false;
    odd.Text = "WN%";
    odd.IsVariable = true;
    odd.VariableIndex = 37;
    odd.Level = -1;
    odd.EveryIteration = true;
    RepRec plain;
    plain.Text = "Total";
    plain.Italic = true;
    plain.VariableIndex = 12; // not a variable: written and read back as -1
    model.HeaderLabels = {plain, odd};
    model.BodyLabels = {odd, plain, odd};
    model.FooterLabels = {plain};

    TemplateModel copy;
    ReadTemplateText(TemplateText(model), copy);
    EXPECT_TRUE(copy.PageBreakOn);
    plain.VariableIndex = -1;
    EXPECT_EQ(copy.HeaderLabels, (std::vector<RepRec>{plain, odd}));
    EXPECT_EQ(copy.BodyLabels, (std::vector<RepRec>{odd, plain, odd}));
    EXPECT_EQ(copy.FooterLabels, std::vector<RepRec>{plain});
    EXPECT_EQ(TemplateText(copy), TemplateText(model));
}

TEST(TemplateFile, AnEmptyTemplateIsTwoLines)
{
    TemplateModel model;
    EXPECT_EQ(TemplateText(model), "Evenmarch Template\r\nFALSE\r\n");
    model.PageBreakOn = true;
    TemplateModel copy;
    ReadTemplateText(TemplateText(model), copy);
    EXPECT_TRUE(copy.PageBreakOn);
    EXPECT_TRUE(copy.HeaderLabels.empty() && copy.BodyLabels.empty() && copy.FooterLabels.empty());
}

TEST(TemplateFile, AWrongFirstLineGivesAnEmptyTemplateAndKeepsTheRest)
{
    TemplateModel model;
    model.PageBreakOn = true;
    model.FooterSpan = 60;
    model.FooterBottom = 70;
    model.HeaderLabels.emplace_back();
    ReadTemplateText(Lines({"evenmarch template", "FALSE", kHeaderLine}), model);
    EXPECT_TRUE(model.HeaderLabels.empty());
    EXPECT_TRUE(model.PageBreakOn);
    EXPECT_EQ(model.FooterSpan, 60);
    EXPECT_EQ(model.FooterBottom, 70);
}

TEST(TemplateFile, KeepsTheEncodingItsBytesShowUntilItIsCleared)
{
    const std::string label = "H,10,20,33,75,16777215,0,1,Arial,0,10,0,7,4,TRUE,TRUE,Gr\xfc\xdf"
                              "e,FALSE,-1,0,FALSE";
    TemplateModel model = Read(Lines({"Evenmarch Template", "FALSE", label}));
    EXPECT_EQ(model.HeaderLabels.at(0).Text,
        "Gr\xfc\xdf"
        "e");
    EXPECT_EQ(model.FileEncoding, TextEncoding::Windows1252);
    EXPECT_EQ(Read(Lines({"Evenmarch Template", "FALSE", kHeaderLine})).FileEncoding, std::nullopt);
    ReadTemplateText(
        Lines({"Evenmarch Template", "FALSE", "B,1,2,3,4,0,0,1,Arial,0,10,0,0,0,TRUE,TRUE,\xe2\x82\xac"}), model);
    EXPECT_EQ(model.FileEncoding, TextEncoding::Utf8);
    model.ClearTemplate();
    EXPECT_EQ(model.FileEncoding, std::nullopt);
}

TEST(TemplateFile, OnlyTrueInCapitalsTurnsThePageBreakOn)
{
    EXPECT_FALSE(Read(Lines({"Evenmarch Template", "True"})).PageBreakOn);
    EXPECT_FALSE(Read("Evenmarch Template\r\n").PageBreakOn);
    EXPECT_TRUE(Read("Evenmarch Template\nTRUE\n").PageBreakOn); // line feeds alone read too
}

TEST(TemplateFile, FooterMeasures)
{
    const TemplateModel model
        = Read(Lines({"Evenmarch Template", "FALSE", "F,10,0,40,50,0,0,1,A,0,10,0,0,0,TRUE,TRUE,a,FALSE,-1,0,FALSE",
            "F,30,0,70,50,0,0,1,A,0,10,0,0,0,TRUE,TRUE,b,FALSE,-1,0,FALSE"}));
    EXPECT_EQ(model.FooterSpan, 60);
    EXPECT_EQ(model.FooterBottom, 70);
    EXPECT_EQ(Read(Lines({"Evenmarch Template", "FALSE"})).FooterSpan, 0);
}

TEST(TemplateFile, LinesOfOtherBandsAndBandsOutOfTurn)
{
    const std::string header2 = "H,50,20,70,75,16777215,0,1,MS Sans Serif,0,10,0,7,4,TRUE,TRUE,Second,FALSE,-1,0,FALSE";
    const TemplateModel skipped = Read(Lines({"Evenmarch Template", "FALSE", kHeaderLine, "X,1,2,3", "", header2}));
    ASSERT_EQ(skipped.HeaderLabels.size(), 2u);
    EXPECT_EQ(skipped.HeaderLabels[1].Text, "Second");

    // H, B, H: the third joins the body, behind the second, as the lines of a band stand together.
    const TemplateModel outOfTurn = Read(Lines({"Evenmarch Template", "FALSE", kHeaderLine, kBodyLine, header2}));
    EXPECT_EQ(outOfTurn.HeaderLabels.size(), 1u);
    ASSERT_EQ(outOfTurn.BodyLabels.size(), 2u);
    EXPECT_EQ(outOfTurn.BodyLabels[1].Text, "Second");
}

TEST(TemplateFile, ShortLinesCommasAndHugeNumbersReadToDefinedValues)
{
    const TemplateModel model = Read(Lines({"Evenmarch Template", "FALSE", "B,5",
        "B,1,2,3,4,5,6,7,Font,0,10,0,0,0,TRUE,TRUE,Hello, world,FALSE,-1,0,FALSE",
        "B,99999999999,-99999999999,12abc,x,4294967295,-1,1,F,7,10,-99999999999,0,0,TRUE,TRUE,T,TRUE,999,3,FALSE",
        "B,1,1,1,1,99999999999,-2147483648,1,F,0,10,2147483648,0,0,TRUE,TRUE,T,FALSE,0,0,FALSE"}));
    ASSERT_EQ(model.BodyLabels.size(), 4u);
    const RepRec& shortLine = model.BodyLabels[0];
    EXPECT_EQ(shortLine.Top, 5);
    EXPECT_EQ(shortLine.Bottom, 0);
    EXPECT_EQ(shortLine.Text, "");
    EXPECT_FALSE(shortLine.CenterH);
    // A comma in the text ends the field and shifts every later one.
    const RepRec& comma = model.BodyLabels[1];
    EXPECT_EQ(comma.Text, "Hello");
    EXPECT_FALSE(comma.IsVariable);
    const RepRec& huge = model.BodyLabels[2];
    EXPECT_EQ(huge.Top, INT32_MAX);
    EXPECT_EQ(huge.Left, INT32_MIN);
    EXPECT_EQ(huge.Bottom, 12);
    EXPECT_EQ(huge.Right, 0);
    // A colour keeps all 32 bits whether it was written signed or unsigned.
    EXPECT_EQ(huge.FillColor, 0xFFFFFFFFu);
    EXPECT_EQ(huge.BorderColor, 0xFFFFFFFFu);
    EXPECT_EQ(huge.FontColor, 0x80000000u);
    const RepRec& colours = model.BodyLabels[3];
    EXPECT_EQ(colours.FillColor, 0xFFFFFFFFu);
    EXPECT_EQ(colours.BorderColor, 0x80000000u);
    EXPECT_EQ(colours.FontColor, 0x80000000u);
    EXPECT_TRUE(huge.Bold); // style 7 keeps its two low bits
    EXPECT_TRUE(huge.Italic);
    EXPECT_EQ(huge.VariableIndex, 999);
}

TEST(TemplateFile, AFileThatCannotBeReadChangesNothing)
{
    TemplateModel model;
    model.BodyLabels.emplace_back();
    EXPECT_FALSE(ReadTemplate("/nonexistent/folder/t.evr", model));
    EXPECT_EQ(model.BodyLabels.size(), 1u);
}

TEST(TemplateFile, TheSampleTemplateReads)
{
    TemplateModel model;
    ASSERT_TRUE(ReadTemplate(std::string(EVENMARCH_SAMPLE_DATA_DIR) + "/templates/roster.evr", model));
    EXPECT_FALSE(model.HeaderLabels.empty());
    EXPECT_FALSE(model.BodyLabels.empty());
    EXPECT_FALSE(model.FooterLabels.empty());
    for (const RepRec& label : model.BodyLabels)
        EXPECT_EQ(label.Level, VariableLevel(label.VariableIndex)) << label.Text;
}

std::string BodyLineWithText(const std::string& text)
{
    return "B,40,10,60,80,16777215,0,1,MS Sans Serif,0,10,0,12,3,TRUE,TRUE," + text + ",FALSE,-1,1,FALSE";
}

TEST(TemplateFile, ALabelTextLongerThanAnyLabelShowsIsRefusedAndChangesNothing)
{
    const std::string longest(kMaxLabelTextLength, 'x');
    TemplateModel model;
    EXPECT_EQ(ReadTemplateText(Lines({"Evenmarch Template", "FALSE", BodyLineWithText(longest)}), model).status,
        TemplateRead::Status::Read);
    ASSERT_EQ(model.BodyLabels.size(), 1u);
    EXPECT_EQ(model.BodyLabels[0].Text, longest);

    model = Read(Lines({"Evenmarch Template", "TRUE", kHeaderLine}));
    const TemplateRead read
        = ReadTemplateText(Lines({"Evenmarch Template", "FALSE", kBodyLine, BodyLineWithText(longest + "x")}), model);
    EXPECT_EQ(read.status, TemplateRead::Status::Refused);
    EXPECT_FALSE(read);
    EXPECT_EQ(read.refusal, messages::LabelTextTooLong(4, kMaxLabelTextLength));
    EXPECT_EQ(model.HeaderLabels.size(), 1u);
    EXPECT_TRUE(model.BodyLabels.empty());
    EXPECT_TRUE(model.PageBreakOn);
}

TEST(TemplateFile, AFirstLineThatIsNotTheHeaderLineIsToldApart)
{
    TemplateModel model = Read(Lines({"Evenmarch Template", "FALSE", kHeaderLine}));
    const TemplateRead read = ReadTemplateText("root:x:0:0:root:/root:/bin/bash\n", model);
    EXPECT_EQ(read.status, TemplateRead::Status::NotATemplate);
    EXPECT_TRUE(read); // the template in memory was replaced, by an empty one
    EXPECT_TRUE(model.HeaderLabels.empty());
}

class TemplateFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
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
    std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBF" + Lines({"Evenmarch Template", "TRUE", kHeaderLine});
    TemplateModel model;
    EXPECT_EQ(ReadTemplate(path, model).status, TemplateRead::Status::Read);
    EXPECT_EQ(model.HeaderLabels.size(), 1u);
    EXPECT_TRUE(model.PageBreakOn);
}

TEST_F(TemplateFileOnDisk, AFileLargerThanAnyTemplateIsRefusedAndChangesNothing)
{
    const std::string path = (folder / "huge.evr").string();
    std::ofstream(path, std::ios::binary) << Lines({"Evenmarch Template", "TRUE", kHeaderLine});
    std::filesystem::resize_file(path, kMaxTemplateFileSize + 1);
    TemplateModel model;
    model.BodyLabels.emplace_back();
    const TemplateRead read = ReadTemplate(path, model);
    EXPECT_EQ(read.status, TemplateRead::Status::Refused);
    EXPECT_EQ(read.refusal, messages::FileTooLarge(path));
    EXPECT_EQ(model.BodyLabels.size(), 1u);
}

} // namespace
} // namespace evenmarch
