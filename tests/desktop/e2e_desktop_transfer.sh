#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# Colors dragged between the program and another native Wayland client on KWin, headless,
# driven through KWin's fake input: from the swatch into kcolorchooser (KDE's color dialog, Qt 5
# or Qt 6) and from there back into the program's dialog; the color arrives exact both ways.
# The dialogs' controls are found through AT-SPI: their layouts follow the release and the
# desktop's style.
#   e2e_desktop_transfer.sh PROGRAM FAKE_INPUT_HELPER
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
if [ "${1:-}" != --inside ]; then
    desktop_services kde
    run_in_session "$(realpath "${BASH_SOURCE[0]}")" "$(realpath "$1")" "$(realpath "$2")"
    exit
fi
start_kde "$2" "$3" "$4"
title="Tovrin Color Picker"
dialog="Color — $title"

clipboard_is() { [ "$(wl-paste -n 2>/dev/null)" = "$1" ]; }
dialog_shows() { /usr/bin/python3 "$DESKTOP_DIR/dialog_state.py" 2>/dev/null | grep -qxF "$1"; }

# place TITLE_START X Y: puts the window whose caption starts so at X,Y; prints its client
# area's corner.
place() {
    kwin_script "const c = windows().find(c => c.caption.startsWith('$1'));
        if (!c) return '';
        c.frameGeometry = {x: $2, y: $3, width: c.frameGeometry.width,
            height: c.frameGeometry.height};
        return Math.round(c.bufferGeometry.x) + ' ' + Math.round(c.bufferGeometry.y)"
}
dialog_gone() { ! shown "$dialog"; }
# place_of PLACE APPLICATION X Y CONTROL: sets PLACE_X and PLACE_Y to the middle of a control
# of the application's window whose client area's corner is at X,Y (atspi_places.py).
place_of() {
    local place
    place=$(/usr/bin/python3 "$DESKTOP_DIR/../e2e/atspi_places.py" "$2" "$3" "$4" "$5") ||
        fail "$2 shows no $5 to AT-SPI"
    read -r "${1}_X" "${1}_Y" <<<"$place"
}
shown() { [ -n "$(kwin_script "const c = windows().find(
    c => c.caption.startsWith('$1')); return c ? 'yes' : ''")" ]; }

# drag FROM_X FROM_Y TO_X TO_Y: presses, moves in steps as a hand does, and releases there.
# A hand rests a moment after pressing and over the target: KWin 6 let about one drag in three
# that went without end to end land nowhere.
drag() {
    local step
    input "move $1 $2"
    input press
    sleep 0.2
    for step in 1 2 3 4 5 6 7 8 9 10; do
        input "move $(($1 + ($3 - $1) * step / 10)) $(($2 + ($4 - $2) * step / 10))"
    done
    # A few motions on the spot, as a hand makes, so the target has answered the offer.
    for step in 1 0 1 0 1 0 1 0; do input "move $3 $(($4 + step))"; done
    sleep 0.3
    input release
}

# code_is CODE: the code box, as a user copies it, shows CODE.
code_is() {
    for _ in 1 2 3; do
        wl-copy --clear
        click $((WX + 168)) $((WY + 20))
        ctrl a c
        wait_for 3 clipboard_is "$1" && return 0
    done
    return 1
}

