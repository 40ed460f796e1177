# shellcheck shell=sh
# Sourced by the shell benchmarks: the median of one space-separated column of a file, and the
# paired starts of a command against `koltsemer --version`.
median() { # file column
    cut -d' ' -f"$2" "$1" | sort -g | awk '{ v[NR] = $1 }
        END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# The command against `koltsemer --version`, alternately, one pair for each line of the targets
# file on standard input, timed by bench/paired_starts, after one unmeasured pair on the warm-up
# line. Prints the medians of the command, of --version and of their paired ratio, in ms.
paired_medians() { # build-dir targets-file warm-up-line command...
    paired_build=$1 paired_targets=$2 paired_warm_up=$3
    shift 3
    echo "$paired_warm_up" | "$paired_build/bench/paired_starts" "$@" \
        --vs "$paired_build/src/koltsemer" --version >/dev/null
    "$paired_build/bench/paired_starts" "$@" --vs "$paired_build/src/koltsemer" --version \
        <"$paired_targets" | awk '{ printf "%s %s %.4f\n", $1, $2, $1 / $2 }' >"$paired_targets.times"
    echo "$(median "$paired_targets.times" 1) $(median "$paired_targets.times" 2)" \
        "$(median "$paired_targets.times" 3)"
}
