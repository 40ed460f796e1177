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

// A helper that failed the test has only left itself; this ends the calling test as well.
#define RETURN_IF_FAILED()                                                                         \
    do {                                                                                           \
        if (QTest::currentTestFailed()) {                                                          \
            return;                                                                                \
        }                                                                                          \
    } while (false)

inline void whileOpen(QDialog *window, const std::function<void()> &steps)
{
    QTimer::singleShot(0, window, [window, steps] {
        if (QTest::qWaitForWindowActive(window)) {
            steps();
        } else {
            QTest::qFail("the window did not become active", __FILE__, __LINE__);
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

// One thing the user does to an open window. CloseBox is what the close box and Alt+F4 ask of it
// through the window system.
enum class Action { ClickOk, CloseBox, Tab, Enter, Esc };

inline void act(QDialog *window, QAbstractButton *ok, Action action)
{
    switch (action) {
    case Action::ClickOk:
        QTest::mouseClick(ok, Qt::LeftButton);
        break;
    case Action::CloseBox:
        window->windowHandle()->close();
        break;
    case Action::Tab:
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
        break;
    case Action::Enter:
        QTest::keyClick(window->windowHandle(), Qt::Key_Return);
        break;
    case Action::Esc:
        QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
        break;
    }
}

enum class State { Open, Closed };

// Names the states in a failed comparison.
inline char *toString(State state)
{
    return qstrdup(state == State::Open ? "open" : "closed");
}

struct Opening
{
    QString focus; // the focused control as the window comes up
    QList<State> afterActions; // after each action
    int result = 0;
};

// Opens the window with show, lets observe look at it, then does the actions.
inline Opening openWindow(QDialog *window, QAbstractButton *ok, const QList<Action> &actions,
    const std::function<void()> &show, const std::function<void()> &observe = nullptr)
{
    Opening opening;
    whileOpen(window, [&] {
        opening.focus = focusName();
        if (observe) {
            observe();
        }
        for (const Action action : actions) {
            act(window, ok, action);
            opening.afterActions << (window->isVisible() ? State::Open : State::Closed);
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
