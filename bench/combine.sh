#!/bin/sh
# One `koltsemer combine` call against one `koltsemer --version` call, for E24, E96 and E192 over
# the bands' decades: a person calling it once from a shell waits for the start and the tables the
# target needs. Pairs of starts, alternately (combine, then --version), each combine on a random
# target spread evenly on a logarithmic scale from 1 Ом to 10 МОм; after one unmeasured start each.
# Reports per series the median of the paired ratios and the medians of both; targets: E24 and E96
# at most 2 x, E192 at most 4 x. Not a test: run it on a quiet machine.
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
now() { date +%s%N; }

median() { # file column
    cut -d' ' -f"$2" "$1" | sort -g | awk '{ v[NR] = $1 }
        END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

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
for series in E24 E96 E192; do
    "$koltsemer" combine 1000 --series "$series" >/dev/null
    : >"$work/$series"
    while read -r target; do
        start=$(now)
        "$koltsemer" combine "$target" --series "$series" >/dev/null
        middle=$(now)
        "$koltsemer" --version >/dev/null
        end=$(now)
        awk -v c=$((middle - start)) -v v=$((end - middle)) \
            'BEGIN { printf "%.3f %.3f %.4f\n", c / 1e6, v / 1e6, c / v }' >>"$work/$series"
    done <"$work/targets"
    awk -v s="$series" -v c="$(median "$work/$series" 1)" -v v="$(median "$work/$series" 2)" \
        -v r="$(median "$work/$series" 3)" 'BEGIN {
        limit = s == "E192" ? 4 : 2
        printf "  %-5s %8.1f %8.1f   %.2f x (target <= %d): %s\n", s, c, v, r, limit,
            r <= limit ? "met" : "NOT met"
    }'
done
