// The tool's results on the project's own sample race, list and template, held in tests/cli/golden/:
// text must stay the same byte for byte, JSON the same data (key order and spacing may change).
// The golden files record what the tool printed; a difference here is a change of behaviour, so
// mend the change rather than the golden file. Run alone with `scripts/test.sh -R SampleOutputs`;
// each run leaves the tool's outputs in the build tree (the failure names the file) for a diff.
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace evenmarch {
namespace {

enum class Format { Text, Json, JsonLines };

struct SampleCase {
    const char* name; // also the name of the golden file in tests/cli/golden/
    Format format;
    std::vector<std::string> arguments; // relative to the source folder; {out} is the output file
    int status; // the exit code
    bool toFile = false; // the output is written to {out}, not to standard output
};

void PrintTo(const SampleCase& sample, std::ostream* out)
{
    *out << sample.name;
}

const char* const kRace = "data/races/ashen_concord.ini";
const char* const kList = "data/lists/ashen_host.evl";
const char* const kTemplate = "data/templates/roster.evr";

const SampleCase kCases[] = {
    {"catalogue.txt", Format::Text, {"catalogue", kRace}, 0},
    {"catalogue.json", Format::Json, {"catalogue", kRace, "--json"}, 0},
    {"summary.txt", Format::Text, {"summary", kRace, kList}, 0},
    {"summary.json", Format::Json, {"summary", kRace, kList, "--json"}, 0},
    {"text.txt", Format::Text, {"text", kRace, kList}, 0},
    {"text.md", Format::Text, {"text", kRace, kList, "--markdown"}, 0},
    {"lint.txt", Format::Text, {"lint", kRace}, 0},
    {"lint.json", Format::Json, {"lint", kRace, "--json"}, 0},
    {"layout.jsonl", Format::JsonLines,
        {"print", kRace, kList, kTemplate, "--pdf", "{out}.pdf", "--layout-json", "{out}"}, 0, true},
};

std::string Contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Show(const QJsonValue& value)
{
    if (value.isArray())
        return "an array of " + std::to_string(value.toArray().size());
    if (value.isObject())
        return "an object";
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString();
}

// Where two JSON values first differ, as a path and both values; empty when they are equal.
std::string FirstDifference(const QJsonValue& expected, const QJsonValue& actual, const std::string& path = "$")
{
    if (expected.type() == actual.type() && expected.isObject()) {
        const QJsonObject want = expected.toObject();
        const QJsonObject got = actual.toObject();
        QStringList keys = want.keys() + got.keys();
        keys.removeDuplicates();
        for (const QString& key : keys) {
            const std::string difference
                = FirstDifference(want.value(key), got.value(key), path + "." + key.toStdString());
            if (!difference.empty())
                return difference;
        }
        return {};
    }
    if (expected.type() == actual.type() && expected.isArray()) {
        const QJsonArray want = expected.toArray();
        const QJsonArray got = actual.toArray();
        for (qsizetype i = 0; i < std::min(want.size(), got.size()); ++i) {
            const std::string difference = FirstDifference(want[i], got[i], path + "[" + std::to_string(i) + "]");
            if (!difference.empty())
                return difference;
        }
        if (want.size() == got.size())
            return {};
    } else if (expected == actual) {
        return {};
    }
    return path + ": expected " + Show(expected) + ", got " + Show(actual);
}

QJsonValue Parsed(const std::string& text, const std::string& what)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError)
        << what << ": " << error.errorString().toStdString() << " at " << error.offset;
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class SampleOutputs : public ::testing::TestWithParam<SampleCase> { };

TEST_P(SampleOutputs, AreWhatTheToolPrintedBefore)
{
    const SampleCase& sample = GetParam();
    const std::string outputs = EVENMARCH_SAMPLE_OUTPUTS;
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(outputs)));
    const std::string actualPath = outputs + "/" + sample.name;
    QStringList arguments;
    for (std::string argument : sample.arguments) {
        if (const std::size_t at = argument.find("{out}"); at != std::string::npos)
            argument.replace(at, 5, actualPath);
        arguments << QString::fromStdString(argument);
    }

    QTemporaryDir runtime;
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    tool.setProcessEnvironment(environment);
    tool.setWorkingDirectory(QStringLiteral(EVENMARCH_SOURCE_DIR));
    tool.start(QStringLiteral(EVENMARCH_CLI), arguments);
    ASSERT_TRUE(tool.waitForFinished(120000));
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tool.exitCode(), sample.status);
    EXPECT_EQ(tool.readAllStandardError().toStdString(), "");
    const std::string standardOutput = tool.readAllStandardOutput().toStdString();
    if (sample.toFile)
        EXPECT_EQ(standardOutput, "");
    else
        std::ofstream(actualPath, std::ios::binary) << standardOutput;

    const std::string goldenPath = std::string(EVENMARCH_GOLDEN) + "/" + sample.name;
    const std::string golden = Contents(goldenPath);
    const std::string actual = Contents(actualPath);
    const std::string compare = "compare " + goldenPath + " with " + actualPath;
    switch (sample.format) {
    case Format::Text:
        EXPECT_EQ(actual, golden) << compare;
        break;
    case Format::Json:
        EXPECT_EQ(FirstDifference(Parsed(golden, goldenPath), Parsed(actual, actualPath)), "") << compare;
        break;
    case Format::JsonLines: {
        const std::vector<std::string> want = Lines(golden);
        const std::vector<std::string> got = Lines(actual);
        ASSERT_FALSE(want.empty()) << goldenPath;
        EXPECT_EQ(got.size(), want.size()) << compare;
        for (std::size_t i = 0; i < std::min(want.size(), got.size()); ++i) {
            const std::string where = "line " + std::to_string(i + 1);
            ASSERT_EQ(
                FirstDifference(Parsed(want[i], goldenPath + " " + where), Parsed(got[i], actualPath + " " + where)),
                "")
                << where << ": " << compare;
        }
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Samples, SampleOutputs, ::testing::ValuesIn(kCases), [](const ::testing::TestParamInfo<SampleCase>& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '.', '_');
        return name;
    });

} // namespace
} // namespace evenmarch
