#pragma once

#include "about/About.h"
#include "editors/AddSquad.h"
#include "editors/Specialspecs.h"
#include "editors/Squads.h"
#include "editors/Units.h"
#include "editors/Weaponspecs.h"
#include "main/Main.h"
#include "report/LabelProps.h"
#include "report/Preview.h"
#include "report/Print.h"
#include "report/Report.h"

#include <optional>
#include <string>

namespace evenmarch {

// Every window of the program, created once in this order and linked to the windows it opens;
// they all live as long as the program.
class ProgramWindows {
public:
    explicit ProgramWindows(std::optional<std::string> commandLineDatafile = std::nullopt);

    TForm1 Form1;
    TForm2 Form2;
    TForm3 Form3;
    TForm5 Form5;
    TForm6 Form6;
    TForm7 Form7;
    TForm11 Form11;
    TForm12 Form12;
    TForm10 Form10;
    TForm8 Form8;
    TForm9 Form9;
};

} // namespace evenmarch
