#!/bin/bash
# Usage: command-line.sh PROGRAM
# What keeps the game from starting is said in one line, with a failure status.
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$work

refuses() {
    local reason=$1 output
    shift
    if output=$("$@" 2>&1) || [[ $output != *"$reason"* || $output == *$'\n'* ]]; then
        echo "$*: expected one line about \"$reason\" and a failure, got: $output" >&2
        exit 1
    fi
}

"$program" --help | grep -- --save-dir
"$program" --version | grep '^Bosunvale [0-9]'
refuses 'unknown option' "$program" --sise 960x640
refuses 'needs a value' "$program" --lang
refuses 'two-letter' "$program" --lang german
for size in 960 960x 0x0 960x640x2 99999999999999999999x640; do
    refuses 'needs a size' "$program" --size $size
done
refuses 'cannot save' "$program" --save-dir /dev/null/saves
refuses 'no display' "$program"
refuses 'no display' env DISPLAY=unix:4242 "$program"
cp "$program" "$work/alone"
refuses 'assets are missing' "$work/alone"

mkdir "$work/assets"
ln -s "$(dirname "$program")"/assets/* "$work/assets"
sed -i 's/\("saveKey">\)./\1/' "$work/assets/settings.xml"
refuses 'saveKey' env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 60 "$work/alone"
