#pragma once

// Acting on a modal window from inside a test. exec() blocks, so the steps run from the event loop
// once the window is up and active; whatever they do, the window is shut afterwards, so that a
// fault fails the test instead of hanging it.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

// The result of a window that the steps left open.
constexpr int leftOpenByTheSteps = -100;

inline void whileOpen(QDialog *window, const std::function<void()> &steps)
{
    QTimer::singleShot(0, window, [window, steps] {
        if (QTest::qWaitForWindowActive(window)) {
            steps();
        }
        if (window->isVisible()) {
            window->done(leftOpenByTheSteps);
        }
    });
}

inline QString focusName()
{
    const QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// One thing the user does to an open window: "ok" clicks its button, "closebox" is what the close
// box and Alt+F4 ask of it through the window system, "tab", "enter" and "esc" are keys.
inline void act(QDialog *window, QAbstractButton *ok, const QString &action)
{
    if (action == QLatin1String("ok")) {
        QTest::mouseClick(ok, Qt::LeftButton);
    } else if (action == QLatin1String("closebox")) {
        window->windowHandle()->close();
    } else if (action == QLatin1String("tab")) {
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
    } else if (action == QLatin1String("enter")) {
        QTest::keyClick(window->windowHandle(), Qt::Key_Return);
    } else if (action == QLatin1String("esc")) {
        QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown action ") + action));
    }
}

struct Opening
{
    QString focus; // the focused control as the window comes up
    QStringList afterActions; // "open" or "closed" after each action
    int result = 0;
};

// Opens the window with show, lets observe look at it, then does the actions.
inline Opening openWindow(QDialog *window, QAbstractButton *ok, const QStringList &actions,
    const std::function<void()> &show, const std::function<void()> &observe = nullptr)
{
    Opening opening;
    whileOpen(window, [&] {
        opening.focus = focusName();
        if (observe) {
            observe();
        }
        for (const QString &action : actions) {
            act(window, ok, action);
            opening.afterActions << (window->isVisible() ? "open" : "closed");
        }
    });
    show();
    opening.result = window->result();
    return opening;
}

// How many windows of one class exist.
template<typename Window> int windowsOf()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        count += qobject_cast<Window *>(widget) ? 1 : 0;
    }
    return count;
}
