/*
 * Plays the squad editor through scripted clicks and checks that its lists, captions, buttons and
 * points panels agree with the records in ModelsUnderEdit. Each test hands InSquad the squad's
 * lines and an action; InSquad opens the two forms, adds the lines, selects the first and then
 * runs the action. An entry carries its cost in its text, so a move between two lists must show in
 * the totals as well.
 */
#include "EditorsFixture.h"

namespace evenmarch {
namespace {

class WeaponListsTest : public EditorsTest {
protected:
    // A new Troops squad holding the given lines, open in the squad editor while the action runs.
    void InSquad(const std::vector<std::pair<QString, int>>& lines, std::function<void(TForm3&)> action)
    {
        // The scripts are laid down before the trigger at the end, because opening a form is what
        // sets its script going. The inner one is laid down inside the outer, ahead of the click
        // that opens the second form. Both capture by copy and so hold their own lines and action.
        modals.Expect<TForm2>("Form2", [=](TForm2& unit) {
            modals.Expect<TForm3>("Form3", [=](TForm3& form) {
                for (const auto& [entry, count] : lines) {
                    ScriptAddModels(entry, count);
                    Click(form, "CoolBtn1");
                }
                // Grid rows run one ahead of the records: row 1 is ModelsUnderEdit.at(0), row 2 is
                // at(1).
                ClickCell(form, 0, 1);
                action(form);
                Click(form, "BitBtn2");
            });
            Click(unit, "CoolBtn1");
            Click(unit, "BitBtn2");
        });
        Find<QAction>(windows.Form1, "Troop1")->trigger();
    }

