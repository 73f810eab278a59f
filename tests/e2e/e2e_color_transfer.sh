#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# Colors between the program and other programs by real drags (XDND, a real pointer through
# XTest): from the swatch into KDE's color chooser (a Qt 5 color dialog) and into a custom
# color of GTK's (zenity), and from each of them into the color dialog; every color arrives
# exact. Components such as 1 and 254 catch a conversion that rounds the 16-bit values wrong.
# The peers' controls are found as a screen reader finds them (atspi_places.py), since their
# layouts differ between releases; a check of what is drawn there before each drag says when
# a place is not what it should be.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin
app=$1

# Peers open at the top left like the program; they are moved beside its dialog.
PEER_X=480

start_display
start_program "$app"

# screen_pixel_is X Y COLOR: the color of a point of the screen.
screen_pixel_is() {
    [ "$(import -silent -window root -crop "1x1+$1+$2" -depth 8 txt:- |
        grep -o '#[0-9A-F]\{6\}' | head -1)" = "$3" ]
}

# click_at X Y: a click at a point of the screen.
click_at() {
    xdotool mousemove "$1" "$2"
    wait_for 5 pointer_at "$1" "$2" || fail "pointer did not move to $1,$2"
    xdotool click 1
}

# drag FROM_X FROM_Y TO_X TO_Y: presses, moves in steps as a hand does, and releases there.
drag() {
    pointer_drag "$@"
}

# start_peer NAME PACKAGE COMMAND...: starts another program, its accessibility on, waits for
# its window and moves it beside the dialog; sets PEER_PID and PEER.
start_peer() {
    local name=$1 package=$2
    shift 2
    env -u NO_AT_BRIDGE QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@" >"$WORK/$name.out" \
        2>"$WORK/$name.log" &
    PEER_PID=$!
    track_pid "$PEER_PID"
    wait_up 30 "$PEER_PID" "$name" "$package" "$WORK/$name.log" \
        bash -c "xdotool search --onlyvisible --pid $PEER_PID | grep -q ."
    # The largest of its windows (GTK maps a small one of its own too).
    PEER=$(for window in $(xdotool search --onlyvisible --pid "$PEER_PID"); do
        xwininfo -id "$window" | awk -v w="$window" '/Width:/ {x=$2} /Height:/ {y=$2} END {print x * y, w}'
    done | sort -n | tail -1 | cut -d' ' -f2)
    xdotool windowmove "$PEER" "$PEER_X" 0
    wait_for 5 bash -c "xwininfo -id $PEER | grep -q 'Absolute upper-left X:  $PEER_X'" ||
        fail "$name's window did not move"
}

# peer_place PLACE NAME CONTROL: sets PLACE_X and PLACE_Y to the middle of a control of the
# peer's window, found through AT-SPI (atspi_places.py).
peer_place() {
    local place
    place=$(/usr/bin/python3 "$E2E_DIR/atspi_places.py" "$2" "$PEER_X" 0 "$3") ||
        fail "$2: no $3 found through AT-SPI"
    read -r "${1}_X" "${1}_Y" <<<"$place"
}

# peer_output NAME: what the peer printed when it ended.
peer_ended() { ! running "$PEER_PID"; }
peer_output() {
    wait_for 10 peer_ended || fail "$1 did not end"
    cat "$WORK/$1.out"
}

# pick CODE: picks a color in the program with the keyboard, as a user types it.
pick() {
    click 20 20
    wait_for 10 dialog_shown || fail "the color dialog did not open"
    xdotool key --delay 20 ctrl+a
    xdotool type --delay 20 "$1"
    xdotool key Return
    wait_for 10 dialog_gone || fail "the dialog did not take $1"
}

# open_dialog: opens the program's dialog, preset pure red; it stays at the top left.
open_dialog() {
    click 20 20
    wait_for 10 dialog_shown || fail "the color dialog did not open"
    wait_for 10 screen_pixel_is "$PREVIEW_X" "$PREVIEW_Y" '#FF0000' ||
        fail "no red preview at $PREVIEW_X,$PREVIEW_Y: has the dialog's layout changed?"
}

# dialog_hex: the dialog's hex field, copied as a user copies it.
dialog_hex() {
    click_at "$HEX_X" "$HEX_Y"
    copy_with ctrl+a ctrl+c
}

# Where things are in the program's dialog (at 0,0).
PREVIEW_X=236 PREVIEW_Y=216 HEX_X=380 HEX_Y=274 CUSTOM_WELL_X=21 CUSTOM_WELL_Y=184
SWATCH_X=60 SWATCH_Y=20

