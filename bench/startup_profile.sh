#!/bin/sh
# The start-up's instructions, which other load on the machine does not move: koltsemer and
# bench/bare_window --text, each run once under callgrind on a virtual X display from start until
# tools/window_probe sees its window mapped and closes it (so the closing is counted too, alike
# for both). Prints both totals, their ratio and the functions (with what they call) that cost
# koltsemer the most; the profiles are kept in OUT_DIR for callgrind_annotate.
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

profile() { # name program [argument]
    name=$1
    shift
    "$build/tools/window_probe" --linger 0 --timeout 300 \
        valgrind --tool=callgrind --callgrind-out-file="$out/$name.callgrind" "$@" \
        >/dev/null 2>"$out/$name.log"
    callgrind_annotate "$out/$name.callgrind" | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }'
}
k=$(profile koltsemer "$build/src/koltsemer")
t=$(profile bare_text "$build/bench/bare_window" --text)
awk -v k="$k" -v t="$t" 'BEGIN {
    printf "Instructions until the window is mapped and closed:\n"
    printf "  koltsemer          %12.1f M\n  bare window + text %12.1f M\n", k / 1e6, t / 1e6
    printf "  ratio %.2f, %+.1f M\n", k / t, (k - t) / 1e6
}'
echo "koltsemer, inclusive, the largest:"
callgrind_annotate --inclusive=yes "$out/koltsemer.callgrind" | grep -E '^ *[0-9,]+ \(' | head -25 |
    cut -c1-150
echo "Profiles in $out"
