#!/usr/bin/env bash
# The setup script as an ordinary user without sudo, with a package missing: it says once which
# packages are missing and the command to run as root, claims to install nothing, and exits 1.
# Usage: setup_check.sh SOURCE_DIR   (needs root, to run the script as another user)
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A PATH of the commands the script uses and no sudo; dpkg-query reports every package missing.
mkdir -p "$work/bin"
for tool in bash awk grep id cat; do
    ln -s "$(command -v "$tool")" "$work/bin/$tool"
done
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\necho "apt-get ran" >&2\nexit 1\n' >"$work/bin/apt-get"
chmod 755 "$work" "$work/bin" "$work/bin/dpkg-query" "$work/bin/apt-get"

rc=0
setpriv --reuid=65534 --regid=65534 --clear-groups env -i PATH="$work/bin" bash "$source_dir/scripts/setup" run \
    >"$work/out" 2>"$work/err" || rc=$?
((rc == 1)) || fail "exit code $rc, not 1: $(cat "$work/out" "$work/err")"
[[ ! -s "$work/out" ]] || fail "it printed on stdout: $(cat "$work/out")"
expected="scripts/setup: missing libqt6widgets6 qt6-qpa-plugins fonts-liberation qt6-translations-l10n; as root, run: apt-get install --no-install-recommends libqt6widgets6 qt6-qpa-plugins fonts-liberation qt6-translations-l10n"
[[ "$(cat "$work/err")" == "$expected" ]] || fail "it said: $(cat "$work/err")"
echo "1 passed, 0 failed"
