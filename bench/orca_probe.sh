#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# The time from Space on "Choose color" to Orca 43 announcing the dialog's hex field, for the
# program and for a stock Qt dialog, on a private Xvfb display with openbox and Orca as in
# tests/e2e/e2e_orca.sh. Prints the lines of bench/orca_probe.py.
#   orca_probe.sh PROGRAM STOCK_DIALOG [PRESSES]
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/orca/screen_reader.sh"
e2e_begin
presses=${3:-7}

start_display
program_env
export TOVRIN_SPEECH_TIMES=1
start_screen_reader

for name in ours stock; do
    program=$1 WINDOW_TITLE='Tovrin Color Picker'
    [ "$name" = ours ] || program=$2 WINDOW_TITLE='Stock Qt Dialog'
    since=$(stat -c %s "$TOVRIN_SPEECH_RECORD")
    start_program "$program"
    wait_for 20 bash -c "tail -c +$((since + 1)) '$TOVRIN_SPEECH_RECORD' | grep -q \"$WINDOW_TITLE\"" ||
        fail "Orca did not announce $WINDOW_TITLE: $(tail -c +$((since + 1)) "$TOVRIN_SPEECH_RECORD" | tail -5)"
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/orca_probe.py" "$name" \
        "$TOVRIN_SPEECH_RECORD" "$presses" "$since"
    stop_pid "$APP_PID"
    APP_PID=
done
