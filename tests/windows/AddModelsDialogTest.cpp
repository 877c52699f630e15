/*
 * Exercises the add-models dialog as a user reaches it: a menu action opens the unit editor, that
 * opens the squad editor, and that opens the dialog. InAddModels scripts this chain and hands the
 * dialog to the test's action, then cancels the outer windows. The actions check the limits
 * offered for an entry, the filter box, keyboard use and the lines that end up in the squad under
 * edit. Those checks sit inside the action, while the editors are still open.
 */
#include "EditorsFixture.h"

namespace evenmarch {
namespace {

class AddModelsDialogTest : public EditorsTest {
protected:
    // What the dialog shows for the picked entry: three label texts, the slider position and
    // whether the group of radio buttons can be used.
    struct Limits {
        QString minimum;
        QString maximum;
        QString shown;
        int position;
        bool radioEnabled;
    };

    static Limits Read(AddModelsDialog& form)
    {
        return {Text(form, "minimumLabel"), Text(form, "maximumLabel"), Text(form, "countLabel"),
            Find<QSlider>(form, "countSlider")->value(), Find<QWidget>(form, "linesGroup")->isEnabled()};
    }

    // Opens the add-models dialog in a new Troops squad that already holds the given lines.
    void InAddModels(const std::vector<std::pair<QString, int>>& held, std::function<void(AddModelsDialog&)> action)
    {
        // The explicit vector type selects the overload below, which does the work.
        InAddModels(held, std::vector<std::function<void(AddModelsDialog&)>>{std::move(action)});
    }
    // The same, opening the dialog once for each action.
    void InAddModels(
        const std::vector<std::pair<QString, int>>& held, std::vector<std::function<void(AddModelsDialog&)>> openings)
    {
        // Each inner window is scripted only when the action of its parent runs. Run has removed
        // the parent's step by then, so the new step is the next one due. The lambdas copy held
        // and openings, so they do not depend on the parameters.
        modals.Expect<UnitEditor>("UnitEditor", [=](UnitEditor& unit) {
            modals.Expect<SquadEditor>("SquadEditor", [=](SquadEditor& squad) {
                for (const auto& [entry, count] : held) {
                    // Lines already held are made through the dialog itself, one opening for each
                    // pair, so two Gunner pairs of 1 go through it twice. The script has to be
                    // queued before the click that opens the window.
                    ScriptAddModels(entry, count, count == 1);
                    Click(squad, "addModelsButton");
                }
                for (const auto& action : openings) {
                    modals.Expect<AddModelsDialog>("AddModelsDialog", action);
                    Click(squad, "addModelsButton");
                }
                // Cancelling here and in the unit editor closes the chain, as ScriptedModals
                // requires, and leaves no unit behind.
                Click(squad, "cancelButton");
            });
            Click(unit, "addSquadButton");
            Click(unit, "cancelButton");
        });
        Find<QAction>(windows.mainWindow, "newTroopAction")->trigger();
    }

