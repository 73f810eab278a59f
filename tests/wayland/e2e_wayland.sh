#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# The program on a real Wayland desktop: a headless sway with the real desktop portal
# (xdg-desktop-portal with its -wlr and -gtk backends, PipeWire), on a private session bus.
# Native: the window, the code copied, a typed code, and a portal pick in the very first
# dialog, while the portal is still starting. Then as an X11 client of Xwayland, which must
# pick through the portal too. sway refuses to run as root, so the session runs as nobody.
#   e2e_wayland.sh PROGRAM VIRTUAL_POINTER_HELPER
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
if [ "${1:-}" != --inside ]; then
    run_in_session "$(realpath "${BASH_SOURCE[0]}")" "$(realpath "$1")" "$(realpath "$2")"
    exit
fi
app=$3
start_desktop "$2" "$4"
clipboard_is() { [ "$(wl-paste -n 2>/dev/null)" = "$1" ]; }
pixel_is_not() { ! pixel_is "$@"; }


# start NAME ENV...: starts the program and waits for its window.
start() {
    env "$@" "$app" >"$work/app.out" 2>>"$work/app.err" &
    APP=$!
    pids+=("$APP")
    wait_for 20 window_shown "Tovrin Color Picker" || fail "the window did not appear"
    WX=$(window "Tovrin Color Picker" x) WY=$(window "Tovrin Color Picker" y)
}
# code_is CODE: the code box, as a user copies it, shows CODE (a user who sees nothing
# copied presses the keys again).
code_is() {
    local try
    for try in 1 2 3; do
        wl-copy --clear
        click $((WX + 168)) $((WY + 20))
        keys -M ctrl a c -m ctrl
        wait_for 3 clipboard_is "$1" && return 0
    done
    return 1
}
# portal_pick X Y COLOR: from a new dialog, "Pick Screen Color" at X,Y through the portal;
# the preview must show COLOR; OK confirms. Buttons are clicked where the dialog shows them.
portal_pick() {
    click $((WX + 22)) $((WY + 20))
    wait_for 10 window_shown "$dialog_title" || fail "no color dialog"
    local dx dy size
    dx=$(window "$dialog_title" x) dy=$(window "$dialog_title" y)
    size=$(window "$dialog_title" size)
    standing_keyboard
    click $((dx + 335)) $((dy + 370))
    wait_for 45 pgrep -u "$(id -u)" -x slurp || fail "the portal did not start picking"
    # slurp 1.4 dims the screen once it takes input: click only then. Under load a click can
    # still come before it listens; as a user would, click again while it waits.
    wait_for 20 pixel_is_not "$1" "$2" "$3" || fail "the portal's selection did not appear"
    local try
    for try in 1 2 3; do
        click "$1" "$2"
        wait_for 10 pixel_is $((dx + 236)) $((dy + 217)) "$3" && break
        pgrep -u "$(id -u)" -x slurp >/dev/null || break
    done
    wait_for 10 pixel_is $((dx + 236)) $((dy + 217)) "$3" ||
        fail "the dialog's preview shows $(pixel $((dx + 236)) $((dy + 217))), not $3"
    # As first shown, so laid out before it showed.
    [ "$(window "$dialog_title" size)" = "$size" ] ||
        fail "the dialog showed as $size and is $(window "$dialog_title" size) after the pick"
    click $((dx + 75)) $((dy + 258))
    wait_for 10 window_gone "$dialog_title" || fail "OK did not confirm the dialog"
}

# Natively, with DISPLAY set as a desktop session sets it: the window as the compositor sees
# it, and not one connection to X (LeakSanitizer cannot run under strace).
[ -z "${ASAN_OPTIONS:-}" ] || export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"
start QT_LINUX_ACCESSIBILITY_ALWAYS_ON=0 DISPLAY="$X_DISPLAY" \
    strace -f -qq -e trace=connect -o "$work/connect.trace"
! grep -q 'X11-unix' "$work/connect.trace" ||
    fail "natively on Wayland the program connected to X: $(grep X11-unix "$work/connect.trace")"
[ "$(window "Tovrin Color Picker" app_id)" = org.tovrin.ColorPicker ] || fail "app id"
[ "$(window "Tovrin Color Picker" shell)" = xdg_shell ] || fail "not a native Wayland window"
[ "$(window "Tovrin Color Picker" size)" = 225x66 ] ||
    fail "the window is $(window "Tovrin Color Picker" size), not 225x66"
# The first dialog, the portal still to start: the pick waits for it, nothing is lost.
portal_pick 40 40 123456
code_is 0x123456FF || fail "after a portal pick the code is '$(wl-paste -n)'"
# A typed code.
click $((WX + 22)) $((WY + 20))
wait_for 10 window_shown "$dialog_title" || fail "no color dialog"
keys 0080ff
keys -k Return
wait_for 10 window_gone "$dialog_title" || fail "Enter did not confirm the typed code"
code_is 0x0080FFFF || fail "after typing 0080ff the code is '$(wl-paste -n)'"
pkill -P "$APP" || true # the program, which strace started; strace ends with it
wait "$APP" 2>/dev/null || true

# As an X11 client of Xwayland, where X cannot read the screen: the portal picks.
start QT_QPA_PLATFORM=xcb DISPLAY="$X_DISPLAY"
[ "$(window "Tovrin Color Picker" shell)" = xwayland ] || fail "not an Xwayland window"
portal_pick 1000 700 123456
code_is 0x123456FF || fail "under Xwayland the pick gave '$(wl-paste -n)'"
kill "$APP"; wait "$APP" 2>/dev/null || true
echo "e2e_wayland: ok"
