#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# The program on GNOME Shell or KDE Plasma's KWin, headless, with the desktop's real portal.
# Twice: started as the desktop session starts it (WAYLAND_DISPLAY and DISPLAY both set), then
# as an explicit Xwayland client. Each time: the window (caption, app id or WM_CLASS tied to the
# desktop file, client size, who draws the title bar and which buttons it has), the dialog's
# buttons, a typed code, a portal pick of the background, a cancelled pick and its reason, the
# code copied, and closing with status 0.
#   e2e_desktop.sh gnome PROGRAM
#   e2e_desktop.sh kde PROGRAM FAKE_INPUT_HELPER
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
if [ "${1:-}" != --inside ]; then
    desktop_services "$1"
    helper=()
    [ -n "${3:-}" ] && helper=("$(realpath "$3")")
    run_in_session "$(realpath "${BASH_SOURCE[0]}")" "$1" "$(realpath "$2")" "${helper[@]}"
    exit
fi
desktop=$3
case $desktop in
gnome) start_gnome "$2" "$4" ;;
kde) start_kde "$2" "$4" "$5" ;;
*) fail "no desktop '$desktop'" ;;
esac
title="Tovrin Color Picker"

client_size_is() { [ "$(win "$title" client | cut -d' ' -f3,4)" = "$1 $2" ]; }
clipboard_is() { [ "$(wl-paste -n 2>/dev/null)" = "$1" ]; }
dialog_shows() { /usr/bin/python3 "$DESKTOP_DIR/dialog_state.py" 2>/dev/null | grep -qxF "$1"; }

# start ENV...: starts the program from the desktop file's Exec name, with the session's
# environment changed by ENV (as for env), and waits for its window.
start() {
    # Under AddressSanitizer, stacks unwound in full: the suppressions of what Qt's Wayland
    # plugin leaves at exit (tests/sanitizers/lsan.supp) need its frames.
    local asan=()
    [ -n "${ASAN_OPTIONS:-}" ] && asan=(ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0")
    env "$@" "${asan[@]}" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 tovrin-color-picker \
        >"$work/app.out" 2>>"$work/app.err" &
    APP_PID=$!
    pids+=("$APP_PID")
    wait_for 30 window_shown "$title" || fail "the window did not appear"
    read -r WX WY _ _ <<<"$(win "$title" client)"
}

# check_window KIND: the main window, a KIND (wayland or x11) client. (The shell found it by
# its caption.)
check_window() {
    local kind=$1 class
    if [ "$kind" = x11 ]; then
        x11_window "$title" || fail "not an X11 window of Xwayland"
        # X11 windows carry no desktop file id: the class named in the desktop file ties them.
        class=$(desktop_file_key StartupWMClass)
    else
        ! x11_window "$title" || fail "an X11 window, not a native Wayland one"
        class=org.tovrin.ColorPicker
    fi
    [ "$(win "$title" class)" = "$class" ] ||
        fail "the window's class or app id is '$(win "$title" class)', not $class"
    case $desktop in
    gnome) [ "$(win "$title" app)" = org.tovrin.ColorPicker.desktop ] ||
        fail "GNOME ties the window to '$(win "$title" app)', not our desktop file" ;;
    kde) [ "$kind" = x11 ] || [ "$(win "$title" app)" = org.tovrin.ColorPicker ] ||
        fail "KWin ties the window to '$(win "$title" app)', not our desktop file" ;;
    esac
    # The compositor may settle the window's geometry after it is first shown.
    wait_for 5 client_size_is 225 66 ||
        fail "the client area is $(win "$title" client | cut -d' ' -f3,4), not 225 66"
    local height=66 frame_height
    read -r _ _ _ frame_height <<<"$(win "$title" frame)"
    [ "$(win "$title" decorator)" = compositor ] && [ "$frame_height" -gt "$height" ] ||
        fail "the compositor draws no title bar (it is '$(win "$title" decorator)'s)"
    close_only "$title"
    if [ "$desktop" = gnome ]; then
        # GNOME 48 draws the title bars of X11 windows with a helper of its own (GTK 4), which
        # in a 225-pixel window shows the caption's start only ("Tovrin Color P..."), and here
        # a minimize button beside close.
        local caption shown=$title
        [ "$GNOME_VERSION" -lt 48 ] || shown="Tovrin Color"
        caption=$(caption_shown "$title")
        [[ $caption == *"$shown"* ]] || fail "the title bar reads '$caption'"
    fi
}

