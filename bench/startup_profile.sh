#!/bin/sh
# The start-up's instructions, which other load on the machine does not move: koltsemer and
# bench/bare_window --text, each run once under callgrind on a virtual X display until
# tools/window_probe sees its window mapped and closes it. The profile is cut where the event loop
# starts: the part before it is the work until the first frame can be drawn (the window is
# mapped during it, when show() returns); the part after it draws and closes. Prints both parts'
# totals for both programs, their ratios, and the functions (with what they call) that cost
# koltsemer the most before the event loop; the profiles are kept in OUT_DIR for
# callgrind_annotate.
#
#   sh bench/startup_profile.sh [BUILD_DIR [OUT_DIR]]   defaults: build/, a new temporary directory
set -eu
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
out=${2:-$(mktemp -d)}
mkdir -p "$out"
out=$(cd "$out" && pwd)

if [ -z "${KOLTSEMER_BENCH_DISPLAY:-}" ]; then
    exec tools/with-xvfb env KOLTSEMER_BENCH_DISPLAY=1 sh bench/startup_profile.sh "$build" "$out"
fi
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"

total() { # profile file
    callgrind_annotate "$1" | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }'
}
# Writes NAME.before (until the event loop) and NAME.after (the rest); prints both totals.
profile() { # name program [argument]
    name=$1
    shift
    rm -f "$out/$name".*
    "$build/tools/window_probe" --linger 0 --timeout 300 \
        valgrind --tool=callgrind --dump-before='QCoreApplication::exec*' \
        --callgrind-out-file="$out/$name.callgrind" "$@" >/dev/null 2>"$out/$name.log"
    mv "$out/$name.callgrind.1" "$out/$name.before"
    mv "$out/$name.callgrind" "$out/$name.after"
    echo "$(total "$out/$name.before") $(total "$out/$name.after")"
}
k=$(profile koltsemer "$build/src/koltsemer")
t=$(profile bare_text "$build/bench/bare_window" --text)
awk -v k="$k" -v t="$t" 'BEGIN {
    split(k, kp, " "); split(t, tp, " ")
    printf "Instructions (M)        before the event loop   drawing and closing\n"
    printf "  koltsemer             %21.1f %21.1f\n", kp[1] / 1e6, kp[2] / 1e6
    printf "  bare window + text    %21.1f %21.1f\n", tp[1] / 1e6, tp[2] / 1e6
    printf "  ratio                 %21.2f %21.2f\n", kp[1] / tp[1], kp[2] / tp[2]
    printf "  koltsemer more by     %+21.1f %+21.1f\n", (kp[1] - tp[1]) / 1e6, (kp[2] - tp[2]) / 1e6
}'
echo "koltsemer before the event loop, inclusive, the largest of its own code and what it calls:"
callgrind_annotate --inclusive=yes "$out/koltsemer.before" |
    grep -E '^ *[0-9,]+ \(' | grep -vE 'PROGRAM TOTALS|ld-linux|libc.so|\(below main\)' |
    grep -E 'koltsemer\]|QApplication::QApplication|QWidget::show\(\)|QIcon::QIcon|hasFamily' |
    head -25 | cut -c1-150
echo "Profiles in $out"
