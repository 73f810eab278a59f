#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# Installs into a temporary prefix as a distribution would and validates the desktop files.
set -euo pipefail
build=$1
prefix=$(mktemp -d /tmp/tovrin-install.XXXXXX)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
id=org.tovrin.ColorPicker
expected=(
    bin/tovrin-color-picker
    share/applications/$id.desktop
    share/metainfo/$id.metainfo.xml
    share/icons/hicolor/32x32/apps/$id.png
    share/icons/hicolor/scalable/apps/$id.svg
    share/man/man1/tovrin-color-picker.1
)
for file in "${expected[@]}"; do
    [ -f "$prefix/$file" ] || fail "not installed: $file"
done
installed=$(cd "$prefix" && find . -type f | sort)
[ "$(wc -l <<<"$installed")" -eq ${#expected[@]} ] || fail "unexpected files installed: $installed"
[ -x "$prefix/bin/tovrin-color-picker" ] || fail "the program is not executable"

desktop-file-validate "$prefix/share/applications/$id.desktop"
grep -qx 'Exec=tovrin-color-picker' "$prefix/share/applications/$id.desktop" ||
    fail "Exec= is not the bare program name"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
icon=$(file "$prefix/share/icons/hicolor/32x32/apps/$id.png")
grep -q '32 x 32, 8-bit colormap' <<<"$icon" ||
    fail "the icon is not a 32x32 palette image"
echo "install: ok"