# close_only TITLE: the window offers close and neither maximize nor minimize (KWin offers
# minimize on every window, its choice).
close_only() {
    local buttons
    buttons=$(win "$1" buttons)
    [ "$desktop" = kde ] && buttons=${buttons#minimize }
    [ "$buttons" = close ] || fail "'$1' offers '$(win "$1" buttons)', not close only"
}

# dialog_place PLACE CONTROL: sets PLACE_X and PLACE_Y to the middle of a control of the open
# dialog, found through AT-SPI (atspi_places.py): the dialog's layout follows the desktop's
# style (Breeze in a Plasma 6 session).
dialog_place() {
    local place
    place=$(/usr/bin/python3 "$DESKTOP_DIR/../e2e/atspi_places.py" tovrin-color-picker \
        "$DX" "$DY" "$2") || fail "the dialog shows no $2 to AT-SPI"
    read -r "${1}_X" "${1}_Y" <<<"$place"
}

# open_dialog: "..." opens the dialog; sets DX DY, its client area's corner.
open_dialog() {
    click $((WX + 22)) $((WY + 20))
    wait_for 10 dialog_shown || fail "no color dialog"
    read -r DX DY _ _ <<<"$(win "$dialog" client)"
}
dialog_shown() {
    local name
    for name in "Color — $title" Color; do
        if window_shown "$name"; then
            dialog=$name
            return 0
        fi
    done
    return 1
}

# code_is CODE: the code box, as a user copies it, shows CODE (a user who sees nothing copied
# presses the keys again).
code_is() {
    local try
    for try in 1 2 3; do
        wl-copy --clear
        click $((WX + 168)) $((WY + 20))
        ctrl a c
        wait_for 3 clipboard_is "$1" && return 0
    done
    return 1
}

# start_picking: "Pick Screen Color" in the open dialog, until the desktop's picker is up. On
# KWin, about one run in eight, the click after an earlier pick through Xwayland reaches no
# button: the portal is never called. On either desktop such a click is made again where the
# dialog is then; counting the desktop's picker calls keeps a second click off a picker slow
# to come up.
start_picking() {
    local try
    PICKS_BEFORE=$(picks)
    for try in 1 2 3; do
        read -r DX DY _ _ <<<"$(win "$dialog" client)"
        dialog_place PICK 'push_button:Pick Screen Color'
        click "$PICK_X" "$PICK_Y"
        wait_for 15 picker_called && break
        echo "note: click $try on Pick Screen Color reached no button" >&2
    done
    picker_called || fail "three clicks on Pick Screen Color did not reach the portal"
    wait_for 45 picker_up || fail "the portal called the picker, which did not come up"
}

# portal_pick X Y: picks the background at X,Y through the portal and confirms with OK. The
# GNOME picker reads the color under the pointer after each move, so the pointer rests there
# before the click; a click that came too early (the picker not yet listening, or the color
# from before the move) is tried again from a new dialog.
portal_pick() {
    local try
    for try in 1 2 3; do
        open_dialog
        start_picking
        point "$1" "$2"
        click "$1" "$2"
        wait_for 5 dialog_shows "hex=#$BACKGROUND" && break
        # Escape ends a picker still up, then the dialog.
        keys Escape
        wait_for 3 window_gone "$dialog" || keys Escape
        wait_for 10 window_gone "$dialog" || fail "Escape did not close the dialog"
    done
    dialog_shows "hex=#$BACKGROUND" ||
        fail "the dialog shows $(/usr/bin/python3 "$DESKTOP_DIR/dialog_state.py" | grep hex=)"
    dialog_place OK push_button:OK
    click "$OK_X" "$OK_Y"
    wait_for 10 window_gone "$dialog" || fail "OK did not confirm the dialog"
}

# round KIND ENV...: everything once, for the program started with ENV as a KIND client.
round() {
    local kind=$1
    shift
    start "$@"
    check_window "$kind"

    # A typed code; the dialog offers no minimize or maximize, and its buttons come in the
    # desktop's order (GNOME's is Cancel, OK).
    open_dialog
    close_only "$dialog"
    dialog_place OK push_button:OK
    dialog_place CANCEL push_button:Cancel
    if [ "$desktop" = gnome ]; then
        [ "$CANCEL_X" -lt "$OK_X" ] || fail "on GNOME OK comes before Cancel"
    else
        [ "$OK_X" -lt "$CANCEL_X" ] || fail "on $desktop Cancel comes before OK"
    fi
    type_text 0080ff
    keys Return
    wait_for 10 window_gone "$dialog" || fail "Enter did not confirm the typed code"
    code_is 0x0080FFFF || fail "after typing 0080ff the code is '$(wl-paste -n)'"

    local code=0x0080FFFF
    if picker_available; then
        # A pick of the background through the desktop's portal.
        portal_pick 1000 700
        code="0x${BACKGROUND^^}FF"
        code_is "$code" || fail "after a portal pick the code is '$(wl-paste -n)'"
        # Escape in the picker: the color stays and the dialog says why.
        open_dialog
        start_picking
        keys Escape
    else
        echo "note: $desktop has no color picker here ($(picker_missing)); the portal cancels" \
            "every pick" >&2
        open_dialog
        start_picking
    fi
    wait_for 10 dialog_shows "label=Screen color picking was cancelled." ||
        fail "the dialog does not say that picking was cancelled"
    dialog_shows "hex=#FF0000" || fail "a cancelled pick changed the color"
    keys Escape
    wait_for 10 window_gone "$dialog" || fail "Escape did not close the dialog"
    code_is "$code" || fail "a cancelled pick changed the code"

    close "$title"
    wait_exit
    [ "$EXIT_STATUS" = 0 ] || fail "closing the window ended the program with status $EXIT_STATUS"
}

# As the session starts it: on GNOME, where mutter draws no title bars for Wayland windows,
# through Xwayland; on KDE natively.
native_kind=wayland
[ "$desktop" = gnome ] && native_kind=x11
round "$native_kind" DISPLAY="$X_DISPLAY" XAUTHORITY="$X_AUTHORITY"
# An explicit Xwayland client must still pick through the portal.
round x11 -u WAYLAND_DISPLAY DISPLAY="$X_DISPLAY" XAUTHORITY="$X_AUTHORITY"
echo "e2e_desktop $desktop: ok"
