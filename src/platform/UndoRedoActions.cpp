/*
 * Puts a stack's undo and redo actions into a menu; the stack itself keeps their texts and enabled
 * states current, so no caller has to update them, and the given parent owns them.
 */
#include "UndoRedoActions.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QUndoStack>

namespace evenmarch {

void AddUndoRedoActions(QMenu& menu, QUndoStack& stack, QObject* parent)
{
    QAction* undo = stack.createUndoAction(parent);
    undo->setObjectName(QStringLiteral("undoAction"));
    undo->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    QAction* redo = stack.createRedoAction(parent);
    redo->setObjectName(QStringLiteral("redoAction"));
    redo->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    menu.addAction(undo);
    menu.addAction(redo);
}

} // namespace evenmarch
