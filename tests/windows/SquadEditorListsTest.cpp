/*
 * Drives the squad editor's lists through simulated clicks and checks list contents, captions,
 * button states, totals and the squad lines behind them. InSquad opens the unit editor and from it
 * the squad editor, adds the requested lines, selects the first and hands the form to the test's
 * action, which makes its checks while the editor is still open. Inside an action, clicking an
 * item and pressing the matching swap button moves it between the held and the offered list, and
 * later checks build on the state this leaves.
 */
#include "EditorsFixture.h"

namespace evenmarch {
namespace {

class SquadEditorListsTest : public EditorsTest {
protected:
    // A new Troops squad holding the given lines, open in the squad editor while the action runs.
    void InSquad(const std::vector<std::pair<QString, int>>& lines, std::function<void(SquadEditor&)> action)
    {
        // Handlers are queued from the outside in, each before the click or trigger that opens its
        // window. Nothing here runs until the menu action at the end is triggered, and an
        // expectation placed after its trigger would come too late.
        modals.Expect<UnitEditor>("UnitEditor", [=](UnitEditor& unit) {
            modals.Expect<SquadEditor>("SquadEditor", [=](SquadEditor& form) {
                for (const auto& [entry, count] : lines) {
                    // Must come before the click, since it sets up the answer that the click will
                    // use.
                    ScriptAddModels(entry, count);
                    Click(form, "addModelsButton");
                }
                // Rows count from 0 here, so the action starts on the first line however many were
                // added.
                ClickCell(form, 0, 0);
                action(form);
                Click(form, "cancelButton");
            });
            Click(unit, "addSquadButton");
            Click(unit, "cancelButton");
        });
        Find<QAction>(windows.mainWindow, "newTroopAction")->trigger();
    }

