#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# The user's language comes from the environment at start: German texts with LANGUAGE=de, and
# in a Turkish locale the code keeps its ASCII letters.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin
app=$1

start_display
LANGUAGE=de start_program "$app"
[ "$(xdotool getwindowname "$WINDOW")" = "Tovrin Color Picker" ] ||
    fail "the caption changed with the language"
click 22 20
wait_for 10 bash -c "xdotool search --onlyvisible --name '^Farbe( |\$)'" ||
    fail "no dialog titled Farbe in German"
xdotool key Escape
close_window "$WINDOW"
wait_exit

TEST_LOCALE=tr_TR.UTF-8 start_program "$app"
click 22 20
wait_for 10 bash -c "xdotool search --onlyvisible --name '^Color( |\$)'" ||
    fail "no color dialog in a Turkish locale"
xdotool type --delay 20 'abcdef'
xdotool key Return
code=$(read_code)
[ "$code" = 0xABCDEFFF ] || fail "the code in a Turkish locale is $code"
close_window "$WINDOW"
wait_exit
echo "e2e_language: ok"
