#pragma once

// The command line, Qt Core only, so that it needs no display. main() asks wantsCommandLine()
// before any window exists; run() answers from the arguments, or line by line from standard input
// when a command gets no colours or value:
//
//   arguments → QCommandLineParser → colour words or parseValue → decoding core, encode,
//   seriesVerdict, checkReading → one answer per reading on standard output, errors on standard
//   error, one line each

#include <QStringList>

#include <cstdio>

namespace commandLine {

enum ExitStatus { Success = 0, Impossible = 1, UsageError = 2 };

// A sub-command, an unknown word where one belongs, --help or --version: no window wanted.
// Other options are left to the window toolkit.
bool wantsCommandLine(int argc, char *argv[]);

int run(const QStringList &arguments, std::FILE *in, std::FILE *out, std::FILE *err);

// Whether a window can be shown: a platform chosen through QT_QPA_PLATFORM, an X display, or a
// Wayland display when Qt's Wayland platform plugin is installed.
bool displayAvailable();

} // namespace commandLine
