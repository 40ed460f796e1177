// The yardstick of the start-up benchmark (bench/startup.sh): a Qt program that shows one empty
// main window and does nothing else. The program's start-up time and memory are judged against it.
// With --text the window shows one line of Cyrillic text instead, which costs what any window with
// text pays before it can be shown (the font database and the first shaping), for comparison.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    if (application.arguments().contains(QStringLiteral("--text"))) {
        window.setCentralWidget(new QLabel(QStringLiteral("Кольцемер"), &window));
    }
    window.show();
    return application.exec();
}
