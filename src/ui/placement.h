#pragma once

// Where a companion window goes beside another: wholly inside the screen's available area, frame
// included; to the right or left of the neighbour when it fits there, otherwise where it covers as
// few of the areas to keep clear (the neighbour's input boxes) as possible, then as little of them
// and of the neighbour.
// All rectangles are frames in global coordinates.

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

QPoint besidePosition(const QRect &neighbour, const QList<QRect> &keepClear, const QSize &frameSize,
    const QRect &available);

// The window's frame margins; before its first showing the window manager has not framed it yet,
// and the neighbour's frame is the best estimate.
QMargins frameMargins(const QWidget *window, const QWidget *neighbour);
