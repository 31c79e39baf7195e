#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop needs is there.
# Usage: install_check.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1
build=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

"$cmake" --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "FAIL: $*" >&2; exit 1; }
[[ -x "$prefix/bin/adder" ]] || fail "no bin/adder"
entry="$prefix/share/applications/adder.desktop"
[[ -f "$entry" ]] || fail "no desktop entry"
grep -qx 'Exec=adder' "$entry" || fail "entry does not start adder"
grep -qx 'Icon=adder' "$entry" || fail "entry names no icon"
grep -qx 'Name\[ru\]=Модель полного одноразрядного сумматора' "$entry" || fail "no Russian name from the caption"
icon="$prefix/share/icons/hicolor/32x32/apps/adder.xpm"
[[ -f "$icon" ]] || fail "no icon in hicolor"
head -n 3 "$icon" | grep -q '"32 32 ' || fail "icon is not 32 x 32"
echo "1 passed, 0 failed"
