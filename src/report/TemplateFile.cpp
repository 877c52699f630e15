/*
 * Turns a report template into lines of comma-separated fields and back. Writing builds the whole
 * text in memory and hands it to the atomic file write. Reading fills a separate model line by
 * line and moves it into the caller's only after the last line was accepted, so a refusal halfway
 * changes nothing there. The field order is spelled out twice, in TemplateText and in
 * LabelFromLine, and the two must change together.
 */
#include "TemplateFile.h"

#include "model/LineReader.h"
#include "model/Messages.h"
#include "model/Text.h"

#include <algorithm>
#include <limits>
#include <sstream>

namespace evenmarch {

namespace {

// The reader compares with "TRUE" exactly, so any other spelling in a file counts as false.
const char* Boolean(bool value)
{
    return value ? "TRUE" : "FALSE";
}

char BandLetter(Band band)
{
    return band == Band::Header ? 'H' : band == Band::Body ? 'B' : 'F';
}

// A label both bold and italic is written as 3; LabelFromLine takes the same bits apart.
int StyleNumber(const TemplateLabel& label)
{
    return (label.bold ? 1 : 0) | (label.italic ? 2 : 0);
}

// Colours are 32-bit values, written unsigned; a negative one keeps its bits, as a signed colour
// would have been written, and a number beyond both ranges stops at the nearer end.
std::uint32_t FieldColour(const std::string& field)
{
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::uint32_t>::max();
    // The cast wraps modulo 2^32: -1 becomes 4294967295, while 5000000000 is first clamped to
    // 4294967295.
    return static_cast<std::uint32_t>(std::clamp(LeadingWideInteger(field), low, high));
}

// Field 1 is the band letter, which ReadTemplateText has already looked at, so the label's own
// fields start at 2.
TemplateLabel LabelFromLine(const std::string& line)
{
    const auto field = [&](int n) { return ExtractField(line, n); };
    TemplateLabel label;
    label.top = LeadingInteger(field(2));
    label.left = LeadingInteger(field(3));
    label.bottom = LeadingInteger(field(4));
    label.right = LeadingInteger(field(5));
    label.fillColor = FieldColour(field(6));
    label.borderColor = FieldColour(field(7));
    label.borderWidth = LeadingInteger(field(8));
    label.fontName = field(9);
    // The writer writes 0 to 3; any other number keeps its two low bits, bold and italic.
    const std::int32_t style = LeadingInteger(field(10));
    label.bold = (style & 1) != 0;
    label.italic = (style & 2) != 0;
    label.fontSize = LeadingInteger(field(11));
    label.fontColor = FieldColour(field(12));
    label.textX = LeadingInteger(field(13));
    label.textY = LeadingInteger(field(14));
    label.centerH = field(15) == "TRUE";
    label.centerV = field(16) == "TRUE";
    label.text = field(17);
    label.isVariable = field(18) == "TRUE";
    // The writer puts -1 here for a label that is not a variable, whatever index it held in
    // memory.
    label.variableIndex = LeadingInteger(field(19));
    label.level = LeadingInteger(field(20));
    label.everyIteration = field(21) == "TRUE";
    return label;
}

} // namespace

// With tops 1200 and 1240 and bottoms 1230 and 1260, m is 1000, the span 1260 - 1000 - 1 = 259 and
// the bottom 1260. With a single label from 900 to 930, m is 899 and the span 30. Without footer
// labels both measures are 0.
void ComputeFooterMeasures(TemplateModel& model)
{
    std::int64_t lowestTop = std::numeric_limits<std::int64_t>::max();
    for (const TemplateLabel& label : model.footerLabels)
        lowestTop = std::min<std::int64_t>(lowestTop, label.top);
    // Worked in 64 bits, as a top at the 32-bit minimum would overflow here; the results are
    // clamped at the end.
    const std::int64_t m = std::min<std::int64_t>(1000, lowestTop - 1);
    std::int64_t span = 0;
    std::int64_t bottom = 0;
    for (const TemplateLabel& label : model.footerLabels) {
        span = std::max<std::int64_t>(span, std::int64_t{label.bottom} - m - 1);
        bottom = std::max<std::int64_t>(bottom, label.bottom);
    }
    model.footerSpan = ClampToInt32(span);
    model.footerBottom = ClampToInt32(bottom);
}

std::string TemplateText(const TemplateModel& model)
{
    std::ostringstream out;
    out << kTemplateHeader << "\r\n" << Boolean(model.pageBreakOn) << "\r\n";
    for (Band band : {Band::Header, Band::Body, Band::Footer}) {
        for (const TemplateLabel& l : model.Labels(band)) {
            out << BandLetter(band) << ',' << l.top << ',' << l.left << ',' << l.bottom << ',' << l.right << ','
                << l.fillColor << ',' << l.borderColor << ',' << l.borderWidth << ',' << l.fontName << ','
                << StyleNumber(l) << ',' << l.fontSize << ',' << l.fontColor << ',' << l.textX << ',' << l.textY << ','
                << Boolean(l.centerH) << ',' << Boolean(l.centerV) << ',' << l.text << ',' << Boolean(l.isVariable)
                << ',' << (l.isVariable ? l.variableIndex : -1) << ',' << l.level << ',' << Boolean(l.everyIteration)
                << "\r\n";
        }
    }
    return out.str();
}

std::optional<FileError> WriteTemplate(const std::string& fileName, const TemplateModel& model)
{
    return WriteFileAtomically(fileName, TemplateText(model));
}

TemplateRead ReadTemplateText(std::string_view text, TemplateModel& model)
{
    LineReader reader(text);
    if (reader.ReadLine() != kTemplateHeader) {
        model.ClearTemplate();
        return {TemplateRead::Status::NotATemplate, {}};
    }
    TemplateModel read;
    read.pageBreakOn = reader.ReadLine() == "TRUE";

    // A label joins the list of the label read before it, unless its own band's list is still
    // empty: the lines of one band are expected to stand together, as the writer writes them.
    Band previous = Band::Header;
    // Counting starts at 3, after the header and page break lines, and skipped lines count too, so
    // a refusal names the line's place in the whole text.
    for (std::size_t lineNumber = 3; !reader.AtEnd(); ++lineNumber) {
        const std::string line = reader.ReadLine();
        const std::string letter = ExtractField(line, 1);
        Band band;
        if (letter == "H")
            band = Band::Header;
        else if (letter == "B")
            band = Band::Body;
        else if (letter == "F")
            band = Band::Footer;
        else
            continue;
        // For lines H, B, H the third finds the header list filled, previous stays Body, and the
        // label joins the body.
        if (read.Labels(band).empty())
            previous = band;
        TemplateLabel label = LabelFromLine(line);
        if (label.text.size() > kMaxLabelTextLength)
            return {TemplateRead::Status::Refused, messages::LabelTextTooLong(lineNumber, kMaxLabelTextLength)};
        read.Labels(previous).push_back(std::move(label));
    }
    // Must run before the moves below, which take away the footer list it walks.
    ComputeFooterMeasures(read);
    model.headerLabels = std::move(read.headerLabels);
    model.bodyLabels = std::move(read.bodyLabels);
    model.footerLabels = std::move(read.footerLabels);
    model.pageBreakOn = read.pageBreakOn;
    model.footerSpan = read.footerSpan;
    model.footerBottom = read.footerBottom;
    model.fileEncoding = EncodingShownBy(text);
    return {};
}

TemplateRead ReadTemplate(const std::string& fileName, TemplateModel& model)
{
    const FileText file = ReadWholeFile(fileName, kMaxTemplateFileSize);
    if (!file.error)
        return ReadTemplateText(file.text, model);
    // An error that carries a refusal gets the message for that refusal, any other failure the
    // general one. Either way the model is untouched.
    const bool refusedByUs = file.error->refusal != FileError::Refusal::None;
    return {TemplateRead::Status::Refused,
        refusedByUs ? ReadFailureMessage(*file.error, fileName) : messages::TemplateUnreadable(fileName)};
}

} // namespace evenmarch
