#pragma once

#include <QGroupBox>

class QButtonGroup;
class QVBoxLayout;

namespace evenmarch {

// A captioned group of radio items, one per line, built and rebuilt at run time; the items are
// counted from 0 and at most one is chosen.
class RadioGroup : public QGroupBox {
    Q_OBJECT

public:
    explicit RadioGroup(const QString& caption, QWidget* parent = nullptr);

    void Clear();
    void AddItem(const QString& text);
    int Count() const;
    QString ItemText(int index) const;

    int ItemIndex() const; // -1 when none is chosen
    void SetItemIndex(int index); // chooses the item (no click is reported)

signals:
    // The user chose an item.
    void Clicked();

private:
    QButtonGroup* buttons_;
    QVBoxLayout* layout_;
};

} // namespace evenmarch
