#include "network_drawing.h"

#include "decimal_mark.h"
#include "value_text.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace {

// One part takes one unit: its symbol in the middle, its value above, leads to either side.
constexpr qreal symbolWidth = 0.42;
constexpr qreal symbolHeight = 0.2;
constexpr qreal railMargin = 0.15; // room for the rails of a parallel group, each side
constexpr qreal pixelsPerUnit = 96;

bool isParallel(const resistor::Network &network)
{
    return network.kind == resistor::Network::Kind::Parallel;
}

} // namespace

NetworkDrawing::NetworkDrawing(QWidget *parent) : QWidget(parent)
{
    setAccessibleName(QStringLiteral("Схема сети"));
    setMouseTracking(true);
}

void NetworkDrawing::setNetwork(const resistor::Network &network, const QString &spokenFormula,
    const std::function<QString(resistor::Milliohms)> &colours)
{
    m_colours = colours;
    m_placed.clear();
    m_wires.clear();
    const bool empty = network.kind != resistor::Network::Kind::Part ? network.branches.empty()
                                                                     : network.part == 0;
    m_units = empty ? QSizeF() : unitsOf(network);
    if (!empty) {
        place(network, QRectF(QPointF(0, 0), m_units));
    }
    QStringList partTexts;
    for (const Placed &placed : std::as_const(m_placed)) {
        partTexts << QStringLiteral("%1: %2").arg(placed.part.value, placed.part.colours);
    }
    setAccessibleDescription(empty
            ? QString()
            : spokenFormula + QStringLiteral(". Полосы: ") + partTexts.join(QStringLiteral("; ")));
    update();
}

QList<NetworkDrawing::Part> NetworkDrawing::parts() const
{
    QList<Part> parts;
    for (const Placed &placed : m_placed) {
        parts << placed.part;
    }
    return parts;
}

QList<QRectF> NetworkDrawing::partRects() const
{
    QList<QRectF> rects;
    const QTransform transform = toWidget();
    for (const Placed &placed : m_placed) {
        rects << transform.mapRect(placed.rect);
    }
    return rects;
}

// Series add widths, parallel groups add heights and need room for their rails.
QSizeF NetworkDrawing::unitsOf(const resistor::Network &network) const
{
    if (network.kind == resistor::Network::Kind::Part) {
        return { 1, 1 };
    }
    QSizeF size;
    for (const resistor::Network &branch : network.branches) {
        const QSizeF branchSize = unitsOf(branch);
        if (isParallel(network)) {
            size = { std::max(size.width(), branchSize.width()),
                size.height() + branchSize.height() };
        } else {
            size = { size.width() + branchSize.width(),
                std::max(size.height(), branchSize.height()) };
        }
    }
    if (isParallel(network)) {
        size.rwidth() += 2 * railMargin;
    }
    return size;
}

// Every network keeps its terminals on the middle line of its box.
void NetworkDrawing::place(const resistor::Network &network, const QRectF &box)
{
    const qreal middle = box.center().y();
    if (network.kind == resistor::Network::Kind::Part) {
        const QRectF symbol(box.center().x() - symbolWidth / 2, middle - symbolHeight / 2,
            symbolWidth, symbolHeight);
        m_wires << QLineF(box.left(), middle, symbol.left(), middle)
                << QLineF(symbol.right(), middle, box.right(), middle);
        const QString value
            = QString::fromStdString(resistor::valueText(network.part, decimalMark()));
        m_placed << Placed { { value, m_colours ? m_colours(network.part) : QString() }, symbol };
        return;
    }
    const QSizeF units = unitsOf(network);
    if (!isParallel(network)) {
        qreal left = box.left();
        for (const resistor::Network &branch : network.branches) {
            const qreal width = box.width() * unitsOf(branch).width() / units.width();
            place(branch, QRectF(left, box.top(), width, box.height()));
            left += width;
        }
        return;
    }
    const qreal inner = box.width() - 2 * railMargin;
    const qreal leftRail = box.left() + railMargin;
    const qreal rightRail = box.right() - railMargin;
    qreal top = box.top();
    qreal firstMiddle = middle;
    qreal lastMiddle = middle;
    for (std::size_t i = 0; i < network.branches.size(); ++i) {
        const resistor::Network &branch = network.branches[i];
        const QSizeF branchUnits = unitsOf(branch);
        const qreal height = box.height() * branchUnits.height() / units.height();
        const qreal width = inner * branchUnits.width() / (units.width() - 2 * railMargin);
        const qreal branchMiddle = top + height / 2;
        const qreal left = leftRail + (inner - width) / 2;
        place(branch, QRectF(left, top, width, height));
        m_wires << QLineF(leftRail, branchMiddle, left, branchMiddle)
                << QLineF(left + width, branchMiddle, rightRail, branchMiddle);
        if (i == 0) {
            firstMiddle = branchMiddle;
        }
        lastMiddle = branchMiddle;
        top += height;
    }
    m_wires << QLineF(leftRail, firstMiddle, leftRail, lastMiddle)
            << QLineF(rightRail, firstMiddle, rightRail, lastMiddle)
            << QLineF(box.left(), middle, leftRail, middle)
            << QLineF(rightRail, middle, box.right(), middle);
}

// The whole network, as large as fits without distortion, centred.
QTransform NetworkDrawing::toWidget() const
{
    if (m_units.isEmpty()) {
        return {};
    }
    const qreal scale
        = std::min({ width() / m_units.width(), height() / m_units.height(), pixelsPerUnit });
    const qreal left = (width() - m_units.width() * scale) / 2;
    const qreal top = (height() - m_units.height() * scale) / 2;
    return QTransform(scale, 0, 0, scale, left, top);
}

void NetworkDrawing::paintEvent(QPaintEvent *)
{
    if (m_placed.isEmpty()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QTransform transform = toWidget();
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1.2));
    for (const QLineF &wire : std::as_const(m_wires)) {
        painter.drawLine(transform.map(wire));
    }
    QFont labelFont = font();
    labelFont.setPointSizeF(std::max(6.0, font().pointSizeF() - 1));
    painter.setFont(labelFont);
    for (const Placed &placed : std::as_const(m_placed)) {
        const QRectF symbol = transform.mapRect(placed.rect);
        painter.setBrush(palette().color(QPalette::Base));
        painter.drawRect(symbol);
        const qreal unit = transform.m11();
        const QRectF label(
            symbol.center().x() - unit / 2, symbol.top() - unit * 0.3, unit, unit * 0.28);
        painter.drawText(label, Qt::AlignHCenter | Qt::AlignBottom, placed.part.value);
    }
}

// A part's colours on hover.
bool NetworkDrawing::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QList<QRectF> rects = partRects();
        for (int i = 0; i < rects.size(); ++i) {
            if (rects[i].adjusted(-4, -12, 4, 4).contains(help->pos())) {
                QToolTip::showText(help->globalPos(),
                    m_placed[i].part.value + QStringLiteral(": ") + m_placed[i].part.colours, this,
                    rects[i].toAlignedRect());
                return true;
            }
        }
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}
