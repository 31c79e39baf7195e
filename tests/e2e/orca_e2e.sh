#!/usr/bin/env bash
# Runs the real Orca against the real adder binary, as a blind student would: Russian locale and
# voice, openbox, keyboard only. Orca speaks through speech-dispatcher and espeak-ng into ALSA's null
# device, and tests/e2e/orca_check.py reads what it said from its debug log.
# Usage: orca_e2e.sh ADDER   (run under dbus-run-session)
# ORCA_E2E_LOG=FILE keeps Orca's whole debug log of a passing run there.
set -euo pipefail
adder=$1
here=$(cd "$(dirname "$0")" && pwd)

# Orca replaces, and refuses to run beside, every Orca of the same user on the machine: the test runs
# in a PID namespace of its own, where it sees only its own; a user other than root makes it inside a
# user namespace of its own, as themselves.
if [[ "${ORCA_E2E_NAMESPACE:-}" != 1 ]]; then
    userns=()
    (($(id -u) == 0)) || userns=(--user --map-current-user)
    exec env ORCA_E2E_NAMESPACE=1 unshare "${userns[@]}" --pid --fork --mount --mount-proc bash "$0" "$@"
fi

source "$here/session.sh"
start_a11y_bus
start_display 1400x900
start_openbox
export QT_ENABLE_HIGHDPI_SCALING=0 QT_SCALE_FACTOR=1

# A Russian locale of the test's own (no system locale is changed): Orca takes its voice's language
# and its own messages from it.
mkdir -p "$work/locale"
localedef -i ru_RU -f UTF-8 "$work/locale/ru_RU.UTF-8" >"$work/localedef.log" 2>&1 ||
    fail "localedef ru_RU.UTF-8: $(cat "$work/localedef.log")"
export LOCPATH="$work/locale"
export LANG=ru_RU.UTF-8 LANGUAGE=ru
unset LC_ALL

# Speech always has somewhere to go: with no sound device, speech-dispatcher would never answer
# Orca's first request, and Orca would hang after the window's title.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME"
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$work/asound.conf"
export ALSA_CONFIG_PATH="$work/asound.conf"
cp -r /etc/speech-dispatcher/. "$XDG_CONFIG_HOME/speech-dispatcher/"
sed -i 's/^#\? *AudioOutputMethod .*/AudioOutputMethod "alsa"/' "$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"

"$adder" >"$work/adder.log" 2>&1 &
adder_pid=$!
pids+=($adder_pid)
wait_window "$caption" >/dev/null || fail "the main window did not appear: $(cat "$work/adder.log")"

/usr/bin/python3 "$here/orca_run.py" "$work/orca.debug" --replace >"$work/orca.out" 2>&1 &
pids+=($!)

if ! /usr/bin/python3 "$here/orca_check.py" "$work/orca.debug"; then
    cp "$work/orca.debug" "$PWD/orca-e2e.debug.log" 2>/dev/null || true
    fail "what Orca said (its whole log: $PWD/orca-e2e.debug.log); the program: $(cat "$work/adder.log"); Orca: $(tail -n 20 "$work/orca.out")"
fi
[[ -z "${ORCA_E2E_LOG:-}" ]] || cp "$work/orca.debug" "$ORCA_E2E_LOG"
rc=0
wait_exit "$adder_pid" || rc=$?
((rc == 0)) || fail "the program did not end with 0 after Alt+F4: $rc"
echo "1 passed, 0 failed"
