#pragma once

// The command line, Qt Core only, so that it needs no display. main() asks wantsCommandLine()
// before any window exists; run() answers from the arguments, or line by line from standard input
// when a command gets no colours or value:
//
//   arguments → QCommandLineParser → colour words or parseValue → decoding core, encode,
//   seriesVerdict, checkReading → one answer per reading on standard output, errors on standard
//   error, one line each

#include "exit_status.h"

#include <QStringList>

#include <cstdio>
#include <string_view>
#include <vector>

namespace commandLine {

// A sub-command, an unknown word where one belongs, --help or --version: no window wanted.
// Other options are left to the window toolkit.
bool wantsCommandLine(int argc, char *argv[]);
// A command that paints (labels): it needs Qt Gui, though no display.
bool paintsPages(int argc, char *argv[]);

// arguments: the program's, decoded; rawArguments: the same as the system gave them, so that text
// that is not UTF-8 is reported instead of read as something else. A null in, out or err is a
// closed standard stream: reading or writing it is an input or output error.
int run(const QStringList &arguments, const std::vector<std::string_view> &rawArguments,
    std::FILE *in, std::FILE *out, std::FILE *err);

struct ClosedStreams
{
    bool input = false;
    bool output = false;
    bool error = false;
};

// Notices standard input, output and error that the program was started without, and holds each
// such number with /dev/null: otherwise the next descriptor opened (Qt's own event descriptor)
// takes it, and answers go into it or input comes from it. Call first thing in main().
ClosedStreams holdClosedStandardStreams();

} // namespace commandLine
