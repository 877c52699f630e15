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
ComVars LoadText(const std::string& text)
{
    ComVars vars;
    ReadDatafile(vars, ParseText(text));
    return vars;
}

TEST(Datafile, IronLegionWorkedExample)
{
    const auto file = IniFile::Load(kFixtures + "/iron_legion.ini");
    ASSERT_TRUE(file.has_value());
    ASSERT_EQ(DatafileRaceName(file), "Iron Legion");

    ComVars vars;
    std::vector<int> progress;
    ReadDatafile(vars, *file, [&](int index) { progress.push_back(index); });

    EXPECT_EQ(vars.RaceName, "Iron Legion");
    EXPECT_EQ(vars.UnitWord, "Company");
    EXPECT_EQ(vars.SquadWord, "Squad");
    EXPECT_EQ(vars.WeaponSpecLines,
        (StringList{"Rifle,24,3,6,Rapid Fire,Standard issue", "Launcher,48,8,3,Heavy 1,Anti-tank",
            "Flamer,6,4,5,Assault 1,Template"}));
    EXPECT_EQ(vars.SpecialSpecLines, (StringList{"Scouts,Deploys ahead of the army"}));
    EXPECT_EQ(progress, (std::vector<int>{1, 2}));

    const AllModelRec& captain = vars.Entry(1);
    EXPECT_EQ(captain.Name, "Captain");
    EXPECT_EQ(captain.TroopType, "HQ");
    EXPECT_EQ(captain.Points, "50");
    EXPECT_EQ(captain.MinModels, 1);
    EXPECT_EQ(captain.MaxModels, 1);
    EXPECT_EQ(captain.Chars, "5,5,4,4,3,5,3,9,3+");
    EXPECT_EQ(captain.WeaponCapacity, 2);
    ASSERT_TRUE(captain.StandardWeapons.has_value());
    EXPECT_EQ(captain.StandardWeapons->lines(), (StringList{"Rifle"}));
    ASSERT_TRUE(captain.AdditionalWeapons.has_value());
    EXPECT_EQ(captain.AdditionalWeapons->lines(), (StringList{"Flamer,6"}));
    EXPECT_EQ(captain.SpecialsText, "0");
    EXPECT_EQ(captain.AbilityLimit, 0);
    EXPECT_FALSE(captain.ReplaceWeapons.has_value());
    EXPECT_FALSE(captain.SpecialAbilities.has_value());

    const AllModelRec& trooper = vars.Entry(2);
    EXPECT_EQ(trooper.Name, "Trooper");
    EXPECT_EQ(trooper.TroopType, "TR");
    EXPECT_EQ(trooper.MinModels, 5);
    EXPECT_EQ(trooper.MaxModels, 10);
    EXPECT_EQ(trooper.Chars, "0,0,0,0,0,0,0,0,0+");
    ASSERT_TRUE(trooper.ReplaceWeapons.has_value());
    EXPECT_EQ(trooper.ReplaceWeapons->lines(), (StringList{"1,Rifle,Launcher,15,Flamer,6"}));
    EXPECT_EQ(trooper.AbilityLimit, 1);
    ASSERT_TRUE(trooper.SpecialAbilities.has_value());
    EXPECT_EQ(trooper.SpecialAbilities->lines(), (StringList{"1,Scouts,20,1"}));
    EXPECT_FALSE(trooper.StandardWeapons.has_value());

    // Troop3 came before Troop2, so it was passed over and nothing follows Troop2.
    EXPECT_EQ(vars.Entry(3).Name, "");
    EXPECT_EQ(vars.FindEntry("Gunner", ""), 0);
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
    const ComVars vars = LoadText("[Race]\nName=R\n[troop1]\nName=Lower\n");
    EXPECT_EQ(vars.Entry(1).Name, "");
}

TEST(Datafile, NumberedFamiliesStopAtTheFirstGap)
{
    const ComVars vars = LoadText("[Race]\nName=R\n[Troop1]\nName=A\nWeapon1=Rifle\nWeapon3=Axe\nR_Weapon1=\n"
                                  "A_Weapon2=Knife,1\nSpecial1=1,Zeal,5,0\nSpecial2=1,Aim,3,0\nSpecial3=1,zeal,9,0\n");
    const AllModelRec& entry = vars.Entry(1);
    EXPECT_EQ(entry.StandardWeapons->lines(), (StringList{"Rifle"}));
    EXPECT_FALSE(entry.ReplaceWeapons.has_value()); // an empty first key means no list
    EXPECT_FALSE(entry.AdditionalWeapons.has_value()); // so does a missing one
    // Sorted without regard to case; a case-insensitive duplicate is dropped.
    EXPECT_EQ(entry.SpecialAbilities->lines(), (StringList{"1,Aim,3,0", "1,Zeal,5,0", "1,zeal,9,0"}));
}

