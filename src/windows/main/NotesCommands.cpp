/*
 * Ties the note and reserve commands to the army document and keeps a label with the reserve's
 * points to the left of the army total. The unit commands look up the window's selected unit when
 * they run, and changes go through the document, as the list is held const here. The label follows
 * both the list's observer calls and the moves and resizes of the army total. The unit actions
 * stay null until AddUnitCommands has run.
 */
#include "NotesCommands.h"

#include "MainWindow.h"
#include "NoteDialog.h"
#include "document/ArmyDocument.h"
#include "platform/Dialogs.h"
#include "platform/TextConversion.h"
#include "windows/WindowLook.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenu>

#include <optional>

namespace evenmarch {

namespace {

// The space between the label and the army total, also added twice to the label's own width.
constexpr int kReserveGap = 8;

} // namespace

NotesCommands::NotesCommands(MainWindow& window, ArmyDocument& document, QMenu& file, QLabel& armyTotal)
    : QObject(&window)
    , window_(window)
    , document_(document)
    , list_(document.List())
    , armyTotal_(armyTotal)
{
    listNoteAction = file.addAction(QString::fromUtf8("List &Note\u2026"));
    listNoteAction->setObjectName(QStringLiteral("listNoteAction"));
    connect(listNoteAction, &QAction::triggered, this, &NotesCommands::EditListNote);

    // The label gets the army total's parent, so that ShowReserve can place it by the total's own
    // coordinates.
    reserveLabel = MakePanel(armyTotal.parentWidget(), "reserveLabel", kNavy);
    reserveLabel->setToolTip(QStringLiteral("The points of the units in reserve, which count toward nothing"));
    armyTotal_.installEventFilter(this);
    // Comes after the label is made, because a notification leads straight to ShowReserve, which
    // uses it.
    list_.AddObserver(*this);
    ShowReserve();
}

void NotesCommands::AddUnitCommands(QMenu& unitPopup)
{
    unitPopup.addSeparator();
    unitNoteAction = unitPopup.addAction(QString::fromUtf8("&Note\u2026"));
    unitNoteAction->setObjectName(QStringLiteral("unitNoteAction"));
    unitNoteAction->setShortcut(QKeySequence(Qt::Key_F4));
    reserveAction = unitPopup.addAction(QStringLiteral("In Reser&ve"));
    reserveAction->setObjectName(QStringLiteral("reserveAction"));
    reserveAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+R")));
    reserveAction->setCheckable(true);
    // The shortcuts work while the popup is closed too.
    window_.addAction(unitNoteAction);
    window_.addAction(reserveAction);
    connect(unitNoteAction, &QAction::triggered, this, &NotesCommands::EditUnitNote);
    connect(reserveAction, &QAction::triggered, this, &NotesCommands::ToggleReserve);
    connect(&unitPopup, &QMenu::aboutToShow, this, &NotesCommands::ShowForSelection);
}

NotesCommands::~NotesCommands()
{
    // The list must therefore outlive this object.
    list_.RemoveObserver(*this);
}

void NotesCommands::ShowForSelection()
{
    const std::optional<UnitId> selected = window_.SelectedUnit();
    const UnitRec* unit = selected ? list_.Find(*selected) : nullptr;
    unitNoteAction->setEnabled(unit != nullptr);
    reserveAction->setEnabled(unit != nullptr);
    reserveAction->setChecked(unit && unit->inReserve);
}

void NotesCommands::EditUnitNote()
{
    const std::optional<UnitId> selected = window_.SelectedUnit();
    const UnitRec* unit = selected ? list_.Find(*selected) : nullptr;
    if (!unit)
        return;
    const UnitId id = *selected;
    // The lambda holds the id and not the pointer into the list, so OK does not depend on the
    // pointer still being good.
    EditNote(QStringLiteral("Note on %1").arg(ToQt(unit->name)), unit->note,
        [this, id](std::string_view note) { return document_.SetUnitNote(id, note); });
}

void NotesCommands::ToggleReserve()
{
    const std::optional<UnitId> selected = window_.SelectedUnit();
    const UnitRec* unit = selected ? list_.Find(*selected) : nullptr;
    // The new state comes from the unit, not from the action's tick. The tick flips by itself on
    // each trigger and is matched to the unit only when the popup opens.
    if (unit)
        document_.SetInReserve(*selected, !unit->inReserve);
}

void NotesCommands::EditListNote()
{
    EditNote(QStringLiteral("List Note"), list_.Note(),
        [this](std::string_view note) { return document_.SetListNote(note); });
}

void NotesCommands::EditNote(
    const QString& title, const std::string& note, const std::function<Result(std::string_view)>& set)
{
    // Made on first use: the main window's first paint does not wait for a dialog nobody opened.
    if (!noteDialog)
        noteDialog = new NoteDialog(&window_);
    // Capturing set by reference relies on Edit not returning before the dialog has closed, and on
    // its dropping the function afterwards.
    noteDialog->Edit(title, ToQt(note), [this, &set](const QString& typed) {
        const ResultWith<std::string> bytes
            = TypedForList(typed, document_.ListEncoding(), document_.LoadedRace().datafileEncoding);
        // Text that cannot be converted never reaches set; the failed conversion becomes the
        // result, so both kinds of refusal are reported in one place.
        const Result kept = bytes.IsDone() ? set(bytes.Get()) : bytes.AsResult();
        if (!kept.IsDone() && !kept.Message().empty())
            dialogs().ErrorBox(kept.Message());
        return kept.IsDone();
    });
}

void NotesCommands::ShowReserve()
{
    const bool any = list_.ReserveUnitCount() > 0;
    reserveLabel->setVisible(any);
    if (!any)
        return;
    reserveLabel->setText(QStringLiteral("Reserve: %1").arg(list_.ReservePoints()));
    reserveLabel->adjustSize();
    // The width is widened from the one adjustSize has just fitted to the text, and the position
    // then uses the final width. A fitted width of 90 becomes 106, and with the army total at x
    // 400 the label starts at 400 - 8 - 106 = 286.
    reserveLabel->resize(reserveLabel->width() + 2 * kReserveGap, armyTotal_.height());
    reserveLabel->move(armyTotal_.x() - kReserveGap - reserveLabel->width(), armyTotal_.y());
}

bool NotesCommands::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed: it goes on to the base class, so the army total still handles
    // its own move or resize.
    if (watched == &armyTotal_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        ShowReserve();
    return QObject::eventFilter(watched, event);
}

} // namespace evenmarch
