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
caption='Модель полного одноразрядного сумматора'

source "$here/a11y_bus.sh"
unset QT_ENABLE_HIGHDPI_SCALING

# One screen: SIZE (WxH), SCALE (QT_SCALE_FACTOR), DOCK_WIDTH (0: none), and BOX (1: also a
# failed Compute with 100 000 characters pasted into X1, whose error box must fit the work area).
run_case() {
    local size=$1 scale=$2 dock_width=$3 box=${4:-0} label="$1 at $2x, dock $3"
    local first=${#pids[@]} # this case's processes are pids[first..], ended by cleanup on a failure
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    exec 3>&-
    for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.05; done
    [[ -s "$work/display" ]] || fail "$label: Xvfb did not start"
    export DISPLAY=":$(head -n1 "$work/display")"
    : >"$work/display"
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do xprop -root _NET_WORKAREA 2>/dev/null | grep -q '= ' && break; sleep 0.05; done
    xprop -root _NET_WORKAREA | grep -q '= ' || fail "$label: openbox did not start: $(cat "$work/openbox.log")"
    if ((dock_width > 0)); then
        "$dock" "$dock_width" >"$work/dock.log" 2>&1 &
        pids+=($!)
        for _ in $(seq 100); do
            xprop -root _NET_WORKAREA 2>/dev/null | grep -q "= ${dock_width}, " && break
            sleep 0.05
        done
        xprop -root _NET_WORKAREA | grep -q "= ${dock_width}, " || fail "$label: the dock did not narrow the work area"
    fi

    QT_SCALE_FACTOR=$scale "$adder" >"$work/adder.log" 2>&1 &
    local app=$!
    pids+=($app)
    local window
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "^${caption}\$" | head -n1) ||
        fail "$label: the main window did not appear: $(cat "$work/adder.log")"
    # The whole frame on the work area, once the window manager has framed the window and the window
    # has placed itself (within a few seconds; a slow machine may take a while).
    local x y w h l r t b ax ay aw ah fx fy fw fh on_screen=0
    for _ in $(seq 60); do
        sleep 0.1
        read -r x y w h < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
            /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
        xprop -id "$window" _NET_FRAME_EXTENTS | grep -q '= ' || continue
        read -r l r t b < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
        read -r ax ay aw ah < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | awk '{print $1, $2, $3, $4}')
        fx=$((x - l)) fy=$((y - t)) fw=$((w + l + r)) fh=$((h + t + b))
        ((fx >= ax && fy >= ay && fx + fw <= ax + aw && fy + fh <= ay + ah)) && on_screen=1 && break
    done
    sleep 0.5 # and stays there
    read -r x y w h < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
    fx=$((x - l)) fy=$((y - t)) fw=$((w + l + r)) fh=$((h + t + b))
    echo "$label: frame ${fw}x${fh} at ${fx},${fy}; client ${w}x${h}; work area ${aw}x${ah} at ${ax},${ay}"
    ((on_screen && fx >= ax && fy >= ay && fx + fw <= ax + aw && fy + fh <= ay + ah)) ||
        fail "$label: the frame is not wholly on the work area"

    if ((box)); then
        # 100 000 characters pasted into X1 (at the top-left of the drawing), then Compute.
        head -c 100000 /dev/zero | tr '\0' '7' | xclip -selection clipboard
        xdotool mousemove --sync $((x + 28)) $((y + 208)) click 1
        xdotool key --clearmodifiers ctrl+a ctrl+v
        sleep 0.5
        xdotool mousemove --sync $((x + 836)) $((y + 40)) click 1
        local errorbox
        errorbox=$(timeout 20 xdotool search --sync --onlyvisible --name '^adder$' | head -n1) || fail "$label: no error box"
        sleep 1
        local bx by bw bh bl br bt bb
        read -r bx by bw bh < <(xwininfo -id "$errorbox" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
            /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
        read -r bl br bt bb < <(xprop -id "$errorbox" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
        echo "$label: error box ${bw}x${bh} at ${bx},${by}, frame $((bw + bl + br))x$((bh + bt + bb))"
        ((bx - bl >= ax && by - bt >= ay && bx + bw + br <= ax + aw && by + bh + bb <= ay + ah)) ||
            fail "$label: the error box is not wholly on the work area"
        xdotool windowfocus --sync "$errorbox" key Return
        for _ in $(seq 50); do xdotool search --onlyvisible --name '^adder$' >/dev/null || break; sleep 0.1; done
        xdotool search --onlyvisible --name '^adder$' >/dev/null && fail "$label: the error box did not close"
    fi

    # Scrolled as far right and down as it goes, with the mouse wheel over the drawing.
    xdotool mousemove --sync $((x + w / 2)) $((y + h / 2))
    xdotool click --repeat 40 --delay 10 5
    xdotool click --repeat 40 --delay 10 7
    sleep 0.3
    /usr/bin/python3 "$here/atspi_scroll.py" "$caption" || fail "$label: scrolling"

    # The window manager's close box, at the right end of its title bar.
    xdotool mousemove --sync $((fx + fw - 1 - r - 8)) $((fy + t / 2)) click 1
    local rc=0
    for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$app" 2>/dev/null && fail "$label: the close box did not end the program"
    wait "$app" || rc=$?
    ((rc == 0)) || fail "$label: exit code $rc after the close box"
    for pid in "${pids[@]:first}"; do kill "$pid" 2>/dev/null || true; done
    wait "${pids[@]:first}" 2>/dev/null || true
    pids=("${pids[@]:0:first}")
}

run_case 1280x720 1 0
run_case 1920x1080 1.5 0
run_case 2560x1600 2 0
run_case 1366x768 1 300
run_case 1024x600 1 0 1
echo "1 passed, 0 failed"