TEST(Datafile, NumberedKeysAreFoundAsTheirNamesWouldBeLookedUp)
{
    // Any case; no leading zero, sign or blank before the number; the first of a repeated key.
    const ComVars vars = LoadText("[Race]\nName=R\n[Troop1]\nName=A\nweapon2=Sword\nWeapon1=Rifle\nWEAPON3=Axe\n"
                                  "Weapon3=Mace\nWeapon04=Club\nWeapon 4=Flail\nWeapons=2\nR_Weapon01=1,Rifle,Axe,1\n"
                                  "A_Weapon+1=Knife,1\nSpecial99999999999999999999=1,Zeal,5,0\n");
    const AllModelRec& entry = vars.Entry(1);
    ASSERT_TRUE(entry.StandardWeapons.has_value());
    EXPECT_EQ(entry.StandardWeapons->lines(), (StringList{"Axe", "Rifle", "Sword"}));
    EXPECT_EQ(entry.WeaponCapacity, 2);
    EXPECT_FALSE(entry.ReplaceWeapons.has_value());
    EXPECT_FALSE(entry.AdditionalWeapons.has_value());
    EXPECT_FALSE(entry.SpecialAbilities.has_value());
}

TEST(Datafile, MissingAndBadValuesTakeTheDefaults)
{
    const ComVars vars = LoadText("[Race]\nName=R\n[Troop1]\nMin=2a\nMax=0x0A\nWeapons=300\nSpecials=3x,extra\n");
    const AllModelRec& entry = vars.Entry(1);
    EXPECT_EQ(entry.Name, "noname");
    EXPECT_EQ(entry.Points, "0");
    EXPECT_EQ(entry.TroopType, "");
    EXPECT_EQ(entry.MinModels, 0);
    EXPECT_EQ(entry.MaxModels, 10);
    EXPECT_EQ(entry.WeaponCapacity, 300 & 0xFF);
    EXPECT_EQ(entry.AbilityLimit, 3);
    EXPECT_EQ(entry.SpecialsText, "3x,extra");
    EXPECT_EQ(entry.Chars, "0,0,0,0,0,0,0,0,0+");
    EXPECT_EQ(vars.UnitWord, "Unit");
}

TEST(Datafile, NumbersBeyondThirtyTwoBitsGiveDefinedValues)
{
    const ComVars vars = LoadText("[Race]\nName=R\n[Troop1]\nName=Giant\nPoints=99999999999\nMin=99999999999\n"
                                  "Max=-99999999999\nWeapons=4294967296\nSpecials=99999999999,x\n");
    const AllModelRec& entry = vars.Entry(1);
    EXPECT_EQ(entry.MinModels, 0); // out of range: the default, as for any other bad whole number
    EXPECT_EQ(entry.MaxModels, 0);
    EXPECT_EQ(entry.WeaponCapacity, 0);
    EXPECT_EQ(entry.AbilityLimit, INT32_MAX & 0xFF);
    EXPECT_EQ(LenientNumber(entry.Points), INT32_MAX);
}

TEST(Datafile, SpecificationLinesSkipEmptyValuesAndKeepFirstOccurrences)
{
    const ComVars vars
        = LoadText("[Race]\nName=R\n[WeaponSpecs]\nb=Axe,1,4,-,Melee,Chop\na=\nB=Spear,2,3,-,Melee,Poke\n"
                   "c=Gun,24,4,5,Rapid Fire,Bang=loud\n");
    EXPECT_EQ(vars.WeaponSpecLines, (StringList{"Axe,1,4,-,Melee,Chop", "Gun,24,4,5,Rapid Fire,Bang=loud"}));
    EXPECT_TRUE(vars.SpecialSpecLines.empty());
}

TEST(Datafile, ReloadingGivesTheSameLinesAsLoadingOnce)
{
    const IniFile file = *IniFile::Load(kFixtures + "/iron_legion.ini");
    ComVars once;
    ReadDatafile(once, file);
    ComVars twice;
    ReadDatafile(twice, file);
    ReadDatafile(twice, file);
    EXPECT_EQ(twice.WeaponSpecLines, once.WeaponSpecLines);
    EXPECT_EQ(twice.SpecialSpecLines, once.SpecialSpecLines);
}

