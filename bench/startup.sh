#!/usr/bin/env bash
# Start-up, memory and paint budget of the adder against a bare Qt window of the same build that
# shows one label, one field and one button, in one run on a real X server (Xvfb). The system's
# font configuration is kept, as a user's would be. Reports, as medians over interleaved runs:
#   - time from exec to the first painted frame, and its ratio to the bare window (goal <= 1.05);
#   - peak resident memory at that frame, and its ratio (goal <= 1.10);
#   - the time of one full repaint of each window into an image at 1x and 2x.
# Usage: bench/startup.sh [RUNS [BUILD_DIR]]
#   With no BUILD_DIR it sets up and builds into build/ first; with one it uses what is built there.
set -euo pipefail
cd "$(dirname "$0")/.."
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
    rows = [list(map(float, line.split())) for line in open(path) if line.strip()]
    return [statistics.median(col) for col in zip(*rows)], len(rows)
(a_us, a_rss, a_one, a_two), n = load(sys.argv[1])
(b_us, b_rss, b_one, b_two), _ = load(sys.argv[2])
print(f"runs: {n} of each, interleaved; medians")
print(f"exec to first frame: adder {a_us/1000:.1f} ms, bare window {b_us/1000:.1f} ms, ratio {a_us/b_us:.3f} (goal <= 1.05)")
print(f"peak RSS at first frame: adder {a_rss/1024:.1f} MiB, bare window {b_rss/1024:.1f} MiB, ratio {a_rss/b_rss:.3f} (goal <= 1.10)")
print(f"full repaint into an image: adder {a_one:.2f} ms at 1x, {a_two:.2f} ms at 2x (bare window {b_one:.2f} / {b_two:.2f} ms)")
PY
