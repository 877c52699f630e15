#pragma once

#include <QString>

#include <string>
#include <vector>

class QListWidget;
class QListWidgetItem;

namespace evenmarch {

// List box items that carry the name of the weapon or ability they stand for, as the bytes of the
// datafile, so that it is looked up by those bytes and never by the caption on screen, which may
// not give them back.

// Appends an item showing the bytes decoded, followed by suffix. The name is the comma field
// nameField of the bytes, without trailing blanks.
void AddTextItem(QListWidget* list, const std::string& bytes, const QString& suffix = QString(), int nameField = 1);
// Empties the list and appends an item for each text.
void ShowTexts(
    QListWidget* list, const std::vector<std::string>& texts, const QString& suffix = QString(), int nameField = 1);
// The name the item stands for, and that name as the item shows it: with the item's suffix when
// the item is the name alone. Empty for an item added otherwise.
std::string ItemName(const QListWidgetItem& item);
QString ShownItemName(const QListWidgetItem& item);

} // namespace evenmarch
