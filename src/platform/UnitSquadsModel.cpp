/*
 * Presents a draft's squads as a read-only table for a view. The model copies nothing: it holds a
 * pointer to the draft and reads the squads whenever the view asks. SquadsChanged therefore has to
 * follow each change to them, or the view keeps a stale row count.
 */
#include "UnitSquadsModel.h"

#include "TextConversion.h"
#include "model/ArmyTotals.h"
#include "model/UnitDraft.h"

#include <array>

namespace evenmarch {

namespace {

constexpr std::array<const char*, UnitSquadsModel::kColumns> kHeaders = {" Name", "Points", "Content"};

Qt::Alignment AlignmentOf(int column)
{
    return column == UnitSquadsModel::kPointsColumn ? Qt::Alignment(Qt::AlignCenter) : Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

UnitSquadsModel::UnitSquadsModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void UnitSquadsModel::SetDraft(const UnitDraft* draft)
{
    // The pointer changes between the two calls, so views drop their old indexes and selection
    // along with the old draft.
    beginResetModel();
    draft_ = draft;
    endResetModel();
}

void UnitSquadsModel::SquadsChanged()
{
    beginResetModel();
    endResetModel();
}

int UnitSquadsModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() || !draft_ ? 0 : static_cast<int>(draft_->Squads().size());
}

int UnitSquadsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant UnitSquadsModel::data(const QModelIndex& index, int role) const
{
    // This also refuses a row past the current squads, which keeps the lookup below in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || !draft_)
        return {};
    // Views expect the alignment as a plain integer in the variant.
    if (role == Qt::TextAlignmentRole)
        return AlignmentOf(index.column()).toInt();
    if (role != Qt::DisplayRole)
        return {};
    const SquadRec& squad = draft_->Squads()[static_cast<std::size_t>(index.row())];
    switch (index.column()) {
    case kNameColumn:
        return ToQt(squad.name);
    case kPointsColumn:
        return QString::number(squad.points);
    default:
        return ToQt(SquadContentText(squad));
    }
}

QVariant UnitSquadsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumns)
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromLatin1(kHeaders[static_cast<std::size_t>(section)]);
    if (role == Qt::TextAlignmentRole)
        return AlignmentOf(section).toInt();
    return {};
}

} // namespace evenmarch
