#!/usr/bin/env bash
# The real binary and its display: one that cannot be reached, one that takes the connection and
# never answers, one that goes away while the window is open, a Wayland display named but gone beside
# a working X server, and one without a session bus, after which nothing of the program's is left
# running.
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

# A display that takes the connection and never answers: the same line once the check's deadline has
# passed, for X over TCP, an X socket and a Wayland socket. A listener of the test's own takes each
# connection into its backlog and says nothing.
silent() {
    python3 -c '
import socket, sys, time
kind, where = sys.argv[1], sys.argv[2]
if kind == "tcp":
    s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    s.bind(("127.0.0.1", 0))
else:
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    s.bind(where.replace("@", "\0", 1))
s.listen(16)
print(s.getsockname()[1] if kind == "tcp" else "listening", flush=True)
time.sleep(600)' "$@" >"$work/silent.out" 2>&1 &
    pids+=($!)
    poll 30 test -s "$work/silent.out" || fail "the silent listener did not start: $(cat "$work/silent.out")"
}
mkdir -p -m 700 "$work/silent-runtime"
for kind in tcp x-socket wayland; do
    : >"$work/silent.out"
    case $kind in
    tcp)
        silent tcp -
        setting=(DISPLAY="127.0.0.1:$(($(cat "$work/silent.out") - 6000))") ;;
    x-socket)
        silent unix "@/tmp/.X11-unix/X$((27000 + $$ % 1000))"
        setting=(DISPLAY=":$((27000 + $$ % 1000))") ;;
    wayland)
        silent unix "$work/silent-runtime/wayland-silent"
        setting=(XDG_RUNTIME_DIR="$work/silent-runtime" WAYLAND_DISPLAY=wayland-silent QT_QPA_PLATFORM=wayland) ;;
    esac
    rc=0
    env -u WAYLAND_DISPLAY "${setting[@]}" timeout 60 "$adder" >"$work/out" 2>"$work/err" || rc=$?
    named=${setting[0]#*=}
    [[ $kind == wayland ]] && named=wayland-silent
    ((rc == 1)) || fail "$kind that never answers: exit code $rc, not 1; stderr: $(cat "$work/err")"
    [[ "$(cat "$work/err")" == "adder: cannot open display $named" ]] ||
        fail "$kind that never answers: stderr is not the one line: $(cat "$work/err")"
    kill "${pids[-1]}" 2>/dev/null || true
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

# A Wayland display named but not there, beside an X server that answers: the window opens on X11,
# and nothing is printed.
# quietly LABEL ENV...: the program, started with ENV on the X server, opens its window, closes with
# exit code 0 when the window manager asks, and prints nothing.
quietly() {
    local label=$1
    shift
    env "$@" "$adder" >"$work/adder.log" 2>&1 &
    local adder_pid=$! window rc=0
    window=$(wait_window "$caption") || fail "$label: the main window did not appear: $(cat "$work/adder.log")"
    "$wm_request" close "$window"
    wait_exit "$adder_pid" || rc=$?
    ((rc == 0)) || fail "$label, closed: exit code $rc: $(cat "$work/adder.log")"
    [[ ! -s "$work/adder.log" ]] || fail "$label, it printed: $(cat "$work/adder.log")"
}
quietly "with a stale WAYLAND_DISPLAY" -u QT_QPA_PLATFORM WAYLAND_DISPLAY=wayland-gone
passed=$((passed + 1))

# No session bus and no runtime folder, as su or a service leaves them: the program says nothing of
# the toolkit's, makes the runtime folder the toolkit would fall back to, and starts no bus, so that
# nothing is left once it has ended.
start_display 1024x768
mkdir -p "$work/tmp"
quietly "without a session bus or a runtime folder" -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR TMPDIR="$work/tmp"
[[ "$(stat -c %a "$work/tmp/runtime-$(id -un)" 2>&1)" == 700 ]] ||
    fail "no runtime folder of mode 700: $(ls -la "$work/tmp")"
left=$(pgrep -a 'dbus-launch|dbus-daemon' || true)
[[ -z "$left" ]] || fail "left running after the program ended: $left"
passed=$((passed + 1))

echo "$passed passed, 0 failed"
