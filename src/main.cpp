// Start-up: a sub-command is answered with Qt Core alone and no window; otherwise the
// application, its title, the three windows created once for the whole run, then the event loop
// until the main window closes.

#include "about.h"
#include "command_line.h"
#include "console_output.h"
#include "dopolnenie.h"
#include "resist_unit.h"
#include "version.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (commandLine::wantsCommandLine(argc, argv)) {
#ifdef _WIN32
        console::attachToParent();
#endif
        QCoreApplication application(argc, argv);
        return commandLine::run(QCoreApplication::arguments(), stdin, stdout, stderr);
    }
    // Without a display the toolkit would abort; one line says why instead.
    if (!commandLine::displayAvailable()) {
        std::fputs("koltsemer: нет дисплея, окну негде показаться; запустите программу в "
                   "графическом сеансе или см. koltsemer --help\n",
            stderr);
        return commandLine::Impossible;
    }

    QApplication application(argc, argv);
    // The application's title; kept off setApplicationDisplayName, which would append it to
    // every window caption.
    application.setApplicationName(QStringLiteral("Кольцемер"));
    application.setApplicationVersion(QStringLiteral(KOLTSEMER_VERSION));
    application.setDesktopFileName(QStringLiteral("koltsemer"));
    application.setWindowIcon(QIcon(QStringLiteral(":/icons/koltsemer.png")));

    TForm1 form1;
    TAboutBox aboutBox(&form1);
    TForm2 form2(&form1);
    form1.setCompanionWindows(&aboutBox, &form2);

    form1.show();
    return application.exec();
}
