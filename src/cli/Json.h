#pragma once

#include <QJsonObject>
#include <QJsonValue>

#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace evenmarch::cli {

// An object of the members given, their names in ASCII.
QJsonObject JsonObject(std::initializer_list<std::pair<const char*, QJsonValue>> members);

// A text from a file, decoded as the windows show it.
QJsonValue JsonText(const std::string& bytes);

// A list as an array of texts, empty when the list is none: programs reading the tool's output
// find an array wherever a list is expected.
QJsonValue JsonList(const std::optional<std::vector<std::string>>& list);

// The object on one line.
void WriteJsonLine(std::ostream& out, const QJsonObject& object);

} // namespace evenmarch::cli
