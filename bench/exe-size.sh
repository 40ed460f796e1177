#!/bin/sh
# What takes the room in the Windows program file: links build-windows/src/koltsemer.exe once
# more, with the same command as the build and a linker map beside it (the build's own file is
# left alone), and sums the bytes each library or object puts into the sections the stripped file
# keeps (code, data, unwind tables, relocations; not .bss, not the debugging sections). Prints the
# sections of the stripped file, the sums by library, the largest objects and our own share.
# Run scripts/build-windows first.
#
# What it shows (14.7 MB stripped): Qt Widgets, Gui and Core over a fifth each, the C++ library a
# fifteenth (its locale and stream classes, which Qt Widgets asks for, and the floating-point
# to_chars of the core), the bundled HarfBuzz, FreeType, PCRE2, libjpeg and libpng, the windows
# platform plugin, and Qt's style pictures; our own code and resources about 4 %. Already in
# place: Qt's static build compiles everything, ours included, with one section per function and
# datum and links with --gc-sections; only the three plugins the program needs are linked (the
# windows platform, the windowsvista style, JPEG for the about window's portrait; PNG and BMP are
# built into Qt Gui). GNU ld has no identical-code folding for Windows programs. What remains
# would take a Qt built with fewer features or a change of the code.
#
#   sh bench/exe-size.sh [TOP]      TOP: how many of the largest objects to list (default 25)
set -eu
cd "$(dirname "$0")/../build-windows"
top=${1:-25}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

link=$(ninja -t commands src/koltsemer.exe | tail -n 1 | sed 's/^: && //; s/ && :$//')
link=$(echo "$link" | sed "s| -o src/koltsemer.exe | -o $work/koltsemer.exe -Wl,-Map,$work/map |;
    s| -Wl,--out-implib,[^ ]*||")
nice -n 10 sh -c "$link"
x86_64-w64-mingw32-strip -o "$work/stripped.exe" "$work/koltsemer.exe"

echo "koltsemer.exe, stripped: $(stat -c %s "$work/stripped.exe") bytes"
echo
echo "Sections of the stripped file (bytes):"
x86_64-w64-mingw32-size -A -d "$work/stripped.exe" | awk '$1 ~ /^\./ && $1 != ".bss" && $2 > 0 {
    printf "  %-18s %10d\n", $1, $2 }'

# The map lists each input section as " NAME ADDRESS SIZE FILE", or its name alone on one line
# and the rest on the next when the name is long; output sections start in the first column.
awk '
function hex(s,    i, n, c) {
    n = 0
    s = tolower(substr(s, 3))
    for (i = 1; i <= length(s); i++) {
        c = index("0123456789abcdef", substr(s, i, 1)) - 1
        n = n * 16 + c
    }
    return n
}
/^Linker script and memory map/ { inmap = 1; next }
!inmap { next }
/^\.[^ ]/ { keep = $1 !~ /^\.(bss|debug|zdebug|stab)/; pending = 0; next }
/^\/DISCARD\// { keep = 0; next }
!keep { next }
/^ \./ {
    if (NF == 1) { pending = 1; next }
    if (NF >= 4 && $2 ~ /^0x/) { bytes[$4] += hex($3) }
    pending = 0
    next
}
pending && $1 ~ /^0x/ && NF >= 3 { bytes[$3] += hex($2) }
{ pending = 0 }
END { for (f in bytes) if (bytes[f] > 0) printf "%d %s\n", bytes[f], f }
' "$work/map" >"$work/objects"

# A library member "…/libX.a(member.obj)" counts for libX.a; a loose object for itself.
sed 's|(\(.*\))$| \1|' "$work/objects" | awk '{ n = split($2, p, "/"); print $1, p[n] }' |
    awk '{ s[$2] += $1; t += $1 } END {
        for (k in s) printf "%d %s\n", s[k], k
        printf "%d (all)\n", t }' | sort -rn >"$work/libraries"
echo
echo "By library or object (KiB, share of the mapped total):"
total=$(awk '$2 == "(all)" { print $1 }' "$work/libraries")
awk -v total="$total" '$2 != "(all)" && $1 >= 4096 {
    printf "  %-34s %8.0f %6.1f %%\n", $2, $1 / 1024, 100 * $1 / total }' "$work/libraries"
awk -v total="$total" '$2 != "(all)" && $1 < 4096 { n++; s += $1 } END {
    printf "  %-34s %8.0f %6.1f %%   (%d small ones)\n", "the rest", s / 1024, 100 * s / total, n
    printf "  %-34s %8.0f\n", "total", total / 1024 }' "$work/libraries"

echo
echo "Largest objects (KiB):"
sort -rn "$work/objects" | head -n "$top" | awk '{ n = split($2, p, "/")
    printf "  %8.0f  %s\n", $1 / 1024, p[n] }'

echo
awk -v total="$total" '$2 ~ /koltsemer|^main\.cpp\.obj|^qrc_(reference|about|icons)\./ { s += $1 }
    END { printf "Our own code and resources: %.0f KiB (%.1f %%)\n", s / 1024, 100 * s / total }' \
    "$work/libraries"
