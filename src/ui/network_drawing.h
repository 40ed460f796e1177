#pragma once

#include "networks.h"

#include <QList>
#include <QWidget>

#include <functional>

// A network of resistors as a circuit: parts as resistor symbols, series left to right, parallel
// branches one above the other between two rails, each part labelled with its value. Hovering a
// part shows its colour bands; the accessible description reads the network and every part's
// colours. Painted as vectors, scaled to the widget.
class NetworkDrawing final : public QWidget
{
    Q_OBJECT

public:
    struct Part
    {
        QString value; // "4,7 кОм"
        QString colours; // "Жёлтый, Фиолетовый, Красный, Золотистый"
    };

    explicit NetworkDrawing(QWidget *parent = nullptr);

    // An empty network (no branches, no part) draws nothing. colours() names a part's bands.
    void setNetwork(const resistor::Network &network, const QString &spokenFormula,
        const std::function<QString(resistor::Milliohms)> &colours);
    // Each part as drawn, left to right and top to bottom, and where it lies.
    QList<Part> parts() const;
    QList<QRectF> partRects() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    struct Placed
    {
        Part part;
        QRectF rect; // in units, before scaling
    };

    QSizeF unitsOf(const resistor::Network &network) const;
    void place(const resistor::Network &network, const QRectF &box);
    QTransform toWidget() const;

    std::function<QString(resistor::Milliohms)> m_colours;
    QList<Placed> m_placed;
    QList<QLineF> m_wires; // in units
    QSizeF m_units;
};
