/*
 * Small helpers that build Qt JSON values from the program's texts and write each object as one
 * line.
 */
#include "Json.h"

#include "platform/TextConversion.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace evenmarch::cli {

QJsonObject JsonObject(std::initializer_list<std::pair<const char*, QJsonValue>> members)
{
    QJsonObject object;
    // A name given twice keeps the later value.
    for (const auto& [name, value] : members)
        object.insert(QLatin1String(name), value);
    return object;
}

QJsonValue JsonText(const std::string& bytes)
{
    return ToQt(bytes);
}

QJsonValue JsonList(const std::optional<std::vector<std::string>>& list)
{
    QJsonArray array;
    if (list) {
        for (const std::string& item : *list)
            array.append(JsonText(item));
    }
    return array;
}

void WriteJsonLine(std::ostream& out, const QJsonObject& object)
{
    // Compact form has no line breaks, and those inside texts are escaped, so readers can split on
    // lines.
    out << QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString() << '\n';
}

} // namespace evenmarch::cli
