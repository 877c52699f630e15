#pragma once

#include <QAbstractTableModel>

#include <string>

namespace evenmarch {

class SquadDraft;

// The squad editor's grid over a squad draft: a row for each model line, its count, name, points,
// the nine characteristics and the three armour values. A value that differs from the line's
// datafile entry shows bold, red below it, green (points) or blue (the others) above it. Text typed
// into a cell goes into the draft in the list file's encoding.
class SquadLinesModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int kCountColumn = 0;
    static constexpr int kNameColumn = 1;
    static constexpr int kPointsColumn = 2;
    static constexpr int kColumns = 15;

    explicit SquadLinesModel(QObject* parent = nullptr);

    // The draft shown, none for an empty grid; it must outlive its showing.
    void SetDraft(SquadDraft* draft);
    // After lines were added or removed.
    void LinesChanged();
    // After the line's values changed other than through the grid.
    void LineChanged(int row);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Refused, changing nothing, for a count the line cannot hold and for text the list's encoding
    // cannot hold (which TypedTextRefused tells).
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    // The message for the user when typed text has characters the list's encoding cannot hold.
    void TypedTextRefused(const std::string& message);

private:
    SquadDraft* draft_ = nullptr;
};

} // namespace evenmarch
