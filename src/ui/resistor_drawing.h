#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

// A resistor as it lies on the bench: body, leads and its colour bands in reading order, the
// tolerance band set apart by a wider gap. Under the body every band is named in words (colour and
// meaning), joined to its band by a thin line, so that the part can be read without telling the
// colours apart. Painted as vectors, so it stays sharp at any scale.
class ResistorDrawing final : public QWidget
{
    Q_OBJECT

public:
    struct Band
    {
        QColor colour;
        QString name; // "Жёлтый"
        QString meaning; // "4", "×100", "5%", "50 ppm"
        bool tolerance = false;
    };

    explicit ResistorDrawing(QWidget *parent = nullptr);

    // No bands: the bare body.
    void setBands(const QList<Band> &bands);
    const QList<Band> &bands() const { return m_bands; }

    // The paint colour of a band colour of the lists ("Красный"); invalid for any other name.
    static QColor paintColour(const QString &colourName);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<QRectF> bandRects() const;
    void describeForAccessibility();

    QList<Band> m_bands;
};
