#include "modal_window.h"

#include "fonts.h"
#include "program_style.h"

#include <QKeyEvent>
#include <QPlainTextEdit>

ModalWindow::ModalWindow(QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
            | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    // Before the design is set up: the reference window measures its tab stops in these fonts.
    installFontFallbacks();
    installProgramStyle();
}

void ModalWindow::keepEnterIn(QPlainTextEdit *memo)
{
    memo->installEventFilter(this);
}

bool ModalWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && qobject_cast<QPlainTextEdit *>(watched)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ModalWindow::keyPressEvent(QKeyEvent *event)
{
    // QDialog would reject on Esc; these windows close only by their button or the close box.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ModalWindow::hideEvent(QHideEvent *event)
{
    // QDialog centres an unmoved window at every showing; a window once shown stays where it was
    // left, also when the user moved it.
    setAttribute(Qt::WA_Moved);
    QDialog::hideEvent(event);
}
