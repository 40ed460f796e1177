// Typing into "Подбор" while «Составить из» searches: the longest a keystroke waits, and the
// longest the event loop stays away, while the E192 tables of the whole range are built (first use
// in the process) and searches run. Goal: no keystroke waits more than 50 ms. Not a test: run it by
// hand (QT_QPA_PLATFORM=offscreen works).

#include "network_panel.h"
#include "typing_timing.h"
#include "value_finder.h"

#include <QApplication>
#include <QComboBox>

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
    auto *panel = window.findChild<NetworkPanel *>();
    const TypingTimes times
        = typeWhileSearching(window.findChild<QLineEdit *>(QStringLiteral("valueEdit")),
            QStringLiteral("4,3217 кОм"), [panel] { return panel->searching(); });
    std::printf("%d keystrokes while E192 tables were built and searched: longest keystroke %lld "
                "ms, longest event-loop gap %lld ms (goal: ≤ 50 ms); everything answered after "
                "%lld ms\n",
        times.keys, static_cast<long long>(times.longestKey),
        static_cast<long long>(times.longestGap), static_cast<long long>(times.total));
    return 0;
}
