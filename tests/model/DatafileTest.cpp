#include "model/Datafile.h"
#include "model/DatafileCheck.h"

#include <gtest/gtest.h>

#include "model/Text.h"

#include <random>
#include <set>

namespace evenmarch {
namespace {

const std::string kFixtures = EVENMARCH_FIXTURES;

IniFile ParseText(const std::string& text)
{
    return IniFile::Parse(text);
}

// Loads as the program does after the race check.
Race LoadText(const std::string& text)
{
    Race race;
    ReadDatafile(race, ParseText(text));
    return race;
}

TEST(Datafile, IronLegionWorkedExample)
{
    const auto file = IniFile::Load(kFixtures + "/iron_legion.ini");
    ASSERT_TRUE(file.has_value());
    ASSERT_EQ(DatafileRaceName(file), "Iron Legion");

    Race race;
    std::vector<int> progress;
    ReadDatafile(race, *file, [&](int index) { progress.push_back(index); });

    EXPECT_EQ(race.name, "Iron Legion");
    EXPECT_EQ(race.unitWord, "Company");
    EXPECT_EQ(race.squadWord, "Squad");
    EXPECT_EQ(race.weaponDescriptions,
        (StringList{"Rifle,24,3,6,Rapid Fire,Standard issue", "Launcher,48,8,3,Heavy 1,Anti-tank",
            "Flamer,6,4,5,Assault 1,Template"}));
    EXPECT_EQ(race.abilityDescriptions, (StringList{"Scouts,Deploys ahead of the army"}));
    EXPECT_EQ(progress, (std::vector<int>{1, 2}));

    const CatalogueEntry& captain = race.Entry(1);
    EXPECT_EQ(captain.name, "Captain");
    EXPECT_EQ(captain.troopType, "HQ");
    EXPECT_EQ(captain.points, "50");
    EXPECT_EQ(captain.minModels, 1);
    EXPECT_EQ(captain.maxModels, 1);
    EXPECT_EQ(captain.characteristics, "5,5,4,4,3,5,3,9,3+");
    EXPECT_EQ(captain.weaponCapacity, 2);
    ASSERT_TRUE(captain.standardWeapons.has_value());
    EXPECT_EQ(captain.standardWeapons->lines(), (StringList{"Rifle"}));
    ASSERT_TRUE(captain.additionalWeapons.has_value());
    EXPECT_EQ(captain.additionalWeapons->lines(), (StringList{"Flamer,6"}));
    EXPECT_EQ(captain.specialsText, "0");
    EXPECT_EQ(captain.abilityLimit, 0);
    EXPECT_FALSE(captain.replaceWeapons.has_value());
    EXPECT_FALSE(captain.specialAbilities.has_value());

    const CatalogueEntry& trooper = race.Entry(2);
    EXPECT_EQ(trooper.name, "Trooper");
    EXPECT_EQ(trooper.troopType, "TR");
    EXPECT_EQ(trooper.minModels, 5);
    EXPECT_EQ(trooper.maxModels, 10);
    EXPECT_EQ(trooper.characteristics, "0,0,0,0,0,0,0,0,0+");
    ASSERT_TRUE(trooper.replaceWeapons.has_value());
    EXPECT_EQ(trooper.replaceWeapons->lines(), (StringList{"1,Rifle,Launcher,15,Flamer,6"}));
    EXPECT_EQ(trooper.abilityLimit, 1);
    ASSERT_TRUE(trooper.specialAbilities.has_value());
    EXPECT_EQ(trooper.specialAbilities->lines(), (StringList{"1,Scouts,20,1"}));
    EXPECT_FALSE(trooper.standardWeapons.has_value());

    // Troop3 came before Troop2, so it was passed over and nothing follows Troop2.
    EXPECT_EQ(race.Entry(3).name, "");
    EXPECT_EQ(race.FindEntry("Gunner", ""), 0);
}

TEST(Datafile, RefusesAFileWithoutARaceName)
{
    EXPECT_EQ(DatafileRaceName(ParseText("[Race]\nName=\n")), "");
    EXPECT_EQ(DatafileRaceName(ParseText("[Troop1]\nName=Trooper\n")), "");
    EXPECT_EQ(DatafileRaceName(std::nullopt), "");
    EXPECT_EQ(DatafileRaceName(ParseText("[race]\nname= Orcs \n")), "Orcs");
}

TEST(Datafile, TroopSectionNamesAreCaseSensitive)
{
    const Race race = LoadText("[Race]\nName=R\n[troop1]\nName=Lower\n");
    EXPECT_EQ(race.Entry(1).name, "");
}

TEST(Datafile, NumberedFamiliesStopAtTheFirstGap)
{
    const Race race = LoadText("[Race]\nName=R\n[Troop1]\nName=A\nWeapon1=Rifle\nWeapon3=Axe\nR_Weapon1=\n"
                               "A_Weapon2=Knife,1\nSpecial1=1,Zeal,5,0\nSpecial2=1,Aim,3,0\nSpecial3=1,zeal,9,0\n");
    const CatalogueEntry& entry = race.Entry(1);
    EXPECT_EQ(entry.standardWeapons->lines(), (StringList{"Rifle"}));
    EXPECT_FALSE(entry.replaceWeapons.has_value()); // an empty first key means no list
    EXPECT_FALSE(entry.additionalWeapons.has_value()); // so does a missing one
    // Sorted without regard to case; a case-insensitive duplicate is dropped.
    EXPECT_EQ(entry.specialAbilities->lines(), (StringList{"1,Aim,3,0", "1,Zeal,5,0", "1,zeal,9,0"}));
}

TEST(Datafile, NumberedKeysAreFoundAsTheirNamesWouldBeLookedUp)
{
    // Any case; no leading zero, sign or blank before the number; the first of a repeated key.
    const Race race = LoadText("[Race]\nName=R\n[Troop1]\nName=A\nweapon2=Sword\nWeapon1=Rifle\nWEAPON3=Axe\n"
                               "Weapon3=Mace\nWeapon04=Club\nWeapon 4=Flail\nWeapons=2\nR_Weapon01=1,Rifle,Axe,1\n"
                               "A_Weapon+1=Knife,1\nSpecial99999999999999999999=1,Zeal,5,0\n");
    const CatalogueEntry& entry = race.Entry(1);
    ASSERT_TRUE(entry.standardWeapons.has_value());
    EXPECT_EQ(entry.standardWeapons->lines(), (StringList{"Axe", "Rifle", "Sword"}));
    EXPECT_EQ(entry.weaponCapacity, 2);
    EXPECT_FALSE(entry.replaceWeapons.has_value());
    EXPECT_FALSE(entry.additionalWeapons.has_value());
    EXPECT_FALSE(entry.specialAbilities.has_value());
}

TEST(Datafile, MissingAndBadValuesTakeTheDefaults)
{
    const Race race = LoadText("[Race]\nName=R\n[Troop1]\nMin=2a\nMax=0x0A\nWeapons=300\nSpecials=3x,extra\n");
    const CatalogueEntry& entry = race.Entry(1);
    EXPECT_EQ(entry.name, "noname");
    EXPECT_EQ(entry.points, "0");
    EXPECT_EQ(entry.troopType, "");
    EXPECT_EQ(entry.minModels, 0);
    EXPECT_EQ(entry.maxModels, 10);
    EXPECT_EQ(entry.weaponCapacity, 300 & 0xFF);
    EXPECT_EQ(entry.abilityLimit, 3);
    EXPECT_EQ(entry.specialsText, "3x,extra");
    EXPECT_EQ(entry.characteristics, "0,0,0,0,0,0,0,0,0+");
    EXPECT_EQ(race.unitWord, "Unit");
}

TEST(Datafile, NumbersBeyondThirtyTwoBitsGiveDefinedValues)
{
    const Race race = LoadText("[Race]\nName=R\n[Troop1]\nName=Giant\nPoints=99999999999\nMin=99999999999\n"
                               "Max=-99999999999\nWeapons=4294967296\nSpecials=99999999999,x\n");
    const CatalogueEntry& entry = race.Entry(1);
    EXPECT_EQ(entry.minModels, 0); // out of range: the default, as for any other bad whole number
    EXPECT_EQ(entry.maxModels, 0);
    EXPECT_EQ(entry.weaponCapacity, 0);
    EXPECT_EQ(entry.abilityLimit, INT32_MAX & 0xFF);
    EXPECT_EQ(LenientNumber(entry.points), INT32_MAX);
}

TEST(Datafile, SpecificationLinesSkipEmptyValuesAndKeepFirstOccurrences)
{
    const Race race = LoadText("[Race]\nName=R\n[WeaponSpecs]\nb=Axe,1,4,-,Melee,Chop\na=\nB=Spear,2,3,-,Melee,Poke\n"
                               "c=Gun,24,4,5,Rapid Fire,Bang=loud\n");
    EXPECT_EQ(race.weaponDescriptions, (StringList{"Axe,1,4,-,Melee,Chop", "Gun,24,4,5,Rapid Fire,Bang=loud"}));
    EXPECT_TRUE(race.abilityDescriptions.empty());
}

TEST(Datafile, ReloadingGivesTheSameLinesAsLoadingOnce)
{
    const IniFile file = *IniFile::Load(kFixtures + "/iron_legion.ini");
    Race once;
    ReadDatafile(once, file);
    Race twice;
    ReadDatafile(twice, file);
    ReadDatafile(twice, file);
    EXPECT_EQ(twice.weaponDescriptions, once.weaponDescriptions);
    EXPECT_EQ(twice.abilityDescriptions, once.abilityDescriptions);
}

TEST(Datafile, ALoadLeavesNoEntryOfTheEarlierRace)
{
    Race race;
    std::string big = "[Race]\nName=Big\n";
    for (int i = 1; i <= 30; ++i)
        big += "[Troop" + std::to_string(i) + "]\nName=Old" + std::to_string(i)
            + "\nType=HQ\nChars=1,2,3,4,5,6,7,8,9+\nWeapon1=Old gun\nSpecial1=1,Old trick,0,0\n";
    ReadDatafile(race, ParseText(big));
    // An entry with an empty name early on: the earlier race's later entries must not survive.
    ReadDatafile(race, ParseText("[Race]\nName=Small\n[Troop1]\nName=\nType=HQ\n[Troop2]\nName=New\nType=HQ\n"));
    EXPECT_EQ(race.FindEntry("Old25", "HQ"), 0);
    EXPECT_EQ(race.FindEntry("New", "HQ"), 2);
    // Nor does anything of the entries read anew.
    const CatalogueEntry& replaced = race.Entry(2);
    EXPECT_EQ(replaced.characteristics, "0,0,0,0,0,0,0,0,0+");
    EXPECT_FALSE(replaced.standardWeapons.has_value());
    EXPECT_FALSE(replaced.specialAbilities.has_value());
}

TEST(Datafile, TroopSectionsBeyondTheCatalogueAreIgnored)
{
    std::string text = "[Race]\nName=Many\n";
    for (int i = 1; i <= 150; ++i)
        text += "[Troop" + std::to_string(i) + "]\nName=T" + std::to_string(i) + "\nType=TR\n";
    int lastReported = 0;
    Race race;
    ReadDatafile(race, ParseText(text), [&](int index) { lastReported = index; });
    EXPECT_EQ(lastReported, Race::kCatalogueSize);
    EXPECT_EQ(race.Entry(99).name, "T99");
    EXPECT_EQ(race.FindEntry("T100", "TR"), 0);
}

TEST(Datafile, HostileInputIsRefusedOrLoadedNeverFatal)
{
    std::mt19937 random(2026);
    std::string binary(1 << 16, '\0');
    for (char& byte : binary)
        byte = static_cast<char>(random());

    std::string manySections = "[Race]\nName=Sections\n";
    for (int i = 0; i < 5000; ++i)
        manySections += "[S" + std::to_string(i) + "]\nk=v\n";

    const std::vector<std::pair<std::string, std::string>> inputs{
        {"empty", ""},
        {"binary", binary},
        {"binary after a race", "[Race]\nName=Noise\n" + binary},
        {"no line ends", "[Race]Name=x" + std::string(100000, 'z')},
        {"megabyte lines",
            "[Race]\nName=Long\n[Troop1]\nName=" + std::string(3 << 20, 'n') + "\n" + std::string(2 << 20, '[')},
        {"race only", "[Race]\nName=Lonely\n"},
        {"thousands of sections", manySections},
    };
    for (const auto& [what, text] : inputs) {
        Race race;
        const IniFile file = ParseText(text);
        if (!DatafileRaceName(file).empty())
            ReadDatafile(race, file);
        SCOPED_TRACE(what);
        EXPECT_LE(race.Entry(1).name.size(), IniFile::kMaxValueLength);
    }
}

TEST(Datafile, TheOrganisationSectionSetsTheChartWhereItsValuesAreRanges)
{
    const std::string raceSection = "[Race]\nName=R\n";
    EXPECT_EQ(LoadText(raceSection).organisation, ForceOrganisation::Standard());

    Race race = LoadText(raceSection + "[organisation]\nTR = 3-8\nhq= 1 - 3\nEL=lots\nHS=2-1\nFA=\nXX=1-1\n");
    EXPECT_EQ(
        race.organisation.ranges, (std::array<UnitRange, kTroopTypeCount>{{{1, 3}, {0, 3}, {3, 8}, {0, 3}, {0, 3}}}));
    EXPECT_TRUE(CheckDatafile(IniFile::Parse(raceSection + "[Organisation]\nTR=3-8\nHQ=0-0\n")).empty());

    // The next race without the section has the standard chart again.
    ReadDatafile(race, ParseText(raceSection));
    EXPECT_EQ(race.organisation, ForceOrganisation::Standard());
}

TEST(Datafile, TheSampleRaceUsesEveryFeatureOfTheFormat)
{
    const auto file = IniFile::Load(std::string(EVENMARCH_SAMPLE_DATA_DIR) + "/races/ashen_concord.ini");
    ASSERT_TRUE(file.has_value());
    Race race;
    ReadDatafile(race, *file);
    EXPECT_EQ(race.name, "Ashen Concord");

    std::set<std::string> troopTypes;
    bool severalAlternatives = false, additional = false, perModel = false, squadWide = false, armour = false;
    for (int index = 1; index <= Race::kCatalogueSize && !race.Entry(index).name.empty(); ++index) {
        const CatalogueEntry& entry = race.Entry(index);
        troopTypes.insert(entry.troopType);
        if (entry.replaceWeapons)
            for (const std::string_view slot : *entry.replaceWeapons)
                severalAlternatives |= !ExtractField(slot, 5).empty();
        additional |= entry.additionalWeapons.has_value();
        if (entry.specialAbilities)
            for (const std::string_view line : *entry.specialAbilities)
                (ExtractField(line, 4) == "1" ? squadWide : perModel) = true;
        armour |= !entry.frontArmour.empty();
        EXPECT_EQ(race.FindEntry(entry.name, entry.troopType), index) << entry.name;
    }
    EXPECT_EQ(troopTypes, (std::set<std::string>{"HQ", "EL", "TR", "FA", "HS"}));
    EXPECT_TRUE(severalAlternatives && additional && perModel && squadWide && armour);
    EXPECT_FALSE(race.weaponDescriptions.empty());
    EXPECT_FALSE(race.abilityDescriptions.empty());
}

} // namespace
} // namespace evenmarch
