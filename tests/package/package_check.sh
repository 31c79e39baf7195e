#!/usr/bin/env bash
# The Debian package as a lab machine gets it: made by CPack from the build, clean for lintian, its
# metadata valid, and, unpacked into a scratch root (never installed here), a program that runs on
# the system's Qt: it computes a sum through its window and closes with exit code 0.
# Usage: package_check.sh BUILD_DIR E2E_SCRIPT WM_REQUEST ICON_SIZES...
set -euo pipefail
build=$1
e2e=$2
wm_request=$3
icon_sizes=("${@:4}")
((${#icon_sizes[@]} > 0)) || { echo "usage: package_check.sh BUILD_DIR E2E_SCRIPT WM_REQUEST ICON_SIZES..." >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || fail "cpack: $(tail -n 20 "$work/cpack.log")"
deb=$(ls "$work"/out/adder_*_*.deb)
[[ -f "$deb" ]] || fail "no adder_<version>_<arch>.deb"
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

# No error and no warning; the overrides the package ships are listed with their reasons.
lintian --fail-on error,warning "$deb" 2>&1 | grep -v 'running with root privileges' || true
lintian --fail-on error,warning "$deb" >/dev/null 2>&1 || fail "lintian found errors or warnings"

dpkg-deb --field "$deb" Section | grep -qx education || fail "the section is not education"
dpkg-deb --field "$deb" Depends | grep -q 'libqt6widgets6' || fail "no Qt dependency from dpkg-shlibdeps"
dpkg-deb --field "$deb" Depends | grep -q 'fonts-liberation' || fail "fonts-liberation is not a dependency"
dpkg-deb --field "$deb" Recommends | grep -q 'qt6-translations-l10n' || fail "Qt's translations are not recommended"

root="$work/root"
dpkg-deb -x "$deb" "$root"
id=local.adder.Adder
for f in usr/bin/adder usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
         usr/share/doc/adder/copyright usr/share/doc/adder/changelog.gz usr/share/man/man1/adder.1.gz; do
    [[ -f "$root/$f" ]] || fail "the package has no $f"
done
for size in "${icon_sizes[@]}"; do
    [[ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png" ]] || fail "no ${size} px icon"
done
readelf -d "$root/usr/bin/adder" | grep -Eq 'RPATH|RUNPATH' && fail "the program has an rpath"
readelf -S "$root/usr/bin/adder" | grep -q '\.debug_info' && fail "the program carries debug symbols"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$root/usr/share/doc/adder/copyright" ||
    fail "the copyright file is not machine-readable"

appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli"
out=$(desktop-file-validate "$root/usr/share/applications/$id.desktop" 2>&1) || fail "desktop-file-validate: $out"
[[ -z "$out" ]] || fail "desktop-file-validate has something to say: $out"

# The unpacked program, on the system's Qt.
bash "$e2e" "$root/usr/bin/adder" "$wm_request" >"$work/e2e.log" 2>&1 || fail "the unpacked program: $(cat "$work/e2e.log")"
echo "1 passed, 0 failed"
