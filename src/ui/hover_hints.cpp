#include "hover_hints.h"

#include <QMouseEvent>
#include <QWidget>

HoverHints::HoverHints(QObject *parent) : QObject(parent) { }

void HoverHints::watch(QWidget *widget, std::function<void()> onMove, Drags drags)
{
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
    m_watches.insert(widget, Watch { std::move(onMove), drags });
}

bool HoverHints::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseMove) {
        return false;
    }
    const auto found = m_watches.constFind(watched);
    if (found == m_watches.constEnd()) {
        return false;
    }
    if (found->onMove) {
        found->onMove();
    }
    return found->drags == Drags::StopHere
        || static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton;
}
