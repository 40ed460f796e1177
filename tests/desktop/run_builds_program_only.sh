#!/bin/sh
# The run command builds the program alone: the tests and benchmarks are the test command's.
# A stand-in cmake on PATH records how it is called; the program already built then answers
# --version, so nothing is rebuilt and no display is needed.
#   run_builds_program_only.sh SOURCE_DIR
set -eu
source_dir=$1
stand_in=$(mktemp -d)
trap 'rm -rf "$stand_in"' EXIT
cat >"$stand_in/cmake" <<'STANDIN'
#!/bin/sh
echo "$*" >>"$(dirname "$0")/calls"
STANDIN
chmod +x "$stand_in/cmake"
PATH="$stand_in:$PATH" DISPLAY=:0 sh "$source_dir/scripts/run" --version >/dev/null
build_call=$(grep -- '--build' "$stand_in/calls")
if [ "$build_call" != "--build build --target koltsemer" ]; then
    echo "scripts/run builds with «cmake $build_call», not the program alone"
    exit 1
fi
