/*
 * Builds the army the fuzzers print from fixed values in code, so a run reads no datafile or list.
 */
#include "SmallArmy.h"

namespace evenmarch::fuzzing {

Army SmallArmy()
{
    Race race;
    race.name = "Fuzz";
    race.weaponDescriptions = {"Rifle,24,3,6,Rapid Fire,Standard"};
    race.abilityDescriptions = {"Grit,Keeps going"};
    ModelRec line;
    line.name = "Trooper";
    line.count = 5;
    line.points = 10;
    line.characteristics = "3,3,3,3,1,3,1,7,5+";
    line.standardWeapons = StringList{"Rifle"};
    line.additionalWeapons = StringList{"Knife,2"};
    line.specialAbilities = StringList{"1,Grit,2,0"};
    // The squad's totals are written in, not computed: its 10 models are the two lines of 5.
    SquadRec squad{"Band", 10, 120, {line, line}};
    return {race, {UnitRec{"One", "HQ", 120, {squad}}, UnitRec{"Two", "TR", 0, {SquadRec{"Empty", 0, 0, {}}}}}};
}

} // namespace evenmarch::fuzzing
