#!/usr/bin/env bash
# Builds the .deb, unpacks it into a temporary root and starts the unpacked program under Xvfb.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"
build=$1

(cd "$build" && cpack -G DEB -B "$WORK/package" >"$WORK/cpack.log" 2>&1) ||
    { cat "$WORK/cpack.log" >&2; fail "cpack failed"; }
deb=$(find "$WORK/package" -maxdepth 1 -name '*.deb' | head -1)
[ -n "$deb" ] || fail "no .deb was made"
depends=$(dpkg-deb -f "$deb" Depends)
grep -q 'libqt6widgets6' <<<"$depends" || fail "Depends lacks the Qt libraries: $depends"
grep -q 'libc6' <<<"$depends" || fail "Depends lacks libc6: $depends"
contents=$(dpkg-deb -c "$deb")
grep -q './usr/share/applications/org.tovrin.ColorPicker.desktop' <<<"$contents" ||
    fail "the desktop entry is not in the package"

dpkg-deb -x "$deb" "$WORK/root"
start_display
start_program "$WORK/root/usr/bin/tovrin-color-picker"
close_window "$WINDOW"
wait_exit
[ "$EXIT_STATUS" = 0 ] || fail "the unpacked program ended with status $EXIT_STATUS"
echo "deb: ok"
