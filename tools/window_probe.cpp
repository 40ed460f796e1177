// window_probe: starts a program on the X display, waits until the program maps its first
// top-level window, lets it run a moment longer, then closes that window the way a window
// manager's close box does (a WM_DELETE_WINDOW message) and waits for the program to end.
// Prints one line on stdout: milliseconds from start to the window being mapped, the program's
// peak resident memory in KiB, its exit code, and the processor time it used over its whole run
// in milliseconds (less disturbed than the wall time by other load on the machine). Exits 0 only
// when the window appeared and the program then ended normally with exit code 0.
//
// Used by the test that the program writes no files and by the start-up benchmarks; the program
// under test needs nothing for it.
//
// The window is found by the program's pid (_NET_WM_PID), or with --class NAME by the first
// top-level window mapped whose WM_CLASS instance or class is NAME, ignoring case: a program run
// by a loader such as Wine may be another process than the one started, and Wine names its
// windows' instance after the program file (e.g. koltsemer.exe).

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <strings.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Options
{
    int lingerMs = 500;
    int timeoutS = 30;
    const char *windowClass = nullptr;
    char **command = nullptr;
};

struct Atoms
{
    xcb_atom_t wmPid = XCB_ATOM_NONE;
    xcb_atom_t wmClass = XCB_ATOM_NONE;
    xcb_atom_t wmProtocols = XCB_ATOM_NONE;
    xcb_atom_t wmDeleteWindow = XCB_ATOM_NONE;
};

struct Outcome
{
    int status = 0;
    long peakRssKib = 0;
    double cpuMs = 0;
};

[[noreturn]] void usage()
{
    std::fputs("usage: window_probe [--linger MS] [--timeout S] [--class NAME] PROGRAM "
               "[ARGUMENT...]\n",
        stderr);
    std::exit(2);
}

Options parseOptions(int argc, char *argv[])
{
    Options options;
    int i = 1;
    for (; i + 1 < argc && std::strncmp(argv[i], "--", 2) == 0; i += 2) {
        if (std::strcmp(argv[i], "--linger") == 0) {
            options.lingerMs = std::atoi(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--timeout") == 0) {
            options.timeoutS = std::atoi(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--class") == 0) {
            options.windowClass = argv[i + 1];
        } else {
            usage();
        }
    }
    if (i >= argc) {
        usage();
    }
    options.command = argv + i;
    return options;
}

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const auto cookie = xcb_intern_atom(connection, 0, std::strlen(name), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

pid_t windowPid(xcb_connection_t *connection, const Atoms &atoms, xcb_window_t window)
{
    const auto cookie
        = xcb_get_property(connection, 0, window, atoms.wmPid, XCB_ATOM_CARDINAL, 0, 1);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) != 4) {
        return -1;
    }
    return static_cast<pid_t>(*static_cast<uint32_t *>(xcb_get_property_value(reply.get())));
}

// Whether the window's WM_CLASS (instance and class, each ending in a NUL) names windowClass.
bool hasClass(
    xcb_connection_t *connection, const Atoms &atoms, xcb_window_t window, const char *windowClass)
{
    const auto cookie
        = xcb_get_property(connection, 0, window, atoms.wmClass, XCB_ATOM_STRING, 0, 256);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply) {
        return false;
    }
    const char *value = static_cast<const char *>(xcb_get_property_value(reply.get()));
    const char *end = value + xcb_get_property_value_length(reply.get());
    while (value < end) {
        const char *nul = static_cast<const char *>(std::memchr(value, '\0', end - value));
        const size_t length = nul ? size_t(nul - value) : size_t(end - value);
        if (length == std::strlen(windowClass) && strncasecmp(value, windowClass, length) == 0) {
            return true;
        }
        value += length + 1;
    }
    return false;
}

bool isProgramsWindow(xcb_connection_t *connection, const Atoms &atoms, xcb_window_t window,
    pid_t pid, const char *windowClass)
{
    return windowClass ? hasClass(connection, atoms, window, windowClass)
                       : windowPid(connection, atoms, window) == pid;
}

