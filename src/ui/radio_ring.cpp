#include "radio_ring.h"

#include <QKeyEvent>
#include <QRadioButton>

namespace {

// +1 for the next button, -1 for the previous one, 0 for a key that is no move.
int stepOf(int key)
{
    if (key == Qt::Key_Right || key == Qt::Key_Down) {
        return 1;
    }
    if (key == Qt::Key_Left || key == Qt::Key_Up) {
        return -1;
    }
    return 0;
}

} // namespace

RadioRing::RadioRing(const QList<QRadioButton *> &buttons, QObject *parent)
    : QObject(parent), m_buttons(buttons)
{
    for (QRadioButton *button : m_buttons) {
        button->installEventFilter(this);
        connect(button, &QRadioButton::toggled, this, &RadioRing::followCheckedButton);
    }
    followCheckedButton();
}

void RadioRing::followCheckedButton()
{
    for (QRadioButton *button : std::as_const(m_buttons)) {
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

bool RadioRing::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const int step = stepOf(static_cast<QKeyEvent *>(event)->key());
    auto *button = qobject_cast<QRadioButton *>(watched);
    if (step == 0 || !m_buttons.contains(button)) {
        return false;
    }
    moveFrom(button, step);
    return true;
}

void RadioRing::moveFrom(QRadioButton *button, int step)
{
    const qsizetype count = m_buttons.size();
    QRadioButton *to = m_buttons.at((m_buttons.indexOf(button) + step + count) % count);
    to->setFocus(Qt::TabFocusReason);
    to->click();
}
