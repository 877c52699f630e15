#pragma once

#include <QString>

class QListWidget;

namespace evenmarch {

// Adds an item at its place in case-insensitive order, unless an item equal to it without regard
// to case is already there; returns whether it was added.
bool AddSortedItem(QListWidget* list, const QString& text);

// Whether the list holds an item equal to text without regard to case.
bool HasItemIgnoringCase(const QListWidget* list, const QString& text);

} // namespace evenmarch
