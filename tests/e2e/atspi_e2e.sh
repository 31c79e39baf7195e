#!/usr/bin/env bash
# Starts the real adder binary under Xvfb with an accessibility bus of the test's own (a private
# session bus, the AT-SPI bus launcher and registry) and reads its window through AT-SPI with
# tests/e2e/atspi_tree.py, as a screen reader would.
# Usage: atspi_e2e.sh ADDER   (run under dbus-run-session)
set -euo pipefail
adder=$1
here=$(cd "$(dirname "$0")" && pwd)
caption='Модель полного одноразрядного сумматора'

source "$here/a11y_bus.sh"

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1400x900x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.05; done
[[ -s "$work/display" ]] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"
export QT_ENABLE_HIGHDPI_SCALING=0 QT_SCALE_FACTOR=1

"$adder" >"$work/adder.log" 2>&1 &
pids+=($!)
timeout 20 xdotool search --sync --onlyvisible --name "^${caption}\$" >/dev/null ||
    fail "the main window did not appear: $(cat "$work/adder.log")"

/usr/bin/python3 "$here/atspi_tree.py" "$caption" || fail "the tree read through AT-SPI: $(cat "$work/adder.log")"
echo "1 passed, 0 failed"
