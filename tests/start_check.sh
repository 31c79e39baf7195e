#!/usr/bin/env bash
# The start command's own messages, in a plain environment without a locale (the C locale), as su or
# a service gives it: without a display it says so in one sentence and exits 1, building nothing;
# when the build fails it says so, shows the end of its log, and exits 1.
# Usage: start_check.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
plain=(env -i PATH="$PATH" HOME="$HOME")

rc=0
"${plain[@]}" BUILD_DIR="$work/none" bash "$source_dir/scripts/start" >"$work/out" 2>"$work/err" || rc=$?
((rc == 1)) || fail "without a display: exit code $rc"
grep -qx 'scripts/start: no graphical display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).' "$work/err" ||
    fail "without a display it said: $(cat "$work/out" "$work/err")"
[[ ! -e "$work/none" ]] || fail "without a display it began a build"

# A build folder whose cache is not CMake's: the build fails at once.
mkdir -p "$work/broken"
echo 'not a cache' >"$work/broken/CMakeCache.txt"
rc=0
"${plain[@]}" DISPLAY=:0 BUILD_DIR="$work/broken" bash "$source_dir/scripts/start" >"$work/out" 2>"$work/err" || rc=$?
((rc == 1)) || fail "with a failing build: exit code $rc"
grep -q "^scripts/start: the build failed; the end of $work/broken/start.log:" "$work/err" ||
    fail "with a failing build it said: $(cat "$work/out" "$work/err")"
grep -q '^Building' "$work/out" || fail "the start command did not say it was building"
echo "1 passed, 0 failed"
