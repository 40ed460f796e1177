#!/bin/sh
# The program writes no files. It runs with a home, XDG base directories, a temporary directory
# and a working directory of its own, all empty, on a virtual X display of its own; it shows its
# main window, which is then closed as the window manager's close box would close it, and must
# end normally. Afterwards every one of those directories must still be empty.
#
# One entry is tolerated and reported: $XDG_CACHE_HOME/fontconfig, the font library's cache,
# which fontconfig writes for any program when the system's font caches are out of date. Nothing
# else counts as someone else's: whatever the Qt platform code writes on our behalf is ours.
#
# Usage: writes_nothing.sh WITH_XVFB WINDOW_PROBE PROGRAM
set -eu
with_xvfb=$1
probe=$2
program=$3

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
for dir in home config cache data state runtime tmp work; do
    mkdir -m 700 "$root/$dir"
done

# A clean environment: nothing of the caller's session may point the program elsewhere.
"$with_xvfb" sh -c 'cd "$1/work" && exec env -i PATH="$PATH" DISPLAY="$DISPLAY" LANG=C.UTF-8 \
    HOME="$1/home" XDG_CONFIG_HOME="$1/config" XDG_CACHE_HOME="$1/cache" \
    XDG_DATA_HOME="$1/data" XDG_STATE_HOME="$1/state" XDG_RUNTIME_DIR="$1/runtime" \
    TMPDIR="$1/tmp" "$2" --linger 1000 "$3"' sh "$root" "$probe" "$program"

if [ -d "$root/cache/fontconfig" ]; then
    echo "note: fontconfig wrote its font cache (the system's caches are out of date)"
    rm -rf "$root/cache/fontconfig"
fi
written=$(cd "$root" && find . -mindepth 2)
if [ -n "$written" ]; then
    echo "The program left files behind:"
    echo "$written"
    exit 1
fi
echo "Nothing was written."
