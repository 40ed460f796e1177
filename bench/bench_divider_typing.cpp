// Typing into «Делитель» while it searches four parts of E192: the longest a keystroke waits, and
// the longest the event loop stays away, while the E192 tables are built (first use in the
// process) and searches run. Goal: no keystroke waits more than 50 ms. Not a test: run it by hand
// (QT_QPA_PLATFORM=offscreen works).

#include "divider_window.h"
#include "typing_timing.h"

#include <QApplication>
#include <QComboBox>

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
    const TypingTimes times
        = typeWhileSearching(window.findChild<QLineEdit *>(QStringLiteral("outputEdit")),
            QStringLiteral("1,2345 В"), [&window] { return window.searching(); });
    std::printf("%d keystrokes while E192 tables were built and four parts searched: longest "
                "keystroke %lld ms, longest event-loop gap %lld ms (goal: ≤ 50 ms); the last "
                "answer %lld ms after the last key, everything after %lld ms\n",
        times.keys, static_cast<long long>(times.longestKey),
        static_cast<long long>(times.longestGap), static_cast<long long>(times.lastAnswer),
        static_cast<long long>(times.total));
    return 0;
}
