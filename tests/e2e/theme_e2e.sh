#!/usr/bin/env bash
# The real adder binary under openbox with the dark GTK theme a GNOME user gets
# (QT_QPA_PLATFORMTHEME=gtk3, GTK_THEME=Adwaita:dark), and with qt6ct's dark and a white-on-black
# palette: grabbed from the screen, every drawn label and line keeps its contrast, and a field's
# frame stands out with its inside as light as the face. A failure keeps the screenshot next to the
# build.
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

# A qt6ct setup of the test's own, for its palettes.
mkdir -p "$work/config/qt6ct"
qt6ct_palette() {
    printf '[Appearance]\ncustom_palette=true\ncolor_scheme_path=%s\nstyle=Fusion\n' "$1" >"$work/config/qt6ct/qt6ct.conf"
}

# check NAME ENV...: the window started with ENV, grabbed and measured.
check() {
    local name=$1
    shift
    env "$@" "$adder" >"$work/adder.log" 2>&1 &
    local app=$!
    pids+=($app)
    window=$(wait_window "$caption") || fail "$name: the main window did not appear: $(cat "$work/adder.log")"
    poll 30 frame_on_work_area "$window" || fail "$name: the window is not on the screen"
    # Painted: the drawing's pixels come only once the window is exposed, so measure until they pass
    # or the deadline comes; the screenshot left is that of the last measure.
    legible() {
        rm -f "$screenshot"
        "$theme_check" "$window" "$screenshot" >"$work/check.log" 2>&1
    }
    poll 30 legible || true
    sed "s/^/$name: /" "$work/check.log"
    [[ ! -e "$screenshot" ]] || fail "$name: the window is not legible; see $screenshot"
    grep -q 'measured' "$work/check.log" || fail "$name: nothing was measured"
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
    wait_no_window "$caption" || fail "$name: the window did not go"
}

check "GTK Adwaita dark" QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
qt6ct_palette /usr/share/qt6ct/colors/darker.conf
check "qt6ct dark" QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME="$work/config"
qt6ct_palette "$here/qt6ct-white-on-black.conf"
check "qt6ct white on black" QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME="$work/config"
echo "1 passed, 0 failed"
