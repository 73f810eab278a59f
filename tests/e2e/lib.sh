# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# Shared helpers for the end-to-end tests (also the Wayland and desktop ones): a private Xvfb
# display, the real program started on it, and reading back what a user would read. Every wait
# is bounded polling. Sourcing only defines functions; a test starts with e2e_begin.

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
WINDOW_TITLE='Tovrin Color Picker'

# e2e_begin: strict mode, a work folder of the test's own, and the clean-up when it exits.
e2e_begin() {
    set -euo pipefail
    export PYTHONDONTWRITEBYTECODE=1 # the test's helpers import each other; nothing in the tree
    WORK=$(mktemp -d /tmp/tovrin-e2e.XXXXXX)
    XVFB_PID= BUS_PID= APP_PID= OTHER_PIDS=()
    trap cleanup EXIT
}

# stop_pid PID: ends a process the test started, by its id, within a few seconds.
stop_pid() {
    [ -n "$1" ] || return 0
    kill "$1" 2>/dev/null || true
    wait_for 5 bash -c "! kill -0 $1 2>/dev/null || grep -q ' Z ' /proc/$1/stat" ||
        kill -9 "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# track_pid PID: a process the test started that the clean-up ends.
track_pid() { OTHER_PIDS+=("$1"); }

fail() {
    echo "FAIL: $*" >&2
    if [ -s "${WORK:-}/app.err" ]; then
        echo "--- the program's standard error:" >&2
        tail -40 "$WORK/app.err" >&2
    fi
    exit 1
}

cleanup() {
    local pid
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
    for pid in "${OTHER_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    # Ending the bus also ends what it started (the accessibility bus and its registry).
    [ -n "$BUS_PID" ] && kill "$BUS_PID" 2>/dev/null || true
    for pid in $XVFB_PID $BUS_PID; do
        wait_for 5 bash -c "! kill -0 $pid" || true
    done
    rm -rf "$WORK"
}

# running PID: whether the process runs (a zombie has ended).
running() { kill -0 "$1" 2>/dev/null && ! grep -q ' Z ' "/proc/$1/stat" 2>/dev/null; }

# wait_up SECONDS PID NAME PACKAGE LOG COMMAND...: waits, as wait_for does, until a program the
# test started (PID, writing to LOG) is ready, that is until COMMAND succeeds. Where the program
# ends first, or is not ready in time, the test fails at once with the program's own last lines
# and the Debian package it likely lacks, instead of with a later symptom.
wait_up() {
    local seconds=$1 pid=$2 name=$3 package=$4 log=$5
    shift 5
    local deadline=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        running "$pid" || helper_failed "$name" "$package" "$log" "ended as it started"
        [ $SECONDS -lt $deadline ] || helper_failed "$name" "$package" "$log" \
            "was not ready within $seconds s"
        sleep 0.05
    done
}

# helper_failed NAME PACKAGE LOG WHAT: the failure of a program a test needs, with its output.
helper_failed() {
    local name=$1 package=$2 log=$3 what=$4 hint
    hint=$(missing_package_hint "$log")
    fail "$name $what. Its last lines ($log):
$(tail -15 "$log" 2>/dev/null)
--- it needs the Debian package $package${hint:+; its output points at $hint}"
}

# missing_package_hint LOG: the package that the errors in a program's output name, where known.
missing_package_hint() {
    local plugin
    plugin=$(sed -n 's/.*Could not find the Qt platform plugin "\([a-z-]*\)".*/\1/p' "$1" \
        2>/dev/null | head -1)
    case $plugin in
    wayland*) echo "Qt's Wayland platform plugin: qt6-wayland for a Qt 6 program, qtwayland5 for a Qt 5 one" ;;
    xcb) echo "Qt's xcb platform plugin: qt6-base for Qt 6, libqt5gui5 for Qt 5" ;;
    esac
    sed -n 's/.*error while loading shared libraries: \([^:]*\):.*/the library \1/p' "$1" \
        2>/dev/null | head -1
}

# wait_for SECONDS COMMAND...: polls every 50 ms until the command succeeds.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.05
    done
}

