#pragma once

#include <QString>

#include <string>
#include <vector>

class QListWidget;
class QListWidgetItem;

namespace evenmarch {

// List box items that carry the bytes of the text they show, so that what an item names (a
// weapon, an ability) is looked up by those bytes and never by the caption on screen, which may
// not give them back.

// Appends an item showing the bytes decoded, followed by suffix.
void AddTextItem(QListWidget* list, const std::string& bytes, const QString& suffix = QString());
// Empties the list and appends an item for each text.
void ShowTexts(QListWidget* list, const std::vector<std::string>& texts, const QString& suffix = QString());
// The bytes the item shows (without its suffix).
std::string ItemBytes(const QListWidgetItem& item);

} // namespace evenmarch
