#pragma once

namespace commandLine {

// What the program's exit status tells a script; the manual page lists the same.
enum ExitStatus { Success = 0, Impossible = 1, UsageError = 2, InputOutputError = 3 };

} // namespace commandLine
