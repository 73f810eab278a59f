#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# At scale factor 2 the whole window doubles on screen, and the code still reads back whole.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin
app=$1

start_display
start_program env QT_SCALE_FACTOR=2 "$app"
size=$(xwininfo -id "$WINDOW" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[ "$size" = "450x132" ] || fail "window is $size device pixels at scale 2, not 450x132"
# read_code clicks at logical (168, 20); at scale 2 the box is twice as far in.
click 336 40
code=$(copy_with ctrl+a ctrl+c)
[ "$code" = "0x000000FF" ] || fail "code box shows '$code' at scale 2"

close_window "$WINDOW"
wait_exit
[ "$EXIT_STATUS" = 0 ] || fail "the program ended with status $EXIT_STATUS"
echo "e2e_scale: ok"
