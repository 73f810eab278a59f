#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# The real window under Xvfb: its size and frame, the code read as a user copies it, a box
# that does not take typing, and closing it, also by another program destroying it.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin
app=$1

start_display
start_program "$app"

size=$(xwininfo -id "$WINDOW" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[ "$size" = "225x66" ] || fail "client size is $size, not 225x66"
hints=$(xprop -id "$WINDOW" WM_NORMAL_HINTS)
grep -q 'minimum size: 225 by 66' <<<"$hints" && grep -q 'maximum size: 225 by 66' <<<"$hints" ||
    fail "the window can be resized: $hints"
# Motif decorations: no minimize (0x20) and no maximize (0x40) button.
decorations=$(xprop -id "$WINDOW" _MOTIF_WM_HINTS | awk -F', ' '{print $3}')
[ $((decorations & 0x60)) -eq 0 ] || fail "minimize or maximize button offered: $decorations"
icon=$(xprop -f _NET_WM_ICON 32c -id "$WINDOW" _NET_WM_ICON)
grep -q "= 32, 32," <<<"${icon:0:100}" || fail "no 32x32 icon: ${icon:0:100}"

code=$(read_code)
[ "$code" = "0x000000FF" ] || fail "code box shows '$code' before any pick"

# Typing, deleting and pasting into the box change nothing.
click 168 20
xdotool type --delay 10 'abc'
xdotool key --delay 0 BackSpace Delete ctrl+a Delete ctrl+v ctrl+x
code=$(read_code)
[ "$code" = "0x000000FF" ] || fail "typing changed the code box to '$code'"

close_window "$WINDOW"
wait_exit
[ "$EXIT_STATUS" = 0 ] || fail "the program ended with status $EXIT_STATUS"
[ ! -s "$WORK/app.err" ] || { cat "$WORK/app.err" >&2; fail "the program wrote to standard error"; }

# A window that another program destroys ends the program as closing it does.
start_program "$app"
xdotool windowclose "$WINDOW"
wait_exit
[ "$EXIT_STATUS" = 0 ] || fail "with its window destroyed the program ended with status $EXIT_STATUS"
[ ! -s "$WORK/app.err" ] || { cat "$WORK/app.err" >&2; fail "the program wrote to standard error"; }
echo "e2e_main_window: ok"
