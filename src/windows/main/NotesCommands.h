#pragma once

#include "model/ArmyListObserver.h"
#include "model/Result.h"

#include <QObject>

#include <functional>
#include <string>
#include <string_view>

class QAction;
class QLabel;
class QMenu;

namespace evenmarch {

class ArmyDocument;
class ArmyList;
class MainWindow;
class NoteDialog;

// The player's notes and the reserve in the main window: Note... (F4) and In Reserve (Ctrl+R) in
// the troop lists' popup menu for the selected unit, File > List Note..., and the reserve's points
// beside the army total, shown only while a unit is in reserve.
class NotesCommands : public QObject, private ArmyListObserver {
    Q_OBJECT

public:
    // Adds List Note at the end of file.
    NotesCommands(MainWindow& window, ArmyDocument& document, QMenu& file, QLabel& armyTotal);
    // Adds Note and In Reserve at the end of the troop lists' popup menu.
    void AddUnitCommands(QMenu& unitPopup);
    ~NotesCommands() override;

    void EditUnitNote();
    void ToggleReserve();
    void EditListNote();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TotalsChanged() override { ShowReserve(); }
    void ListReset() override { ShowReserve(); }
    void ShowReserve();
    // The popup's entries for the unit selected when it opens.
    void ShowForSelection();
    // Asks for the note and hands what was typed, in the list's encoding, to set; a refusal keeps the
    // dialog open after saying why.
    void EditNote(const QString& title, const std::string& note, const std::function<Result(std::string_view)>& set);

    MainWindow& window_;
    ArmyDocument& document_;
    const ArmyList& list_;
    QLabel& armyTotal_;
    QLabel* reserveLabel;
    QAction* unitNoteAction = nullptr;
    QAction* reserveAction = nullptr;
    QAction* listNoteAction;
    NoteDialog* noteDialog = nullptr;
};

} // namespace evenmarch
