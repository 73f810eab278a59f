#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# As a user of qt6ct's "darker" scheme with a 20-point font sees it: the window keeps its
# 225 x 66, and keyboard focus on the swatch shows as a ring around it that stands 3:1 from
# what it touches, while the picked color stays the same pixels.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin
app=$1

[ -f /usr/share/qt6ct/colors/darker.conf ] || fail "qt6ct is not installed"
start_display
xdotool mousemove 1000 700
mkdir -p "$WORK/config/qt6ct"
cat >"$WORK/config/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion
[Fonts]
general="DejaVu Sans,20,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
CONF
start_program env QT_QPA_PLATFORMTHEME=qt6ct "$app"
xdotool windowfocus --sync "$WINDOW"
size=$(xwininfo -id "$WINDOW" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[ "$size" = "225x66" ] || fail "the window is $size with a 20-point font, not 225x66"

# A color through the keyboard: Tab to "...", Space, type, Enter; focus comes back to "...".
xdotool key --delay 50 Tab Tab space
wait_for 10 dialog_shown || fail "Space on the button did not open the color dialog"
xdotool type --delay 20 '#0080ff'
xdotool key Return
wait_for 10 dialog_gone || fail "Enter did not confirm the dialog"
wait_for 5 pixel_is 60 20 '#0080FF' || fail "the swatch shows $(pixel 60 20), not #0080FF"

shot() {
    import -silent -window root -crop "225x66+$WIN_X+$WIN_Y" -depth 8 "rgb:$1"
}
shot "$WORK/before.rgb"
# Shift+Tab from "..." to the swatch.
xdotool key shift+Tab
changed() { ! cmp -s "$WORK/before.rgb" <(import -silent -window root \
    -crop "225x66+$WIN_X+$WIN_Y" -depth 8 rgb:-); }
wait_for 5 changed || fail "focus on the swatch changed nothing on screen"
shot "$WORK/after.rgb"
python3 "$E2E_DIR/focus_ring.py" "$WORK/before.rgb" "$WORK/after.rgb" 225 66 ||
    fail "the swatch's focus ring is wrong"
if [ -n "${TOVRIN_LOOKS_DIR:-}" ]; then
    for state in before after; do
        convert -size 225x66 -depth 8 "rgb:$WORK/$state.rgb" -scale 400% \
            "$TOVRIN_LOOKS_DIR/e2e_swatch_$state.png"
    done
fi

close_window "$WINDOW"
wait_exit
[ "$EXIT_STATUS" = 0 ] || fail "the program ended with status $EXIT_STATUS"
echo "e2e_looks: ok"
