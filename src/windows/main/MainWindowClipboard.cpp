// The main window's commands that copy: a unit in place, a unit through the clipboard (to this
// window, another window or another copy of the program), and the list as text to share.
#include "MainWindow.h"

#include "document/ArmyDocument.h"
#include "model/ArmyList.h"
#include "model/ListAsText.h"
#include "model/Race.h"
#include "model/UnitBlocks.h"
#include "platform/Dialogs.h"
#include "platform/TextConversion.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

#include <functional>
#include <utility>

namespace evenmarch {

namespace {

// A copied unit as the bytes of a troop file, which pastes it exactly, whatever the encoding.
const QString kTroopFileMimeType = QStringLiteral("application/x-evenmarch-troopfile");

const char* const kTextFilter = "Plain text(*.txt)|*.txt|Markdown(*.md)|*.md";

QAction* AddCommand(QMenu& menu, const char* name, const char* caption, const QKeySequence& shortcut)
{
    QAction* action = menu.addAction(QString::fromUtf8(caption));
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    action->setEnabled(false);
    return action;
}

// Markdown for a file named so, plain text for any other.
TextStyle StyleOfFile(const std::string& fileName)
{
    const QString suffix = QFileInfo(ToQt(fileName)).suffix().toLower();
    return suffix == QLatin1String("md") || suffix == QLatin1String("markdown") ? TextStyle::Markdown
                                                                                : TextStyle::Plain;
}

// Tells when the keyboard (Tab, Shift+Tab, a shortcut) brings the focus to a watched widget; the
// focus that comes back with the window after a dialog or a menu closed does not count.
class KeyboardFocusWatcher : public QObject {
public:
    KeyboardFocusWatcher(std::function<void()> onReached, QObject* parent)
        : QObject(parent)
        , onReached_(std::move(onReached))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
                onReached_();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onReached_;
};

} // namespace

void MainWindow::CreateUnitClipboardCommands(QMenu& edit)
{
    copyUnitAction = AddCommand(edit, "copyUnitAction", "&Copy", QKeySequence::Copy);
    pasteUnitAction = AddCommand(edit, "pasteUnitAction", "&Paste", QKeySequence::Paste);
    duplicateAction = AddCommand(edit, "duplicateAction", "&Duplicate", QKeySequence(QStringLiteral("Ctrl+D")));
    connect(copyUnitAction, &QAction::triggered, this, &MainWindow::CopyUnit);
    connect(pasteUnitAction, &QAction::triggered, this, &MainWindow::PasteUnit);
    connect(duplicateAction, &QAction::triggered, this, &MainWindow::DuplicateUnit);

    // A list reached with the keyboard is the one the unit commands act on, as a clicked one is.
    for (std::size_t i = 0; i < troopLists.size(); ++i) {
        const int listIndex = static_cast<int>(i);
        auto* watcher = new KeyboardFocusWatcher([this, listIndex] { SetCurrentTroopType(listIndex); }, troopLists[i]);
        for (QAbstractItemView* view : troopLists[i]->findChildren<QAbstractItemView*>())
            view->installEventFilter(watcher);
    }
}

void MainWindow::CreateListAsTextCommands(QMenu& file)
{
    copyListAsTextAction
        = AddCommand(file, "copyListAsTextAction", "Copy List as &Text", QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    exportAsTextAction
        = AddCommand(file, "exportAsTextAction", "&Export as Text\u2026", QKeySequence(QStringLiteral("Ctrl+Shift+E")));
    connect(copyListAsTextAction, &QAction::triggered, this, &MainWindow::CopyListAsText);
    connect(exportAsTextAction, &QAction::triggered, this, &MainWindow::ExportListAsText);
}

void MainWindow::DuplicateUnit()
{
    const std::optional<UnitId> selected = SelectedUnit();
    const ResultWith<UnitId> copy = selected ? document_.DuplicateUnit(*selected) : ResultWith<UnitId>::Refused({});
    if (!copy.IsDone())
        return;
    SelectInLists(currentTroopType_, copy.Get());
}

void MainWindow::CopyUnit()
{
    const std::optional<UnitId> selected = SelectedUnit();
    const std::optional<std::string> troopFileText = selected ? list_.TroopFileTextOf(*selected) : std::nullopt;
    if (!troopFileText)
        return;
    auto* copied = new QMimeData;
    copied->setData(kTroopFileMimeType, QByteArray::fromStdString(*troopFileText));
    copied->setText(QString::fromStdString(UnitAsText(*list_.Find(*selected))));
    QGuiApplication::clipboard()->setMimeData(copied);
}

void MainWindow::PasteUnit()
{
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    std::string troopFileText;
    if (clipboard && clipboard->hasFormat(kTroopFileMimeType))
        troopFileText = clipboard->data(kTroopFileMimeType).toStdString();
    else if (clipboard && clipboard->hasText())
        // Text typed or copied elsewhere is taken as it shows; pasting writes it in the list's encoding.
        troopFileText = FromQt(clipboard->text(), TextEncoding::Utf8).bytes;
    const ResultWith<UnitId> pasted = document_.PasteUnit(troopFileText);
    if (!pasted.IsDone()) {
        dialogs().ErrorBox(pasted.Message());
        return;
    }
    SelectInLists(list_.Find(pasted.Get())->troopType, pasted.Get());
}

void MainWindow::CopyListAsText()
{
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(ArmyAsText(race_.name, list_.Units(), TextStyle::Plain, list_.Limit(), list_.Note())));
}

void MainWindow::ExportListAsText()
{
    FileDialogRequest request{kTextFilter, ProposedTextFileName(document_.FileName(), race_.name)};
    request.nameTakesFilterExtension = true;
    const auto chosen = dialogs().SaveFile(request);
    if (!chosen)
        return;
    // Byte for byte what evenmarch-cli text prints, line ends included: scripts read both.
    WriteReporting(*chosen, ArmyAsText(race_.name, list_.Units(), StyleOfFile(*chosen), list_.Limit(), list_.Note()));
}

} // namespace evenmarch