// Reaps the program if it has ended; the rusage of a reaped child holds its peak RSS.
bool reaped(pid_t pid, Outcome &outcome)
{
    int status = 0;
    rusage usage {};
    if (wait4(pid, &status, WNOHANG, &usage) != pid) {
        return false;
    }
    outcome.status = status;
    outcome.peakRssKib = usage.ru_maxrss;
    const auto ms = [](const timeval &t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    outcome.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    return true;
}

// The first top-level window the program maps, or XCB_WINDOW_NONE if the program ends or the
// time runs out first.
xcb_window_t waitForMappedWindow(xcb_connection_t *connection, const Atoms &atoms, pid_t pid,
    const char *windowClass, Clock::time_point deadline, Outcome &outcome, bool &ended)
{
    pollfd connectionFd { xcb_get_file_descriptor(connection), POLLIN, 0 };
    while (Clock::now() < deadline) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            xcb_window_t window = XCB_WINDOW_NONE;
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                if (!map->override_redirect) {
                    window = map->window;
                }
            }
            std::free(event);
            if (window != XCB_WINDOW_NONE
                && isProgramsWindow(connection, atoms, window, pid, windowClass)) {
                return window;
            }
        }
        if (xcb_connection_has_error(connection)) {
            return XCB_WINDOW_NONE;
        }
        if (reaped(pid, outcome)) {
            ended = true;
            return XCB_WINDOW_NONE;
        }
        poll(&connectionFd, 1, 10);
    }
    return XCB_WINDOW_NONE;
}

void sendDeleteWindow(xcb_connection_t *connection, const Atoms &atoms, xcb_window_t window)
{
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atoms.wmProtocols;
    message.data.data32[0] = atoms.wmDeleteWindow;
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(
        connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
}

bool waitForEnd(pid_t pid, Clock::time_point deadline, Outcome &outcome)
{
    while (Clock::now() < deadline) {
        if (reaped(pid, outcome)) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

void killAndReap(pid_t pid)
{
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

} // namespace

int main(int argc, char *argv[])
{
    const Options options = parseOptions(argc, argv);
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fputs("window_probe: cannot open the X display\n", stderr);
        return 2;
    }
    fcntl(xcb_get_file_descriptor(connection), F_SETFD, FD_CLOEXEC);
    const Atoms atoms { internAtom(connection, "_NET_WM_PID"), internAtom(connection, "WM_CLASS"),
        internAtom(connection, "WM_PROTOCOLS"), internAtom(connection, "WM_DELETE_WINDOW") };
    // Top-level windows are children of the root: their mapping shows there.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t selected
        = xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask);
    std::free(xcb_request_check(connection, selected));

    const Clock::time_point start = Clock::now();
    const Clock::time_point deadline = start + std::chrono::seconds(options.timeoutS);
    pid_t pid = 0;
    if (posix_spawnp(&pid, options.command[0], nullptr, nullptr, options.command, environ) != 0) {
        std::fprintf(stderr, "window_probe: cannot start %s\n", options.command[0]);
        return 2;
    }

    Outcome outcome;
    bool ended = false;
    const xcb_window_t window = waitForMappedWindow(
        connection, atoms, pid, options.windowClass, deadline, outcome, ended);
    const double mapMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (window == XCB_WINDOW_NONE) {
        std::fputs(ended ? "window_probe: the program ended without showing a window\n"
                         : "window_probe: no window appeared in time\n",
            stderr);
        if (!ended) {
            killAndReap(pid);
        }
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(options.lingerMs));
    sendDeleteWindow(connection, atoms, window);
    if (!waitForEnd(pid, deadline, outcome)) {
        std::fputs("window_probe: the program did not end after its window was closed\n", stderr);
        killAndReap(pid);
        return 1;
    }
    xcb_disconnect(connection);

    const int exitCode = WIFEXITED(outcome.status) ? WEXITSTATUS(outcome.status) : -1;
    std::printf("%.1f %ld %d %.1f\n", mapMs, outcome.peakRssKib, exitCode, outcome.cpuMs);
    if (exitCode != 0) {
        std::fprintf(stderr, "window_probe: the program ended abnormally (wait status %d)\n",
            outcome.status);
        return 1;
    }
    return 0;
}
