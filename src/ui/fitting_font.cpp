#include "fitting_font.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QTextDocument>
#include <QTextEdit>

namespace {

constexpr qreal sizeStep = 0.25; // points
constexpr qreal smallestSize = 4;

} // namespace

QFont fontFittingWidth(const QFont &designed, const QString &text, qreal room)
{
    QFont font = designed;
    while (QFontMetricsF(font).horizontalAdvance(text) > room
        && font.pointSizeF() - sizeStep >= smallestSize) {
        font.setPointSizeF(font.pointSizeF() - sizeStep);
    }
    return font;
}

void showFitted(QLabel *field, const QFont &designed, const QString &text)
{
    const qreal room = field->contentsRect().width() - 2 * field->margin();
    field->setFont(fontFittingWidth(designed, text, room));
    field->setText(text);
}

void showFitted(QTextEdit *field, const QFont &designed, const QString &text)
{
    const qreal room = field->viewport()->width() - 2 * field->document()->documentMargin();
    field->setFont(fontFittingWidth(designed, text, room));
    field->setPlainText(text);
}
