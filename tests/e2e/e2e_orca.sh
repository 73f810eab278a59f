#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# The program with the real Orca screen reader under a window manager: what Orca says at each
# step, recorded by a speech server of the test's own. Orca runs with its own settings folder
# and is ended by its process id (never `orca --replace`, which ends every orca of the user).
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin
app=$1
WM_PID=
ORCA_PID=

# stop PID: ends a process the test started, by its id, within a few seconds.
stop() {
    [ -n "$1" ] || return 0
    kill "$1" 2>/dev/null || true
    wait_for 5 bash -c "! kill -0 $1 2>/dev/null || grep -q ' Z ' /proc/$1/stat" ||
        kill -9 "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

stop_screen_reader() {
    stop "$ORCA_PID"
    ORCA_PID=
}

stop_all() {
    stop_screen_reader
    stop "$WM_PID"
    cleanup
}
trap stop_all EXIT

start_display
program_env
export GSETTINGS_BACKEND=memory XDG_DATA_HOME="$WORK/data" TOVRIN_SPEECH_RECORD="$WORK/speech"
: >"$TOVRIN_SPEECH_RECORD"
openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
WM_PID=$!
/usr/bin/python3 "$E2E_DIR/orca/run_orca.py" "$WORK/orca" >"$WORK/orca.log" 2>&1 &
ORCA_PID=$!
wait_for 30 grep -q 'Screen reader on' "$TOVRIN_SPEECH_RECORD" ||
    fail "Orca did not start: $(tail -5 "$WORK/orca.log")"

before_start=$(stat -c %s "$TOVRIN_SPEECH_RECORD")
start_program "$app"
/usr/bin/python3 "$E2E_DIR/orca/orca_steps.py" "$TOVRIN_SPEECH_RECORD" "$before_start" ||
    fail "what Orca said"
# While the program still answers: Orca's goodbye waits on the application it last spoke about.
stop_screen_reader
close_window "$WINDOW"
wait_exit
[ "$EXIT_STATUS" = 0 ] || fail "the program ended with status $EXIT_STATUS"
echo "e2e_orca: ok"
