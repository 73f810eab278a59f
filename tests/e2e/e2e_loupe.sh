#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# Picking the exact pixel on X11: the loupe that the pointer becomes shows the pixels around
# it, the arrow keys move by one device pixel (ten with Shift), Enter takes it; at scale 1.5
# too; near the screen's corner it flips to the other side.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin
app=$1

# The loupe is the pointer's image while picking; loupe.py reads it at the program's scale.
loupe_cell() { python3 "$E2E_DIR/loupe.py" cell "$SCALE" "$1" "$2" 2>/dev/null; }
loupe_cell_is() { [ "$(loupe_cell "$1" "$2")" = "$3" ]; }
loupe_side() { python3 "$E2E_DIR/loupe.py" side "$SCALE" 2>/dev/null; }
loupe_gone() { ! loupe_side >/dev/null; }
pointer_is() { pointer_at "$1" "$2"; }
start_picking() { # SCALE X Y: opens the dialog, starts picking, moves to device pixel X,Y
    click "$(scaled 22 "$1")" "$(scaled 20 "$1")"
    wait_for 10 dialog_shown || fail "the color dialog did not appear"
    xdotool key alt+p
    xdotool mousemove "$2" "$3"
    wait_for 5 pointer_is "$2" "$3" || fail "the pointer did not reach $2,$3"
}

start_display
# One-pixel checkerboard: #112233 where x + y is even, #445566 where it is odd.
checkerboard_root '#112233' '#445566'

for scale in 1 1.5; do
    SCALE=$scale
    start_program env QT_SCALE_FACTOR=$scale "$app"
    start_picking $scale 800 600
    wait_for 5 loupe_cell_is 0 0 '#112233' || fail "at $scale the loupe's middle shows $(loupe_cell 0 0)"
    loupe_cell_is 1 0 '#445566' || fail "at $scale the cell right of the middle is $(loupe_cell 1 0)"
    loupe_cell_is 0 1 '#445566' || fail "at $scale the cell below the middle is $(loupe_cell 0 1)"
    # It keeps clear of the pixels it shows, below and right of them where the screen has room.
    side="right below"
    [ $scale = 1 ] || side="right above" # 179 device pixels high
    [ "$(loupe_side)" = "$side" ] || fail "at $scale the loupe lies $(loupe_side) of the pointer"
    xdotool key Right
    wait_for 5 pointer_is 801 600 || fail "at $scale Right did not move one device pixel"
    wait_for 5 loupe_cell_is 0 0 '#445566' || fail "at $scale after Right the loupe shows $(loupe_cell 0 0)"
    xdotool key shift+Down
    wait_for 5 pointer_is 801 610 || fail "at $scale Shift+Down did not move ten pixels"
    xdotool key Up
    wait_for 5 pointer_is 801 609 || fail "at $scale Up did not move one pixel"
    xdotool key Return
    wait_for 5 loupe_gone || fail "the loupe stayed after Enter took the color"
    xdotool key Return
    wait_for 10 dialog_gone || fail "Enter did not confirm the dialog"
    click "$(scaled 168 $scale)" "$(scaled 20 $scale)"
    code=$(copy_with ctrl+a ctrl+c)
    [ "$code" = 0x112233FF ] || fail "at $scale the keyboard pick at 801,609 gave $code"

    # Near the screen's corner it flips to the other side; Escape ends it.
    start_picking $scale 1020 760
    wait_for 5 loupe_cell_is 0 0 '#112233' || fail "in the corner the loupe shows $(loupe_cell 0 0)"
    [ "$(loupe_side)" = "left above" ] || fail "in the corner the loupe lies $(loupe_side), not flipped"
    loupe_cell_is 3 0 '#445566' || fail "at the screen's edge the loupe shows $(loupe_cell 3 0)"
    case $(loupe_cell 4 0) in '#112233' | '#445566') fail "the loupe shows a color beyond the screen" ;; esac
    xdotool key Escape
    wait_for 5 loupe_gone || fail "the loupe stayed after Escape"
    xdotool key Escape
    wait_for 10 dialog_gone || fail "Escape did not close the dialog"
    close_window "$WINDOW"
    wait_exit
done
echo "e2e_loupe: ok"
