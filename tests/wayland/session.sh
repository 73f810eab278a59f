#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# A headless Wayland desktop for tests and benchmarks: sway with Xwayland, PipeWire and the
# real desktop portal (xdg-desktop-portal with its -wlr and -gtk backends), on a private
# session bus, with a virtual pointer and a standing keyboard. sway refuses to run as root,
# so the desktop runs as nobody. Usage, from a script that sources this file:
#   [ "${1:-}" = --inside ] || run_in_session "$0" ARGS...   # runs the script again inside
#   start_desktop WORK HELPER                               # first thing inside
# Sourcing only defines functions; fail and wait_for come from the end-to-end helpers.
WAYLAND_LIB_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$WAYLAND_LIB_DIR/../e2e/lib.sh"

# run_in_session SCRIPT ARGS...: runs SCRIPT --inside WORK ARGS... in the session and ends
# everything the session started.
run_in_session() {
    local script=$1
    shift
    local work status=0 leader
    work=$(mktemp -d /tmp/tovrin-wayland.XXXXXX)
    mkdir -p "$work/runtime" "$work/home"
    chmod 700 "$work/runtime"
    chmod 755 "$work"
    local as_user=()
    if [ "$(id -u)" = 0 ]; then
        chown -R nobody:nogroup "$work"
        as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    fi
    # The portal with the backends for sway only: xdg-desktop-portal 1.16 starts every
    # backend it can activate, and the GNOME and KDE ones slowed the first pick. Another
    # desktop names the D-Bus services its session may start in SESSION_SERVICES.
    local services=(org.freedesktop.portal.Desktop org.freedesktop.impl.portal.desktop.wlr
        org.freedesktop.impl.portal.desktop.gtk org.freedesktop.impl.portal.PermissionStore
        org.a11y.Bus ca.desrt.dconf)
    [ -z "${SESSION_SERVICES+set}" ] || services=("${SESSION_SERVICES[@]}")
    bus_config_with "$work/bus" "${services[@]}"
    [ "$(id -u)" != 0 ] || chown -R nobody:nogroup "$work/bus"
    # A session of its own, so that whatever the bus started can be ended with it.
    setsid "${as_user[@]}" env -i PATH=/usr/bin:/bin HOME="$work/home" LANG=C.UTF-8 \
        PYTHONDONTWRITEBYTECODE=1 \
        XDG_RUNTIME_DIR="$work/runtime" ASAN_OPTIONS="${ASAN_OPTIONS:-}" \
        LSAN_OPTIONS="${LSAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" \
        dbus-run-session --config-file="$work/bus/bus.conf" -- \
        bash "$script" --inside "$work" "$@" &
    leader=$!
    wait "$leader" || status=$?
    pkill -KILL -s "$leader" 2>/dev/null || true
    for _ in $(seq 100); do
        pgrep -s "$leader" >/dev/null || break
        sleep 0.05
    done
    rm -rf "$work"
    return "$status"
}

finish() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}

# start_desktop WORK HELPER: the compositor, the portal's needs, the pointer and keyboard.
start_desktop() {
    set -euo pipefail
    work=$1 WORK=$1 BUS_FOLDER=$1/bus pids=()
    local helper=$2
    cd "$work"
    trap finish EXIT
    # The compositor: one 1024 x 768 output on a #123456 background, cursors that paint
    # nothing (the headless output draws the cursor into every screenshot and pick), and
    # Xwayland.
    python3 "$WAYLAND_LIB_DIR/blank_cursors.py" "$work/icons"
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
    local sway=$!
    pids+=("$sway")
    wait_up 20 "$sway" sway sway "$work/sway.log" bash -c "ls $XDG_RUNTIME_DIR/sway-ipc.*.sock"
    wait_up 20 "$sway" Xwayland xwayland "$work/sway.log" test -s "$work/xdisplay"
    WAYLAND_DISPLAY=$(basename "$(ls "$XDG_RUNTIME_DIR"/wayland-* | grep -v '\.lock$' | head -1)")
    SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock | head -1)
    X_DISPLAY=$(cat "$work/xdisplay")
    export WAYLAND_DISPLAY SWAYSOCK
    unset DISPLAY

    # The portal's -wlr backend needs PipeWire; the portal is D-Bus-activated by the first
    # pick.
    pipewire >"$work/pipewire.log" 2>&1 &
    pids+=($!)
    wait_up 10 "${pids[-1]}" PipeWire pipewire "$work/pipewire.log" test -S "$XDG_RUNTIME_DIR/pipewire-0"
    # xdg-desktop-portal-gtk 1.14 waits on the accessibility bus at its start, up to D-Bus's
    # 25 s timeout under load: it has no use for it here.
    dbus-update-activation-environment WAYLAND_DISPLAY SWAYSOCK XDG_CURRENT_DESKTOP \
        XCURSOR_PATH XCURSOR_THEME DISPLAY="$X_DISPLAY" NO_AT_BRIDGE=1 GTK_A11Y=none
    # Started now rather than by the first pick, so that one that cannot start says why.
    activate org.freedesktop.impl.portal.desktop.wlr xdg-desktop-portal-wlr
    activate org.freedesktop.impl.portal.desktop.gtk xdg-desktop-portal-gtk
    activate org.freedesktop.portal.Desktop xdg-desktop-portal

    coproc POINTER { exec "$helper" 2>"$work/pointer.err"; }
    pids+=("$POINTER_PID")
    local ready
    read -r -t 10 -u "${POINTER[0]}" ready || fail "no virtual pointer: $(cat "$work/pointer.err")"
    standing_keyboard
}

# A keyboard that stays: each wtype brings a keyboard of its own and loses its first keys
# without one. slurp crashes when the keyboard the seat used last is gone: add the standing
# one again before each portal pick.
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
keys() { wtype "$@"; }
pointer() { local done; echo "$*" >&"${POINTER[1]}"; read -r -t 10 -u "${POINTER[0]}" done; }
# click X Y: arrives in two motions, as a hand does: once slurp's layer surface has gone, sway
# 1.10 let the first motion and the click after it reach no window.
click() {
    pointer move $(($1 - 3)) $(($2 - 3)) 1024 768
    pointer move "$1" "$2" 1024 768
    pointer press
    pointer release
}

# window NAME FIELD: a field (app_id, shell, x, y, size) of the program's window NAME.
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
