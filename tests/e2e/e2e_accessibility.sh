#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# The program as a screen reader's tools see it: AT-SPI on the test's private session bus.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin
app=$1

start_display
start_window_manager
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program "$app"
/usr/bin/python3 "$E2E_DIR/atspi_check.py" || fail "seen through AT-SPI"
close_window "$WINDOW"
wait_exit
[ "$EXIT_STATUS" = 0 ] || fail "the program ended with status $EXIT_STATUS"
echo "e2e_accessibility: ok"
