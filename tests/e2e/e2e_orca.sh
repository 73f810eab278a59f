#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# The program with the real Orca screen reader under a window manager: what Orca says at each
# step, recorded by a speech server of the test's own. Orca runs with its own settings folder
# and is ended by its process id (never `orca --replace`, which ends every orca of the user).
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/orca/screen_reader.sh"
e2e_begin
app=$1

start_display
program_env
start_screen_reader

before_start=$(stat -c %s "$TOVRIN_SPEECH_RECORD")
start_program "$app"
/usr/bin/python3 "$E2E_DIR/orca/orca_steps.py" "$TOVRIN_SPEECH_RECORD" "$before_start" ||
    fail "what Orca said"
stop_screen_reader
close_window "$WINDOW"
wait_exit
[ "$EXIT_STATUS" = 0 ] || fail "the program ended with status $EXIT_STATUS"
echo "e2e_orca: ok"
