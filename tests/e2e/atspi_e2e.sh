#!/usr/bin/env bash
# Starts the real adder binary under Xvfb with an accessibility bus of the test's own (a private
# session bus, the AT-SPI bus launcher and registry) and reads its window through AT-SPI with
# tests/e2e/atspi_tree.py, as a screen reader would.
# Usage: atspi_e2e.sh ADDER   (run under dbus-run-session)
set -euo pipefail
adder=$1
here=$(cd "$(dirname "$0")" && pwd)

source "$here/session.sh"
start_a11y_bus
start_display 1400x900
export QT_ENABLE_HIGHDPI_SCALING=0 QT_SCALE_FACTOR=1

"$adder" >"$work/adder.log" 2>&1 &
pids+=($!)
wait_window "$caption" >/dev/null || fail "the main window did not appear: $(cat "$work/adder.log")"

/usr/bin/python3 "$here/atspi_tree.py" "$caption" || fail "the tree read through AT-SPI: $(cat "$work/adder.log")"
echo "1 passed, 0 failed"
