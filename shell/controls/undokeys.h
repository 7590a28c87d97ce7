#pragma once

class QUndoStack;
class QWidget;

// Undo and Redo on the window's keys: Ctrl+Z, Ctrl+Shift+Z and the platform's own.
void AddUndoKeys(QWidget* window, QUndoStack* stack);
