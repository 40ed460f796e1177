#include "resistor_drawing.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace {

// Geometry in logical pixels; the body is centred in the widget's width.
constexpr qreal bodyTop = 8;
constexpr qreal bodyHeight = 44;
constexpr qreal bodyWidthShare = 0.66;
constexpr qreal endCapWidth = 44;
constexpr qreal neckInset = 5; // the body between the end caps is this much slimmer each side
constexpr qreal bandWidth = 14;
constexpr qreal bandGap = 12;
constexpr qreal toleranceGap = 36;
constexpr qreal labelTop = bodyTop + bodyHeight + 18;

const QColor bodyColour(0xe4, 0xcf, 0x9c);
const QColor outlineColour(0x5a, 0x4a, 0x30);
const QColor leadColour(0x9a, 0x9a, 0x9a);
const QColor leaderColour(0x80, 0x80, 0x80);

QPainterPath bodyPath(const QRectF &body)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRoundedRect(body.adjusted(0, neckInset, 0, -neckInset), neckInset, neckInset);
    path.addEllipse(QRectF(body.left(), body.top(), endCapWidth, body.height()));
    path.addEllipse(QRectF(body.right() - endCapWidth, body.top(), endCapWidth, body.height()));
    return path.simplified();
}

} // namespace

ResistorDrawing::ResistorDrawing(QWidget *parent) : QWidget(parent)
{
    setAccessibleName(QStringLiteral("Рисунок резистора"));
    describeForAccessibility();
}

QColor ResistorDrawing::paintColour(const QString &colourName)
{
    static const QHash<QString, QColor> colours = {
        { QStringLiteral("Серебристый"), QColor(0xc4, 0xc8, 0xcc) },
        { QStringLiteral("Золотистый"), QColor(0xc8, 0x9b, 0x22) },
        { QStringLiteral("Чёрный"), QColor(0x10, 0x10, 0x10) },
        { QStringLiteral("Коричневый"), QColor(0x7b, 0x3f, 0x10) },
        { QStringLiteral("Красный"), QColor(0xd8, 0x10, 0x10) },
        { QStringLiteral("Оранжевый"), QColor(0xff, 0x80, 0x00) },
        { QStringLiteral("Жёлтый"), QColor(0xff, 0xe0, 0x00) },
        { QStringLiteral("Зелёный"), QColor(0x10, 0x9a, 0x30) },
        { QStringLiteral("Голубой"), QColor(0x18, 0x5c, 0xe0) },
        { QStringLiteral("Фиолетовый"), QColor(0x80, 0x30, 0xc8) },
        { QStringLiteral("Серый"), QColor(0x78, 0x78, 0x78) },
        { QStringLiteral("Белый"), QColor(0xff, 0xff, 0xff) },
    };
    return colours.value(colourName);
}

void ResistorDrawing::setBands(const QList<Band> &bands)
{
    m_bands = bands;
    describeForAccessibility();
    update();
}

void ResistorDrawing::describeForAccessibility()
{
    if (m_bands.isEmpty()) {
        setAccessibleDescription(QStringLiteral("Полос нет"));
        return;
    }
    QStringList words;
    for (const Band &band : std::as_const(m_bands)) {
        words << QStringLiteral("%1 (%2)").arg(band.name, band.meaning);
    }
    setAccessibleDescription(
        QStringLiteral("Полосы слева направо: ") + words.join(QStringLiteral(", ")));
}

// The bands form one group centred on the body; the gap before the tolerance band is wider.
QList<QRectF> ResistorDrawing::bandRects() const
{
    qreal groupWidth = 0;
    for (int i = 0; i < m_bands.size(); ++i) {
        if (i > 0) {
            groupWidth += m_bands[i].tolerance ? toleranceGap : bandGap;
        }
        groupWidth += bandWidth;
    }
    QList<QRectF> rects;
    qreal left = (width() - groupWidth) / 2;
    for (int i = 0; i < m_bands.size(); ++i) {
        if (i > 0) {
            left += m_bands[i].tolerance ? toleranceGap : bandGap;
        }
        rects << QRectF(left, bodyTop, bandWidth, bodyHeight);
        left += bandWidth;
    }
    return rects;
}

void ResistorDrawing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const qreal bodyWidth = width() * bodyWidthShare;
    const QRectF body((width() - bodyWidth) / 2, bodyTop, bodyWidth, bodyHeight);
    const qreal leadY = body.center().y();
    painter.setPen(QPen(leadColour, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(4, leadY), QPointF(body.left() + 2, leadY));
    painter.drawLine(QPointF(body.right() - 2, leadY), QPointF(width() - 4, leadY));

    const QPainterPath outline = bodyPath(body);
    painter.setPen(Qt::NoPen);
    painter.fillPath(outline, bodyColour);

    const QList<QRectF> rects = bandRects();
    painter.save();
    painter.setClipPath(outline);
    for (int i = 0; i < rects.size(); ++i) {
        painter.fillRect(rects[i], m_bands[i].colour);
    }
    painter.restore();
    painter.setPen(QPen(outlineColour, 1.2));
    painter.drawPath(outline);

    // Labels in equal columns across the width, each joined to its band.
    if (rects.isEmpty()) {
        return;
    }
    const qreal column = qreal(width()) / rects.size();
    const qreal lineHeight = fontMetrics().height();
    for (int i = 0; i < rects.size(); ++i) {
        const qreal labelCentre = column * (i + 0.5);
        painter.setPen(QPen(leaderColour, 1));
        painter.drawLine(
            QPointF(rects[i].center().x(), body.bottom() + 3), QPointF(labelCentre, labelTop - 3));
        painter.setPen(palette().color(QPalette::WindowText));
        const QRectF nameRect(column * i, labelTop, column, lineHeight);
        painter.drawText(nameRect, Qt::AlignCenter, m_bands[i].name);
        painter.drawText(nameRect.translated(0, lineHeight), Qt::AlignCenter, m_bands[i].meaning);
    }
}
