#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# Picking from the X11 screen and the grabs it needs: while another program holds the pointer,
# the keyboard or both, picking does not start and the dialog says which is held (read as a
# screen reader reads it); once picking has started, losing pointer and keyboard ends it as
# Escape does, the loupe gone: the window manager killed, the dialog's window unmapped or
# destroyed, the focus taken by another program. A destroyed dialog gives way to a new one.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin
app=$1

loupe_shown() { python3 "$E2E_DIR/loupe.py" side 1 >/dev/null 2>&1; }
# The middle of the dialog's preview of the new color.
preview() {
    local x y
    read -r x y < <(xwininfo -id "$DIALOG" |
        awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
    import -silent -window root -crop "1x1+$((x + 236))+$((y + 217))" -depth 8 txt:- |
        grep -o '#[0-9A-F]\{6\}' | head -1
}
preview_is() { [ "$(preview)" = "$1" ]; }
# hold WHAT COMMAND...: runs the command while another program holds pointer, keyboard or both.
hold() {
    local what=$1 status=0
    shift
    coproc GRAB { exec python3 "$E2E_DIR/grab_input.py" "$what"; }
    read -r -u "${GRAB[0]}" _ || fail "the foreign grab of the $what did not start"
    "$@" || status=$?
    eval "exec ${GRAB[1]}>&-"
    wait "$GRAB_PID" 2>/dev/null || true
    return $status
}
# Whether another program could take pointer and keyboard now.
grabs_free() { timeout 10 python3 "$E2E_DIR/grab_input.py" both </dev/null | grep -q grabbed; }
open_dialog() {
    click 22 20
    wait_for 10 dialog_shown || fail "the color dialog did not appear"
    DIALOG=$(dialog_window)
}

start_display
xsetroot -solid '#123456'
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program "$app"
for held in "pointer|the pointer" "keyboard|the keyboard" "both|the pointer and the keyboard"; do
    open_dialog
    line=$(hold "${held%|*}" /usr/bin/python3 "$E2E_DIR/atspi_pick_status.py") ||
        fail "while another program holds ${held#*|}: $line"
    [ "$line" = "Another program holds ${held#*|}; try again once it lets go." ] ||
        fail "while another program holds ${held#*|} the dialog says '$line'"
    xdotool key Escape
    wait_for 10 dialog_gone || fail "Escape did not close the dialog"
done
close_window "$WINDOW"
wait_exit
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON

for how in "window manager killed" "window unmapped" "focus taken" "window destroyed"; do
    if [ "$how" = "window manager killed" ]; then
        start_window_manager
    fi
    start_program "$app"
    open_dialog
    xdotool key alt+p
    xdotool mousemove 900 700
    wait_for 5 loupe_shown || fail "$how: picking did not start"
    wait_for 5 preview_is '#123456' || fail "$how: the preview shows $(preview)"
    case $how in
    "window manager killed")
        kill "$WM_PID"
        wait "$WM_PID" 2>/dev/null || true
        WM_PID=
        ;;
    "window unmapped")
        xdotool windowunmap "$DIALOG"
        ;;
    "focus taken")
        coproc FOCUS { exec python3 "$E2E_DIR/take_focus.py"; }
        read -r -u "${FOCUS[0]}" _ || fail "the other program did not take the focus"
        ;;
    "window destroyed")
        xdotool windowclose "$DIALOG"
        ;;
    esac
    wait_for 5 grabs_free || fail "$how: pointer and keyboard stay held"
    if [ "$how" = "window unmapped" ]; then
        xdotool windowmap "$DIALOG"
        wait_for 5 dialog_shown || fail "$how: the dialog did not come back"
    fi
    if [ "$how" != "window destroyed" ]; then
        # Over the dialog the pointer is its usual self, and the preview shows the color from
        # before, as after Escape.
        read -r x y < <(xwininfo -id "$DIALOG" |
            awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
        xdotool mousemove $((x + 100)) $((y + 100))
        wait_for 5 pointer_at $((x + 100)) $((y + 100)) || fail "$how: the pointer did not move"
        ! loupe_shown || fail "$how: the loupe stayed"
        wait_for 5 preview_is '#FF0000' || fail "$how: the preview shows $(preview), not #FF0000"
    fi
    if [ "$how" = "focus taken" ]; then
        eval "exec ${FOCUS[1]}>&-"
        wait "$FOCUS_PID" 2>/dev/null || true
    fi
    if [ "$how" = "window destroyed" ]; then
        # Qt 6.4 would go on running the dialog without a window, its owner blocked for good.
        # The pick ends as cancelled, "..." opens a new dialog, and the window still closes.
        open_dialog
        xdotool key Escape
        wait_for 5 dialog_gone || fail "$how: Escape did not close the new dialog"
        close_window "$WINDOW"
        wait_exit
        [ "$EXIT_STATUS" = 0 ] || fail "$how: the program ended with status $EXIT_STATUS"
        ! grep -q 'XCB error' "$WORK/app.err" || fail "$how: $(grep 'XCB error' "$WORK/app.err")"
        continue
    fi
    kill "$APP_PID"
    wait_exit
done
echo "e2e_grabs: ok"
