#include "ProgramWindows.h"

#include <utility>

namespace evenmarch {

ProgramWindows::ProgramWindows(std::optional<std::string> commandLineDatafile)
    : Form1(std::move(commandLineDatafile))
    , Form2(Form1, &Form1)
    , Form3(Form2, &Form2)
    , Form5(Form3, &Form3)
    , Form6(Form1, &Form1)
    , Form7(&Form1)
    , Form11(&Form1)
    , Form12(Form1, &Form1)
    , Form10(Form11, Form12, &Form1)
    , Form8(&Form1)
    , Form9(&Form1)
{
    Form1.SetUnitEditor(&Form2);
    Form1.SetPrintDialog(&Form6);
    Form1.SetAboutBox(&Form7);
    Form1.SetReportGenerator(&Form10);
    Form2.SetSquadEditor(&Form3);
    Form2.SetSpecificationWindows(&Form8, &Form9);
    Form3.SetAddModels(&Form5);
    Form3.SetSpecificationWindows(&Form8, &Form9);
}

} // namespace evenmarch
