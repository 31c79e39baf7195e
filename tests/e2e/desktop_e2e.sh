#!/usr/bin/env bash
# The real adder binary follows the desktop's events under openbox, on an X server whose screen can
# change size (Xorg's dummy driver): a maximise or a move right after start holds; a screen switched
# smaller while the window is open gets the whole frame back onto it, and one switched larger leaves
# the window where it is; at scales 1.25, 1.75 and 3 the whole frame lies on the screen.
# Usage: desktop_e2e.sh ADDER WM_REQUEST
set -euo pipefail
adder=$1
wm_request=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/session.sh"
export QT_ENABLE_HIGHDPI_SCALING=1

start_resizable_display
start_openbox

start_adder() {
    QT_SCALE_FACTOR=${1:-1} "$adder" >"$work/adder.log" 2>&1 &
    app=$!
    pids+=($app)
    window=$(wait_window "$caption") || fail "the main window did not appear: $(cat "$work/adder.log")"
}
stop_adder() {
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
    wait_no_window "$caption" || fail "the window did not go"
}
# A round trip through the program's queue of X events: a key typed into the focused field and
# copied back. Whatever the desktop sent the program before, it has handled by the time this returns.
round_trip() {
    printf '%s' '<nothing copied>' | xclip -selection clipboard >/dev/null 2>&1
    xdotool key --clearmodifiers End q ctrl+a ctrl+c End BackSpace
    poll 10 clipboard_ends_with_q || fail "$1: the program does not answer"
}
clipboard_ends_with_q() { [[ "$(timeout 5 xclip -o -selection clipboard 2>/dev/null)" == *q ]]; }
maximised() { xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT &&
              xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ; }
fills_work_area() {
    local x y w h l r t b ax ay aw ah
    read -r x y w h < <(geometry "$window")
    read -r l r t b < <(frame_extents "$window")
    read -r ax ay aw ah < <(work_area)
    ((w + l + r == aw && h + t + b == ah))
}
at_moved_place() {
    local l r t b
    read -r l r t b < <(frame_extents "$window") || return 1
    read -r x y _ _ < <(geometry "$window")
    ((x - l == 300 && y - t == 200)) || ((x == 300 && y == 200))
}
work_area_is() { read -r _ _ aw ah < <(work_area); ((aw == $1 && ah == $2)); }
report() {
    local x y w h l r t b
    read -r x y w h < <(geometry "$window")
    read -r l r t b < <(frame_extents "$window" || echo 0 0 0 0)
    echo "$1: frame $((w + l + r))x$((h + t + b)) at $((x - l)),$((y - t)); screen $(xdpyinfo | awk '/dimensions/ {print $2}')"
}

# --- A maximise at once after start holds.
start_adder
"$wm_request" maximise "$window" || fail "could not ask for a maximise"
poll 10 maximised || fail "the window manager did not maximise the window"
round_trip "maximised"
round_trip "maximised"
report "maximised at once"
maximised || fail "the maximise was undone"
fills_work_area || fail "the maximised window does not fill the work area"
stop_adder

# --- A move at once after start holds.
start_adder
xdotool windowmove "$window" 300 200
poll 10 at_moved_place || fail "the window manager did not move the window"
round_trip "moved"
round_trip "moved"
report "moved at once"
at_moved_place || fail "the move was undone"
stop_adder

# --- The screen switched smaller and back while the window is open.
start_adder
poll 10 frame_on_work_area "$window" || fail "the window is not on the screen at start"
report "1920x1080"
for size in 1024x768 800x600; do
    xrandr -s "$size"
    poll 10 frame_on_work_area "$window" || { report "$size"; fail "$size: the frame is not back on the screen"; }
    report "$size"
done
read -r before < <(geometry "$window")
xrandr -s 1920x1080
poll 10 work_area_is 1920 1080 || fail "the work area did not grow back"
round_trip "grown"
report "1920x1080 again"
[[ "$(geometry "$window")" == "$before" ]] || fail "the window moved when the screen grew"
stop_adder

# --- Fractional and large scales: the whole frame on the screen, to the device pixel.
for scale in 1.25 1.75 3; do
    start_adder "$scale"
    poll 10 frame_on_work_area "$window" || { report "scale $scale"; fail "scale $scale: the frame runs off the screen"; }
    round_trip "scale $scale"
    report "scale $scale"
    frame_on_work_area "$window" || fail "scale $scale: the frame left the screen"
    stop_adder
done
echo "1 passed, 0 failed"
