#pragma once

// Typing as a user does, for any text: QTest::keyClicks knows ASCII only. Letters outside ASCII
// arrive with their upper-case code point as the key, as keyboards deliver them.

#include <QTest>

inline void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        const auto key = c.isLetter() ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(c), Qt::NoModifier);
    }
}