export QT_QPA_PLATFORM=xcb GDK_BACKEND=x11 NO_AT_BRIDGE=1
# GTK keeps its custom colors in GSettings: a key file of the test's own holds one, under the
# keys of GTK 3 and of GTK 4.
export GSETTINGS_BACKEND=keyfile
mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
# gtk_custom_color R G B: the one custom color of GTK's color choosers, components 0 to 1.
gtk_custom_color() {
    local gtk
    for gtk in gtk gtk/gtk4; do
        printf '[org/%s/settings/color-chooser]\ncustom-colors=[(%s, %s, %s, 1.0)]\n' \
            "$gtk" "$1" "$2" "$3"
    done >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
}

# --- KDE: kcolorchooser is a KDE color dialog (Qt 5 or Qt 6); its color patch takes drops
# and drags.
start_peer kcolorchooser kcolorchooser kcolorchooser --print
peer_place KDE_PREVIEW kcolorchooser patch
peer_place KDE_OK kcolorchooser push_button:OK
wait_for 10 screen_pixel_is "$KDE_PREVIEW_X" "$KDE_PREVIEW_Y" '#FFFFFF' ||
    fail "no white preview in kcolorchooser at $KDE_PREVIEW_X,$KDE_PREVIEW_Y"
# Before a pick the swatch offers nothing: the preview is still white after the pick that
# follows.
drag "$SWATCH_X" "$SWATCH_Y" "$KDE_PREVIEW_X" "$KDE_PREVIEW_Y"
pick 'FE0102'
screen_pixel_is "$KDE_PREVIEW_X" "$KDE_PREVIEW_Y" '#FFFFFF' ||
    fail "the swatch gave a color before one was chosen"
drag "$SWATCH_X" "$SWATCH_Y" "$KDE_PREVIEW_X" "$KDE_PREVIEW_Y"
wait_for 5 screen_pixel_is "$KDE_PREVIEW_X" "$KDE_PREVIEW_Y" '#FE0102' ||
    fail "kcolorchooser's preview did not take the swatch's color"
[ "$(read_code)" = 0xFE0102FF ] || fail "dragging changed the program's code"
click_at "$KDE_OK_X" "$KDE_OK_Y"
kde_got=$(peer_output kcolorchooser)
[ "$kde_got" = '#fe0102' ] || fail "kcolorchooser chose '$kde_got' instead of #fe0102"

# KDE to the program: its preview dragged onto the dialog's preview.
start_peer kcolorchooser kcolorchooser kcolorchooser --print
peer_place KDE_PREVIEW kcolorchooser patch
peer_place KDE_HTML kcolorchooser text:HTML:
click_at "$KDE_HTML_X" "$KDE_HTML_Y"
xdotool key --delay 20 ctrl+a
xdotool type --delay 20 '#01fe80'
xdotool key Tab
wait_for 5 screen_pixel_is "$KDE_PREVIEW_X" "$KDE_PREVIEW_Y" '#01FE80' ||
    fail "kcolorchooser did not take the typed color"
open_dialog
drag "$KDE_PREVIEW_X" "$KDE_PREVIEW_Y" "$PREVIEW_X" "$PREVIEW_Y"
wait_for 5 screen_pixel_is "$PREVIEW_X" "$PREVIEW_Y" '#01FE80' ||
    fail "the dialog's preview did not take kcolorchooser's color"
[ "$(dialog_hex)" = '#01FE80' ] || fail "the hex field does not show #01FE80"
xdotool key Return
wait_for 10 dialog_gone || fail "Enter did not confirm the dropped color"
[ "$(read_code)" = 0x01FE80FF ] || fail "the dropped color was not confirmed exactly"
stop_pid "$PEER_PID"

# --- GTK: zenity's chooser in palette mode; its custom colors take drops and drag.
# GTK 4 (zenity 4, Debian 13) takes no color dropped from Qt's X11 drags, this program's or
# kcolorchooser's: it asks for the data as the drag comes in and never finishes the drop. There
# the drag from GTK into the program is tried alone.
zenity_major=$(zenity --version 2>/dev/null | cut -d. -f1)
[ -n "$zenity_major" ] || fail "zenity --version told no version"
if [ "$zenity_major" -lt 4 ]; then
    gtk_custom_color 1.0 1.0 1.0
    start_peer zenity zenity zenity --color-selection --show-palette
    peer_place GTK_CUSTOM zenity 'radio_button:Custom color 1*'
    peer_place GTK_SELECT zenity push_button:Select
    wait_for 10 screen_pixel_is "$GTK_CUSTOM_X" "$GTK_CUSTOM_Y" '#FFFFFF' ||
        fail "no white custom color in zenity at $GTK_CUSTOM_X,$GTK_CUSTOM_Y"
    # The swatch holds the color that came from KDE.
    drag "$SWATCH_X" "$SWATCH_Y" "$GTK_CUSTOM_X" "$GTK_CUSTOM_Y"
    wait_for 5 screen_pixel_is "$GTK_CUSTOM_X" "$GTK_CUSTOM_Y" '#01FE80' ||
        fail "zenity's custom color did not take the swatch's color"
    click_at "$GTK_CUSTOM_X" "$GTK_CUSTOM_Y"
    click_at "$GTK_SELECT_X" "$GTK_SELECT_Y"
    gtk_got=$(peer_output zenity)
    [ "$gtk_got" = 'rgb(1,254,128)' ] || fail "zenity chose '$gtk_got' instead of rgb(1,254,128)"
