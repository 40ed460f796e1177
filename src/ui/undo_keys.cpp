#include "undo_keys.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QUndoStack>

namespace {

class IdleUndoKeys final : public QObject
{
public:
    IdleUndoKeys(QWidget *focusTaker, QLineEdit *field) : QObject(focusTaker), m_field(field) { }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride) {
            return false;
        }
        auto *key = static_cast<QKeyEvent *>(event);
        const bool idle = (key->matches(QKeySequence::Undo) && !m_field->isUndoAvailable())
            || (key->matches(QKeySequence::Redo) && !m_field->isRedoAvailable());
        if (idle) {
            // Not taken here: the window's shortcut gets the key.
            event->ignore();
            return true;
        }
        return false;
    }

private:
    QLineEdit *m_field;
};

} // namespace

void addUndoKeys(QWidget *window, QUndoStack *steps)
{
    QAction *undo = steps->createUndoAction(window);
    undo->setShortcuts(QKeySequence::Undo);
    QAction *redo = steps->createRedoAction(window);
    redo->setShortcuts(QKeySequence::Redo);
    for (QAction *action : { undo, redo }) {
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
    }
}

void passIdleUndoKeysOn(QWidget *focusTaker, QLineEdit *field)
{
    focusTaker->installEventFilter(new IdleUndoKeys(focusTaker, field));
}
