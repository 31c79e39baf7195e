#!/usr/bin/env bash
# Drives the real adder binary under Xvfb as a user would: clicks and keystrokes through the X
# server, results read back through the clipboard. It closes the program once by its Close button,
# once by a window-manager close request, and once with the keyboard alone, and expects exit code 0
# every time.
# Usage: adder_e2e.sh ADDER WM_REQUEST
set -euo pipefail
adder=$1
wm_request=$2

here=$(cd "$(dirname "$0")" && pwd)
source "$here/session.sh"
app_pid=

start_display 1400x900
export QT_ENABLE_HIGHDPI_SCALING=0 QT_SCALE_FACTOR=1

start_adder() {
    "$adder" "$@" >"$work/adder.log" 2>&1 &
    app_pid=$!
    pids+=($app_pid)
    window=$(wait_window "$caption") || fail "the main window did not appear: $(cat "$work/adder.log")"
}

# Clicks at a point of the client area. The program takes the X server's events in the order they
# were sent, so what follows a click needs no wait.
click_at() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
# Clicks into a field, replaces its text by typing.
type_into() {
    click_at "$1" "$2"
    xdotool key --clearmodifiers ctrl+a BackSpace
    [[ -n "$3" ]] && xdotool type --delay 20 -- "$3"
    return 0
}
# The text of the focused field, read as a user would copy it. A "q" typed at its end first makes
# every copy change the clipboard, even of an empty field, so the copy is waited for rather than
# guessed; the "q" is taken off again.
copied() {
    set_selection clipboard '<nothing copied>'
    xdotool key --clearmodifiers End q ctrl+a ctrl+c End BackSpace
    poll 30 clipboard_ends_with_q || fail "nothing was copied"
    local text
    text=$(xclip -o -selection clipboard)
    printf '%s' "${text%q}"
}
clipboard_ends_with_q() { [[ "$(timeout 5 xclip -o -selection clipboard 2>/dev/null)" == *q ]]; }
field_text() {
    click_at "$1" "$2"
    copied
}
expect_field() {
    local got
    got=$(field_text "$1" "$2")
    [[ "$got" == "$3" ]] || fail "$4: expected '$3', got '$got'"
}
expect_exit() {
    local rc=0
    wait_exit "$app_pid" || rc=$?
    app_pid=
    ((rc != 124)) || fail "adder is still running after $1"
    ((rc == 0)) || fail "exit code $rc after $1"
}

# Field centres in client coordinates.
X1=(28 208) Y1=(28 248) X2=(28 464) Y2=(28 512)
P1a=(980 312) P1b=(108 440) S1=(1124 256) S2=(1124 440) P2=(980 640)
COMPUTE=(836 40) CLEAR=(956 40) CLOSE=(1076 40)

# --- Run 1: compute, a bad input, then the Close button.
start_adder
name=$(xdotool getwindowname "$window")
[[ "$name" == "$caption" ]] || fail "window title is '$name'"
xprop -id "$window" WM_CLASS | grep -q '"adder"' || fail "WM_CLASS does not carry the title: $(xprop -id "$window" WM_CLASS)"

type_into "${X1[@]}" 1
type_into "${Y1[@]}" 1
type_into "${X2[@]}" 0
type_into "${Y2[@]}" 0
click_at "${COMPUTE[@]}"
expect_field "${P1a[@]}" 1 "P1 leaving the half adder after 01+01"
expect_field "${P1b[@]}" 1 "P1 entering the full adder after 01+01"
expect_field "${S1[@]}" 0 "S1 after 01+01"
expect_field "${S2[@]}" 1 "S2 after 01+01"
expect_field "${P2[@]}" 0 "P2 after 01+01"
expect_field "${X1[@]}" 1 "X1 keeps what was typed"

# A bad text: one error box under the application title, nothing written.
type_into "${X2[@]}" 'x 1'
click_at "${COMPUTE[@]}"
box=$(wait_window adder) || fail "no error box"
boxes=$(xdotool search --onlyvisible --name '^adder$' | wc -l)
[[ "$boxes" -eq 1 ]] || fail "$boxes error boxes"
xdotool windowfocus --sync "$box" key Return
wait_no_window adder || fail "the error box did not close"
expect_field "${S2[@]}" 1 "S2 kept after a failed Compute"
expect_field "${X2[@]}" 'x 1' "X2 kept after a failed Compute"

# After the box the window works on.
type_into "${X2[@]}" 1
type_into "${Y2[@]}" 1
click_at "${COMPUTE[@]}"
expect_field "${P2[@]}" 1 "P2 after 11+11"
expect_field "${S2[@]}" 1 "S2 after 11+11"
expect_field "${S1[@]}" 0 "S1 after 11+11"

# A field's menu opens from the keyboard, by Shift+F10 and by the Menu key, as a popup window of the
# program's; Escape closes it.
windows_are() { [[ $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l) -eq $1 ]]; }
click_at "${X1[@]}"
for keys in shift+F10 Menu; do
    xdotool key "$keys"
    poll 30 windows_are 2 || fail "$keys opened no menu in a field"
    xdotool key Escape
    poll 30 windows_are 1 || fail "Escape did not close the menu that $keys opened"
done

click_at "${CLEAR[@]}"
expect_field "${P2[@]}" "" "P2 after Clear"
click_at "${CLOSE[@]}"
expect_exit "the Close button"

# --- Run 2: Qt's own options on the command line are not taken; then the close box, as a window
# manager sends it.
start_adder -qwindowtitle Hacked -qwindowgeometry 300x200+10+10 -style windows
name=$(xdotool getwindowname "$window")
[[ "$name" == "$caption" ]] || fail "the command line set the title to '$name'"
read -r _ _ width height < <(geometry "$window")
[[ "$width" == 1160 && "$height" == 708 ]] || fail "the command line set the size to ${width}x${height}"
xprop -id "$window" _NET_WM_ICON_NAME | grep -q '"adder"' || fail "the icon text is not the title: $(xprop -id "$window" _NET_WM_ICON_NAME)"
"$wm_request" close "$window" || fail "could not send WM_DELETE_WINDOW"
expect_exit "WM_DELETE_WINDOW"

# --- Run 3: the keyboard alone: four digits, Compute by Return, the results read back, Close.
start_adder
xdotool windowfocus --sync "$window"
keys() { xdotool key --clearmodifiers --delay 40 "$@"; }
keys 1 Tab 1 Tab 1 Tab 0                       # X1, Y1, X2, Y2: 11 + 01
keys Tab Tab Tab Tab Tab Tab Return            # past the five outputs to Compute
keys shift+Tab
[[ "$(copied)" == 1 ]] || fail "P2 read by keyboard after 11+01"
keys shift+Tab
[[ "$(copied)" == 0 ]] || fail "S2 read by keyboard after 11+01"
keys shift+Tab
[[ "$(copied)" == 0 ]] || fail "S1 read by keyboard after 11+01"
keys Tab Tab Tab Tab Tab                       # back past S2, P2, Compute and Clear to Close
keys KP_Enter
expect_exit "keypad Enter on the Close button"

echo "1 passed, 0 failed"
