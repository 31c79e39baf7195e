#!/usr/bin/env bash
# field_bench as a user meets it: the real window, active, the focus in the field, on an X server of
# its own (Xvfb) under a real window manager (openbox), or with --wayland natively on a headless
# sway; for 8 MB of digits and 8 MB of short lines. Given more than one build of field_bench, runs
# them case by case side by side.
# Usage: bench/field_bench.sh [--wayland] FIELD_BENCH [FIELD_BENCH...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
wayland=false
if [[ "${1:-}" == --wayland ]]; then
    wayland=true
    shift
    # sway refuses to run as root: root runs it as an ordinary user of a user namespace of its own.
    if (($(id -u) == 0)); then
        exec unshare --user --map-user=65534 --map-group=65534 bash "$0" --wayland "$@"
    fi
fi
source "$here/../tests/e2e/session.sh"

if $wayland; then
    mkdir -p "$work/home"
    printf 'output HEADLESS-1 resolution 1400x900 scale 1\nfor_window [app_id=".*"] floating enable\n' >"$work/sway.conf"
    env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" LANG=C.UTF-8 \
        WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
    pids+=($!)
    has_socket() { ls "$work/runtime"/wayland-? >/dev/null 2>&1; }
    poll 30 has_socket || fail "sway did not start: $(tail -n 20 "$work/sway.log")"
    run() {
        env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" LANG=C.UTF-8 \
            WAYLAND_DISPLAY="$(basename "$(ls "$work/runtime"/wayland-? | head -n1)")" QT_QPA_PLATFORM=wayland "$@"
    }
else
    start_display 1400x900
    start_openbox
    run() { QT_ENABLE_HIGHDPI_SCALING=0 QT_SCALE_FACTOR=1 "$@"; }
fi
for text in digits lines; do
    for bench in "$@"; do
        echo "== $bench $text"
        run "$bench" "$text"
    done
done
