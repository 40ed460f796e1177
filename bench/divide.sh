#!/bin/sh
# One `koltsemer divide 5V VOUT` call against one `koltsemer --version` call, for E24, E96 and E192
# with up to three parts (the default) over the default range of R1 + R2: a person calling it once
# from a shell waits for the start and whatever the search needs. Pairs of starts, alternately,
# timed by bench/paired_starts, each on a random Vout from 0,05 to 4,95 V; after one unmeasured
# start each. Reports per series the median of the paired ratios and the medians of both; target:
# E24 and E96 at most 2 x (E192 for comparison). Not a test: run it on a quiet machine.
#
#   sh bench/divide.sh [BUILD_DIR [PAIRS [SEED]]]   BUILD_DIR defaults to build/, PAIRS to 31
set -eu
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
pairs=${2:-31}
seed=${3:-$(date +%s)}
koltsemer=$build/src/koltsemer

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck source=bench/median.sh
. bench/median.sh

# Vout in millivolts with three figures.
awk -v n="$pairs" -v seed="$seed" 'BEGIN {
    srand(seed)
    for (i = 0; i < n; i++) {
        printf "%dmV\n", 50 + int(4900 * rand())
    }
}' >"$work/targets"

"$koltsemer" --version >/dev/null
echo "Seed $seed, $pairs pairs per series; ms: median of divide, of --version, of the ratio"
for series in E24 E96 E192; do
    # shellcheck disable=SC2046 # three numbers
    set -- $(paired_medians "$build" "$work/targets" 1000mV "$koltsemer" divide \
        --series "$series" 5V)
    awk -v s="$series" -v c="$1" -v v="$2" -v r="$3" 'BEGIN {
        printf "  %-5s %8.1f %8.1f   %.2f x", s, c, v, r
        if (s == "E192") {
            printf " (no target)\n"
        } else {
            printf " (target <= 2): %s\n", r <= 2 ? "met" : "NOT met"
        }
    }'
done
