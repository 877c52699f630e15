/*
 * Fills list widgets with decoded captions while keeping each item's name beside them in two data
 * roles, one as raw bytes for lookup and one as shown text, which the two readers return.
 */
#include "ListBoxes.h"

#include "TextConversion.h"
#include "model/Text.h"

#include <QByteArray>
#include <QListWidget>

namespace evenmarch {

namespace {

constexpr int kNameRole = Qt::UserRole + 1;
constexpr int kShownNameRole = Qt::UserRole + 2;

QByteArray Bytes(const std::string& text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void AddTextItem(QListWidget* list, const std::string& bytes, const QString& suffix, int nameField)
{
    auto* item = new QListWidgetItem(ToQt(bytes) + suffix);
    const std::string field = ExtractField(bytes, nameField);
    item->setData(kNameRole, Bytes(TrimTrailingSpaces(field)));
    // When the bytes are the name alone, the caption is name plus suffix and the shown name must
    // match it. The comparison uses the untrimmed field, so trailing blanks do not break it.
    item->setData(kShownNameRole, field == bytes ? ToQt(field) + suffix : ToQt(field));
    list->addItem(item);
}

void ShowTexts(QListWidget* list, const std::vector<std::string>& texts, const QString& suffix, int nameField)
{
    list->clear();
    for (const std::string& text : texts)
        AddTextItem(list, text, suffix, nameField);
}

std::string ItemName(const QListWidgetItem& item)
{
    return item.data(kNameRole).toByteArray().toStdString();
}

QString ShownItemName(const QListWidgetItem& item)
{
    return item.data(kShownNameRole).toString();
}

} // namespace evenmarch
