#include "centring.h"

#include <QScreen>
#include <QWidget>

void centreOnFirstShowing(QWidget *window)
{
    if (window->testAttribute(Qt::WA_Moved)) {
        return;
    }
    if (const QScreen *screen = window->screen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}
