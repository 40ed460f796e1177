// Start-up: a sub-command is answered with Qt Core alone (labels with Qt Gui, offscreen) and no
// window; otherwise the application, its title, the main window shown, the about and reference
// windows created once for the whole run, then the event loop until the main window closes.

#include "about_window.h"
#include "command_line.h"
#include "console_output.h"
#include "main_window.h"
#include "program_style.h"
#include "reference_window.h"
#include "version.h"

#include <QApplication>

#include <QList>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// While the application connects to the display, Qt's own messages are held back: when it cannot
// connect, Qt would abort with advice to reinstall; the program says in one line what is wrong.
QList<std::pair<QtMsgType, QString>> heldMessages;
QtMessageHandler qtHandler = nullptr;

void holdStartupMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtFatalMsg) {
        heldMessages.append({ type, message });
        return;
    }
    const QByteArray display = qgetenv("DISPLAY");
    // Without an X display, a Wayland one was of no use either: Qt fell back to X.
    const std::string line = display.isEmpty()
        ? "koltsemer: нет дисплея, окну негде показаться; запустите программу в графическом "
          "сеансе или см. koltsemer --help\n"
        : "koltsemer: не удалось подключиться к дисплею «" + display.toStdString()
            + "»; проверьте, что графический сеанс запущен и переменная DISPLAY верна, или см. "
              "koltsemer --help\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(commandLine::Impossible);
}

void releaseStartupMessages()
{
    qInstallMessageHandler(qtHandler);
    for (const auto &[type, message] : std::as_const(heldMessages)) {
        qt_message_output(type, QMessageLogContext(), message);
    }
    heldMessages.clear();
}

// The painting command's notes from Qt about its surroundings (no runtime directory, a font
// substituted) are no part of its answer, which is one line on standard error at most.
void keepSeriousMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if ((type == QtCriticalMsg || type == QtFatalMsg) && qtHandler) {
        qtHandler(type, context, message);
    }
}

std::vector<std::string_view> rawArguments(int argc, char *argv[])
{
#ifdef Q_OS_WIN
    // Windows hands Qt the arguments as wide characters; these bytes are the code page's.
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return {};
#else
    return { argv, argv + argc };
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    const commandLine::ClosedStreams closed = commandLine::holdClosedStandardStreams();
    if (commandLine::wantsCommandLine(argc, argv)) {
#ifdef _WIN32
        console::attachToParent();
#else
        // A reader that closes the pipe early is a closed output like any other: a failed write,
        // said in one line and status 3, not an end by the signal.
        std::signal(SIGPIPE, SIG_IGN);
#endif
        const auto run = [&] {
            return commandLine::run(QCoreApplication::arguments(), rawArguments(argc, argv),
                closed.input ? nullptr : stdin, closed.output ? nullptr : stdout,
                closed.error ? nullptr : stderr);
        };
        if (commandLine::paintsPages(argc, argv)) {
#ifndef Q_OS_WIN
            // Fonts and painting, off any screen: labels are made without a display too. Windows
            // always has its own platform, and the static program carries no other.
            qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
            qtHandler = qInstallMessageHandler(keepSeriousMessages);
            QGuiApplication application(argc, argv);
            return run();
        }
        QCoreApplication application(argc, argv);
        return run();
    }

    qtHandler = qInstallMessageHandler(holdStartupMessage);
    QApplication application(argc, argv);
    releaseStartupMessages();
    // The application's title; kept off setApplicationDisplayName, which would append it to
    // every window caption.
    application.setApplicationName(QStringLiteral("Кольцемер"));
    application.setApplicationVersion(QStringLiteral(KOLTSEMER_VERSION));
    application.setDesktopFileName(QStringLiteral("koltsemer"));
    application.setWindowIcon(programIcon());

    MainWindow mainWindow;
    mainWindow.show();
    // The menu opens these only once the event loop runs; built after the main window is on its
    // way to the screen, they do not hold it back.
    AboutWindow aboutWindow(&mainWindow);
    ReferenceWindow referenceWindow(&mainWindow);
    mainWindow.setCompanionWindows(&aboutWindow, &referenceWindow);
    return application.exec();
}
