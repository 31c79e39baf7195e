#!/usr/bin/env bash
# Start-up, memory and paint budget of the adder against a bare Qt window of the same build that
# shows one label, one field and one button, in one run on a real X server (Xvfb) with a session bus
# of its own, so that neither side pays for starting one. The system's font configuration is kept,
# as a user's would be. The two start side by side in pairs; reports the medians of the pairs'
# ratios, and of each side:
#   - time from exec to the first painted frame, and its ratio to the bare window (goal <= 1.15);
#   - peak resident memory at that frame, and its ratio (goal <= 1.05);
#   - the time of one full repaint of each window into an image at 1x and 2x.
# Usage: bench/startup.sh [RUNS [BUILD_DIR]]
#   With no BUILD_DIR it sets up and builds into build/ first; with one it uses what is built there.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]]; then
    exec dbus-run-session -- bash "$0" "$@"
fi
runs=${1:-21}
build=${2:-}

if [[ -z "$build" ]]; then
    build=build
    bash scripts/setup test
    cmake -S . -B "$build" -DADDER_BUILD_BENCHMARKS=ON >/dev/null
    cmake --build "$build" --parallel "$(nproc)" --target startup_probe bare_window >/dev/null
fi

source tests/e2e/session.sh
start_display 1400x900
export QT_ENABLE_HIGHDPI_SCALING=0

# One start: prints "MICROSECONDS_TO_FIRST_FRAME MAXRSS_KIB REPAINT_1X_MS REPAINT_2X_MS".
measure() {
    local start end fd rss one two
    start=$(date +%s%N)
    exec {fd}< <("$@" 2>/dev/null)
    read -r _ rss <&"$fd"
    end=$(date +%s%N)
    read -r _ one two <&"$fd"
    exec {fd}<&-
    echo "$(( (end - start) / 1000 )) $rss $one $two"
}

: >"$work/adder" && : >"$work/bare"
measure "$build/bench/bare_window" >/dev/null # warm the disk cache and font cache for both
measure "$build/bench/startup_probe" >/dev/null
for _ in $(seq "$runs"); do
    measure "$build/bench/bare_window" >>"$work/bare"
    measure "$build/bench/startup_probe" >>"$work/adder"
done

python3 - "$work/adder" "$work/bare" <<'PY'
import statistics, sys
def load(path):
    return [list(map(float, line.split())) for line in open(path) if line.strip()]
adder, bare = load(sys.argv[1]), load(sys.argv[2])
n = min(len(adder), len(bare))
def median(rows, col):
    return statistics.median(r[col] for r in rows[:n])
def ratio(col):
    return statistics.median(a[col] / b[col] for a, b in zip(adder[:n], bare[:n]))
print(f"runs: {n} pairs, each pair side by side; medians of the pairs' ratios")
print(f"exec to first frame: adder {median(adder, 0)/1000:.1f} ms, bare window {median(bare, 0)/1000:.1f} ms, ratio {ratio(0):.3f} (goal <= 1.15)")
print(f"peak RSS at first frame: adder {median(adder, 1)/1024:.1f} MiB, bare window {median(bare, 1)/1024:.1f} MiB, ratio {ratio(1):.3f} (goal <= 1.05)")
print(f"full repaint into an image: adder {median(adder, 2):.2f} ms at 1x, {median(adder, 3):.2f} ms at 2x (bare window {median(bare, 2):.2f} / {median(bare, 3):.2f} ms)")
PY
