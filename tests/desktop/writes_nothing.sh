#!/bin/sh
# The program writes no files. It runs with a home, XDG base directories, a temporary directory
# and a working directory of its own, all empty, on a virtual X display of its own; it shows its
# main window, which is then closed as the window manager's close box would close it, and must
# end normally. Afterwards every one of those directories must still be empty.
#
# It does so in each of these sessions:
#   bus            a session bus, as every desktop session has (dbus-run-session); the bus keeps
#                  its own files in a runtime directory of its own, outside the checked ones
#   dead-bus       the session bus address points at nothing
#   no-runtime     a session bus, but no XDG_RUNTIME_DIR
# Without any bus address the D-Bus library launches a bus of its own and writes its address
# under the home; no desktop session lacks a bus, so that is not a row.
#
# Tolerated and reported, as someone else's:
#   - $XDG_CACHE_HOME/fontconfig, the font library's cache, which fontconfig writes for any
#     program when the system's font caches are out of date;
#   - in the no-runtime session, an empty $TMPDIR/runtime-<user>: Qt's stand-in for the missing
#     runtime directory, which QStandardPaths makes for every application.
# Whatever else appears is ours.
#
# Usage: writes_nothing.sh WITH_XVFB WINDOW_PROBE PROGRAM
set -eu

# Inner step: the probe on the program in a clean environment, so that nothing of the caller's
# session may point the program elsewhere; only the bus address is handed on.
if [ "$1" = --clean-run ]; then
    root=$2 probe=$3 program=$4
    shift 4
    cd "$root/work"
    exec env -i PATH="$PATH" DISPLAY="$DISPLAY" LANG=C.UTF-8 HOME="$root/home" \
        XDG_CONFIG_HOME="$root/config" XDG_CACHE_HOME="$root/cache" XDG_DATA_HOME="$root/data" \
        XDG_STATE_HOME="$root/state" TMPDIR="$root/tmp" \
        DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" "$@" "$probe" --linger 1000 "$program"
fi

with_xvfb=$1
probe=$2
program=$3
script=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")

root=$(mktemp -d)
bus_dir=$(mktemp -d)
trap 'rm -rf "$root" "$bus_dir"' EXIT
failed=0

run_session() { # name
    rm -rf "${root:?}"/*
    for dir in home config cache data state runtime tmp work; do
        mkdir -m 700 "$root/$dir"
    done
    runtime="XDG_RUNTIME_DIR=$root/runtime"
    case $1 in
    dead-bus)
        DBUS_SESSION_BUS_ADDRESS="unix:path=$root/no-bus" "$with_xvfb" \
            sh "$script" --clean-run "$root" "$probe" "$program" "$runtime"
        ;;
    *)
        [ "$1" = no-runtime ] && runtime=""
        # shellcheck disable=SC2086
        XDG_RUNTIME_DIR="$bus_dir" "$with_xvfb" dbus-run-session -- \
            sh "$script" --clean-run "$root" "$probe" "$program" $runtime
        ;;
    esac

    if [ -d "$root/cache/fontconfig" ]; then
        echo "$1: note: fontconfig wrote its font cache (the system's caches are out of date)"
        rm -rf "$root/cache/fontconfig"
    fi
    qt_runtime="$root/tmp/runtime-$(id -un)"
    if [ "$1" = no-runtime ] && [ -d "$qt_runtime" ] && [ -z "$(ls -A "$qt_runtime")" ]; then
        echo "$1: note: Qt made its stand-in runtime directory $(basename "$qt_runtime")"
        rmdir "$qt_runtime"
    fi
    written=$(cd "$root" && find . -mindepth 2)
    if [ -n "$written" ]; then
        echo "$1: the program left files behind:"
        echo "$written"
        failed=1
    else
        echo "$1: nothing was written."
    fi
}

for session in bus dead-bus no-runtime; do
    run_session "$session"
done
exit "$failed"
