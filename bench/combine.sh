#!/bin/sh
# One `koltsemer combine` call against one `koltsemer --version` call, for E24, E96 and E192 over
# the bands' decades: a person calling it once from a shell waits for the start and whatever the
# search needs. Pairs of starts, alternately (combine, then --version), timed by
# bench/paired_starts, each combine on a random target spread evenly on a logarithmic scale from
# 1 Ом to 10 МОм; after one unmeasured start each. Reports per series the median of the paired
# ratios and the medians of both; targets: E24 and E96 at most 2 x, E192 at most 4 x. Then the
# same with --all, which prints the best of every part count and so always searches four parts
# (for comparison; no target). Not a test: run it on a quiet machine.
#
#   sh bench/combine.sh [BUILD_DIR [PAIRS [SEED]]]   BUILD_DIR defaults to build/, PAIRS to 31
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

# Whole ohms with three figures, so that the target is seldom a standard value itself.
awk -v n="$pairs" -v seed="$seed" 'BEGIN {
    srand(seed)
    for (i = 0; i < n; i++) {
        v = 10 ^ (7 * rand())
        e = int(log(v) / log(10)) - 2
        printf "%d\n", int(v / 10 ^ e) * 10 ^ e
    }
}' >"$work/targets"

"$koltsemer" --version >/dev/null
echo "Seed $seed, $pairs pairs per series; ms: median of combine, of --version, of the ratio"
for all in "" --all; do
    for series in E24 E96 E192; do
        name=$series${all:+ $all}
        # shellcheck disable=SC2046,SC2086 # three numbers; $all is one word or none
        set -- $(paired_medians "$build" "$work/targets" 1000 "$koltsemer" combine \
            --series "$series" $all)
        awk -v s="$name" -v all="$all" -v c="$1" -v v="$2" -v r="$3" 'BEGIN {
            limit = s ~ /^E192/ ? 4 : 2
            verdict = r <= limit ? "met" : "NOT met"
            printf "  %-11s %8.1f %8.1f   %.2f x", s, c, v, r
            if (all == "") {
                printf " (target <= %d): %s\n", limit, verdict
            } else {
                printf " (four parts searched; no target)\n"
            }
        }'
    done
done