start_display() {
    # Xvfb picks a free display itself and reports it, so parallel tests never share one.
    # shellcheck disable=SC2086 # XVFB_SCREENS holds several arguments
    Xvfb -displayfd 3 ${XVFB_SCREENS:--screen 0 1024x768x24} -nolisten tcp -noreset \
        3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    wait_up 20 "$XVFB_PID" Xvfb xvfb "$WORK/xvfb.log" test -s "$WORK/display"
    export DISPLAY=":$(head -1 "$WORK/display")"
    wait_for 20 xwininfo -root || fail "Xvfb does not answer on $DISPLAY"
    start_session_bus
}

# start_window_manager: openbox on the test's display, as on a desktop, where a window manager
# moves the keyboard focus between windows; WM_PID is its process.
start_window_manager() {
    openbox --config-file /dev/null >"$WORK/openbox.log" 2>&1 &
    WM_PID=$!
    track_pid "$WM_PID"
    wait_up 10 "$WM_PID" openbox openbox "$WORK/openbox.log" \
        bash -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'"
}

# A private session bus, so that nothing the program or libdbus starts outlives the test and
# no bus of the machine's is used.
start_session_bus() {
    dbus-daemon --session --fork --nosyslog --print-address=3 --print-pid=4 \
        3>"$WORK/bus.address" 4>"$WORK/bus.pid" || fail "no private session bus"
    BUS_PID=$(head -1 "$WORK/bus.pid")
    export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$WORK/bus.address")
}

# bus_config_with FOLDER SERVICE...: writes FOLDER/bus.conf, a session bus that can start
# only the D-Bus services named (as in /usr/share/dbus-1/services), so that whatever else the
# machine has installed (another desktop's portal backends, say) is not started in passing.
bus_config_with() {
    local folder=$1 service
    shift
    mkdir -p "$folder/services" "$folder/logs"
    # Each service started by the bus writes its output to a log of its own (logs/SERVICE.log),
    # which a failed start shows.
    for service in "$@"; do
        [ -f "/usr/share/dbus-1/services/$service.service" ] || continue
        sed "s|^Exec=|Exec=/bin/sh $E2E_DIR/logged_service.sh $folder/logs/$service.log |" \
            "/usr/share/dbus-1/services/$service.service" >"$folder/services/$service.service"
    done
    cat >"$folder/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <keep_umask/>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <servicedir>$folder/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
}

# activate SERVICE PACKAGE: starts a service of the session bus made by bus_config_with in
# BUS_FOLDER now, so that one that cannot start fails the test with its own output.
activate() {
    local answer
    answer=$(gdbus call --session --timeout 40 -d org.freedesktop.DBus -o /org/freedesktop/DBus \
        -m org.freedesktop.DBus.StartServiceByName "$1" 0 2>&1) ||
        helper_failed "$1" "$2" "$BUS_FOLDER/logs/$1.log" "could not be started: $answer"
}

# A clean environment for the program: its own home and runtime folders, C locale, no scaling.
program_env() {
    mkdir -p "$WORK/home" "$WORK/config" "$WORK/cache" "$WORK/runtime"
    chmod 700 "$WORK/runtime"
    export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" XDG_CACHE_HOME="$WORK/cache"
    export XDG_RUNTIME_DIR="$WORK/runtime" QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
    unset QT_SCALE_FACTOR QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME WAYLAND_DISPLAY XDG_SESSION_TYPE
}

main_window() {
    xdotool search --onlyvisible --name "^$WINDOW_TITLE\$" 2>/dev/null | head -1
}

window_shown() {
    [ -n "$(main_window)" ]
}

