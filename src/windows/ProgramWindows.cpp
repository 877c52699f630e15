#include "ProgramWindows.h"

#include <QEvent>
#include <QTimer>

#include <utility>

namespace evenmarch {

OtherWindows::OtherWindows(TForm1& Form1, ArmyList& list)
    : unitEditor(&Form1)
    , squadEditor(&unitEditor)
    , addModelsDialog(&squadEditor)
    , Form6(Form1, &Form1)
    , Form7(&Form1)
    , Form11(&Form1)
    , Form12(list, &Form1)
    , Form10(Form11, Form12, &Form1)
    , weaponDetails(&Form1)
    , abilityDetails(&Form1)
{
    Form1.SetUnitEditor(&unitEditor);
    Form1.SetPrintDialog(&Form6);
    Form1.SetAboutBox(&Form7);
    Form1.SetReportGenerator(&Form10);
    unitEditor.SetSquadEditor(&squadEditor);
    unitEditor.SetDetailsWindows(&weaponDetails, &abilityDetails);
    squadEditor.SetAddModels(&addModelsDialog);
    squadEditor.SetDetailsWindows(&weaponDetails, &abilityDetails);
}

ProgramWindows::ProgramWindows(std::optional<std::string> commandLineDatafile)
    : list(comVars())
    , Form1(list, std::move(commandLineDatafile))
    , others_(std::make_unique<OtherWindows>(Form1, list))
{
}

ProgramWindows::ProgramWindows(std::optional<std::string> commandLineDatafile, Deferred)
    : list(comVars())
    , Form1(list, std::move(commandLineDatafile))
{
}

std::unique_ptr<ProgramWindows> ProgramWindows::Start(std::optional<std::string> commandLineDatafile)
{
    std::unique_ptr<ProgramWindows> windows(new ProgramWindows(std::move(commandLineDatafile), Deferred{}));
    windows->Form1.installEventFilter(windows.get());
    windows->Form1.show();
    return windows;
}

bool ProgramWindows::eventFilter(QObject* watched, QEvent* event)
{
    // The main window's commands that open the others find none until then; input reaches them
    // only after this queued call, as the window can take none before it is painted.
    if (watched == &Form1 && event->type() == QEvent::Paint) {
        Form1.removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { others_ = std::make_unique<OtherWindows>(Form1, list); });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace evenmarch
