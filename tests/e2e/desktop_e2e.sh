#!/usr/bin/env bash
# The real adder binary follows the desktop's events under openbox, on an X server whose screen can
# change size (Xorg's dummy driver): a maximise or a move right after start holds; a screen switched
# smaller while the window is open gets the whole frame back onto it, and one switched larger leaves
# the window where it is; a window minimised or maximised while the screen shrank comes back whole
# when restored (a maximised one stays maximised while the screen shrinks), and an open error box
# follows the screen too; at scales 1.25, 1.75 and 3 the whole frame lies on the screen; a window the
# user moved stays there when the window manager undecorates it and decorates it again.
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
    set_selection clipboard '<nothing copied>'
    xdotool key --clearmodifiers End q ctrl+a ctrl+c End BackSpace
    poll 30 clipboard_ends_with_q || fail "$1: the program does not answer"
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
not_maximised() { ! maximised; }
viewable() { xwininfo -id "$1" | grep -q 'IsViewable'; }
report() {
    local x y w h l r t b
    read -r x y w h < <(geometry "$window")
    read -r l r t b < <(frame_extents "$window" || echo 0 0 0 0)
    echo "$1: frame $((w + l + r))x$((h + t + b)) at $((x - l)),$((y - t)); screen $(xdpyinfo | awk '/dimensions/ {print $2}')"
}

# --- A maximise at once after start holds.
start_adder
"$wm_request" maximise "$window" || fail "could not ask for a maximise"
poll 30 maximised || fail "the window manager did not maximise the window"
round_trip "maximised"
round_trip "maximised"
report "maximised at once"
maximised || fail "the maximise was undone"
fills_work_area || fail "the maximised window does not fill the work area"
stop_adder

# --- A move at once after start holds.
start_adder
xdotool windowmove "$window" 300 200
poll 30 at_moved_place || fail "the window manager did not move the window"
round_trip "moved"
round_trip "moved"
report "moved at once"
at_moved_place || fail "the move was undone"
stop_adder

# --- The screen switched smaller and back while the window is open.
start_adder
poll 30 frame_on_work_area "$window" || fail "the window is not on the screen at start"
report "1920x1080"
for size in 1024x768 800x600; do
    xrandr -s "$size"
    poll 30 frame_on_work_area "$window" || { report "$size"; fail "$size: the frame is not back on the screen"; }
    report "$size"
done
read -r before < <(geometry "$window")
xrandr -s 1920x1080
poll 30 work_area_is 1920 1080 || fail "the work area did not grow back"
round_trip "grown"
report "1920x1080 again"
[[ "$(geometry "$window")" == "$before" ]] || fail "the window moved when the screen grew"
stop_adder

# --- The screen switched smaller while the window is minimised, or maximised: restored, the window
# comes back whole onto the screen as it is now.
iconic() { xprop -id "$window" WM_STATE 2>/dev/null | grep -q 'Iconic'; }
for state in minimised maximised; do
    start_adder
    poll 30 frame_on_work_area "$window" || fail "$state: the window is not on the screen at start"
    report "$state, before"
    if [[ $state == minimised ]]; then
        "$wm_request" minimise "$window"
        poll 30 iconic || fail "the window manager did not minimise the window"
    else
        "$wm_request" maximise "$window"
        poll 30 maximised || fail "the window manager did not maximise the window"
    fi
    xrandr -s 1024x768
    poll 30 work_area_is 1024 768 || fail "$state: the work area did not shrink"
    if [[ $state == maximised ]]; then
        round_trip "maximised on 1024x768"
        report "maximised on 1024x768"
        maximised || fail "the maximise was undone when the screen shrank"
        poll 30 fills_work_area || fail "maximised on 1024x768: the window does not fill the work area"
    fi
    if [[ $state == minimised ]]; then
        xdotool windowactivate "$window"
        poll 30 viewable "$window" || fail "the window was not restored"
    else
        "$wm_request" restore "$window"
        poll 30 not_maximised || fail "the window manager did not restore the window"
    fi
    poll 30 frame_on_work_area "$window" || { report "$state, restored"; fail "$state, restored on 1024x768: the frame is not on the screen"; }
    round_trip "$state, restored"
    report "$state, restored on 1024x768"
    frame_on_work_area "$window" || fail "$state, restored: the frame left the screen"
    stop_adder
    xrandr -s 1920x1080
    poll 30 work_area_is 1920 1080 || fail "the work area did not grow back"
done

# --- The screen switched smaller while the error box is open: the box comes back onto it whole,
# with its OK, and so does the window below it.
start_adder
poll 30 frame_on_work_area "$window" || fail "the window is not on the screen at start"
read -r x y _ _ < <(geometry "$window")
xdotool mousemove --sync $((x + 836)) $((y + 40)) click 1
box=$(wait_window adder) || fail "no error box for the empty fields"
poll 30 frame_on_work_area "$box" || fail "the error box is not on the screen at start"
box_report() {
    local bx by bw bh bl br bt bb
    read -r bx by bw bh < <(geometry "$box")
    read -r bl br bt bb < <(frame_extents "$box" || echo 0 0 0 0)
    echo "$1: error box frame $((bw + bl + br))x$((bh + bt + bb)) at $((bx - bl)),$((by - bt))"
}
box_report "box on 1920x1080"
for size in 1024x768 800x600; do
    xrandr -s "$size"
    poll 30 frame_on_work_area "$box" || { box_report "$size"; fail "$size: the error box is not back on the screen"; }
    poll 30 frame_on_work_area "$window" || { report "$size"; fail "$size: the window below the box is not back on the screen"; }
    box_report "box on $size"
