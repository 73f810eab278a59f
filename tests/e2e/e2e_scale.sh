#!/usr/bin/env bash
# At scale factor 2 the whole window doubles on screen, and the code still reads back whole.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
app=$1

start_display
program_env
export QT_SCALE_FACTOR=2
"$app" >"$WORK/app.out" 2>"$WORK/app.err" &
APP_PID=$!
wait_for 20 window_shown || fail "the main window did not appear"
WINDOW=$(main_window)
size=$(xwininfo -id "$WINDOW" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[ "$size" = "450x132" ] || fail "window is $size device pixels at scale 2, not 450x132"
read -r WIN_X WIN_Y < <(xwininfo -id "$WINDOW" |
    awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
# read_code clicks at logical (168, 20); at scale 2 the box is twice as far in.
marker="marker-$RANDOM"
printf '%s' "$marker" | xclip -i -selection clipboard >/dev/null 2>&1
click 336 40
xdotool key --delay 0 ctrl+a ctrl+c
wait_for 5 clipboard_is_not "$marker" || fail "nothing was copied"
code=$(xclip -o -selection clipboard)
[ "$code" = "0x000000FF" ] || fail "code box shows '$code' at scale 2"

close_window "$WINDOW"
wait_exit
[ "$EXIT_STATUS" = 0 ] || fail "the program ended with status $EXIT_STATUS"
echo "e2e_scale: ok"
