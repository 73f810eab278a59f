# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# Orca (43 or 48) under openbox on the test's display, with its own settings folder and a
# speech server of the test's own that writes what Orca says to $TOVRIN_SPEECH_RECORD. Orca is
# ended by its process id, never with `orca --replace`, which ends every orca of the user.
# Sourcing only defines functions; after start_display and program_env, call
# start_screen_reader.
WM_PID=
ORCA_PID=

start_screen_reader() {
    export GSETTINGS_BACKEND=memory XDG_DATA_HOME="$WORK/data"
    export TOVRIN_SPEECH_RECORD="$WORK/speech"
    : >"$TOVRIN_SPEECH_RECORD"
    trap stop_screen_reader_session EXIT
    openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
    WM_PID=$!
    /usr/bin/python3 "$E2E_DIR/orca/run_orca.py" "$WORK/orca" >"$WORK/orca.log" 2>&1 &
    ORCA_PID=$!
    wait_up 30 "$ORCA_PID" Orca orca "$WORK/orca.log" \
        grep -q 'Screen reader on' "$TOVRIN_SPEECH_RECORD"
}

# Orca's goodbye waits on the application it last spoke about: stop Orca while the program
# still answers.
stop_screen_reader() {
    stop_pid "$ORCA_PID"
    ORCA_PID=
}

stop_screen_reader_session() {
    stop_screen_reader
    stop_pid "$APP_PID"
    stop_pid "$WM_PID"
    cleanup
}
