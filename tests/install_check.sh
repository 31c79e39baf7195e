#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that what a desktop needs is there.
# Usage: install_check.sh CMAKE BUILD_DIR ICON_SIZES...
set -euo pipefail
cmake=$1
build=$2
icon_sizes=("${@:3}")
((${#icon_sizes[@]} > 0)) || { echo "usage: install_check.sh CMAKE BUILD_DIR ICON_SIZES..." >&2; exit 2; }
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

"$cmake" --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "FAIL: $*" >&2; exit 1; }
[[ -x "$prefix/bin/adder" ]] || fail "no bin/adder"
id=local.adder.Adder
entry="$prefix/share/applications/$id.desktop"
[[ -f "$entry" ]] || fail "no desktop entry"
grep -qx 'Exec=adder' "$entry" || fail "entry does not start adder"
grep -qx "Icon=$id" "$entry" || fail "entry names no icon"
grep -qx 'StartupWMClass=adder' "$entry" || fail "entry names no window class"
[[ -f "$prefix/share/metainfo/$id.metainfo.xml" ]] || fail "no AppStream metadata"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "the metadata does not launch the entry"
grep -qx 'Name\[ru\]=Модель полного одноразрядного сумматора' "$entry" || fail "no Russian name from the caption"
for size in "${icon_sizes[@]}"; do
    [[ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" ]] || fail "no $size px icon in hicolor"
done
[[ -f "$prefix/share/man/man1/adder.1.gz" ]] || fail "no manual page"
echo "1 passed, 0 failed"
