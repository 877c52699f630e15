// The menus and commands of every window, found as the windows hold them, so that a menu or a
// window added later is checked as well.
#include "ScriptedDialogs.h"
#include "windows/ProgramWindows.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMetaEnum>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace evenmarch {
namespace {

// One menu bar or popup menu with the items a user can see in it. "where" reads as window/menu and
// serves the failure messages. The actions belong to the menus, so a MenuItems must not outlive
// the windows it was gathered from.
struct MenuItems {
    std::string where;
    bool menuBar;
    QList<QAction*> items;
};

// A name for failure messages: the object name first, then a menu's title, then the class name, so
// that an unnamed object still gives something to search for.
std::string Named(const QObject& object)
{
    const auto* menu = qobject_cast<const QMenu*>(&object);
    const QString name = object.objectName().isEmpty() && menu ? menu->title() : object.objectName();
    return name.isEmpty() ? object.metaObject()->className() : name.toStdString();
}

// The window an object belongs to: the nearest window above it that is not a popup menu.
QWidget* OwningWindow(const QObject* object)
{
    // The walk starts at the object itself, so a window is its own owner. Qt counts a popup QMenu
    // as a window too; without the last condition a menu's action would be owned by the menu, and
    // clashes across menus of one window would go unseen.
    for (const QObject* o = object; o; o = o->parent()) {
        const auto* widget = qobject_cast<const QWidget*>(o);
        if (widget && widget->isWindow() && !qobject_cast<const QMenu*>(widget))
            return const_cast<QWidget*>(widget);
    }
    return nullptr;
}

// Every menu bar and menu of every window of the program, with the items it shows.
std::vector<MenuItems> EveryMenu()
{
    // A popup menu can turn up both as a top-level widget and as a child of its window. The set
    // keeps the first sighting, so no menu is listed twice.
    std::set<QWidget*> seen;
    std::vector<MenuItems> menus;
    const auto add = [&](QWidget* menu, const std::string& where) {
        if (!seen.insert(menu).second)
            return;
        QList<QAction*> shown;
        for (QAction* item : menu->actions()) {
            if (item->isVisible() && !item->isSeparator())
                shown << item;
        }
        menus.push_back({where + "/" + Named(*menu), qobject_cast<QMenuBar*>(menu) != nullptr, shown});
    };
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // A menu without a window above it has no owner and goes by its own name.
        const QWidget* owner = OwningWindow(window);
        const std::string where = owner ? Named(*owner) : Named(*window);
        if (auto* menu = qobject_cast<QMenu*>(window))
            add(menu, where);
        for (QMenuBar* bar : window->findChildren<QMenuBar*>())
            add(bar, where);
        for (QMenu* menu : window->findChildren<QMenu*>())
            add(menu, where);
    }
    return menus;
}

// QKeySequence::mnemonic reads the letter after a single ampersand: "&File" gives Alt+F, and a
// text without one gives an empty sequence.
QKeySequence AccessLetter(const QAction& item)
{
    return QKeySequence::mnemonic(item.text());
}

// What the platform binds to its standard keys (Copy, Find, Move to End of Line...).
std::set<QKeySequence> StandardKeys()
{
    std::set<QKeySequence> keys;
    const QMetaEnum standard = QMetaEnum::fromType<QKeySequence::StandardKey>();
    // One standard key may have several bindings or none, and one binding may serve several
    // standard keys; the set folds the repeats.
    for (int i = 0; i < standard.keyCount(); ++i) {
        for (const QKeySequence& key :
            QKeySequence::keyBindings(static_cast<QKeySequence::StandardKey>(standard.value(i))))
            keys.insert(key);
    }
    return keys;
}

// The dialogs are declared before the windows, so they are built first and destroyed last. The
// windows need not be shown: EveryMenu finds them through QApplication as soon as they exist.
class MenusTest : public ::testing::Test {
protected:
    testing::ScriptedDialogs dialogs;
    ProgramWindows windows;
};

TEST_F(MenusTest, EveryItemOfAMenuHasAnAccessLetterOfItsOwn)
{
    const std::vector<MenuItems> menus = EveryMenu();
    // Without this floor the loop below would pass on an empty list, for instance if the menus
    // were no longer found.
    ASSERT_GE(menus.size(), 10u);
    for (const MenuItems& menu : menus) {
        // A fresh map for each menu: the same letter may serve in two different menus.
        std::map<QKeySequence, QString> taken;
        for (const QAction* item : menu.items) {
            const QKeySequence letter = AccessLetter(*item);
            // Empty sequences compare equal, so items without a letter would otherwise be reported
            // as sharing one.
            if (letter.isEmpty())
                continue;
            // emplace leaves an earlier entry in place, so on a clash "other" still names the item
            // that took the letter first.
            const auto [other, added] = taken.emplace(letter, item->text());
            EXPECT_TRUE(added) << menu.where << ": \"" << other->second.toStdString() << "\" and \""
                               << item->text().toStdString() << "\" share " << letter.toString().toStdString();
        }
    }
}

TEST_F(MenusTest, EveryMenuOfAMenuBarOpensWithALetter)
{
    int bars = 0;
    for (const MenuItems& menu : EveryMenu()) {
        if (!menu.menuBar)
            continue;
        ++bars;
        for (const QAction* item : menu.items)
            EXPECT_FALSE(AccessLetter(*item).isEmpty()) << menu.where << ": " << item->text().toStdString();
    }
    EXPECT_GE(bars, 1);
}

TEST_F(MenusTest, NoTwoCommandsOfAWindowShareAShortcut)
{
    // Grouped by owning window, since two windows may use the same shortcut. Commands with no
    // owning window share the null group, printed as "?".
    std::map<const QWidget*, std::map<QKeySequence, const QAction*>> byWindow;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // findChildren goes down through child windows as well, so one command can be met under
        // several top-level widgets. That is why meeting the same command again under its key is
        // no clash.
        for (const QAction* command : window->findChildren<QAction*>()) {
            const QWidget* owner = OwningWindow(command);
            for (const QKeySequence& key : command->shortcuts()) {
                const auto [other, added] = byWindow[owner].emplace(key, command);
                EXPECT_TRUE(added || other->second == command)
                    << (owner ? Named(*owner) : std::string("?")) << ": " << Named(*other->second) << " and "
                    << Named(*command) << " share " << key.toString().toStdString();
            }
        }
    }
}

TEST_F(MenusTest, TheMainWindowsFileCommandsHaveShortcutsThatAreNoStandardKey)
{
    const std::set<QKeySequence> standard = StandardKeys();
    // Shows that the set was really filled; with an empty set the checks below would pass for any
    // shortcut.
    ASSERT_EQ(standard.count(QKeySequence(QStringLiteral("Ctrl+C"))), 1u);
    for (const char* name : {"exportAsTextAction", "datafileProblemsAction"}) {
        const auto* command = windows.mainWindow.findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(command, nullptr) << name;
        ASSERT_FALSE(command->shortcut().isEmpty()) << name;
        EXPECT_EQ(standard.count(command->shortcut()), 0u)
            << name << ": " << command->shortcut().toString().toStdString();
    }
}

} // namespace
} // namespace evenmarch
