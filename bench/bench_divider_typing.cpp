// Typing into «Делитель» while it searches four parts of E192: the longest a keystroke waits, and
// the longest the event loop stays away, while the E192 tables are built (first use in the
// process) and searches run. Goal: no keystroke waits more than 50 ms. Not a test: run it by hand
// (QT_QPA_PLATFORM=offscreen works).

#include "divider_window.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    DividerWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return 1;
    }
    auto *series = window.findChild<QComboBox *>(QStringLiteral("seriesBox"));
    series->setCurrentIndex(series->findText(QStringLiteral("E192")));
    auto *parts = window.findChild<QComboBox *>(QStringLiteral("partsBox"));
    parts->setCurrentIndex(parts->findText(QStringLiteral("4")));
    auto *field = window.findChild<QLineEdit *>(QStringLiteral("outputEdit"));
    field->setFocus();

    // The event loop's longest absence: a 1 ms timer that notes how late it fires.
    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, &ticker,
        [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
    sinceTick.start();
    ticker.start();

    qint64 longestKey = 0;
    int keys = 0;
    QElapsedTimer total;
    total.start();
    const QString typed = QStringLiteral("1,2345 В");
    for (int round = 0; round < 5; ++round) {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        for (const QChar c : typed) {
            QElapsedTimer key;
            key.start();
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
            longestKey = std::max(longestKey, key.elapsed());
            ++keys;
            QTest::qWait(30); // a fast typist
        }
    }
    QElapsedTimer last;
    last.start();
    while (window.searching()) {
        QTest::qWait(5);
    }
    std::printf("%d keystrokes while E192 tables were built and four parts searched: longest "
                "keystroke %lld ms, longest event-loop gap %lld ms (goal: ≤ 50 ms); the last "
                "answer %lld ms after the last key, everything after %lld ms\n",
        keys, static_cast<long long>(longestKey), static_cast<long long>(longestGap),
        static_cast<long long>(last.elapsed()), static_cast<long long>(total.elapsed()));
    return 0;
}
