#pragma once

// Ctrl+Z and its redo in a window take back and repeat the steps of a stack; a text field keeps
// the keys while it has an edit of its own to take back or repeat, and passes them on otherwise.

class QLineEdit;
class QUndoStack;
class QWidget;

void addUndoKeys(QWidget *window, QUndoStack *steps);

// focusTaker is the widget that receives the keys: the field, or the box that holds it.
void passIdleUndoKeysOn(QWidget *focusTaker, QLineEdit *field);
