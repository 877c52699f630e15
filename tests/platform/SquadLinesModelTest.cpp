/*
 * Checks the table model that shows a squad draft's lines and writes typed text back into it.
 * Cells are read through the model's roles and typed into through setData, while the draft is
 * inspected directly to see what was stored. Signal spies check what a view would be told: changed
 * cells after an edit, a reset after lines are added, a refusal when characters can't be encoded.
 * Changes made straight to the draft reach the view only once the test calls LinesChanged or
 * LineChanged.
 */
#include "platform/SquadLinesModel.h"
#include "DraftFixture.h"
#include "model/Messages.h"

#include <QBrush>
#include <QFont>
#include <QSignalSpy>

#include <optional>

namespace evenmarch {
namespace {

// The model over a new squad of one Tank (points 100, BS 3, front armour 12) and three Troopers
// (points 12), in a new unit of its troop type.
class SquadLinesModelTest : public DraftTest {
protected:
    void SetUp() override
    {
        DraftTest::SetUp();
        StartSquad(kListEncoding);
    }

    // Builds a fresh unit and squad in the given encoding and may be called again within a test.
    // The order matters: the model is detached before the squad it points at is destroyed, and the
    // squad goes before the unit it was made from is replaced.
    void StartSquad(TextEncoding listEncoding)
    {
        model.SetDraft(nullptr);
        squad.reset();
        unit.emplace(UnitDraft::NewUnit(list, listEncoding, "HS"));
        squad.emplace(SquadDraft::NewSquad(*unit));
        ASSERT_TRUE(squad->AddModels(Entry("Tank", "HS"), 1, false));
        model.SetDraft(&*squad);
    }

    QVariant Data(int row, int column, int role) const { return model.data(model.index(row, column), role); }
    QString Text(int row, int column) const { return Data(row, column, Qt::DisplayRole).toString(); }
    // An invalid font variant means the model asks for no special font, which counts as not bold.
    bool Bold(int row, int column) const
    {
        const QVariant font = Data(row, column, Qt::FontRole);
        return font.isValid() && qvariant_cast<QFont>(font).bold();
    }
    // Invalid for the view's own colour.
    QColor Colour(int row, int column) const
    {
        const QVariant brush = Data(row, column, Qt::ForegroundRole);
        return brush.isValid() ? qvariant_cast<QBrush>(brush).color() : QColor();
    }
    bool Type(int row, int column, const QString& text) { return model.setData(model.index(row, column), text); }

