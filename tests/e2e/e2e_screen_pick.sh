#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# "Pick Screen Color" with real input on X11: the preview follows the pointer over the root
# window, a click takes the pixel, Escape goes back; at scale 1.5 it is the very pixel under
# the pointer, not a neighbour. While another program holds the pointer picking does not
# start; a press is taken where the button went down, however late the program sees it.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin
app=$1


# pick_from_screen SCALE X Y COLOR: opens the dialog, starts picking, moves to device pixel X,Y
# until the preview shows COLOR (as a hand keeps moving), clicks there and confirms.
pick_from_screen() {
    local scale=$1 x=$2 y=$3 color=$4 try
    click "$(scaled 22 "$scale")" "$(scaled 20 "$scale")"
    wait_for 10 dialog_shown || fail "the color dialog did not appear"
    xdotool key alt+p
    for try in $(seq 20); do
        xdotool mousemove $((x + 3)) "$y"
        xdotool mousemove "$x" "$y"
        wait_for 1 preview_is "$scale" "$color" && break
    done
    preview_is "$scale" "$color" || fail "at $x,$y the preview shows $(preview "$scale"), not $color"
    xdotool click 1
    xdotool key Return
    wait_for 10 dialog_gone || fail "Enter did not confirm the dialog"
}
# The middle of the dialog's preview of the new color; the dialog opens at the top left.
preview() { pixel "$(scaled 236 "$1")" "$(scaled 217 "$1")"; }
preview_is() { [ "$(preview "$1")" = "$2" ]; }
code_at_scale() {
    click "$(scaled 168 "$1")" "$(scaled 20 "$1")"
    copy_with ctrl+a ctrl+c
}

start_display
xsetroot -solid '#123456'
start_program "$app"

# Live: the dialog's preview shows the color under the pointer before any click.
click 22 20
wait_for 10 dialog_shown || fail "the color dialog did not appear"
xdotool type --delay 20 '0080ff'
xdotool key alt+p
xdotool mousemove 800 600
wait_for 5 preview_is 1 '#123456' || fail "the preview does not follow the pointer: $(preview 1)"
# Escape ends picking and brings back the color from before.
xdotool key Escape
wait_for 5 preview_is 1 '#0080FF' || fail "Escape did not restore the color: $(preview 1)"
dialog_shown || fail "Escape during picking closed the dialog"
xdotool key Return
wait_for 10 dialog_gone || fail "Enter did not confirm the dialog"
code=$(read_code)
[ "$code" = "0x0080FFFF" ] || fail "after Escape during picking the code is '$code'"

pick_from_screen 1 800 600 '#123456'
code=$(read_code)
[ "$code" = "0x123456FF" ] || fail "picked '$code' from a #123456 screen"

# Another program holds the pointer: picking says so and the color stays; Enter confirms it.
click 22 20
wait_for 10 dialog_shown || fail "the color dialog did not appear"
xdotool mousemove 800 600
coproc GRAB { exec python3 "$E2E_DIR/grab_input.py" pointer; }
read -r -u "${GRAB[0]}" grabbed || fail "the foreign grab did not start"
xdotool key alt+p
sleep 0.3 # a picking that wrongly started would preview #123456 by now
preview_is 1 '#FF0000' || fail "under a foreign grab the preview shows $(preview 1)"
xdotool key Return
wait_for 10 dialog_gone || fail "under a foreign grab Enter did not confirm the dialog"
eval "exec ${GRAB[1]}>&-"
wait "$GRAB_PID" 2>/dev/null || true
code=$(read_code)
[ "$code" = "0xFF0000FF" ] || fail "under a foreign grab the pick gave '$code'"
close_window "$WINDOW"
wait_exit

# A checkerboard of single pixels: at scale 1.5 each logical pixel covers parts of several.
checkerboard_root '#112233' '#445566'
start_program env QT_SCALE_FACTOR=1.5 "$app"
for point in "801 600 445566" "800 600 112233" "803 601 112233" "802 601 445566"; do
    read -r x y expected <<<"$point"
    pick_from_screen 1.5 "$x" "$y" "#$expected"
    code=$(code_at_scale 1.5)
    [ "$code" = "0x${expected}FF" ] || fail "at scale 1.5 the pixel at $x,$y gave $code"
done

# The button goes down on 800,600 and the pointer moves on at once, while the program is busy.
click "$(scaled 22 1.5)" "$(scaled 20 1.5)"
wait_for 10 dialog_shown || fail "the color dialog did not appear"
xdotool key alt+p
xdotool mousemove 800 600
wait_for 5 preview_is 1.5 '#112233' || fail "the preview does not follow: $(preview 1.5)"
kill -STOP "$APP_PID"
xdotool mousedown 1 mousemove 801 600 mouseup 1
kill -CONT "$APP_PID"
wait_for 5 preview_is 1.5 '#112233' || fail "the press took $(preview 1.5), not the pixel it hit"
sleep 0.2
preview_is 1.5 '#112233' || fail "after the press the color became $(preview 1.5)"
xdotool key Return
wait_for 10 dialog_gone || fail "Enter did not confirm the dialog"
code=$(code_at_scale 1.5)
[ "$code" = "0x112233FF" ] || fail "a press followed by a move gave $code"
close_window "$WINDOW"
wait_exit
echo "e2e_screen_pick: ok"
