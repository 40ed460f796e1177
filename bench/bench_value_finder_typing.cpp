// Typing into "Подбор" while «Составить из» searches: the longest a keystroke waits, and the
// longest the event loop stays away, while the E192 tables of the whole range are built (first use
// in the process) and searches run. Goal: no keystroke waits more than 50 ms. Not a test: run it by
// hand (QT_QPA_PLATFORM=offscreen works).

#include "network_panel.h"
#include "value_finder.h"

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
    ValueFinder window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return 1;
    }
    auto *tolerance = window.findChild<QComboBox *>(QStringLiteral("toleranceBox"));
    tolerance->setCurrentIndex(tolerance->findData(6)); // 0,1 %: E192
    auto *field = window.findChild<QLineEdit *>(QStringLiteral("valueEdit"));
    auto *panel = window.findChild<NetworkPanel *>();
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
    const QString typed = QStringLiteral("4,3217 кОм");
    for (int round = 0; round < 5; ++round) {
        field->clear();
        for (const QChar c : typed) {
            QElapsedTimer key;
            key.start();
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
            longestKey = std::max(longestKey, key.elapsed());
            ++keys;
            QTest::qWait(30); // a fast typist
        }
    }
    while (panel->searching()) {
        QTest::qWait(5);
    }
    std::printf("%d keystrokes while E192 tables were built and searched: longest keystroke %lld "
                "ms, longest event-loop gap %lld ms (goal: ≤ 50 ms); everything answered after "
                "%lld ms\n",
        keys, static_cast<long long>(longestKey), static_cast<long long>(longestGap),
        static_cast<long long>(total.elapsed()));
    return 0;
}
