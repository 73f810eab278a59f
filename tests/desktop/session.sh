#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# Headless GNOME Shell or KWin (KDE Plasma's compositor) with Xwayland, the desktop's own portal
# backend, a private session bus and the program's desktop file installed where the shell looks
# for it, with one set of verbs for both: window facts, input, clipboard. Built on the sway
# session's run_in_session (the desktop runs as nobody, everything it started ends with it).
# Sourcing only defines functions. Usage, from a script that sources this file:
#   [ "${1:-}" = --inside ] || run_in_session "$0" ARGS...
#   start_gnome WORK APP              or   start_kde WORK APP FAKE_INPUT_HELPER
source "$(dirname "${BASH_SOURCE[0]}")/../wayland/session.sh"
DESKTOP_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
BACKGROUND=123456

# desktop_services DESKTOP: the D-Bus services the session bus may start (SESSION_SERVICES of
# run_in_session): the portal with this desktop's backend only (xdg-desktop-portal 1.16 starts
# every backend it can), the accessibility bus and dconf. KDE's backend is started by
# start_kde, so that its log says when the picker is up.
desktop_services() {
    SESSION_SERVICES=(org.freedesktop.portal.Desktop org.freedesktop.impl.portal.PermissionStore
        org.a11y.Bus ca.desrt.dconf)
    [ "$1" = gnome ] && SESSION_SERVICES+=(org.freedesktop.impl.portal.desktop.gnome)
    return 0
}

# The program as the desktop's launcher finds it: its desktop file in the user's applications
# and its Exec name on PATH (GNOME ignores a desktop file whose program is not on PATH).
install_desktop_file() {
    local app=$1
    mkdir -p "$HOME/.local/share/applications" "$work/bin"
    cp "$DESKTOP_DIR/../../data/org.tovrin.ColorPicker.desktop" "$HOME/.local/share/applications/"
    ln -s "$app" "$work/bin/tovrin-color-picker"
    export PATH=$work/bin:$PATH XDG_DATA_HOME=$HOME/.local/share
}
desktop_file_key() {
    sed -n "s/^$1=//p" "$HOME/.local/share/applications/org.tovrin.ColorPicker.desktop"
}

# stop_desktop: ends the compositor first, so that its Xwayland ends with it and removes its
# lock. gnome-shell 43 sometimes spins in its exit on SIGTERM, or crashes there and leaves the
# lock behind: it gets 5 s, then is killed, and the locks of its displays whose server is gone
# are removed.
stop_desktop() {
    local n lock
    kill "$SHELL_PID" 2>/dev/null || true
    wait_for 5 bash -c "! kill -0 $SHELL_PID 2>/dev/null" || kill -KILL "$SHELL_PID" 2>/dev/null ||
        true
    for n in ${X_DISPLAY#:} $(sed -n 's/.*(using :\([0-9]*\) for managed services).*/\1/p' \
        "$work/shell.log"); do
        lock=/tmp/.X$n-lock
        if [ -O "$lock" ] && ! kill -0 "$(tr -d ' ' <"$lock")" 2>/dev/null; then
            rm -f "$lock" "/tmp/.X11-unix/X$n"
        fi
    done
    finish
}

