#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# Starting where no window can be shown fails in one line with status 1, never an abort nor a
# hang, also where a display takes the connection and never answers; a platform the user names
# is taken as Qt takes it, and the one chosen is the one Qt uses; Qt's own command-line options
# are not taken; a session bus that does not answer holds nothing back; and without a session
# bus, with one reached by starting a program, or with a runtime folder that is not there, the
# program starts nothing and writes nothing.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin
app=$1

# expect_one_line_failure WHAT PART COMMAND...: the command must end with status 1 within a
# few seconds (a display's deadline is one) and print exactly one line, which contains PART.
expect_one_line_failure() {
    local what=$1 part=$2 status=0 started
    shift 2
    started=$(date +%s%N)
    timeout 10 "$@" >"$WORK/out" 2>"$WORK/err" </dev/null || status=$?
    local took_ms=$((($(date +%s%N) - started) / 1000000))
    [ "$took_ms" -lt 3000 ] || fail "$what: took $took_ms ms"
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
expect_one_line_failure "a screen the display lacks" "has no screen 5" \
    env DISPLAY="$DISPLAY.5" "$app"
expect_one_line_failure "an unknown platform" "no Qt platform plugin 'nonsense'; the available ones are" \
    env QT_QPA_PLATFORM=nonsense "$app"
expect_one_line_failure "-platform naming an unknown one" "no Qt platform plugin 'nonsense'" \
    "$app" -platform nonsense
expect_one_line_failure "XCB asked for, display dead" "'$dead_x'" \
    env QT_QPA_PLATFORM=XCB DISPLAY="$dead_x" "$app"

# stand_in BEHAVIOUR WHERE: a server that takes connections and then stays silent, hangs up or
# answers nonsense (stand_in_server.py).
stand_in() {
    coproc STAND_IN { exec python3 "$E2E_DIR/stand_in_server.py" "$1" "$2"; }
    track_pid "$STAND_IN_PID"
    local ready
    read -r -t 10 -u "${STAND_IN[0]}" ready || fail "the stand-in server did not start"
}
free_x_display() {
    local n=$((5000 + RANDOM % 1000))
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    echo "$n"
}
mkdir -p /tmp/.X11-unix
silent_x=$(free_x_display)
stand_in silent "unix:/tmp/.X11-unix/X$silent_x"
trap 'rm -f /tmp/.X11-unix/X$silent_x /tmp/.X11-unix/X${nonsense_x:-none}; cleanup' EXIT
expect_one_line_failure "an X display that never answers" "':$silent_x' does not answer" \
    env DISPLAY=":$silent_x" "$app"
expect_one_line_failure "-display naming one that never answers" "':$silent_x' does not answer" \
    "$app" -display ":$silent_x"
nonsense_x=$(free_x_display)
stand_in nonsense "unix:/tmp/.X11-unix/X$nonsense_x"
expect_one_line_failure "an X display that answers nonsense" "X display ':$nonsense_x'" \
    env DISPLAY=":$nonsense_x" "$app"
stand_in silent "unix:$XDG_RUNTIME_DIR/wayland-silent"
expect_one_line_failure "a compositor that never answers" "'wayland-silent' does not answer" \
    env -u DISPLAY WAYLAND_DISPLAY=wayland-silent "$app"

# expect_window WHAT ENV... [-- ARGUMENT...]: the program starts with these variables (and
# arguments) and shows its window within a few seconds; then it is closed again.
expect_window() {
    local what=$1 started environment=() arguments=()
    shift
    while [ $# -gt 0 ] && [ "$1" != -- ]; do environment+=("$1"); shift; done
    [ $# -gt 0 ] && shift && arguments=("$@")
    started=$(date +%s%N)
    env "${environment[@]}" "$app" "${arguments[@]}" >"$WORK/app.out" 2>"$WORK/app.err" &
    APP_PID=$!
    wait_for 10 window_shown || fail "$what: the window did not appear"
    local took_ms=$((($(date +%s%N) - started) / 1000000))
    [ "$took_ms" -lt 4000 ] || fail "$what: the window took $took_ms ms"
    close_window "$(main_window)"
    wait_exit
    [ "$EXIT_STATUS" = 0 ] || fail "$what: the program ended with $EXIT_STATUS"
}
expect_window "a fallback list, no compositor" QT_QPA_PLATFORM="wayland;xcb" \
    WAYLAND_DISPLAY=wayland-dead
expect_window "a silent compositor beside X" WAYLAND_DISPLAY=wayland-silent
# The platform chosen is the one Qt uses, whatever -platform lists first.
expect_window "-platform listing a silent compositor first" WAYLAND_DISPLAY=wayland-silent \
    -- -platform "wayland;xcb"
expect_window "--platform listing a silent compositor first" WAYLAND_DISPLAY=wayland-silent \
    QT_QPA_PLATFORM=wayland -- --platform "wayland;xcb"
# Qt's own options are not taken: a style sheet that is a pipe would hold Qt's read for ever.
mkfifo "$WORK/style.qss"
expect_window "Qt's options that read files" -- -stylesheet "$WORK/style.qss" -style fusion \
    -reverse -session nothing
stand_in hangup "unix:$XDG_RUNTIME_DIR/wayland-hangup"
expect_window "a compositor that hangs up beside X" WAYLAND_DISPLAY=wayland-hangup
# A compositor that leaves title bars to its clients, beside X: Xwayland, said once.
stand_in bare-compositor "unix:$XDG_RUNTIME_DIR/wayland-bare"
expect_window "a compositor without title bars beside X" WAYLAND_DISPLAY=wayland-bare
[ "$(grep -c 'tovrin.session: .*running through Xwayland.*QT_QPA_PLATFORM=wayland runs natively' \
    "$WORK/app.err")" = 1 ] || fail "the choice of Xwayland was not told once: $(cat "$WORK/app.err")"

# A session bus that takes the connection and never answers counts as none: the window and the
# dialog come at once, and the program says why in one line.
stand_in silent "unix:$WORK/silent-bus"
expect_window "a silent session bus" DBUS_SESSION_BUS_ADDRESS="unix:path=$WORK/silent-bus"
grep -q "tovrin.session: the session bus at unix:path=$WORK/silent-bus does not answer" \
    "$WORK/app.err" || fail "the silent bus was not reported: $(cat "$WORK/app.err")"
stand_in silent "unix:$XDG_RUNTIME_DIR/bus"
start_program env -u DBUS_SESSION_BUS_ADDRESS "$app"
started=$(date +%s%N)
click 22 20
wait_for 10 dialog_shown || fail "with a silent user bus the dialog did not appear"
took_ms=$((($(date +%s%N) - started) / 1000000))
[ "$took_ms" -lt 2000 ] || fail "with a silent user bus the dialog took $took_ms ms"
xdotool key Escape
wait_for 5 dialog_gone || fail "Escape did not close the dialog"
close_window "$WINDOW"
wait_exit
rm -f "$XDG_RUNTIME_DIR/bus"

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

# Nothing written, nothing started, whatever the environment names: a runtime folder that is
# not there (Qt would make it, or /tmp/runtime-$USER in its place) and a bus reached by
# starting a program (autolaunch: runs dbus-launch, which writes ~/.dbus).
mkdir -p "$WORK/tmp"
for runtime in "$WORK/no-runtime" ""; do
    strace -f -qq -e trace=execve,mkdir,mkdirat,creat,open,openat -o "$WORK/trace" \
        env XDG_RUNTIME_DIR="$runtime" TMPDIR="$WORK/tmp" DBUS_SESSION_BUS_ADDRESS=autolaunch: \
        "$app" >"$WORK/app.out" 2>"$WORK/app.err" &
    APP_PID=$!
    wait_for 20 window_shown || fail "with XDG_RUNTIME_DIR='$runtime' the window did not appear"
    close_window "$(main_window)"
    wait_exit
    [ "$EXIT_STATUS" = 0 ] || fail "with XDG_RUNTIME_DIR='$runtime' the program ended with $EXIT_STATUS"
    started=$(grep -E 'execve\(' "$WORK/trace" | grep -v -E "execve\(\"($(command -v env)|$app)\"" || true)
    [ -z "$started" ] || fail "with XDG_RUNTIME_DIR='$runtime' the program started: $started"
    made=$(grep -E '(mkdir|mkdirat|creat)\(.* = 0$|O_CREAT.* = [0-9]+$' "$WORK/trace" || true)
    [ -z "$made" ] || fail "with XDG_RUNTIME_DIR='$runtime' the program made: $made"
    [ ! -e "$WORK/no-runtime" ] && [ -z "$(ls -A "$WORK/tmp")" ] && [ ! -e "$HOME/.dbus" ] ||
        fail "with XDG_RUNTIME_DIR='$runtime' something was written: $(ls -A "$WORK" "$WORK/tmp")"
    grep -q "tovrin.session: the session bus at autolaunch: is reached by starting a program" \
        "$WORK/app.err" || fail "the autolaunch bus was not reported: $(cat "$WORK/app.err")"
    if grep -q QStandardPaths "$WORK/app.err"; then
        fail "Qt's runtime folder lookup was heard: $(cat "$WORK/app.err")"
    fi
done
echo "e2e_startup: ok"
