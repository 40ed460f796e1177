#!/bin/sh
# The Windows resource script compiles, and what lands in the program file is right: the version
# record carries the project version, Russian texts arrive as the right UTF-16 (they come out as
# mojibake without the code page pragma), the icon is MAINICON, one 48 x 48 image of 256
# colours, and the manifest asks for per-monitor DPI awareness and UTF-8 as the code page. The
# compiled resources are read back in text form with the same tool.
#
# Usage: windows_resources.sh WINDRES PREPROCESSOR RC_FILE ICO_FILE MAJOR.MINOR.PATCH
set -eu
windres=$1
preprocessor=$2
rc=$3
ico=$4
version=$5

major=${version%%.*}
rest=${version#*.}
minor=${rest%%.*}
patch=${rest#*.}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The preprocessor is named, as the one windres looks for comes with the cross compiler.
"$windres" --include-dir="$(dirname "$rc")" --preprocessor="$preprocessor" \
    --preprocessor-arg=-E --preprocessor-arg=-xc --preprocessor-arg=-DRC_INVOKED \
    -O res "$rc" "$work/koltsemer.res"
"$windres" -i "$work/koltsemer.res" -O rc >"$work/readback.rc"

failed=0
expect() {
    if ! grep -qF -- "$1" "$work/readback.rc"; then
        echo "missing from the compiled resources: $1"
        failed=1
    fi
}
expect "FILEVERSION $major, $minor, $patch, 0"
expect "PRODUCTVERSION $major, $minor, $patch, 0"
expect 'LANGUAGE 25, 1'
expect 'BLOCK "041904B0"'
expect "VALUE \"FileVersion\", \"$major.$minor.$patch.0\""
expect "VALUE \"ProductVersion\", \"$major.$minor\""
# Кольцемер
expect 'VALUE "ProductName", L"\x041a\x043e\x043b\x044c\x0446\x0435\x043c\x0435\x0440"'
expect 'VALUE "Translation", 0x419, 1200'
expect '"MAINICON" 14 /* RT_GROUP_ICON */'
expect '1 24 /* RT_MANIFEST */'
expect '>PerMonitorV2</dpiAwareness>'
expect '>UTF-8</activeCodePage>'

# Icon directory: reserved, type 1 (icon), one image; its entry: 48, 48, 0 (= 256 colours),
# reserved, one plane, 8 bits per pixel.
header=$(od -An -tu1 -N12 "$ico" | tr -s ' ')
if [ "$header" != " 0 0 1 0 1 0 48 48 0 0 1 0" ] \
    || [ "$(od -An -tu1 -j12 -N2 "$ico" | tr -s ' ')" != " 8 0" ]; then
    echo "the icon file is not one 48 x 48 image of 256 colours: $header"
    failed=1
fi

if [ "$failed" -ne 0 ]; then
    echo "--- compiled resources, read back:"
    grep -v '^  0x' "$work/readback.rc"
fi
exit "$failed"
