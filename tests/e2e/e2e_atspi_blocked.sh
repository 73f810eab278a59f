#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# While the color dialog is open, an assistive tool finds the main window's controls not
# enabled, and its press on "Choose color" leaves the open dialog and the user's color alone.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin
app=$1

start_display
start_window_manager
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program "$app"
/usr/bin/python3 "$E2E_DIR/atspi_blocked.py" || fail "the main window behind the dialog"
close_window "$WINDOW"
wait_exit
[ "$EXIT_STATUS" = 0 ] || fail "the program ended with status $EXIT_STATUS"
echo "e2e_atspi_blocked: ok"
