/*
 * Builds the program's windows and links them, either all at once or, through Start, the main
 * window first and the rest after its first paint. In the second case a filter on the main window
 * catches the paint event and queues the creation. Until that queued call has run others_ is null,
 * so Others may be used only once OthersCreated is true.
 */
#include "ProgramWindows.h"

#include "platform/ExtensionIcons.h"

#include <QEvent>
#include <QTimer>

#include <utility>

namespace evenmarch {

// Members are built in the order the header declares them, and some take an earlier one, as
// reportDesigner takes printPreview; reordering them there can hand out a window not yet built.
OtherWindows::OtherWindows(MainWindow& mainWindow, const Race& race, ArmyDocument& armyDocument,
    TemplateDocument& templateDocument, PrintSettings& printSettings)
    : unitEditor(race, armyDocument, &mainWindow)
    , squadEditor(race, &unitEditor)
    , addModelsDialog(&squadEditor)
    , printingDialog(printSettings, mainWindow, &mainWindow)
    , aboutBox(&mainWindow)
    , labelPropertiesDialog(templateDocument, &mainWindow)
    , printPreview(race, printSettings, templateDocument, armyDocument, &mainWindow)
    , reportDesigner(templateDocument, labelPropertiesDialog, printPreview, &mainWindow)
    , weaponDetails(race, &mainWindow)
    , abilityDetails(race, &mainWindow)
{
    mainWindow.SetUnitEditor(&unitEditor);
    mainWindow.SetPrintDialog(&printingDialog);
    printingDialog.SetArmy(race, armyDocument.List());
    mainWindow.SetAboutBox(&aboutBox);
    mainWindow.SetReportDesigner(&reportDesigner);
    mainWindow.SetPrintPreview(&printPreview);
    unitEditor.SetSquadEditor(&squadEditor);
    unitEditor.SetDetailsWindows(&weaponDetails, &abilityDetails);
    squadEditor.SetAddModels(&addModelsDialog);
    squadEditor.SetDetailsWindows(&weaponDetails, &abilityDetails);
}

ProgramWindows::ProgramWindows(std::optional<std::string> commandLineDatafile)
    : armyDocument(race)
    , mainWindow(race, armyDocument, std::move(commandLineDatafile))
    , others_(std::make_unique<OtherWindows>(mainWindow, race, armyDocument, templateDocument, printSettings))
{
}

ProgramWindows::ProgramWindows(std::optional<std::string> commandLineDatafile, Deferred)
    : armyDocument(race)
    , mainWindow(race, armyDocument, std::move(commandLineDatafile))
{
}

std::unique_ptr<ProgramWindows> ProgramWindows::Start(std::optional<std::string> commandLineDatafile)
{
    ReadExtensionIconsWhenDrawn();
    std::unique_ptr<ProgramWindows> windows(new ProgramWindows(std::move(commandLineDatafile), Deferred{}));
    // Installed before show, so the first paint cannot slip by.
    windows->mainWindow.installEventFilter(windows.get());
    windows->mainWindow.show();
    return windows;
}

bool ProgramWindows::eventFilter(QObject* watched, QEvent* event)
{
    // The main window's commands that open the others find none until then; input reaches them
    // only after this queued call, as the window can take none before it is painted.
    if (watched == &mainWindow && event->type() == QEvent::Paint) {
        // Only the first paint counts: a second creation would replace windows that the main
        // window has already been given.
        mainWindow.removeEventFilter(this);
        // The zero timer fires once control is back in the event loop; with this as its context,
        // the call is dropped if the object is gone by then.
        QTimer::singleShot(0, this, [this] {
            others_ = std::make_unique<OtherWindows>(mainWindow, race, armyDocument, templateDocument, printSettings);
        });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace evenmarch