start_gnome() {
    set -euo pipefail
    work=$1 WORK=$1 BUS_FOLDER=$1/bus pids=()
    local app=$2
    cd "$work"
    DESKTOP=gnome X_DISPLAY=
    # The Shell wants a system bus (logind, accounts): a private one that allows everything.
    cat >"$work/system.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig><type>system</type><listen>unix:path=$work/system_bus</listen>
<policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/>
<allow own="*"/><allow user="*"/></policy>
</busconfig>
CONF
    # Not forked: a daemon leaves the session that run_in_session ends.
    dbus-daemon --config-file="$work/system.conf" --nofork --nosyslog --print-address=3 \
        3>"$work/system_bus.address" 2>"$work/system_bus.log" &
    pids+=($!)
    wait_up 10 "$!" "the system bus" dbus-daemon "$work/system_bus.log" \
        test -s "$work/system_bus.address"
    export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$work/system_bus

    install_desktop_file "$app"
    local extension=$HOME/.local/share/gnome-shell/extensions/tovrin-tests@tovrin.org
    mkdir -p "$extension"
    local version
    version=$(gnome-shell --version | sed -n 's/^GNOME Shell \([0-9]*\).*/\1/p')
    [ -n "$version" ] || fail "gnome-shell --version told no version"
    GNOME_VERSION=$version
    # gnome-shell 45 and later load an extension as a module.
    if [ "$version" -ge 45 ]; then
        cat >"$extension/extension.js" <<'JS'
import Clutter from 'gi://Clutter';
import GLib from 'gi://GLib';
import Shell from 'gi://Shell';
import * as Main from 'resource:///org/gnome/shell/ui/main.js';
import * as Screenshot from 'resource:///org/gnome/shell/ui/screenshot.js';
import {Extension} from 'resource:///org/gnome/shell/extensions/extension.js';
const screenshotService = () => Screenshot.ScreenshotService;
JS
        cat "$DESKTOP_DIR/gnome_extension.js" >>"$extension/extension.js"
        cat >>"$extension/extension.js" <<'JS'
export default class TovrinTests extends Extension {
    enable() { enableTests(); }
    disable() { disableTests(); }
}
JS
    else
        cat >"$extension/extension.js" <<'JS'
/* exported init enable disable */
const {Clutter, GLib, Shell} = imports.gi;
const Main = imports.ui.main;
const screenshotService = () => imports.ui.screenshot.ScreenshotService;
function init() {}
function enable() { enableTests(); }
function disable() { disableTests(); }
JS
        cat "$DESKTOP_DIR/gnome_extension.js" >>"$extension/extension.js"
    fi
    echo '{"uuid": "tovrin-tests@tovrin.org", "name": "Tovrin tests", "description": "-",
        "shell-version": ["'"$version"'"]}' >"$extension/metadata.json"
    gsettings set org.gnome.shell enabled-extensions "['tovrin-tests@tovrin.org']"
    gsettings set org.gnome.desktop.background picture-uri ''
    gsettings set org.gnome.desktop.background picture-uri-dark ''
    gsettings set org.gnome.desktop.background color-shading-type solid
    gsettings set org.gnome.desktop.background primary-color "#$BACKGROUND"
    # No animations: a screenshot then shows the window where it ends, not on its way there.
    gsettings set org.gnome.desktop.interface enable-animations false

    export XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland
    # GNOME 48's frames helper starts the portal with Xwayland, and the portal chooses its
    # backends by the desktop it learns at its start.
    dbus-update-activation-environment XDG_CURRENT_DESKTOP XDG_SESSION_TYPE
    gnome-shell --headless --wayland --virtual-monitor 1024x768 >"$work/shell.log" 2>&1 &
    SHELL_PID=$!
    pids+=("$SHELL_PID")
    trap stop_desktop EXIT
    wait_up 30 "$SHELL_PID" gnome-shell gnome-shell "$work/shell.log" shell_is_up
    WAYLAND_DISPLAY=$(sed -n "s/.*Using Wayland display name '\(.*\)'.*/\1/p" "$work/shell.log")
    X_DISPLAY=$(sed -n 's/.*Using public X11 display \(:[0-9]*\),.*/\1/p' "$work/shell.log")
    X_AUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* | head -1)
    export WAYLAND_DISPLAY
    dbus-update-activation-environment WAYLAND_DISPLAY XDG_CURRENT_DESKTOP XDG_SESSION_TYPE \
        DISPLAY="$X_DISPLAY" XAUTHORITY="$X_AUTHORITY" NO_AT_BRIDGE=1 GTK_A11Y=none
    # Started now rather than by the first pick, so that one that cannot start says why.
    activate org.freedesktop.impl.portal.desktop.gnome xdg-desktop-portal-gnome
    activate org.freedesktop.portal.Desktop xdg-desktop-portal
    # The seat has a keyboard only after its first key: keys sent before it are lost.
    keys Shift_L
}

# shell JS: the value of a JavaScript expression evaluated in the Shell, unquoted.
shell() {
    gdbus call --session -d org.gnome.Shell -o /org/gnome/Shell -m org.gnome.Shell.Eval "$1" |
        sed -n "s/^(true, '\\(.*\\)')\$/\\1/p" | sed 's/^"\(.*\)"$/\1/'
}
shell_is_up() { [ "$(shell 'global.tovrin ? global.tovrin.ready() : "no"')" = yes ]; }

