#pragma once

#include "about/AboutBox.h"
#include "document/ArmyDocument.h"
#include "document/TemplateDocument.h"
#include "editors/AbilityDetailsWindow.h"
#include "editors/AddModelsDialog.h"
#include "editors/SquadEditor.h"
#include "editors/UnitEditor.h"
#include "editors/WeaponDetailsWindow.h"
#include "main/MainWindow.h"
#include "printing/LabelPropertiesDialog.h"
#include "printing/PrintPreview.h"
#include "printing/PrintingDialog.h"
#include "printing/ReportDesigner.h"

#include <QObject>

#include <memory>
#include <optional>
#include <string>

namespace evenmarch {

// The windows the main window opens, created once in this order and linked to the windows they
// open.
struct OtherWindows {
    OtherWindows(MainWindow& mainWindow, const Race& race, ArmyDocument& armyDocument,
        TemplateDocument& templateDocument, PrintSettings& printSettings);

    UnitEditor unitEditor;
    SquadEditor squadEditor;
    AddModelsDialog addModelsDialog;
    PrintingDialog printingDialog;
    AboutBox aboutBox;
    LabelPropertiesDialog labelPropertiesDialog;
    PrintPreview printPreview;
    ReportDesigner reportDesigner;
    WeaponDetailsWindow weaponDetails;
    AbilityDetailsWindow abilityDetails;
};

// Every window of the program, the main window first; once created they all live as long as the
// program.
class ProgramWindows : public QObject {
public:
    // Creates every window at once.
    explicit ProgramWindows(std::optional<std::string> commandLineDatafile = std::nullopt);

    // Shows the main window and creates the others just after its first paint, so the program is on
    // screen without waiting for windows nobody has opened yet (nor for the pictures of extension
    // buttons that are not shown).
    static std::unique_ptr<ProgramWindows> Start(std::optional<std::string> commandLineDatafile);

    // The race, the two documents the windows show (the army list and the report template being
    // designed) and the print settings chosen in the printing dialog. Made before the windows and
    // outliving them.
    Race race;
    ArmyDocument armyDocument;
    TemplateDocument templateDocument;
    PrintSettings printSettings;
    MainWindow mainWindow;
    OtherWindows& Others() { return *others_; }
    bool OthersCreated() const { return others_ != nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Deferred { };
    ProgramWindows(std::optional<std::string> commandLineDatafile, Deferred);

    std::unique_ptr<OtherWindows> others_;
};

} // namespace evenmarch