# start_program COMMAND...: starts it and waits for the main window; sets APP_PID and WINDOW.
# TEST_LOCALE, when set, is the program's locale (the test's own shell stays in C.UTF-8).
start_program() {
    program_env
    LC_ALL=${TEST_LOCALE:-C.UTF-8} "$@" >"$WORK/app.out" 2>"$WORK/app.err" &
    APP_PID=$!
    wait_for 20 window_shown || fail "the main window did not appear"
    WINDOW=$(main_window)
    read -r WIN_X WIN_Y < <(xwininfo -id "$WINDOW" |
        awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
}

# click X Y: clicks at a point of the main window's client area.
click() {
    xdotool mousemove $((WIN_X + $1)) $((WIN_Y + $2))
    wait_for 5 pointer_at $((WIN_X + $1)) $((WIN_Y + $2)) || fail "pointer did not move"
    xdotool click 1
}

pointer_at() {
    [ "$(xdotool getmouselocation --shell | head -2 | cut -d= -f2 | paste -sd' ')" = "$1 $2" ]
}

clipboard_is_not() {
    local now
    now=$(xclip -o -selection clipboard 2>/dev/null) || return 1
    [ "$now" != "$1" ]
}

# copy_with KEYS...: sends the keys (which end in a copy) and prints what reached the clipboard.
copy_with() {
    local marker="marker-$RANDOM$RANDOM"
    printf '%s' "$marker" | xclip -i -selection clipboard >/dev/null 2>&1
    xdotool key --delay 20 "$@"
    wait_for 5 clipboard_is_not "$marker" || fail "nothing was copied"
    xclip -o -selection clipboard
}

# read_code: the code as a user copies it from the box (click, Ctrl+A, Ctrl+C).
read_code() {
    click 168 20
    copy_with ctrl+a ctrl+c
}

# pixel X Y: the color of a point of the main window's client area as #RRGGBB.
pixel() {
    import -silent -window root -crop "1x1+$((WIN_X + $1))+$((WIN_Y + $2))" -depth 8 txt:- |
        grep -o '#[0-9A-F]\{6\}' | head -1
}

pixel_is() {
    [ "$(pixel "$1" "$2")" = "$3" ]
}

# close_window ID: asks the window to close, as its close button does.
close_window() {
    python3 "$E2E_DIR/wm_delete.py" "$1"
}

# wait_exit: waits for the program to end; its exit status goes to EXIT_STATUS.
wait_exit() {
    wait_for 10 bash -c "! kill -0 $APP_PID 2>/dev/null || grep -q ' Z ' /proc/$APP_PID/stat" ||
        fail "the program did not end"
    EXIT_STATUS=0
    wait "$APP_PID" || EXIT_STATUS=$?
    APP_PID=
}

# The color dialog, whose title Qt may extend with the program's name.
dialog_window() {
    xdotool search --onlyvisible --name '^Color( |$)' 2>/dev/null | head -1
}
dialog_shown() { [ -n "$(dialog_window)" ]; }
dialog_gone() { [ -z "$(dialog_window)" ]; }

# scaled X SCALE: the device pixel that holds logical coordinate X at that scale.
scaled() { python3 -c "import math; print(math.floor($1 * $2))"; }

# checkerboard_root EVEN ODD: paints the root window in single device pixels, EVEN where x + y
# is even, ODD where it is odd.
checkerboard_root() {
    printf '#define checker_width 2\n#define checker_height 2\nstatic unsigned char checker_bits[] = {\n   0x01, 0x02};\n' \
        >"$WORK/checker.xbm"
    xsetroot -bitmap "$WORK/checker.xbm" -fg "$1" -bg "$2"
}

# pointer_drag FROM_X FROM_Y TO_X TO_Y [KEY]: presses at a point of the screen, moves in steps as
# a hand does, rests a few motions on the spot and releases there (after pressing KEY, if given).
# Each motion on the spot is an XDND round trip from the source to the target and back, so the
# target has answered before the release.
pointer_drag() {
    local from_x=$1 from_y=$2 to_x=$3 to_y=$4 key=${5:-} step x y
    xdotool mousemove "$from_x" "$from_y"
    wait_for 5 pointer_at "$from_x" "$from_y" || fail "pointer did not move to the drag start"
    xdotool mousedown 1
    for step in 1 2 3 4 5 6 7 8 9 10; do
        x=$((from_x + (to_x - from_x) * step / 10))
        y=$((from_y + (to_y - from_y) * step / 10))
        xdotool mousemove "$x" "$y"
        wait_for 5 pointer_at "$x" "$y" || fail "pointer did not move to $x,$y"
    done
    for step in 1 0 1 0; do
        xdotool mousemove "$to_x" $((to_y + step))
        wait_for 5 pointer_at "$to_x" $((to_y + step)) || fail "pointer did not move"
    done
    [ -z "$key" ] || xdotool key "$key"
    xdotool mouseup 1
}
