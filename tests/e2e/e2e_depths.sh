#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# Colors taken from 16-bit and 30-bit screens are the nearest 8-bit values: a 16-bit #EFEFEF
# (29/59/29) reads #EFEFEF, not #EEEEEE, and a 30-bit 512/1022/3 reads #80FF01, not #7FFE00.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin
app=$1

# The middle of the dialog's preview of the new color, in the main window's coordinates.
preview() { pixel 236 217; }
preview_moved() { [ "$(preview)" != '#FF0000' ]; }
pick_at() {
    click 22 20
    wait_for 10 dialog_shown || fail "the color dialog did not appear"
    xdotool key alt+p
    local try
    for try in $(seq 20); do
        xdotool mousemove 803 600
        xdotool mousemove 800 600
        wait_for 1 preview_moved && break
    done
    preview_moved || fail "the preview does not follow the pointer"
    xdotool click 1
    xdotool key Return
    wait_for 10 dialog_gone || fail "Enter did not confirm the dialog"
}

for setup in "16 #EFEFEF 0xEFEFEFFF" "30 rgb:8000/ffbf/00c0 0x80FF01FF"; do
    read -r depth color expected <<<"$setup"
    XVFB_SCREENS="-screen 0 1024x768x$depth"
    rm -f "$WORK/display"
    start_display
    xsetroot -solid "$color"
    start_program "$app"
    pick_at
    code=$(read_code)
    [ "$code" = "$expected" ] || fail "on a $depth-bit screen $color reads $code, not $expected"
    close_window "$WINDOW"
    wait_exit
    [ "$EXIT_STATUS" = 0 ] || fail "the program ended with status $EXIT_STATUS"
    stop_pid "$XVFB_PID"
    XVFB_PID=
    stop_pid "$BUS_PID"
    BUS_PID=
done
echo "e2e_depths: ok"