    // A refused click leaves nothing selected, which is how the tests tell a refusal from a pick.
    static bool HasSelection(TForm3& form, const char* list)
    {
        return !Find<QListWidget>(form, list)->selectedItems().isEmpty();
    }
    static bool Enabled(TForm3& form, const char* button) { return Find<QPushButton>(form, button)->isEnabled(); }
};

TEST_F(WeaponListsTest, TheWeaponCapacityCountsReplaceSlotsInTheCaptionOnly)
{
    InSquad({{QStringLiteral("Trooper"), 5}}, [&](TForm3& form) {
        EXPECT_EQ(Items(form, "ListBox1"), (std::vector<std::string>{"Pistol", "Sword"}));
        EXPECT_EQ(Items(form, "ListBox2"), std::vector<std::string>{"Bolter"});
        EXPECT_EQ(Items(form, "ListBox6"), (std::vector<std::string>{"Grenade,4", "Knife,3"}));
        // The caption reads 0 from the start, yet one weapon can still be taken below; it is no
        // measure of what a click will accept.
        EXPECT_EQ(Text(form, "CoolLabel5"), QStringLiteral("Additional Weapons[0]"));

        ClickItem(form, "ListBox6", QStringLiteral("Knife,3"));
        EXPECT_TRUE(HasSelection(form, "ListBox6"));
        EXPECT_TRUE(Enabled(form, "Button2"));
        // Button2 moves the selected entry from whichever list holds it: here out of ListBox6 into
        // ListBox3, further down back again.
        Click(form, "Button2");
        EXPECT_EQ(Items(form, "ListBox3"), std::vector<std::string>{"Knife,3"});
        EXPECT_EQ(Items(form, "ListBox6"), std::vector<std::string>{"Grenade,4"});
        EXPECT_EQ(Text(form, "CoolLabel5"), QStringLiteral("Additional Weapons[0]"));
        EXPECT_FALSE(Enabled(form, "Button2"));
        // The model's 12 points and the knife's 3 make 15.
        EXPECT_EQ(Text(form, "Panel5"), QStringLiteral("15"));
        EXPECT_EQ(comVars().ModelsUnderEdit.at(0).AdditionalWeapons, StringList{"Knife,3"});

        ClickItem(form, "ListBox6", QStringLiteral("Grenade,4"));   // the capacity is used up
        EXPECT_FALSE(HasSelection(form, "ListBox6"));

        ClickItem(form, "ListBox3", QStringLiteral("Knife,3"));     // dropping gives it back
        Click(form, "Button2");
        EXPECT_EQ(Items(form, "ListBox6"), (std::vector<std::string>{"Grenade,4", "Knife,3"}));
        // Dropping the last weapon leaves the record with no value at all, not with an empty list.
        EXPECT_FALSE(comVars().ModelsUnderEdit.at(0).AdditionalWeapons.has_value());
        EXPECT_EQ(Text(form, "Panel5"), QStringLiteral("12"));
    });
}

TEST_F(WeaponListsTest, TheAbilityLimitStopsFurtherPicksUntilOneIsDropped)
{
    InSquad({{QStringLiteral("Trooper"), 5}}, [&](TForm3& form) {
        // Unlike the weapons' caption, this one counts down with the pick: 1 before Grit, 0 after
        // it.
        EXPECT_EQ(Text(form, "CoolLabel6"), QStringLiteral("Special Abilities[1]"));
        ClickItem(form, "ListBox7", QStringLiteral("1,Grit,2,0"));
        Click(form, "Button3");
        EXPECT_EQ(Text(form, "CoolLabel6"), QStringLiteral("Special Abilities[0]"));
        ClickItem(form, "ListBox7", QStringLiteral("1,Banner,10,1"));
        // Banner is still listed, but with 0 left a click on it selects nothing and Button3 stays
        // off.
        EXPECT_FALSE(HasSelection(form, "ListBox7"));
        EXPECT_FALSE(Enabled(form, "Button3"));

        ClickItem(form, "ListBox4", QStringLiteral("1,Grit,2,0"));
        Click(form, "Button3");
        ClickItem(form, "ListBox7", QStringLiteral("1,Banner,10,1"));
        EXPECT_TRUE(HasSelection(form, "ListBox7"));
    });
}

TEST_F(WeaponListsTest, AReplaceSlotOffersItsAlternativesAndSwapsBothWays)
{
    InSquad({{QStringLiteral("Trooper"), 5}}, [&](TForm3& form) {
        ClickItem(form, "ListBox2", QStringLiteral("Bolter"));
        // The alternatives appear once the slot is clicked; Button1 needs one of them selected
        // too.
        EXPECT_EQ(Items(form, "ListBox5"), (std::vector<std::string>{"Plasma gun,10", "Melta gun,15"}));
        EXPECT_FALSE(Enabled(form, "Button1"));
        ClickItem(form, "ListBox5", QStringLiteral("Plasma gun,10"));
        EXPECT_TRUE(Enabled(form, "Button1"));
        Click(form, "Button1");

        EXPECT_EQ(Items(form, "ListBox2"), std::vector<std::string>{"Plasma gun,10"});
        // The weapon taken out of the slot joins the end of the alternatives, without a cost in
        // its text.
        EXPECT_EQ(Items(form, "ListBox5"), (std::vector<std::string>{"Melta gun,15", "Bolter"}));
        EXPECT_EQ(comVars().ModelsUnderEdit.at(0).ReplaceWeapons, StringList{"Plasma gun,10"});
        EXPECT_EQ(Text(form, "Panel5"), QStringLiteral("22"));
        // Panel5 is the cost of one model, 12 + 10 = 22; Panel1 is that of the squad, 5 * 22 =
        // 110.
        EXPECT_EQ(Text(form, "Panel1"), QStringLiteral("110"));

        EXPECT_TRUE(Enabled(form, "Button1"));   // a second press swaps back
        Click(form, "Button1");
        EXPECT_EQ(Items(form, "ListBox2"), std::vector<std::string>{"Bolter"});
        EXPECT_EQ(Text(form, "Panel5"), QStringLiteral("12"));
    });
}

TEST_F(WeaponListsTest, ASquadWideAbilityIsHeldByEveryLineAndPaidOnce)
{
    InSquad({{QStringLiteral("Trooper"), 5}, {QStringLiteral("Trooper"), 5}, {QStringLiteral("Trooper"), 5}},
        [&](TForm3& form) {
            // The pick is made on the second line, so the first and third can hold the ability
            // only if it was spread to them.
            ClickCell(form, 0, 2);
            ClickItem(form, "ListBox7", QStringLiteral("1,Banner,10,1"));
            Click(form, "Button3");
            for (const ModelRec& line : comVars().ModelsUnderEdit)
                EXPECT_EQ(line.SpecialAbilities, StringList{"1,Banner,10,1"});
            // 15 models at 12 and Banner's 10 once give 190; paid by each of the three lines it
            // would be 210. The cost of one model stays at 12.
            EXPECT_EQ(Text(form, "Panel1"), QString::number(15 * 12 + 10));
            EXPECT_EQ(Text(form, "Panel5"), QStringLiteral("12"));

            // Lines added afterwards do not receive it.
            ScriptAddModels(QStringLiteral("Gunner"), 1);
            Click(form, "CoolBtn1");
            EXPECT_FALSE(comVars().ModelsUnderEdit.at(3).SpecialAbilities.has_value());

            // Dropped from another line than the one it was picked on, it must still leave every
            // line.
            ClickCell(form, 0, 3);
            ClickItem(form, "ListBox4", QStringLiteral("1,Banner,10,1"));
            Click(form, "Button3");
            for (const ModelRec& line : comVars().ModelsUnderEdit)
                EXPECT_FALSE(line.SpecialAbilities.has_value()) << line.Name;
            // Banner's 10 are gone and the one Gunner adds 20: 180 + 20 = 200.
            EXPECT_EQ(Text(form, "Panel1"), QString::number(15 * 12 + 20));

            // A per-model ability stays with its line.
            ClickItem(form, "ListBox7", QStringLiteral("1,Grit,2,0"));
            Click(form, "Button3");
            EXPECT_EQ(comVars().ModelsUnderEdit.at(2).SpecialAbilities, StringList{"1,Grit,2,0"});
            EXPECT_FALSE(comVars().ModelsUnderEdit.at(0).SpecialAbilities.has_value());
            // Grit costs 2 for each of the line's 5 models: 200 + 10 = 210.
            EXPECT_EQ(Text(form, "Panel1"), QString::number(15 * 12 + 20 + 5 * 2));
        });
}

TEST_F(WeaponListsTest, AnotherRowRefillsTheListsAndForgetsTheSlot)
{
    InSquad({{QStringLiteral("Trooper"), 5}, {QStringLiteral("Gunner"), 1}}, [&](TForm3& form) {
        ClickItem(form, "ListBox2", QStringLiteral("Bolter"));
        EXPECT_FALSE(Items(form, "ListBox5").empty());
        ClickCell(form, 0, 2);
        // The Bolter is a standard weapon for the Gunner but a replace slot for the Trooper, so
        // lists left over from the first row would show here.
        EXPECT_EQ(Items(form, "ListBox1"), std::vector<std::string>{"Bolter"});
        EXPECT_TRUE(Items(form, "ListBox2").empty());
        EXPECT_TRUE(Items(form, "ListBox5").empty());
        EXPECT_EQ(Text(form, "CoolLabel5"), QStringLiteral("Additional Weapons[0]"));
        ClickCell(form, 0, 1);
        // The slot is clicked again after the return to the first row, and its alternatives are
        // complete as before.
        ClickItem(form, "ListBox2", QStringLiteral("Bolter"));
        EXPECT_EQ(Items(form, "ListBox5"), (std::vector<std::string>{"Plasma gun,10", "Melta gun,15"}));
    });
}

} // namespace
} // namespace evenmarch
