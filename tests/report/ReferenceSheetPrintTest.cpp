/*
 * Prints small armies and their reference sheet onto a surface that records calls instead of
 * drawing, then checks which texts came out, on which page and inside which boxes. The fixture
 * holds the race, army, template and surface that a test adjusts before printing. Most tests print
 * through one engine, first the army and then the sheet, so the page count runs on from one to the
 * other. One test goes through a whole print job instead, to check how its settings decide what
 * the sheet covers.
 */
#include "report/ReferenceSheetPrint.h"
#include "RecordingSurface.h"
#include "model/Messages.h"
#include "report/PrintRun.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace evenmarch {
namespace {

using testing::RecordingSurface;

TemplateLabel Text(std::int32_t top, std::int32_t bottom, const std::string& text)
{
    TemplateLabel label;
    label.top = top;
    label.bottom = bottom;
    label.left = 8;
    label.right = 200;
    label.text = text;
    return label;
}

// The weapon list is wrapped in an optional, so an empty list here still counts as a list that is
// present. The count is narrowed to eight bits, so keep it at 255 or below.
ModelRec Armed(int count, StringList weapons, OptionalStringList abilities = std::nullopt)
{
    ModelRec model;
    model.name = "Guard";
    model.count = static_cast<std::uint8_t>(count);
    model.standardWeapons = std::move(weapons);
    model.specialAbilities = std::move(abilities);
    return model;
}

class ReferenceSheetPrintTest : public ::testing::Test {
protected:
    ReferenceSheetPrintTest()
    {
        race.name = "Iron Legion";
        // The fields line up with the sheet's columns Weapon, Range, S, AP, Type and Notes.
        race.weaponDescriptions = {"Rifle,24,3,6,Rapid Fire,Standard"};
        race.abilityDescriptions = {"Grit,Keeps going"};
        model.headerLabels = {Text(8, 40, "Header")};
        model.bodyLabels = {Text(1, 21, "Body")};
        model.footerLabels = {Text(1, 21, "Footer")};
        // The template is built by hand, so its footer measures must be set to match the label: it
        // runs from 1 to 21, giving a span of 20 and a bottom of 21.
        model.footerSpan = 20;
        model.footerBottom = 21;
    }

    // Prints the army in the default order with its reference sheet after it.
    void PrintWithSheet()
    {
        PrintEngine engine(race, army, model, surface, PrintEngine::kPrinterZoom, false, "100");
        // The surface fills its label list only as an observer of the engine, so this must come
        // before any printing or the checks would find no labels.
        engine.SetObserver(&surface);
        PrintArmyList(engine, army, DefaultPrintOrder(), model.pageBreakOn);
        PrintReferenceSheet(engine, race, model, PrintedUnits(army, DefaultPrintOrder(), false));
    }

    std::vector<std::string> BodyTexts(int page) const
    {
        std::vector<std::string> texts;
        for (const RecordingSurface::Label& label : surface.labels) {
            if (label.page == page && label.band == Band::Body)
                texts.push_back(label.text);
        }
        return texts;
    }

