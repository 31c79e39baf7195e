#!/usr/bin/env bash
# The real adder binary natively on Wayland, under a real compositor (sway, headless, floating its
# windows as GNOME and KDE Plasma do): it starts with its id, computes what is typed, shows the error
# box and lets the keyboard dismiss it, keeps its title bar on the screen at 1920 x 1080 at 150 % and
# at 1280 x 800 at 200 %, and wholly on it when the scale changes under it, says in one line of its
# own that a display can't be reached, and ends with one such line when the compositor goes away; on
# two outputs side by side it lies wholly on the smaller one it opens on, is moved to, or whose scale
# changes, with its scroll bars and buttons in view.
# Usage: wayland_e2e.sh ADDER
set -euo pipefail
adder=$1
here=$(cd "$(dirname "$0")" && pwd)

# sway refuses to run as root: root runs the test as an ordinary user of a user namespace of its own,
# who reaches every file root does (the checkout too, whatever its folders' modes); anyone else runs
# it as themselves.
if (($(id -u) == 0)); then
    exec unshare --user --map-user=65534 --map-group=65534 bash "$0" "$@"
fi

source "$here/session.sh"
mkdir -p "$work/home"
# "${plain[@]}" COMMAND: runs it in a plain environment of the test's own (the sanitizers' settings
# kept); in the background, $! is the command's own process.
plain=(env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" LANG=C.UTF-8)
for sanitizer in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
    [[ -n "${!sanitizer:-}" ]] && plain+=("$sanitizer=${!sanitizer}")
done
app_id=local.adder.Adder
a11y=() # the accessibility bus the program is started on, where there is one

# start_sway OUTPUT...: a headless sway of one output for each argument, HEADLESS-1 first, each set
# by it ("1920x1080 scale 1.5", "1280x800 scale 2 pos 1280 0"), focused on the first.
start_sway() {
    local n=0 output
    : >"$work/sway.conf"
    for output in "$@"; do
        n=$((n + 1))
        echo "output HEADLESS-$n resolution $output" >>"$work/sway.conf"
    done
    printf 'for_window [app_id="%s"] floating enable\n' "$app_id" >>"$work/sway.conf"
    "${plain[@]}" WLR_BACKENDS=headless WLR_HEADLESS_OUTPUTS=$n WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
    sway_pid=$!
    pids+=($sway_pid)
    poll 30 has_socket || fail "sway did not start: $(tail -n 20 "$work/sway.log")"
    wayland=$(basename "$(ls "$work/runtime"/wayland-? | head -n1)")
    swaysock=$(ls "$work/runtime"/sway-ipc.*.sock)
    # One keyboard for the whole session: a keyboard made and dropped for each key loses the first keys.
    "${plain[@]}" WAYLAND_DISPLAY="$wayland" wtype -s 7200000 >/dev/null 2>&1 &
    pids+=($!)
}
has_socket() { ls "$work/runtime"/sway-ipc.*.sock >/dev/null 2>&1 && ls "$work/runtime"/wayland-? >/dev/null 2>&1; }
stop_sway() {
    kill "$sway_pid" 2>/dev/null || true
    wait "$sway_pid" 2>/dev/null || true
    rm -f "$work/runtime"/wayland-* "$work/runtime"/sway-ipc.*
}
way() { "${plain[@]}" WAYLAND_DISPLAY="$wayland" SWAYSOCK="$swaysock" "$@"; }
keys() { way wtype "$@"; }

# view NAME: "app_id output output-x output-y output-w output-h x y w h title-y surface-w surface-h" of
# the window of that title: its whole frame (borders and title bar) on the output, and the size of
# what the program draws inside it; fails while there is none.
view() {
    way swaymsg -t get_tree | python3 -c '
import json, sys
name = sys.argv[1]
def walk(node, output):
    if node.get("type") == "output":
        output = node
    if node.get("pid") and node.get("name") == name:
        o, r, d = output["rect"], node["rect"], node["deco_rect"]
        print(node.get("app_id"), output["name"], o["x"], o["y"], o["width"], o["height"],
              r["x"], r["y"], r["width"], r["height"], d["y"] if d["height"] else r["y"],
              node["window_rect"]["width"], node["window_rect"]["height"])
        sys.exit(0)
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child, output)
walk(json.load(sys.stdin), None)
sys.exit(1)' "$1"
}
# on_screen NAME [OUTPUT WxH]: the window's frame, title bar included, lies wholly on its output;
# given OUTPUT, that output is OUTPUT, now WxH logical pixels.
on_screen() {
    local id output ox oy ow oh x y w h top _
    read -r id output ox oy ow oh x y w h top _ < <(view "$1") || return 1
    [[ -z "${2:-}" || "$output ${ow}x$oh" == "$2 $3" ]] || return 1
    ((x >= ox && top >= oy && x + w <= ox + ow && y + h <= oy + oh))
}
no_view() { ! view "$1" >/dev/null; }
report() {
    local id output ox oy ow oh x y w h top _
    read -r id output ox oy ow oh x y w h top _ < <(view "$1")
    echo "$2: '$1' frame ${w}x$((y + h - top)) at $x,$top (title bar from $top, client from $y); $output ${ow}x$oh at $ox,$oy"
}
# copied: what Ctrl+C in the focused field put on the clipboard, waited for.
copied() {
    way wl-copy --clear >/dev/null 2>&1 || true
    keys -M ctrl c -m ctrl
    poll 30 clipboard_holds_text || true
    way timeout 2 wl-paste --no-newline 2>/dev/null || true
}
clipboard_holds_text() { [[ -n "$(way timeout 2 wl-paste --no-newline 2>/dev/null)" ]]; }
# start_adder LABEL [OUTPUT WxH]: the program started, waited for until its window is wholly on the
# screen (on OUTPUT, given one).
start_adder() {
    "${plain[@]}" "${a11y[@]}" WAYLAND_DISPLAY="$wayland" QT_QPA_PLATFORM=wayland "$adder" >"$work/adder.log" 2>&1 &
    app=$!
    pids+=($app)
    poll 30 on_screen "$caption" "${@:2}" || { report "$caption" "$1" || true; fail "$1: the window is not wholly on ${2:-the screen}: $(cat "$work/adder.log")"; }
}
passed=0