    static QLineEdit* Filter(AddModelsDialog& form) { return Find<QLineEdit>(form, "entryFilterEdit"); }
    static QListWidget* Entries(AddModelsDialog& form) { return Find<QListWidget>(form, "entryList"); }
    // The names of the entries the list shows.
    static std::vector<std::string> Shown(AddModelsDialog& form)
    {
        std::vector<std::string> shown;
        // Hidden rows still count in count(), so each row has to be asked; the names come back in
        // list order.
        for (int row = 0; row < Entries(form)->count(); ++row) {
            if (!Entries(form)->item(row)->isHidden())
                shown.push_back(Entries(form)->item(row)->text().toStdString());
        }
        return shown;
    }
};

TEST_F(AddModelsDialogTest, ListsTheTroopTypesEntriesAndStartsDisabled)
{
    InAddModels({}, [&](AddModelsDialog& form) {
        EXPECT_EQ(Text(form, "entriesCaption"), QStringLiteral("Available Models in Troops"));
        EXPECT_EQ(Items(form, "entryList"), (std::vector<std::string>{"Trooper", "Sergeant", "Recruit", "Gunner"}));
        EXPECT_FALSE(Find<QSlider>(form, "countSlider")->isEnabled());
        EXPECT_FALSE(Find<QWidget>(form, "linesGroup")->isEnabled());
        Click(form, "okButton"); // nothing picked: nothing added
    });
    EXPECT_TRUE(Units().empty());
}

// One row of the limits test: the lines held beforehand, the entry picked and the label texts
// expected for it. The field what names the case in failure messages.
struct LimitCase {
    const char* what;
    std::vector<std::pair<QString, int>> held;
    const char* entry;
    const char* minimum;
    const char* maximum;
    bool radioEnabled;
};

// The base fixture is already a gtest Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class AddModelsLimits : public AddModelsDialogTest, public ::testing::WithParamInterface<LimitCase> { };

TEST_P(AddModelsLimits, FollowTheEntryAndTheModelsAlreadyThere)
{
    const LimitCase& limit = GetParam();
    InAddModels(limit.held, [&](AddModelsDialog& form) {
        ClickItem(form, "entryList", QString::fromLatin1(limit.entry));
        const Limits shown = Read(form);
        EXPECT_EQ(shown.minimum, QString::fromLatin1(limit.minimum)) << limit.what;
        EXPECT_EQ(shown.maximum, QString::fromLatin1(limit.maximum)) << limit.what;
        // The count and the slider are both expected to start at the minimum.
        EXPECT_EQ(shown.shown, QString::fromLatin1(limit.minimum)) << limit.what;
        EXPECT_EQ(shown.position, QString::fromLatin1(limit.minimum).toInt()) << limit.what;
        EXPECT_EQ(shown.radioEnabled, limit.radioEnabled) << limit.what;
        Click(form, "cancelButton");
    });
}

// Trooper allows 3 to 10 in an empty squad. With 4 held the minimum falls to 1 and the maximum is
// 10 - 4 = 6; with 10 held both are 0. Gunner allows 2, and two held lines of 1 still leave 2 - 1
// = 1, because the second line is not subtracted. The radio group is enabled in the first case
// alone.
INSTANTIATE_TEST_SUITE_P(Cases, AddModelsLimits,
    ::testing::Values(LimitCase{"none held", {}, "Trooper", "3", "10", true},
        LimitCase{"four held", {{QStringLiteral("Trooper"), 4}}, "Trooper", "1", "6", false},
        LimitCase{"ten held", {{QStringLiteral("Trooper"), 10}}, "Trooper", "0", "0", false},
        LimitCase{"only the first matching line counts", {{QStringLiteral("Gunner"), 1}, {QStringLiteral("Gunner"), 1}},
            "Gunner", "1", "1", false},
        LimitCase{"no Max key", {}, "Recruit", "0", "0", false}));

TEST_F(AddModelsDialogTest, MovingTheBarBelowTwoResetsTheChoiceOfLines)
{
    InAddModels({}, [&](AddModelsDialog& form) {
        ClickItem(form, "entryList", QStringLiteral("Trooper"));
        auto* bar = Find<QSlider>(form, "countSlider");
        bar->setValue(7);
        EXPECT_EQ(Text(form, "countLabel"), QStringLiteral("7"));
        // The second button is checked first so that the return to the first one can be seen.
        form.findChildren<QRadioButton*>().at(1)->setChecked(true);
        // Trooper's minimum is 3 and a QSlider clamps values to its range, so setValue(1) would
        // stop at 3 without this wider range.
        bar->setRange(1, 10);
        bar->setValue(1);
        EXPECT_FALSE(Find<QWidget>(form, "linesGroup")->isEnabled());
        EXPECT_TRUE(form.findChildren<QRadioButton*>().at(0)->isChecked());
        Click(form, "cancelButton");
    });
}

TEST_F(AddModelsDialogTest, AddingToAnEmptySquadReplacesThePlaceholder)
{
    InAddModels({}, [&](AddModelsDialog& form) {
        ClickItem(form, "entryList", QStringLiteral("Trooper"));
        Find<QSlider>(form, "countSlider")->setValue(4);
        Click(form, "okButton");
        const auto& models = SquadUnderEdit().Lines();
        // A size of 1 shows that the new line took the place of the squad's initial one instead of
        // following it.
        ASSERT_EQ(models.size(), 1u);
        EXPECT_EQ(models[0].name, "Trooper");
        EXPECT_EQ(models[0].count, 4);
        EXPECT_EQ(models[0].points, 12);
        EXPECT_EQ(models[0].standardWeapons, (StringList{"Pistol", "Sword"}));
        EXPECT_EQ(models[0].replaceWeapons, StringList{"Bolter"});
        EXPECT_FALSE(models[0].additionalWeapons.has_value());
        EXPECT_FALSE(models[0].specialAbilities.has_value());
    });
}

TEST_F(AddModelsDialogTest, TypingNarrowsTheEntriesWithoutRegardToCaseAndEnterPicksThenAdds)
{
    InAddModels({}, [&](AddModelsDialog& form) {
        EXPECT_EQ(form.focusWidget(), Filter(form));
        EXPECT_EQ(Filter(form)->text(), QString());
        // "ER" is found in Trooper, Sergeant and Gunner but not in Recruit. The next key adds to
        // the text, and "ERg" is found in Sergeant alone.
        QTest::keyClicks(Filter(form), QStringLiteral("ER"));
        EXPECT_EQ(Shown(form), (std::vector<std::string>{"Trooper", "Sergeant", "Gunner"}));
        QTest::keyClicks(Filter(form), QStringLiteral("g"));
        EXPECT_EQ(Shown(form), std::vector<std::string>{"Sergeant"});

        QTest::keyClick(Filter(form), Qt::Key_Return);
        EXPECT_TRUE(form.isVisible()) << "Enter in the box picks and adds nothing yet";
        ASSERT_NE(Entries(form)->currentItem(), nullptr);
        EXPECT_EQ(Entries(form)->currentItem()->text(), QStringLiteral("Sergeant"));
        EXPECT_TRUE(Find<QSlider>(form, "countSlider")->isEnabled());
        EXPECT_EQ(Text(form, "maximumLabel"), QStringLiteral("1"));
        // Picking moves the keyboard to the slider, which is why the next Enter goes to the focus
        // widget and not to the filter box.
        EXPECT_EQ(form.focusWidget(), Find<QSlider>(form, "countSlider"));

        QTest::keyClick(form.focusWidget(), Qt::Key_Return); // then Enter is OK
        // OK has only hidden the dialog at this point; the object still exists, so it can be
        // asked.
        EXPECT_FALSE(form.isVisible());
        ASSERT_EQ(SquadUnderEdit().Lines().size(), 1u);
        EXPECT_EQ(SquadUnderEdit().Lines()[0].name, "Sergeant");
        EXPECT_EQ(SquadUnderEdit().Lines()[0].count, 1);
    });
}

TEST_F(AddModelsDialogTest, DownMovesFromTheBoxToTheFirstEntryShownAndEnterTherePicks)
{
    InAddModels({}, [&](AddModelsDialog& form) {
        // The letter n occurs in Sergeant and Gunner and leaves Trooper, the first row, hidden, so
        // Down has to land on the second row.
        QTest::keyClicks(Filter(form), QStringLiteral("n"));
        EXPECT_EQ(Shown(form), (std::vector<std::string>{"Sergeant", "Gunner"}));
        QTest::keyClick(Filter(form), Qt::Key_Down);
        EXPECT_EQ(form.focusWidget(), Entries(form));
        EXPECT_EQ(Entries(form)->currentItem()->text(), QStringLiteral("Sergeant"));
        // Recruit stands between Sergeant and Gunner in the full list; being hidden, it is
        // skipped.
        QTest::keyClick(Entries(form), Qt::Key_Down);
        EXPECT_EQ(Entries(form)->currentItem()->text(), QStringLiteral("Gunner"));

        QTest::keyClick(Entries(form), Qt::Key_Return);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(Text(form, "maximumLabel"), QStringLiteral("2"));
        EXPECT_EQ(form.focusWidget(), Find<QSlider>(form, "countSlider"));
        Click(form, "okButton");
        ASSERT_EQ(SquadUnderEdit().Lines().size(), 1u);
        EXPECT_EQ(SquadUnderEdit().Lines()[0].name, "Gunner");
    });
}

TEST_F(AddModelsDialogTest, AnEntryTheBoxHidesIsNotChosenAndAnEmptyResultPicksNothing)
{
    InAddModels({}, [&](AddModelsDialog& form) {
        // Kept to prove at the end that OK changed no line, whatever the squad started with.
        const std::vector<ModelRec> before = SquadUnderEdit().Lines();
        ClickItem(form, "entryList", QStringLiteral("Trooper"));
        EXPECT_TRUE(Find<QSlider>(form, "countSlider")->isEnabled());
        // Brings the focus back to the box after the click in the list.
        QTest::mouseClick(Filter(form), Qt::LeftButton);
        QTest::keyClicks(Filter(form), QStringLiteral("zz"));
        EXPECT_TRUE(Shown(form).empty());
        EXPECT_FALSE(Find<QSlider>(form, "countSlider")->isEnabled());
        // The maximum is no longer Trooper's 10, so the earlier pick has been dropped along with
        // its limits.
        EXPECT_EQ(Text(form, "maximumLabel"), QStringLiteral("1"));

        // With no row shown, neither Down nor Enter may move the focus, pick an entry or close the
        // dialog.
        QTest::keyClick(Filter(form), Qt::Key_Down);
        QTest::keyClick(Filter(form), Qt::Key_Return);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.focusWidget(), Filter(form));
        EXPECT_FALSE(Find<QSlider>(form, "countSlider")->isEnabled());
        Click(form, "okButton");
        EXPECT_EQ(SquadUnderEdit().Lines(), before);
    });
}

TEST_F(AddModelsDialogTest, EachOpeningStartsWithAnEmptyFocusedBoxAndEveryEntry)
{
    // Both openings happen in the same squad editor. The first leaves a filter text and a picked
    // entry behind when it is cancelled, and the second must show no trace of either.
    InAddModels({},
        {[&](AddModelsDialog& form) {
             QTest::keyClicks(Filter(form), QStringLiteral("gun"));
             QTest::keyClick(Filter(form), Qt::Key_Return);
             Click(form, "cancelButton");
         },
            [&](AddModelsDialog& form) {
                EXPECT_EQ(Filter(form)->text(), QString());
                EXPECT_EQ(form.focusWidget(), Filter(form));
                EXPECT_EQ(Shown(form), (std::vector<std::string>{"Trooper", "Sergeant", "Recruit", "Gunner"}));
                EXPECT_FALSE(Find<QSlider>(form, "countSlider")->isEnabled());
                Click(form, "cancelButton");
            }});
}

} // namespace
} // namespace evenmarch
