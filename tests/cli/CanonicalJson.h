#pragma once

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <string>

namespace evenmarch::testing {

// JSON as QJsonDocument writes it, on one line with the keys in order: two texts hold the same
// data exactly when their canonical forms are equal, and a failure shows both readably.
inline std::string CanonicalJson(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

inline QJsonObject ParsedJson(const std::string& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << ": " << json;
    EXPECT_TRUE(document.isObject()) << json;
    return document.object();
}

inline std::string CanonicalJson(const std::string& json)
{
    return CanonicalJson(ParsedJson(json));
}

} // namespace evenmarch::testing
