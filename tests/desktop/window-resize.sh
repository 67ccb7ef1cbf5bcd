#!/bin/bash
# Usage: window-resize.sh PROGRAM WINDOW_PIXELS
# A window that is made larger after launch shows its text as sharply as one that opened at that size.
set -euo pipefail
program=$1
pixels=$2
source "$(dirname "$0")/display.sh"
start_display 1280x900

# Writes what the main menu shows in a window of 1200 x 800 that opened at the given size.
shoot() {
    local size=$1 shot=$2 game window
    "$program" --size "$size" --lang en --save-dir "$work" &
    game=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Bosunvale$' | head -n 1)
    sleep 2
    xdotool windowsize --sync "$window" 1200 800 windowmove --sync "$window" 0 0
    sleep 2
    "$pixels" grab "$window" "$shot"
    kill -TERM $game
    wait $game
}
shoot 1200x800 "$work/opened.png"
shoot 480x320 "$work/enlarged.png"
# The words on the Load Game button: design points 186 to 294 across and 280 to 310 down.
"$pixels" same "$work/opened.png" "$work/enlarged.png" 465 700 270 75
