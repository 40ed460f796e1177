#pragma once

#include <QFont>

class QLabel;
class QString;
class QTextEdit;

// The result fields have a fixed size, and with some fonts the longest results are wider than
// that. Rather than wrap or clip, such a text is shown in a font just small enough for it; every
// other text keeps the designed font.

// The designed font, or the largest smaller size of it in which text fits into room pixels.
QFont fontFittingWidth(const QFont &designed, const QString &text, qreal room);

// Show text on one line in the field, the font shrunk from designed only as far as needed.
void showFitted(QLabel *field, const QFont &designed, const QString &text);
void showFitted(QTextEdit *field, const QFont &designed, const QString &text);
