#pragma once

#include <QHash>
#include <QObject>

#include <functional>

class QWidget;

// Hints that follow the mouse: each watched widget gets an action run on every move over it, and
// the move stops there, so that the panels beneath do not run theirs as well. A widget watched
// without an action keeps whatever the last action showed. A move with a button held goes on to
// the widget itself (a drag selecting text in it), and from there to its parents, unless the
// widget is watched with Drags::StopHere.
class HoverHints final : public QObject
{
    Q_OBJECT

public:
    enum class Drags { GoOn, StopHere };

    explicit HoverHints(QObject *parent);

    void watch(QWidget *widget, std::function<void()> onMove = {}, Drags drags = Drags::GoOn);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Watch
    {
        std::function<void()> onMove;
        Drags drags;
    };
    QHash<QObject *, Watch> m_watches;
};
