#!/usr/bin/env bash
# The real adder binary on the screens that users have, under a real window manager (openbox) on
# Xvfb: small screens, a high scale factor, and a work area narrowed by a dock panel. For each, the
# whole frame must be on the work area, the drawing must scroll to its bottom-right corner where the
# window is smaller than it (read through AT-SPI), and the window manager's close box must end the
# program with exit code 0.
# Usage: screens_e2e.sh ADDER DOCK   (run under dbus-run-session)
set -euo pipefail
adder=$1
dock=$2
here=$(cd "$(dirname "$0")" && pwd)

source "$here/session.sh"
start_a11y_bus
unset QT_ENABLE_HIGHDPI_SCALING

# One screen: SIZE (WxH), SCALE (QT_SCALE_FACTOR), DOCK_WIDTH (0: none), and BOX (1: also a
# failed Compute with 100 000 characters pasted into X1, whose error box must fit the work area).
run_case() {
    local size=$1 scale=$2 dock_width=$3 box=${4:-0} label="$1 at $2x, dock $3"
    local first=${#pids[@]} # this case's processes are pids[first..], ended by cleanup on a failure
    start_display "$size"
    # The dock is there before the window manager, which takes in the windows it finds when it
    # starts: a dock mapped while openbox is still starting may be missed.
    if ((dock_width > 0)); then
        "$dock" "$dock_width" >"$work/dock.log" 2>&1 &
        pids+=($!)
        poll 30 grep -q docked "$work/dock.log" || fail "$label: the dock did not start"
    fi
    start_openbox
    if ((dock_width > 0)); then
        poll 30 work_area_starts_at "$dock_width" || fail "$label: the dock did not narrow the work area ($(xprop -root _NET_WORKAREA 2>&1); dock: $(cat "$work/dock.log"))"
    fi

    QT_SCALE_FACTOR=$scale "$adder" >"$work/adder.log" 2>&1 &
    local app=$!
    pids+=($app)
    local window
    window=$(wait_window "$caption") || fail "$label: the main window did not appear: $(cat "$work/adder.log")"
    # The whole frame on the work area, once the window manager has framed the window and the window
    # has placed itself.
    local x y w h l r t b ax ay aw ah fx fy fw fh
    poll 30 frame_on_work_area "$window" || true
    describe() {
        read -r x y w h < <(geometry "$window")
        read -r l r t b < <(frame_extents "$window")
        read -r ax ay aw ah < <(work_area)
        fx=$((x - l)) fy=$((y - t)) fw=$((w + l + r)) fh=$((h + t + b))
        echo "$label: frame ${fw}x${fh} at ${fx},${fy}; client ${w}x${h}; work area ${aw}x${ah} at ${ax},${ay}"
    }
    describe
    frame_on_work_area "$window" || fail "$label: the frame is not wholly on the work area"

    if ((box)); then
        # 100 000 characters pasted into X1 (at the top-left of the drawing), then Compute.
        set_selection clipboard "$(head -c 100000 /dev/zero | tr '\0' '7')"
        xdotool mousemove --sync $((x + 28)) $((y + 208)) click 1
        xdotool key --clearmodifiers ctrl+a ctrl+v
        xdotool mousemove --sync $((x + 836)) $((y + 40)) click 1
        local errorbox
        errorbox=$(wait_window adder) || fail "$label: no error box"
        poll 30 frame_on_work_area "$errorbox" || true
        local bx by bw bh bl br bt bb
        read -r bx by bw bh < <(geometry "$errorbox")
        read -r bl br bt bb < <(frame_extents "$errorbox" || echo 0 0 0 0)
        echo "$label: error box ${bw}x${bh} at ${bx},${by}, frame $((bw + bl + br))x$((bh + bt + bb))"
        frame_on_work_area "$errorbox" || fail "$label: the error box is not wholly on the work area"
        xdotool windowfocus --sync "$errorbox" key Return
        wait_no_window adder || fail "$label: the error box did not close"
    fi

    # Scrolled as far right and down as it goes, with the mouse wheel over the drawing.
    xdotool mousemove --sync $((x + w / 2)) $((y + h / 2))
    xdotool click --repeat 40 --delay 10 5
    xdotool click --repeat 40 --delay 10 7
    /usr/bin/python3 "$here/atspi_scroll.py" "$caption" || fail "$label: scrolling"
    # Still wholly on the work area after all that: nothing moved it off since.
    describe
    frame_on_work_area "$window" || fail "$label: the frame left the work area"

    # The window manager's close box, at the right end of its title bar.
    xdotool mousemove --sync $((fx + fw - 1 - r - 8)) $((fy + t / 2)) click 1
    local rc=0
    wait_exit "$app" || rc=$?
    ((rc != 124)) || fail "$label: the close box did not end the program"
    ((rc == 0)) || fail "$label: exit code $rc after the close box"
    for pid in "${pids[@]:first}"; do kill "$pid" 2>/dev/null || true; done
    wait "${pids[@]:first}" 2>/dev/null || true
    pids=("${pids[@]:0:first}")
}

work_area_starts_at() { xprop -root _NET_WORKAREA 2>/dev/null | grep -q "= $1, "; }

run_case 1280x720 1 0
run_case 1920x1080 1.5 0
run_case 2560x1600 2 0
run_case 1366x768 1 300
run_case 1024x600 1 0 1
echo "1 passed, 0 failed"
