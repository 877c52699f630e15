#include "EditorsFixture.h"
#include "model/Messages.h"

#include <QDir>
#include <QTemporaryDir>

#include <fstream>

namespace evenmarch {
namespace {

class SquadEditorTest : public EditorsTest {
protected:
    // Opens the squad editor on a new squad of a new unit of the troop type, runs the action in it
    // and leaves the unit editor with Cancel.
    void InNewSquad(const char* newItem, std::function<void(TForm3&)> action)
    {
        modals.Expect<TForm2>("Form2", [=](TForm2& unit) {
            modals.Expect<TForm3>("Form3", action);
            Click(unit, "CoolBtn1");
            Click(unit, "BitBtn2");
        });
        Find<QAction>(windows.Form1, newItem)->trigger();
    }

    static QString Total(TForm3& form, const char* panel) { return Text(form, panel); }
};

TEST_F(SquadEditorTest, ANewSquadOpensEmptyWithItsSuggestions)
{
    QTemporaryDir folder;
    std::ofstream(QDir(folder.path()).filePath(QStringLiteral("Sqnames.ini")).toStdString()) << "Red Band\r\nBlue Band\r\n";
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());

    InNewSquad("Troop1", [&](TForm3& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Add to the Squad"));
        EXPECT_EQ(Text(form, "Label4"), QStringLiteral("Troop"));
        auto* name = Find<QComboBox>(form, "ComboBox1");
        EXPECT_EQ(name->currentText(), QStringLiteral("Squad"));
        QStringList items;
        for (int i = 0; i < name->count(); ++i)
            items << name->itemText(i);
        EXPECT_EQ(items, (QStringList{QStringLiteral("Squad"), QStringLiteral("Red Band"), QStringLiteral("Blue Band"),
                              QStringLiteral("Trooper"), QStringLiteral("Sergeant"), QStringLiteral("Recruit"),
                              QStringLiteral("Gunner")}));
        EXPECT_FALSE(Grid(form)->Editing());
        EXPECT_EQ(Grid(form)->Cell(0, 1), QString());
        EXPECT_FALSE(Find<QPushButton>(form, "CoolBtn2")->isEnabled());
        EXPECT_FALSE(Find<QPushButton>(form, "CoolBtn3")->isEnabled());
        EXPECT_EQ(Total(form, "Panel1"), QStringLiteral("0"));
        EXPECT_EQ(Total(form, "Panel5"), QStringLiteral("0"));
        Click(form, "BitBtn2");
    });
    QDir::setCurrent(previous);
}

TEST_F(SquadEditorTest, TheSquadNameIsTakenAsTypedWhileTheListStillOffersNames)
{
    modals.Expect<TForm2>("Form2", [&](TForm2& unit) {
        modals.Expect<TForm3>("Form3", [&](TForm3& form) {
            auto* name = Find<QComboBox>(form, "ComboBox1");
            name->lineEdit()->selectAll();
            QTest::keyClicks(name->lineEdit(), QStringLiteral("Ser"));
            EXPECT_EQ(name->currentText(), QStringLiteral("Ser"));
            EXPECT_GE(name->findText(QStringLiteral("Sergeant")), 0);
            ScriptAddModels(QStringLiteral("Trooper"), 3);
            Click(form, "CoolBtn1");
            Click(form, "BitBtn1");
        });
        Click(unit, "CoolBtn1");
        EXPECT_EQ(comVars().WorkingUnit->Squads.at(0).Name, "Ser");
        Click(unit, "BitBtn2");
    });
    Find<QAction>(windows.Form1, "Troop1")->trigger();
}

TEST_F(SquadEditorTest, AHugePointsValueFitsTheTotalsPanelsWithoutMovingTheLists)
{
    InNewSquad("Troop1", [&](TForm3& form) {
        ScriptAddModels(QStringLiteral("Trooper"), 5);
        Click(form, "CoolBtn1");
        const char* const panels[] = {"Panel5", "Panel1", "Panel2", "Panel3"};
        const auto geometry = [&](const char* name) {
            QCoreApplication::processEvents();
            form.layout()->activate();
            return Find<QWidget>(form, name)->geometry();
        };
        std::vector<QRect> before;
        for (const char* panel : panels)
            before.push_back(geometry(panel));
        const QRect listBefore = geometry("ListBox6");

        TypeInCell(form, 2, 1, QStringLiteral("99999999999"));
        EXPECT_EQ(Total(form, "Panel1"), QStringLiteral("2147483647"));
        for (std::size_t i = 0; i < std::size(panels); ++i) {
            EXPECT_EQ(geometry(panels[i]), before[i]) << panels[i];
            auto* panel = Find<QLabel>(form, panels[i]);
            EXPECT_LE(panel->fontMetrics().horizontalAdvance(panel->text()), panel->contentsRect().width()) << panels[i];
        }
        EXPECT_EQ(geometry("ListBox6"), listBefore);
        TypeInCell(form, 2, 1, QStringLiteral("-99999999999"));
        EXPECT_LE(Find<QLabel>(form, "Panel5")->fontMetrics().horizontalAdvance(Total(form, "Panel5")),
            Find<QLabel>(form, "Panel5")->contentsRect().width());
        Click(form, "BitBtn2");
    });
}

TEST_F(SquadEditorTest, TheWorkedExampleOfThePointsRule)
{
    comVars().CurrentTroopType = "EL";
    modals.Expect<TForm2>("Form2", [&](TForm2& unit) {
        modals.Expect<TForm3>("Form3", [&](TForm3& form) {
            ScriptAddModels(QStringLiteral("Veteran"), 4);
            Click(form, "CoolBtn1");
            ScriptAddModels(QStringLiteral("Champion"), 1);
            Click(form, "CoolBtn1");
            ClickCell(form, 0, 1);
            ClickItem(form, "ListBox2", QStringLiteral("Rifle"));
            ClickItem(form, "ListBox5", QStringLiteral("Carbine,5"));
            Click(form, "Button1");
            ClickItem(form, "ListBox6", QStringLiteral("Knife,3"));
            Click(form, "Button2");
            ClickItem(form, "ListBox7", QStringLiteral("1,Grit,2,0"));
            Click(form, "Button3");
            ClickItem(form, "ListBox7", QStringLiteral("1,Banner,10,1"));
            Click(form, "Button3");

            EXPECT_EQ(Total(form, "Panel5"), QStringLiteral("25"));
            EXPECT_EQ(Total(form, "Panel1"), QStringLiteral("135"));
            EXPECT_EQ(Total(form, "Panel2"), QStringLiteral("135"));
            EXPECT_EQ(Total(form, "Panel3"), QStringLiteral("135"));
            Click(form, "BitBtn1");
        });
        Click(unit, "CoolBtn1");
        EXPECT_EQ(Text(unit, "Panel1"), QStringLiteral("135"));
        Click(unit, "BitBtn1");
    });
    windows.Form1.NewUnit();
    ASSERT_EQ(comVars().Units.size(), 1u);
    EXPECT_EQ(comVars().Units[0].Points, 135);
    EXPECT_EQ(comVars().Units[0].Squads.at(0).ModelCount, 5);
}

TEST_F(SquadEditorTest, TotalsAndColoursFollowEveryKeystroke)
{
    BuildUnit("Elite1", QStringLiteral("Other"), {{QStringLiteral("Champion"), 1}});   // 25 elsewhere in the army
    InNewSquad("Troop1", [&](TForm3& form) {
        ScriptAddModels(QStringLiteral("Trooper"), 5);
        Click(form, "CoolBtn1");
        EXPECT_TRUE(Grid(form)->Editing());
        EXPECT_EQ(Total(form, "Panel5"), QStringLiteral("12"));
        EXPECT_EQ(Total(form, "Panel1"), QStringLiteral("60"));
        EXPECT_EQ(Total(form, "Panel3"), QStringLiteral("85"));

        TypeInCell(form, 0, 1, QStringLiteral("6"));
        EXPECT_EQ(Total(form, "Panel1"), QStringLiteral("72"));
        EXPECT_EQ(Total(form, "Panel2"), QStringLiteral("72"));
        EXPECT_EQ(Total(form, "Panel3"), QStringLiteral("97"));

        const struct {
            const char* points;
            const char* model;
            const char* squad;
            bool bold;
            QColor colour;
        } steps[] = {{"10", "10", "60", true, Qt::red}, {"14", "14", "84", true, QColor(0, 128, 0)},
            {"12", "12", "72", false, Grid(form)->palette().color(QPalette::Text)}};
        for (const auto& step : steps) {
            TypeInCell(form, 2, 1, QString::fromLatin1(step.points));
            EXPECT_EQ(Total(form, "Panel5"), QString::fromLatin1(step.model));
            EXPECT_EQ(Total(form, "Panel1"), QString::fromLatin1(step.squad));
            EXPECT_EQ(Grid(form)->CellBold(2, 1), step.bold) << step.points;
            EXPECT_EQ(Grid(form)->CellColour(2, 1), step.colour) << step.points;
        }
        Click(form, "BitBtn2");
    });
}

TEST_F(SquadEditorTest, CharacteristicsAndArmourAreColouredAgainstTheCatalogue)
{
    comVars().CurrentTroopType = "HS";
    InNewSquad("HeavySupport1", [&](TForm3& form) {
        ScriptAddModels(QStringLiteral("Tank"), 1);
        Click(form, "CoolBtn1");
        const struct {
            int column;
            const char* text;
            bool bold;
            QColor colour;
            const char* chars;
        } cases[] = {{4, "4", true, Qt::blue, "0,4,0,0,0,0,0,0,0"}, {4, "2", true, Qt::red, "0,2,0,0,0,0,0,0,0"},
            {11, "3+", true, Qt::blue, "0,2,0,0,0,0,0,0,3+"},   // the save compares as text: "3+" sorts after "0"
            {12, "13", true, Qt::blue, nullptr}, {12, "12", false, QColor(), nullptr}};
        for (const auto& step : cases) {
            TypeInCell(form, step.column, 1, QString::fromLatin1(step.text));
            EXPECT_EQ(Grid(form)->CellBold(step.column, 1), step.bold) << step.column << ' ' << step.text;
            if (step.colour.isValid()) {
                EXPECT_EQ(Grid(form)->CellColour(step.column, 1), step.colour) << step.column << ' ' << step.text;
            }
            if (step.chars) {
                EXPECT_EQ(comVars().ModelsUnderEdit.at(0).Chars, step.chars);
            }
        }
        EXPECT_EQ(comVars().ModelsUnderEdit.at(0).FrontArmour, "12");

        // Default brings back the catalogue's values and clears the colours.
        TypeInCell(form, 2, 1, QStringLiteral("90"));
        TypeInCell(form, 14, 1, QStringLiteral("9"));
        ClickCell(form, 0, 1);
        EXPECT_TRUE(Find<QPushButton>(form, "CoolBtn3")->isEnabled());
        Click(form, "CoolBtn3");
        EXPECT_FALSE(Find<QPushButton>(form, "CoolBtn3")->isEnabled());
        const ModelRec& tank = comVars().ModelsUnderEdit.at(0);
        EXPECT_EQ(tank.Points, 100);
        EXPECT_EQ(tank.Chars, "0,3,0,0,0,0,0,0,0");
        EXPECT_EQ(tank.RearArmour, "10");
        EXPECT_EQ(tank.Count, 1);
        for (int column : {2, 4, 11, 14})
            EXPECT_FALSE(Grid(form)->CellBold(column, 1)) << column;
        EXPECT_EQ(Grid(form)->Cell(2, 1), QStringLiteral("100"));
        EXPECT_EQ(Total(form, "Panel1"), QStringLiteral("100"));
        Click(form, "BitBtn2");
    });
}

TEST_F(SquadEditorTest, TheCountCellTakesOnlyWhatOneByteHolds)
{
    InNewSquad("Troop1", [&](TForm3& form) {
        ScriptAddModels(QStringLiteral("Trooper"), 5);
        Click(form, "CoolBtn1");
        for (const char* refused : {"256", "1000", "x", "-3"}) {
            TypeInCell(form, 0, 1, QString::fromLatin1(refused));
            EXPECT_NE(Grid(form)->Cell(0, 1), QString::fromLatin1(refused));
        }
        TypeInCell(form, 0, 1, QStringLiteral("255"));
        EXPECT_EQ(Grid(form)->Cell(0, 1), QStringLiteral("255"));
        EXPECT_EQ(comVars().ModelsUnderEdit.at(0).Count, 255);
        EXPECT_EQ(Total(form, "Panel1"), QString::number(255 * 12));
        Click(form, "BitBtn2");
    });
}

TEST_F(SquadEditorTest, CtrlTabLeavesTheGridWhereTabMovesFromCellToCell)
{
    InNewSquad("Troop1", [&](TForm3& form) {
        ScriptAddModels(QStringLiteral("Trooper"), 5);
        Click(form, "CoolBtn1");
        StringGrid* grid = Grid(form);
        const auto typeInto = [&](int column) {
            TypeInCell(form, column, 1, QStringLiteral("4"));
            return grid->Editor();
        };
        QTest::keyClick(typeInto(3), Qt::Key_Tab);
        EXPECT_EQ(grid->Col(), 4);

        QTest::keyClick(typeInto(3), Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(form.focusWidget(), Find<QPushButton>(form, "CoolBtn1"));
        QTest::keyClick(typeInto(3), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(Find<QComboBox>(form, "ComboBox1")->isAncestorOf(form.focusWidget()));
        EXPECT_EQ(grid->Cell(3, 1), QStringLiteral("4"));   // leaving kept what was typed
        Click(form, "BitBtn2");
    });
}

TEST_F(SquadEditorTest, DeletingTheOnlyLineThenOkRemovesTheSquadFromTheUnit)
{
    BuildUnit("Troop1", QStringLiteral("Line"), {{QStringLiteral("Trooper"), 3}, {QStringLiteral("Gunner"), 2}});
    windows.Form1.TroopList(2)->SetSelectedRow(0);
    comVars().CurrentTroopType = "TR";
    modals.Expect<TForm2>("Form2", [&](TForm2& unit) {
        Grid(unit)->SetRow(2);
        modals.Expect<TForm3>("Form3", [&](TForm3& form) {
            ClickCell(form, 0, 1);
            dialogs.ExpectConfirm(messages::kDeleteModel, false);
            Click(form, "CoolBtn2");
            EXPECT_EQ(Grid(form)->Cell(1, 1), QStringLiteral("Gunner"));
            dialogs.ExpectConfirm(messages::kDeleteModel, true);
            Click(form, "CoolBtn2");
            EXPECT_EQ(Grid(form)->Cell(1, 1), QString());
            EXPECT_FALSE(Grid(form)->Editing());
            dialogs.ExpectConfirm(messages::DeleteWholeSquad("Squad", "Unit"), false);
            Click(form, "BitBtn1");
            EXPECT_TRUE(form.isVisible());
            dialogs.ExpectConfirm(messages::DeleteWholeSquad("Squad", "Unit"), true);
            Click(form, "BitBtn1");
        });
        Click(unit, "CoolBtn3");
        EXPECT_EQ(Grid(unit)->RowCount(), 2);
        EXPECT_EQ(Text(unit, "Panel1"), QStringLiteral("36"));
        Click(unit, "BitBtn1");
    });
    windows.Form1.EditUnit();
    ASSERT_EQ(comVars().Units.at(0).Squads.size(), 1u);
    EXPECT_EQ(comVars().Units[0].Points, 36);
}

TEST_F(SquadEditorTest, CancelAfterManyEditsLeavesTheUnitEditorAsItWas)
{
    BuildUnit("Troop1", QStringLiteral("Line"), {{QStringLiteral("Trooper"), 3}});
    windows.Form1.TroopList(2)->SetSelectedRow(0);
    comVars().CurrentTroopType = "TR";
    modals.Expect<TForm2>("Form2", [&](TForm2& unit) {
        const std::vector<SquadRec> before = comVars().WorkingUnit->Squads;
        modals.Expect<TForm3>("Form3", [&](TForm3& form) {
            TypeInCell(form, 0, 1, QStringLiteral("9"));
            TypeInCell(form, 3, 1, QStringLiteral("6"));
            ScriptAddModels(QStringLiteral("Gunner"), 2);
            Click(form, "CoolBtn1");
            Find<QComboBox>(form, "ComboBox1")->setEditText(QStringLiteral("Changed"));
            Click(form, "BitBtn2");
        });
        Click(unit, "CoolBtn3");
        EXPECT_EQ(comVars().WorkingUnit->Squads, before);
        EXPECT_EQ(Text(unit, "Panel1"), QStringLiteral("36"));
        EXPECT_EQ(Grid(unit)->RowCount(), 2);

        // A new squad cancelled takes its appended row with it.
        modals.Expect<TForm3>("Form3", [&](TForm3& form) { Click(form, "BitBtn2"); });
        Click(unit, "CoolBtn1");
        EXPECT_EQ(Grid(unit)->RowCount(), 2);
        Click(unit, "BitBtn2");
    });
    windows.Form1.EditUnit();
}

TEST_F(SquadEditorTest, OneLinePerModelOrOneLineForAll)
{
    InNewSquad("Troop1", [&](TForm3& form) {
        ScriptAddModels(QStringLiteral("Trooper"), 5, true);
        Click(form, "CoolBtn1");
        EXPECT_EQ(Grid(form)->RowCount(), 6);
        for (int row = 1; row <= 5; ++row)
            EXPECT_EQ(Grid(form)->Cell(0, row), QStringLiteral("1"));
        ScriptAddModels(QStringLiteral("Sergeant"), 1);
        Click(form, "CoolBtn1");
        EXPECT_EQ(Grid(form)->RowCount(), 7);
        EXPECT_EQ(Total(form, "Panel1"), QString::number(5 * 12 + 25));
        Click(form, "BitBtn2");
    });
}

} // namespace
} // namespace evenmarch
