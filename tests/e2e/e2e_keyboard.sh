#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# The whole job with the keyboard alone: Tab to "...", Space, type a code, Enter, Tab to the
# code box, Ctrl+A, Ctrl+C.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin
app=$1

start_display
# Keep the pointer off the window: with no window manager, keys would follow it.
xdotool mousemove 1000 700
start_program "$app"
# A window manager gives a new window the focus; without one the test does.
xdotool windowfocus --sync "$WINDOW"

xdotool key --delay 50 Tab Tab space
wait_for 10 bash -c "xdotool search --onlyvisible --name '^Color( |\$)'" ||
    fail "Space on the button did not open the color dialog"
xdotool type --delay 20 '#1a2b3c'
xdotool key Return
wait_for 10 bash -c "! xdotool search --onlyvisible --name '^Color( |\$)'" ||
    fail "Enter did not confirm the dialog"

# Focus is back on "..." after the dialog: Tab wraps to the code box.
code=$(copy_with Tab ctrl+a ctrl+c)
[ "$code" = "0x1A2B3CFF" ] || fail "copied '$code' instead of 0x1A2B3CFF"

close_window "$WINDOW"
wait_exit
[ "$EXIT_STATUS" = 0 ] || fail "the program ended with status $EXIT_STATUS"
echo "e2e_keyboard: ok"
