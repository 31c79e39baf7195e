#!/usr/bin/env bash
# The real adder binary under openbox with the dark GTK theme a GNOME user gets
# (QT_QPA_PLATFORMTHEME=gtk3, GTK_THEME=Adwaita:dark): grabbed from the screen, every drawn label and
# line keeps its contrast. A failure keeps the screenshot next to the build.
# Usage: theme_e2e.sh ADDER THEME_CHECK SCREENSHOT.png
set -euo pipefail
adder=$1
theme_check=$2
screenshot=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/session.sh"

start_display 1400x900
start_openbox
export QT_ENABLE_HIGHDPI_SCALING=0 QT_SCALE_FACTOR=1
QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark "$adder" >"$work/adder.log" 2>&1 &
pids+=($!)
window=$(wait_window "$caption") || fail "the main window did not appear: $(cat "$work/adder.log")"
poll 10 frame_on_work_area "$window" || fail "the window is not on the screen"
# Painted: the drawing's pixels come only once the window is exposed, so measure until they pass
# or the deadline comes; the screenshot left is that of the last measure.
legible() {
    rm -f "$screenshot"
    "$theme_check" "$window" "$screenshot" >"$work/check.log" 2>&1
}
poll 10 legible || true
cat "$work/check.log"
[[ ! -e "$screenshot" ]] || fail "the drawing is not legible under the dark theme; see $screenshot"
grep -q 'measured' "$work/check.log" || fail "nothing was measured"
echo "1 passed, 0 failed"
