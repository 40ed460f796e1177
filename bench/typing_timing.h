#pragma once

// The typing benchmarks' one measure: a fast typist types a text into a field five times over
// while the window searches, and the clock notes the longest keystroke, the longest the event loop
// stays away (a 1 ms timer that notes how late it fires), how long the last answer takes after
// the last key, and the whole.

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <algorithm>

struct TypingTimes
{
    int keys = 0;
    qint64 longestKey = 0; // ms
    qint64 longestGap = 0;
    qint64 lastAnswer = 0;
    qint64 total = 0;
};

template<typename Searching>
TypingTimes typeWhileSearching(QLineEdit *field, const QString &typed, Searching searching)
{
    TypingTimes times;
    field->setFocus();
    QElapsedTimer sinceTick;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, &ticker,
        [&] { times.longestGap = std::max(times.longestGap, sinceTick.restart()); });
    sinceTick.start();
    ticker.start();

    QElapsedTimer total;
    total.start();
    for (int round = 0; round < 5; ++round) {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        for (const QChar c : typed) {
            QElapsedTimer key;
            key.start();
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
            times.longestKey = std::max(times.longestKey, key.elapsed());
            ++times.keys;
            QTest::qWait(30); // a fast typist
        }
    }
    QElapsedTimer last;
    last.start();
    while (searching()) {
        QTest::qWait(5);
    }
    times.lastAnswer = last.elapsed();
    times.total = total.elapsed();
    return times;
}
