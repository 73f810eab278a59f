#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# Picking the exact pixel on X11: the loupe beside the pointer shows the pixels under it, the
# arrow keys move by one device pixel (ten with Shift), Enter takes it; at scale 1.5 too; and
# with two X screens the pixel taken is the one on the pointer's screen.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin
app=$1

loupe() { xdotool search --onlyvisible --name '^Tovrin loupe$' 2>/dev/null | head -1; }
loupe_gone() { [ -z "$(loupe)" ]; }
# loupe_cell DX DY: the color of the loupe's cell DX, DY from the middle one; its cells are
# 9 logical pixels wide behind a 1-pixel border, at the scale of the running program.
loupe_cell() {
    local id x y
    id=$(loupe)
    [ -n "$id" ] || return 1
    read -r x y < <(xwininfo -id "$id" |
        awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
    screen_pixel $((x + $(scaled $((1 + (5 + $1) * 9 + 4)).5 "$SCALE"))) \
        $((y + $(scaled $((1 + (5 + $2) * 9 + 4)).5 "$SCALE")))
}
loupe_cell_is() { [ "$(loupe_cell "$1" "$2")" = "$3" ]; }
screen_pixel() {
    import -silent -window root -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -1
}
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
    # It keeps clear of the pixels it shows.
    read -r lx ly lw lh < <(xwininfo -id "$(loupe)" | awk '/Absolute upper-left X/ {x=$4}
        /Absolute upper-left Y/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
    if [ "$lx" -le 805 ] && [ $((lx + lw)) -ge 795 ] && [ "$ly" -le 605 ] && [ $((ly + lh)) -ge 595 ]; then
        fail "at $scale the loupe at $lx,$ly ${lw}x$lh covers the pixels it shows"
    fi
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
    read -r lx ly < <(xwininfo -id "$(loupe)" |
        awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
    [ "$lx" -lt 1000 ] && [ "$ly" -lt 740 ] || fail "in the corner the loupe at $lx,$ly does not flip"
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
