#include "TemplateFile.h"

#include "model/LineReader.h"
#include "model/Messages.h"
#include "model/Text.h"

#include <algorithm>
#include <limits>
#include <sstream>

namespace evenmarch {

namespace {

const char* Boolean(bool value)
{
    return value ? "TRUE" : "FALSE";
}

char BandLetter(Band band)
{
    return band == Band::Header ? 'H' : band == Band::Body ? 'B' : 'F';
}

int StyleNumber(const RepRec& label)
{
    return (label.Bold ? 1 : 0) | (label.Italic ? 2 : 0);
}

// Colours are 32-bit values, written unsigned; a negative one keeps its bits, as a signed colour
// would have been written, and a number beyond both ranges stops at the nearer end.
std::uint32_t FieldColour(const std::string& field)
{
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(std::clamp(LeadingWideInteger(field), low, high));
}

RepRec LabelFromLine(const std::string& line)
{
    const auto field = [&](int n) { return ExtractField(line, n); };
    RepRec label;
    label.Top = LeadingInteger(field(2));
    label.Left = LeadingInteger(field(3));
    label.Bottom = LeadingInteger(field(4));
    label.Right = LeadingInteger(field(5));
    label.FillColor = FieldColour(field(6));
    label.BorderColor = FieldColour(field(7));
    label.BorderWidth = LeadingInteger(field(8));
    label.FontName = field(9);
    // The writer writes 0 to 3; any other number keeps its two low bits, bold and italic.
    const std::int32_t style = LeadingInteger(field(10));
    label.Bold = (style & 1) != 0;
    label.Italic = (style & 2) != 0;
    label.FontSize = LeadingInteger(field(11));
    label.FontColor = FieldColour(field(12));
    label.TextX = LeadingInteger(field(13));
    label.TextY = LeadingInteger(field(14));
    label.CenterH = field(15) == "TRUE";
    label.CenterV = field(16) == "TRUE";
    label.Text = field(17);
    label.IsVariable = field(18) == "TRUE";
    label.VariableIndex = LeadingInteger(field(19));
    label.Level = LeadingInteger(field(20));
    label.EveryIteration = field(21) == "TRUE";
    return label;
}

} // namespace

void ComputeFooterMeasures(TemplateModel& model)
{
    std::int64_t lowestTop = std::numeric_limits<std::int64_t>::max();
    for (const RepRec& label : model.FooterLabels)
        lowestTop = std::min<std::int64_t>(lowestTop, label.Top);
    const std::int64_t m = std::min<std::int64_t>(1000, lowestTop - 1);
    std::int64_t span = 0;
    std::int64_t bottom = 0;
    for (const RepRec& label : model.FooterLabels) {
        span = std::max<std::int64_t>(span, std::int64_t{label.Bottom} - m - 1);
        bottom = std::max<std::int64_t>(bottom, label.Bottom);
    }
    model.FooterSpan = ClampToInt32(span);
    model.FooterBottom = ClampToInt32(bottom);
}

std::string TemplateText(const TemplateModel& model)
{
    std::ostringstream out;
    out << kTemplateHeader << "\r\n" << Boolean(model.PageBreakOn) << "\r\n";
    for (Band band : {Band::Header, Band::Body, Band::Footer}) {
        for (const RepRec& l : model.Labels(band)) {
            out << BandLetter(band) << ',' << l.Top << ',' << l.Left << ',' << l.Bottom << ',' << l.Right << ','
                << l.FillColor << ',' << l.BorderColor << ',' << l.BorderWidth << ',' << l.FontName << ','
                << StyleNumber(l) << ',' << l.FontSize << ',' << l.FontColor << ',' << l.TextX << ',' << l.TextY << ','
                << Boolean(l.CenterH) << ',' << Boolean(l.CenterV) << ',' << l.Text << ',' << Boolean(l.IsVariable)
                << ',' << (l.IsVariable ? l.VariableIndex : -1) << ',' << l.Level << ',' << Boolean(l.EveryIteration)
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
    read.PageBreakOn = reader.ReadLine() == "TRUE";

    // A label joins the list of the label read before it, unless its own band's list is still
    // empty: the lines of one band are expected to stand together, as the writer writes them.
    Band previous = Band::Header;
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
        if (read.Labels(band).empty())
            previous = band;
        RepRec label = LabelFromLine(line);
        if (label.Text.size() > kMaxLabelTextLength)
            return {TemplateRead::Status::Refused, messages::LabelTextTooLong(lineNumber, kMaxLabelTextLength)};
        read.Labels(previous).push_back(std::move(label));
    }
    ComputeFooterMeasures(read);
    model.HeaderLabels = std::move(read.HeaderLabels);
    model.BodyLabels = std::move(read.BodyLabels);
    model.FooterLabels = std::move(read.FooterLabels);
    model.PageBreakOn = read.PageBreakOn;
    model.FooterSpan = read.FooterSpan;
    model.FooterBottom = read.FooterBottom;
    model.FileEncoding = EncodingShownBy(text);
    return {};
}

TemplateRead ReadTemplate(const std::string& fileName, TemplateModel& model)
{
    const FileText file = ReadWholeFile(fileName, kMaxTemplateFileSize);
    if (!file.error)
        return ReadTemplateText(file.text, model);
    const bool refusedByUs = file.error->refusal != FileError::Refusal::None;
    return {TemplateRead::Status::Refused,
        refusedByUs ? ReadFailureMessage(*file.error, fileName) : messages::TemplateUnreadable(fileName)};
}

} // namespace evenmarch
