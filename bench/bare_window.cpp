// The yardstick of the start-up benchmark (bench/startup.sh): a Qt program that shows one empty
// main window and does nothing else. The program's start-up time and memory are judged against it.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.show();
    return application.exec();
}
