#pragma once

#include <QAbstractTableModel>

namespace evenmarch {

class UnitDraft;

// The unit editor's grid over a unit draft: a row for each squad, its name, points and what it
// holds. Read-only: squads change through the squad editor.
class UnitSquadsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int kNameColumn = 0;
    static constexpr int kPointsColumn = 1;
    static constexpr int kContentColumn = 2;
    static constexpr int kColumns = 3;

    explicit UnitSquadsModel(QObject* parent = nullptr);

    // The draft shown, none for an empty grid; it must outlive its showing.
    void SetDraft(const UnitDraft* draft);
    // After squads were added, changed or removed.
    void SquadsChanged();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const UnitDraft* draft_ = nullptr;
};

} // namespace evenmarch
