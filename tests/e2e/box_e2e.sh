#!/usr/bin/env bash
# The error box under openbox, as a user meets it: a short text's box gives exactly the characters
# selected with the mouse to the primary selection; after a mistaken paste of 16 MB, the text goes in
# through the clipboard, Compute opens one box, which the window manager offers no maximise for and
# which comes back when minimised (with the window below it), OK closes it, and the window works on
# (Clear empties the field).
# Usage: box_e2e.sh ADDER WM_REQUEST
set -euo pipefail
adder=$1
wm_request=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/session.sh"

start_display 1400x900
start_openbox
export QT_ENABLE_HIGHDPI_SCALING=0 QT_SCALE_FACTOR=1

"$adder" >"$work/adder.log" 2>&1 &
pids+=($!)
window=$(wait_window "$caption") || fail "the main window did not appear: $(cat "$work/adder.log")"
click_at() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
X1=(28 208) COMPUTE=(836 40) CLEAR=(956 40)

# A short text's box: its text dragged over with the mouse puts exactly the characters selected
# into the primary selection, which a middle-button paste gives, and Ctrl+C copies the same.
message="'abc 123 xyz' is not a valid integer value."
click_at "${X1[@]}"
xdotool key --clearmodifiers ctrl+a type 'abc 123 xyz'
click_at "${COMPUTE[@]}"
box=$(timeout 60 xdotool search --sync --onlyvisible --name '^adder$' | head -n1) && [[ -n "$box" ]] || fail "no error box for a short text"
set_selection primary before
# The text's first line starts 62 px from the box's left and 11 px from its top, as the toolkit's
# message box lays it out.
xdotool mousemove --window "$box" 63 17 mousedown 1 mousemove --window "$box" 150 17 mouseup 1
selected() { [[ "$(timeout 5 xclip -o -selection primary 2>/dev/null)" != before ]]; }
poll 30 selected || fail "a mouse selection in the box set no primary selection"
primary=$(timeout 5 xclip -o -selection primary)
((${#primary} >= 4)) && [[ "$message" == "$primary"* ]] ||
    fail "the primary selection is not the start of the message: $(printf '%s' "$primary" | od -c | head -n 3)"
set_selection clipboard before
xdotool key --clearmodifiers ctrl+c
copied_primary() { [[ "$(timeout 5 xclip -o -selection clipboard 2>/dev/null)" == "$primary" ]]; }
poll 30 copied_primary || fail "Ctrl+C after the selection copied: $(timeout 5 xclip -o -selection clipboard)"
xdotool key --clearmodifiers Escape
wait_no_window adder || fail "the short box did not close"

# 16 MB of words on the clipboard, pasted into X1.
head -c $((16 * 1024 * 1024)) < <(yes '0123456789abcde') | tr '\n' ' ' >"$work/paste"
xclip -selection clipboard -quiet <"$work/paste" >/dev/null 2>&1 &
pids+=($!)
holds_paste() { timeout 30 xclip -o -selection clipboard 2>/dev/null | cmp -s - "$work/paste"; }
poll 60 holds_paste || fail "xclip did not take the clipboard with 16 MB"
click_at "${X1[@]}"
# The program reads the clipboard while it handles the paste, before the click that follows it.
xdotool key --clearmodifiers ctrl+a ctrl+v

click_at "${COMPUTE[@]}"
box=$(timeout 120 xdotool search --sync --onlyvisible --name '^adder$' | head -n1) && [[ -n "$box" ]] || fail "no error box after Compute with 16 MB: $(cat "$work/adder.log")"
boxes=$(xdotool search --onlyvisible --name '^adder$' | wc -l)
[[ "$boxes" -eq 1 ]] || fail "$boxes error boxes"
# The box of the pasted text, not of an empty field: one as high as the screen allows.
read -r _ _ _ box_height < <(geometry "$box")
((box_height > 600)) || fail "the box is $box_height px high: it does not show the 16 MB text"
poll 30 xprop -id "$box" _NET_WM_ALLOWED_ACTIONS >/dev/null 2>&1 || fail "openbox tells no allowed actions for the box"
actions=$(xprop -id "$box" _NET_WM_ALLOWED_ACTIONS)
for action in _NET_WM_ACTION_MAXIMIZE_HORZ _NET_WM_ACTION_MAXIMIZE_VERT; do
    [[ "$actions" != *"$action"* ]] || fail "openbox offers $action for the box: $actions"
done
[[ "$actions" == *_NET_WM_ACTION_CLOSE* ]] || fail "openbox offers no close for the box: $actions"
# Minimised from the title bar, the box comes back, and so does the window below it.
"$wm_request" minimise "$box"
viewable() { xwininfo -id "$1" | grep -q 'IsViewable'; }
poll 30 viewable "$box" || fail "the box stayed minimised"
poll 30 viewable "$window" || fail "the main window stayed hidden after the box was minimised"
xdotool windowfocus --sync "$box" key Return
wait_no_window adder || fail "the error box did not close"

# The window works on: Clear empties the field, which a copy then shows.
click_at "${CLEAR[@]}"
click_at "${X1[@]}"
set_selection clipboard before
xdotool key --clearmodifiers End q ctrl+a ctrl+c
copied_q() { [[ "$(timeout 5 xclip -o -selection clipboard 2>/dev/null)" == q ]]; }
poll 30 copied_q || fail "X1 is not empty after Clear: $(timeout 5 xclip -o -selection clipboard | head -c 80)"
echo "1 passed, 0 failed"
