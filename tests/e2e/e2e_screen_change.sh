#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# Picking from the X11 screen follows RandR while the program runs: beyond the size the screen
# had at start-up after it grew, up to the new edge after it shrank (also while picking), and
# the loupe flips at the edge of the monitor the pointer is on as monitors come and go.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin
app=$1

loupe_cell() { python3 "$E2E_DIR/loupe.py" cell 1 "$1" "$2" 2>/dev/null; }
loupe_cell_is() { [ "$(loupe_cell "$1" "$2")" = "$3" ]; }
loupe_side() { python3 "$E2E_DIR/loupe.py" side 1 2>/dev/null; }
loupe_side_is() { [ "$(loupe_side)" = "$1" ]; }
# The middle of the dialog's preview of the new color; the dialog opens at the top left.
preview() { pixel 236 217; }
preview_is() { [ "$(preview)" = "$1" ]; }
start_picking() { # X Y
    click 22 20
    wait_for 10 dialog_shown || fail "the color dialog did not appear"
    xdotool key alt+p
    xdotool mousemove "$1" "$2"
    wait_for 5 pointer_at "$1" "$2" || fail "the pointer did not reach $1,$2"
}
stop_picking() {
    xdotool key Escape Escape
    wait_for 10 dialog_gone || fail "Escape did not close the dialog"
}
screen_size() { xdpyinfo | awk '/dimensions:/ {print $2}'; }
resize() { # WIDTHxHEIGHT, one of the output's modes
    xrandr --output screen --mode "$1" --fb "$1"
    wait_for 5 bash -c "[ \"\$(xdpyinfo | awk '/dimensions:/ {print \$2}')\" = $1 ]" ||
        fail "the screen did not become $1"
}

XVFB_SCREENS="-screen 0 1600x1200x24"
start_display
xrandr --newmode 1024x768 0 1024 0 0 0 768 0 0 0
xrandr --addmode screen 1024x768
resize 1024x768
xsetroot -solid '#123456'
start_program "$app"

# Grown beyond the size of the program's start.
resize 1600x1200
python3 "$E2E_DIR/paint_root.py" fill '#123456' rect 1300 900 200 200 '#00FF00'
start_picking 1400 1000
wait_for 5 preview_is '#00FF00' || fail "beyond the old size the preview shows $(preview)"
wait_for 5 loupe_cell_is 0 0 '#00FF00' || fail "beyond the old size the loupe shows $(loupe_cell 0 0)"
loupe_side_is "right below" || fail "beyond the old size the loupe lies $(loupe_side)"
# Shrunk while picking: the pointer is kept on the screen, the loupe flips at the new edge.
xdotool mousemove 1590 1190
wait_for 5 pointer_at 1590 1190 || fail "the pointer did not reach 1590,1190"
wait_for 5 loupe_side_is "left above" || fail "in the corner the loupe lies $(loupe_side)"
resize 1024x768
xdotool mousemove 1020 760
wait_for 5 pointer_at 1020 760 || fail "the pointer did not reach 1020,760"
wait_for 5 loupe_cell_is 3 0 '#123456' || fail "after shrinking the loupe shows $(loupe_cell 3 0)"
loupe_side_is "left above" || fail "after shrinking the loupe lies $(loupe_side)"
case $(loupe_cell 4 0) in '#123456' | '#00FF00') fail "the loupe shows a color beyond the new edge" ;; esac
xdotool click 1
xdotool key Return
wait_for 10 dialog_gone || fail "Enter did not confirm the dialog"
code=$(read_code)
[ "$code" = 0x123456FF ] || fail "after shrinking the pick gave $code"

# Two monitors side by side: the loupe flips at the left one's edge, not at the screen's.
resize 1600x1200
xrandr --setmonitor left 800/200x1200/300+0+0 screen >/dev/null
xrandr --setmonitor right 800/200x1200/300+800+0 none >/dev/null
start_picking 790 500
wait_for 5 loupe_side_is "left below" || fail "at the left monitor's edge the loupe lies $(loupe_side)"
stop_picking
xrandr --delmonitor right
xrandr --delmonitor left
start_picking 790 500
wait_for 5 loupe_side_is "right below" || fail "with one monitor again the loupe lies $(loupe_side)"
stop_picking

close_window "$WINDOW"
wait_exit
echo "e2e_screen_change: ok"