    static bool HasSelection(SquadEditor& form, const char* list)
    {
        return !Find<QListWidget>(form, list)->selectedItems().isEmpty();
    }
    static bool Enabled(SquadEditor& form, const char* button) { return Find<QPushButton>(form, button)->isEnabled(); }
};

TEST_F(SquadEditorListsTest, TheWeaponCapacityCountsReplaceSlotsInTheCaptionOnly)
{
    InSquad({{QStringLiteral("Trooper"), 5}}, [&](SquadEditor& form) {
        EXPECT_EQ(Items(form, "standardWeaponsList"), (std::vector<std::string>{"Pistol", "Sword"}));
        EXPECT_EQ(Items(form, "replaceWeaponsList"), std::vector<std::string>{"Bolter"});
        EXPECT_EQ(Items(form, "offeredWeaponsList"), (std::vector<std::string>{"Grenade,4", "Knife,3"}));
        EXPECT_EQ(Text(form, "additionalWeaponsCaption"), QStringLiteral("Additional Weapons[0]"));

        // The caption already reads 0, yet one pick is still accepted: the Bolter slot uses up the
        // capacity of one in the caption, 1 - 1 = 0, but does not block the pick.
        ClickItem(form, "offeredWeaponsList", QStringLiteral("Knife,3"));
        EXPECT_TRUE(HasSelection(form, "offeredWeaponsList"));
        EXPECT_TRUE(Enabled(form, "swapWeaponButton"));
        Click(form, "swapWeaponButton");
        EXPECT_EQ(Items(form, "additionalWeaponsList"), std::vector<std::string>{"Knife,3"});
        EXPECT_EQ(Items(form, "offeredWeaponsList"), std::vector<std::string>{"Grenade,4"});
        EXPECT_EQ(Text(form, "additionalWeaponsCaption"), QStringLiteral("Additional Weapons[0]"));
        EXPECT_FALSE(Enabled(form, "swapWeaponButton"));
        // A Trooper costs 12 without extras, so the knife's 3 makes 15.
        EXPECT_EQ(Text(form, "modelTotalLabel"), QStringLiteral("15"));
        EXPECT_EQ(SquadUnderEdit().Lines().at(0).additionalWeapons, StringList{"Knife,3"});

        ClickItem(form, "offeredWeaponsList", QStringLiteral("Grenade,4")); // the capacity is used up
        EXPECT_FALSE(HasSelection(form, "offeredWeaponsList"));

        ClickItem(form, "additionalWeaponsList", QStringLiteral("Knife,3")); // dropping gives it back
        Click(form, "swapWeaponButton");
        EXPECT_EQ(Items(form, "offeredWeaponsList"), (std::vector<std::string>{"Grenade,4", "Knife,3"}));
        // Dropping the last weapon leaves the field without a value, not with an empty list.
        EXPECT_FALSE(SquadUnderEdit().Lines().at(0).additionalWeapons.has_value());
        EXPECT_EQ(Text(form, "modelTotalLabel"), QStringLiteral("12"));
    });
}

TEST_F(SquadEditorListsTest, TheAbilityLimitStopsFurtherPicksUntilOneIsDropped)
{
    InSquad({{QStringLiteral("Trooper"), 5}}, [&](SquadEditor& form) {
        EXPECT_EQ(Text(form, "abilitiesCaption"), QStringLiteral("Special Abilities[1]"));
        ClickItem(form, "offeredAbilitiesList", QStringLiteral("1,Grit,2,0"));
        Click(form, "swapAbilityButton");
        EXPECT_EQ(Text(form, "abilitiesCaption"), QStringLiteral("Special Abilities[0]"));
        ClickItem(form, "offeredAbilitiesList", QStringLiteral("1,Banner,10,1"));
        // A pick beyond the limit is refused by leaving the item unselected, and the button stays
        // disabled with it. The item remains in the list and can be picked once the limit allows
        // it.
        EXPECT_FALSE(HasSelection(form, "offeredAbilitiesList"));
        EXPECT_FALSE(Enabled(form, "swapAbilityButton"));

        ClickItem(form, "abilitiesList", QStringLiteral("1,Grit,2,0"));
        Click(form, "swapAbilityButton");
        ClickItem(form, "offeredAbilitiesList", QStringLiteral("1,Banner,10,1"));
        EXPECT_TRUE(HasSelection(form, "offeredAbilitiesList"));
    });
}

TEST_F(SquadEditorListsTest, AReplaceSlotOffersItsAlternativesAndSwapsBothWays)
{
    InSquad({{QStringLiteral("Trooper"), 5}}, [&](SquadEditor& form) {
        ClickItem(form, "replaceWeaponsList", QStringLiteral("Bolter"));
        EXPECT_EQ(Items(form, "replacementsList"), (std::vector<std::string>{"Plasma gun,10", "Melta gun,15"}));
        // Choosing a slot just fills the alternatives; the swap also needs a choice among them.
        EXPECT_FALSE(Enabled(form, "swapReplacementButton"));
        ClickItem(form, "replacementsList", QStringLiteral("Plasma gun,10"));
        EXPECT_TRUE(Enabled(form, "swapReplacementButton"));
        Click(form, "swapReplacementButton");

        EXPECT_EQ(Items(form, "replaceWeaponsList"), std::vector<std::string>{"Plasma gun,10"});
        // The replaced Bolter joins the end of the alternatives, which is what makes swapping back
        // possible.
        EXPECT_EQ(Items(form, "replacementsList"), (std::vector<std::string>{"Melta gun,15", "Bolter"}));
        EXPECT_EQ(SquadUnderEdit().Lines().at(0).replaceWeapons, StringList{"Plasma gun,10"});
        // The model total is 12 + 10 = 22, and five models make 110.
        EXPECT_EQ(Text(form, "modelTotalLabel"), QStringLiteral("22"));
        EXPECT_EQ(Text(form, "squadTotalLabel"), QStringLiteral("110"));

        EXPECT_TRUE(Enabled(form, "swapReplacementButton")); // a second press swaps back
        Click(form, "swapReplacementButton");
        EXPECT_EQ(Items(form, "replaceWeaponsList"), std::vector<std::string>{"Bolter"});
        EXPECT_EQ(Text(form, "modelTotalLabel"), QStringLiteral("12"));
    });
}

TEST_F(SquadEditorListsTest, ASquadWideAbilityIsHeldByEveryLineAndPaidOnce)
{
    InSquad({{QStringLiteral("Trooper"), 5}, {QStringLiteral("Trooper"), 5}, {QStringLiteral("Trooper"), 5}},
        [&](SquadEditor& form) {
            // The pick is made on the second line and the drop further down on the third, so both
            // must reach lines other than the selected one.
            ClickCell(form, 0, 1);
            ClickItem(form, "offeredAbilitiesList", QStringLiteral("1,Banner,10,1"));
            Click(form, "swapAbilityButton");
            for (const ModelRec& line : SquadUnderEdit().Lines())
                EXPECT_EQ(line.specialAbilities, StringList{"1,Banner,10,1"});
            // 15 models at 12 give 180 and the banner adds its 10 once, 190 in all. The model
            // total leaves it out and stays at 12.
            EXPECT_EQ(Text(form, "squadTotalLabel"), QString::number(15 * 12 + 10));
            EXPECT_EQ(Text(form, "modelTotalLabel"), QStringLiteral("12"));

            // Lines added afterwards do not receive it.
            ScriptAddModels(QStringLiteral("Gunner"), 1);
            Click(form, "addModelsButton");
            EXPECT_FALSE(SquadUnderEdit().Lines().at(3).specialAbilities.has_value());

            ClickCell(form, 0, 2);
            ClickItem(form, "abilitiesList", QStringLiteral("1,Banner,10,1"));
            Click(form, "swapAbilityButton");
            for (const ModelRec& line : SquadUnderEdit().Lines())
                EXPECT_FALSE(line.specialAbilities.has_value()) << line.name;
            // The banner's 10 is gone and the Gunner's 20 has come in: 180 + 20 = 200.
            EXPECT_EQ(Text(form, "squadTotalLabel"), QString::number(15 * 12 + 20));

            // A per-model ability stays with its line.
            ClickItem(form, "offeredAbilitiesList", QStringLiteral("1,Grit,2,0"));
            Click(form, "swapAbilityButton");
            EXPECT_EQ(SquadUnderEdit().Lines().at(2).specialAbilities, StringList{"1,Grit,2,0"});
            EXPECT_FALSE(SquadUnderEdit().Lines().at(0).specialAbilities.has_value());
            // Grit is paid for each model of its one line: 5 * 2 = 10 on top of 200 gives 210.
            EXPECT_EQ(Text(form, "squadTotalLabel"), QString::number(15 * 12 + 20 + 5 * 2));
        });
}

TEST_F(SquadEditorListsTest, AnotherRowRefillsTheListsAndForgetsTheSlot)
{
    InSquad({{QStringLiteral("Trooper"), 5}, {QStringLiteral("Gunner"), 1}}, [&](SquadEditor& form) {
        ClickItem(form, "replaceWeaponsList", QStringLiteral("Bolter"));
        EXPECT_FALSE(Items(form, "replacementsList").empty());
        // The Gunner has no replace slots, so alternatives left over from the Trooper's Bolter
        // would offer a swap that belongs to another line.
        ClickCell(form, 0, 1);
        EXPECT_EQ(Items(form, "standardWeaponsList"), std::vector<std::string>{"Bolter"});
        EXPECT_TRUE(Items(form, "replaceWeaponsList").empty());
        EXPECT_TRUE(Items(form, "replacementsList").empty());
        EXPECT_EQ(Text(form, "additionalWeaponsCaption"), QStringLiteral("Additional Weapons[0]"));
        ClickCell(form, 0, 0);
        // The slot is clicked anew after the return, and its alternatives come back complete and
        // in their first order.
        ClickItem(form, "replaceWeaponsList", QStringLiteral("Bolter"));
        EXPECT_EQ(Items(form, "replacementsList"), (std::vector<std::string>{"Plasma gun,10", "Melta gun,15"}));
    });
}

} // namespace
} // namespace evenmarch