# --- 1920 x 1080 at 150 %: 1280 x 720 logical pixels, less than the designed window.
start_sway "1920x1080 scale 1.5"
start_adder "1920x1080 at 1.5"
report "$caption" "1920x1080 at 1.5"
read -r id _ < <(view "$caption")
[[ "$id" == "$app_id" ]] || fail "the window's app_id is '$id', not the desktop entry's '$app_id'"
# X = 01 and Y = 01: the carry and the sum of 1 + 1 in the first digit. Tab goes on to the outputs.
keys 1 -k Tab 1 -k Tab 0 -k Tab 0
for _ in 1 2 3 4 5 6; do keys -k Tab; done
keys -k Return
for _ in 1 2 3 4 5; do keys -M shift -k Tab -m shift; done
results=()
for _ in 1 2 3 4 5; do
    results+=("$(copied)")
    keys -k Tab
done
[[ "${results[*]}" == "1 1 0 1 0" ]] || fail "Compute gave P1 P1 S1 S2 P2 = ${results[*]}, not 1 1 0 1 0"
passed=$((passed + 1))
# Clear, then Compute on the empty fields: the error box, on the screen, gone by Esc.
keys -k Tab -k Return
keys -M shift -k Tab -m shift -k Return
poll 30 on_screen adder || { report adder "the error box" || true; fail "the error box is not wholly on the screen"; }
report adder "the error box on 1920x1080 at 1.5"
keys -k Escape
poll 30 no_view adder || fail "Esc did not dismiss the error box"
passed=$((passed + 1))
# The output's scale from 1.5 to 2 under the window: 960 x 540 logical pixels, and the window, which
# sway would leave with its top-left where it was, shown anew wholly on it.
way swaymsg output HEADLESS-1 scale 2 >/dev/null
poll 30 on_screen "$caption" HEADLESS-1 960x540 || { report "$caption" "scale 2" || true; fail "after the scale went to 2 the window is not wholly on the screen"; }
report "$caption" "1920x1080 from 1.5 to 2"
passed=$((passed + 1))
# The compositor goes away under the window: one line of the program's own, exit code 1.
stop_sway
rc=0
wait_exit "$app" || rc=$?
((rc == 1)) || fail "after the compositor went away: exit code $rc, not 1: $(cat "$work/adder.log")"
[[ $(wc -l <"$work/adder.log") -eq 1 && "$(cat "$work/adder.log")" == "adder: "* ]] ||
    fail "after the compositor went away it did not print one line of its own: $(cat "$work/adder.log")"
echo "the compositor went away: $(cat "$work/adder.log")"
passed=$((passed + 1))

# --- 1280 x 800 at 200 %: 640 x 400 logical pixels.
start_sway "1280x800 scale 2"
start_adder "1280x800 at 2"
report "$caption" "1280x800 at 2"
# 100 000 characters pasted into X1: the error box as high as the screen allows, its title bar on it.
head -c 100000 /dev/zero | tr '\0' '7' >"$work/paste"
way wl-copy <"$work/paste" 2>/dev/null
keys -M ctrl v -m ctrl
for _ in 1 2 3 4 5 6 7 8 9; do keys -k Tab; done
keys -k Return
poll 30 on_screen adder || { report adder "the long error box" || true; fail "the long error box is not wholly on the screen"; }
report adder "the long error box on 1280x800 at 2"
keys -k Escape
poll 30 no_view adder || fail "Esc did not dismiss the long error box"
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
passed=$((passed + 1))

