#!/usr/bin/env bash
# Starts the real adder binary under Xvfb with an accessibility bus of the test's own (a private
# session bus, the AT-SPI bus launcher and registry) and reads its window through AT-SPI with
# tests/e2e/atspi_tree.py, as a screen reader would.
# Usage: atspi_e2e.sh ADDER   (run under dbus-run-session)
set -euo pipefail
adder=$1
here=$(cd "$(dirname "$0")" && pwd)
caption='Модель полного одноразрядного сумматора'

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

[[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]] || fail "no session bus: run under dbus-run-session"
# A runtime folder of the test's own: the accessibility bus puts its socket there, so that tests
# running side by side each have their own.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
launcher=
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [[ -x "$candidate" ]] && launcher=$candidate && break
done
[[ -n "$launcher" ]] || fail "no at-spi-bus-launcher"
"$launcher" --launch-immediately >"$work/atspi.log" 2>&1 &
pids+=($!)

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1400x900x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.05; done
[[ -s "$work/display" ]] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME
export QT_ENABLE_HIGHDPI_SCALING=0 QT_SCALE_FACTOR=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1

"$adder" >"$work/adder.log" 2>&1 &
pids+=($!)
timeout 20 xdotool search --sync --onlyvisible --name "^${caption}\$" >/dev/null ||
    fail "the main window did not appear: $(cat "$work/adder.log")"

/usr/bin/python3 "$here/atspi_tree.py" "$caption" || fail "the tree read through AT-SPI: $(cat "$work/adder.log")"
echo "1 passed, 0 failed"
