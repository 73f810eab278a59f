#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# The message that crashes Qt 6.4's AT-SPI bridge, fired at the program from the instant its
# connection appears on the accessibility bus, many at a time: every one is answered or refused,
# and the program lives on and ends cleanly.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin
app=$1

start_display
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The bridge registers within a millisecond or so of the connection: a few rounds, so that
# messages land in that millisecond too.
for round in 1 2 3; do
    rm -f "$WORK/peer.ready"
    /usr/bin/python3 "$E2E_DIR/atspi_first_messages.py" "$WORK/peer.ready" >"$WORK/peer.out" 2>&1 &
    peer=$!
    track_pid "$peer"
    wait_up 20 "$peer" "the AT-SPI client" python3-gi "$WORK/peer.out" test -e "$WORK/peer.ready"
    start_program "$app"
    peer_status=0
    wait "$peer" || peer_status=$?
    echo "round $round: $(cat "$WORK/peer.out")"
    running "$APP_PID" || fail "the program ended under the first messages"
    [ "$peer_status" = 0 ] || fail "the client's messages were not all answered"
    close_window "$WINDOW"
    wait_exit
    [ "$EXIT_STATUS" = 0 ] || fail "the program ended with status $EXIT_STATUS"
    ! grep "tovrin.accessibility" "$WORK/app.err" || fail "the guard missed Qt's bridge"
done
echo "e2e_atspi_first_messages: ok"
