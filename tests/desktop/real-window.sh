#!/bin/bash
# Usage: real-window.sh PROGRAM
# Starts a game with real clicks in a real window, which is wider than 16:9 and so has bars; SIGTERM then saves it.
set -euo pipefail
program=$1
source "$(dirname "$0")/display.sh"
start_display 1040x360

"$program" --size 1040x360 --lang en --save-dir "$work" &
game=$!
timeout 60 xdotool search --sync --onlyvisible --name '^Bosunvale$' >/dev/null

# Takes design points: the frame is 640 x 360 pixels, 200 from the left, and shows the rows from 25 to 295.
click() {
    xdotool mousemove $((200 + $1 * 4 / 3)) $((($2 - 25) * 4 / 3)) click 1 sleep 0.3
}
sleep 3
click 80 270 # new game
click 290 220 # confirm
sleep 10
kill -TERM $game
wait $game
[[ -s $work/pirateSave.bin ]] || { echo "No game was saved." >&2; exit 1; }
