#pragma once

class QMenu;
class QObject;
class QUndoStack;

namespace evenmarch {

// Undo (Ctrl+Z) and Redo (Ctrl+Shift+Z, Ctrl+Y) of a history at the end of an Edit menu, their
// texts naming the step ("Undo Delete 'Guard'"); tests find them as undoAction and redoAction.
void AddUndoRedoActions(QMenu& menu, QUndoStack& stack, QObject* parent);

} // namespace evenmarch
