/*
 * Drives TForm5 through the chain of windows that leads to it: the Troop1 action opens TForm2,
 * which opens TForm3, which opens TForm5. InAddModels scripts that chain around the action of a
 * test. The tests compare the limits shown for an entry, the reset of the radio buttons and the
 * line that is added, which they read from the shared state behind comVars().
 */
#include "EditorsFixture.h"

namespace evenmarch {
namespace {

class AddModelsTest : public EditorsTest {
protected:
    // The widget state that Read gathers in one go, so a case can compare it after a single pick.
    struct Limits {
        QString minimum;
        QString maximum;
        QString shown;
        int position;
        bool radioEnabled;
    };

    static Limits Read(TForm5& form)
    {
        return {Text(form, "Label1"), Text(form, "Label2"), Text(form, "Panel1"), Find<QSlider>(form, "TrackBar1")->value(),
            Find<QWidget>(form, "CoolCheckRadioGroup1")->isEnabled()};
    }

    // Opens the add-models dialog in a new Troops squad that already holds the given lines.
    void InAddModels(const std::vector<std::pair<QString, int>>& held, std::function<void(TForm5&)> action)
    {
        // Every level queues the script of the next window just before the click that opens it,
        // since windows must come in the order of the queue.
        modals.Expect<TForm2>("Form2", [=](TForm2& unit) {
            modals.Expect<TForm3>("Form3", [=](TForm3& squad) {
                for (const auto& [entry, count] : held) {
                    // The held lines are entered by opening the dialog once for each pair before
                    // the tested opening.
                    ScriptAddModels(entry, count, count == 1);
                    Click(squad, "CoolBtn1");
                }
                modals.Expect<TForm5>("Form5", action);
                Click(squad, "CoolBtn1");
                // The two BitBtn2 clicks close TForm3 and TForm2; without them ScriptedModals
                // would report windows left open.
                Click(squad, "BitBtn2");
            });
            Click(unit, "CoolBtn1");
            Click(unit, "BitBtn2");
        });
        Find<QAction>(windows.Form1, "Troop1")->trigger();
    }
};

TEST_F(AddModelsTest, ListsTheTroopTypesEntriesAndStartsDisabled)
{
    InAddModels({}, [&](TForm5& form) {
        EXPECT_EQ(Text(form, "CoolLabel1"), QStringLiteral("Available Models in Troops"));
        EXPECT_EQ(Items(form, "CoolListBox1"), (std::vector<std::string>{"Trooper", "Sergeant", "Recruit", "Gunner"}));
        EXPECT_FALSE(Find<QSlider>(form, "TrackBar1")->isEnabled());
        EXPECT_FALSE(Find<QWidget>(form, "CoolCheckRadioGroup1")->isEnabled());
        // The click must also close the form, though no entry was picked.
        Click(form, "BitBtn1");   // nothing picked: nothing added
    });
    EXPECT_TRUE(comVars().Units.empty());
}

struct LimitCase {
    const char* what;
    std::vector<std::pair<QString, int>> held;
    const char* entry;
    const char* minimum;
    const char* maximum;
    bool radioEnabled;
};

// Adds the parameter to a fixture that already derives from the gtest Test class.
class AddModelsLimits : public AddModelsTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(AddModelsLimits, FollowTheEntryAndTheModelsAlreadyThere)
{
    const LimitCase& limit = GetParam();
    InAddModels(limit.held, [&](TForm5& form) {
        ClickItem(form, "CoolListBox1", QString::fromLatin1(limit.entry));
        const Limits shown = Read(form);
        EXPECT_EQ(shown.minimum, QString::fromLatin1(limit.minimum)) << limit.what;
        EXPECT_EQ(shown.maximum, QString::fromLatin1(limit.maximum)) << limit.what;
        EXPECT_EQ(shown.shown, QString::fromLatin1(limit.minimum)) << limit.what;
        // The text of the expected minimum is turned into a number, so label and slider are held
        // to the same value.
        EXPECT_EQ(shown.position, QString::fromLatin1(limit.minimum).toInt()) << limit.what;
        EXPECT_EQ(shown.radioEnabled, limit.radioEnabled) << limit.what;
        Click(form, "BitBtn2");
    });
}

// For Trooper, 4 held models leave 10 - 4 = 6 and 10 held leave 0. The Gunner case holds two lines
// of 1 and still expects 1 more, so a second line of the same name must not lower the maximum.
// Recruit, the case without a Max key, expects 0 for both limits.
INSTANTIATE_TEST_SUITE_P(Cases, AddModelsLimits,
    ::testing::Values(LimitCase{"none held", {}, "Trooper", "3", "10", true},
        LimitCase{"four held", {{QStringLiteral("Trooper"), 4}}, "Trooper", "1", "6", false},
        LimitCase{"ten held", {{QStringLiteral("Trooper"), 10}}, "Trooper", "0", "0", false},
        LimitCase{"only the first matching line counts", {{QStringLiteral("Gunner"), 1}, {QStringLiteral("Gunner"), 1}},
            "Gunner", "1", "1", false},
        LimitCase{"no Max key", {}, "Recruit", "0", "0", false}));

TEST_F(AddModelsTest, MovingTheBarBelowTwoResetsTheChoiceOfLines)
{
    InAddModels({}, [&](TForm5& form) {
        ClickItem(form, "CoolListBox1", QStringLiteral("Trooper"));
        auto* bar = Find<QSlider>(form, "TrackBar1");
        bar->setValue(7);
        EXPECT_EQ(Text(form, "Panel1"), QStringLiteral("7"));
        form.findChildren<QRadioButton*>().at(1)->setChecked(true);
        // Widens the range below the minimum of 3 that Trooper sets; the slider would otherwise
        // clamp the 1 to 3 and the reset would not be reached.
        bar->setRange(1, 10);
        bar->setValue(1);
        EXPECT_FALSE(Find<QWidget>(form, "CoolCheckRadioGroup1")->isEnabled());
        EXPECT_TRUE(form.findChildren<QRadioButton*>().at(0)->isChecked());
        Click(form, "BitBtn2");
    });
}

TEST_F(AddModelsTest, AddingToAnEmptySquadReplacesThePlaceholder)
{
    InAddModels({}, [&](TForm5& form) {
        ClickItem(form, "CoolListBox1", QStringLiteral("Trooper"));
        Find<QSlider>(form, "TrackBar1")->setValue(4);
        Click(form, "BitBtn1");
        // Read while TForm3 is still open, before the chain is cancelled. Exactly one line means
        // nothing from the empty squad was kept beside it.
        const auto& models = comVars().ModelsUnderEdit;
        ASSERT_EQ(models.size(), 1u);
        EXPECT_EQ(models[0].Name, "Trooper");
        EXPECT_EQ(models[0].Count, 4);
        EXPECT_EQ(models[0].Points, 12);
        EXPECT_EQ(models[0].StandardWeapons, (StringList{"Pistol", "Sword"}));
        EXPECT_EQ(models[0].ReplaceWeapons, StringList{"Bolter"});
        // An entry without these lists must give an absent value, not an empty list.
        EXPECT_FALSE(models[0].AdditionalWeapons.has_value());
        EXPECT_FALSE(models[0].SpecialAbilities.has_value());
    });
}

} // namespace
} // namespace evenmarch
