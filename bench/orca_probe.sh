#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# The time from Space on "Choose color" to Orca 43 announcing the dialog's hex field, for the
# program and for a stock Qt dialog, on a private Xvfb display with openbox and Orca as in
# tests/e2e/e2e_orca.sh. Prints the lines of bench/orca_probe.py.
#   orca_probe.sh PROGRAM STOCK_DIALOG [PRESSES]
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/lib.sh"
e2e_begin
presses=${3:-7}
WM_PID=
ORCA_PID=

stop() {
    [ -n "$1" ] || return 0
    kill "$1" 2>/dev/null || true
    wait_for 5 bash -c "! kill -0 $1 2>/dev/null || grep -q ' Z ' /proc/$1/stat" ||
        kill -9 "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
stop_all() {
    stop "$APP_PID"
    stop "$ORCA_PID"
    stop "$WM_PID"
    cleanup
}
trap stop_all EXIT

start_display
program_env
export GSETTINGS_BACKEND=memory XDG_DATA_HOME="$WORK/data" TOVRIN_SPEECH_RECORD="$WORK/speech"
export TOVRIN_SPEECH_TIMES=1
: >"$TOVRIN_SPEECH_RECORD"
openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
WM_PID=$!
/usr/bin/python3 "$E2E_DIR/orca/run_orca.py" "$WORK/orca" >"$WORK/orca.log" 2>&1 &
ORCA_PID=$!
wait_for 30 grep -q 'Screen reader on' "$TOVRIN_SPEECH_RECORD" ||
    fail "Orca did not start: $(tail -5 "$WORK/orca.log")"

for name in ours stock; do
    program=$1 WINDOW_TITLE='Tovrin Color Picker'
    [ "$name" = ours ] || program=$2 WINDOW_TITLE='Stock Qt Dialog'
    since=$(stat -c %s "$TOVRIN_SPEECH_RECORD")
    start_program "$program"
    wait_for 20 bash -c "tail -c +$((since + 1)) '$TOVRIN_SPEECH_RECORD' | grep -q \"$WINDOW_TITLE\"" ||
        fail "Orca did not announce $WINDOW_TITLE: $(tail -c +$((since + 1)) "$TOVRIN_SPEECH_RECORD" | tail -5)"
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/orca_probe.py" "$name" \
        "$TOVRIN_SPEECH_RECORD" "$presses" "$since"
    stop "$APP_PID"
    APP_PID=
done
