#!/usr/bin/env bash
# The setup script, and the test command that begins with it, as an ordinary user without sudo and
# without a locale (the C locale), with every package missing: each says in one line which packages
# are missing and the command to run as root, claims to install nothing, starts nothing else, and
# exits 1.
# Usage: setup_check.sh SOURCE_DIR
# Root runs the scripts as an ordinary user of a user namespace of its own, who reaches every file
# root does (the checkout too, whatever its folders' modes); anyone else runs them as themselves.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A PATH of the commands the scripts use and no sudo; dpkg-query reports every package missing.
mkdir -p "$work/bin"
for tool in bash awk grep id cat dirname; do
    ln -s "$(command -v "$tool")" "$work/bin/$tool"
done
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\necho "apt-get ran" >&2\nexit 1\n' >"$work/bin/apt-get"
chmod 755 "$work/bin/dpkg-query" "$work/bin/apt-get"
as_user=()
(($(id -u) == 0)) && as_user=(unshare --user --map-user=65534 --map-group=65534)

run_packages="libqt6widgets6 qt6-qpa-plugins fonts-liberation qt6-translations-l10n"
# script | arguments | the line it must say, as a pattern
cases=(
    "scripts/setup|run|scripts/setup: missing $run_packages; as root, run: apt-get install --no-install-recommends $run_packages"
    "scripts/test||scripts/setup: missing $run_packages g++ * lintian *; as root, run: apt-get install --no-install-recommends $run_packages g++ * lintian *"
)
passed=0
for case in "${cases[@]}"; do
    IFS='|' read -r script arguments expected <<<"$case"
    rc=0
    # shellcheck disable=SC2086 # the arguments are words
    "${as_user[@]}" env -i PATH="$work/bin" bash "$source_dir/$script" $arguments >"$work/out" 2>"$work/err" || rc=$?
    ((rc == 1)) || fail "$script: exit code $rc, not 1: $(cat "$work/out" "$work/err")"
    [[ ! -s "$work/out" ]] || fail "$script printed on stdout: $(cat "$work/out")"
    [[ $(wc -l <"$work/err") -eq 1 ]] || fail "$script said more than one line: $(cat "$work/err")"
    # shellcheck disable=SC2053 # a pattern
    [[ "$(cat "$work/err")" == $expected ]] || fail "$script said: $(cat "$work/err")"
    passed=$((passed + 1))
done
echo "$passed passed, 0 failed"
