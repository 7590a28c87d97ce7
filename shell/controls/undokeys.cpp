/*
 * Gives a window Undo and Redo actions from the undo stack, answering to their own key and to the
 * platform's bindings.
 */
#include "undokeys.h"

#include <QAction>
#include <QUndoStack>
#include <QWidget>

void AddUndoKeys(QWidget* window, QUndoStack* stack)
{
    // Own key first, so it becomes the action's primary shortcut; platform keys already in the
    // list are skipped.
    const auto keys = [](QKeySequence own, QKeySequence::StandardKey standard) {
        QList<QKeySequence> all{own};
        for (const QKeySequence& key : QKeySequence::keyBindings(standard)) {
            if (!all.contains(key))
                all << key;
        }
        return all;
    };
    QAction* undo = stack->createUndoAction(window);
    undo->setShortcuts(keys(QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence::Undo));
    QAction* redo = stack->createRedoAction(window);
    redo->setShortcuts(keys(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence::Redo));
    for (QAction* action : {undo, redo}) {
        // Window context plus addAction makes the keys work wherever focus is in the window.
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
    }
}
