# Sourced by the end-to-end tests that read the window through AT-SPI. Sets up what they share: a
# scratch folder ($work), processes ended on exit ($pids), fail(), and an accessibility bus of the
# test's own on the private session bus that dbus-run-session gives it. Needs $work unset before.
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
unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