done
xdotool windowfocus --sync "$box" key Return
wait_no_window adder || fail "the error box did not close"
stop_adder
xrandr -s 1920x1080
poll 30 work_area_is 1920 1080 || fail "the work area did not grow back"

# --- Fractional and large scales: the whole frame on the screen, to the device pixel.
for scale in 1.25 1.75 3; do
    start_adder "$scale"
    poll 30 frame_on_work_area "$window" || { report "scale $scale"; fail "scale $scale: the frame runs off the screen"; }
    round_trip "scale $scale"
    report "scale $scale"
    frame_on_work_area "$window" || fail "scale $scale: the frame left the screen"
    stop_adder
done
# --- A window the user moved, then undecorated and decorated again by the window manager (Un/Decorate
# in openbox's window menu, opened by Alt+Space), stays where the user put it while its frame
# changes: with the border kept round the undecorated window, and with no frame at all (margins of
# zero).
undecorated() { read -r _ _ t _ < <(frame_extents "$window") && ((t < $1)); }
decorated_as() { [[ "$(frame_extents "$window")" == "$1" ]]; }
client_at() { read -r cx cy _ _ < <(geometry "$window"); ((cx == $1 && cy == $2)); }
supporting_wm() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*# //p'; }
new_wm() { [[ -n "$(supporting_wm)" && "$(supporting_wm)" != "$1" ]]; }
# toggle_decorations: D in the window menu, once the menu is open (its windows are then visible): a
# key typed before the menu takes the keyboard would go to the field. Openbox closes the menu before
# it changes the frame.
visible_windows() { xdotool search --onlyvisible --name '' 2>/dev/null | wc -l; }
more_windows() { (($(visible_windows) > $1)); }
toggle_decorations() {
    local before
    before=$(visible_windows)
    xdotool key --clearmodifiers alt+space
    poll 30 more_windows "$before" || fail "$1: the window menu did not open"
    xdotool key d
}
# cover: another program's window over the adder a moment, as windows come and go on a desktop, once
# the program has taken in its new frame: the window is exposed again in it.
cover() {
    round_trip "$1"
    xmessage -geometry 400x200+400+300 "over the adder" >/dev/null 2>&1 &
    local covering=$!
    pids+=($covering)
    wait_window xmessage >/dev/null || fail "$1: the covering window did not appear"
    kill "$covering"
    wait "$covering" 2>/dev/null || true
    wait_no_window xmessage || fail "$1: the covering window did not go"
    xdotool windowactivate --sync "$window"
}
for keep in yes no; do
    cat >"$work/openbox-$keep.xml" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <theme><keepBorder>$keep</keepBorder></theme>
  <keyboard><keybind key="A-space"><action name="ShowMenu"><menu>client-menu</menu></action></keybind></keyboard>
</openbox_config>
EOF
    old_wm=$(supporting_wm)
    openbox --replace --sm-disable --config-file "$work/openbox-$keep.xml" >"$work/openbox-$keep.log" 2>&1 &
    pids+=($!)
    poll 30 new_wm "$old_wm" || fail "openbox with keepBorder $keep did not take over: $(cat "$work/openbox-$keep.log")"
    poll 30 has_work_area || fail "openbox with keepBorder $keep tells no work area"
    start_adder
    poll 30 frame_on_work_area "$window" || fail "keepBorder $keep: the window is not framed on the screen"
    xdotool windowmove "$window" 300 200
    poll 30 at_moved_place || fail "keepBorder $keep: the window manager did not move the window"
    round_trip "moved, keepBorder $keep"
    read -r ux uy _ _ < <(geometry "$window")
    decorations=$(frame_extents "$window")
    read -r _ _ decorated_top _ <<<"$decorations"
    report "moved, keepBorder $keep (margins $decorations)"
    toggle_decorations "keepBorder $keep, undecorating"
    poll 30 undecorated "$decorated_top" || fail "keepBorder $keep: the window manager did not undecorate the window"
    cover "undecorated, keepBorder $keep"
    round_trip "undecorated, keepBorder $keep"
    report "undecorated, keepBorder $keep (margins $(frame_extents "$window"))"
    client_at "$ux" "$uy" || fail "keepBorder $keep: undecorated, the window left the place the user put it at ($ux,$uy)"
    toggle_decorations "keepBorder $keep, decorating"
    poll 30 decorated_as "$decorations" || fail "keepBorder $keep: the window manager did not decorate the window again"
    cover "decorated again, keepBorder $keep"
    round_trip "decorated again, keepBorder $keep"
    report "decorated again, keepBorder $keep"
    client_at "$ux" "$uy" && at_moved_place ||
        fail "keepBorder $keep: decorated again, the window left the place the user put it at ($ux,$uy)"
    stop_adder
done
echo "1 passed, 0 failed"
