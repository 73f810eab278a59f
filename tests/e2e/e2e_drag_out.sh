#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# Every drag out of the swatch works, whatever was tried before it: a drag before the first
# pick (which offers nothing), a drag cancelled with Escape, one dropped on no program, one to
# a program that turns it down. Then four drags in a row land on a program that takes them,
# under a window manager as on a desktop. The other programs are tests/e2e/x11_peer.py.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin
app=$1

start_display
start_window_manager
start_program "$app"

# drag FROM_X FROM_Y TO_X TO_Y [KEY]: presses on the main window, moves in steps as a hand does
# to a point of the screen, and releases there (after pressing KEY on the way, if given).
drag() {
    pointer_drag $((WIN_X + $1)) $((WIN_Y + $2)) "$3" "$4" "${5:-}"
}

# A program whose window takes drops, and one whose window turns them down; each says where
# its window is (TAKER_X, TAKER_Y: the middle).
coproc TAKER { exec /usr/bin/python3 "$E2E_DIR/x11_peer.py" drop-target 500 100; }
track_pid "$TAKER_PID"
read -r -t 10 ready x y <&"${TAKER[0]}" && [ "$ready" = ready ] || fail "the drop target did not start"
TAKER_X=$((x + 50)) TAKER_Y=$((y + 50))
coproc REFUSER { exec /usr/bin/python3 "$E2E_DIR/x11_peer.py" drop-target 500 400 refuse; }
track_pid "$REFUSER_PID"
read -r -t 10 ready x y <&"${REFUSER[0]}" && [ "$ready" = ready ] || fail "the refusing target did not start"
REFUSER_X=$((x + 50)) REFUSER_Y=$((y + 50))

# dropped_on_taker: what the taking program reports of the next drop, within 5 s.
dropped_on_taker() {
    local line
    read -r -t 5 line <&"${TAKER[0]}" || line="nothing arrived"
    echo "$line"
}

# Before the first pick the swatch offers nothing.
drag 60 20 "$TAKER_X" "$TAKER_Y"
[ "$(dropped_on_taker)" = "nothing arrived" ] || fail "the swatch offered a color before a pick"

click 20 20
wait_for 10 dialog_shown || fail "the color dialog did not open"
xdotool key --delay 20 ctrl+a
xdotool type --delay 20 'FE0102'
xdotool key Return
wait_for 10 dialog_gone || fail "the dialog did not take the typed color"

drag 60 20 "$TAKER_X" "$TAKER_Y" Escape
[ "$(dropped_on_taker)" = "nothing arrived" ] || fail "a drag cancelled with Escape was dropped"
drag 60 20 300 600
# Turned down, the drag ends in a leave, not a drop.
drag 60 20 "$REFUSER_X" "$REFUSER_Y"
if read -r -t 2 line <&"${REFUSER[0]}"; then fail "a turned-down drag was dropped: $line"; fi

for attempt in 1 2 3 4; do
    got=$(dropped_on_taker)
    [ "$got" = "nothing arrived" ] || fail "a drop arrived before drag $attempt: $got"
    drag 60 20 "$TAKER_X" "$TAKER_Y"
    got=$(dropped_on_taker)
    [ "$got" = "dropped #fe0102" ] || fail "drag $attempt after the others: $got"
done
[ "$(read_code)" = 0xFE0102FF ] || fail "dragging changed the program's code"

close_window "$WINDOW"
wait_exit
[ "$EXIT_STATUS" = 0 ] || fail "the program ended with status $EXIT_STATUS"
echo "e2e_drag_out: ok"
