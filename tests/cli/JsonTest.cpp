/*
 * Checks how byte strings and lists become JSON: each value is written as one line under the key
 * "v", read back with Qt's parser and compared, so the tests judge what a reader receives and not
 * the exact escaping.
 */
#include "Json.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <sstream>

namespace evenmarch::cli {
namespace {

// What a reader of the tool's output gets back.
QJsonValue ReadBack(const QJsonObject& object)
{
    std::ostringstream out;
    WriteJsonLine(out, object);
    const std::string line = out.str();
    EXPECT_EQ(line.find('\n'), line.size() - 1) << line;
    return QJsonDocument::fromJson(QByteArray::fromStdString(line)).object().value(QStringLiteral("v"));
}

TEST(Json, TextsAreDecodedAsTheWindowsShowThemAndReadBackWhole)
{
    // The explicit length 10 carries the text past its inner NUL and takes in the closing one as
    // well. The last case is a surrogate in UTF-8 form, which is not valid UTF-8, so its three
    // bytes are read one by one as Windows-1252.
    const std::pair<std::string, std::u16string> cases[] = {
        {"say \"hi\"\\", u"say \"hi\"\\"},
        {std::string("a\r\nb\tc\x01\0d", 10), std::u16string(u"a\r\nb\tc\x01\0d", 10)},
        {"Gr\xc3\xbcn \xe2\x82\xac \xf0\x9f\x9b\xa1", u"Gr\u00fcn \u20ac \U0001F6E1"},
        {"Gr\xfcn \x96 \x93"
         "ready\x94",
            u"Gr\u00fcn \u2013 \u201cready\u201d"},
        {"\xed\xa0\x80", u"\u00ed\u00a0\u20ac"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(ReadBack(JsonObject({{"v", JsonText(bytes)}})), QJsonValue(QString::fromStdU16String(text))) << bytes;
}

TEST(Json, AListNoneOrEmptyIsAnEmptyArray)
{
    EXPECT_EQ(ReadBack(JsonObject({{"v", JsonList(std::nullopt)}})), QJsonValue(QJsonArray{}));
    EXPECT_EQ(ReadBack(JsonObject({{"v", JsonList(std::vector<std::string>{})}})), QJsonValue(QJsonArray{}));
    EXPECT_EQ(ReadBack(JsonObject({{"v", JsonList(std::vector<std::string>{"a", "b,c", "\xfc"})}})),
        QJsonValue(QJsonArray{QStringLiteral("a"), QStringLiteral("b,c"), QStringLiteral(u"\u00fc")}));
}

} // namespace
} // namespace evenmarch::cli