# Under AddressSanitizer, stacks unwound in full: the suppressions of what Qt's Wayland plugin
# leaves at exit (tests/sanitizers/lsan.supp) need its frames.
asan=()
[ -n "${ASAN_OPTIONS:-}" ] && asan=(ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0")
env DISPLAY="$X_DISPLAY" "${asan[@]}" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 tovrin-color-picker \
    >"$work/app.out" 2>>"$work/app.err" &
APP_PID=$!
pids+=("$APP_PID")
wait_for 30 shown "$title" || fail "the window did not appear"
wait_for 5 place "$title" 40 60 >/dev/null
read -r WX WY <<<"$(place "$title" 40 60)"

# A color picked in the program.
click $((WX + 22)) $((WY + 20))
wait_for 10 shown "$dialog" || fail "no color dialog"
type_text fe0102
keys Return
wait_for 10 dialog_gone || fail "Enter did not confirm the typed code"
code_is 0xFE0102FF || fail "after typing fe0102 the code is '$(wl-paste -n)'"

# kcolorchooser, a native Wayland client too, beside the program.
# Its accessibility on, so the test reads its HTML field as a screen reader would.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=wayland kcolorchooser --print >"$work/kcc.out" 2>"$work/kcc.log" &
KCC_PID=$!
pids+=("$KCC_PID")
wait_up 30 "$KCC_PID" kcolorchooser kcolorchooser "$work/kcc.log" shown "Select Color"
wait_for 5 place "Select Color" 460 60 >/dev/null
read -r KX KY <<<"$(place "Select Color" 460 60)"
place_of PATCH kcolorchooser "$KX" "$KY" patch

# The swatch onto kcolorchooser's preview. A drag the program began only after the release
# came (it is slow under the sanitizers) did not land, and is made again, as a user would.
kcc_shows() {
    /usr/bin/python3 "$DESKTOP_DIR/dialog_state.py" kcolorchooser HTML: 2>/dev/null |
        grep -qixF "hex=$1"
}
wait_for 10 kcc_shows "#ffffff" || fail "kcolorchooser does not open on white"
for _ in 1 2 3; do
    drag $((WX + 60)) $((WY + 20)) "$PATCH_X" "$PATCH_Y"
    wait_for 5 kcc_shows "#fe0102" && break
done
kcc_shows "#fe0102" || fail "kcolorchooser's preview did not take the swatch's color"

# ctrl_c_on_swatch: Tab from the code box to the swatch, then Ctrl+C.
ctrl_c_on_swatch() {
    wl-copy --clear
    click $((WX + 168)) $((WY + 20))
    keys Tab
    ctrl c
}

# kcolorchooser's preview onto the dialog's, then OK in both.
click $((WX + 22)) $((WY + 20))
wait_for 10 shown "$dialog" || fail "no color dialog"
wait_for 5 place "$dialog" 0 200 >/dev/null
read -r DX DY <<<"$(place "$dialog" 0 200)"
wait_for 10 dialog_shows "hex=#FF0000" || fail "the dialog does not open on red"
place_of PREVIEW tovrin-color-picker "$DX" "$DY" "image:New color"
place_of HEX tovrin-color-picker "$DX" "$DY" text:Hex
# A drop that did not land (kcolorchooser started its drag after the release came) is made
# again too.
for _ in 1 2 3; do
    drag "$PATCH_X" "$PATCH_Y" "$PREVIEW_X" "$PREVIEW_Y"
    wait_for 5 bash -c "! /usr/bin/python3 $DESKTOP_DIR/dialog_state.py | grep -qx hex=#FF0000" &&
        break
done
dialog_shows "hex=#FE0102" ||
    fail "the dialog shows $(/usr/bin/python3 "$DESKTOP_DIR/dialog_state.py" | grep hex=) after the drop"
# Return is OK in kcolorchooser, whose buttons KDE orders its own way; a user who sees the
# window stay presses it again once it surely has the keyboard.
kcc_ended() { ! kill -0 "$KCC_PID" 2>/dev/null || grep -q ' Z ' "/proc/$KCC_PID/stat"; }
kcc_active() {
    [ "$(kwin_script "const c = active();
        return c && c.caption.startsWith('Select Color') ? 'yes' : 'no'")" = yes ]
}
for _ in 1 2 3; do
    click "$PATCH_X" "$PATCH_Y"
    wait_for 5 kcc_active || kwin_script "activate(windows().find(
        c => c.caption.startsWith('Select Color'))); return 'done'" >/dev/null
    wait_for 5 kcc_active || continue
    keys Return
    wait_for 3 kcc_ended && break
done
kcc_ended || fail "kcolorchooser did not end on Return"
[ "$(cat "$work/kcc.out")" = '#fe0102' ] ||
    fail "kcolorchooser chose '$(cat "$work/kcc.out")' instead of #fe0102"
click "$HEX_X" "$HEX_Y"
keys Return
wait_for 10 dialog_gone || fail "Enter did not confirm the dropped color"
code_is 0xFE0102FF || fail "after the drop the code is '$(wl-paste -n)'"

# Ctrl+C on the swatch offers the same as a drag. Qt 6.4's Wayland plugin writes
# application/x-color as the color's name (#rrggbb), not as the four 16-bit values that Qt
# writes on X11 and GTK requires; both read back as the color here.
ctrl_c_on_swatch
wait_for 5 clipboard_is 0xFE0102FF || fail "Ctrl+C on the swatch copied '$(wl-paste -n)'"
x_color=$(wl-paste -t application/x-color | od -An -tx1 | tr -d ' \n')
case $x_color in
fefe01010202ffff | 23666530313032) ;; # the values, or "#fe0102"
*) fail "application/x-color on the clipboard is '$x_color'" ;;
esac

close "$title"
wait_exit
[ "$EXIT_STATUS" = 0 ] || fail "closing the window ended the program with status $EXIT_STATUS"
echo "e2e_kde_transfer: ok"