start_kde() {
    set -euo pipefail
    work=$1 WORK=$1 BUS_FOLDER=$1/bus pids=()
    local app=$2 helper=$3
    cd "$work"
    DESKTOP=kde X_DISPLAY=
    install_desktop_file "$app"
    trap finish EXIT
    # kwin_wayland carries the file capability cap_sys_resource; where the bounding set lacks
    # it (containers), executing it fails with EPERM: a copy carries none.
    cp /usr/bin/kwin_wayland "$work/kwin_wayland"
    export XDG_CURRENT_DESKTOP=KDE XDG_SESSION_TYPE=wayland KDE_SESSION_VERSION=5
    # KWin 6 starts the portal itself, which chooses its backends by the desktop it learns at
    # its start.
    dbus-update-activation-environment XDG_CURRENT_DESKTOP XDG_SESSION_TYPE KDE_SESSION_VERSION
    # Fake input for the test helpers, and print() of KWin scripts in its log. KWin passes
    # DISPLAY to the programs it starts, which is how the test learns its Xwayland display.
    KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 QT_LOGGING_RULES="kwin_scripting=true" \
        "$work/kwin_wayland" --virtual --xwayland --width 1024 --height 768 \
        "sh -c 'echo \$DISPLAY >$work/xdisplay'" >"$work/shell.log" 2>&1 &
    SHELL_PID=$!
    pids+=("$SHELL_PID")
    trap stop_desktop EXIT
    wait_up 30 "$SHELL_PID" kwin_wayland kwin-wayland "$work/shell.log" test -s "$work/xdisplay"
    WAYLAND_DISPLAY=$(basename "$(ls "$XDG_RUNTIME_DIR"/wayland-* | grep -v '\.lock$' | head -1)")
    X_DISPLAY=$(cat "$work/xdisplay")
    X_AUTHORITY=
    export WAYLAND_DISPLAY
    dbus-update-activation-environment WAYLAND_DISPLAY XDG_CURRENT_DESKTOP XDG_SESSION_TYPE \
        KDE_SESSION_VERSION DISPLAY="$X_DISPLAY"

    # The portal's KDE backend, started here rather than by D-Bus so that its log says when
    # the picker is up.
    QT_LOGGING_RULES="xdp-kde-screenshot.debug=true" "$(sed -n 's/^Exec=//p' \
        /usr/share/dbus-1/services/org.freedesktop.impl.portal.desktop.kde.service)" \
        >"$work/portal.log" 2>&1 &
    pids+=($!)
    wait_up 30 "$!" "KDE's portal backend" xdg-desktop-portal-kde "$work/portal.log" \
        name_has_owner org.freedesktop.impl.portal.desktop.kde
    activate org.freedesktop.portal.Desktop xdg-desktop-portal
    coproc INPUT { exec "$helper" 2>"$work/input.err"; }
    pids+=("$INPUT_PID")
    local ready
    read -r -t 10 -u "${INPUT[0]}" ready || fail "no fake input: $(cat "$work/input.err")"
    # A solid background to pick from, kept below every other window.
    /usr/bin/python3 "$DESKTOP_DIR/backdrop.py" "#$BACKGROUND" >"$work/backdrop.log" 2>&1 &
    pids+=($!)
    wait_up 20 "$!" "the backdrop (GTK 3 through python3-gi)" gir1.2-gtk-3.0 "$work/backdrop.log" \
        window_shown backdrop
    kwin_script 'const c = windows().find(c => c.caption === "backdrop");
        c.keepBelow = true; c.noBorder = true;
        c.frameGeometry = {x: 0, y: 0, width: 1024, height: 768}; return "done"' >/dev/null
}

KWIN_NAMES='const six = "windowList" in workspace;
const windows = () => six ? workspace.windowList() : workspace.clientList();
const active = () => six ? workspace.activeWindow : workspace.activeClient;
const activate = w => { if (six) workspace.activeWindow = w; else workspace.activeClient = w; };'

name_has_owner() {
    gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus \
        -m org.freedesktop.DBus.NameHasOwner "$1" | grep -q true
}

