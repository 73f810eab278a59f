#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# The time from Space on "Choose color" to Orca 43's first word and to its announcing the
# dialog's focused control, at the first open and at reopens: the program, Qt's own color
# dialog (the peer) and a one-field dialog (the floor), each started afresh in every run, in
# turns whose order alternates, on a private Xvfb display with openbox and Orca as in
# tests/e2e/e2e_orca.sh. Prints the lines of bench/orca_probe.py.
#   orca_probe.sh PROGRAM QT_COLOR_DIALOG ONE_FIELD_DIALOG [RUNS] [PRESSES]
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/orca/screen_reader.sh"
e2e_begin
runs=${4:-5}
presses=${5:-3}

start_display
program_env
export TOVRIN_SPEECH_TIMES=1
start_screen_reader

# probe NAME PROGRAM TITLE FOCUSED
probe() {
    local since
    program=$2 WINDOW_TITLE=$3
    since=$(stat -c %s "$TOVRIN_SPEECH_RECORD")
    start_program "$program"
    wait_for 20 bash -c "tail -c +$((since + 1)) '$TOVRIN_SPEECH_RECORD' | grep -q \"$WINDOW_TITLE\"" ||
        fail "Orca did not announce $WINDOW_TITLE: $(tail -c +$((since + 1)) "$TOVRIN_SPEECH_RECORD" | tail -5)"
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/orca_probe.py" "$1" \
        "$TOVRIN_SPEECH_RECORD" "$presses" "$since" "$4"
    stop_pid "$APP_PID"
    APP_PID=
}

for run in $(seq "$runs"); do
    order=(ours qt floor)
    [ $((run % 2)) = 1 ] || order=(floor qt ours)
    for name in "${order[@]}"; do
        case $name in
        ours) probe ours "$1" 'Tovrin Color Picker' Hex ;;
        qt) probe qt "$2" 'Stock Qt Color Dialog' 'Basic colors' ;;
        floor) probe floor "$3" 'Stock Qt Dialog' Hex ;;
        esac
    done
done
