/*
 * Checks the read-only table that shows one row for each squad of a unit draft. The model doesn't
 * notice changes to the draft by itself: after squads are added or removed the test calls
 * SquadsChanged, which resets the model.
 */
#include "platform/UnitSquadsModel.h"
#include "DraftFixture.h"

#include <QSignalSpy>

#include <optional>

namespace evenmarch {
namespace {

class UnitSquadsModelTest : public DraftTest {
protected:
    QString Text(int row, int column) const { return model.index(row, column).data().toString(); }

    UnitSquadsModel model;
};

TEST_F(UnitSquadsModelTest, ShowsTheDraftsSquadsAsTheyChange)
{
    UnitDraft unit = UnitDraft::NewUnit(list, kListEncoding, "TR");
    model.SetDraft(&unit);
    EXPECT_EQ(model.rowCount(), 0);

    AddSquad(unit, {{"Trooper", 5}});
    AddSquad(unit, {{"Trooper", 3}, {"Sergeant", 1}});
    // Created after the squads were added, so the one reset counted is the one SquadsChanged
    // causes.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.SquadsChanged();
    EXPECT_EQ(reset.count(), 1);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(Text(0, UnitSquadsModel::kNameColumn), QStringLiteral("Squad"));
    // Five Troopers at 12 points; the second squad's 61 is 36 for three of them plus 25 for the
    // Sergeant.
    EXPECT_EQ(Text(0, UnitSquadsModel::kPointsColumn), QStringLiteral("60"));
    EXPECT_EQ(Text(0, UnitSquadsModel::kContentColumn), QStringLiteral("5 Trooper"));
    EXPECT_EQ(Text(1, UnitSquadsModel::kPointsColumn), QStringLiteral("61"));
    EXPECT_EQ(Text(1, UnitSquadsModel::kContentColumn), QStringLiteral("3 Trooper, 1 Sergeant"));
    EXPECT_EQ(model.headerData(UnitSquadsModel::kContentColumn, Qt::Horizontal).toString(), QStringLiteral("Content"));
    EXPECT_FALSE(model.flags(model.index(0, UnitSquadsModel::kNameColumn)) & Qt::ItemIsEditable);

    unit.RemoveSquad(0);
    model.SquadsChanged();
    ASSERT_EQ(model.rowCount(), 1);
    // With the first squad gone, the former second one has moved up to row 0.
    EXPECT_EQ(Text(0, UnitSquadsModel::kContentColumn), QStringLiteral("3 Trooper, 1 Sergeant"));
    EXPECT_FALSE(model.setData(model.index(0, UnitSquadsModel::kNameColumn), QStringLiteral("Typed")));
    EXPECT_EQ(unit.Squads()[0].name, "Squad");

    // The model belongs to the fixture and outlives the local unit, so it is detached before the
    // unit is destroyed.
    model.SetDraft(nullptr);
    EXPECT_EQ(model.rowCount(), 0);
}

} // namespace
} // namespace evenmarch