# kwin_script JS: what the JavaScript function body returns, run as a KWin script. Each run
# needs a name of its own; print() reaches KWin's log. The body has windows() (every window),
# active() and activate(WINDOW) whatever KWin's version: KWin 6 calls windows what 5.27 calls
# clients (workspace.windowList and activeWindow for clientList and activeClient).
kwin_script() {
    local name=tovrin-${EPOCHREALTIME/./}-$BASHPID status=0
    printf '%s\nprint("%s=" + (function () { %s })());\n' "$KWIN_NAMES" "$name" "$1" \
        >"$work/$name.js"
    gdbus call --session -d org.kde.KWin -o /Scripting -m org.kde.kwin.Scripting.loadScript \
        "$work/$name.js" "$name" >/dev/null
    gdbus call --session -d org.kde.KWin -o /Scripting -m org.kde.kwin.Scripting.start >/dev/null
    wait_for 5 grep -q "^js: $name=" "$work/shell.log" || status=1
    gdbus call --session -d org.kde.KWin -o /Scripting -m org.kde.kwin.Scripting.unloadScript \
        "$name" >/dev/null
    sed -n "s/^js: $name=//p" "$work/shell.log" | head -1
    return $status
}

# win TITLE FIELD: a fact of the window TITLE, empty while it is not shown. Fields: client
# ("X Y WIDTH HEIGHT" of its client area), frame (the same with the title bar), class (Wayland
# app id or X11 WM_CLASS class), app (the desktop file the shell ties it to), decorator (client
# or compositor: who draws the title bar), buttons (those of minimize, maximize, close
# offered).
win() {
    case $DESKTOP in
    gnome) shell "global.tovrin.field('$1', '$2')" | sed 's/^mutter$/compositor/' ;;
    kde)
        # KWin 5.27 tells an X11 window's client area from its frame apart to no script:
        # X tells it.
        if [ "$2" = client ] && x11_window "$1"; then
            x11_client "$1"
            return
        fi
        kwin_script "
        const c = windows().find(c => c.caption === '$1');
        if (!c) return '';
        const g = c.bufferGeometry, f = c.frameGeometry;
        // KWin 6 tells places in fractions of a pixel.
        const box = r => [r.x, r.y, r.width, r.height].map(Math.round).join(' ');
        return {client: box(g), frame: box(f),
            class: c.resourceClass,
            app: c.desktopFileName, decorator: c.noBorder ? 'client' : 'compositor',
            buttons: [c.minimizable ? 'minimize' : '', c.maximizable ? 'maximize' : '',
                c.closeable ? 'close' : ''].filter(b => b).join(' ')}['$2'];" ;;
    esac
}
window_shown() { [ -n "$(win "$1" client)" ]; }
# x11_id TITLE: the X11 window of Xwayland shown with exactly that title (xdotool's pattern
# does not match a title with a non-ASCII character such as the dialog's dash).
x11_id() {
    local id
    for id in $(DISPLAY=$X_DISPLAY XAUTHORITY=$X_AUTHORITY xdotool search --onlyvisible \
        --name "${1%% *}" 2>/dev/null); do
        if [ "$(DISPLAY=$X_DISPLAY XAUTHORITY=$X_AUTHORITY xdotool getwindowname "$id")" = "$1" ]
        then
            echo "$id"
            return
        fi
    done
}
x11_window() { [ -n "$(x11_id "$1")" ]; }
x11_client() {
    local id
    id=$(x11_id "$1")
    [ -n "$id" ] || return 0
    DISPLAY=$X_DISPLAY XAUTHORITY=$X_AUTHORITY xwininfo -id "$id" | awk '
        /Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}'
}
window_gone() { ! window_shown "$1"; }