    Race race;
    std::vector<UnitRec> army;
    TemplateModel model;
    RecordingSurface surface;
};

TEST_F(ReferenceSheetPrintTest, PrintedUnitsFollowTheOrderAndLeaveOutTypesNotInIt)
{
    army = {UnitRec{"a", "TR", 1, {}}, UnitRec{"b", "HQ", 1, {}}, UnitRec{"c", "TR", 1, {}}, UnitRec{"d", "FA", 1, {}},
        UnitRec{"e", "HQ", 1, {}}};
    // With the order HQ, TR the army gives b, c and the reserve then gives e, a. Unit d, an FA, is
    // in neither result.
    army[0].inReserve = true;
    army[4].inReserve = true;
    // Units in reserve print, when they do, after the army in the same order.
    EXPECT_EQ(PrintedUnits(army, {"HQ", "TR"}, false), (std::vector<const UnitRec*>{&army[1], &army[2]}));
    EXPECT_EQ(
        PrintedUnits(army, {"HQ", "TR"}, true), (std::vector<const UnitRec*>{&army[1], &army[2], &army[4], &army[0]}));
}

TEST_F(ReferenceSheetPrintTest, FollowsTheArmyOnAPageOfItsOwnWithTheTemplatesHeaderAndFooter)
{
    army = {UnitRec{"Guard", "TR", 10, {SquadRec{"Line", 5, 10, {Armed(5, {"Rifle", "Axe"}, {{"1,Grit,5,1"}})}}}}};
    PrintWithSheet();

    EXPECT_EQ(BodyTexts(1), std::vector<std::string>{"Body"});
    // Axe is listed before Rifle although the model carries them the other way round. The ability
    // entry "1,Grit,5,1" finds its description by its second field.
    EXPECT_EQ(BodyTexts(2),
        (std::vector<std::string>{"Reference sheet", "Weapons", "Weapon", "Range", "S", "AP", "Type", "Notes", "Axe",
            "(no description in the datafile)", "Rifle", "24", "3", "6", "Rapid Fire", "Standard", "Special abilities",
            "Ability", "Description", "Grit", "Keeps going"}));
    EXPECT_EQ(surface.Drawn("Header").size(), 2u);
    EXPECT_EQ(surface.Drawn("Footer").size(), 2u);
    // The undescribed weapon's remark runs across the columns of the description.
    const RecordingSurface::Label remark = surface.Drawn("(no description in the datafile)").front();
    EXPECT_EQ(remark.outer->right, surface.Drawn("Notes").front().outer->right);
}

TEST_F(ReferenceSheetPrintTest, APrintJobsSheetCoversTheReserveOnlyWhenTheReservePrints)
{
    race.weaponDescriptions.push_back("Lance,12,6,2,Heavy 1,Held back");
    army = {UnitRec{"Guard", "TR", 10, {SquadRec{"Line", 1, 10, {Armed(1, {"Rifle"})}}}},
        UnitRec{"Spare", "HQ", 10, {SquadRec{"Line", 1, 10, {Armed(1, {"Lance"})}}}}};
    army[1].inReserve = true;
    for (const bool reserve : {false, true}) {
        // Labels pile up on a surface, so without a fresh one the second pass would count Rifle
        // twice.
        surface = RecordingSurface();
        PrintJob job;
        job.race = &race;
        job.army = &army;
        job.armyTotalText = "10";
        job.printTemplate = &model;
        job.settings.referenceSheet = true;
        job.settings.printReserve = reserve;
        RunPrintJob(job, surface, &surface);
        EXPECT_EQ(surface.Drawn("Lance").size(), reserve ? 1u : 0u) << reserve;
        EXPECT_EQ(surface.Drawn("Rifle").size(), 1u) << reserve;
        EXPECT_EQ(surface.Drawn(messages::kReserveHeading).size(), reserve ? 1u : 0u) << reserve;
    }
}

TEST_F(ReferenceSheetPrintTest, ALongSheetBreaksBetweenRowsWithinTheBody)
{
    StringList weapons;
    // Numbers from 100 to 179 all have three digits, so the names sort the same way as text and as
    // numbers.
    for (int i = 0; i < 80; ++i) {
        const std::string name = "Gun " + std::to_string(100 + i);
        weapons.push_back(name);
        race.weaponDescriptions.push_back(name + ",24,4,5,Heavy 1,Long range");
    }
    army = {UnitRec{"Guard", "TR", 10, {SquadRec{"Line", 1, 10, {Armed(1, weapons)}}}}};
    PrintWithSheet();

    // The army takes page 1, so three pages mean that the sheet itself was split at least once.
    ASSERT_GE(surface.page, 3);
    const int headerBottom = surface.Drawn("Header").front().outer->bottom;
    const int footerTop = surface.Drawn("Footer").front().outer->top;
    int previous = -1;
    for (int page = 2; page <= surface.page; ++page) {
        EXPECT_EQ(std::count_if(surface.labels.begin(), surface.labels.end(),
                      [&](const RecordingSurface::Label& l) { return l.page == page && l.text == "Header"; }),
            1);
        for (const RecordingSurface::Label& label : surface.labels) {
            if (label.page != page || label.band != Band::Body)
                continue;
            // A label drawn without an outer box is measured by its inner one.
            EXPECT_GE(label.outer.value_or(label.inner).top, headerBottom) << label.text;
            EXPECT_LE(label.outer.value_or(label.inner).bottom, footerTop) << label.text;
            if (label.text.rfind("Gun ", 0) == 0) {
                const int number = std::stoi(label.text.substr(4));
                // Rows are recorded in drawing order, so each number must be one above the last,
                // even across a page break; -1 means no row has been seen yet.
                EXPECT_EQ(number, previous == -1 ? 100 : previous + 1);
                previous = number;
            }
        }
    }
    // Without this check a sheet that stopped early would pass, since the loop only compares rows
    // that were drawn.
    EXPECT_EQ(previous, 179);
}

TEST_F(ReferenceSheetPrintTest, NothingIsPrintedForUnitsWithoutWeaponsOrAbilities)
{
    army = {UnitRec{"Guard", "TR", 10, {SquadRec{"Line", 1, 10, {Armed(1, {})}}}}};
    // Turns the present but empty list into no list at all.
    army[0].squads[0].models[0].standardWeapons.reset();
    PrintWithSheet();
    EXPECT_EQ(surface.page, 1);
    EXPECT_EQ(surface.Drawn("Reference sheet").size(), 0u);
}

} // namespace
} // namespace evenmarch
