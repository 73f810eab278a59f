#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# Builds the Debian package from a copy of the source as a distribution would
# (dpkg-buildpackage), checks it with lintian, then starts the unpacked program under Xvfb.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"
e2e_begin
source_dir=$1

mkdir -p "$WORK/src/tovrin-color-picker"
git -C "$source_dir" ls-files -co --exclude-standard | grep -v -E '^build' |
    (cd "$source_dir" && tar -cf - -T -) | tar -xf - -C "$WORK/src/tovrin-color-picker"
(cd "$WORK/src/tovrin-color-picker" && dpkg-buildpackage -us -uc -b >"$WORK/build.log" 2>&1) ||
    { tail -40 "$WORK/build.log" >&2; fail "dpkg-buildpackage failed"; }
deb=$WORK/src/tovrin-color-picker_1.0.0_amd64.deb
[ -f "$deb" ] || fail "no .deb was made"

# Lintian's errors and warnings both count; an override needs a reason in debian/.
lintian "$deb" >"$WORK/lintian.log" 2>&1 || true
if grep -E '^[EW]: ' "$WORK/lintian.log"; then
    fail "lintian found the errors and warnings above"
fi

depends=$(dpkg-deb -f "$deb" Depends)
grep -q 'libqt6widgets6' <<<"$depends" || fail "Depends lacks the Qt libraries: $depends"
grep -q 'qt6-qpa-plugins' <<<"$depends" || fail "Depends lacks Qt's platform plugins: $depends"
grep -q 'qt6-wayland' <<<"$(dpkg-deb -f "$deb" Recommends)" ||
    fail "the Wayland plugin is not recommended"
contents=$(dpkg-deb -c "$deb")
for file in usr/share/applications/org.tovrin.ColorPicker.desktop \
    usr/share/man/man1/tovrin-color-picker.1.gz usr/share/doc/tovrin-color-picker/copyright; do
    grep -q "\./$file\$" <<<"$contents" || fail "$file is not in the package"
done

dpkg-deb -x "$deb" "$WORK/root"
start_display
LANGUAGE=de start_program "$WORK/root/usr/bin/tovrin-color-picker"
click 22 20
wait_for 10 bash -c "xdotool search --onlyvisible --name '^Farbe( |\$)'" ||
    fail "the packaged program shows no German dialog"
xdotool key Escape
close_window "$WINDOW"
wait_exit
[ "$EXIT_STATUS" = 0 ] || fail "the unpacked program ended with status $EXIT_STATUS"
echo "deb: ok"
