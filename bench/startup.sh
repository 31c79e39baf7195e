#!/usr/bin/env bash
# Start-up, memory and paint budget of the adder against a bare Qt window of the same build that
# shows one label, one field and one button, in one run on a real X server (Xvfb) with a session bus
# of its own, so that neither side pays for starting one. The system's font configuration is kept,
# as a user's would be. A third program, the floor window, shows the adder's content drawn by the
# plainest code (bench/FloorWindow.cpp): what this content costs whatever a program does with it.
# The three start one after another in rounds; reports the medians of the per-round ratios to the
# bare window, and of each program:
#   - time from exec to the first painted frame, and its ratio to the bare window (goal <= 1.15);
#   - peak resident memory at that frame, and its ratio (goal <= 1.04);
#   - the time of one full repaint of each window into an image at 1x and 2x.
# Usage: bench/startup.sh [RUNS [BUILD_DIR]]
#   With no BUILD_DIR it sets up and builds into build/ first; with one it uses what is built there.
# With STARTUP_INSTRUCTIONS=1 it counts instead, under callgrind, the instructions each program runs
# from exec to its first frame: one run each, a figure the machine's load does not change.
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
    cmake --build "$build" --parallel "$(nproc)" --target startup_probe bare_window floor_window >/dev/null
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

programs=(bare_window startup_probe floor_window)

if [[ -n "${STARTUP_INSTRUCTIONS:-}" ]]; then
    command -v valgrind >/dev/null || fail "no valgrind: bash scripts/setup test"
    declare -A counted
    for program in "${programs[@]}"; do
        PROBE_FIRST_FRAME_ONLY=1 valgrind --tool=callgrind --callgrind-out-file="$work/$program.callgrind" \
            "$build/bench/$program" >/dev/null 2>"$work/$program.valgrind" || fail "$program under callgrind: $(tail -n 5 "$work/$program.valgrind")"
        counted[$program]=$(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$work/$program.valgrind")
    done
    python3 - "${counted[bare_window]}" "${counted[startup_probe]}" "${counted[floor_window]}" <<'PY'
import sys
bare, adder, floor = map(int, sys.argv[1:])
print(f"instructions from exec to the first frame (callgrind): bare window {bare/1e6:.1f} M")
print(f"  adder {adder/1e6:.1f} M, ratio {adder/bare:.3f}; floor window {floor/1e6:.1f} M, ratio {floor/bare:.3f}")
PY
    exit 0
fi

for program in "${programs[@]}"; do
    : >"$work/$program"
    measure "$build/bench/$program" >/dev/null # warm the disk cache and font cache
done
for _ in $(seq "$runs"); do
    for program in "${programs[@]}"; do
        measure "$build/bench/$program" >>"$work/$program"
    done
done
# A start that printed nothing (a display that went away, a crash) leaves a short line, not a figure.
for program in "${programs[@]}"; do
    [[ -s "$work/$program" ]] || fail "$program reported nothing"
    awk 'NF != 4 { exit 1 }' "$work/$program" || fail "$program did not report every start: $(cat "$work/$program")"
done

python3 - "$work/startup_probe" "$work/bare_window" "$work/floor_window" <<'PY'
import statistics, sys
def load(path):
    return [list(map(float, line.split())) for line in open(path) if line.strip()]
adder, bare, floor = (load(p) for p in sys.argv[1:])
n = min(len(adder), len(bare), len(floor))
def median(rows, col):
    return statistics.median(r[col] for r in rows[:n])
def ratio(rows, col):
    return statistics.median(a[col] / b[col] for a, b in zip(rows[:n], bare[:n]))
print(f"runs: {n} rounds of the bare window, the adder and the floor window; medians of the per-round ratios")
print(f"exec to first frame: adder {median(adder, 0)/1000:.1f} ms, bare window {median(bare, 0)/1000:.1f} ms, ratio {ratio(adder, 0):.3f} (goal <= 1.15)")
print(f"  floor window (the adder's content drawn plainly) {median(floor, 0)/1000:.1f} ms, ratio {ratio(floor, 0):.3f}")
print(f"peak RSS at first frame: adder {median(adder, 1)/1024:.1f} MiB, bare window {median(bare, 1)/1024:.1f} MiB, ratio {ratio(adder, 1):.3f} (goal <= 1.04)")
print(f"  floor window {median(floor, 1)/1024:.1f} MiB, ratio {ratio(floor, 1):.3f}")
print(f"full repaint into an image: adder {median(adder, 2):.2f} ms at 1x, {median(adder, 3):.2f} ms at 2x (bare window {median(bare, 2):.2f} / {median(bare, 3):.2f} ms)")
PY
