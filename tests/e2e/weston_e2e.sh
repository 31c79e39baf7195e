#!/usr/bin/env bash
# The real adder binary natively on Wayland under weston (headless, its desktop shell and panel):
# its window and title bar (which the toolkit draws, weston drawing none) lie on the screen below
# the panel at 1024 x 600 at 100 % and at 960 x 540 and 640 x 400 logical pixels at 200 %, it
# computes what is typed into it, its error box opens over it, and it ends with one line of its own
# when the compositor goes away. Where each window lies is read from weston's scene graph
# (weston-debug, which weston --debug serves). weston takes no virtual keyboard: the fields and
# buttons are worked through AT-SPI.
# Usage: weston_e2e.sh ADDER
set -euo pipefail
adder=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/compositor.sh"

# start_weston WxH SCALE: a headless weston of one output of that logical size and scale, waited for
# until its panel is on the screen (a window shown before it would be placed as if there were none).
start_weston() {
    "${plain[@]}" weston --debug --backend=headless-backend.so --width="${1%x*}" --height="${1#*x}" --scale="$2" \
        --socket="$wayland" --idle-time=0 >"$work/weston.log" 2>&1 &
    weston_pid=$!
    pids+=($weston_pid)
    poll 30 has_panel || fail "weston did not start: $(tail -n 20 "$work/weston.log")"
}
has_panel() { has_socket && scene | grep -q 'panel for output'; }
stop_weston() {
    kill "$weston_pid" 2>/dev/null || true
    wait "$weston_pid" 2>/dev/null || true
}
scene() { way timeout 10 weston-debug scene-graph 2>/dev/null; }

# view TITLE: "output-x output-y output-x2 output-y2 panel-y2 x y x2 y2" of the surface of the window
# of that title, its frame included, on weston's output; fails while there is none.
view() {
    scene | python3 -c '
import re, sys
title, lines = sys.argv[1], sys.stdin.read().split("\n")
def position(i):
    return [int(n) for n in re.findall(r"-?\d+", lines[i + 1])]
output = panel = window = None
for i, line in enumerate(lines):
    if output is None and line.startswith("Output "):
        output = position(i)
    elif "panel for output" in line:
        panel = position(i)
    elif "top-level window \x27" + title + "\x27" in line:
        window = position(i)
if not (output and panel and window):
    sys.exit(1)
print(*output, panel[3], *window)' "$1"
}
# on_screen TITLE: the window's frame lies wholly on the output, below the panel.
on_screen() {
    local ox oy ox2 oy2 py x y x2 y2
    read -r ox oy ox2 oy2 py x y x2 y2 < <(view "$1") || return 1
    ((x >= ox && y >= py && x2 <= ox2 && y2 <= oy2))
}
# over_window TITLE: the window is on the screen, and its centre over the main window's frame.
over_window() {
    local ox oy ox2 oy2 py x y x2 y2 mx my mx2 my2
    on_screen "$1" || return 1
    read -r ox oy ox2 oy2 py x y x2 y2 < <(view "$1") || return 1
    read -r ox oy ox2 oy2 py mx my mx2 my2 < <(view "$caption") || return 1
    (((x + x2) / 2 >= mx && (x + x2) / 2 <= mx2 && (y + y2) / 2 >= my && (y + y2) / 2 <= my2))
}
no_view() { ! view "$1" >/dev/null; }
report() {
    local ox oy ox2 oy2 py x y x2 y2
    read -r ox oy ox2 oy2 py x y x2 y2 < <(view "$1")
    echo "$2: '$1' frame $((x2 - x))x$((y2 - y)) at $x,$y; output $((ox2 - ox))x$((oy2 - oy)), panel to $py"
}
run_cases start_weston stop_weston 960x540 640x400
