#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# Two X screens with scale factors of their own: the color previewed and taken is the one
# under the pointer on whichever screen it is, up to the screens' edges, and the loupe shows
# that screen's pixels. (Xvfb 21.1 aborts on any key or button event while a client holds an
# XI2 grab on screen 0 and the pointer is on screen 1: on screen 1 the test reads the loupe,
# then goes back to screen 0; there a click takes the color.)
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin
app=$1

# on_screen N COMMAND...: runs an X client on screen N of the display.
on_screen() { local n=$1; shift; DISPLAY="${DISPLAY%.*}.$n" "$@"; }
pointer_on() { # SCREEN X Y
    [ "$(xdotool getmouselocation --shell | sed -n 's/^\(X\|Y\|SCREEN\)=//p' | paste -sd' ')" = "$2 $3 $1" ]
}
loupe_middle() { # SCREEN: the color of the loupe's middle cell, at the scale of that screen
    python3 "$E2E_DIR/loupe.py" cell "$(cut -d';' -f$(($1 + 1)) <<<"$SCALES")" 0 0 2>/dev/null
}
# The window is on screen 0, wherever the pointer was left, at the scale Qt gives it there.
click() {
    local x y
    x=$((WIN_X + $(python3 -c "print(int($1 * $WIN_W / 225))")))
    y=$((WIN_Y + $(python3 -c "print(int($2 * $WIN_W / 225))")))
    xdotool mousemove --screen 0 "$x" "$y"
    wait_for 5 pointer_on 0 "$x" "$y" || fail "pointer did not move"
    xdotool click 1
}
loupe_middle_is() { [ "$(loupe_middle "$1")" = "$2" ]; }

XVFB_SCREENS="-screen 0 1024x768x24 -screen 1 1024x768x24"
start_display
export DISPLAY="${DISPLAY%.*}.0"
on_screen 0 xsetroot -solid '#00C000'
on_screen 1 xsetroot -solid '#000080'
SCALES='1;1.5'
start_program env QT_SCREEN_SCALE_FACTORS="$SCALES" "$app"
WIN_W=$(xwininfo -id "$WINDOW" | awk '/Width:/ {print $2}')

#     screen x    y   color
# (The dialog covers the top left of screen 0.)
for point in "0 1023 767 00C000" "0 900 700 00C000" "1 500 400 000080" "1 1023 767 000080" \
    "1 0 0 000080" "0 1023 600 00C000"; do
    read -r screen x y color <<<"$point"
    click 22 20
    wait_for 10 dialog_shown || fail "the color dialog did not appear"
    xdotool key alt+p
    xdotool mousemove --screen "$screen" "$x" "$y"
    wait_for 5 pointer_on "$screen" "$x" "$y" || fail "the pointer did not reach $screen:$x,$y"
    wait_for 5 loupe_middle_is "$screen" "#$color" ||
        fail "on screen $screen at $x,$y the loupe shows $(loupe_middle "$screen")"
    if [ "$screen" = 0 ]; then
        xdotool click 1
        xdotool key Return
        wait_for 10 dialog_gone || fail "Enter did not confirm the dialog"
        code=$(read_code)
        [ "$code" = "0x${color}FF" ] || fail "on screen $screen at $x,$y the pick gave $code"
    else
        xdotool mousemove --screen 0 700 500
        wait_for 5 pointer_on 0 700 500 || fail "the pointer did not come back"
        xdotool key Escape Escape
        wait_for 10 dialog_gone || fail "Escape did not close the dialog"
    fi
done
close_window "$WINDOW"
wait_exit
echo "e2e_two_screens: ok"
