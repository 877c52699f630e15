#include "ListBoxes.h"

#include "TextConversion.h"

#include <QByteArray>
#include <QListWidget>

namespace evenmarch {

namespace {

constexpr int kBytesRole = Qt::UserRole + 1;

} // namespace

void AddTextItem(QListWidget* list, const std::string& bytes, const QString& suffix)
{
    auto* item = new QListWidgetItem(ToQt(bytes) + suffix);
    item->setData(kBytesRole, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    list->addItem(item);
}

void ShowTexts(QListWidget* list, const std::vector<std::string>& texts, const QString& suffix)
{
    list->clear();
    for (const std::string& text : texts)
        AddTextItem(list, text, suffix);
}

std::string ItemBytes(const QListWidgetItem& item)
{
    return item.data(kBytesRole).toByteArray().toStdString();
}

} // namespace evenmarch
