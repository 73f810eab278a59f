#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# The program under a hostile AT-SPI client on the test's private accessibility bus: every
# message answered within its deadline, memory small, no text gaining characters nobody sent,
# and the program ending cleanly afterwards.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin
app=$1

start_display
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program "$app"
/usr/bin/python3 "$E2E_DIR/atspi_hostile.py" "$APP_PID" || fail "a hostile AT-SPI client"
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended under the hostile client"
wait_for 10 dialog_gone || fail "the dialog did not close"
close_window "$WINDOW"
wait_exit
[ "$EXIT_STATUS" = 0 ] || fail "the program ended with status $EXIT_STATUS"
# The accessibility hooks found Qt 6.4's bridge and update handler where they look for them.
! grep "tovrin.accessibility" "$WORK/app.err" || fail "an accessibility hook missed Qt's bridge"
echo "e2e_atspi_hostile: ok"
