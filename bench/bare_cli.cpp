// The floor for a Qt command-line tool: a Qt Core application that parses its arguments with
// QCommandLineParser and prints one line. bench/command_line.sh times one call of
// `koltsemer decode …` against one call of this.

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.process(application);
    std::printf("%lld\n", static_cast<long long>(parser.positionalArguments().size()));
    return 0;
}
