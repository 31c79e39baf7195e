# Sourced by the scripts that run the real program natively under a Wayland compositor, in place
# of session.sh (which it sources): a plain environment, the program started and watched, the
# accessibility bus it is worked through where no virtual keyboard reaches it, and the checks every
# compositor gets alike.

# Compositors refuse to run as root, and kwin_wayland carries a file capability that a container's
# bounding set may lack (its start then fails with EPERM for anyone): the script runs in a user
# namespace of its own, where that capability is not applied, as an ordinary user (root as one who
# reaches every file root does, anyone else as themselves), under a session bus of its own.
if [[ -z "${ADDER_E2E_NAMESPACE:-}" ]]; then
    user=$(id -u) group=$(id -g)
    ((user != 0)) || user=65534 group=65534
    ADDER_E2E_NAMESPACE=1 exec unshare --user --map-user="$user" --map-group="$group" dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
mkdir -p "$work/home"
start_a11y_bus
# "${plain[@]}" COMMAND: runs it in a plain environment of the test's own (the session bus and the
# sanitizers' settings kept); in the background, $! is the command's own process.
plain=(env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" LANG=C.UTF-8
    DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1)
for sanitizer in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
    [[ -n "${!sanitizer:-}" ]] && plain+=("$sanitizer=${!sanitizer}")
done
wayland=wayland-adder
way() { "${plain[@]}" WAYLAND_DISPLAY="$wayland" "$@"; }
has_socket() { [[ -S "$XDG_RUNTIME_DIR/$wayland" ]]; }

# start_adder LABEL CHECK: the program on the compositor, waited for until CHECK "$caption"
# succeeds (its window wholly on the screen).
start_adder() {
    way QT_QPA_PLATFORM=wayland "$adder" >"$work/adder.log" 2>&1 &
    app=$!
    pids+=($app)
    poll 60 "$2" "$caption" || { report "$caption" "$1" || true; fail "$1: the window is not wholly on the screen: $(cat "$work/adder.log")"; }
}
stop_adder() {
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
}
atspi() { /usr/bin/python3 "$here/atspi_press.py" "$caption" "$@"; }

# check_compute: X = 01 and Y = 01, typed through AT-SPI, and Compute gives the carry and the sum of
# 1 + 1 in the first digit.
check_compute() {
    local results
    results=$(atspi compute 1 1 0 0) || fail "Compute through AT-SPI: $results"
    [[ "$results" == "1 1 0 1 0" ]] || fail "Compute gave P1 P1 S1 S2 P2 = $results, not 1 1 0 1 0"
}

# check_box LABEL OVER GONE: Clear, then Compute on the empty fields: the error box is over the window
# (OVER adder succeeds), and its OK dismisses it (GONE adder succeeds).
check_box() {
    atspi press Очистить
    atspi press Вычислить
    poll 30 "$2" adder || { report adder "$1" || true; fail "$1: the error box is not over the window"; }
    report adder "$1"
    atspi dismiss || fail "the error box has no OK to press"
    poll 30 "$3" adder || fail "OK did not dismiss the error box"
}

# check_gone STOP: STOP ends the compositor under the window: one line of the program's own, exit 1.
check_gone() {
    "$1"
    local rc=0
    wait_exit "$app" || rc=$?
    ((rc == 1)) || fail "after the compositor went away: exit code $rc, not 1: $(cat "$work/adder.log")"
    [[ $(wc -l <"$work/adder.log") -eq 1 && "$(cat "$work/adder.log")" == "adder: "* ]] ||
        fail "after the compositor went away it did not print one line of its own: $(cat "$work/adder.log")"
    echo "the compositor went away: $(cat "$work/adder.log")"
}

# run_cases START STOP SCREEN...: at 1024 x 600 at 100 %, Compute, the box over the window and the
# compositor going away under it; then at each SCREEN (logical pixels) at 200 %, the box over the
# window. START WxH SCALE starts the compositor, STOP stops it; the script gives on_screen,
# over_window, no_view and report.
run_cases() {
    local start=$1 stop=$2 screen passed=0
    shift 2
    "$start" 1024x600 1
    start_adder "1024x600 at 1" on_screen
    report "$caption" "1024x600 at 1"
    check_compute
    passed=$((passed + 1))
    check_box "the error box on 1024x600 at 1" over_window no_view
    passed=$((passed + 1))
    check_gone "$stop"
    passed=$((passed + 1))
    for screen in "$@"; do
        "$start" "$screen" 2
        start_adder "$screen at 2" on_screen
        report "$caption" "$screen at 2"
        check_box "the error box on $screen at 2" over_window no_view
        stop_adder
        "$stop"
        passed=$((passed + 1))
    done
    echo "$passed passed, 0 failed"
}
