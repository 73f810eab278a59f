#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# As a user of qt6ct's "darker" scheme, and of a high-contrast one, with a 20-point font sees
# it: the window keeps its 225 x 66, and keyboard focus on the swatch shows as a ring around it
# that stands 3:1 from what it touches and changes the swatch's look 3:1, while the picked
# color stays the same pixels.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin
app=$1

[ -f /usr/share/qt6ct/colors/darker.conf ] || fail "qt6ct is not installed"
start_display
xdotool mousemove 1000 700
# A high-contrast scheme as qt6ct writes one (it ships none): white on black, frames white,
# a yellow highlight with black text on it.
colors='#ffffffff, #ff000000, #ffffffff, #ffffffff, #ffffffff, #ffffffff, #ffffffff, #ffffffff,'
colors+=' #ffffffff, #ff000000, #ff000000, #ffffffff, #ffffff00, #ff000000, #ffffff00, #ffff00ff,'
colors+=' #ff000000, #ff000000, #ff000000, #ffffffff, #ffffffff'
printf '[ColorScheme]\nactive_colors=%s\ndisabled_colors=%s\ninactive_colors=%s\n' \
    "$colors" "$colors" "$colors" >"$WORK/high-contrast.conf"

# look NAME SCHEME: one round in the qt6ct scheme.
look() {
    mkdir -p "$WORK/config/qt6ct"
    cat >"$WORK/config/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=$2
custom_palette=true
style=Fusion
[Fonts]
general="DejaVu Sans,20,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
CONF
    start_program env QT_QPA_PLATFORMTHEME=qt6ct "$app"
    xdotool windowfocus --sync "$WINDOW"
    size=$(xwininfo -id "$WINDOW" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
    [ "$size" = "225x66" ] || fail "$1: the window is $size with a 20-point font, not 225x66"

    # A color through the keyboard: Tab to "...", Space, type, Enter; focus comes back to "...".
    xdotool key --delay 50 Tab Tab space
    wait_for 10 dialog_shown || fail "$1: Space on the button did not open the color dialog"
    xdotool type --delay 20 '#0080ff'
    xdotool key Return
    wait_for 10 dialog_gone || fail "$1: Enter did not confirm the dialog"
    wait_for 5 pixel_is 60 20 '#0080FF' || fail "$1: the swatch shows $(pixel 60 20), not #0080FF"

    shot "$WORK/before.rgb"
    # Shift+Tab from "..." to the swatch.
    xdotool key shift+Tab
    wait_for 5 changed || fail "$1: focus on the swatch changed nothing on screen"
    shot "$WORK/after.rgb"
    python3 "$E2E_DIR/focus_ring.py" "$WORK/before.rgb" "$WORK/after.rgb" 225 66 ||
        fail "$1: the swatch's focus ring is wrong"
    if [ -n "${TOVRIN_LOOKS_DIR:-}" ]; then
        for state in before after; do
            convert -size 225x66 -depth 8 "rgb:$WORK/$state.rgb" -scale 400% \
                "$TOVRIN_LOOKS_DIR/e2e_swatch_${1}_$state.png"
        done
    fi

    close_window "$WINDOW"
    wait_exit
    [ "$EXIT_STATUS" = 0 ] || fail "$1: the program ended with status $EXIT_STATUS"
}
shot() {
    import -silent -window root -crop "225x66+$WIN_X+$WIN_Y" -depth 8 "rgb:$1"
}
changed() { ! cmp -s "$WORK/before.rgb" <(import -silent -window root \
    -crop "225x66+$WIN_X+$WIN_Y" -depth 8 rgb:-); }

look darker /usr/share/qt6ct/colors/darker.conf
look high-contrast "$WORK/high-contrast.conf"
echo "e2e_looks: ok"