# Input, as a user gives it. click X Y (screen coordinates); point X Y (moves only);
# keys NAME... (X keysym names: 0-9, a-f, Return, Escape, Shift_L); ctrl NAME... (with Control
# held); type_text TEXT.
click() {
    case $DESKTOP in
    gnome)
        point "$1" "$2"
        shell "global.tovrin.press()" >/dev/null
        ;;
    kde) input "move $1 $2" && input press && input release ;;
    esac
}
point() {
    case $DESKTOP in
    gnome)
        shell "global.tovrin.move($1, $2)" >/dev/null
        wait_for 5 pointer_settled || fail "the Shell did not take the pointer to $1,$2"
        ;;
    kde) input "move $1 $2" ;;
    esac
}
pointer_settled() { [ "$(shell 'global.tovrin.settled()')" = yes ]; }
keys() {
    case $DESKTOP in
    gnome) shell "global.tovrin.keys('$(echo "$*" | sed "s/ /', '/g")')" >/dev/null ;;
    kde)
        local name
        for name; do input "key $(key_code "$name")"; done
        ;;
    esac
}
ctrl() {
    case $DESKTOP in
    gnome) shell "global.tovrin.ctrl('$(echo "$*" | sed "s/ /', '/g")')" >/dev/null ;;
    kde)
        input "down $(key_code Control_L)"
        keys "$@"
        input "up $(key_code Control_L)"
        ;;
    esac
}
type_text() { keys $(echo "$1" | sed 's/./& /g'); }
# Linux key codes, for KWin's fake input.
key_code() {
    case $1 in
    Escape) echo 1 ;; Tab) echo 15 ;; 0) echo 11 ;; [1-9]) echo $(($1 + 1)) ;; Return) echo 28 ;;
    Control_L) echo 29 ;; Shift_L) echo 42 ;;
    a) echo 30 ;; b) echo 48 ;; c) echo 46 ;; d) echo 32 ;; e) echo 18 ;; f) echo 33 ;;
    *) fail "no key code for $1" ;;
    esac
}
input() {
    local done
    echo "$1" >&"${INPUT[1]}"
    read -r -t 10 -u "${INPUT[0]}" done || fail "the fake input stopped: $(cat "$work/input.err")"
}

# picks: how many times the portal has called the desktop's colour picker.
picks() {
    case $DESKTOP in
    gnome) shell 'global.tovrin.picks()' ;;
    kde) grep -c 'PickColor called' "$work/portal.log" || true ;;
    esac
}
picker_called() { [ "$(picks)" -gt "${PICKS_BEFORE:-0}" ]; }

# picker_missing: why the desktop has no colour picker, or nothing where it has one. KWin's
# colorpicker effect, which its portal runs, needs OpenGL compositing: KWin 6 composites
# without a GPU (no render node, as headless here) with QPainter alone, where 5.27 ran
# OpenGL on llvmpipe.
picker_missing() {
    [ "$DESKTOP" = kde ] || return 0
    local compositing
    compositing=$(gdbus call --session -d org.kde.KWin -o /Compositor \
        -m org.freedesktop.DBus.Properties.Get org.kde.kwin.Compositing compositingType)
    [[ $compositing == *gl* ]] || echo "KWin composites as ${compositing//[^a-z0-9]/}"
}
picker_available() { [ -z "$(picker_missing)" ]; }

# picker_up: whether the desktop's colour picker is up: the Shell says so on GNOME; on KDE the
# portal has called it (its log says so).
picker_up() {
    case $DESKTOP in
    gnome) [ "$(shell 'global.tovrin.picking()')" = yes ] ;;
    kde) picker_called ;;
    esac
}

# close TITLE: closes the window as its close button does.
close() {
    case $DESKTOP in
    gnome) shell "global.get_window_actors().find(a => a.meta_window.get_title() === '$1')
        .meta_window.delete(global.get_current_time())" >/dev/null ;;
    kde) kwin_script "windows().find(c => c.caption === '$1').closeWindow();
        return 'done'" >/dev/null ;;
    esac
}

# caption_shown TITLE: the words read off the title bar the compositor draws, 4x enlarged.
caption_shown() {
    local fx fy fw cx cy cw ch
    read -r fx fy fw _ <<<"$(win "$1" frame)"
    read -r cx cy cw ch <<<"$(win "$1" client)"
    gdbus call --session -d org.gnome.Shell -o /org/gnome/Shell/Screenshot \
        -m org.gnome.Shell.Screenshot.ScreenshotArea "$fx" "$fy" "$fw" $((cy - fy)) false \
        "$work/title.png" >/dev/null || return 1
    convert "$work/title.png" -resize 400% -colorspace Gray "$work/title-4x.png"
    tesseract "$work/title-4x.png" - --psm 7 2>/dev/null | head -1
}
