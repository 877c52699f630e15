#pragma once

#include "ArmyListNames.h"
#include "QtPrinters.h"
#include "ScriptedDialogs.h"
#include "document/ArmyDocument.h"
#include "model/PointsRule.h"
#include "model/Race.h"
#include "windows/main/MainWindow.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace evenmarch {

inline const std::string kIronLegion = std::string(EVENMARCH_FIXTURES) + "/iron_legion.ini";
inline const std::string kSampleRace = std::string(EVENMARCH_SAMPLE_DATA_DIR) + "/races/ashen_concord.ini";

inline UnitRec Unit(const std::string& name, const std::string& troopType, std::int32_t points,
    std::vector<SquadRec> squads = {SquadRec{"Team", 5, 0, {}}})
{
    return UnitRec{name, troopType, points, std::move(squads)};
}

// A unit whose stored points agree with what the reader recomputes.
inline UnitRec RealUnit(const std::string& name, const std::string& troopType, int count, int points)
{
    ModelRec model;
    model.name = "Trooper";
    model.count = static_cast<std::uint8_t>(count);
    model.points = points;
    model.characteristics = "3,3,3,3,1,3,1,7,5+";
    model.standardWeapons = StringList{"Rifle"};
    SquadRec squad{"Line", count, 0, {model}};
    squad.points = SquadPoints(squad.models);
    return UnitRec{name, troopType, squad.points, {squad}};
}

// The main window, shown offscreen, with scripted dialogs and helpers that drive its lists.
class MainWindowTest : public ::testing::Test {
protected:
    // In-place editing needs a window on the (offscreen) screen.
    void SetUp() override { window.show(); }

    QAction* Action(const char* name) const
    {
        auto* action = window.findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(action, nullptr) << name;
        return action;
    }
    QString Text(const char* labelName) const { return window.findChild<QLabel*>(QLatin1String(labelName))->text(); }
    ListView* List(int index) const { return window.TroopList(index); }
    QMenu* Popup() const { return window.findChild<QMenu*>(QStringLiteral("unitPopupMenu")); }

    // The list as opened from its file (the one it has): nothing to save, a new history.
    void SetUnits(std::vector<UnitRec> units)
    {
        document.Open(std::move(units), std::nullopt, document.FileName(), document.FileEncoding(), true);
    }
    // The list as built by hand: changes to save.
    void AddUnits(std::vector<UnitRec> units)
    {
        for (UnitRec& unit : units)
            ASSERT_TRUE(document.AddUnit(std::move(unit)).IsDone());
    }
    // As saving the list to its file does.
    void MarkSaved() { document.Saved(document.FileName()); }
    // The list as it stands, taken to belong to the file, with its changes to save if it has any.
    void SetFileName(const std::string& fileName)
    {
        document.Open(std::vector<UnitRec>(list.Units()), list.Limit(), fileName, document.FileEncoding(),
            !document.HasUnsavedChanges());
    }

    void ClickItem(int listIndex, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        ListView* list = List(listIndex);
        QTest::mouseClick(list->CurrentView()->viewport(), button, {}, list->ItemRect(row).center());
    }

    void RightClick(int listIndex, QPoint at)
    {
        QTest::mousePress(List(listIndex)->CurrentView()->viewport(), Qt::RightButton, {}, at);
    }

    // Types a new caption into the in-place editor of the selected item and confirms it.
    void Rename(int listIndex, const QString& text)
    {
        ListView* list = List(listIndex);
        list->StartEditing(list->SelectedRow());
        QLineEdit* editor = nullptr;
        for (QLineEdit* candidate : list->CurrentView()->findChildren<QLineEdit*>())
            if (candidate->isVisible()) // an earlier, closed editor may not be deleted yet
                editor = candidate;
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the view commits the edit from its event queue
    }

    std::vector<std::string> UnitNames() const { return testing::UnitNames(list); }

    testing::ScriptedDialogs dialogs;
    Race race;
    ArmyDocument document{race};
    const ArmyList& list = document.List();
    MainWindow window{race, document};
};

} // namespace evenmarch
