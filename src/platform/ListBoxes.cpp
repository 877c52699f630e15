#include "ListBoxes.h"

#include "TextConversion.h"
#include "model/Text.h"

#include <QListWidget>

namespace evenmarch {

bool HasItemIgnoringCase(const QListWidget* list, const QString& text)
{
    const std::string wanted = FromQt(text);
    for (int i = 0; i < list->count(); ++i) {
        if (EqualsIgnoreCase(FromQt(list->item(i)->text()), wanted))
            return true;
    }
    return false;
}

bool AddSortedItem(QListWidget* list, const QString& text)
{
    const std::string wanted = FromQt(text);
    int place = 0;
    for (; place < list->count(); ++place) {
        const int order = CompareIgnoreCase(FromQt(list->item(place)->text()), wanted);
        if (order == 0)
            return false;
        if (order > 0)
            break;
    }
    list->insertItem(place, text);
    return true;
}

} // namespace evenmarch
