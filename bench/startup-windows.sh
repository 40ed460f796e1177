#!/bin/sh
# Start-up benchmark of the Windows build under Wine: koltsemer.exe against bare_window.exe
# (bench/bare_window.cpp built with the same cross-compiler and static Qt) showing its one line of
# text (--text). Wine is not Windows: its loader, its window system bridge and its fonts cost what
# Windows' do not, so the figures are informative only, for comparing builds of the program on one
# machine, and say nothing of the start-up on Windows.
#
# One Wine server is kept running for the whole run (persistent, in a Wine prefix of its own,
# build-windows/wine-bench), so that each start measures the program, not Wine's start. Each
# program is started once unmeasured, then RUNS times (default 31), alternately, on one virtual X
# display. tools/window_probe (from the Linux build) times each start until the program's window
# is mapped, found by its window class (Wine's windows are the Wine loader's, named after the
# program file), and closes it after a moment. Reports the medians, the ratio and the load. Not a
# test: run it on a quiet machine.
#
#   sh bench/startup-windows.sh [LINUX_BUILD_DIR [RUNS]]    LINUX_BUILD_DIR defaults to build/
#
# Builds build-windows/ first (scripts/build-windows, with the benchmarks configured in).
set -eu
cd "$(dirname "$0")/.."
linux_build=$(cd "${1:-build}" && pwd)
runs=${2:-31}
probe=$linux_build/tools/window_probe
if [ ! -x "$probe" ]; then
    echo "no $probe: build the Linux tree first" >&2
    exit 1
fi

if [ -z "${KOLTSEMER_BENCH_DISPLAY:-}" ]; then
    sh scripts/build-windows -DKOLTSEMER_BENCHMARKS=ON
    nice -n 10 cmake --build build-windows --target bare_window
    exec tools/with-xvfb env KOLTSEMER_BENCH_DISPLAY=1 sh bench/startup-windows.sh \
        "$linux_build" "$runs"
fi

build=$PWD/build-windows
export WINEPREFIX="$build/wine-bench" WINEARCH=win64 WINEDEBUG=-all
# Wine would offer to fetch its .NET and HTML engines; neither is needed.
export WINEDLLOVERRIDES="mscoree,mshtml="
work=$(mktemp -d)
cleanup() {
    wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
wineboot --init >/dev/null 2>&1
wineserver -w
wineserver -p
# The system processes (services, explorer) start with the first program and stay with the server.
wine cmd /c exit >/dev/null 2>&1 || true

measure() { # name program [argument]
    name=$1
    program=$2
    shift 2
    "$probe" --linger 300 --class "$(basename "$program")" wine "$program" "$@" >>"$work/$name"
}
"$probe" --linger 0 --class koltsemer.exe wine "$build/src/koltsemer.exe" >/dev/null
"$probe" --linger 0 --class bare_window.exe wine "$build/bench/bare_window.exe" --text >/dev/null
i=0
while [ "$i" -lt "$runs" ]; do
    measure koltsemer "$build/src/koltsemer.exe"
    measure text "$build/bench/bare_window.exe" --text
    i=$((i + 1))
done

# shellcheck source=bench/median.sh
. bench/median.sh
awk -v runs="$runs" \
    -v km="$(median "$work/koltsemer" 1)" -v tm="$(median "$work/text" 1)" \
    -v kr="$(median "$work/koltsemer" 2)" -v tr="$(median "$work/text" 2)" \
    -v kc="$(median "$work/koltsemer" 4)" -v tc="$(median "$work/text" 4)" 'BEGIN {
    printf "Under Wine (not Windows; informative only), medians of %d starts each\n", runs
    printf "  %-16s %15s %16s %14s\n", "", "window mapped", "peak resident", "processor"
    printf "  %-16s %12.1f ms %12.1f MiB %11.1f ms\n", "koltsemer.exe", km, kr / 1024, kc
    printf "  %-16s %12.1f ms %12.1f MiB %11.1f ms\n", "bare_window.exe", tm, tr / 1024, tc
    printf "Start-up: %.2f x the bare window with one line of text\n", km / tm
}'
echo "Load: $(uptime)"