    // Members are destroyed in reverse order, so the model goes first, then the squad, then the
    // unit the squad was made from.
    std::optional<UnitDraft> unit;
    std::optional<SquadDraft> squad;
    SquadLinesModel model;
};

TEST_F(SquadLinesModelTest, ShowsTheDraftsLinesWithoutAHeaderRow)
{
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.columnCount(), 15);
    EXPECT_EQ(Text(0, SquadLinesModel::kCountColumn), QStringLiteral("1"));
    EXPECT_EQ(Text(0, SquadLinesModel::kNameColumn), QStringLiteral("Tank"));
    EXPECT_EQ(Text(0, SquadLinesModel::kPointsColumn), QStringLiteral("100"));
    EXPECT_EQ(Text(0, 4), QStringLiteral("3")); // BS
    EXPECT_EQ(Text(0, 12), QStringLiteral("12")); // front armour
    EXPECT_EQ(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("WS"));
    EXPECT_FALSE(model.flags(model.index(0, SquadLinesModel::kNameColumn)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model.flags(model.index(0, SquadLinesModel::kCountColumn)) & Qt::ItemIsEditable);

    model.SetDraft(nullptr);
    EXPECT_EQ(model.rowCount(), 0);
}

// One typed value for a column of the Tank line and the look its cell must then have.
struct ColourCase {
    int column;
    const char* typed;
    bool bold;
    QColor colour; // invalid: the view's own
};

class ColourCases : public SquadLinesModelTest, public ::testing::WithParamInterface<ColourCase> { };

TEST_P(ColourCases, AValueThatDiffersFromTheDatafileIsBoldAndColoured)
{
    const ColourCase& c = GetParam();
    ASSERT_TRUE(Type(0, c.column, QString::fromLatin1(c.typed)));
    EXPECT_EQ(Text(0, c.column), QString::fromLatin1(c.typed));
    EXPECT_EQ(Bold(0, c.column), c.bold) << c.column << ' ' << c.typed;
    EXPECT_EQ(Colour(0, c.column), c.colour) << c.column << ' ' << c.typed;
}

// Points below the datafile's 100 turn red and above it dark green, while a characteristic turns
// red when lowered and blue when raised. Typing the datafile's own value, such as 100 or 12, is
// accepted but leaves the cell plain.
INSTANTIATE_TEST_SUITE_P(Cases, ColourCases,
    ::testing::Values(ColourCase{2, "90", true, Qt::red}, ColourCase{2, "110", true, QColor(0, 128, 0)},
        ColourCase{2, "100", false, QColor()}, ColourCase{4, "4", true, Qt::blue}, ColourCase{4, "2", true, Qt::red},
        ColourCase{12, "13", true, Qt::blue}, ColourCase{12, "12", false, QColor()},
        ColourCase{0, "7", false, QColor()})); // the count is the player's, never the datafile's

TEST_F(SquadLinesModelTest, TypedTextGoesIntoTheDraftAndTellsTheCellsThatChange)
{
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    ASSERT_TRUE(Type(0, SquadLinesModel::kCountColumn, QStringLiteral("3")));
    EXPECT_EQ(squad->Lines()[0].count, 3);
    // Three Tanks at 100 points each.
    EXPECT_EQ(squad->SquadTotal(), 300);
    ASSERT_EQ(changed.count(), 1);
    const QModelIndex first = changed[0][0].toModelIndex();
    const QModelIndex last = changed[0][1].toModelIndex();
    EXPECT_EQ(first.row(), 0);
    EXPECT_EQ(last.row(), 0);
    // The reported range may be wider than the typed cell, since the total of a line can touch
    // other cells, but it has to include it.
    EXPECT_LE(first.column(), SquadLinesModel::kCountColumn);
    EXPECT_GE(last.column(), SquadLinesModel::kCountColumn);

    // A comma moves the characteristics after the one typed into: their cells are told too.
    changed.clear();
    ASSERT_TRUE(Type(0, 3, QStringLiteral("1,2")));
    // The characteristics are stored as one comma-separated string, so the typed "1,2" takes the
    // place of the first value and becomes two. BS column 4 now reads 2, and the 3 it held moves
    // one place on.
    EXPECT_EQ(squad->Lines()[0].characteristics, "1,2,3,0,0,0,0,0,0,0");
    EXPECT_EQ(Text(0, 4), QStringLiteral("2"));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_LE(changed[0][0].toModelIndex().column(), 3);
    EXPECT_GE(changed[0][1].toModelIndex().column(), 11);
}

TEST_F(SquadLinesModelTest, ARefusedValueChangesNothing)
{
    // The unit is rebuilt as Windows-1252, which has no byte for the omega typed below.
    StartSquad(TextEncoding::Windows1252);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy refused(&model, &SquadLinesModel::TypedTextRefused);
    const ModelRec before = squad->Lines()[0];

    EXPECT_FALSE(Type(0, SquadLinesModel::kCountColumn, QStringLiteral("256")));
    EXPECT_FALSE(Type(0, 11, QStringLiteral("3\u03a9")));
    EXPECT_FALSE(Type(0, SquadLinesModel::kNameColumn, QStringLiteral("Other")));
    EXPECT_EQ(squad->Lines()[0], before);
    EXPECT_EQ(changed.count(), 0);
    // Three values were refused but only the omega is signalled: the count of 256 and the text for
    // the name column fail through setData's return value alone.
    ASSERT_EQ(refused.count(), 1);
    EXPECT_EQ(refused[0][0].value<std::string>(), messages::CharactersNotHeld("'\xce\xa9'", true));
}

TEST_F(SquadLinesModelTest, AddedLinesAndDefaultsBroughtBackReachTheView)
{
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // With true as the last argument the two Tanks become lines of their own, so one row grows to
    // three.
    ASSERT_TRUE(squad->AddModels(Entry("Tank", "HS"), 2, true));
    model.LinesChanged();
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model.rowCount(), 3);

    ASSERT_TRUE(Type(2, SquadLinesModel::kPointsColumn, QStringLiteral("50")));
    ASSERT_TRUE(squad->RestoreDefaults(2));
    // Created after the points were typed, so that the edit's own signal isn't counted with the
    // one from LineChanged.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.LineChanged(2);
    ASSERT_EQ(changed.count(), 1);
    // RestoreDefaults can alter more than one cell, so the whole row is announced, from column 0
    // to the last, 14.
    EXPECT_EQ(changed[0][0].toModelIndex(), model.index(2, 0));
    EXPECT_EQ(changed[0][1].toModelIndex(), model.index(2, 14));
    EXPECT_EQ(Text(2, SquadLinesModel::kPointsColumn), QStringLiteral("100"));
    EXPECT_FALSE(Bold(2, SquadLinesModel::kPointsColumn));
}

} // namespace
} // namespace evenmarch
