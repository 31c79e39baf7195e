#!/usr/bin/env bash
# The real binary and its display: one that cannot be reached, one that goes away while the window
# is open, and one without a session bus, after which nothing of the program's is left running.
# Usage: display_e2e.sh ADDER WM_REQUEST
set -euo pipefail
adder=$1
wm_request=$2
here=$(cd "$(dirname "$0")" && pwd)

# The last case counts what is left in a PID namespace of its own, where only the test's processes
# are; a user other than root makes it inside a user namespace of its own, as themselves.
if [[ "${DISPLAY_E2E_NAMESPACE:-}" != 1 ]]; then
    userns=()
    (($(id -u) == 0)) || userns=(--user --map-current-user)
    exec env DISPLAY_E2E_NAMESPACE=1 unshare "${userns[@]}" --pid --fork --mount --mount-proc bash "$0" "$@"
fi

source "$here/session.sh"
passed=0
unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME

# A display that isn't there, and none at all: one plain line and exit code 1, no abort.
for display in :97 ""; do
    rc=0
    if [[ -n "$display" ]]; then
        DISPLAY=$display "$adder" >"$work/out" 2>"$work/err" || rc=$?
        expected="adder: cannot open display $display"
    else
        env -u DISPLAY "$adder" >"$work/out" 2>"$work/err" || rc=$?
        expected="adder: cannot open display (DISPLAY is not set)"
    fi
    ((rc == 1)) || fail "display '$display': exit code $rc, not 1; stderr: $(cat "$work/err")"
    [[ "$(cat "$work/err")" == "$expected" ]] || fail "display '$display': stderr is not the one line '$expected': $(cat "$work/err")"
    [[ ! -s "$work/out" ]] || fail "display '$display': printed on stdout: $(cat "$work/out")"
    passed=$((passed + 1))
done

# The start command passes the same line and code on.
rc=0
DISPLAY=:97 BUILD_DIR=$(dirname "$adder") bash "$here/../../scripts/start" >"$work/out" 2>"$work/err" || rc=$?
if grep -q "^Starting" "$work/out"; then
    ((rc == 1)) || fail "scripts/start on a display that isn't there: exit code $rc, not 1"
    grep -qx "adder: cannot open display :97" "$work/err" || fail "scripts/start did not pass the line on: $(cat "$work/err")"
    passed=$((passed + 1))
fi

# A display that goes away while the window is open: exit code 1, no crash, and one line that says
# it is the program's.
start_display 1024x768
xvfb=${pids[-1]}
mkdir -p -m 700 "$work/runtime"
# The toolkit ends the program from where it found the display gone, with every object alive: a
# leak check at that exit would report the system libraries' memory, so it is not asked for here.
XDG_RUNTIME_DIR="$work/runtime" ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$adder" >"$work/adder.log" 2>&1 &
adder_pid=$!
pids+=($adder_pid)
wait_window "$caption" >/dev/null || fail "the main window did not appear: $(cat "$work/adder.log")"
kill "$xvfb"
rc=0
wait_exit "$adder_pid" || rc=$?
((rc == 1)) || fail "after the display went away: exit code $rc, not 1: $(cat "$work/adder.log")"
[[ $(wc -l <"$work/adder.log") -eq 1 && "$(cat "$work/adder.log")" == "adder: "* ]] ||
    fail "after the display went away it did not print one line of its own: $(cat "$work/adder.log")"
passed=$((passed + 1))

# The start command on a display, with no runtime folder set (as root, or through su): what it
# prints is its own lines, no warning of the toolkit's among them.
start_display 1024x768
env -u XDG_RUNTIME_DIR BUILD_DIR="$(dirname "$adder")" bash "$here/../../scripts/start" >"$work/out" 2>"$work/err" &
start_pid=$!
window=$(wait_window "$caption") || fail "the start command opened no window: $(cat "$work/out" "$work/err")"
"$wm_request" close "$window"
rc=0
wait_exit "$start_pid" || rc=$?
((rc == 0)) || fail "the start command, closed: exit code $rc: $(cat "$work/err")"
grep -q "^Starting" "$work/out" || fail "the start command did not say it was starting: $(cat "$work/out")"
others=$(cat "$work/out" "$work/err" | grep -v -e '^Setting up\.\.\.$' -e '^Building\.\.\.$' -e '^Starting ' || true)
[[ -z "$others" ]] || fail "the start command printed lines of others: $others"
passed=$((passed + 1))

# No session bus and no runtime folder, as su or a service leaves them: the program says nothing of
# the toolkit's, makes the runtime folder the toolkit would fall back to, and starts no bus, so that
# nothing is left once it has ended.
start_display 1024x768
mkdir -p "$work/tmp"
env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" "$adder" >"$work/adder.log" 2>&1 &
adder_pid=$!
window=$(wait_window "$caption") || fail "the main window did not appear without a session bus: $(cat "$work/adder.log")"
"$wm_request" close "$window"
rc=0
wait_exit "$adder_pid" || rc=$?
((rc == 0)) || fail "closed without a session bus: exit code $rc: $(cat "$work/adder.log")"
[[ ! -s "$work/adder.log" ]] || fail "without a runtime folder it printed: $(cat "$work/adder.log")"
[[ "$(stat -c %a "$work/tmp/runtime-$(id -un)" 2>&1)" == 700 ]] ||
    fail "no runtime folder of mode 700: $(ls -la "$work/tmp")"
left=$(pgrep -a 'dbus-launch|dbus-daemon' || true)
[[ -z "$left" ]] || fail "left running after the program ended: $left"
passed=$((passed + 1))

echo "$passed passed, 0 failed"