# --- A display that can't be reached, named by the platform, or by the session alone.
for platform in wayland ""; do
    rc=0
    way WAYLAND_DISPLAY=wayland-nope ${platform:+QT_QPA_PLATFORM=$platform} "$adder" >"$work/out" 2>"$work/err" || rc=$?
    ((rc == 1)) || fail "wayland-nope (platform '$platform'): exit code $rc, not 1: $(cat "$work/err")"
    [[ "$(cat "$work/err")" == "adder: cannot open display wayland-nope" ]] ||
        fail "wayland-nope (platform '$platform'): stderr is not one line of the program's: $(cat "$work/err")"
    passed=$((passed + 1))
done
stop_sway

# --- Two outputs side by side, 1920 x 1080 at 150 % and 1280 x 800 at 200 % right of it: the window
# is wholly on the smaller one when it opens there, is moved there, or that output's scale changes
# under it; a digit typed into X1 before is still there after, with the keyboard in its field.
start_sway "1920x1080 scale 1.5 pos 0 0" "1280x800 scale 2 pos 1280 0"
# Each row: the case | the output focused as the window opens, and its size | "box" where the error
# box is up meanwhile (Compute on an empty X2), to be dismissed by Esc after | what sway is told then,
# command by command (the window moved is focused again, as a user would click it, for sway leaves
# the keyboard on the output it was on) | the output the window must end on, and its size then. What the window shows inside its frame is
# read through an accessibility bus of the test's own.
exec 4>"$work/bus"
"${plain[@]}" dbus-daemon --session --nofork --nopidfile --print-address=4 >"$work/bus.log" 2>&1 &
pids+=($!)
exec 4>&-
poll 30 test -s "$work/bus" || fail "dbus-daemon did not start: $(cat "$work/bus.log")"
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
start_a11y_bus
a11y=(DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
# inside [BUTTON]: wayland_inside.py on the window as sway shows it, waited for: sway may tell the
# size of a window shown anew a moment after its frame.
inside() { poll 30 inside_now "$@" >/dev/null || inside_now "$@"; }
inside_now() {
    local id output ox oy ow oh x y w h top sw sh
    read -r id output ox oy ow oh x y w h top sw sh < <(view "$caption")
    "${plain[@]}" "${a11y[@]}" PYTHONDONTWRITEBYTECODE=1 python3 "$here/wayland_inside.py" "$caption" "$sw" "$sh" "$@"
}
cases=(
    "opened on the smaller output|HEADLESS-2 640x400|||HEADLESS-2 640x400"
    "moved to the smaller output|HEADLESS-1 1280x720||move container to output HEADLESS-2;[app_id=$app_id] focus|HEADLESS-2 640x400"
    "the smaller output from scale 2 to 2.5 under it|HEADLESS-2 640x400||output HEADLESS-2 scale 2.5|HEADLESS-2 512x320"
    "the smaller output from scale 2.5 to 3 under the error box|HEADLESS-2 512x320|box|output HEADLESS-2 scale 3|HEADLESS-2 426x266"
)
for row in "${cases[@]}"; do
    IFS='|' read -r name opens box step ends <<<"$row"
    way swaymsg focus output "${opens% *}" >/dev/null
    # shellcheck disable=SC2086 # "OUTPUT WxH"
    start_adder "$name: opened" $opens
    report "$caption" "$name: opened"
    keys 1
    if [[ -n "$box" ]]; then
        for _ in 1 2 3 4 5 6 7 8 9; do keys -k Tab; done
        keys -k Return
        poll 30 on_screen adder || fail "$name: the error box is not wholly on the screen"
    fi
    IFS=';' read -ra commands <<<"$step"
    for command in "${commands[@]}"; do way swaymsg "$command" >/dev/null; done
    if [[ -n "$box" ]]; then
        # shellcheck disable=SC2086
        poll 30 on_screen adder $ends || { report adder "$name" || true; fail "$name: the error box is not wholly on ${ends% *}"; }
        report adder "$name: the error box"
        keys -k Escape
        poll 30 no_view adder || fail "$name: Esc did not dismiss the error box"
        for _ in 1 2 3 4 5 6 7 8 9; do keys -M shift -k Tab -m shift; done
    fi
    # shellcheck disable=SC2086
    poll 30 on_screen "$caption" $ends || { report "$caption" "$name" || true; fail "$name: the window is not wholly on ${ends% *}"; }
    report "$caption" "$name"
    keys -M ctrl a -m ctrl
    [[ "$(copied)" == 1 ]] || fail "$name: X1 lost its text or the keyboard"
    inside || fail "$name: the window's scroll bars are not all inside what sway shows"
    # From X1, nine Tabs reach Compute, and one more each Clear and Close.
    for _ in 1 2 3 4 5 6 7 8; do keys -k Tab; done
    for button in Вычислить Очистить Закрыть; do
        keys -k Tab
        inside "$button" || fail "$name: $button is not in view inside the window"
    done
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
    passed=$((passed + 1))
done
stop_sway
echo "$passed passed, 0 failed"
