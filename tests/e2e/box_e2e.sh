#!/usr/bin/env bash
# The error box under openbox, as a user meets it after a mistaken paste of 16 MB: the text goes in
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

# 16 MB of words on the clipboard, pasted into X1.
head -c $((16 * 1024 * 1024)) < <(yes '0123456789abcde') | tr '\n' ' ' >"$work/paste"
xclip -selection clipboard -quiet <"$work/paste" >/dev/null 2>&1 &
pids+=($!)
click_at "${X1[@]}"
# The program reads the clipboard while it handles the paste, before the click that follows it.
xdotool key --clearmodifiers ctrl+a ctrl+v

click_at "${COMPUTE[@]}"
box=$(timeout 60 xdotool search --sync --onlyvisible --name '^adder$' | head -n1) && [[ -n "$box" ]] || fail "no error box after Compute with 16 MB: $(cat "$work/adder.log")"
boxes=$(xdotool search --onlyvisible --name '^adder$' | wc -l)
[[ "$boxes" -eq 1 ]] || fail "$boxes error boxes"
# The box of the pasted text, not of an empty field: one as high as the screen allows.
read -r _ _ _ box_height < <(geometry "$box")
((box_height > 600)) || fail "the box is $box_height px high: it does not show the 16 MB text"
poll 10 xprop -id "$box" _NET_WM_ALLOWED_ACTIONS >/dev/null 2>&1 || fail "openbox tells no allowed actions for the box"
actions=$(xprop -id "$box" _NET_WM_ALLOWED_ACTIONS)
for action in _NET_WM_ACTION_MAXIMIZE_HORZ _NET_WM_ACTION_MAXIMIZE_VERT; do
    [[ "$actions" != *"$action"* ]] || fail "openbox offers $action for the box: $actions"
done
[[ "$actions" == *_NET_WM_ACTION_CLOSE* ]] || fail "openbox offers no close for the box: $actions"
# Minimised from the title bar, the box comes back, and so does the window below it.
"$wm_request" minimise "$box"
viewable() { xwininfo -id "$1" | grep -q 'IsViewable'; }
poll 10 viewable "$box" || fail "the box stayed minimised"
poll 10 viewable "$window" || fail "the main window stayed hidden after the box was minimised"
xdotool windowfocus --sync "$box" key Return
wait_no_window adder || fail "the error box did not close"

# The window works on: Clear empties the field, which a copy then shows.
click_at "${CLEAR[@]}"
click_at "${X1[@]}"
printf '%s' 'before' | xclip -selection clipboard >/dev/null 2>&1
xdotool key --clearmodifiers End q ctrl+a ctrl+c
copied_q() { [[ "$(timeout 5 xclip -o -selection clipboard 2>/dev/null)" == q ]]; }
poll 20 copied_q || fail "X1 is not empty after Clear: $(timeout 5 xclip -o -selection clipboard | head -c 80)"
echo "1 passed, 0 failed"
