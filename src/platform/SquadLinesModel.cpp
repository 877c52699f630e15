/*
 * Presents a squad draft as a table without keeping a copy: what a cell shows is read from the
 * draft when a view asks, and an accepted edit goes into the draft at once. Reading and writing
 * share one mapping from columns to the draft's fields, with the name column handled apart.
 * Changes made to the draft elsewhere are not noticed here, so whoever makes them must call
 * LinesChanged or LineChanged afterwards.
 */
#include "SquadLinesModel.h"

#include "TextConversion.h"
#include "model/Race.h"
#include "model/SquadDraft.h"

#include <QBrush>
#include <QColor>
#include <QFont>

#include <array>

namespace evenmarch {

namespace {

constexpr std::array<const char*, SquadLinesModel::kColumns> kHeaders
    = {"nr. ", " Name", "Points", "WS", "BS", "S", "T", "W", "I", "A", "Ld", "Sv", "FA", "SA", "RA"};

const QColor kBelowColour(Qt::red);
const QColor kPointsAboveColour(0, 128, 0);
const QColor kAboveColour(Qt::blue);

// The model line's value a column shows; the name column shows none of them.
LineField FieldOf(int column)
{
    // Column 2 gives field value 1 and column 14 gives 13, so LineField must keep the order of the
    // columns. The name column would give 0, which is not its field, so callers deal with that
    // column first.
    return column == SquadLinesModel::kCountColumn ? LineField::Count : static_cast<LineField>(column - 1);
}

Qt::Alignment AlignmentOf(int column)
{
    return column == SquadLinesModel::kNameColumn ? Qt::AlignLeft | Qt::AlignVCenter : Qt::Alignment(Qt::AlignCenter);
}

} // namespace

SquadLinesModel::SquadLinesModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void SquadLinesModel::SetDraft(SquadDraft* draft)
{
    // The number of rows may change with the draft, so views are told to drop their indexes and
    // read everything anew.
    beginResetModel();
    draft_ = draft;
    endResetModel();
}

void SquadLinesModel::LinesChanged()
{
    beginResetModel();
    endResetModel();
}

void SquadLinesModel::LineChanged(int row)
{
    // Without a draft rowCount() is 0, so no row passes and nothing is announced.
    if (row >= 0 && row < rowCount())
        emit dataChanged(index(row, 0), index(row, kColumns - 1));
}

int SquadLinesModel::rowCount(const QModelIndex& parent) const
{
    // Only the root has rows: a table's cells have no children, so a valid parent gives 0.
    return parent.isValid() || !draft_ ? 0 : static_cast<int>(draft_->Lines().size());
}

int SquadLinesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant SquadLinesModel::data(const QModelIndex& index, int role) const
{
    // The check compares the row with the draft's present line count, which keeps the lookups by
    // line below within bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || !draft_)
        return {};
    const auto line = static_cast<std::size_t>(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return column == kNameColumn ? ToQt(draft_->Lines()[line].name) : ToQt(draft_->Text(line, FieldOf(column)));
    case Qt::TextAlignmentRole:
        return AlignmentOf(column).toInt();
    case Qt::FontRole:
    case Qt::ForegroundRole: {
        // The count and the name are not compared with the datafile, so they keep the view's own
        // look.
        if (column < kPointsColumn)
            return {};
        const Deviation standing = draft_->Standing(line, FieldOf(column));
        if (standing == Deviation::Same)
            return {};
        if (role == Qt::FontRole) {
            QFont bold;
            bold.setBold(true); // only the weight: the view's own font gives the rest
            return bold;
        }
        // Points of 12 against 10 in the datafile would show green, a higher characteristic blue,
        // and a lower value of either kind red.
        const QColor above = column == kPointsColumn ? kPointsAboveColour : kAboveColour;
        return QBrush(standing == Deviation::Below ? kBelowColour : above);
    }
    default:
        return {};
    }
}

QVariant SquadLinesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumns)
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromLatin1(kHeaders[static_cast<std::size_t>(section)]);
    if (role == Qt::TextAlignmentRole)
        return AlignmentOf(section).toInt();
    return {};
}

Qt::ItemFlags SquadLinesModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    return index.column() == kNameColumn ? flags : flags | Qt::ItemIsEditable;
}

bool SquadLinesModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !draft_ || !checkIndex(index, CheckIndexOption::IndexIsValid)
        || index.column() == kNameColumn)
        return false;
    // The text is converted before the draft is touched, so a refusal leaves the old value in
    // place.
    const ResultWith<std::string> typed
        = TypedForList(value.toString(), draft_->ListEncoding(), draft_->LoadedRace().datafileEncoding);
    if (!typed.IsDone()) {
        emit TypedTextRefused(typed.Message());
        return false;
    }
    const auto line = static_cast<std::size_t>(index.row());
    // The draft has the last word: when it refuses the text, no change is announced and the view
    // goes on showing the old value.
    if (!draft_->SetText(line, FieldOf(index.column()), typed.Get()))
        return false;
    // A comma typed into a characteristic moves the ones after it: the whole line is told.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), kColumns - 1));
    return true;
}

} // namespace evenmarch