else
    echo "note: zenity draws with GTK 4, which takes no drop from Qt's X11 drags; not tried"
fi

# GTK to the program: its custom color dragged onto the dialog's first custom well.
gtk_custom_color "$(python3 -c 'print(1 / 255)')" "$(python3 -c 'print(128 / 255)')" \
    "$(python3 -c 'print(253 / 255)')"
start_peer zenity zenity zenity --color-selection --show-palette
peer_place GTK_CUSTOM zenity 'radio_button:Custom color 1*'
wait_for 10 screen_pixel_is "$GTK_CUSTOM_X" "$GTK_CUSTOM_Y" '#0180FD' ||
    fail "zenity does not show the custom color #0180FD"
open_dialog
wait_for 5 screen_pixel_is "$CUSTOM_WELL_X" "$CUSTOM_WELL_Y" '#FFFFFF' ||
    fail "no white custom well at $CUSTOM_WELL_X,$CUSTOM_WELL_Y"
drag "$GTK_CUSTOM_X" "$GTK_CUSTOM_Y" "$CUSTOM_WELL_X" "$CUSTOM_WELL_Y"
wait_for 5 screen_pixel_is "$CUSTOM_WELL_X" "$CUSTOM_WELL_Y" '#0180FD' ||
    fail "the dialog's custom well did not take zenity's color"
[ "$(dialog_hex)" = '#0180FD' ] || fail "the hex field does not show #0180FD"
# Cancel changes nothing.
xdotool key Escape
wait_for 10 dialog_gone || fail "Escape did not close the dialog"
[ "$(read_code)" = 0x01FE80FF ] || fail "a cancelled drop changed the code"
stop_pid "$PEER_PID"

# --- The keyboard: Ctrl+C on the swatch copies what a drag carries, as the X clipboard has it.
copied=$(copy_with Tab ctrl+c)
[ "$copied" = 0x01FE80FF ] || fail "Ctrl+C on the swatch copied '$copied'"
xclip -o -selection clipboard -t TARGETS | grep -qx 'application/x-color' ||
    fail "the clipboard offers no application/x-color"
# Four 16-bit values in this machine's order (little-endian here): red, green, blue, alpha.
x_color=$(xclip -o -selection clipboard -t application/x-color | od -An -tx1 | tr -d ' \n')
[ "$x_color" = 0101fefe8080ffff ] || fail "application/x-color on the clipboard is '$x_color'"

# Ctrl+V takes application/x-color from another program's clipboard (xclip, which writes it
# with 8-bit format as old KDE did): in the hex field, which has no text to paste then, and
# outside it.
printf '\x02\x02\x81\x81\xfd\xfd\xff\xff' |
    xclip -i -selection clipboard -t application/x-color >/dev/null 2>&1
open_dialog
xdotool key --delay 20 ctrl+v
wait_for 5 screen_pixel_is "$PREVIEW_X" "$PREVIEW_Y" '#0281FD' ||
    fail "Ctrl+V in the hex field did not take the color from the clipboard"
printf '\x10\x10\x20\x20\x30\x30\xff\xff' |
    xclip -i -selection clipboard -t application/x-color >/dev/null 2>&1
# From the hex field to the Add to Custom Colors button.
xdotool key --delay 20 Tab ctrl+v
wait_for 5 screen_pixel_is "$PREVIEW_X" "$PREVIEW_Y" '#102030' ||
    fail "Ctrl+V on a button did not take the color from the clipboard"
xdotool key Return
wait_for 10 dialog_gone || fail "Enter did not confirm the pasted color"
[ "$(read_code)" = 0x102030FF ] || fail "the pasted color was not confirmed exactly"

close_window "$WINDOW"
wait_exit
[ "$EXIT_STATUS" = 0 ] || fail "the program ended with status $EXIT_STATUS"
echo "e2e_color_transfer: ok"
