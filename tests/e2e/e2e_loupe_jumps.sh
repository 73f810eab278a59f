#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# Picking on X11 shows and takes the screen's own pixels, never the loupe's, however the
# pointer moves: a jump into the loupe's last place (also where it had flipped at the screen's
# corner), a burst of motions along a row of colors that each land where the loupe just was,
# arrow keys through its place, and a click right after a jump; at scale 1, 1.5 and 2, on a bare
# display and under a compositing manager (picom, with openbox at scale 2).
#   e2e_loupe_jumps.sh PROGRAM [bare|composited]   (both without the second argument)
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin
app=$1
case ${2:-both} in
bare) setups=("1 bare" "1.5 bare" "2 bare") ;;
composited) setups=("1 picom" "2 picom openbox") ;;
both) setups=("1 bare" "1.5 bare" "2 bare" "1 picom" "2 picom openbox") ;;
*) fail "no such desktop: $2" ;;
esac

loupe_cell() { python3 "$E2E_DIR/loupe.py" cell "$SCALE" "$1" "$2" 2>/dev/null; }
loupe_cell_is() { [ "$(loupe_cell "$1" "$2")" = "$3" ]; }
loupe_side() { python3 "$E2E_DIR/loupe.py" side "$SCALE" 2>/dev/null; }
loupe_side_is() { [ "$(loupe_side)" = "$1" ]; }
# The middle of the dialog's preview of the new color.
preview() {
    local x y
    read -r x y < <(xwininfo -id "$(dialog_window)" |
        awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
    import -silent -window root -crop "1x1+$((x + $(scaled 236 "$SCALE")))+$((y + $(scaled 217 "$SCALE")))" \
        -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -1
}
preview_is() { [ "$(preview)" = "$1" ]; }
# shows COLOR: the preview and the loupe's middle cell show it, and the cells around too when
# the color covers them.
shows() {
    wait_for 5 preview_is "$1" || fail "$WHERE: the preview shows $(preview), not $1"
    wait_for 5 loupe_cell_is 0 0 "$1" || fail "$WHERE: the loupe shows $(loupe_cell 0 0), not $1"
}
# move_to X Y: one jump of the pointer.
move_to() {
    xdotool mousemove "$1" "$2"
    wait_for 5 pointer_at "$1" "$2" || fail "$WHERE: the pointer did not reach $1,$2"
}
start_picking() { # X Y COLOR: opens the dialog, starts picking with the pointer resting there
    click "$(scaled 22 "$SCALE")" "$(scaled 20 "$SCALE")"
    wait_for 10 dialog_shown || fail "$WHERE: the color dialog did not appear"
    if [ -n "$WM_PID" ]; then # out of the way of the colors on the right
        xdotool windowmove "$(dialog_window)" 0 0
        wait_for 5 bash -c "xwininfo -id $(dialog_window) | grep -q 'Absolute upper-left X:  [0-9]\$'" ||
            fail "$WHERE: the dialog did not move"
    fi
    xdotool key alt+p
    move_to "$1" "$2"
    shows "$3"
}
code_is() { # COLOR: confirms the dialog and reads the code
    xdotool key Return
    wait_for 10 dialog_gone || fail "$WHERE: Enter did not confirm the dialog"
    click "$(scaled 168 "$SCALE")" "$(scaled 20 "$SCALE")"
    local code
    code=$(copy_with ctrl+a ctrl+c)
    [ "$code" = "0x${1#\#}FF" ] || fail "$WHERE: the pick gave $code, not $1"
}
compositing() { # whether a compositing manager owns the screen
    python3 - <<'PY'
import ctypes, sys
x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XGetSelectionOwner.restype = ctypes.c_ulong
x11.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
display = x11.XOpenDisplay(None)
sys.exit(0 if x11.XGetSelectionOwner(display, x11.XInternAtom(display, b"_NET_WM_CM_S0", 0)) else 1)
PY
}

PICOM_PID='' WM_PID=''
stop_desktop() {
    local pid
    for pid in $PICOM_PID $WM_PID; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    PICOM_PID='' WM_PID=''
}

XVFB_SCREENS="-screen 0 2000x1400x24"
start_display
# A black square where the loupe lies while the pointer rests at 1200,300 (at scale 1 and 2),
# a green one where it lies when flipped at 1990,1390, and ten squares of distinct colors on
# a diagonal, 60 pixels apart: each lands where the loupe was while the pointer was on the one
# before.
STEPS=(A00000 00A000 0000A0 A0A000 A000A0 00A0A0 604020 206040 402060 C08040)
paint=(fill '#123456' rect 1260 360 60 60 '#000000' rect 1870 1250 60 80 '#006000')
for i in "${!STEPS[@]}"; do
    paint+=(rect $((1100 + 60 * i)) $((520 + 60 * i)) 20 20 "#${STEPS[$i]}")
done
python3 "$E2E_DIR/paint_root.py" "${paint[@]}"
step() { X=$((1110 + 60 * $1)) Y=$((530 + 60 * $1)); } # X, Y: the middle of square N

for setup in "${setups[@]}"; do
    read -r SCALE compositor wm <<<"$setup"
    WHERE="at scale $SCALE, $compositor${wm:+ with $wm}"
    if [ "$compositor" = picom ]; then
        picom --config /dev/null --backend xrender >"$WORK/picom.log" 2>&1 &
        PICOM_PID=$!
        track_pid "$PICOM_PID"
        wait_up 10 "$PICOM_PID" picom picom "$WORK/picom.log" compositing
    fi
    if [ -n "$wm" ]; then
        start_window_manager
    fi
    start_program env QT_SCALE_FACTOR="$SCALE" "$app"

    # A jump into the loupe's last place; the click takes the pixel.
    start_picking 1200 300 '#123456'
    loupe_side_is "right below" || fail "$WHERE: the loupe lies $(loupe_side) of the pointer"
    move_to 1290 390
    shows '#000000'
    if ! loupe_cell_is -5 -5 '#000000' || ! loupe_cell_is 5 5 '#000000'; then
        fail "$WHERE: the loupe's corners show $(loupe_cell -5 -5) and $(loupe_cell 5 5)"
    fi
    xdotool click 1
    code_is '#000000'

    # The same where the loupe had flipped above and left of the pointer; Enter takes it.
    start_picking 1990 1390 '#123456'
    loupe_side_is "left above" || fail "$WHERE: in the corner the loupe lies $(loupe_side)"
    move_to 1900 1290
    shows '#006000'
    xdotool key Return
    code_is '#006000'

    # A burst of motions down the diagonal, each into the loupe's last place: the preview
    # ends on the last one. Arrow keys then walk through the loupe's place to the next, and a
    # click right after one more jump takes the pixel it lands on.
    step 0
    start_picking "$X" "$Y" "#${STEPS[0]}"
    burst=()
    for i in 1 2 3 4 5 6 7; do
        step $i
        burst+=(mousemove "$X" "$Y")
    done
    xdotool "${burst[@]}"
    wait_for 5 pointer_at "$X" "$Y" || fail "$WHERE: the burst did not end at $X,$Y"
    shows "#${STEPS[7]}"
    xdotool key --delay 0 shift+Right shift+Down shift+Right shift+Down shift+Right shift+Down \
        shift+Right shift+Down shift+Right shift+Down shift+Right shift+Down
    step 8
    wait_for 5 pointer_at "$X" "$Y" || fail "$WHERE: the arrow keys did not reach $X,$Y"
    shows "#${STEPS[8]}"
    step 9
    xdotool mousemove "$X" "$Y" click 1
    code_is "#${STEPS[9]}"

    close_window "$WINDOW"
    wait_exit
    stop_desktop
done
echo "e2e_loupe_jumps: ok"
