#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# A pick with real input: the dialog opens modal above the window, a typed code lands in the
# swatch and the code box, Escape changes nothing, and nothing is written to disk.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin
app=$1

FIND_COLOR=(22 20) # the "..." button
SWATCH=(60 20)     # the swatch's color, right of the button


open_dialog() {
    click "${FIND_COLOR[@]}"
    wait_for 10 dialog_shown || fail "the color dialog did not appear"
    DIALOG=$(dialog_window)
}

start_display
# LeakSanitizer cannot run under ptrace; the other tests check leaks.
[ -z "${ASAN_OPTIONS:-}" ] || export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"
start_program strace -f -qq -e trace=open,openat,creat,socket -o "$WORK/strace.log" "$app"
initial_swatch=$(pixel "${SWATCH[@]}")

open_dialog
transient=$(xprop -id "$DIALOG" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*')
[ $((transient)) -eq $((WINDOW)) ] || fail "the dialog is not transient for the main window"
state=$(xprop -id "$DIALOG" _NET_WM_STATE)
grep -q _NET_WM_STATE_MODAL <<<"$state" || fail "the dialog is not modal"
# xwininfo lists the root's children from the top of the stack down.
stacking=$(xwininfo -root -children | grep -o '^ *0x[0-9a-f]*' | tr -d ' ')
main_at=$(grep -n -x "$(printf '0x%x' "$WINDOW")" <<<"$stacking" | cut -d: -f1)
dialog_at=$(grep -n -x "$(printf '0x%x' "$DIALOG")" <<<"$stacking" | cut -d: -f1)
[ "$dialog_at" -lt "$main_at" ] || fail "the dialog is not above the main window"

# The hex field has the focus with its text selected: typing replaces it.
xdotool type --delay 20 '0080ff'
xdotool key Return
wait_for 10 dialog_gone || fail "Enter did not confirm the dialog"
wait_for 5 pixel_is "${SWATCH[@]}" '#0080FF' || fail "swatch shows $(pixel "${SWATCH[@]}")"
code=$(read_code)
[ "$code" = "0x0080FFFF" ] || fail "code box shows '$code' after picking #0080FF"

# Escape leaves everything as it was, even after something was typed.
open_dialog
xdotool type --delay 20 '123456'
xdotool key Escape
wait_for 10 dialog_gone || fail "Escape did not close the dialog"
code=$(read_code)
[ "$code" = "0x0080FFFF" ] || fail "cancelling changed the code to '$code'"
pixel_is "${SWATCH[@]}" '#0080FF' || fail "cancelling changed the swatch"

# Custom colors are kept for the run only.
open_dialog
xdotool type --delay 20 '123456'
xdotool key alt+a alt+a Escape
wait_for 10 dialog_gone || fail "the dialog did not close"

close_window "$WINDOW"
wait_exit
[ "$EXIT_STATUS" = 0 ] || fail "the program ended with status $EXIT_STATUS"

written=$(find "$WORK/home" "$WORK/config" "$WORK/cache" -type f | grep -v '/fontconfig/' || true)
[ -z "$written" ] || fail "files were written: $written"
# fontconfig may refresh its own cache under XDG_CACHE_HOME/fontconfig; that is not ours.
opened=$(grep -E 'O_WRONLY|O_RDWR|O_CREAT|creat\(' "$WORK/strace.log" |
    grep -v -E '"/dev/(null|tty|shm/)|/fontconfig/' || true)
[ -z "$opened" ] || fail "files opened for writing: $opened"
sockets=$(grep -E 'socket\(AF_INET6?' "$WORK/strace.log" || true)
[ -z "$sockets" ] || fail "network sockets opened: $sockets"
[ "$initial_swatch" != "#0080FF" ] || fail "the swatch started in the picked color"
echo "e2e_pick: ok"
