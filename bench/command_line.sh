#!/bin/sh
# Command-line benchmarks. Not tests: other load on the machine moves the figures, so run them on
# a quiet one.
#   1. One million lines of colours, in every band count, piped through `koltsemer decode`: the
#      whole process's wall time per line (target: at most 1 µs).
#   2. One million SMD codes of every scheme (three and four digits, with R, EIA-96, L, ambiguous
#      ones) piped through `koltsemer smd`: wall time per line (target: at most 1 µs).
#   3. One `koltsemer decode …` call against one call of bench/bare_cli, a Qt Core program that
#      only parses its arguments (the floor for a Qt command-line tool): RUNS starts of each,
#      alternately, after one unmeasured start each; the medians and their ratio.
#
#   sh bench/command_line.sh [BUILD_DIR [RUNS]]      BUILD_DIR defaults to build/, RUNS to 21
set -eu
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
runs=${2:-21}
koltsemer=$build/src/koltsemer
bare=$build/bench/bare_cli

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

now() { date +%s%N; }

awk 'BEGIN {
    split("коричневый красный оранжевый жёлтый зелёный голубой фиолетовый серый белый", d, " ")
    split("black brown red orange yellow green blue violet grey white", e, " ")
    split("SR GD BK BN RD OG YE GN BU VT GY WH", m, " ")
    split("silver gold brown red green blue violet grey", t, " ")
    for (i = 0; i < 1000000; i++) {
        a = d[i % 9 + 1]; b = e[int(i / 9) % 10 + 1]; c = m[int(i / 90) % 12 + 1]
        tol = t[int(i / 7) % 8 + 1]
        if (i % 3 == 0) print a, b, c, tol
        else if (i % 3 == 1) print a, b, "-", c, tol
        else print a, b, e[i % 10 + 1], c, tol, "red"
    }
}' >"$work/lines"
lines=$(wc -l <"$work/lines")

LC_ALL=C.UTF-8 "$koltsemer" decode <"$work/lines" >/dev/null
start=$(now)
LC_ALL=C.UTF-8 "$koltsemer" decode <"$work/lines" >"$work/answers"
end=$(now)
errors=$(grep -c '^$' "$work/answers" || true)
awk -v n="$lines" -v ns="$((end - start))" -v errors="$errors" 'BEGIN {
    printf "decode, %d lines piped: %.3f s, %.3f us per line (target 1 us); %d lines not decoded\n",
        n, ns / 1e9, ns / 1e3 / n, errors
}'

awk 'BEGIN {
    split("Z Y R X S A B H C D E F", letter, " ")
    for (i = 0; i < 1000000; i++) {
        k = i % 6
        if (k == 0) printf "%d%d%d\n", i % 9 + 1, int(i / 9) % 10, int(i / 90) % 10
        else if (k == 1) printf "%d%d%d%d\n", i % 9 + 1, int(i / 9) % 10, int(i / 90) % 10, int(i / 900) % 10
        else if (k == 2) printf "%02d%s\n", i % 96 + 1, letter[int(i / 96) % 12 + 1]
        else if (k == 3) printf "%dR%d\n", i % 9 + 1, int(i / 9) % 10
        else if (k == 4) printf "%d%dR\n", i % 9 + 1, int(i / 9) % 10
        else printf "%d%dL\n", i % 9 + 1, int(i / 9) % 10
    }
}' >"$work/codes"
codes=$(wc -l <"$work/codes")
LC_ALL=C.UTF-8 "$koltsemer" smd <"$work/codes" >/dev/null
start=$(now)
LC_ALL=C.UTF-8 "$koltsemer" smd <"$work/codes" >"$work/readings"
end=$(now)
errors=$(grep -c '^$' "$work/readings" || true)
awk -v n="$codes" -v ns="$((end - start))" -v errors="$errors" 'BEGIN {
    printf "smd, %d codes piped: %.3f s, %.3f us per line (target 1 us); %d codes not read\n",
        n, ns / 1e9, ns / 1e3 / n, errors
}'

one() { # program: wall nanoseconds of one call, appended to $work/<name>
    name=$1
    shift
    start=$(now)
    "$@" >/dev/null
    end=$(now)
    echo "$((end - start))" >>"$work/$name"
}
one warm "$koltsemer" decode brown black red gold
one warm "$bare" brown black red gold
i=0
while [ "$i" -lt "$runs" ]; do
    one koltsemer "$koltsemer" decode brown black red gold
    one bare "$bare" brown black red gold
    i=$((i + 1))
done
median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
awk -v k="$(median "$work/koltsemer")" -v b="$(median "$work/bare")" -v runs="$runs" 'BEGIN {
    printf "one decode call: median %.2f ms; bare Qt Core program: %.2f ms; ratio %.2f (%d runs)\n",
        k / 1e6, b / 1e6, k / b, runs
}'
