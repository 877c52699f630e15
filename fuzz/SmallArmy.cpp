#include "SmallArmy.h"

namespace evenmarch::fuzzing {

Army SmallArmy()
{
    ComVars vars;
    vars.RaceName = "Fuzz";
    vars.WeaponSpecLines = {"Rifle,24,3,6,Rapid Fire,Standard"};
    vars.SpecialSpecLines = {"Grit,Keeps going"};
    ModelRec line;
    line.Name = "Trooper";
    line.Count = 5;
    line.Points = 10;
    line.Chars = "3,3,3,3,1,3,1,7,5+";
    line.StandardWeapons = StringList{"Rifle"};
    line.AdditionalWeapons = StringList{"Knife,2"};
    line.SpecialAbilities = StringList{"1,Grit,2,0"};
    SquadRec squad{"Band", 10, 120, {line, line}};
    return {vars, {UnitRec{"One", "HQ", 120, {squad}}, UnitRec{"Two", "TR", 0, {SquadRec{"Empty", 0, 0, {}}}}}};
}

} // namespace evenmarch::fuzzing
