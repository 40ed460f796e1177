#include "divider_drawing.h"

#include "network_drawing.h"

#include <QFontMetrics>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int terminalRadius = 3;
constexpr int groundRoom = 22;

} // namespace

DividerDrawing::DividerDrawing(QWidget *parent)
    : QWidget(parent), m_upper(new NetworkDrawing(this)), m_lower(new NetworkDrawing(this))
{
    m_upper->setObjectName(QStringLiteral("upperDrawing"));
    m_lower->setObjectName(QStringLiteral("lowerDrawing"));
    m_upper->setAccessibleName(QStringLiteral("R1, верхнее плечо"));
    m_lower->setAccessibleName(QStringLiteral("R2, нижнее плечо"));
    // The room above, between and below the legs holds the terminals' texts and the ground.
    const int textRoom = fontMetrics().height() + 8;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, textRoom, 0, groundRoom);
    layout->setSpacing(textRoom);
    layout->addWidget(m_upper);
    layout->addWidget(m_lower);
}

void DividerDrawing::setDivider(const Leg &upper, const Leg &lower, const QString &topText,
    const QString &nodeText, const std::function<QString(resistor::Milliohms)> &colours)
{
    m_upper->setNetwork(upper.network, upper.spokenFormula, colours);
    m_lower->setNetwork(lower.network, lower.spokenFormula, colours);
    m_topText = topText;
    m_nodeText = nodeText;
    update();
}

QLineF DividerDrawing::terminalsOf(const NetworkDrawing *leg) const
{
    return leg->terminals().translated(leg->pos());
}

// Vin down into R1's left terminal; from R1's right terminal down to the node, across to R2's
// left terminal; from R2's right terminal down to ground.
void DividerDrawing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = palette().color(QPalette::WindowText);
    painter.setPen(QPen(ink, 1.2));
    const QLineF upper = terminalsOf(m_upper);
    const QLineF lower = terminalsOf(m_lower);
    const QFontMetrics metrics = fontMetrics();
    const qreal top = m_upper->geometry().top() - 4 - metrics.height() / 2.0;
    const qreal node = m_lower->geometry().top() - 4;
    const qreal ground = m_lower->geometry().bottom() + groundRoom / 2.0;

    painter.drawLine(QPointF(upper.x1(), top + terminalRadius), upper.p1());
    painter.drawEllipse(QPointF(upper.x1(), top), terminalRadius, terminalRadius);
    painter.drawText(
        QPointF(upper.x1() + 2 * terminalRadius + 2, top + metrics.ascent() / 2.0), m_topText);

    painter.drawLine(upper.p2(), QPointF(upper.x2(), node));
    painter.drawLine(QPointF(upper.x2(), node), QPointF(lower.x1(), node));
    painter.drawLine(QPointF(lower.x1(), node), lower.p1());
    painter.setBrush(ink);
    painter.drawEllipse(QPointF(upper.x2(), node), terminalRadius, terminalRadius);
    // Above the node's wire, ending at the node.
    painter.drawText(
        QRectF(0, node - 3 - metrics.height(), upper.x2() - 2 * terminalRadius, metrics.height()),
        Qt::AlignRight | Qt::AlignBottom, m_nodeText);

    painter.drawLine(lower.p2(), QPointF(lower.x2(), ground));
    for (int line = 0; line < 3; ++line) {
        const qreal half = 8 - 3 * line;
        const qreal y = ground + 3 * line;
        painter.drawLine(QPointF(lower.x2() - half, y), QPointF(lower.x2() + half, y));
    }
}
