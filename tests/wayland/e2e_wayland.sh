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
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

if [ "${1:-}" != --inside ]; then
    app=$1 helper=$2
    work=$(mktemp -d /tmp/tovrin-wayland.XXXXXX)
    mkdir -p "$work/runtime" "$work/home"
    chmod 700 "$work/runtime"
    chmod 755 "$work"
    as_user=()
    if [ "$(id -u)" = 0 ]; then
        chown -R nobody:nogroup "$work"
        as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    fi
    status=0
    # A session of its own, so that whatever the bus started can be ended with it.
    setsid "${as_user[@]}" env -i PATH=/usr/bin:/bin HOME="$work/home" LANG=C.UTF-8 \
        XDG_RUNTIME_DIR="$work/runtime" ASAN_OPTIONS="${ASAN_OPTIONS:-}" \
        LSAN_OPTIONS="${LSAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" \
        dbus-run-session -- bash "$here/e2e_wayland.sh" --inside "$work" "$app" "$helper" &
    leader=$!
    wait "$leader" || status=$?
    pkill -KILL -s "$leader" 2>/dev/null || true
    for _ in $(seq 100); do
        pgrep -s "$leader" >/dev/null || break
        sleep 0.05
    done
    rm -rf "$work"
    exit "$status"
fi

work=$2 app=$3 helper=$4
cd "$work"
pids=()
finish() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap finish EXIT
fail() {
    echo "FAIL: $*" >&2
    [ -n "${WAYLAND_DISPLAY:-}" ] && grim "$work/../wayland-failure.png" 2>/dev/null
    [ -s "$work/app.err" ] && { echo "--- the program's standard error:" >&2; tail -20 "$work/app.err" >&2; }
    exit 1
}
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.05
    done
}

# The compositor: one 1024 x 768 output on a #123456 background, cursors that paint nothing
# (the headless output draws the cursor into every screenshot and pick), and Xwayland.
python3 "$here/blank_cursors.py" "$work/icons"
cat >"$work/sway.conf" <<CONF
output HEADLESS-1 resolution 1024x768 position 0,0 bg #123456 solid_color
seat * xcursor_theme blank 24
xwayland force
default_border none
default_floating_border none
exec echo \$DISPLAY >$work/xdisplay
CONF
export XCURSOR_PATH=$work/icons XCURSOR_THEME=blank XDG_CURRENT_DESKTOP=sway
WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
pids+=($!)
wait_for 20 bash -c "ls $XDG_RUNTIME_DIR/sway-ipc.*.sock" || fail "sway did not start: $(tail -5 "$work/sway.log")"
wait_for 20 test -s "$work/xdisplay" || fail "Xwayland did not start"
WAYLAND_DISPLAY=$(basename "$(ls "$XDG_RUNTIME_DIR"/wayland-* | grep -v '\.lock$' | head -1)")
SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock | head -1)
X_DISPLAY=$(cat "$work/xdisplay")
export WAYLAND_DISPLAY SWAYSOCK
unset DISPLAY

# The portal's -wlr backend needs PipeWire; the portal is D-Bus-activated by the first pick.
pipewire >"$work/pipewire.log" 2>&1 &
pids+=($!)
dbus-update-activation-environment WAYLAND_DISPLAY SWAYSOCK XDG_CURRENT_DESKTOP XCURSOR_PATH \
    XCURSOR_THEME DISPLAY="$X_DISPLAY"

# A pointer for the seat, and a keyboard that stays: each wtype brings a keyboard of its own
# and loses its first keys without one. slurp crashes when the keyboard the seat used last is
# gone: the standing one is added again before each portal pick.
coproc POINTER { exec "$helper"; }
pids+=("$POINTER_PID")
read -r -t 10 -u "${POINTER[0]}" ready || fail "no virtual pointer"
keyboards() {
    swaymsg -t get_inputs | python3 -c '
import json, sys
print(sum(device["type"] == "keyboard" for device in json.load(sys.stdin)))'
}
keyboards_are() { [ "$(keyboards)" = "$1" ]; }
standing_keyboard() {
    if [ -n "${KEYBOARD:-}" ]; then
        kill "$KEYBOARD" 2>/dev/null
        wait_for 5 keyboards_are 0 || fail "the standing keyboard stays"
    fi
    # A lone Shift makes it the seat's active keyboard without typing anything.
    wtype -M shift -m shift -s 2000000000 x &
    KEYBOARD=$!
    pids+=("$KEYBOARD")
    wait_for 5 keyboards_are 1 || fail "no standing keyboard"
}
standing_keyboard
keys() { wtype "$@"; }
pointer() { echo "$*" >&"${POINTER[1]}"; read -r -t 10 -u "${POINTER[0]}" done; }
click() { pointer move "$1" "$2" 1024 768; pointer press; pointer release; }

# window NAME FIELD: a field of the program's window named NAME, from sway's tree.
window() {
    swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from walk(child)
for node in walk(json.load(sys.stdin)):
    if node.get("pid") and node.get("name") == sys.argv[1]:
        rect = node["rect"]
        print({"app_id": node.get("app_id"), "shell": node.get("shell"),
               "x": rect["x"], "y": rect["y"], "size": "%dx%d" % (rect["width"], rect["height"])}
              [sys.argv[2]])
        break
' "$1" "$2"
}
window_shown() { [ -n "$(window "$1" x)" ]; }
window_gone() { ! window_shown "$1"; }
dialog_title="Color — Tovrin Color Picker"
pixel() { grim -g "$1,$2 1x1" -t ppm - | tail -c 3 | od -An -tx1 | tr -d ' \n'; }
pixel_is() { [ "$(pixel "$1" "$2")" = "$3" ]; }
clipboard_is() { [ "$(wl-paste -n 2>/dev/null)" = "$1" ]; }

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
    local dx dy
    dx=$(window "$dialog_title" x) dy=$(window "$dialog_title" y)
    standing_keyboard
    click $((dx + 335)) $((dy + 330))
    wait_for 20 pgrep -u "$(id -u)" -x slurp || fail "the portal did not start picking"
    click "$1" "$2"
    wait_for 20 pixel_is $((dx + 236)) $((dy + 217)) "$3" ||
        fail "the dialog's preview shows $(pixel $((dx + 236)) $((dy + 217))), not $3"
    click $((dx + 75)) $((dy + 258))
    wait_for 10 window_gone "$dialog_title" || fail "OK did not confirm the dialog"
}

# Natively: the window as the compositor sees it.
start QT_LINUX_ACCESSIBILITY_ALWAYS_ON=0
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
kill "$APP"; wait "$APP" 2>/dev/null || true

# As an X11 client of Xwayland, where X cannot read the screen: the portal picks.
start QT_QPA_PLATFORM=xcb DISPLAY="$X_DISPLAY"
[ "$(window "Tovrin Color Picker" shell)" = xwayland ] || fail "not an Xwayland window"
portal_pick 1000 700 123456
code_is 0x123456FF || fail "under Xwayland the pick gave '$(wl-paste -n)'"
kill "$APP"; wait "$APP" 2>/dev/null || true
echo "e2e_wayland: ok"
