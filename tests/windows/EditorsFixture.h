#pragma once

#include "ArmyListNames.h"
#include "QtPrinters.h"
#include "ScriptedDialogs.h"
#include "ScriptedModals.h"
#include "model/Race.h"
#include "platform/GridView.h"
#include "windows/ProgramWindows.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace evenmarch {

inline const std::string kTestLegion = std::string(EVENMARCH_WINDOWS_FIXTURES) + "/test_legion.ini";

// All the program's windows on the test race, with a person's answers scripted: the dialogs seam
// answers message boxes and file dialogs, the modal seam acts inside each window that opens.
class EditorsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        windows.mainWindow.show();
        windows.mainWindow.LoadDatafile(kTestLegion);
    }

    template <typename Control> static Control* Find(QWidget& window, const char* name)
    {
        auto* control = window.findChild<Control*>(QLatin1String(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    static QString Text(QWidget& window, const char* labelName) { return Find<QLabel>(window, labelName)->text(); }
    static void Click(QWidget& window, const char* buttonName) { Find<QPushButton>(window, buttonName)->click(); }

    static std::vector<std::string> Items(QWidget& window, const char* listName)
    {
        std::vector<std::string> items;
        const QListWidget* list = Find<QListWidget>(window, listName);
        for (int i = 0; i < list->count(); ++i)
            items.push_back(list->item(i)->text().toStdString());
        return items;
    }

    // Selects an item as a click on it would.
    static void ClickItem(QWidget& window, const char* listName, const QString& text)
    {
        QListWidget* list = Find<QListWidget>(window, listName);
        const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << listName << ": " << text.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.constFirst()).center());
    }

    // The unit editor's grid of squads and the squad editor's grid of model lines.
    static GridView* Grid(UnitEditor& window) { return Find<GridView>(window, "squadGrid"); }
    static GridView* Grid(SquadEditor& window) { return Find<GridView>(window, "modelGrid"); }

    // What a grid's cell shows, as its view asks the model for it.
    static QVariant CellData(GridView* grid, int column, int row, int role)
    {
        const QModelIndex index = grid->model()->index(row, column);
        EXPECT_TRUE(index.isValid()) << column << ' ' << row;
        return index.data(role);
    }
    static QString CellText(GridView* grid, int column, int row)
    {
        return CellData(grid, column, row, Qt::DisplayRole).toString();
    }
    static bool CellBold(GridView* grid, int column, int row)
    {
        const QVariant font = CellData(grid, column, row, Qt::FontRole);
        return font.isValid() && qvariant_cast<QFont>(font).bold();
    }
    // The grid's text colour for a cell that has none of its own.
    static QColor CellColour(GridView* grid, int column, int row)
    {
        const QVariant brush = CellData(grid, column, row, Qt::ForegroundRole);
        return brush.isValid() ? qvariant_cast<QBrush>(brush).color() : grid->palette().color(QPalette::Text);
    }
    static int RowCount(GridView* grid) { return grid->model()->rowCount(); }

    // The rows a grid shows, each by the text of its name column.
    static QStringList RowNames(GridView* grid, int nameColumn)
    {
        QStringList names;
        for (int row = 0; row < RowCount(grid); ++row)
            names << CellText(grid, nameColumn, row);
        return names;
    }

    // The rows that show selected.
    static std::vector<int> HighlightedRows(GridView* grid)
    {
        std::set<int> rows;
        for (const QModelIndex& index : grid->selectionModel()->selectedIndexes())
            rows.insert(index.row());
        return {rows.begin(), rows.end()};
    }

    // Widens the editor: its grid's name column takes all of the growth, the other columns keep
    // their widths, and together they fill the grid from edge to edge.
    static void ExpectNameColumnTakesTheGrowth(QWidget& window, GridView* grid, int nameColumn)
    {
        const auto settle = [&] {
            QCoreApplication::processEvents();
            window.layout()->activate();
            QCoreApplication::processEvents();
        };
        const auto widths = [grid] {
            std::vector<int> columns;
            for (int column = 0; column < grid->model()->columnCount(); ++column)
                columns.push_back(grid->columnWidth(column));
            return columns;
        };
        const auto total
            = [](const std::vector<int>& columns) { return std::accumulate(columns.begin(), columns.end(), 0); };
        settle();
        const std::vector<int> before = widths();
        EXPECT_EQ(total(before), grid->viewport()->width()) << "at the default size";

        constexpr int kGrowth = 240;
        window.resize(window.size() + QSize(kGrowth, 0));
        settle();
        std::vector<int> after = widths();
        EXPECT_EQ(after[static_cast<std::size_t>(nameColumn)], before[static_cast<std::size_t>(nameColumn)] + kGrowth);
        EXPECT_EQ(total(after), grid->viewport()->width()) << "at the larger size";
        after[static_cast<std::size_t>(nameColumn)] = before[static_cast<std::size_t>(nameColumn)];
        EXPECT_EQ(after, before) << "the other columns";
    }

    // Selects a cell and types into its in-place editor, replacing what it held.
    static void TypeInCell(SquadEditor& window, int column, int row, const QString& text)
    {
        GridView* grid = Grid(window);
        grid->SetCurrentCell(row, column);
        if (!grid->Editor())
            grid->edit(grid->currentIndex());
        QLineEdit* editor = grid->Editor();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, text);
    }

    // Clicks a grid cell with the mouse.
    template <typename Editor> static void ClickCell(Editor& window, int column, int row)
    {
        GridView* grid = Grid(window);
        const QRect cell = grid->visualRect(grid->model()->index(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // Scripts the add-models dialog: picks the entry, sets the number, chooses the kind of lines.
    void ScriptAddModels(const QString& entry, int count, bool linePerModel = false)
    {
        modals.Expect<AddModelsDialog>("AddModelsDialog", [=](AddModelsDialog& form) {
            ClickItem(form, "entryList", entry);
            Find<QSlider>(form, "countSlider")->setValue(count);
            if (linePerModel)
                form.findChildren<QRadioButton*>().at(1)->setChecked(true);
            Click(form, "okButton");
        });
    }

    // Scripts a whole new squad of one entry in the squad editor, confirmed with OK.
    void ScriptNewSquad(const QString& entry, int count, const QString& name = QString())
    {
        modals.Expect<SquadEditor>("SquadEditor", [=](SquadEditor& form) {
            ScriptAddModels(entry, count);
            Click(form, "addModelsButton");
            if (!name.isEmpty())
                Find<QComboBox>(form, "squadNameBox")->setEditText(name);
            Click(form, "okButton");
        });
    }

    // A right button released over an item, as a person asks for its details.
    static void RightRelease(QWidget& window, const char* listName, const QString& item)
    {
        QListWidget* list = Find<QListWidget>(window, listName);
        const auto found = list->findItems(item, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << item.toStdString();
        QTest::mouseRelease(list->viewport(), Qt::RightButton, {}, list->visualItemRect(found.constFirst()).center());
    }

    static QTableWidget* DetailsGrid(QWidget& window) { return Find<QTableWidget>(window, "detailsGrid"); }

    static QStringList Row(QTableWidget* grid)
    {
        QStringList cells;
        for (int column = 0; column < grid->columnCount(); ++column)
            cells << grid->item(0, column)->text();
        return cells;
    }

    // Expects the weapon window with these cells and closes it with a click, as a person would.
    void ExpectWeapon(const QStringList& cells)
    {
        modals.Expect<WeaponDetailsWindow>("WeaponDetailsWindow", [=](WeaponDetailsWindow& form) {
            EXPECT_EQ(Row(DetailsGrid(form)), cells);
            EXPECT_EQ(DetailsGrid(form)->horizontalHeaderItem(3)->text(), QStringLiteral("AP"));
            QTest::mouseClick(DetailsGrid(form)->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        });
    }
    void ExpectAbility(const QStringList& cells)
    {
        modals.Expect<AbilityDetailsWindow>("AbilityDetailsWindow", [=](AbilityDetailsWindow& form) {
            EXPECT_EQ(Row(DetailsGrid(form)), cells);
            QTest::mouseClick(DetailsGrid(form)->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        });
    }

    // Builds a unit through the windows: New in the troop type, one squad per entry, OK.
    void BuildUnit(const char* newItem, const QString& unitName, const std::vector<std::pair<QString, int>>& squads)
    {
        modals.Expect<UnitEditor>("UnitEditor", [=](UnitEditor& form) {
            Find<QLineEdit>(form, "unitNameEdit")->setText(unitName);
            for (const auto& [entry, count] : squads) {
                ScriptNewSquad(entry, count);
                Click(form, "addSquadButton");
            }
            Click(form, "okButton");
        });
        Find<QAction>(windows.mainWindow, newItem)->trigger();
    }

    std::vector<std::string> UnitNames() const { return testing::UnitNames(windows.armyDocument.List()); }
    const std::vector<UnitRec>& Units() const { return windows.armyDocument.List().Units(); }
    // The unit editor's and squad editor's drafts while they are shown.
    const UnitDraft& UnitUnderEdit() { return *windows.Others().unitEditor.Draft(); }
    const SquadDraft& SquadUnderEdit() { return *windows.Others().squadEditor.Draft(); }
    // Selects a unit in a troop type's list, as a click on it would.
    void SelectUnit(int listIndex, int row)
    {
        windows.mainWindow.TroopList(listIndex)->SetSelectedRow(row);
        windows.mainWindow.onTroopListClicked(listIndex);
    }

    testing::ScriptedDialogs dialogs;
    testing::ScriptedModals modals;
    ProgramWindows windows;
};

} // namespace evenmarch
