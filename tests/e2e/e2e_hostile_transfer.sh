#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# Other X clients that misbehave on purpose cannot kill the program nor stop its window
# answering: a MULTIPLE request with a list of odd length (which overran Qt 6.4's clipboard) is
# refused and the next request served; a clipboard owner that never answers, and one that
# starts an incremental transfer and never sends a part, cost a paste 1.5 s while the window
# keeps answering _NET_WM_PING (which Qt answers on its main thread), and the dialog says why;
# so does a drag whose source goes silent after its drop; a long text and 5,000 typed
# characters stay cheap. A well-behaved owner's color is taken.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_begin
app=$1

start_display
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program "$app"

peer() { /usr/bin/python3 "$E2E_DIR/x11_peer.py" "$@"; }

# answers WINDOW: the window's client answers a ping within 1 s; prints the milliseconds.
answers() {
    local ms
    ms=$(peer ping "$1" 1)
    echo "$ms"
    [ "$ms" != "no answer" ]
}

# dialog_says KIND TEXT: the dialog's hex field ("hex") or one of its labels ("label") reads TEXT.
dialog_says() {
    local read
    read=$(/usr/bin/python3 "$E2E_DIR/atspi_dialog_text.py") && grep -qxF "$1	$2" <<<"$read"
}

# --- The program owns the clipboard: requests of all kinds.
code=$(read_code)
[ "$code" = 0x000000FF ] || fail "the code box gave '$code'"
for atoms in 1003 1 40; do
    answer=$(peer multiple "$atoms")
    [ "$answer" = refused ] || fail "a MULTIPLE of $atoms atoms was answered '$answer'"
    kill -0 "$APP_PID" 2>/dev/null || fail "a MULTIPLE of $atoms atoms killed the program"
done
answer=$(peer multiple 4)
[ "$answer" = "served $code" ] || fail "a well-formed MULTIPLE was answered '$answer'"
answer=$(peer convert UTF8_STRING)
[ "$answer" = "served $code" ] || fail "the text was answered '$answer' after the MULTIPLEs"
answers "$WINDOW" >/dev/null || fail "the window stopped answering after the MULTIPLEs"
grep -q "tovrin.transfer: refused a MULTIPLE request" "$WORK/app.err" ||
    fail "the refusals were not told: $(cat "$WORK/app.err")"

# --- Pastes from owners that misbehave.
click 22 20
wait_for 10 dialog_shown || fail "the dialog did not open"
DIALOG=$(dialog_window)
wait_for 10 dialog_says hex "#FF0000" || fail "the dialog's hex field is not read"

# paste_from_stalling_owner MODE: Ctrl+V while another program owns the clipboard and stalls.
paste_from_stalling_owner() {
    local mode=$1 ms slowest=0 round
    coproc OWNER { exec /usr/bin/python3 "$E2E_DIR/x11_peer.py" own "$mode" "#0080FF"; }
    track_pid "$OWNER_PID"
    read -r -t 10 ready <&"${OWNER[0]}" && [ "$ready" = owned ] || fail "the $mode owner did not start"
    xdotool key ctrl+v
    # The window answers all along (Qt's own clipboard would have held it 5 s a request).
    for round in 1 2 3 4; do
        ms=$(answers "$DIALOG") || fail "with a $mode owner the window did not answer within 1 s"
        [ "$ms" -le "$slowest" ] || slowest=$ms
        sleep 0.3
    done
    wait_for 5 dialog_says label "The program that holds the clipboard did not answer in time." ||
        fail "with a $mode owner the dialog did not say why nothing was pasted"
    dialog_says hex "#FF0000" || fail "with a $mode owner the color changed"
    echo "paste from a $mode owner: the window answered within $slowest ms"
    exec {OWNER[1]}>&-
    wait "$OWNER_PID" 2>/dev/null || true
}
paste_from_stalling_owner silent
paste_from_stalling_owner incr

# A well-behaved owner's color is taken, and the line goes.
coproc OWNER { exec /usr/bin/python3 "$E2E_DIR/x11_peer.py" own color 0 128 255; }
track_pid "$OWNER_PID"
read -r -t 10 ready <&"${OWNER[0]}" && [ "$ready" = owned ] || fail "the color owner did not start"
xdotool key ctrl+v
wait_for 5 dialog_says hex "#0080FF" || fail "the owner's application/x-color was not taken"
dialog_says label "The program that holds the clipboard did not answer in time." &&
    fail "the line about the stalling owner stayed"
exec {OWNER[1]}>&-
wait "$OWNER_PID" 2>/dev/null || true

# A drag whose source goes silent once it has dropped: the drop waits 1.5 s, not Qt's 5 s a
# format, and the window answers meanwhile.
read -r hex_x hex_y < <(/usr/bin/python3 "$E2E_DIR/atspi_dialog_text.py" where)
[ -n "${hex_y:-}" ] || fail "the hex field's place on the screen is not read"
coproc SOURCE { exec /usr/bin/python3 "$E2E_DIR/x11_peer.py" drag-silent "$DIALOG" "$hex_x" "$hex_y"; }
track_pid "$SOURCE_PID"
read -r -t 10 dropped <&"${SOURCE[0]}" && [ "$dropped" = dropped ] || fail "the silent drag did not drop"
slowest=0
for round in 1 2 3; do
    ms=$(answers "$DIALOG") || fail "while a silent drag's data was awaited the window did not answer within 1 s"
    [ "$ms" -le "$slowest" ] || slowest=$ms
    sleep 0.3
done
read -r -t 5 finished <&"${SOURCE[0]}" && [ "$finished" = "finished 0" ] ||
    fail "the silent drag was not ended as refused: '${finished:-}'"
wait_for 5 dialog_says label "The program the drag came from did not answer in time." ||
    fail "the dialog did not say why the drop brought nothing"
dialog_says hex "#0080FF" || fail "the silent drag changed the color"
echo "drop from a silent drag: the window answered within $slowest ms"
exec {SOURCE[1]}>&-
wait "$SOURCE_PID" 2>/dev/null || true

# A 10 MiB text: no color, read no further than a paste needs.
head -c $((10 * 1024 * 1024)) /dev/zero | tr '\0' 'x' | xclip -i -selection clipboard
xdotool key ctrl+v
wait_for 5 dialog_says label "The clipboard holds no color." ||
    fail "a 10 MiB text was not refused"
answers "$DIALOG" >/dev/null || fail "the window did not answer after a 10 MiB paste"
dialog_says hex "#0080FF" || fail "a 10 MiB text changed the color"

# 5,000 typed characters: the field takes what a code needs and each key stays cheap.
head -c 5000 /dev/zero | tr '\0' 'a' >"$WORK/typed"
xdotool type --delay 1 --file "$WORK/typed"
ms=$(answers "$DIALOG") || fail "the window did not answer within 1 s of 5,000 typed characters"
echo "5,000 typed characters: the window answered $ms ms after the last"

xdotool key Escape
wait_for 5 dialog_gone || fail "Escape did not close the dialog"
kill -0 "$APP_PID" 2>/dev/null || fail "the program died"
close_window "$WINDOW"
wait_exit
[ "$EXIT_STATUS" = 0 ] || fail "the program ended with status $EXIT_STATUS"
echo "e2e_hostile_transfer: ok"
