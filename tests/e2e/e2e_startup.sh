#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# Starting where no window can be shown fails in one line with status 1, never an abort; and
# without a session bus the program starts no bus daemon and writes nothing.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin
app=$1

# expect_one_line_failure WHAT PART COMMAND...: the command must end with status 1 and print
# exactly one line, which contains PART.
expect_one_line_failure() {
    local what=$1 part=$2 status=0
    shift 2
    "$@" >"$WORK/out" 2>"$WORK/err" </dev/null || status=$?
    [ "$status" = 1 ] || fail "$what: status $status instead of 1: $(cat "$WORK/err")"
    [ "$(wc -l <"$WORK/err")" = 1 ] || fail "$what: not one line: $(cat "$WORK/err")"
    grep -qF -- "$part" "$WORK/err" || fail "$what: '$part' not in: $(cat "$WORK/err")"
    [ ! -s "$WORK/out" ] || fail "$what: wrote to standard output: $(cat "$WORK/out")"
}

start_display
program_env
unset QT_QPA_PLATFORM # the program chooses, as in a desktop session
dead_x=":$((4000 + RANDOM % 1000))"
while [ -e "/tmp/.X11-unix/X${dead_x#:}" ]; do dead_x=":$(( ${dead_x#:} + 1 ))"; done

expect_one_line_failure "a dead DISPLAY" "'$dead_x'" env DISPLAY="$dead_x" "$app"
expect_one_line_failure "-display naming a dead display" "'$dead_x'" "$app" -display "$dead_x"
expect_one_line_failure "a dead WAYLAND_DISPLAY" "'wayland-dead'" \
    env -u DISPLAY WAYLAND_DISPLAY=wayland-dead "$app"
expect_one_line_failure "xcb asked for with no DISPLAY" "DISPLAY is not set" \
    env -u DISPLAY QT_QPA_PLATFORM=xcb "$app"
expect_one_line_failure "wayland asked for, compositor dead" "'wayland-dead'" \
    env QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-dead "$app"
expect_one_line_failure "no display at all" "neither WAYLAND_DISPLAY nor DISPLAY" \
    env -u DISPLAY -u WAYLAND_DISPLAY "$app"

# No session bus: libdbus would autolaunch a bus daemon (where dbus-x11 is installed) that
# outlives the program and writes under ~/.dbus. (LeakSanitizer cannot work under strace.)
[ -z "${ASAN_OPTIONS:-}" ] || export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"
strace -f -qq -e trace=execve -o "$WORK/trace" \
    env -u DBUS_SESSION_BUS_ADDRESS "$app" >"$WORK/app.out" 2>"$WORK/app.err" &
APP_PID=$!
wait_for 20 window_shown || fail "without a session bus the window did not appear"
close_window "$(main_window)"
wait_exit
[ "$EXIT_STATUS" = 0 ] || fail "without a session bus the program ended with $EXIT_STATUS"
if grep -E 'dbus-launch|dbus-daemon' "$WORK/trace"; then
    fail "without a session bus the program started a bus daemon"
fi
[ ! -e "$HOME/.dbus" ] || fail "without a session bus something wrote $HOME/.dbus"
echo "e2e_startup: ok"
