// Times whole processes in pairs for the shell benchmarks: for each line on standard input, runs
// program A with its arguments and the line's words appended, then program B, each to its end, and
// prints both wall times in milliseconds. Timing here rather than in the shell keeps the cost of
// starting a clock process out of both figures. Output of the programs goes to /dev/null.
//
//   paired_starts A [ARG…] --vs B [ARG…] < lines

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

extern char **environ;

namespace {

// Wall milliseconds from the spawn to the end of the process; negative when it could not start.
double timedRun(const std::vector<std::string> &arguments)
{
    std::vector<char *> argv;
    for (const std::string &argument : arguments) {
        argv.push_back(const_cast<char *>(argument.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

} // namespace

int main(int argc, char *argv[])
{
    std::vector<std::string> first;
    std::vector<std::string> second;
    bool inSecond = false;
    for (int i = 1; i < argc; ++i) {
        if (!inSecond && std::strcmp(argv[i], "--vs") == 0) {
            inSecond = true;
        } else {
            (inSecond ? second : first).push_back(argv[i]);
        }
    }
    if (first.empty() || second.empty()) {
        std::fputs("usage: paired_starts A [ARG…] --vs B [ARG…] < lines\n", stderr);
        return 2;
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        std::vector<std::string> arguments = first;
        std::istringstream words(line);
        for (std::string word; words >> word;) {
            arguments.push_back(word);
        }
        const double a = timedRun(arguments);
        const double b = timedRun(second);
        if (a < 0 || b < 0) {
            std::fputs("paired_starts: a program could not be started\n", stderr);
            return 1;
        }
        std::printf("%.3f %.3f\n", a, b);
    }
    return 0;
}
