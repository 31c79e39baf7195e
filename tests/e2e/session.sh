# Sourced by the scripts that run the real program on an X server: a scratch folder ($work),
# processes ended on exit ($pids, each script adds its own), fail(), a poll with a deadline, and
# the pieces of a desktop session: a display, a window manager, an accessibility bus. Every wait
# here waits for what it expects, up to a deadline long enough for a machine busy with other work;
# none sleeps a fixed time.
# The main window's title, as the program sets it.
caption='Модель полного одноразрядного сумматора'

# The locale every tool here needs, whatever the user's: under the C locale the toolkit writes the
# Cyrillic title into WM_NAME as Latin-1, and xdotool finds no window by its name.
while read -r variable; do unset "$variable"; done < <(compgen -e | grep -E '^(LC_.*|LANGUAGE)$')
export LANG=C.UTF-8
# Python leaves no byte-code beside the scripts it runs from the checkout.
export PYTHONDONTWRITEBYTECODE=1

work=$(mktemp -d)
# A runtime folder of the script's own, whether or not the user has one: nothing of a desktop the
# user may be running (its bus, its compositor) is met, and two scripts can run side by side.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# poll SECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds; fails after SECONDS.
poll() {
    local deadline=$(($(date +%s%N) + $1 * 1000000000))
    shift
    until "$@"; do
        (($(date +%s%N) < deadline)) || return 1
        sleep 0.05
    done
}

# start_display WxH: an Xvfb of the script's own (it picks a free number), as DISPLAY, with the Qt
# settings of a plain 96-dpi desktop.
start_display() {
    exec 3>"$work/display"
    # -noreset: Xvfb otherwise resets when its last client leaves, and refuses the next one meanwhile.
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    exec 3>&-
    poll 30 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=":$(head -n1 "$work/display")"
    : >"$work/display"
    poll 30 xdpyinfo -display "$DISPLAY" >/dev/null 2>&1 || fail "Xvfb does not answer on $DISPLAY"
    unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME
}

# start_resizable_display: Xorg on the dummy driver instead (tests/e2e/xorg-dummy.conf), whose screen
# xrandr can switch between 1920 x 1080, 1024 x 768 and 800 x 600. The dummy driver touches no
# device, so any user may start it.
start_resizable_display() {
    exec 3>"$work/display"
    Xorg -displayfd 3 -config "$(dirname "${BASH_SOURCE[0]}")/xorg-dummy.conf" -logfile "$work/xorg.log" \
        -nolisten tcp -noreset -novtswitch -sharevts >"$work/xorg.out" 2>&1 &
    pids+=($!)
    exec 3>&-
    poll 60 test -s "$work/display" || fail "Xorg did not start: $(tail -n 20 "$work/xorg.log" "$work/xorg.out")"
    export DISPLAY=":$(head -n1 "$work/display")"
    : >"$work/display"
    poll 30 xdpyinfo -display "$DISPLAY" >/dev/null 2>&1 || fail "Xorg does not answer on $DISPLAY"
    unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME
}

# start_openbox: a real window manager on the display, waited for until it tells the work area.
start_openbox() {
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    pids+=($!)
    poll 30 has_work_area || fail "openbox did not start on $DISPLAY: $(cat "$work/openbox.log"); the X server: $(cat "$work/xvfb.log" 2>/dev/null)"
}
has_work_area() { xprop -root _NET_WORKAREA 2>/dev/null | grep -q '= '; }

# start_a11y_bus: an accessibility bus of the script's own, on the private session bus that
# dbus-run-session gives it.
start_a11y_bus() {
    [[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]] || fail "no session bus: run under dbus-run-session"
    local launcher=
    for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
        [[ -x "$candidate" ]] && launcher=$candidate && break
    done
    [[ -n "$launcher" ]] || fail "no at-spi-bus-launcher"
    "$launcher" --launch-immediately >"$work/atspi.log" 2>&1 &
    pids+=($!)
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
}

# wait_window TITLE: prints the id of the visible window of that exact title, waited for.
wait_window() { timeout 60 xdotool search --sync --onlyvisible --name "^$1\$" | head -n1; }
# wait_no_window TITLE: waits until no visible window has that title.
wait_no_window() { poll 30 no_window "$1"; }
no_window() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
# wait_exit PID: waits for the process to end and returns its exit code (124 when it did not end).
wait_exit() {
    poll 30 dead "$1" || return 124
    local rc=0
    wait "$1" || rc=$?
    return $rc
}
dead() { ! kill -0 "$1" 2>/dev/null; }

# set_selection SELECTION TEXT: TEXT in the selection (clipboard or primary), served by an xclip of
# the script's, waited for: xclip takes the selection from a process of its own, which on a busy
# machine may run only after what the script sends next, and so take over from a copy meant to
# replace it.
set_selection() {
    printf '%s' "$2" | xclip -selection "$1" >/dev/null 2>&1
    poll 30 selection_is "$1" "$2" || fail "xclip did not take the $1 selection"
}
selection_is() { [[ "$(timeout 5 xclip -o -selection "$1" 2>/dev/null)" == "$2" ]]; }

# geometry WINDOW: "X Y WIDTH HEIGHT" of the window's client area on the screen.
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}
# frame_extents WINDOW: "LEFT RIGHT TOP BOTTOM" of the frame the window manager gave it; fails
# while it has given none.
frame_extents() {
    xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '= ' || return 1
    xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'
}
# work_area: "X Y WIDTH HEIGHT" of the desktop's work area.
work_area() { xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | awk '{print $1, $2, $3, $4}'; }
# frame_on_work_area WINDOW: whether the window's whole frame lies on the work area.
frame_on_work_area() {
    local x y w h l r t b ax ay aw ah
    read -r l r t b < <(frame_extents "$1") || return 1
    read -r x y w h < <(geometry "$1")
    read -r ax ay aw ah < <(work_area)
    ((x - l >= ax && y - t >= ay && x + w + r <= ax + aw && y + h + b <= ay + ah))
}
