#!/usr/bin/env bash
# The real binary and its display: one that cannot be reached, one that takes the connection and
# never answers, a platform that can't start, a compositor without the toolkit's Wayland plugin, one
# that goes away while the window is open, a window destroyed by another client, a Wayland display
# named but gone beside a working X server, and one without a session bus, after which nothing of the
# program's is left running. Each way the program ends by itself is timed.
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

# ended LABEL RC LINE FILE: the run just timed (from $began) ended with exit code RC, and LINE alone
# is in FILE, what it printed; says how long it took.
ended() {
    local took=$((($(date +%s%N) - began) / 1000000))
    (($2 == 1)) || fail "$1: exit code $2, not 1: $(cat "$4")"
    [[ "$(cat "$4")" == "$3" ]] || fail "$1: not the one line '$3': $(cat "$4")"
    echo "$1: '$3', exit code 1, ended in $took ms"
}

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

# A platform the toolkit can't start: one line that names it, exit code 1, no abort. The program
# copied beside a qt.conf of the test's own finds its platform plugins in a folder that holds xcb,
# offscreen and linuxfb alone, as a system without qt6-wayland has them.
mkdir -p "$work/bin" "$work/plugins/platforms"
cp "$adder" "$work/bin/adder"
printf '[Paths]\nPlugins=%s\n' "$work/plugins" >"$work/bin/qt.conf"
system_plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS)
for folder in "$system_plugins"/*; do
    [[ $(basename "$folder") == platforms ]] || ln -s "$folder" "$work/plugins/"
done
for platform in xcb offscreen linuxfb; do
    ln -s "$system_plugins/platforms/libq$platform.so" "$work/plugins/platforms/"
done
echo '{"device": "/nonexistent/card0"}' >"$work/kms.json"
while IFS='|' read -r label program setting line; do
    began=$(date +%s%N) rc=0
    env $setting "$program" </dev/null >"$work/out" 2>"$work/err" || rc=$?
    ended "$label" "$rc" "$line" "$work/err"
    [[ ! -s "$work/out" ]] || fail "$label: printed on stdout: $(cat "$work/out")"
    passed=$((passed + 1))
done <<CASES
no plugin of that name|$work/bin/adder|QT_QPA_PLATFORM=bogus|adder: cannot start platform bogus: no plugin for bogus (there are: linuxfb, offscreen, xcb)
two names, neither there|$work/bin/adder|QT_QPA_PLATFORM=bogus;wayland|adder: cannot start platform bogus, wayland: no plugin for bogus, wayland (there are: linuxfb, offscreen, xcb)
a framebuffer that isn't there|$adder|QT_QPA_PLATFORM=linuxfb:fb=/nonexistent/fb0|adder: cannot start platform linuxfb
the same, the X server next|$adder|QT_QPA_PLATFORM=linuxfb:fb=/nonexistent/fb0;xcb|adder: cannot start platform linuxfb
a DRM device that isn't there|$adder|QT_QPA_PLATFORM=eglfs QT_QPA_EGLFS_INTEGRATION=eglfs_kms QT_QPA_EGLFS_KMS_CONFIG=$work/kms.json|adder: cannot start platform eglfs
CASES

# A compositor that answers where the toolkit has no Wayland plugin, and no X server: the line names
# the package, whether the toolkit picks the platform or is told to. The compositor here answers the
# program's check and nothing else.
mkdir -p -m 700 "$work/answering-runtime"
python3 -c '
import os, socket, sys, threading
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
s.bind(sys.argv[1])
s.listen(16)
print("listening", flush=True)
def answer(c):
    while c.recv(4096):
        c.send(bytes(12))
while True:
    threading.Thread(target=answer, args=(s.accept()[0],), daemon=True).start()' "$work/answering-runtime/wayland-answering" >"$work/answering.out" 2>&1 &
pids+=($!)
poll 30 test -s "$work/answering.out" || fail "the answering compositor did not start: $(cat "$work/answering.out")"
answering=(XDG_RUNTIME_DIR="$work/answering-runtime" WAYLAND_DISPLAY=wayland-answering)
for asked in "" wayland; do
    began=$(date +%s%N) rc=0
    env -u DISPLAY "${answering[@]}" ${asked:+QT_QPA_PLATFORM=$asked} "$work/bin/adder" >"$work/out" 2>"$work/err" || rc=$?
    ended "no Wayland plugin${asked:+, QT_QPA_PLATFORM=$asked}" "$rc" \
        "adder: cannot open Wayland display wayland-answering: the toolkit's Wayland plugin is missing (package qt6-wayland)" \
        "$work/err"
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

# A display that goes away while the window is open, its server killed or the program's connection
# to it broken (xkill), bare or under a window manager: exit code 1, no crash, no sanitizer report,
# and the toolkit's one line, said as the program's.
mkdir -p -m 700 "$work/runtime"
for way in "server killed" "server killed under openbox" "connection broken"; do
    start_display 1024x768
    xvfb=${pids[-1]}
    [[ $way == *openbox ]] && start_openbox
    "$adder" >"$work/adder.log" 2>&1 &
    adder_pid=$!
    pids+=($adder_pid)
    window=$(wait_window "$caption") || fail "$way: the main window did not appear: $(cat "$work/adder.log")"
    began=$(date +%s%N) rc=0
    case $way in
    server*) kill "$xvfb" ;;
    connection*) xkill -id "$window" >/dev/null ;;
    esac
    wait_exit "$adder_pid" || rc=$?
    ended "$way" "$rc" "adder: The X11 connection broke (error 1). Did the X11 server die?" "$work/adder.log"
    passed=$((passed + 1))
done

# A window of the program's that another client destroys (xdotool windowclose destroys it): the main
# window, the error box, and the main window under the box. The program ends with one line and exit
# code 1, at once, with no sanitizer report.
start_display 1400x900
start_openbox
for destroyed in "main window" "error box" "main window under the box"; do
    QT_ENABLE_HIGHDPI_SCALING=0 QT_SCALE_FACTOR=1 "$adder" >"$work/adder.log" 2>&1 &
    adder_pid=$!
    pids+=($adder_pid)
    window=$(wait_window "$caption") || fail "$destroyed: the main window did not appear: $(cat "$work/adder.log")"
    target=$window
    if [[ $destroyed != "main window" ]]; then
        # A letter in X1 and Compute: the box.
        xdotool mousemove --window "$window" 28 208 click 1 key --clearmodifiers ctrl+a type x
        xdotool mousemove --window "$window" 836 40 click 1
        box=$(timeout 60 xdotool search --sync --onlyvisible --name '^adder$' | head -n1) && [[ -n "$box" ]] ||
            fail "$destroyed: no error box: $(cat "$work/adder.log")"
        [[ $destroyed == "error box" ]] && target=$box
    fi
    began=$(date +%s%N) rc=0
    xdotool windowclose "$target"
    wait_exit "$adder_pid" || rc=$?
    ended "$destroyed destroyed" "$rc" "adder: another program destroyed the window" "$work/adder.log"
    passed=$((passed + 1))
done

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
# A compositor that answers where the toolkit has no Wayland plugin, beside an X server that answers:
# the window opens on X11, and nothing is printed.
adder=$work/bin/adder quietly "without the Wayland plugin" -u QT_QPA_PLATFORM "${answering[@]}"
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
