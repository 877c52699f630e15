/*
 * Checks the counts of added, changed and removed entries when a reloaded catalogue is compared
 * with the one before it. Both texts go through ReadDatafile first, so what the reader drops also
 * shapes the counts. Entries are matched by name and troop type together, not by position.
 */
#include "model/CatalogueChanges.h"

#include "model/Datafile.h"
#include "model/Race.h"

#include <gtest/gtest.h>

#include <cctype>

namespace evenmarch {
namespace {

// Puts a fixed header before the troop sections, so that the Rifle they name has a weapon spec.
Race Read(const std::string& troops)
{
    Race race;
    ReadDatafile(race, IniFile::Parse("[Race]\nName=R\n[WeaponSpecs]\n1=Rifle,24,3,6,Rapid Fire,Issue\n" + troops));
    return race;
}

const std::string kGuard = "[Troop1]\nName=Guard\nType=TR\nPoints=10\nWeapon1=Rifle\n";
const std::string kCaptain = "[Troop2]\nName=Captain\nType=HQ\nPoints=50\n";

struct ChangesCase {
    const char* what;
    std::string after;
    int added;
    int changed;
    int removed;
};

class CatalogueChangesTest : public ::testing::TestWithParam<ChangesCase> { };

TEST_P(CatalogueChangesTest, EntriesAreToldApartByNameAndTroopType)
{
    const ChangesCase& expected = GetParam();
    const CatalogueChanges changes = CompareCatalogues(Read(kGuard + kCaptain), Read(expected.after));
    EXPECT_EQ(changes.added, expected.added);
    EXPECT_EQ(changes.changed, expected.changed);
    EXPECT_EQ(changes.removed, expected.removed);
}

// A new name or troop type makes a different entry, so it counts as one added and one removed,
// with none changed. In the last case reading stops at the empty name of Troop2, so Captain in
// Troop3 is not reached and counts as removed.
INSTANTIATE_TEST_SUITE_P(Reloads, CatalogueChangesTest,
    ::testing::Values(ChangesCase{"nothing", kGuard + kCaptain, 0, 0, 0},
        ChangesCase{"reordered",
            "[Troop1]\nName=Captain\nType=HQ\nPoints=50\n"
            "[Troop2]\nName=Guard\nType=TR\nPoints=10\nWeapon1=Rifle\n",
            0, 0, 0},
        ChangesCase{"points", "[Troop1]\nName=Guard\nType=TR\nPoints=11\nWeapon1=Rifle\n" + kCaptain, 0, 1, 0},
        ChangesCase{"a weapon repeated, which is not read", kGuard + "Weapon2=Rifle\n" + kCaptain, 0, 0, 0},
        ChangesCase{
            "a weapon list", "[Troop1]\nName=Guard\nType=TR\nPoints=10\nA_Weapon1=Rifle,5\n" + kCaptain, 0, 1, 0},
        ChangesCase{"renamed", "[Troop1]\nName=Guards\nType=TR\nPoints=10\nWeapon1=Rifle\n" + kCaptain, 1, 0, 1},
        ChangesCase{
            "another troop type", "[Troop1]\nName=Guard\nType=EL\nPoints=10\nWeapon1=Rifle\n" + kCaptain, 1, 0, 1},
        ChangesCase{"one added, one dropped", kGuard + "[Troop2]\nName=Scout\nType=FA\n", 1, 0, 1},
        ChangesCase{"cut short by an empty name",
            kGuard
                + "[Troop2]\nName=\nType=HQ\n[Troop3]\nName=Captain\nType=HQ\n"
                  "Points=50\n",
            0, 0, 1}),
    [](const ::testing::TestParamInfo<ChangesCase>& info) {
        std::string name;
        // GoogleTest needs these names to be unique and free of spaces and punctuation, so two
        // descriptions must differ in their letters or digits.
        for (const char* c = info.param.what; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)))
                name += *c;
        return name;
    });

} // namespace
} // namespace evenmarch