TEST(Datafile, ALoadLeavesNoEntryOfTheEarlierRace)
{
    ComVars vars;
    std::string big = "[Race]\nName=Big\n";
    for (int i = 1; i <= 30; ++i)
        big += "[Troop" + std::to_string(i) + "]\nName=Old" + std::to_string(i)
            + "\nType=HQ\nChars=1,2,3,4,5,6,7,8,9+\nWeapon1=Old gun\nSpecial1=1,Old trick,0,0\n";
    ReadDatafile(vars, ParseText(big));
    // An entry with an empty name early on: the earlier race's later entries must not survive.
    ReadDatafile(vars, ParseText("[Race]\nName=Small\n[Troop1]\nName=\nType=HQ\n[Troop2]\nName=New\nType=HQ\n"));
    EXPECT_EQ(vars.FindEntry("Old25", "HQ"), 0);
    EXPECT_EQ(vars.FindEntry("New", "HQ"), 2);
    // Nor does anything of the entries read anew.
    const AllModelRec& replaced = vars.Entry(2);
    EXPECT_EQ(replaced.Chars, "0,0,0,0,0,0,0,0,0+");
    EXPECT_FALSE(replaced.StandardWeapons.has_value());
    EXPECT_FALSE(replaced.SpecialAbilities.has_value());
}

TEST(Datafile, TroopSectionsBeyondTheCatalogueAreIgnored)
{
    std::string text = "[Race]\nName=Many\n";
    for (int i = 1; i <= 150; ++i)
        text += "[Troop" + std::to_string(i) + "]\nName=T" + std::to_string(i) + "\nType=TR\n";
    int lastReported = 0;
    ComVars vars;
    ReadDatafile(vars, ParseText(text), [&](int index) { lastReported = index; });
    EXPECT_EQ(lastReported, ComVars::kCatalogueSize);
    EXPECT_EQ(vars.Entry(99).Name, "T99");
    EXPECT_EQ(vars.FindEntry("T100", "TR"), 0);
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
        ComVars vars;
        const IniFile file = ParseText(text);
        if (!DatafileRaceName(file).empty())
            ReadDatafile(vars, file);
        SCOPED_TRACE(what);
        EXPECT_LE(vars.Entry(1).Name.size(), IniFile::kMaxValueLength);
    }
}

TEST(Datafile, TheOrganisationSectionSetsTheChartWhereItsValuesAreRanges)
{
    const std::string race = "[Race]\nName=R\n";
    EXPECT_EQ(LoadText(race).Organisation, ForceOrganisation::Standard());

    ComVars vars = LoadText(race + "[organisation]\nTR = 3-8\nhq= 1 - 3\nEL=lots\nHS=2-1\nFA=\nXX=1-1\n");
    EXPECT_EQ(
        vars.Organisation.ranges, (std::array<UnitRange, kTroopTypeCount>{{{1, 3}, {0, 3}, {3, 8}, {0, 3}, {0, 3}}}));
    EXPECT_TRUE(CheckDatafile(IniFile::Parse(race + "[Organisation]\nTR=3-8\nHQ=0-0\n")).empty());

    // The next race without the section has the standard chart again.
    ReadDatafile(vars, ParseText(race));
    EXPECT_EQ(vars.Organisation, ForceOrganisation::Standard());
}

TEST(Datafile, TheSampleRaceUsesEveryFeatureOfTheFormat)
{
    const auto file = IniFile::Load(std::string(EVENMARCH_SAMPLE_DATA_DIR) + "/races/ashen_concord.ini");
    ASSERT_TRUE(file.has_value());
    ComVars vars;
    ReadDatafile(vars, *file);
    EXPECT_EQ(vars.RaceName, "Ashen Concord");

    std::set<std::string> troopTypes;
    bool severalAlternatives = false, additional = false, perModel = false, squadWide = false, armour = false;
    for (int index = 1; index <= ComVars::kCatalogueSize && !vars.Entry(index).Name.empty(); ++index) {
        const AllModelRec& entry = vars.Entry(index);
        troopTypes.insert(entry.TroopType);
        if (entry.ReplaceWeapons)
            for (const std::string_view slot : *entry.ReplaceWeapons)
                severalAlternatives |= !ExtractField(slot, 5).empty();
        additional |= entry.AdditionalWeapons.has_value();
        if (entry.SpecialAbilities)
            for (const std::string_view line : *entry.SpecialAbilities)
                (ExtractField(line, 4) == "1" ? squadWide : perModel) = true;
        armour |= !entry.FrontArmour.empty();
        EXPECT_EQ(vars.FindEntry(entry.Name, entry.TroopType), index) << entry.Name;
    }
    EXPECT_EQ(troopTypes, (std::set<std::string>{"HQ", "EL", "TR", "FA", "HS"}));
    EXPECT_TRUE(severalAlternatives && additional && perModel && squadWide && armour);
    EXPECT_FALSE(vars.WeaponSpecLines.empty());
    EXPECT_FALSE(vars.SpecialSpecLines.empty());
}

} // namespace
} // namespace evenmarch
